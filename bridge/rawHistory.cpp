// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rawHistory.h"

#include <variant>

// Reduces a sent composition to its command lines and appends them to what is held: a raw command
// goes to both raws and given, a load to given alone. Diagnostics among the steps are passed over,
// and each line loses its last character, the line feed.
std::vector<std::string> rawHistory::linesOf(const composition &steps)
{
    std::vector<std::string> lines;
    for (const composition::step &step : steps.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            lines.push_back(line->text.substr(0, line->text.size() - 1));
    return lines;
}

void rawHistory::sentRaw(const composition &steps)
{
    const std::vector<std::string> lines = linesOf(steps);
    raws.insert(raws.end(), lines.begin(), lines.end());
    given.insert(given.end(), lines.begin(), lines.end());
}

void rawHistory::sentLoad(const composition &steps)
{
    const std::vector<std::string> lines = linesOf(steps);
    given.insert(given.end(), lines.begin(), lines.end());
}

void rawHistory::clear()
{
    raws.clear();
    given.clear();
}
