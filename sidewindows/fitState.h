// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Fit window's model and start values ("name=value;..."), the fitted
// curve that Use in Plot made the form's function, with its values, and
// what its figure shows besides.
struct fitState {
    QString model;
    QString starts;
    QString curve;
    QString values;
    // The fitted curve's figure: its band ("none", "confidence" or
    // "prediction"), the residuals' panel, the results on the plot
    // ("none", "plusMinus" or "parentheses"), and the numbers and data
    // they are drawn from, as fitFigureText writes them.
    QString band;
    bool residuals = false;
    QString resultsOnPlot;
    QString figure;
};
