// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourSets.h"

#include <algorithm>

namespace {

// gnuplot's line types that take a set's colours: its own sequence has
// eight before it starts again, and a shorter set fills them in turn.
const std::size_t lineTypes = 8;

} // namespace

const std::vector<colourSets::row> &colourSets::rows()
{
    static const std::vector<row> table = {
        {"gnuplot", "gnuplot's sequence", {}},
        // Okabe and Ito's eight, told apart under the common colour-vision
        // deficiencies; the yellow, faint on white, late.
        {"okabeIto",
         "Okabe-Ito (colour-blind safe)",
         {"#0072b2", "#d55e00", "#009e73", "#cc79a7", "#e69f00", "#56b4e9", "#000000", "#f0e442"}},
        // Four greys that a printer keeps apart.
        {"grey", "Greys (for print)", {"#000000", "#595959", "#8c8c8c", "#b3b3b3"}},
    };
    return table;
}

const colourSets::row *colourSets::find(std::string_view key)
{
    const std::vector<row> &all = rows();
    const auto found = std::find_if(all.begin(), all.end(), [key](const row &r) { return key == r.key; });
    return found == all.end() ? nullptr : &*found;
}

const char *colourSets::ownKey() { return rows().front().key; }

std::vector<std::string> colourSets::lines(const std::string &now, const std::string &before)
{
    const row *set = find(now);
    if (now == before || !set)
        return {};
    // Measured on gnuplot 5.4 and 6.0: reset keeps the line types, the
    // default colour sequence gives gnuplot's own back.
    if (set->colours.empty())
        return {"set colorsequence default"};
    std::vector<std::string> result;
    for (std::size_t i = 0; i < lineTypes; ++i)
        result.push_back("set linetype " + std::to_string(i + 1) + " linecolor rgb '" +
                         set->colours[i % set->colours.size()] + "'");
    return result;
}
