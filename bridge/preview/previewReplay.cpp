#include "previewReplay.h"

#include "shellReach.h"

#include <cctype>

namespace {

// A word of gnuplot's command table: the whole word and how short it may
// be abbreviated, as gnuplot 5.4 reads it.
struct word {
    const char *whole;
    std::size_t shortest;
};

// Commands that write a file or standard output, wait, or end gnuplot.
const word commands[] = {
    {"save", 2}, {"pause", 2}, {"fit", 1}, {"quit", 1}, {"exit", 2}, {"help", 1}, {"history", 2},
};
// What set and unset may not change: where the output goes.
const word settings[] = {{"output", 1}, {"print", 2}, {"table", 3}, {"terminal", 1}};

bool matches(const std::string &text, const word &w)
{
    const std::string whole = w.whole;
    return text.size() >= w.shortest && text.size() <= whole.size() && whole.compare(0, text.size(), text) == 0;
}

template <std::size_t N>
bool anyOf(const std::string &text, const word (&table)[N])
{
    for (const word &w : table)
        if (matches(text, w))
            return true;
    return false;
}

// A statement's words and quoted strings, as gnuplot splits them.
struct token {
    std::string text;
    bool quoted = false;
};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The statements of a command: split at ; { } and line ends outside
// quotes, without comments.
std::vector<std::vector<token>> statementsOf(const std::string &command)
{
    std::vector<std::vector<token>> statements(1);
    std::size_t i = 0;
    const std::size_t n = command.size();
    while (i < n) {
        const char c = command[i];
        if (c == ';' || c == '{' || c == '}' || c == '\n') {
            statements.emplace_back();
            ++i;
        } else if (c == '#') {
            while (i < n && command[i] != '\n')
                ++i;
        } else if (c == '\'' || c == '"') {
            token t{{}, true};
            ++i;
            while (i < n) {
                if (c == '\'' && command[i] == '\'' && i + 1 < n && command[i + 1] == '\'') {
                    t.text += '\'';
                    i += 2;
                } else if (c == '"' && command[i] == '\\' && i + 1 < n) {
                    t.text += command[i + 1];
                    i += 2;
                } else if (command[i] == c) {
                    ++i;
                    break;
                } else {
                    t.text += command[i++];
                }
            }
            statements.back().push_back(std::move(t));
        } else if (isWordChar(c)) {
            token t;
            while (i < n && isWordChar(command[i]))
                t.text += command[i++];
            statements.back().push_back(std::move(t));
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            statements.back().push_back({std::string(1, c), false});
            ++i;
        }
    }
    return statements;
}

// Where the command of a statement starts, past if (...), else, while (...)
// and do for [...].
std::size_t commandStart(const std::vector<token> &s)
{
    std::size_t i = 0;
    auto skipBracketed = [&s, &i](const char *open, const char *close) {
        if (i >= s.size() || s[i].quoted || s[i].text != open)
            return;
        int depth = 0;
        for (; i < s.size(); ++i) {
            if (!s[i].quoted && s[i].text == open)
                ++depth;
            if (!s[i].quoted && s[i].text == close && --depth == 0) {
                ++i;
                return;
            }
        }
    };
    for (;;) {
        if (i >= s.size() || s[i].quoted)
            return i;
        const std::string &w = s[i].text;
        if (w == "if" || w == "while") {
            ++i;
            skipBracketed("(", ")");
        } else if (w == "else") {
            ++i;
        } else if (w == "do" && i + 1 < s.size() && s[i + 1].text == "for") {
            i += 2;
            skipBracketed("[", "]");
        } else {
            return i;
        }
    }
}

// name = ..., name(args) = ... or name[i] = ...: gnuplot reads a
// definition before it looks for a command word.
bool isDefinition(const std::vector<token> &s, std::size_t at)
{
    auto isEquals = [&s](std::size_t i) {
        return i < s.size() && !s[i].quoted && s[i].text == "=" && !(i + 1 < s.size() && s[i + 1].text == "=");
    };
    if (isEquals(at + 1))
        return true;
    if (at + 1 >= s.size() || s[at + 1].quoted || (s[at + 1].text != "(" && s[at + 1].text != "["))
        return false;
    const std::string close = s[at + 1].text == "(" ? ")" : "]";
    for (std::size_t i = at + 2; i < s.size(); ++i)
        if (!s[i].quoted && s[i].text == close)
            return isEquals(i + 1);
    return false;
}

bool isLoad(const std::vector<token> &s, std::size_t at)
{
    return at + 2 == s.size() && !s[at].quoted && matches(s[at].text, {"load", 1}) && s[at + 1].quoted;
}

// Safe but for loads of a named file, whose names go to loads.
bool safeStatements(const std::string &command, std::vector<std::string> &loads)
{
    for (const std::vector<token> &s : statementsOf(command)) {
        const std::size_t at = commandStart(s);
        if (at >= s.size())
            continue;
        if (isLoad(s, at)) {
            loads.push_back(s[at + 1].text);
            continue;
        }
        if (isDefinition(s, at))
            continue;
        if (s[at].quoted || s[at].text == "?" || anyOf(s[at].text, commands))
            return false;
        if ((matches(s[at].text, {"set", 2}) || matches(s[at].text, {"unset", 3})) && at + 1 < s.size() &&
            !s[at + 1].quoted &&
            anyOf(s[at + 1].text, settings))
            return false;
    }
    return true;
}

bool safeText(const std::string &command)
{
    std::vector<std::string> loads;
    return safeStatements(command, loads) && loads.empty() && !shellReach::ofCommand(command);
}

} // namespace

bool previewReplay::safe(const std::string &command, const reader &contents)
{
    std::vector<std::string> loads;
    if (!safeStatements(command, loads))
        return false;
    if (loads.empty())
        return !shellReach::ofCommand(command);
    // A load beside other statements is left out whole.
    for (const std::vector<token> &s : statementsOf(command))
        if (const std::size_t at = commandStart(s); at < s.size() && !isLoad(s, at))
            return false;
    // The loads reach another file: what that file holds decides.
    for (const std::string &file : loads) {
        // A name gnuplot would run as a command.
        if (file.empty() || file[0] == '<' || file[0] == '|')
            return false;
        const std::optional<std::string> text = contents(file);
        if (!text || !safeText(*text))
            return false;
    }
    return true;
}

previewReplay::outcome previewReplay::filter(const std::vector<std::string> &given, const reader &contents)
{
    outcome result;
    for (const std::string &command : given)
        (safe(command, contents) ? result.kept : result.leftOut).push_back(command);
    return result;
}
