// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <map>
#include <string>

// The data files that what Plot sends reads, named otherwise in a session:
// from the session's folder, or as the data blocks the session holds.
class sessionFiles
{
public:
    // plot with each data file's name in its plot line (the quoted name,
    // as the line holds it) given as its key replaced by the key's value.
    static composition renamed(const composition &plot, const std::map<std::string, std::string> &names);
};
