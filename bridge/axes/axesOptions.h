// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The choices of the Axes and Key dialog, each as the text of its value:
// a word of its row in axesOptionTable, or a number written the C way.
// A new value holds gnuplot's defaults, as the table gives them.
struct axesOptions {
    axesOptions();

    std::string logScaleX; // "off" or the base
    std::string logScaleY;
    std::string logScaleZ;
    std::string grid;     // none, major, minor
    std::string keyPlace; // topRight, topLeft, bottomLeft, bottomRight, outsideRight, below
    std::string keyBox;   // no, yes
    std::string key;      // shown, hidden
    std::string samples;
    std::string isosamples;
    std::string surface;   // wireframe, hidden, pm3d
    std::string colourBox; // shown, hidden
    std::string lineWidth;
    // Per axis: "auto" or a number; a format, "auto" or gnuplot's text.
    std::string ticStepX;
    std::string ticStepY;
    std::string ticStepY2;
    std::string minorTicsX;
    std::string minorTicsY;
    std::string minorTicsY2;
    std::string formatX;
    std::string formatY;
    std::string formatY2;
    std::string dateFormatX; // for X of dates and times
    std::string rotateX;     // 0, 45, 90
    std::string logScaleY2;
    std::string y2Low; // "auto" or a number
    std::string y2High;
    std::string y2Label; // "" or the label
    // Whether a curve is drawn against Y2; follows the curves, never kept.
    std::string y2Axis; // unused, used

    // One key=value per option, in the table's order, to keep the choices
    // across runs.
    std::vector<std::string> toStrings() const;
    // Takes every key=value whose key is known and whose value the option
    // accepts; returns the entries it refused, leaving those options as
    // they were.
    std::vector<std::string> fromStrings(const std::vector<std::string> &entries);

    bool operator==(const axesOptions &other) const;
    bool operator!=(const axesOptions &other) const { return !(*this == other); }
};
