// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// How the last picture maps to the plot's coordinates, as gnuplot prints
// it after drawing: the plot area in the picture's pixels (counted from
// the bottom left) and the axes' ranges there. gnuplot's log state reads
// the same on linear axes, so the caller says which axes are logarithmic.
struct previewMap {
    double termXMin = 0, termXMax = 0, termYMin = 0, termYMax = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // gnuplot keeps a range for Y2 whether or not a curve uses it.
    double y2Min = 0, y2Max = 0;
    // The panel of a figure in panels (from 1) that this is the mapping
    // of; 0 for the whole picture.
    int panel = 0;

    // The line that has gnuplot print the mapping of render serial: of
    // its last plot, or of the upper panel of a figure with the
    // residuals of a fit under it, which kept its mapping. Inside a
    // multiplot gnuplot's values are those of the panel just drawn
    // (measured on 5.4 and 6.0), so right after a panel's plot the line
    // of that panel gives its own.
    static std::string request(int serial, bool upperPanel = false, int panel = 0);
    // The mapping from the line gnuplot printed for serial; nothing for
    // any other line or one of an empty plot area.
    static std::optional<previewMap> read(const std::string &line, int serial);

    // The plot's coordinate under a pixel of a picture height pixels
    // tall, counted from its top left.
    double xAt(double pixelX, bool logarithmic) const;
    double yAt(double pixelY, int height, bool logarithmic) const;
    // Where a pixel lies across the plot area, as a fraction of its width
    // from the left and of its height from the bottom.
    double fractionX(double pixelX) const;
    double fractionY(double pixelY, int height) const;
    // The pixel at those fractions, counted from the top left.
    double pixelX(double fraction) const;
    double pixelY(double fraction, int height) const;
    // Whether a pixel lies in the plot area.
    bool inside(double pixelX, double pixelY, int height) const;

    // value with as few digits as show a thousandth of span, as gnuplot
    // reads it whatever the locale.
    static std::string rounded(double value, double span);
};
