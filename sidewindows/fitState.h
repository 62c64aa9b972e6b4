// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Fit window's choices, kept with the form and in sessions: each a
// text as the kept form holds it, numbers with a point.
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
    // added curve (1000 + its index); empty is the first.
    QString data;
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
    // The figure's choices: one of bandWords, and whether the residuals'
    // panel and the results' box are drawn.
    QString band = QStringLiteral("none");
    bool residuals = false;
    bool resultsOnPlot = false;

    static constexpr const char *weightWords[] = {"none", "errors", "poisson"};
    static constexpr const char *bandWords[] = {"none", "confidence", "prediction"};
};
