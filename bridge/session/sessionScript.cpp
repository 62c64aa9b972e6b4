#include "sessionScript.h"

#include <algorithm>
#include <string_view>

namespace {

using id = sessionScript::problem::id;

// Constant from the start, for statics of other files that write sessions.
constexpr std::string_view versionPrefix = "# Tabor session, format ";
constexpr const char *aboutLines[] = {
    "# gnuplot draws this plot: gnuplot -persist FILE. Tabor opens it: File, Open Session.",
    "# The form, one setting a line:",
};
constexpr std::string_view formPrefix = "# form ";
constexpr std::string_view rawHeading = "# The raw commands of the session, in the order they were sent:";
constexpr std::string_view rawPrefix = "# raw command, ";
constexpr std::string_view plotHeading = "# What Plot sends:";
constexpr std::string_view saidPrefix = "# Tabor says: ";
constexpr std::string_view endLine = "# End of the Tabor session.";

bool startsWith(const std::string &text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool allDigits(const std::string &text)
{
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// value between double quotes, every byte that could end or continue the
// line escaped, so that the comment line ends in a quote.
std::string escaped(const std::string &value)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The inverse of escaped(); nothing when text is not exactly one such string.
std::optional<std::string> unescaped(const std::string &text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c == '"' || c < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c != '\\') {
            value += char(c);
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        switch (text[++i]) {
        case '\\': value += '\\'; break;
        case '"': value += '"'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'x': {
            if (i + 3 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            value += char(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return value;
}

std::string rawCaption(std::size_t lines)
{
    return std::string(rawPrefix) + std::to_string(lines) + (lines == 1 ? " line:" : " lines:");
}

// The number of lines a raw command caption announces; 0 when line is none.
std::size_t rawLines(const std::string &line)
{
    if (!startsWith(line, rawPrefix))
        return 0;
    const std::string rest = line.substr(rawPrefix.size());
    const std::string::size_type blank = rest.find(' ');
    if (blank == std::string::npos || !allDigits(rest.substr(0, blank)))
        return 0;
    const std::size_t count = std::stoul(rest.substr(0, blank));
    return count > 0 && rawCaption(count) == line ? count : 0;
}

bool isKey(const std::string &key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    });
}

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string sessionScript::text(const composition &plot) const
{
    std::string out;
    auto add = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view piece : pieces)
            out += piece;
        out += '\n';
    };
    add({versionPrefix, std::to_string(format)});
    for (const char *line : aboutLines)
        add({line});
    for (const setting &s : form)
        add({formPrefix, s.key, " = ", escaped(s.value)});
    add({rawHeading});
    for (const std::string &command : rawCommands) {
        add({rawCaption(std::count(command.begin(), command.end(), '\n') + 1)});
        add({command});
    }
    add({plotHeading});
    for (const composition::step &step : plot.steps) {
        if (const auto *line = std::get_if<composedLine>(&step)) {
            out += line->text;
            continue;
        }
        for (std::string said : splitLines(std::get<diagnostic>(step).english())) {
            if (said.empty())
                continue;
            // A backslash at the end would carry the comment into the next line.
            if (said.back() == '\\')
                said += ' ';
            add({saidPrefix, said});
        }
    }
    add({endLine});
    return out;
}

sessionReading sessionScript::read(const std::string &text, const std::vector<std::string> &knownKeys)
{
    sessionReading result;
    auto fail = [&result](id what, std::size_t line, std::string detail = {}) {
        result.trouble = problem{what, line, std::move(detail)};
        return result;
    };
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty())
        return fail(id::empty, 1);
    // A cut in the middle of a line names that line.
    const std::size_t cut = text.back() == '\n' ? lines.size() + 1 : lines.size();
    if (!startsWith(lines[0], versionPrefix))
        return fail(id::notASession, 1);
    const std::string version = lines[0].substr(versionPrefix.size());
    if (!allDigits(version) || std::stoi(version) < 1)
        return fail(id::malformed, 1);
    if (std::stoi(version) > format)
        return fail(id::laterFormat, 1, version);

    std::size_t at = 1;
    // The line at index at, which the message counts from 1.
    auto line = [&lines, &at]() -> const std::string * { return at < lines.size() ? &lines[at] : nullptr; };
    for (const char *about : aboutLines) {
        if (!line())
            return fail(id::endsEarly, cut);
        if (*line() != about)
            return fail(id::malformed, at + 1);
        ++at;
    }
    for (; line() && startsWith(*line(), formPrefix); ++at) {
        const std::string rest = line()->substr(formPrefix.size());
        const std::string::size_type equals = rest.find(" = ");
        if (equals == std::string::npos || !isKey(rest.substr(0, equals)))
            return fail(id::malformed, at + 1);
        const std::string key = rest.substr(0, equals);
        const std::optional<std::string> value = unescaped(rest.substr(equals + 3));
        if (!value)
            return fail(id::badValue, at + 1, key);
        for (const std::vector<setting> *earlier : {&result.session.form, &result.leftOut})
            for (const setting &s : *earlier)
                if (s.key == key)
                    return fail(id::repeatedSetting, at + 1, key);
        const bool known = std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end();
        (known ? result.session.form : result.leftOut).push_back({key, *value, at + 1});
    }
    if (!line())
        return fail(id::endsEarly, cut);
    if (*line() != rawHeading)
        return fail(id::malformed, at + 1);
    ++at;
    while (line() && startsWith(*line(), rawPrefix)) {
        const std::size_t count = rawLines(*line());
        if (count == 0)
            return fail(id::malformed, at + 1);
        ++at;
        if (at + count > lines.size())
            return fail(id::endsEarly, cut);
        std::string command = lines[at];
        for (std::size_t i = 1; i < count; ++i)
            command += "\n" + lines[at + i];
        result.session.rawCommands.push_back(std::move(command));
        at += count;
    }
    if (!line())
        return fail(id::endsEarly, cut);
    if (*line() != plotHeading)
        return fail(id::malformed, at + 1);
    // What Plot sends is made anew from the form: it is only skipped here.
    while (line() && *line() != endLine)
        ++at;
    if (!line())
        return fail(id::endsEarly, cut);
    if (at + 1 < lines.size())
        return fail(id::textAfterEnd, at + 2);
    return result;
}
