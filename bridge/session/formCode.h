// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The form's fields that Tabor writes as gnuplot code into the middle of
// a command line (the function, the ranges, the offsets, the fit model):
// a value is one expression when it stays in its place there. gnuplot
// 5.4 and 6.0 run what follows a ';' as a command of its own, join the
// next line to a line that ends in a backslash, and drop the rest of the
// line after a '#'; a bracket closed early ends the range or the clause
// that the value stands in, and a string left open takes in what the next
// field holds. A bracket left open only makes the line an error.
class formCode
{
public:
    // True when text holds no line break or other control character, no
    // ';', '#' or backslash outside a string, every string closed, and no
    // bracket ), ] or } but the one that closes the last open one. Empty
    // is one too.
    static bool isOneExpression(const std::string &text);
};
