// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitResult.h"

#include "fitCovariance.h"
#include "fitPolish.h"
#include "fitReport.h"
#include "fitStatistics.h"
#include "numberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The level of the two-sided interval in both forms of of. block writes "95 %" as fixed text, so
// the two must change together.
constexpr double confidence = 0.95;

std::string ten(double value) { return numberText::significant(value, 10); }

// The mean of the squares, not the square of the mean: 1 and 3 give 5. An empty vector gives 0
// instead of a division by zero.
double meanSquare(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v * v;
    return values.empty() ? 0 : sum / double(values.size());
}

} // namespace

double fitResult::parameter::relative() const
{
    return value != 0 ? error / std::fabs(value) : std::numeric_limits<double>::infinity();
}

// Takes the figures from the solver's last accepted point and derives the errors anew from its
// Jacobian. The sum of squares, the reduced chi-square, the covariance and the intervals build on
// one another in that order.
fitResult fitResult::of(const fitPolish &polish, bool weighted)
{
    fitResult r;
    r.weighted = weighted;
    const levenbergMarquardt *solver = polish.solver();
    // Without a Jacobian there are no errors to derive. The caller then gets a result with no
    // parameters and 0 points, in which only weighted is set.
    if (!solver || solver->jacobian().empty())
        return r;
    const std::vector<double> &y = solver->observations(), &sigma = solver->errors(), &f = solver->modelValues();
    const std::size_t n = y.size(), p = solver->parameters().size();
    if (n == 0)
        return r;
    r.points = n;
    r.degreesOfFreedom = double(n) - double(p);
    r.sumOfSquares = solver->sumOfSquares();
    // With as many parameters as points nothing is left to estimate the scatter from. The value is
    // then 0, while t and the p-value become NaN.
    r.reducedChiSquare = r.degreesOfFreedom > 0 ? r.sumOfSquares / r.degreesOfFreedom : 0;
    r.pValue = weighted ? fitStatistics::chiSquareUpperTail(r.sumOfSquares, r.degreesOfFreedom)
                        : std::numeric_limits<double>::quiet_NaN();
    double residuals = 0, data = 0;
    for (std::size_t i = 0; i < n; ++i) {
        residuals += (y[i] - f[i]) * (y[i] - f[i]);
        data += y[i] * y[i];
    }
    // Divided by the number of points, not by the degrees of freedom, and without the weights, so
    // it is in the units of Y.
    r.residualRms = std::sqrt(residuals / double(n));
    r.dataRms = std::sqrt(data / double(n));
    // The reduced chi-square scales the squared errors given with the data; where each of these is
    // 1, the factor is 1.
    r.newPointVariance = r.reducedChiSquare * meanSquare(sigma);
    for (double x : polish.x()) {
        // Both bounds start as NaN, which the first point replaces; without this test min and max
        // would compare with NaN.
        r.xLow = std::isnan(r.xLow) ? x : std::min(r.xLow, x);
        r.xHigh = std::isnan(r.xHigh) ? x : std::max(r.xHigh, x);
    }
    std::vector<double> weightedJacobian = solver->jacobian();
    // The Jacobian is stored column by column, n rows for each parameter, so k % n is the point's
    // row. With n = 3, element 4 is the second point of the second parameter, and is divided by
    // sigma[1].
    for (std::size_t k = 0; k < weightedJacobian.size(); ++k)
        weightedJacobian[k] /= sigma[k % n];
    const fitCovariance covariance(weightedJacobian, n, r.reducedChiSquare);
    // Half of what lies outside the interval falls on each side, so 0.95 asks for the quantile at
    // 0.975. With 10 degrees of freedom t is about 2.228, and an error of 2 gives a half width of
    // about 4.46.
    r.t = r.degreesOfFreedom > 0 ? fitStatistics::studentQuantile(0.5 + confidence / 2, r.degreesOfFreedom)
                                 : std::numeric_limits<double>::quiet_NaN();
    for (std::size_t k = 0; k < p; ++k) {
        parameter q;
        q.name = polish.names()[k];
        q.value = solver->parameters()[k];
        q.error = covariance.error(k);
        q.low = q.value - r.t * q.error;
        q.high = q.value + r.t * q.error;
        r.parameters.push_back(q);
        // Row k is filled completely before the next parameter, the layout that correlation(i, j)
        // indexes.
        for (std::size_t j = 0; j < p; ++j)
            r.correlations.push_back(covariance.correlation(k, j));
    }
    for (std::size_t k : covariance.undetermined())
        r.undetermined.push_back(polish.names()[k]);
    return r;
}

// Uses gnuplot's own errors and covariances and adds only what follows from them. The X range, the
// variance of a new point and the undetermined parameters keep their defaults, as the report holds
// nothing to fill them from.
fitResult fitResult::of(const fitReport &report, bool weighted)
{
    fitResult r;
    r.weighted = weighted;
    r.unpolished = true;
    const std::size_t p = report.values().size();
    r.degreesOfFreedom = report.ndf();
    // The degrees of freedom are the points less the fitted parameters, so 8 with 2 parameters
    // means 10 points.
    r.points = std::size_t(r.degreesOfFreedom) + p;
    r.sumOfSquares = report.finalSumOfSquares();
    r.reducedChiSquare = report.reducedChiSquare();
    r.pValue = weighted ? fitStatistics::chiSquareUpperTail(r.sumOfSquares, r.degreesOfFreedom)
                        : std::numeric_limits<double>::quiet_NaN();
    // Without weights the residuals' RMS follows from their sum; with
    // them gnuplot gives only the weighted sum.
    r.residualRms = weighted || r.points == 0 ? std::numeric_limits<double>::quiet_NaN()
                                              : std::sqrt(r.sumOfSquares / double(r.points));
    r.dataRms = 0;
    r.t = r.degreesOfFreedom > 0 ? fitStatistics::studentQuantile(0.5 + confidence / 2, r.degreesOfFreedom)
                                 : std::numeric_limits<double>::quiet_NaN();
    for (const auto &[name, v] : report.values()) {
        r.parameters.push_back({name, v.fitted, v.error, v.fitted - r.t * v.error, v.fitted + r.t * v.error});
        for (const auto &[other, w] : report.values())
            r.correlations.push_back(report.correlation(name, other));
    }
    return r;
}

std::string fitResult::block(const std::string &model, const std::string &data, const std::string &ending,
                             bool withValues) const
{
    std::string text = "Fit of " + model + " to " + data + ": " + ending + "\n";
    // The first line is wanted even for a fit without a result, whose figures would be mere
    // defaults.
    if (!withValues)
        return text;
    for (const parameter &q : parameters)
        text += q.name + " = " + ten(q.value) + " +/- " + ten(q.error) + "\n  relative error " +
                ten(100 * q.relative()) + " %, 95 % interval " + ten(q.low) + " to " + ten(q.high) + "\n";
    text += "WSSR = " + ten(sumOfSquares) + ", NDF = " + ten(degreesOfFreedom) +
            ", reduced chi-square = " + ten(reducedChiSquare) + "\n";
    text += std::string(weighted ? "chi-square = " + ten(sumOfSquares) + ", chi-square per degree of freedom = " +
                                       ten(reducedChiSquare) + ", p-value = " + ten(pValue)
                                 : "sum of squares = " + ten(sumOfSquares)) +
            ", residuals' RMS = " + ten(residualRms) + ", points = " + std::to_string(points) + "\n";
    text += "standard errors scaled by the reduced chi-square, as gnuplot scales them\n";
    if (unpolished)
        text += "not polished: " + std::to_string(points) + " points; the figures are gnuplot's own\n";
    if (parameters.size() > 1) {
        text += "correlations:";
        // Only the pairs above the diagonal, since the matrix is symmetric: three parameters give
        // 0/1, 0/2 and 1/2.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            for (std::size_t j = i + 1; j < parameters.size(); ++j)
                text += " " + parameters[i].name + "/" + parameters[j].name + " " +
                        numberText::significant(correlation(i, j), 4);
        text += "\n";
    }
    return text;
}
