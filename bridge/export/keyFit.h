// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composedLine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Key entries that would run off a figure of a known width: the key goes
// below the plot when an entry is wider than the plot leaves room for,
// and an entry wider than the page is wrapped into lines there. Pure.
class keyFit
{
public:
    // A text's width in ems of the export's font.
    using widthOf = std::function<double(const std::string &)>;

    // One curve's key entry in a plot line.
    struct entry {
        std::string text;
        // Where its quoted title stands, or else where the clause ends
        // (begin == end): gnuplot's own title, written there when wrapped.
        std::size_t begin;
        std::size_t end;
    };
    // The entries Tabor can tell: titles given, and gnuplot's own of a
    // file or a function; none of a clause that leaves its curve out of
    // the key or names it by a column's header.
    static std::vector<entry> entries(const std::string &plotLine);

    // text in lines of at most ems wide, broken after a blank or a slash,
    // or within a word wider than that.
    static std::vector<std::string> wrapped(const std::string &text, double ems, const widthOf &width);

    struct fitted {
        composedLine line;
        bool below = false;
        // gnuplot counts a title of several lines as wide as all of them
        // in one: set key width takes the difference off, in characters.
        int keyWidth = 0;
        // and its height as one line: set key height adds the others.
        int keyHeight = 0;
    };
    // The plot line with its entries fitted to a page pageEms wide.
    static fitted fit(const composedLine &plotLine, double pageEms, const widthOf &width);
};
