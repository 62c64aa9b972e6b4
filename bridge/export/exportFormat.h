// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The units a size of an export may be given in.
enum class exportUnit { pixels, centimetres, inches, millimetres };

// Every file format Export writes and every unit its size takes, one row
// each, with the gnuplot terminals that write it, best first.
class exportFormat
{
public:
    struct unitRow {
        exportUnit unit;
        const char *name;   // shown in the dialog
        const char *suffix; // after a number in gnuplot's size option; none for pixels
        double perSuffix;   // how many of the suffix's unit one is: gnuplot takes no mm
        double perInch;     // 0 for pixels, which have no length of their own
        double defaultWidth;
        double defaultHeight;
        int decimals;
        double smallest;
        double largest;
    };

    struct driver {
        const char *terminal; // gnuplot's word
        const char *options;  // written right after the word
        // The factor that makes a font of n points n points in the file;
        // per dpi for bitmaps.
        double fontscale;
        bool perDpi;
        // Per dpi, for bitmaps: the line width and the size of points that
        // draw them as a PDF of the same size shows them at that resolution.
        double linewidth;
        double pointscale;
        // The terminal takes no pointscale: the plot line gives each curve
        // that draws points its size at that scale, which leaves gnuplot's
        // own point size (set pointsize, whoever set it) as it was.
        bool pointsOnPlotLine;
        // The terminal's options that the export sets, at gnuplot's
        // defaults: gnuplot keeps them for the terminal's next use, and set
        // terminal pop gives back only those the terminal before named.
        // What a terminal that is not in force kept from before cannot be
        // given back: gnuplot tells it only in part (measured on 5.4 and
        // 6.0, GPVAL_TERMOPTIONS leaves out the font a cairo terminal
        // keeps), so they go back to what a new gnuplot has.
        const char *defaults;
        // What the end of a finished file holds: gnuplot says nothing when
        // a full disk cuts its file short.
        const char *ending;
    };

    struct row {
        const char *name;      // PNG, SVG, ...
        const char *extension; // without the dot, lower case
        std::vector<exportUnit> units;
        bool hasResolution; // a bitmap, whose lengths become pixels at a resolution
        std::vector<driver> drivers;
    };

    static const std::vector<row> &rows();
    static const std::vector<unitRow> &units();
    static const unitRow &unitOf(exportUnit unit);
    static const row *byName(std::string_view name);
    // The row whose extension the file name ends in (in any case); null
    // when none does.
    static const row *byFileName(std::string_view file);
    // The first driver of the row that the installed gnuplot provides; with
    // no list of terminals known, the first one. Null when none is provided.
    static const driver *driverFor(const row &format, const std::vector<std::string> &terminals);
    // How many of a file's last bytes tell whether the driver finished it.
    static constexpr std::size_t endingRoom = 256;
    // True when the file's last endingRoom bytes (or all of a shorter
    // file) show that the driver finished it.
    static bool isFinished(const driver &made, std::string_view end);

    // The resolution a bitmap given in pixels is made for: a point is
    // 4/3 pixel, as on a screen.
    static constexpr int nominalDpi = 96;
    static constexpr int smallestDpi = 72;
    static constexpr int largestDpi = 1200;
    // A side of a figure is at most 2 m long, or 20000 pixels.
    static constexpr double largestPixels = 20000;
    static constexpr double largestCentimetres = 200;
};
