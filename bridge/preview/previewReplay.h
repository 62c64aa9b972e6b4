// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Which of the raw commands and loads that the user's gnuplot received
// run again in the preview's gnuplot: only what is known to be harmless,
// read as gnuplot reads it. That is set and unset of an option that
// changes the look and neither reads nor writes a file, names a command,
// sets the terminal nor starts a multiplot; a definition (a = 2,
// f(x) = ...) whose right side holds no string; an if and else around
// them; and a load of a named file each of whose lines is one of these.
// Nothing that holds a macro, a backquote, system() or a function block's
// call. A line that ends in a backslash is read together with the next,
// and the lines of a block together, as gnuplot reads them.
class previewReplay
{
public:
    // A file's text, or nothing when it cannot be read.
    using reader = std::function<std::optional<std::string>(const std::string &file)>;
    struct outcome {
        std::vector<std::string> kept;    // in their order, each as gnuplot reads it
        std::vector<std::string> leftOut; // in their order, each as gnuplot reads it
    };
    static outcome filter(const std::vector<std::string> &given, const reader &contents);
    // One command, given first.
    static bool safe(const std::string &command, const reader &contents);
};
