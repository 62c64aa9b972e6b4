// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The user's choices for reading the data file; detect leaves each to
// what the start of the file says.
struct dataFileOptions {
    enum class separatorChoice { detect, whitespace, comma, semicolon, tab, pipe };
    enum class headerChoice { detect, yes, no };
    enum class decimalChoice { detect, point, comma };
    // Which comes first in a date such as 03/04/2024, when its values leave it open.
    enum class dateOrderChoice { detect, monthFirst, dayFirst };

    // A column choice that follows the file.
    static constexpr int detected = -1;
    // The row number as X (gnuplot's column 0).
    static constexpr int rowNumber = 0;

    separatorChoice separator = separatorChoice::detect;
    headerChoice header = headerChoice::detect;
    decimalChoice decimal = decimalChoice::detect;
    dateOrderChoice dateOrder = dateOrderChoice::detect;
    int xColumn = detected;
    // Empty: the detected default.
    std::vector<int> yColumns;
    int zColumn = detected;
    // A heat map or contour lines read the file as a matrix of Z values,
    // which rows of numbers of equal length are as well as columns: only
    // the user can tell. A plot of its columns reads them as ever.
    bool matrix = false;

    bool operator==(const dataFileOptions &other) const
    {
        return separator == other.separator && header == other.header && decimal == other.decimal &&
               dateOrder == other.dateOrder && xColumn == other.xColumn && yColumns == other.yColumns &&
               zColumn == other.zColumn && matrix == other.matrix;
    }
    bool operator!=(const dataFileOptions &other) const { return !(*this == other); }
};
