// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandWord.h"

// Drops the $ from spelled and accepts word as a prefix of the rest, no shorter than the part
// before the $; without a $ only the whole word passes.
bool commandWord::abbreviates(const std::string &word, const char *spelled)
{
    std::string full(spelled);
    const std::string::size_type dollar = full.find('$');
    const std::string::size_type shortest = dollar == std::string::npos ? full.size() : dollar;
    if (dollar != std::string::npos)
        full.erase(dollar, 1);
    // For l$oad shortest is 1 and full is load, so l and loa pass, while loads and an empty word
    // fail.
    return word.size() >= shortest && word.size() <= full.size() && full.compare(0, word.size(), word) == 0;
}
