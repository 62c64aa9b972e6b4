// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figureOptions.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A figure's settings as key=value entries of a curve's text: only those
// that differ from the defaults, so that a curve without any reads and
// writes as it always did.
class figureText
{
public:
    using entries = std::vector<std::pair<std::string, std::string>>;

    static entries of(const figureOptions &figure);
    // Takes one entry; false for a key that is not a figure's or a bad value.
    static bool take(figureOptions &figure, const std::string &key, const std::string &value);
    // "2 3 4": the value columns as the dialog's field shows them.
    static std::string ofColumns(const std::vector<int> &columns);
    static bool toColumns(const std::string &text, std::vector<int> &columns);
    // "0 1.5 3": contour levels between blanks; none for a text that holds
    // anything but numbers, or nothing.
    static std::optional<std::vector<double>> toLevels(const std::string &text);
};
