// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerLineFilter.h"

#include "workMarkers.h"

// Runs byte by byte through states kept between calls: matching the prefix at a line's start,
// dropping a marker line through its newline, or copying the rest of a line.
std::string markerLineFilter::pass(std::string_view piece)
{
    static const std::string_view prefix = workMarkers::prefix;
    std::string shown;
    shown.reserve(piece.size());
    for (const char c : piece) {
        if (dropping) {
            dropping = c != '\n';
            atLineStart = !dropping;
            continue;
        }
        if (atLineStart && c == prefix[matched]) {
            if (++matched == prefix.size()) {
                matched = 0;
                atLineStart = false;
                dropping = true;
            }
            continue;
        }
        // A mismatch releases the held bytes ahead of c: "tax" holds "ta", then shows all three.
        shown.append(prefix.substr(0, matched));
        matched = 0;
        shown += c;
        atLineStart = c == '\n';
    }
    return shown;
}

std::string markerLineFilter::finish()
{
    // Taken before the reset below clears matched.
    std::string held(std::string_view(workMarkers::prefix).substr(0, matched));
    *this = markerLineFilter();
    return held;
}
