// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// gnuplot's command and option words, which it takes abbreviated. Each is
// spelled with a $ after its shortest abbreviation (l$oad), as in gnuplot's
// own tables.
class commandWord
{
public:
    static bool abbreviates(const std::string &word, const char *spelled);
};
