// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <string>
#include <vector>

// The commands the user gave gnuplot by hand since the start or the last
// reset, as gnuplot received them (each line without its line feed).
class rawHistory
{
public:
    // The lines of a raw command that was sent.
    void sentRaw(const composition &steps);
    // The lines of a load that was sent.
    void sentLoad(const composition &steps);
    void clear();
    bool empty() const { return raws.empty(); }

    // Every raw command line, in order.
    const std::vector<std::string> &rawCommands() const { return raws; }
    // The raw commands and loads, in order: what another gnuplot runs to
    // hold the same settings.
    const std::vector<std::string> &givenCommands() const { return given; }

private:
    static std::vector<std::string> linesOf(const composition &steps);

    std::vector<std::string> raws;
    std::vector<std::string> given;
};
