#include "shellReach.h"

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
const char *const borrowedStrings[] = {"GPVAL_LAST_PLOT", "GPVAL_OUTPUT",        "GPVAL_ERRMSG",
                                       "GPVAL_SYSTEM_ERRMSG", "GPVAL_PWD", "GPVAL_TERMOPTIONS"};

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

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
bool definesName(const std::string &code, std::size_t at)
{
    at = skipBlanks(code, at);
    if (at < code.size() && (code[at] == '(' || code[at] == '[')) {
        const char open = code[at], close = open == '(' ? ')' : ']';
        int depth = 0;
        for (; at < code.size() && code[at] != '\n'; ++at) {
            depth += code[at] == open ? 1 : code[at] == close ? -1 : 0;
            if (depth == 0)
                break;
        }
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

bool reaches(const std::string &text, bool startsCommand)
{
    const std::string code = joined(text);
    // A shell escape ! counts only first on a line or after { (measured:
    // gnuplot 5.4 refuses it after ; or an old-style if, and joins the
    // lines of a block with ;); a command word also after ;, }, else and
    // an if's condition.
    bool escapeMayStart = startsCommand;
    bool commandMayStart = startsCommand;
    int blockDepth = 0;
    int ifDepth = -1; // the parentheses open in an if's condition
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (isBlank(c))
            continue;
        const bool escapeFirst = escapeMayStart, commandFirst = commandMayStart;
        blockDepth += c == '{' ? 1 : c == '}' && blockDepth > 0 ? -1 : 0;
        escapeMayStart = (c == '\n' && blockDepth == 0) || c == '{';
        commandMayStart = c == '\n' || c == '{' || c == ';' || c == '}';
        if (c == '#') {
            // Measured: nothing in a comment runs, backquotes neither.
            i = code.find('\n', i);
            if (i == std::string::npos)
                break;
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
            std::size_t end = i;
            while (end < code.size() && isWordChar(code[end]))
                ++end;
            const std::string word = code.substr(i, end - i);
            if (word == "system" || among(word, borrowedStrings))
                return true;
            const std::size_t next = skipBlanks(code, end);
            if (word == "value" && next < code.size() && code[next] == '(')
                return true;
            if (commandFirst && !definesName(code, end)) {
                for (const char *command : reachingCommands)
                    if (commandWord::abbreviates(word, command))
                        return true;
                if (word == "if" && next < code.size() && code[next] == '(')
                    ifDepth = 0;
                commandMayStart = word == "else";
            }
            i = end - 1;
        }
        if (c == '(' && ifDepth == 0)
            ifDepth = 1;
    }
    return false;
}

} // namespace

bool shellReach::ofCommand(const std::string &command)
{
    return reaches(command, true);
}

bool shellReach::ofSetting(const std::string &key, const std::string &value)
{
    return !among(key, textKeys) && reaches(value, false);
}
