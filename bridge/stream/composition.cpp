// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "composition.h"

// Reads the one list of steps in order in three ways: the command lines alone, the diagnostics
// alone, or both as they would appear on standard output, where a line can be sent without being
// echoed.
std::string composition::commands() const
{
    std::string all;
    for (const step &s : steps)
        if (const auto *line = std::get_if<composedLine>(&s))
            all += line->text;
    return all;
}

std::string composition::echo() const
{
    std::string all;
    for (const step &s : steps) {
        if (const auto *line = std::get_if<composedLine>(&s)) {
            if (line->echoed)
                all += line->text;
        } else {
            // A step holds one of two types, so what is not a line here is a diagnostic.
            all += std::get<diagnostic>(s).english();
        }
    }
    return all;
}

std::vector<diagnostic> composition::diagnostics() const
{
    std::vector<diagnostic> all;
    for (const step &s : steps)
        if (const auto *note = std::get_if<diagnostic>(&s))
            all.push_back(*note);
    return all;
}
