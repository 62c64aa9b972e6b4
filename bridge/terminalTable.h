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
    static bool writesOnlyFiles(std::string_view terminal);
    // The terminal string's first word.
    static std::string wordOf(std::string_view terminal);
};
