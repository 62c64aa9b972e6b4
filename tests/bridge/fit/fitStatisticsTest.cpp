// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The t quantiles and chi-square tails against closed forms and against
// the densities integrated here.
#include "fitStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double pi = std::acos(-1.0);

// Student's t density, integrated by Simpson's rule from 0 to t, plus 1/2.
double integratedCdf(double t, double dof)
{
    const double norm = std::exp(std::lgamma((dof + 1) / 2) - std::lgamma(dof / 2)) / std::sqrt(dof * pi);
    const auto density = [&](double u) { return norm * std::pow(1 + u * u / dof, -(dof + 1) / 2); };
    const int steps = 20000;
    const double h = t / steps;
    double sum = density(0) + density(t);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * density(i * h);
    return 0.5 + sum * h / 3;
}

TEST(studentQuantile, closedFormsForOneAndTwoDegrees)
{
    for (const double p : {0.6, 0.9, 0.975, 0.995}) {
        EXPECT_NEAR(fitStatistics::studentQuantile(p, 1), std::tan(pi * (p - 0.5)), 1e-10 * std::tan(pi * (p - 0.5)));
        const double two = (2 * p - 1) / std::sqrt(2 * p * (1 - p));
        EXPECT_NEAR(fitStatistics::studentQuantile(p, 2), two, 1e-12 * two);
        EXPECT_NEAR(fitStatistics::studentQuantile(1 - p, 2), -two, 1e-12 * two);
    }
}

TEST(studentQuantile, itsShareIsTheDensityIntegrated)
{
    for (const double dof : {3.0, 7.0, 30.0, 245.0}) {
        const double t = fitStatistics::studentQuantile(0.975, dof);
        EXPECT_NEAR(integratedCdf(t, dof), 0.975, 1e-10) << dof;
    }
    // Many degrees of freedom: the normal distribution's 1.959964.
    EXPECT_NEAR(fitStatistics::studentQuantile(0.975, 1e7), 1.959963984540054, 1e-6);
}

TEST(chiSquare, tailsAgainstClosedForms)
{
    for (const double x : {0.1, 1.0, 4.0, 30.0}) {
        EXPECT_NEAR(fitStatistics::chiSquareUpperTail(x, 2), std::exp(-x / 2), 1e-13);
        EXPECT_NEAR(fitStatistics::chiSquareUpperTail(x, 1), std::erfc(std::sqrt(x / 2)), 1e-13);
        // Four degrees: (1 + x/2) exp(-x/2).
        EXPECT_NEAR(fitStatistics::chiSquareUpperTail(x, 4), (1 + x / 2) * std::exp(-x / 2), 1e-13);
    }
}

} // namespace
