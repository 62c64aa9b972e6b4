// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The colour sets a figure's curves take one after another: gnuplot's own
// sequence first, then sets of Tabor's, given to gnuplot as its line types'
// colours, which every kind of curve without a colour of its own follows.
// Adding a set is adding a row.
class colourSets
{
public:
    struct row {
        const char *key;  // kept with the form
        const char *name; // shown in the Curves dialog
        std::vector<const char *> colours;
    };

    static const std::vector<row> &rows();
    static const row *find(std::string_view key);
    // gnuplot's own sequence, which a form starts with.
    static const char *ownKey();

    // The lines that give gnuplot the set now where before was in force;
    // none when they are the same.
    static std::vector<std::string> lines(const std::string &now, const std::string &before);
};
