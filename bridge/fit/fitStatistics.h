// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The distributions that a fit's report needs: Student's t for the
// confidence intervals and chi-square for the goodness of the fit.
class fitStatistics
{
public:
    // The t below which a share p of Student's t with dof degrees of
    // freedom lies (0 < p < 1, dof > 0).
    static double studentQuantile(double p, double dof);
    // The share of Student's t with dof degrees of freedom below t.
    static double studentCdf(double t, double dof);
    // The chance that chi-square with dof degrees of freedom exceeds x.
    static double chiSquareUpperTail(double x, double dof);
    // The regularized incomplete beta function I_x(a, b).
    static double incompleteBeta(double x, double a, double b);
    // The regularized upper incomplete gamma function Q(a, x).
    static double upperIncompleteGamma(double a, double x);
};
