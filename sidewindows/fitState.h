// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Fit window's choices, kept with the form and in sessions: each a
// text as the kept form holds it, numbers with a point; the fitted curve
// that Use in Plot made the form's function, with its values, and what its
// figure shows besides.
struct fitState {
    QString model;
    // "name=value;...", the start values as typed.
    QString starts;
    // The fitted curve that Use in Plot made the form's function, with its
    // values ("name=number;...").
    QString curve;
    QString values;
    // The X variable the model was read in; empty is x.
    QString xVariable;
    // The data entry: a Y series of the form's file (0, 1, ...) or an
    // added curve (1000 + its index); empty is the first. Several curves
    // fitted at once: their entries between semicolons.
    QString data;
    // The model's parameters fitted per curve when several are, between
    // semicolons; the others are shared.
    QString perCurve;
    // The error column's number; empty or 0 is none.
    QString errorColumn;
    // One of weightWords.
    QString weights = QStringLiteral("none");
    QString rangeStart;
    QString rangeEnd;
    // "name=low:high;...", either bound empty for none.
    QString bounds;
    // The fixed parameters' names, between semicolons.
    QString fixed;
    // The last result: "name=value error low high;...".
    QString result;
    // The fitted curve's figure: its band ("none", "confidence" or
    // "prediction"), the residuals' panel, the results on the plot
    // ("none", "plusMinus" or "parentheses"), and the numbers and data
    // they are drawn from, as fitFigureText writes them.
    QString band;
    bool residuals = false;
    QString resultsOnPlot;
    QString figure;

    static constexpr const char *weightWords[] = {"none", "errors", "poisson"};
};
