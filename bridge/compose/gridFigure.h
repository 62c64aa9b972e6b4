// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "curveSpec.h"
#include "dataFilePlan.h"
#include "diagnostic.h"
#include "figureKinds.h"
#include "gridLayout.h"
#include "plotSettings.h"

#include <optional>

// The figures of a grid of Z values, a heat map and contour lines, drawn
// seen from above (set view map) by splot, with the colour box and the
// levels they need set before the plot line and undone by the next plot
// without them.
class gridFigure
{
public:
    // Whether the curve is a data file drawn as a heat map or contour lines.
    static bool drawnFromGrid(const plotCurve &curve);
    // How its file is read for the grid check; file: its plan.
    static gridLayout::reading readingOf(const plotCurve &curve, const dataFilePlan &file);
    // A curve whose file is no grid, named with what it lacks.
    static std::optional<diagnostic> refusal(const plotCurve &curve);
    // A heat map or contour lines beside a curve in their panel that
    // cannot share its plot: a series of the form's file drawn otherwise,
    // the form's function, a 2D curve. The message names a panel of the
    // layout left free, if one is.
    static std::optional<diagnostic> sharing(const plotSettings &s);

    static figureKinds::drawn heatMap(const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                                      int index);
    static figureKinds::drawn contours(const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                                       int index);

    // The settings of a plot of grid figures, sent before its plot line:
    // the view, the palette and colour box label of its first heat map,
    // the levels of its first contour lines. Empty for a plot without.
    static composition settings(const plotSettings &s);
    // What undoes them, for a plot without grid figures after one with
    // (inForce's, or what now says gnuplot holds).
    static composition restoring(const plotSettings &now, const std::optional<plotSettings> &inForce);
    // Whether a curve of the figure, or of its panel (from 1; 0 for the
    // whole figure), is drawn from a grid.
    static bool drawsGrid(const plotSettings &s, int panel = 0);
    // Before a panel of a figure in panels that draws grid figures, or
    // one that does not after one that does: the view and contours it needs.
    static composition panelTurn(const plotSettings &s, bool toGrid);
};
