// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuBridge.h"
#include "standInGnuplot.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Settings given by the names of the bridge's setters, so that tables
// of cases read like the form a user filled in.
using settingList = std::vector<std::pair<std::string, std::string>>;

void applySettings(gnuBridge &bridge, const settingList &settings);

// A bridge with the main window's five starting values, talking to a
// stand-in gnuplot that records its input, and echoing into a string.
class bridgeFixture
{
public:
    explicit bridgeFixture(bool withDefaults = true);
    bridgeFixture(const bridgeFixture &) = delete;
    bridgeFixture &operator=(const bridgeFixture &) = delete;

    // Everything gnuplot has received, once it has it all.
    std::string piped();
    std::string echoed() const { return echo.str(); }

    standInGnuplot gnuplot;
    gnuBridge bridge;

private:
    std::ostringstream echo;
};

// The seven setting lines of a plot when no label, title, output or size
// is given and the terminal is x11.
extern const char *const plainSettingLines;
