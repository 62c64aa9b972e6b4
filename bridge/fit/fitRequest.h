// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <limits>
#include <string>
#include <vector>

// One fit as the user asked for it.
struct fitRequest {
    struct parameter {
        std::string name;
        double start = 1;
        // Left out of via: it keeps its value.
        bool fixed = false;
        // The fit keeps the parameter between these.
        double low = -std::numeric_limits<double>::infinity();
        double high = std::numeric_limits<double>::infinity();
    };

    std::string model;
    // The form's X variable; empty is gnuplot's x.
    std::string xVariable;
    std::string dataFile;
    // Several curves fitted at once: their points stacked in arrays of
    // Tabor's (this one holds X; dataFile is then empty), and the variable
    // that the model reads the curve's number in, the second independent
    // variable, in the second column.
    std::string dataArray;
    std::string curveVariable;
    // gnuplot's using text: X and Y columns, and a third one of Y errors
    // when yErrors is set; with several curves X, the curve, Y and σ.
    std::string columns;
    bool yErrors = false;
    // The X range's bounds as gnuplot reads them; empty is all.
    std::string xStart;
    std::string xEnd;
    std::vector<parameter> parameters;
    // Tells this fit's end from an earlier one's.
    int serial = 0;
    // Lines gnuplot skips before the data.
    int skip = 0;
    // The setting lines the data file needs, sent before the fit.
    composition setup;
};
