// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitStatistics.h"

#include <cmath>
#include <limits>

namespace {

// Stands in for a denominator near zero, so that Lentz's method never divides by it.
constexpr double tiny = 1e-300;
constexpr double tolerance = 1e-16;
// Bounds each series and fraction should the tolerance not be reached; the value so far is then
// used.
constexpr int most = 10000;

// The continued fraction of the incomplete beta function, by Lentz's method.
double betaFraction(double x, double a, double b)
{
    double c = 1;
    double d = 1 - (a + b) * x / (a + 1);
    d = 1 / (std::fabs(d) < tiny ? tiny : d);
    double h = d;
    for (int m = 1; m <= most; ++m) {
        // Each round takes two terms of the fraction, the even one first, and the end is tested
        // only after the odd one.
        for (int odd = 0; odd < 2; ++odd) {
            const double term = odd ? -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))
                                    : m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
            d = 1 + term * d;
            d = 1 / (std::fabs(d) < tiny ? tiny : d);
            c = 1 + term / c;
            if (std::fabs(c) < tiny)
                c = tiny;
            h *= d * c;
            if (odd && std::fabs(d * c - 1) < tolerance)
                return h;
        }
    }
    return h;
}

} // namespace

double fitStatistics::incompleteBeta(double x, double a, double b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // Worked out in logarithms, because the gamma functions themselves overflow for large
    // arguments. log1p keeps the digits of 1 - x when x is small.
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // The fraction converges fast on the side of the mean.
    if (x < (a + 1) / (a + b + 2))
        return front * betaFraction(x, a, b) / a;
    // The symmetry I_x(a, b) = 1 - I_1-x(b, a) moves the work to the side where the fraction is
    // fast.
    return 1 - front * betaFraction(1 - x, b, a) / b;
}

double fitStatistics::upperIncompleteGamma(double a, double x)
{
    if (x <= 0)
        return 1;
    const double front = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        // The series of P(a, x).
        double term = 1 / a, sum = term;
        for (int n = 1; n <= most && std::fabs(term) > std::fabs(sum) * tolerance; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - front * sum;
    }
    // The continued fraction of Q(a, x), by Lentz's method.
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int n = 1; n <= most; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = 1 / (std::fabs(d) < tiny ? tiny : d);
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        h *= d * c;
        if (std::fabs(d * c - 1) < tolerance)
            break;
    }
    return front * h;
}

double fitStatistics::studentCdf(double t, double dof)
{
    const double tail = 0.5 * incompleteBeta(dof / (dof + t * t), dof / 2, 0.5);
    return t > 0 ? 1 - tail : tail;
}

double fitStatistics::studentQuantile(double p, double dof)
{
    // Written as negations so that NaN is turned away too.
    if (!(p > 0 && p < 1) || !(dof > 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (p < 0.5)
        return -studentQuantile(1 - p, dof);
    // The upper tail 1 - p, which keeps its digits where p is near 1.
    const double tail = 1 - p;
    double low = 0, high = 1;
    // Doubles high until its tail is no larger than the one sought. For p = 0.975 and 10 degrees
    // of freedom it stops at 4, and the halving below closes in on 2.228.
    while (0.5 * incompleteBeta(dof / (dof + high * high), dof / 2, 0.5) > tail && high < 1e300)
        high *= 2;
    // For p = 0.5 low stays 0 and the relative test cannot end the loop; the 200 rounds do, next
    // to 0.
    for (int i = 0; i < 200 && high - low > 4 * std::numeric_limits<double>::epsilon() * high; ++i) {
        const double middle = 0.5 * (low + high);
        if (0.5 * incompleteBeta(dof / (dof + middle * middle), dof / 2, 0.5) > tail)
            low = middle;
        else
            high = middle;
    }
    return 0.5 * (low + high);
}

double fitStatistics::chiSquareUpperTail(double x, double dof)
{
    if (!(dof > 0))
        return std::numeric_limits<double>::quiet_NaN();
    // Chi-square is a gamma distribution, hence the halves: x = 6 with 2 degrees of freedom asks
    // for Q(1, 3).
    return upperIncompleteGamma(dof / 2, x / 2);
}
