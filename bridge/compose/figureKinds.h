// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "curveSpec.h"
#include "dataFilePlan.h"
#include "diagnostic.h"
#include "plotSettings.h"

#include <optional>
#include <string>
#include <vector>

// The figures a data file's curve may be drawn as beside lines and
// points, each with gnuplot's own styles: a histogram of one column, bars
// of labelled values, a box plot, a band between two edges, a heat map and
// contour lines of a grid (see gridFigure). What gnuplot
// needs before the plot line (the statistics of a column, its bins, a
// histogram style) goes before it.
class figureKinds
{
public:
    enum class kind { histogram, bars, boxPlot, band, heatMap, contours };
    struct row {
        kind what;
        // The style word a curve's look keeps.
        const char *word;
    };
    static const std::vector<row> &kinds();
    static const row *find(const std::string &style);
    // Drawn in 2D plots only: refused in 3D, not offered there.
    static bool only2D(kind what);
    // A heat map or contour lines, which read a grid of Z values.
    static bool fromGrid(kind what);

    // A series of the form's data file as a curve of its own look, drawn
    // as an added file's is: with the grid the whole file holds, read as a
    // matrix where the Data File dialog says so.
    static plotCurve formSeries(const plotSettings &s, std::size_t series);
    // The plan of that series alone: its Y column is the figure's value.
    static dataFilePlan seriesPlan(const dataFilePlan &plan, std::size_t series);

    // Why the curve cannot be drawn as its kind; none for a curve that can
    // or has no kind. file: the curve's plan.
    static std::optional<diagnostic> refusal(const plotCurve &curve, const dataFilePlan &file);

    struct drawn {
        composition before;
        composedLine clause;
        // Drawn under the other curves (a band).
        bool under = false;
    };
    // The curve drawn as its kind: source is what reads its data (the
    // quoted file or its copy's block, and the skip); file: its plan;
    // index: its row in the Curves list.
    static drawn compose(const plotCurve &curve, const composedLine &source, const dataFilePlan &file, int index);

    // " with filledcurves" translucent in colour (#rrggbb; empty for
    // gnuplot's sequence): the area between the using's second and third
    // columns, for every band Tabor draws.
    static composedLine bandStyle(const std::string &colour, int index);

    // from appended to to, with its fields.
    static void join(composedLine &to, const composedLine &from);
    // The look's colour (unless colour is false) and width, and for points
    // their type and size.
    static void appendLook(composedLine &clause, const curveLook &look, int index, bool points, bool colour = true);
};
