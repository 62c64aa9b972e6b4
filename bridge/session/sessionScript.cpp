// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionScript.h"

#include "plainText.h"

#include <algorithm>
#include <string_view>

namespace {

using id = sessionScript::problem::id;

// Constant from the start, for statics of other files that write sessions.
constexpr std::string_view versionPrefix = "# Tabor session, format ";
// header() compares these lines word for word, so with a changed wording it would refuse the
// sessions already written with the old one as malformed.
constexpr const char *aboutLines[] = {
    "# gnuplot draws this plot: gnuplot -persist FILE. Tabor opens it: File, Open Session.",
    "# The form, one setting a line:",
};
constexpr std::string_view writtenPrefix = "# Written by Tabor ";
constexpr std::string_view writtenMiddle = " with gnuplot ";
constexpr std::string_view plottedLine = "# The figure was plotted when the session was saved.";
constexpr std::string_view notPlottedLine = "# The figure was not plotted when the session was saved.";
// Each prefix ends in the blank before its value, since the reader takes everything after the
// prefix as it stands.
constexpr std::string_view formPrefix = "# form ";
constexpr std::string_view rawHeading = "# The raw commands of the session, in the order they were sent:";
constexpr std::string_view rawPrefix = "# raw command, ";
constexpr std::string_view blocksHeading = "# The data files of the session, each as a data block:";
constexpr std::string_view blockPrefix = "# data file = ";
// Data files are named from the script's own folder: gnuplot holds the
// script's path in ARG0 (run, loaded or called) and looks for a data file
// that is not where it runs along the load path.
constexpr const char *folderLines[] = {
    "TaborSessionFolder = \"\"",
    "do for [i = 1:strlen(ARG0)] { if (ARG0[i:i] eq \"/\") { TaborSessionFolder = ARG0[1:i] } }",
    "if (strlen(TaborSessionFolder) > 0) { set loadpath TaborSessionFolder }",
};
constexpr std::string_view plotHeading = "# What Plot sends:";
constexpr std::string_view saidPrefix = "# Tabor says: ";
constexpr std::string_view endLine = "# End of the Tabor session.";

// At most nine digits pass, so std::stoi and std::stoul can take the text without overflow:
// 999999999 still fits an int of 32 bits.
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
            // The other control bytes are written as two hex digits: byte 27 has the halves 1 and
            // 11 and becomes \x1b. Bytes from 0x80 up are copied as they are, so UTF-8 text stays
            // readable in the file.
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

// Only the lower case digits that escaped() writes count; a capital gives -1 and unescaped() then
// refuses the whole value.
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
        // escaped() never leaves one of these bare between the outer quotes, so the text was not
        // written by it.
        if (c == '"' || c < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c != '\\') {
            value += char(c);
            continue;
        }
        // A backslash right before the closing quote has nothing to escape. In the three
        // characters "\" it stands at index 1 and 1 + 2 reaches the size; without this test the
        // closing quote would be taken for the escaped character.
        if (i + 2 >= text.size())
            return std::nullopt;
        switch (text[++i]) {
        case '\\': value += '\\'; break;
        case '"': value += '"'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'x': {
            // Here i is at the x, and both digits must come before the closing quote.
            if (i + 3 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            value += char(high * 16 + low);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return value;
}

// Both the writer and rawLines() build the caption here, so the two cannot drift apart: 1 gives "1
// line:", 2 gives "2 lines:".
std::string rawCaption(std::size_t lines)
{
    return std::string(rawPrefix) + std::to_string(lines) + (lines == 1 ? " line:" : " lines:");
}

// The number of lines a raw command caption announces; 0 when line is none.
std::size_t rawLines(const std::string &line)
{
    if (!plainText::startsWith(line, rawPrefix))
        return 0;
    const std::string rest = line.substr(rawPrefix.size());
    const std::string::size_type blank = rest.find(' ');
    if (blank == std::string::npos || !allDigits(rest.substr(0, blank)))
        return 0;
    const std::size_t count = std::stoul(rest.substr(0, blank));
    // The caption is built again from the number and must match the whole line. That refuses "02
    // lines:" and "1 lines:", which the digits alone would let through.
    return count > 0 && rawCaption(count) == line ? count : 0;
}

// The word that ends a data block. It must not be empty, since every line begins with an empty
// word and the block would end at once.
bool isWord(const std::string &text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A version as the header writes it: printable, at least one byte.
bool isVersion(const std::string &text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and fail
    // the comparison.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c >= 0x20 && c != 0x7f; });
}

// A key holds no blank, so the first " = " of a form line ends the key even when the value
// contains another.
bool isKey(const std::string &key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    });
}

// A line feed ends a line and does not open another: "a\nb\n" and "a\nb" both give two lines, and
// "a\n\n" gives "a" and an empty line. The sessionReader therefore looks at the text itself to see
// whether the last line was complete.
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

// Writes the parts in the order in which sessionReader asks for them. The header, captions and
// headings are matched exactly there, so a change on one side needs its counterpart on the other.
// Form settings and notes are comments to gnuplot, while raw commands, data blocks and plot lines
// stand as code that it runs.
std::string sessionScript::text(const composition &plot) const
{
    std::string out;
    auto add = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view piece : pieces)
            out += piece;
        out += '\n';
    };
    add({versionPrefix, std::to_string(format)});
    // A version that isVersion() refuses is replaced by a fixed word, because versions() would
    // otherwise reject the session when it is opened.
    add({writtenPrefix, isVersion(taborVersion) ? taborVersion : "0", writtenMiddle,
         isVersion(gnuplotVersion) ? gnuplotVersion : "unknown", "."});
    add({plotted ? plottedLine : notPlottedLine});
    for (const char *line : aboutLines)
        add({line});
    for (const setting &s : form)
        add({formPrefix, s.key, " = ", escaped(s.value)});
    add({rawHeading});
    for (const std::string &command : rawCommands) {
        // The count is the line feeds plus one, so "a\nb" is announced as 2 lines. The reader
        // takes that many lines whatever they hold, and a command may therefore contain text that
        // looks like a caption or heading.
        add({rawCaption(std::count(command.begin(), command.end(), '\n') + 1)});
        add({command});
    }
    if (!blocks.empty())
        add({blocksHeading});
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The word is chosen from the data itself, so that no line of the data can end the block
        // early.
        const std::string end = blockEnd(blocks[i].lines);
        add({blockPrefix, escaped(blocks[i].file)});
        add({blockName(i), " << ", end});
        out += blocks[i].lines;
        // The end word has to begin a line of its own. Data without a final line feed gets one
        // here, and has it when the session is read back.
        if (!blocks[i].lines.empty() && blocks[i].lines.back() != '\n')
            out += '\n';
        add({end});
    }
    add({plotHeading});
    if (namesFromFolder)
        for (const char *line : folderLines)
            add({line});
    for (const composition::step &step : plot.steps) {
        if (const auto *line = std::get_if<composedLine>(&step)) {
            // A composed line brings its own line feed, so it does not go through add().
            out += line->text;
            continue;
        }
        // A message may run over several lines, and each needs the prefix: a line without it would
        // be run by gnuplot as a command.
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

// Counts from 1 where i counts from 0: the first block is $TaborData1. The reader expects the same
// numbering without gaps.
std::string sessionScript::blockName(std::size_t i) { return "$TaborData" + std::to_string(i + 1); }

// Finds a word that no line of the data begins with, trying EOD, EOD_1, EOD_2 and so on. A line
// that merely starts with the word counts too: "EODx" already rules out EOD and leads to EOD_1.
std::string sessionScript::blockEnd(const std::string &lines)
{
    auto begunBy = [&lines](const std::string &word) {
        for (std::string::size_type at = 0; at < lines.size(); at = lines.find('\n', at) + 1) {
            if (lines.compare(at, word.size(), word) == 0)
                return true;
            // After the last line feed find() gives npos, and npos + 1 would wrap to 0 and start
            // the search over without end.
            if (lines.find('\n', at) == std::string::npos)
                break;
        }
        return false;
    };
    std::string word = "EOD";
    for (int n = 1; begunBy(word); ++n)
        word = "EOD_" + std::to_string(n);
    return word;
}

bool sessionScript::isLaterVersion(const std::string &theirs, const std::string &ours)
{
    auto numbers = [](const std::string &version) {
        std::vector<long> parts;
        std::size_t at = 0;
        while (at < version.size() && version[at] >= '0' && version[at] <= '9') {
            std::size_t end = at;
            // Nine digits at most go to std::stol, which keeps the number within a long; a longer
            // run of digits ends the reading after this part.
            while (end < version.size() && end - at < 9 && version[end] >= '0' && version[end] <= '9')
                ++end;
            parts.push_back(std::stol(version.substr(at, end - at)));
            if (end >= version.size() || version[end] != '.')
                break;
            at = end + 1;
        }
        return parts;
    };
    return numbers(theirs) > numbers(ours);
}

namespace {

// A session read line by line, each part by its own member; a part that
// fails leaves the trouble in the reading and answers false.
class sessionReader
{
public:
    explicit sessionReader(const std::string &text) : lines(splitLines(text))
    {
        // A cut in the middle of a line names that line.
        cut = !text.empty() && text.back() == '\n' ? lines.size() + 1 : lines.size();
    }

    sessionReading read(const std::vector<std::string> &knownKeys)
    {
        // header() looks at lines[0] without asking whether it is there, so an empty text has to
        // be caught first.
        if (lines.empty())
            fail(id::empty, 1);
        else if (header() && formLines(knownKeys) && rawCommands() && blocks())
            plotAndEnd();
        // On trouble the result still holds the parts read before it, so the trouble has to be
        // looked at before the session is used.
        return std::move(result);
    }

private:
    using problem = sessionScript::problem;

    // The line at index at, which a message counts from 1.
    const std::string *line() const { return at < lines.size() ? &lines[at] : nullptr; }
    // Answers false so that a part can report and give up in one return statement, which also
    // stops the chain in read().
    bool fail(id what, std::size_t where, std::string detail = {})
    {
        result.trouble = problem{what, where, std::move(detail)};
        return false;
    }
    // The line at is there, or the session ends early.
    bool there() { return line() || fail(id::endsEarly, cut); }

    // The format; from format 2 the versions that wrote it and whether the
    // figure was plotted; the lines about the form.
    bool header()
    {
        if (!plainText::startsWith(lines[0], versionPrefix))
            return fail(id::notASession, 1);
        const std::string version = lines[0].substr(versionPrefix.size());
        if (!allDigits(version) || std::stoi(version) < 1)
            return fail(id::malformed, 1);
        // Checked before anything else is read, since a later format may arrange the following
        // lines differently. The number goes along as the detail of the message.
        if (std::stoi(version) > sessionScript::format)
            return fail(id::laterFormat, 1, version);
        at = 1;
        // A session of format 1 has neither of these lines and goes straight on to the lines about
        // the form.
        if (std::stoi(version) >= 2 && !(versions() && plotted()))
            return false;
        for (const char *about : aboutLines) {
            if (!there())
                return false;
            if (*line() != about)
                return fail(id::malformed, at + 1);
            ++at;
        }
        return true;
    }

    bool versions()
    {
        if (!there())
            return false;
        const std::string::size_type middle = line()->find(writtenMiddle);
        // The prefix is tested first, so back() is not reached on an empty line.
        if (!plainText::startsWith(*line(), writtenPrefix) || middle == std::string::npos || line()->back() != '.')
            return fail(id::malformed, at + 1);
        sessionScript &session = result.session;
        // "# Written by Tabor 1.2 with gnuplot 6.0." gives 1.2 here and 6.0 below, where the
        // closing full stop is cut off.
        session.taborVersion = line()->substr(writtenPrefix.size(), middle - writtenPrefix.size());
        session.gnuplotVersion =
            line()->substr(middle + writtenMiddle.size(), line()->size() - 1 - middle - writtenMiddle.size());
        if (!isVersion(session.taborVersion) || !isVersion(session.gnuplotVersion))
            return fail(id::malformed, at + 1);
        ++at;
        return true;
    }

    bool plotted()
    {
        if (!there())
            return false;
        if (*line() != plottedLine && *line() != notPlottedLine)
            return fail(id::malformed, at + 1);
        result.session.plotted = *line() == plottedLine;
        ++at;
        return true;
    }

    // The settings of the form, those of unknown keys left out.
    bool formLines(const std::vector<std::string> &knownKeys)
    {
        // A form without settings is accepted, and running out of lines is left for rawCommands()
        // to report.
        for (; line() && plainText::startsWith(*line(), formPrefix); ++at) {
            const std::string rest = line()->substr(formPrefix.size());
            const std::string::size_type equals = rest.find(" = ");
            if (equals == std::string::npos || !isKey(rest.substr(0, equals)))
                return fail(id::malformed, at + 1);
            const std::string key = rest.substr(0, equals);
            const std::optional<std::string> value = unescaped(rest.substr(equals + 3));
            if (!value)
                return fail(id::badValue, at + 1, key);
            // Both lists are searched, so a key given twice is refused even when it is unknown.
            for (const std::vector<sessionScript::setting> *earlier : {&result.session.form, &result.leftOut})
                for (const sessionScript::setting &s : *earlier)
                    if (s.key == key)
                        return fail(id::repeatedSetting, at + 1, key);
            // An unknown key is no error: its setting goes to leftOut with its line number, so the
            // caller can tell what was dropped.
            const bool known = std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end();
            (known ? result.session.form : result.leftOut).push_back({key, *value, at + 1});
        }
        return true;
    }

    // Each raw command under the caption that counts its lines.
    bool rawCommands()
    {
        if (!there())
            return false;
        if (*line() != rawHeading)
            return fail(id::malformed, at + 1);
        ++at;
        while (line() && plainText::startsWith(*line(), rawPrefix)) {
            const std::size_t count = rawLines(*line());
            if (count == 0)
                return fail(id::malformed, at + 1);
            ++at;
            // at is now the first line of the command. With 11 lines in all, a command of 2 lines
            // at index 10 would need 12, so the text was cut short.
            if (at + count > lines.size())
                return fail(id::endsEarly, cut);
            std::string command = lines[at];
            // Line feeds go between the lines and not after the last, which gives back the command
            // as text() received it.
            for (std::size_t i = 1; i < count; ++i)
                command += "\n" + lines[at + i];
            result.session.rawCommands.push_back(std::move(command));
            at += count;
        }
        return true;
    }

    // Each block as gnuplot reads it: it ends at the first line that
    // begins with its word, which must be that word alone.
    bool blocks()
    {
        // The heading is written only when there are blocks, so a session without it is complete.
        if (line() && *line() == blocksHeading) {
            ++at;
            if (!there())
                return false;
        }
        std::vector<sessionScript::dataBlock> &held = result.session.blocks;
        for (; line() && plainText::startsWith(*line(), blockPrefix); ++at) {
            const std::optional<std::string> file = unescaped(line()->substr(blockPrefix.size()));
            if (!file)
                return fail(id::malformed, at + 1);
            ++at;
            if (!there())
                return false;
            // The name must carry the next number in turn: after two blocks only $TaborData3 is
            // accepted.
            const std::string opening = sessionScript::blockName(held.size()) + " << ";
            if (!plainText::startsWith(*line(), opening) || !isWord(line()->substr(opening.size())))
                return fail(id::malformed, at + 1);
            const std::string end = line()->substr(opening.size());
            std::string data;
            // Stops at a line that begins with the word, the same test by which blockEnd() chose
            // it. A block as text() writes it therefore stops only at its true end.
            for (++at; line() && !plainText::startsWith(*line(), end); ++at)
                data += *line() + '\n';
            if (!there())
                return false;
            // With the word EOD, a line "EODx" stops the loop above and is reported here instead
            // of being taken as data.
            if (*line() != end)
                return fail(id::badBlock, at + 1);
            held.push_back({*file, std::move(data)});
        }
        return true;
    }

    // What Plot sends is made anew from the form: it is only skipped here,
    // up to the end line, which is the last.
    bool plotAndEnd()
    {
        if (!there())
            return false;
        if (*line() != plotHeading)
            return fail(id::malformed, at + 1);
        // The skipped lines are not checked in any way, so edits made by hand between the heading
        // and the end line are lost without a message.
        while (line() && *line() != endLine)
            ++at;
        if (!there())
            return false;
        // at is the index of the end line, so the line after it is at + 2 when counted from 1.
        // Even an empty line there is refused.
        if (at + 1 < lines.size())
            return fail(id::textAfterEnd, at + 2);
        return true;
    }

    const std::vector<std::string> lines;
    // The line that endsEarly names, counted from 1: 4 after three complete lines, 3 when the
    // third has no line feed.
    std::size_t cut = 0;
    // The next line to read. Each part that succeeds before the last leaves it just past its own
    // lines, where the following part begins.
    std::size_t at = 0;
    sessionReading result;
};

} // namespace

// A reader serves one text and one call, because its read() moves the result out.
sessionReading sessionScript::read(const std::string &text, const std::vector<std::string> &knownKeys)
{
    return sessionReader(text).read(knownKeys);
}
