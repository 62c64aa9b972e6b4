// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <map>
#include <string>

// The files that what Plot sends reads and writes, named otherwise in a
// session: from the session's folder, or as the data blocks the session
// holds.
class sessionFiles
{
public:
    struct name {
        // What the plot line reads or writes instead: a quoted name, a
        // block's name, an expression.
        std::string text;
        // The quoted name the clause's key shows, as gnuplot would key it
        // had it read the file by that name; empty: the key is left alone.
        std::string key = {};
        // The quoted name that the clause's own key shows now (the
        // original of a converted copy), which key replaces; empty: a
        // clause without a key of its own is given key (a block's).
        std::string original = {};
    };
    // plot with each file's name in its plot line or output line (the
    // quoted name, as the line holds it) given as its key replaced by the
    // key's value. What Tabor says of its converted copies is left out:
    // a session never reads them.
    static composition renamed(const composition &plot, const std::map<std::string, name> &names);
};
