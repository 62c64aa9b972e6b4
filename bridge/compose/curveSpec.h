// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileLayout.h"
#include "figureOptions.h"
#include "gridLayout.h"

#include <string>

// An error column choice of a curve: none, one column of deltas, or the
// columns of the low and the high bound.
struct errorColumns {
    enum class kind { none, one, lowHigh };
    kind what = kind::none;
    int column = 0;
    int low = 0;
    int high = 0;

    bool operator==(const errorColumns &o) const
    {
        return what == o.what && column == o.column && low == o.low && high == o.high;
    }
};

// What one curve chooses for itself; each empty text keeps what the form
// (or else gnuplot) gives every curve.
struct curveLook {
    std::string title;  // its key entry; empty: gnuplot's own, or the header's
    bool inKey = true;  // false: left out of the key
    std::string style;  // a word of curveStyles; empty: the form's
    std::string colour; // #rrggbb; empty: gnuplot's sequence
    std::string lineWidth;
    std::string dash; // gnuplot's dash type number
    std::string pointType;
    std::string pointSize;
    bool y2 = false;
    errorColumns yError;
    errorColumns xError;
    // The settings of a histogram, a bar chart or a box plot.
    figureOptions figure;

    bool operator==(const curveLook &o) const
    {
        return title == o.title && inKey == o.inKey && style == o.style && colour == o.colour &&
               lineWidth == o.lineWidth && dash == o.dash && pointType == o.pointType && pointSize == o.pointSize &&
               y2 == o.y2 && yError == o.yError && xError == o.xError && figure == o.figure;
    }
    bool operator!=(const curveLook &o) const { return !(*this == o); }
};

// A curve added beside the form's: a data file of its own or a function.
struct plotCurve {
    enum class source { file, function };
    // A column that follows what the file holds.
    static constexpr int detected = -1;

    source kind = source::function;
    // The file's name or the function's expression.
    std::string text;
    int xColumn = detected;
    int yColumn = detected;
    // A missing value breaks the line instead of being bridged.
    bool breaksAtMissing = false;
    curveLook look;
    // What the start of the file said when it was last read.
    dataFileLayout layout;
    // The file gnuplot reads instead of text: a copy of it converted as
    // its layout asks; empty for the file itself.
    std::string copy;
    // Whether the file is a grid, read for a heat map or contour lines.
    gridLayout grid;

    bool operator==(const plotCurve &o) const
    {
        return kind == o.kind && text == o.text && xColumn == o.xColumn && yColumn == o.yColumn &&
               breaksAtMissing == o.breaksAtMissing && look == o.look;
    }
};
