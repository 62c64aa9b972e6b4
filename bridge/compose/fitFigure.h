// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <string>
#include <vector>

// What a fit's result adds to the figure of its fitted curve: a band
// around the curve from the covariance of the varied parameters, a panel
// of the residuals under it, the results in a box. Every number is
// written out in what gnuplot is sent, so that the figure draws again
// from a saved session without Tabor.
struct fitFigure {
    enum class band { none, confidence, prediction };

    band bandKind = band::none;
    bool residuals = false;
    // The box's lines, one a parameter; none draws no box.
    std::vector<std::string> results;

    std::string model;
    // The model's X variable; empty is gnuplot's x.
    std::string xVariable;
    // The varied parameters, in the covariance's order.
    std::vector<std::string> names;
    std::vector<double> values;
    // Row-major, one row a varied parameter.
    std::vector<double> covariance;
    // Student's t of the 95 % interval, and the variance of one new
    // observation that the prediction band adds.
    double t = 0;
    double scatter = 0;
    // The data's own X range, over which the band is sampled.
    double xLow = NAN;
    double xHigh = NAN;
    // The data as the fit read them, for the residuals: the file gnuplot
    // reads, the lines it skips, the using text's pieces (X, Y and,
    // weighted, the errors).
    std::string dataFile;
    int skip = 0;
    std::vector<std::string> columns;
    bool weighted = false;
    // The figure's own words, in the window's language.
    std::string bandTitle;
    std::string residualsLabel;

    bool drawsBand() const
    {
        for (double c : covariance)
            if (!std::isfinite(c))
                return false;
        return std::isfinite(t) && std::isfinite(scatter) && bandKind != band::none && !names.empty() &&
               values.size() == names.size() && covariance.size() == names.size() * names.size() &&
               std::isfinite(xLow) && std::isfinite(xHigh) && xLow < xHigh;
    }
    bool drawsResiduals() const { return residuals && !dataFile.empty() && columns.size() >= 2 && !model.empty(); }
    bool drawsAnything() const { return drawsBand() || drawsResiduals() || !results.empty(); }
};
