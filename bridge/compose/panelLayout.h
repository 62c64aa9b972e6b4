// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// How the figure is laid out in panels, and which panel each curve of the
// Curves list is drawn in. One panel is the figure as a single plot.
struct panelLayout {
    enum class arrangement { one, twoStacked, twoSideBySide, twoByTwo, threeStacked };
    struct row {
        arrangement what;
        const char *word; // in the kept form and sessions
        int rows;
        int columns;
    };
    // One row an arrangement, in the order the Panels dialog offers them.
    static const std::vector<row> &arrangements();
    static const row &rowOf(arrangement what);

    arrangement layout = arrangement::one;
    // Stacked panels share one X axis: the inner ones leave out its tick
    // labels and label, and no gap is left between them.
    bool sharedX = false;
    // (a), (b), ... in each panel's corner.
    bool letters = false;
    // The panel each curve chose, 1 the first; 0, or no entry, for a curve
    // that chose none: the form's series by their number, its function, the
    // added curves in their order. Kept by the curve, so that a row coming
    // or going before it in the Curves list does not move it.
    std::vector<int> seriesPanels;
    int functionPanel = 0;
    std::vector<int> addedPanels;
    // The choices by place in the Curves list, as older texts keep them:
    // used as they are, before the choices above, until chosen anew.
    std::vector<int> curvePanels;

    int count() const;
    bool stacked() const;
    // Whether the shared X axis applies: chosen, and the panels stacked.
    bool sharesX() const { return sharedX && stacked(); }
    // The panel, from 1, that the curve at index of curves in the list is
    // drawn in: its choice (the last panel for a choice beyond the
    // layout's); as many curves as panels and none chosen, one a panel in
    // order; else the first.
    int panelOf(int index, int curves) const;
    // This layout with curvePanels the choices of the Curves list of series
    // of the form's file, its function if drawn, and added curves.
    panelLayout listed(int series, bool function, int added) const;

    // key=value entries between semicolons; the empty text for the
    // layout a figure starts with. Reading is strict.
    std::string text() const;
    static bool fromText(const std::string &text, panelLayout &layout);

    bool operator==(const panelLayout &o) const
    {
        return layout == o.layout && sharedX == o.sharedX && letters == o.letters && curvePanels == o.curvePanels &&
               seriesPanels == o.seriesPanels && functionPanel == o.functionPanel && addedPanels == o.addedPanels;
    }
    bool operator!=(const panelLayout &o) const { return !(*this == o); }
};
