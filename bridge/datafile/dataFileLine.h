// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// One line of a data file, to show the user what gnuplot could not read.
// Reading is bounded: the line must start within the first searched
// bytes, at most kept bytes of it are returned, and only a regular file
// is opened (a pipe or a device could block or never end).
class dataFileLine
{
public:
    static constexpr std::size_t searched = std::size_t(64) << 10;
    static constexpr std::size_t kept = 256;

    struct found {
        std::string text; // without its line break
        bool cut = false; // the line goes on beyond kept bytes
    };
    // Line number (counted from 1) of the file at path.
    static std::optional<found> read(const std::string &path, std::size_t number);
};
