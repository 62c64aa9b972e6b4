// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shellReach.h"

#include "commandText.h"
#include "commandWord.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The form's settings that go to gnuplot only between Tabor's quotes.
const char *const textKeys[] = {"dataFile", "xLabel", "yLabel", "zLabel", "title", "output"};

// Commands that run a program, or commands from a file, a string or a key.
const char *const reachingCommands[] = {"l$oad", "ca$ll", "eval$uate", "sy$stem", "she$ll", "bi$nd", "import"};

// gnuplot's string variables that hold text from elsewhere: the last plot
// line with its file names, the output's name, messages, the folder.
const char *const borrowedStrings[] = {"GPVAL_LAST_PLOT",     "GPVAL_OUTPUT", "GPVAL_ERRMSG",
                                       "GPVAL_SYSTEM_ERRMSG", "GPVAL_PWD",    "GPVAL_TERMOPTIONS"};

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(const std::string &text, std::size_t at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// gnuplot joins a line that ends in a backslash to the next one first.
std::string joined(const std::string &code)
{
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\\' && i + 1 < code.size() && code[i + 1] == '\n')
            ++i;
        else
            out += code[i];
    }
    return out;
}

// A string that slicing, concatenation or word() could turn into a file
// name that gnuplot runs ('a<cmd'[2:] does), or a sprintf format that
// makes such a character from a number (%c, or a conversion cut off at
// the end, to be completed by another string).
bool couldMakeCommandName(const std::string &text)
{
    if (text.find_first_of("<|") != std::string::npos)
        return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t at = i + 1;
        while (at < text.size() && std::strchr("-+ #0123456789.*'", text[at]))
            ++at;
        if (at == text.size() || text[at] == 'c')
            return true;
    }
    return false;
}

// The text of the string that starts at at, as gnuplot reads it (in double
// quotes with its escapes, \074 too); at is left on its closing quote.
// False for double quotes that hold a backquote: gnuplot runs it.
bool readString(const std::string &code, std::size_t &at, std::string &text)
{
    const char quote = code[at];
    for (++at; at < code.size() && code[at] != '\n'; ++at) {
        const char c = code[at];
        if (quote == '\'') {
            if (c != '\'')
                text += c;
            else if (at + 1 < code.size() && code[at + 1] == '\'')
                text += code[++at];
            else
                return true;
        } else if (c == '`') {
            return false;
        } else if (c == '"') {
            return true;
        } else if (c == '\\' && at + 1 < code.size() && code[at + 1] >= '0' && code[at + 1] <= '7') {
            int value = 0;
            for (int digits = 0; digits < 3 && at + 1 < code.size() && code[at + 1] >= '0' && code[at + 1] <= '7';
                 ++digits)
                value = value * 8 + (code[++at] - '0');
            text += char(value);
        } else if (c == '\\' && at + 1 < code.size() && code[at + 1] != '\n') {
            text += code[++at];
        } else {
            text += c;
        }
    }
    return true;
}

// After a word at the start of a command: an assignment (l = 3) or a
// definition (l(x) = ..., a[2] = ...) rather than the command l(oad).
// Parentheses hold dummy names only: gnuplot runs save('s.gp') = 1 as a
// save before it complains about the =.
bool definesName(const std::string &code, std::size_t at)
{
    at = skipBlanks(code, at);
    if (at < code.size() && (code[at] == '(' || code[at] == '[')) {
        const char open = code[at], close = open == '(' ? ')' : ']';
        bool dummies = true;
        int depth = 0;
        for (; at < code.size() && code[at] != '\n'; ++at) {
            const char c = code[at];
            depth += c == open ? 1 : c == close ? -1 : 0;
            if (depth == 0)
                break;
            dummies = dummies && (isWordChar(c) || isBlank(c) || c == ',' || c == open);
        }
        if (open == '(' && !dummies)
            return false;
        at = skipBlanks(code, at + 1);
    }
    return at < code.size() && code[at] == '=' && (at + 1 >= code.size() || code[at + 1] != '=');
}

template <std::size_t n>
bool among(const std::string &word, const char *const (&words)[n])
{
    return std::find_if(std::begin(words), std::end(words), [&word](const char *w) { return word == w; }) !=
           std::end(words);
}

// Reads code as gnuplot does, a character at a time, keeping track of
// where a shell escape and a command word may start. A shell escape !
// counts only first on a line or after { (measured: gnuplot 5.4 refuses it
// after ; or an old-style if, and joins the lines of a block with ;); a
// command word also after ;, }, else and an if's condition.
class reachScan
{
public:
    reachScan(const std::string &text, bool startsCommand)
        : code(joined(text)), escapeMayStart(startsCommand), commandMayStart(startsCommand)
    {
    }
    bool reaches();

private:
    // Whether what starts at i, no blank, reaches; i is left on the last
    // character read.
    bool reachesAt(std::size_t &i);
    // The same of the word that starts at i, read where a command may start or not.
    bool wordReaches(std::size_t &i, bool commandFirst);

    const std::string code;
    bool escapeMayStart;
    bool commandMayStart;
    int blockDepth = 0;
    int ifDepth = -1; // the parentheses open in an if's condition
};

bool reachScan::reaches()
{
    for (std::size_t i = 0; i < code.size(); ++i)
        if (!isBlank(code[i]) && reachesAt(i))
            return true;
    return false;
}

bool reachScan::reachesAt(std::size_t &i)
{
    const char c = code[i];
    const bool escapeFirst = escapeMayStart, commandFirst = commandMayStart;
    blockDepth += c == '{' ? 1 : c == '}' && blockDepth > 0 ? -1 : 0;
    escapeMayStart = (c == '\n' && blockDepth == 0) || c == '{';
    commandMayStart = c == '\n' || c == '{' || c == ';' || c == '}';
    if (c == '#') {
        // Measured: nothing in a comment runs, backquotes neither.
        i = std::min(code.find('\n', i), code.size());
        escapeMayStart = blockDepth == 0;
        commandMayStart = true;
    } else if (c == '`' || c == '@' || (c == '!' && escapeFirst)) {
        return true;
    } else if (c == '\'' || c == '"') {
        std::string string;
        if (!readString(code, i, string) || couldMakeCommandName(string))
            return true;
    } else if (c == '(' || c == ')') {
        if (ifDepth > 0 && (ifDepth += c == '(' ? 1 : -1) == 0) {
            commandMayStart = true;
            ifDepth = -1;
        }
    } else if (isWordChar(c)) {
        if (wordReaches(i, commandFirst))
            return true;
    }
    if (c == '(' && ifDepth == 0)
        ifDepth = 1;
    return false;
}

bool reachScan::wordReaches(std::size_t &i, bool commandFirst)
{
    std::size_t end = i;
    while (end < code.size() && isWordChar(code[end]))
        ++end;
    const std::string word = code.substr(i, end - i);
    i = end - 1;
    if (word == "system" || among(word, borrowedStrings))
        return true;
    const std::size_t next = skipBlanks(code, end);
    const bool called = next < code.size() && code[next] == '(';
    if (word == "value" && called)
        return true;
    if (commandFirst && !definesName(code, end)) {
        if (std::any_of(std::begin(reachingCommands), std::end(reachingCommands),
                        [&word](const char *command) { return commandWord::abbreviates(word, command); }))
            return true;
        if (word == "if" && called)
            ifDepth = 0;
        commandMayStart = word == "else";
    }
    return false;
}

bool reaches(const std::string &text, bool startsCommand) { return reachScan(text, startsCommand).reaches(); }

using token = commandText::token;

bool isWord(const std::vector<token> &t, std::size_t i, const char *text = nullptr)
{
    return i < t.size() && t[i].what == token::kind::word && (!text || t[i].text == text);
}

bool isSymbol(const std::vector<token> &t, std::size_t i, const char *text)
{
    return i < t.size() && t[i].what == token::kind::symbol && t[i].text == text;
}

// Past the bracketed group that opens at i.
std::size_t pastGroup(const std::vector<token> &t, std::size_t i, const char *open, const char *close)
{
    if (!isSymbol(t, i, open))
        return i;
    int depth = 0;
    for (; i < t.size(); ++i) {
        depth += isSymbol(t, i, open) ? 1 : isSymbol(t, i, close) ? -1 : 0;
        if (depth == 0)
            return i + 1;
    }
    return i;
}

// Commands that write or read a file, or change the folder later names are read in.
const char *const fileCommands[] = {"sa$ve", "hi$story", "up$date", "cd", "f$it", "function"};
// What set may point at a file: gnuplot takes any start of the word.
const char *const fileOptions[] = {"output",   "print", "table",   "fit",         "loadpath",
                                   "fontpath", "psdir", "history", "historysize", "pixmap"};

template <std::size_t n>
bool startsAny(const std::string &word, const char *const (&words)[n])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&word](const char *w) { return std::string(w).compare(0, word.size(), word) == 0; });
}

} // namespace

std::size_t shellReach::commandAt(const std::vector<commandText::token> &t)
{
    std::size_t i = 0;
    for (;;) {
        if ((isWord(t, i, "if") || isWord(t, i, "while")) && isSymbol(t, i + 1, "("))
            i = pastGroup(t, i + 1, "(", ")");
        else if (isWord(t, i, "else"))
            ++i;
        else if (isWord(t, i, "do") && isWord(t, i + 1, "for"))
            i = pastGroup(t, i + 2, "[", "]");
        else
            return i;
    }
}

bool shellReach::callsBlock(const std::vector<commandText::token> &t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (isWord(t, i) && t[i].text.size() > 1 && t[i].text[0] == '$' && isSymbol(t, i + 1, "("))
            return true;
    return false;
}

bool shellReach::reachesFiles(const std::vector<commandText::token> &t, std::size_t at)
{
    if (callsBlock(t))
        return true;
    if (!isWord(t, at))
        return false;
    const std::string &word = t[at].text;
    if (std::any_of(std::begin(fileCommands), std::end(fileCommands),
                    [&word](const char *c) { return commandWord::abbreviates(word, c); }) &&
        !(isSymbol(t, at + 1, "=") && !isSymbol(t, at + 2, "=")) && !dummyDefinition(t, at))
        return true;
    if (!commandWord::abbreviates(word, "se$t") && !commandWord::abbreviates(word, "uns$et"))
        return false;
    std::size_t option = at + 1;
    if (isWord(t, option, "for"))
        option = pastGroup(t, option + 1, "[", "]");
    return isWord(t, option) && startsAny(t[option].text, fileOptions);
}

bool shellReach::dummyDefinition(const std::vector<commandText::token> &t, std::size_t at)
{
    if (!isSymbol(t, at + 1, "("))
        return false;
    std::size_t i = at + 2;
    for (; isWord(t, i); i += 2)
        if (!isSymbol(t, i + 1, ","))
            break;
    return isWord(t, i) && isSymbol(t, i + 1, ")") && isSymbol(t, i + 2, "=") && !isSymbol(t, i + 3, "=");
}

namespace {

bool writesOrReads(const std::string &text, bool startsCommand)
{
    const std::vector<commandText::statement> statements = commandText::statements(text);
    for (std::size_t n = 0; n < statements.size(); ++n) {
        const std::vector<token> &t = statements[n].tokens;
        if (shellReach::callsBlock(t))
            return true;
        if ((startsCommand || n > 0) && shellReach::reachesFiles(t, shellReach::commandAt(t)))
            return true;
    }
    return false;
}

} // namespace

bool shellReach::ofCommand(const std::string &command)
{
    return reaches(command, true) || writesOrReads(command, true);
}

std::optional<std::string> shellReach::firstReaching(const std::string &command)
{
    // A line reaches in the light of those before it (a block it opens).
    const std::vector<std::string> lines = commandText::lines(command);
    std::string before;
    for (const std::string &line : lines) {
        before += line + "\n";
        if (ofCommand(before))
            return line;
    }
    return std::nullopt;
}

bool shellReach::ofSetting(const std::string &key, const std::string &value)
{
    return !among(key, textKeys) && (reaches(value, false) || writesOrReads(value, false));
}

shellReach::reach shellReach::ofCode(const std::string &code)
{
    const std::vector<commandText::statement> statements = commandText::statements(code);
    if (reaches(code, false) || std::any_of(statements.begin(), statements.end(),
                                            [](const auto &s) { return shellReach::callsBlock(s.tokens); }))
        return reach::shell;
    if (writesOrReads(code, false))
        return reach::file;
    if (statements.size() > 1 || code.find_first_of("{}") != std::string::npos || commandText::lines(code).size() > 1)
        return reach::command;
    for (const commandText::statement &s : statements)
        for (const token &t : s.tokens)
            if (t.what == token::kind::string)
                return reach::file;
    return reach::none;
}
