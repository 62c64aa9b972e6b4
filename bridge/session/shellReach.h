// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandText.h"

#include <optional>
#include <string>

// Whether what a session holds could start a program or reach the shell
// once gnuplot reads it, read as gnuplot 5.4 reads its commands: a shell
// escape, system(), backquotes, macros, eval, load and call of another
// file, a key bound to commands, a library imported, and any string that
// could become a file name starting with < or | (a literal holding one of
// them, a sprintf %c, gnuplot's variables that hold names from elsewhere).
// Errs on the side of yes where gnuplot's reading depends on values.
// A raw command counts too when it writes or reads a file through a
// command of its own (save, history, set output, set print, set table,
// cd, fit and its log, 6.0's function blocks and their calls).
class shellReach
{
public:
    // A raw command: lines of commands as gnuplot receives them.
    static bool ofCommand(const std::string &command);
    // The first line of a raw command that makes ofCommand true, as
    // gnuplot reads it (continuations joined); nothing when none does.
    static std::optional<std::string> firstReaching(const std::string &command);
    // A setting of a session's form. Tabor sends the text fields (data
    // file, labels, title, output) between its own quotes, as text only;
    // every other value is gnuplot code in the middle of a line.
    static bool ofSetting(const std::string &key, const std::string &value);

    // What gnuplot code in the middle of a line could do beyond drawing:
    // reach the shell (system(), backquotes, macros, a function block's
    // call), name a file (a string there may be read as a data file, or
    // as a command when it starts with < or |), or end the line and give
    // a command of its own.
    enum class reach { none, shell, file, command };
    static reach ofCode(const std::string &code);

    // Of one statement's tokens, as commandText reads them: where its
    // command starts, past if (...), else, while (...) and do for [...];
    static std::size_t commandAt(const std::vector<commandText::token> &tokens);
    // whether it calls a function block ($name(...), gnuplot 6.0);
    static bool callsBlock(const std::vector<commandText::token> &tokens);
    // whether its command at at writes or reads a file of its own;
    static bool reachesFiles(const std::vector<commandText::token> &tokens, std::size_t at);
    // whether it defines a function of dummies there: name(a, b) = ...
    static bool dummyDefinition(const std::vector<commandText::token> &tokens, std::size_t at);
};
