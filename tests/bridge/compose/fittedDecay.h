// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plotSettings.h"

#include <array>
#include <cmath>
#include <string>

// A fitted decay in t, a*exp(-t/tau) + c, with a covariance of its three
// parameters, and its data: the model and its gradient as the test
// computes them, and the form that plots the fitted curve with its figure.
struct fittedDecay {
    static constexpr int points = 21;
    const std::array<double, 3> values = {60, 300, 20};
    // Standard errors 0.8, 5 and 0.3, correlations 0.5, -0.3 and 0.6.
    const std::array<double, 9> covariance = {0.64, 2, -0.072, 2, 25, 0.9, -0.072, 0.9, 0.09};
    const double t = 2.093;
    const double scatter = 0.25;

    double model(double x) const { return values[0] * std::exp(-x / values[1]) + values[2]; }
    std::array<double, 3> gradient(double x) const
    {
        const double e = std::exp(-x / values[1]);
        return {e, values[0] * x / (values[1] * values[1]) * e, 1};
    }
    // t*sqrt(g'Cg), with the scatter of one new point for a prediction.
    double halfWidth(double x, bool prediction) const
    {
        const std::array<double, 3> g = gradient(x);
        double v = prediction ? scatter : 0;
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                v += g[i] * covariance[i * 3 + j] * g[j];
        return t * std::sqrt(v);
    }
    double x(int i) const { return 100 + 40 * i; }
    double y(int i) const { return model(x(i)) + 0.3 * std::sin(1.7 * i); }
    double error(int i) const { return 0.1 + 0.01 * i; }
    std::string data() const
    {
        std::string text;
        char line[96];
        for (int i = 0; i < points; ++i) {
            std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", x(i), y(i), error(i));
            text += line;
        }
        return text;
    }

    // The form with the data as points and the fitted curve in t with no
    // X range, as Use in Plot leaves it.
    plotSettings form(const std::string &file, fitFigure::band band, bool residuals, bool weighted) const
    {
        plotSettings s;
        s.filePlotType = s.funcPlotType = "plot";
        s.fileStyleType = "points";
        s.funcStyleType = "lines";
        s.plotFilename = file;
        s.plotFileFlag = s.plotFuncFlag = 1;
        s.plotFunction = "a*exp(-t/tau) + c";
        s.xVariableName = "t";
        s.functionValues = {{"a", values[0]}, {"tau", values[1]}, {"c", values[2]}};
        s.functionTitle = "fit: a*exp(-t/tau) + c";
        fitFigure &f = s.fitted;
        f.bandKind = band;
        f.residuals = residuals;
        f.results = {"a = 60.0 ± 0.8", "tau = 300 ± 5", "c = 20.0 ± 0.3"};
        f.model = s.plotFunction;
        f.xVariable = "t";
        f.names = {"a", "tau", "c"};
        f.values = {values.begin(), values.end()};
        f.covariance = {covariance.begin(), covariance.end()};
        f.t = t;
        f.scatter = scatter;
        f.xLow = x(0);
        f.xHigh = x(points - 1);
        f.dataFile = file;
        f.columns = weighted ? std::vector<std::string>{"1", "2", "3"} : std::vector<std::string>{"1", "2"};
        f.weighted = weighted;
        f.bandTitle = "95 % band";
        f.residualsLabel = "Residuals";
        return s;
    }
};
