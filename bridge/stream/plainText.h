// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Small readings of the plain text gnuplot prints.
struct plainText {
    static bool startsWith(std::string_view text, std::string_view start)
    {
        return text.substr(0, start.size()) == start;
    }
    // text without the characters of blanks at either end.
    static std::string_view trimmed(std::string_view text, std::string_view blanks);
    // Hands take each whole line of piece, without its line feed, the line
    // begun in earlier pieces (held in partial) first, until take says it
    // has read its last; returns what follows that line, and holds the
    // start of an unfinished line in partial.
    static std::string fedLines(const std::string &piece, std::string &partial,
                                const std::function<bool(const std::string &)> &take);
};
