// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileLayout.h"

#include <string>
#include <string_view>

// Whether a data file holds a grid of Z values, as a heat map or contour
// lines need: x y z rows, one row of the grid after another with a blank
// line between them, or a matrix of Z values. Measured on gnuplot 5.4 and
// 6.0: "with image" draws every grid as cells of one size, without a word
// where the points are not evenly spaced; this tells such a grid apart.
struct gridLayout {
    enum class shape {
        unread,
        // Points evenly spaced along both directions of the grid.
        regular,
        // Rows of equally many points, unevenly spaced.
        irregular,
        notGrid,
    };
    // What a file that is no grid lacks.
    enum class lack { none, blankLines, equalRows, numbers };

    // How the file is read: its separator, the lines before the data and
    // the comment marks beyond #, as its layout says; the x, y and z
    // columns (from 1) of x y z rows, unless it is a matrix.
    struct reading {
        dataFileLayout::separator split = dataFileLayout::separator::whitespace;
        int skipLines = 0;
        std::string commentMarks;
        // Numbers are written with a decimal comma.
        bool decimalComma = false;
        bool matrix = false;
        int x = 1;
        int y = 2;
        int z = 3;
    };

    shape what = shape::unread;
    lack missing = lack::none;
    // The points of a row of the grid, and its rows.
    int columns = 0;
    int rows = 0;
    // The line of the file that shows what it lacks, from 1.
    int lineNumber = 0;

    static gridLayout of(std::string_view text, const reading &how);
    // Reads at most dataFileLayout::copyLimit bytes of path.
    static gridLayout ofFile(const std::string &path, const reading &how);

    bool operator==(const gridLayout &o) const
    {
        return what == o.what && missing == o.missing && columns == o.columns && rows == o.rows &&
               lineNumber == o.lineNumber;
    }
};
