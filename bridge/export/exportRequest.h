// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportFormat.h"
#include "givenSettings.h"
#include "tickStep.h"

#include <string>

// What the Export dialog asks for: one finished file of the plot.
struct exportRequest {
    std::string file; // the target, as an absolute path
    std::string format = "PNG";
    double width = 1024;
    double height = 768;
    exportUnit unit = exportUnit::pixels;
    // Of a bitmap given in a length unit; one given in pixels has the nominal one.
    int dpi = exportFormat::nominalDpi;
    double fontPoints = 10;
    // The export font's widths; without them gnuplot chooses the tick steps alone.
    tickStep::metrics font;
    // What the user's own commands set, which the export does not choose.
    givenSettings given;
};
