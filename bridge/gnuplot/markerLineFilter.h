// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// gnuplot's standard error as Tabor's own shows it: every byte but the
// lines Tabor has gnuplot print for itself, those that start with
// workMarkers::prefix. However the bytes are cut, the same bytes come
// out; the start of a line is held back only while it may still become
// a marker.
class markerLineFilter
{
public:
    // What of piece is shown now.
    std::string pass(std::string_view piece);
    // What was held back at the end of gnuplot's output; the next line
    // starts afresh.
    std::string finish();

private:
    std::size_t matched = 0; // bytes of the prefix held at a line's start
    bool atLineStart = true;
    bool dropping = false;
};
