// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Command text as gnuplot reads it: a line that ends in a backslash is
// joined to the next one first (a comment too), then a line is split into
// statements at ; and at the braces of a block, outside quotes, without
// its # comment. Inside double quotes a backslash escapes the next
// character or makes one of up to three octal digits ("\170" is x);
// inside single quotes '' is one quote. A backquote runs a command where
// it stands outside single quotes; @name stands for a string's text
// outside any quotes.
class commandText
{
public:
    struct token {
        enum class kind {
            word,      // a name, a number, or a keyword
            string,    // text is the string's own, escapes read
            symbol,    // one character of punctuation
            macro,     // @name: text is the name
            backquoted // `...`, alone or inside double quotes
        };
        kind what;
        std::string text;
    };
    struct statement {
        std::string text; // as read: lines joined, trimmed, without the comment
        std::vector<token> tokens;
        std::size_t line; // the joined line it stands on, from 0
    };
    static std::string joined(const std::string &text);
    // The lines of the text once continuations are joined.
    static std::vector<std::string> lines(const std::string &text);
    // The statements of every line, empty ones left out, in their order.
    static std::vector<statement> statements(const std::string &text);
    // Whether the text holds a quote that no quote closes on its line, or
    // braces that do not pair up.
    static bool unbalanced(const std::string &text);
    // Whether the text opens braces that it does not close: gnuplot reads
    // its next lines into that block.
    static bool blockOpen(const std::string &text);
};
