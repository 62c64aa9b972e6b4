// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formField.h"

#include <cstddef>
#include <string>
#include <vector>

// One command line for gnuplot, with the bytes each part of the form
// produced, so that a column gnuplot complains about leads to a field.
struct composedLine {
    struct span {
        std::size_t begin;
        std::size_t end; // one past the last byte
        formField field;
        // The curve of the Curves list whose choice made the bytes, or -1.
        int curve = -1;
    };

    std::string text;
    std::vector<span> spans;
    // Save and load lines are announced instead of echoed.
    bool echoed = true;

    // The field whose bytes hold column, or else the nearest one to its
    // left; none when no field lies at or before it.
    formField fieldAt(std::size_t column) const;

    void append(const std::string &piece, formField field = formField::none, int curve = -1);
};

// A line of text that no field made, its line feed added.
composedLine lineOf(const std::string &text);
