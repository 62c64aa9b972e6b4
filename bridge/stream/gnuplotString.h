// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Texts as gnuplot reads them between quotes.
class gnuplotString
{
public:
    // text as a gnuplot string constant that gnuplot reads back unchanged.
    static std::string quoted(const std::string &text);
    // text between double quotes, its line breaks written \n, which
    // gnuplot reads back as line breaks.
    static std::string lines(const std::string &text);
    // gnuplot runs a name that starts with one of commandMarks as a shell
    // command (or, for $, reads a data block of that name); with ./ in
    // front it opens the file of that name instead.
    static std::string asFile(const std::string &name, const char *commandMarks);
    // A data file's name as gnuplot reads it as a file, never as a
    // command or a data block.
    static std::string quotedDataFile(const std::string &name);
};
