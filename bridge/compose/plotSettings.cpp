// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotSettings.h"

// Sets five words over the constructor's values, so the other fields start as their declarations
// initialize them.
plotSettings plotSettings::defaults()
{
    plotSettings s;
    s.filePlotType = "plot";
    s.funcPlotType = "plot";
    s.fileStyleType = "points";
    s.funcStyleType = "lines";
    s.terminal = "x11";
    return s;
}

bool plotSettings::threeD(const std::string &plotType) { return plotType == "splot"; }
