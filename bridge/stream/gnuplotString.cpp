// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotString.h"

#include <cstring>

std::string gnuplotString::quoted(const std::string &text)
{
    // Inside single quotes gnuplot reads '' as one quote, except at the
    // start, where '' ends an empty string; such a text goes between
    // double quotes, where a backslash, a double quote and a backquote
    // (which would run a shell command) need one.
    const bool leadingQuote = !text.empty() && text.front() == '\'';
    const char quote = leadingQuote ? '"' : '\'';
    std::string result(1, quote);
    for (char c : text) {
        if (leadingQuote && (c == '\\' || c == '"' || c == '`'))
            result += '\\';
        result += c;
        if (!leadingQuote && c == '\'')
            result += '\'';
    }
    return result + quote;
}

std::string gnuplotString::lines(const std::string &text)
{
    std::string result = "\"";
    for (char c : text) {
        if (c == '\n') {
            result += "\\n";
            continue;
        }
        if (c == '\\' || c == '"' || c == '`')
            result += '\\';
        result += c;
    }
    return result + "\"";
}

std::string gnuplotString::asFile(const std::string &name, const char *commandMarks)
{
    if (!name.empty() && name.front() != '\0' && std::strchr(commandMarks, name.front()))
        return "./" + name;
    return name;
}

std::string gnuplotString::quotedDataFile(const std::string &name) { return quoted(asFile(name, "<$")); }
