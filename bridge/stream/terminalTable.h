// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every terminal that Tabor's Terminal menu offers, one row each: the
// menu, the file-terminal guard and the terminal probe all read this.
class terminalTable
{
public:
    enum class dialog { none, latex, emtex, pbm, postscript };

    struct row {
        const char *word;       // gnuplot's name, sent after "set terminal "
        const char *menuText;   // the item's text in Options > Terminal
        bool writesOnlyFiles;   // with standard output as its output it would pour a file there
        const char *extensions; // the file name extensions it writes, blank-separated
        dialog options;         // the dialog that makes its options, if any
        bool afterSeparator;    // the terminals in use today stand after a separator
    };

    static const std::vector<row> &rows();
    // The row of a terminal string's first word; null when the menu lacks it.
    static const row *find(std::string_view terminal);
    // A terminal the menu lacks counts as one that only writes files
    // unless it opens a window of its own.
    static bool writesOnlyFiles(std::string_view terminal);
    static bool opensWindow(std::string_view terminal);
    // False when the output's name ends in an extension that is not one of
    // those the terminal writes; true whenever either is not known.
    static bool fitsOutput(std::string_view terminal, std::string_view output);
    // The extensions the terminal writes, each with its dot, joined by
    // between (".ps or .eps").
    static std::string extensionsOf(std::string_view terminal, const std::string &between);
    // The file name extension of an output, without the dot; empty if none.
    static std::string extensionOf(std::string_view output);
    // The terminal string's first word.
    static std::string wordOf(std::string_view terminal);
    // What follows the terminal string so that it draws text beyond ASCII
    // (under set encoding utf8) as typed; empty when it needs nothing.
    static std::string unicodeOptions(std::string_view terminal);
    // The terminal probe: gnuplot run with these arguments, and without
    // probeDropsVariable in its environment, reads no start-up file and
    // writes its list between the two marker lines on standard error.
    static std::vector<std::string> probeArguments();
    static constexpr const char *probeDropsVariable = "GNUTERM";
    static constexpr const char *listBegins = "tabor-terminals-begin";
    static constexpr const char *listEnds = "tabor-terminals-end";
    // The names of the probe's answer, in order: the words of the lines
    // of names between the last begin marker and the end marker after
    // it; none when that list has no end. What gnuplot or a child said
    // around the list, and any line of other words, is left out.
    static std::vector<std::string> namesIn(std::string_view answer);
};
