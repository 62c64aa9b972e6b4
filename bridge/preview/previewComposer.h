// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "exportFormat.h"
#include "exportRequest.h"
#include "plotSettings.h"
#include "shellReach.h"

#include <cstdint>
#include <string>
#include <vector>

// A preview's render: what Plot would draw now, drawn as Export draws it
// into a picture of the size asked, after gnuplot's defaults and the
// replayed commands, followed by the picture's mapping and a marker that
// says the picture is finished. Pure: sends and touches nothing.
class previewComposer
{
public:
    struct render {
        const plotSettings *form;
        std::vector<std::string> replayed;
        exportRequest size; // its file is not used
        const exportFormat::driver *driver;
        std::string picture;
        int serial = 0;
        long every = 1; // of the form's data file's points, drawn
        // Of each added curve's file's points, drawn, in the order of
        // form->curves; missing ones draw every point.
        std::vector<long> curveEvery = {};
    };
    // A data file that a render reads: the form's (curve -1) or an added
    // curve's, by its place in form->curves, and every how many of its
    // points are drawn.
    struct drawnFile {
        int curve;
        long every;
        bool operator==(const drawnFile &o) const { return curve == o.curve && every == o.every; }
    };
    // A part of the form that the preview does not draw, since its
    // gnuplot code could do more than draw; curve is the added curve's
    // place in the form's curves, or -1.
    struct leftOutField {
        formField field;
        int curve;
        shellReach::reach why;
        bool operator==(const leftOutField &o) const { return field == o.field && curve == o.curve && why == o.why; }
    };
    // Takes those parts out of form: the function and the added
    // functions are not drawn, other fields are emptied, as if not given,
    // and an Axes and Key value is gnuplot's default.
    // Typing is not asking: what the user's gnuplot gets with Plot is not
    // checked here.
    static std::vector<leftOutField> screen(plotSettings &form);
    // Only diagnostics when the form has nothing to plot; the marker comes
    // last whatever gnuplot says before it.
    static composition compose(const render &r);
    // The data files that the render's lines read, each once, in the
    // order they are read; the same for any size.
    static std::vector<drawnFile> filesRead(const render &r);
    // What draws the points of a render's picture again, for its table:
    // the last plot, or the upper panel's where the residuals of a fit
    // are drawn under it.
    static std::string plotAgain(const composition &lines);

    // Every how many points of a data file of fileBytes a render draws,
    // its rows counted from its start: headLines lines in headBytes.
    // Drawing many points with lines costs far more than reading them.
    static long thinning(std::uintmax_t fileBytes, std::uintmax_t headBytes, std::uintmax_t headLines);
    // About as many rows as a render draws at most: six a pixel of an 800
    // pixel wide picture. Measured on gnuplot 5.4 at pngcairo 800 x 600, 2
    // million rows of a saw tooth drawn with lines: 2.9 s in full, 0.54 s
    // from every 239th, 0.24 s from every 300th, 0.20 s from every 400th,
    // about what reading them alone costs.
    static constexpr std::uintmax_t rowsDrawn = 5000;
    // Above this, reading the file alone takes longer than a render should.
    static constexpr std::uintmax_t slowReading = std::uintmax_t(150) << 20;

    static std::string doneMarker(int serial);
    // Whether gnuplot's line is one of the render's own (its markers, its
    // mapping) rather than gnuplot's words.
    static bool isOwnLine(const std::string &line);
};
