// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formCode.h"

#include <cstring>

namespace {

// Moves at to the closing quote of the string that opens there, as gnuplot
// reads it: '' is a quote inside single quotes, a backslash escapes the
// next character inside double quotes. False when the string is not closed.
bool skipString(const std::string &text, std::size_t &at)
{
    const char quote = text[at];
    for (++at; at < text.size(); ++at) {
        if (quote == '"' && text[at] == '\\') {
            ++at;
        } else if (text[at] == quote) {
            if (quote == '"' || at + 1 >= text.size() || text[at + 1] != '\'')
                return true;
            ++at;
        }
    }
    return false;
}

} // namespace

bool formCode::isOneExpression(const std::string &text)
{
    std::string open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = text[at];
        if (c < 0x20 || c == 0x7f || c == ';' || c == '#' || c == '\\')
            return false;
        if (c == '\'' || c == '"') {
            if (!skipString(text, at))
                return false;
        } else if (std::strchr("([{", c)) {
            open += char(c);
        } else if (const char *closing = std::strchr(")]}", c)) {
            if (open.empty() || open.back() != "([{"[closing - ")]}"])
                return false;
            open.pop_back();
        }
    }
    return true;
}
