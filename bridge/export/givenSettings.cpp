// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "givenSettings.h"

#include "commandText.h"
#include "commandWord.h"

namespace {

using token = commandText::token;

// Splits the commands into statements and raises a flag for each tick or key option that a set or
// unset names; both count alike, and only a reset lowers the flags again. A position past the last
// token matches nothing, so a bare set gives nothing.
bool isWord(const std::vector<token> &tokens, std::size_t at, const char *spelled)
{
    return at < tokens.size() && tokens[at].what == token::kind::word &&
           commandWord::abbreviates(tokens[at].text, spelled);
}

// What one set or unset statement gives; the option's word at at.
void read(const std::vector<token> &tokens, std::size_t at, givenSettings &given)
{
    if (isWord(tokens, at, "xti$cs")) {
        given.xTics = true;
    } else if (isWord(tokens, at, "yti$cs")) {
        given.yTics = true;
    } else if (isWord(tokens, at, "tic$s")) {
        given.xTics = given.yTics = true;
    } else if (isWord(tokens, at, "k$ey")) {
        given.key = true;
    } else if (isWord(tokens, at, "fo$rmat")) {
        // Without an axis the format is every axis's.
        const bool axes = at + 1 < tokens.size() && tokens[at + 1].what == token::kind::word;
        // With y named only yTics is raised, with no word after format both are, and with another
        // axis such as z neither; a flag raised earlier stays up.
        const std::string named = axes ? tokens[at + 1].text : "xy";
        given.xTics = given.xTics || named == "x" || named == "xy";
        given.yTics = given.yTics || named == "y" || named == "xy";
    }
}

} // namespace

// Order matters: set xtics, then reset, then set key leaves only key true.
givenSettings givenSettings::of(const std::vector<std::string> &commands)
{
    givenSettings given;
    for (const std::string &command : commands)
        for (const commandText::statement &s : commandText::statements(command)) {
            if (isWord(s.tokens, 0, "res$et"))
                given = givenSettings();
            else if (isWord(s.tokens, 0, "se$t") || isWord(s.tokens, 0, "uns$et"))
                read(s.tokens, 1, given);
        }
    return given;
}
