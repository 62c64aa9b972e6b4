// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileLayout.h"
#include "dataFileOptions.h"

#include <string>
#include <vector>

// What plotting the data file asks of gnuplot: the user's choices
// resolved against what the file holds. A file that could not be read
// asks for nothing, so gnuplot's own message reaches the user.
class dataFilePlan
{
public:
    static dataFilePlan make(const dataFileOptions &choices, const dataFileLayout &file, bool threeD);

    dataFileLayout::separator separator = dataFileLayout::separator::whitespace;
    // Lines gnuplot skips before the data: a preamble, the header and the comments among them.
    int skip = 0;
    // Comment marks beyond #, as set datafile commentschars takes them.
    std::string commentMarks;
    bool decimalComma = false;
    // gnuplot's column of X, or 0 for the row number.
    int x = 1;
    // The column whose texts label the X ticks, or 0.
    int xTicLabels = 0;
    // One series per Y column; in 3D the one series plots z.
    std::vector<int> ys;
    int z = 0;
    bool threeD = false;
    // X holds dates: how gnuplot reads them. Its ticks need no format:
    // gnuplot 5.4's default one fits itself to the span of the dates.
    std::string timeFormat;
    // Each series' key title from the header; empty for gnuplot's own.
    std::vector<std::string> titles;

    // Series in the plot line; one with gnuplot's default columns.
    std::size_t series() const;
    // The columns of one series as gnuplot's using text; empty when
    // gnuplot's default reads the same.
    std::string usingText(std::size_t series) const;
    // One column as the using text reads it: through the decimal comma
    // where the file needs it.
    std::string columnText(int column) const;

private:
    // Columns of numbers read through the decimal comma.
    std::vector<int> commaColumns;
    // gnuplot's default columns read wrong: lines end in their separator,
    // or the first line lacks a number.
    bool namedColumns = false;
    // The first line is data after a byte-order mark.
    bool byteOrderMark = false;
};
