// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "dataReading.h"
#include "plotSettings.h"

#include <optional>
#include <string>

// Turns settings into gnuplot command lines; sends nothing, so anyone
// may ask what an operation would send now.
class commandComposer
{
public:
    // inForce: the settings of the last plot gnuplot was sent, so that a
    // choice that went back to gnuplot's default can be undone once.
    // None when a raw command, a loaded file or a new gnuplot may have
    // changed anything since: the plotted file's lines are all sent
    // again, defaults included, and nothing else is undone.
    // points: the sizes of the points for a terminal that takes no point
    // scale (curveClause::pointScale); none for every other plot.
    static composition plot(const plotSettings &settings, const std::optional<plotSettings> &inForce = plotSettings(),
                            std::optional<double> points = std::nullopt);
    // What another command than plot (a fit) reads of one series of the
    // form's data file, with a further column after X and Y when
    // extraColumn is above 0: its converted copy where settings have one,
    // said as Plot says it (or why there is none) before the setup lines.
    static dataReading reading(const plotSettings &settings, std::size_t series, int extraColumn = 0);
    static composition save(const std::string &name);
    static composition load(const std::string &name);
    // gnuplot's own settings back to its defaults.
    static composition reset();
    // inForce: as for plot(); a raw plot that would pour a file into
    // standard output is refused.
    static composition raw(const std::string &text, const plotSettings &inForce = plotSettings());
    // The raw command may set the output or the terminal (or run what does).
    static bool takesOverOutput(const std::string &text);

    // The line that sets the terminal string, whose bytes are the terminal's.
    static composedLine terminalLine(const std::string &terminal);
};
