// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandText.h"

#include <cctype>

namespace {

using token = commandText::token;

// $ counts as part of a word, so $Data or $1 stays one token, while a point does not: 1.5 is read
// as word, symbol, word. The cast is needed because isalnum is undefined for negative char values.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string trimmed(const std::string &text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The string that starts at at, read up to its closing quote or the end
// of the line; at is left past it. False when no quote closes it.
bool readString(const std::string &line, std::size_t &at, token &t, bool &backquote)
{
    const char quote = line[at++];
    while (at < line.size()) {
        const char c = line[at++];
        if (quote == '\'') {
            if (c != '\'')
                t.text += c;
            else if (at < line.size() && line[at] == '\'')
                t.text += line[at++];
            else
                return true;
        } else if (c == '"') {
            return true;
        } else if (c == '\\' && at < line.size() && line[at] >= '0' && line[at] <= '7') {
            // "\170" goes 1, 15, 120, which is x; a fourth digit would be left as plain text.
            int value = 0;
            for (int digits = 0; digits < 3 && at < line.size() && line[at] >= '0' && line[at] <= '7'; ++digits)
                value = value * 8 + (line[at++] - '0');
            t.text += char(value);
        } else if (c == '\\' && at < line.size()) {
            // Only n and t are translated. Every other character stands for itself, so \" adds a
            // quote instead of closing the string.
            const char e = line[at++];
            t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            // An escaped backquote was taken by the branch above and does not set the flag. An
            // unescaped one stays in the text too, and the caller adds a backquoted token after
            // the string.
            backquote = backquote || c == '`';
            t.text += c;
        }
    }
    return false;
}

// Gathered over all lines of a text, so a block may open on one line and close on a later one; a
// quote ends with its line at the latest.
struct reading {
    std::vector<commandText::statement> statements;
    bool open = false;  // a quote left open
    int depth = 0;      // braces opened and not closed
    bool stray = false; // a brace closed that none opened
};

void readLine(const std::string &line, std::size_t number, reading &r)
{
    commandText::statement current{{}, {}, number};
    std::size_t start = 0;
    // Closes the statement that runs from start up to end. One without tokens is dropped, so ;; or
    // a lone brace yields nothing.
    auto finish = [&](std::size_t end) {
        current.text = trimmed(line.substr(start, end - start));
        if (!current.tokens.empty())
            r.statements.push_back(std::move(current));
        current = commandText::statement{{}, {}, number};
    };
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') {
            // i stays on the #, so the finish after the loop leaves the comment out of the
            // statement's text.
            break;
        } else if (c == ';' || c == '{' || c == '}') {
            finish(i);
            r.depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            // Kept once set: } { ends at depth 0 again, yet does not pair up.
            r.stray = r.stray || r.depth < 0;
            start = ++i;
        } else if (c == '\'' || c == '"') {
            token t{token::kind::string, {}};
            bool backquote = false;
            // readString has to stand left of the ||. After an earlier open quote the other order
            // would skip the call, i would not move and the loop would never end.
            r.open = !readString(line, i, t, backquote) || r.open;
            current.tokens.push_back(std::move(t));
            if (backquote)
                current.tokens.push_back({token::kind::backquoted, {}});
        } else if (c == '`') {
            const std::size_t close = line.find('`', i + 1);
            // Without a closing backquote the rest of the line is taken, and open is not set.
            // Separators, braces and # in between do not split.
            const std::size_t end = close == std::string::npos ? line.size() : close;
            current.tokens.push_back({token::kind::backquoted, line.substr(i + 1, end - i - 1)});
            i = end == line.size() ? end : end + 1;
        } else if (c == '@') {
            std::size_t end = i + 1;
            while (end < line.size() && isWordChar(line[end]))
                ++end;
            current.tokens.push_back({token::kind::macro, line.substr(i + 1, end - i - 1)});
            i = end;
        } else if (isWordChar(c)) {
            std::size_t end = i;
            while (end < line.size() && isWordChar(line[end]))
                ++end;
            current.tokens.push_back({token::kind::word, line.substr(i, end - i)});
            i = end;
        } else if (isBlank(c)) {
            ++i;
        } else {
            // One character a token, so == arrives as two = symbols and callers have to look at
            // the next one.
            current.tokens.push_back({token::kind::symbol, std::string(1, c)});
            ++i;
        }
    }
    finish(i);
}

reading readAll(const std::string &text)
{
    reading r;
    const std::vector<std::string> lines = commandText::lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n)
        readLine(lines[n], n, r);
    return r;
}

} // namespace

std::string commandText::joined(const std::string &text)
{
    std::string out;
    for (const std::string &line : lines(text))
        out += (out.empty() ? "" : "\n") + line;
    return text.empty() ? text : out;
}

// An empty text gives one empty line, and a final line feed gives an empty last line.
std::vector<std::string> commandText::lines(const std::string &text)
{
    // Measured on 5.4 and 6.0: what a backslash joins may end in a
    // backslash again ('a\\ and an empty line go on), and one before a
    // carriage return and line feed joins too.
    std::vector<std::string> result;
    bool goesOn = false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (goesOn)
            result.back() += line;
        else
            result.push_back(std::move(line));
        // Leaves before the backslash test, so a backslash at the very end of the text, with no
        // line feed after it, is kept.
        if (end == std::string::npos)
            break;
        goesOn = !result.back().empty() && result.back().back() == '\\';
        if (goesOn)
            result.back().pop_back();
        start = end + 1;
    }
    return result;
}

std::vector<commandText::statement> commandText::statements(const std::string &text)
{
    return readAll(text).statements;
}

bool commandText::unbalanced(const std::string &text)
{
    const reading r = readAll(text);
    return r.open || r.depth != 0 || r.stray;
}

bool commandText::blockOpen(const std::string &text)
{
    const reading r = readAll(text);
    // With a stray brace the depth alone misleads: } { { ends at 1 but counts as not open.
    return r.depth > 0 && !r.stray;
}
