#pragma once

#include <string>

// Whether what a session holds could start a program or reach the shell
// once gnuplot reads it, read as gnuplot 5.4 reads its commands: a shell
// escape, system(), backquotes, macros, eval, load and call of another
// file, a key bound to commands, a library imported, and any string that
// could become a file name starting with < or | (a literal holding one of
// them, a sprintf %c, gnuplot's variables that hold names from elsewhere).
// Errs on the side of yes where gnuplot's reading depends on values.
class shellReach
{
public:
    // A raw command: lines of commands as gnuplot receives them.
    static bool ofCommand(const std::string &command);
    // A setting of a session's form. Tabor sends the text fields (data
    // file, labels, title, output) between its own quotes, as text only;
    // every other value is gnuplot code in the middle of a line.
    static bool ofSetting(const std::string &key, const std::string &value);
};
