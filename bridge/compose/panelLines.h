// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composedLine.h"
#include "composition.h"
#include "panelLayout.h"

#include <string>

// The lines that lay a figure out in panels, around one plot line a
// panel: gnuplot's multiplot layout, the figure's title over all its
// panels, the panels' letters and the shared X axis.
class panelLines
{
public:
    // The layout started, the figure's title (the form's, usable) on it
    // at its offsets (usable; an absent one is zero) and the panels' own
    // titles cleared. A shared X axis leaves no gap between the panels
    // and fixed margins, so that their axes line up.
    static composition start(const panelLayout &layout, const std::string &title, const std::string &offsetX = {},
                             const std::string &offsetY = {});
    // The letter of the panel (from 1) in its corner; empty without letters.
    static composedLine letter(const panelLayout &layout, int panel);
    // What a panel above the bottom one of a shared X axis leaves out.
    static composition innerX();
    // A panel without a curve is left empty.
    static composedLine skip();
    // The layout ended, which draws it, and the letters' label taken away.
    static composition end(const panelLayout &layout);
};
