// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The points of a picture's curves as gnuplot wrote them with set table:
// what it drew, thinned as drawn, in its own values.
class previewTable
{
public:
    struct point {
        double x, y;
    };
    struct curve {
        std::string title;
        std::vector<point> points;
    };

    // The lines that have gnuplot write the points of plot (the last
    // plot again, by default) to path, then say that the table of serial
    // is written.
    static std::string request(const std::string &path, int serial, const std::string &plot = "replot");
    static std::string doneMarker(int serial);

    // What gnuplot wrote; timeFormat: how X reads on a time axis, empty
    // for numbers. Points gnuplot left undefined are left out.
    static std::vector<curve> read(const std::string &text, const std::string &timeFormat);
    // Which curves of the last 2D plot line of commands gnuplot draws on
    // Y2, in the order it writes them to the table: one a clause.
    static std::vector<bool> onY2(const std::string &commands);
};
