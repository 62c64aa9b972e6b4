// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class fitPolish;
class fitReport;

// The figures of a fit's result: each parameter with its standard error,
// relative error and 95 % confidence interval from Student's t, the sum
// of squares (with weights the chi-square, its value per degree of
// freedom and its p-value), the residuals' RMS, the points and the
// correlations. The standard errors are scaled by the reduced
// chi-square, as gnuplot scales them.
struct fitResult {
    struct parameter {
        std::string name;
        double value = 0;
        double error = 0;
        double low = 0;
        double high = 0;
        // error / |value|; infinite at 0.
        double relative() const;
    };

    std::vector<parameter> parameters;
    // Row-major, one row a parameter.
    std::vector<double> correlations;
    std::size_t points = 0;
    double degreesOfFreedom = 0;
    bool weighted = false;
    double sumOfSquares = 0;
    double reducedChiSquare = 0;
    // Only with weights: the chance of a chi-square at least this large.
    double pValue = 0;
    double residualRms = 0;
    // The RMS of the data's Y, to tell residuals at the rounding level.
    double dataRms = 0;
    double t = 0;
    // The data's own X range, where the polish read the points.
    double xLow = std::numeric_limits<double>::quiet_NaN();
    double xHigh = std::numeric_limits<double>::quiet_NaN();
    // The variance of one new observation: the reduced chi-square, times
    // the data's mean squared error with weights.
    double newPointVariance = 0;
    // The parameters beyond the Jacobian's numerical rank.
    std::vector<std::string> undetermined;
    // gnuplot's figures, not polished (too many points).
    bool unpolished = false;

    // From where a polish ended.
    static fitResult of(const fitPolish &polish, bool weighted);
    // From gnuplot's own report, where the polish was skipped.
    static fitResult of(const fitReport &report, bool weighted);
    double correlation(std::size_t i, std::size_t j) const { return correlations[i * parameters.size() + j]; }

    // The block for standard output and the Messages window, in the C
    // locale with 10 significant digits, its first line ending in how the
    // fit ended; with values only when there is a result.
    std::string block(const std::string &model, const std::string &data, const std::string &ending,
                      bool withValues) const;
};
