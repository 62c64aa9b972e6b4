// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// The major tick step of an axis that leaves a gap between its labels:
// gnuplot's own step, or the next larger of the 1-2-5 sequence (of
// decades on a log axis) until the labels fit. gnuplot knows the range and
// the plot's size only after a plot, so the choice is made there, by lines
// that read them and measure the labels with the widths of the export's font.
class tickStep
{
public:
    // The widths of the export's font in ems: of a text, and of a line.
    struct metrics {
        std::function<double(const std::string &)> width;
        double lineHeight = 0;
    };
    enum class scale { linear, log, time };
    struct axis {
        char name; // x or y
        scale kind;
        std::string format; // as gnuplot's gprintf or strftime reads it
        // Ends the form gives; gnuplot's own step comes from the data's span otherwise.
        bool fixedLow = false;
        bool fixedHigh = false;
    };

    // The characters whose widths the lines know; any other counts as the widest.
    static const std::string &alphabet();
    // Defines the measuring functions in gnuplot, once before the axes.
    static std::vector<std::string> measuringLines(const metrics &font);
    // After a plot: sets the axis's step when gnuplot's own would crowd its labels.
    static std::vector<std::string> choosingLines(const axis &a);
    // After the export: undoes what choosingLines set.
    static std::string restoringLine(const axis &a);
    // Of a figure in panels, drawn once to choose and again to keep:
    // after choosingLines, the step chosen kept for panel and the axis's
    // own step given back for the next panel; before the panel's plot
    // drawn again, its kept step set, and after it taken back.
    static std::string keepingLine(const axis &a, int panel);
    static std::string keptLine(const axis &a, int panel);
    static std::string unkeptLine(const axis &a, int panel);
};
