// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Small readings of the plain text gnuplot prints.
struct plainText {
    // text without the characters of blanks at either end.
    static std::string_view trimmed(std::string_view text, std::string_view blanks);
};
