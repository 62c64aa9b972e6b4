// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileSniffer.h"

#include "dataFileText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace {

using layout = dataFileLayout;
using rowList = std::vector<std::vector<std::string>>;

// A preview cell longer than this is cut; the plot is not.
constexpr std::size_t cellLimit = 256;
// Lines enough to tell how a file is written; more would only cost time.
constexpr std::size_t sampleLines = 256;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text)
{
    std::string low;
    for (char c : text)
        low += lower(c);
    return low;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Field kinds beyond the column kinds: a mark of a missing value, and a
// time of day, which may follow a date in the next field.
enum class fieldKind { empty, missing, number, text, date, dateTime, time };

// How a date or a time is written. Tokens: Y four digits, y two; m a
// month and d a day of one or two digits; n one or two digits, a month
// or a day as the values decide; H an hour, M minutes, S seconds with an
// optional fraction; b a month's English abbreviation, B its full name;
// C eight digits, year, month and day. Other characters stand for
// themselves.
struct timeShape {
    const char *shape;
    const char *format;
    // The format when n n is day and month rather than month and day.
    const char *dayFirstFormat;
    // Where the values leave n n open: dashes are written day first,
    // slashes month first.
    bool dayFirstUnlessTold = false;
};

// Measured on gnuplot 5.4: each reads with its format, %S with its fraction.
constexpr timeShape dateShapes[] = {
    {"Y-m-d", "%Y-%m-%d", nullptr},    {"Y/m/d", "%Y/%m/%d", nullptr},    {"d-b-y", "%d-%b-%y", nullptr},
    {"d-b-Y", "%d-%b-%Y", nullptr},    {"b-d-Y", "%b-%d-%Y", nullptr},    {"B-d-Y", "%B-%d-%Y", nullptr},
    {"d b Y", "%d %b %Y", nullptr},    {"d B Y", "%d %B %Y", nullptr},    {"b d Y", "%b %d %Y", nullptr},
    {"n/n/Y", "%m/%d/%Y", "%d/%m/%Y"}, {"n/n/y", "%m/%d/%y", "%d/%m/%y"}, {"n-n-Y", "%m-%d-%Y", "%d-%m-%Y", true},
    {"d.m.Y", "%d.%m.%Y", nullptr},    {"C", "%Y%m%d", nullptr},
};
// Dates with their time in one word; a date, a blank or separator and a
// time are made of a date and a time.
constexpr timeShape dateTimeShapes[] = {
    {"Y-m-dTH:M:SZ", "%Y-%m-%dT%H:%M:%SZ", nullptr},
    {"Y-m-dTH:M:S", "%Y-%m-%dT%H:%M:%S", nullptr},
    {"Y-m-dTH:M", "%Y-%m-%dT%H:%M", nullptr},
    {"n/n/Y.H:M", "%m/%d/%Y.%H:%M", "%d/%m/%Y.%H:%M"},
};
constexpr timeShape timeShapes[] = {
    {"H:M:S", "%H:%M:%S", nullptr},
    {"H:M", "%H:%M", nullptr},
};

constexpr const char *monthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};

// A time read from a text: its format and, for n n, the two numbers.
struct timeMatch {
    const char *format;
    const char *dayFirstFormat;
    fieldKind kind;
    bool dayFirstUnlessTold = false;
    int first = 0, second = 0;
};

// Reads from atLeast to most digits into value.
bool digits(std::string_view text, std::size_t &at, std::size_t atLeast, std::size_t most, int &value)
{
    std::size_t n = 0;
    value = 0;
    while (n < most && at < text.size() && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++n;
    }
    return n >= atLeast;
}

bool monthName(std::string_view text, std::size_t &at, bool full)
{
    for (const char *name : monthNames) {
        const std::string_view word = full ? std::string_view(name) : std::string_view(name, 3);
        if (text.size() - at < word.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i)
            same = lower(text[at + i]) == word[i];
        // A full name is not followed by more letters; an abbreviation is not either.
        if (same && (at + word.size() == text.size() || !isLetter(text[at + word.size()]))) {
            at += word.size();
            return true;
        }
    }
    return false;
}

bool validDay(int year, int month, int day)
{
    return year >= 1800 && year < 2200 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The numbers a shape's letters stand for: how many digits, in what range.
struct numberPart {
    char letter;
    std::size_t atLeast, most;
    int low, high;
};
constexpr numberPart numberParts[] = {
    {'Y', 4, 4, 0, 9999}, {'y', 2, 2, 0, 99}, {'m', 1, 2, 1, 12}, {'d', 1, 2, 1, 31},
    {'n', 1, 2, 1, 31},   {'H', 1, 2, 0, 23}, {'M', 2, 2, 0, 59}, {'S', 2, 2, 0, 60},
};

const numberPart *numberPartOf(char letter)
{
    for (const numberPart &part : numberParts)
        if (part.letter == letter)
            return &part;
    return nullptr;
}

// Reads the number a letter stands for; the two of n n go into found, and
// seconds may have a fraction.
bool readNumber(std::string_view text, const numberPart &part, std::size_t &at, int &ns, timeMatch &found)
{
    int value = 0;
    if (!digits(text, at, part.atLeast, part.most, value) || value < part.low || value > part.high)
        return false;
    if (part.letter == 'n')
        (ns++ == 0 ? found.first : found.second) = value;
    if (part.letter == 'S' && at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
        ++at;
        digits(text, at, 1, 9, value);
    }
    return true;
}

// Eight digits of a valid day: YYYYMMDD.
bool compactDate(std::string_view text, std::size_t &at)
{
    int year, month, day;
    return digits(text, at, 4, 4, year) && digits(text, at, 2, 2, month) && digits(text, at, 2, 2, day) &&
           validDay(year, month, day);
}

// Reads what one letter of a shape stands for: a number, a month's name,
// a compact date, or else the character itself.
bool readPart(std::string_view text, char letter, std::size_t &at, int &ns, timeMatch &found)
{
    if (const numberPart *part = numberPartOf(letter))
        return readNumber(text, *part, at, ns, found);
    if (letter == 'b' || letter == 'B')
        return monthName(text, at, letter == 'B');
    if (letter == 'C')
        return compactDate(text, at);
    if (at >= text.size() || text[at] != letter)
        return false;
    ++at;
    return true;
}

bool matches(std::string_view text, const timeShape &s, timeMatch &found)
{
    std::size_t at = 0;
    int ns = 0;
    for (const char *p = s.shape; *p; ++p)
        if (!readPart(text, *p, at, ns, found))
            return false;
    if (at != text.size())
        return false;
    found.format = s.format;
    found.dayFirstFormat = s.dayFirstFormat;
    found.dayFirstUnlessTold = s.dayFirstUnlessTold;
    // Neither order fits numbers above 12 on both sides.
    return !(s.dayFirstFormat && found.first > 12 && found.second > 12);
}

template <std::size_t n>
std::optional<timeMatch> matchAny(std::string_view text, const timeShape (&shapes)[n], fieldKind kind)
{
    if (text.empty())
        return std::nullopt;
    const bool word = isLetter(text.front());
    for (const timeShape &s : shapes) {
        // A month's name stands first, or a number does.
        if (word != (s.shape[0] == 'b' || s.shape[0] == 'B'))
            continue;
        timeMatch found{nullptr, nullptr, kind};
        if (matches(text, s, found))
            return found;
    }
    return std::nullopt;
}

// A date, a date and time, or a time of day; a date and a time may stand
// with the joiner between them.
std::optional<timeMatch> timeOf(std::string_view text, char joiner)
{
    if (text.empty() || !(isDigit(text.front()) || isLetter(text.front())))
        return std::nullopt;
    // Most fields are plain numbers: no shape needs to be tried for them.
    const bool marked = text.find_first_of("-/: ") != std::string_view::npos ||
                        text.find(joiner) != std::string_view::npos || std::count(text.begin(), text.end(), '.') >= 2 ||
                        isLetter(text.front());
    const bool compact = text.size() == 8 && std::all_of(text.begin(), text.end(), isDigit);
    if (!marked && !compact)
        return std::nullopt;
    if (auto date = matchAny(text, dateShapes, fieldKind::date))
        return date;
    if (auto stamp = matchAny(text, dateTimeShapes, fieldKind::dateTime))
        return stamp;
    if (auto time = matchAny(text, timeShapes, fieldKind::time))
        return time;
    const std::size_t cut = text.rfind(joiner);
    if (cut == std::string_view::npos)
        return std::nullopt;
    auto date = matchAny(text.substr(0, cut), dateShapes, fieldKind::date);
    const auto time = matchAny(text.substr(cut + 1), timeShapes, fieldKind::time);
    if (!date || !time)
        return std::nullopt;
    // The column's format is made of both (formatOf).
    date->kind = fieldKind::dateTime;
    return date;
}

// The format of a match made of a date and a time, as gnuplot reads it.
std::string formatOf(std::string_view text, char joiner, const timeMatch &m, bool dayFirst)
{
    const char *dateFormat = dayFirst && m.dayFirstFormat ? m.dayFirstFormat : m.format;
    if (m.kind != fieldKind::dateTime || matchAny(text, dateTimeShapes, fieldKind::dateTime))
        return dateFormat;
    const auto time = matchAny(text.substr(text.rfind(joiner) + 1), timeShapes, fieldKind::time);
    return std::string(dateFormat) + joiner + time->format;
}

bool isMissingMark(std::string_view field)
{
    static constexpr std::string_view marks[] = {"NA", "N/A", "n/a", "na", "-", "?", ".", "null", "NULL", "--"};
    return std::find(std::begin(marks), std::end(marks), field) != std::end(marks);
}

// Where gnuplot's reading of a number at the start of field ends, or 0.
std::size_t numberEnd(std::string_view field)
{
    std::size_t sign = 0;
    if (!field.empty() && field.front() == '+')
        sign = 1;
    if (field.size() == sign || field[sign] == '+')
        return 0;
    double value;
    const auto result = std::from_chars(field.data() + sign, field.data() + field.size(), value);
    if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)
        return 0;
    return std::size_t(result.ptr - field.data());
}

fieldKind kindOf(std::string_view field)
{
    field = trimmed(field);
    if (field.empty())
        return fieldKind::empty;
    if (isMissingMark(field))
        return fieldKind::missing;
    if (const auto time = timeOf(field, ' '))
        return time->kind;
    const std::size_t end = numberEnd(field);
    // An identifier such as 1007_s_at, or a quarter such as 2001Q1,
    // starts with digits but is a name.
    const bool name =
        end < field.size() &&
        (field[end] == '_' || (isLetter(field[end]) && end + 1 < field.size() && isDigit(field[end + 1])));
    if (end == 0 || name)
        return fieldKind::text;
    return fieldKind::number;
}

bool isNumeric(fieldKind kind)
{
    return kind == fieldKind::number || kind == fieldKind::date || kind == fieldKind::dateTime ||
           kind == fieldKind::time;
}

bool isInteger(std::string_view field)
{
    field = trimmed(field);
    if (!field.empty() && (field.front() == '-' || field.front() == '+'))
        field.remove_prefix(1);
    return !field.empty() && std::all_of(field.begin(), field.end(), isDigit);
}

bool isDecimalComma(std::string_view field)
{
    if (!field.empty() && (field.front() == '-' || field.front() == '+'))
        field.remove_prefix(1);
    const std::size_t comma = field.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == field.size())
        return false;
    return std::all_of(field.begin(), field.end(), [](char c) { return isDigit(c) || c == ','; }) &&
           field.find(',', comma + 1) == std::string_view::npos;
}

// A preview cell or a name of the file in UTF-8, cut to cellLimit bytes.
std::string cell(std::string_view text, layout::encoding from)
{
    if (from == layout::encoding::latin1)
        return dataFileText::fromLatin1(text.substr(0, cellLimit));
    return std::string(dataFileText::utf8Start(text, cellLimit));
}

// The field in double quotes at at, up to its closing quote or the end of the line.
void takeQuoted(std::string_view line, std::size_t &at, std::string &field)
{
    const std::size_t close = line.find('"', at + 1);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    field.append(line.substr(at + 1, end - at - 1));
    at = end == line.size() ? line.size() : end + 1;
}

std::vector<std::string> splitAtBlanks(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at >= line.size())
            break;
        std::string field;
        if (line[at] == '"') {
            takeQuoted(line, at, field);
        } else {
            const std::size_t begin = at;
            while (at < line.size() && !isBlank(line[at]))
                ++at;
            field.assign(line.substr(begin, at - begin));
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

std::vector<std::string> splitAtMark(std::string_view line, char mark)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        std::string field;
        if (at < line.size() && line[at] == '"')
            takeQuoted(line, at, field);
        const std::size_t begin = at;
        while (at < line.size() && line[at] != mark)
            ++at;
        field += line.substr(begin, at - begin);
        fields.emplace_back(trimmed(field));
        if (at >= line.size())
            break;
        ++at;
    }
    return fields;
}

// A line of head, with the number of lines of the file up to and including it.
struct fileLine {
    std::string_view text;
    int lineNumber;
};

struct splitLines {
    std::vector<fileLine> data;
    std::vector<fileLine> comments;
    std::string commentMarks;
};

// The lines of head as gnuplot reads them: comments, which start with #
// (or % or //, when the file has such lines), apart from the data lines.
splitLines linesOf(std::string_view head, bool complete)
{
    std::vector<fileLine> all;
    int number = 0;
    std::size_t begin = 0;
    while (begin < head.size() && all.size() < sampleLines) {
        std::size_t end = head.find('\n', begin);
        if (end == std::string_view::npos) {
            // A line cut by the read limit is left out, unless it is all there is.
            if (!complete && number > 0)
                break;
            end = head.size();
        }
        ++number;
        const std::string_view line = head.substr(begin, end - begin);
        if (!trimmed(line).empty())
            all.push_back({line, number});
        begin = end + 1;
    }
    splitLines result;
    for (const fileLine &line : all) {
        const std::string_view content = trimmed(line.text);
        if (content.front() == '%' && result.commentMarks.find('%') == std::string::npos)
            result.commentMarks += '%';
        // gnuplot takes single marks only: / stands for //.
        if (content.substr(0, 2) == "//" && result.commentMarks.find('/') == std::string::npos)
            result.commentMarks += '/';
    }
    const std::string marks = "#" + result.commentMarks;
    for (const fileLine &line : all)
        (marks.find(trimmed(line.text).front()) != std::string::npos ? result.comments : result.data).push_back(line);
    return result;
}

rowList splitAll(const std::vector<fileLine> &lines, layout::separator by)
{
    rowList rows;
    rows.reserve(lines.size());
    for (const fileLine &line : lines)
        rows.push_back(dataFileSniffer::split(line.text, by));
    return rows;
}

// Most fields read as numbers or dates; marks of missing values count for neither.
bool mostlyNumbers(const std::vector<std::string> &row)
{
    std::size_t numeric = 0, text = 0;
    for (const std::string &field : row) {
        const fieldKind kind = kindOf(field);
        numeric += isNumeric(kind) ? 1 : 0;
        text += kind == fieldKind::text ? 1 : 0;
    }
    return numeric > 0 && numeric >= text;
}

// The most frequent of the counts.
std::size_t modeOf(const std::map<std::size_t, std::size_t> &counts)
{
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.end() ? 0 : most->first;
}

std::size_t withoutTrailingEmpty(const std::vector<std::string> &row)
{
    std::size_t n = row.size();
    while (n > 1 && row[n - 1].empty())
        --n;
    return n;
}

bool wholeNumbers(const std::vector<std::string> &row)
{
    return std::all_of(row.begin(), row.end(), [](const std::string &f) { return isInteger(f); });
}

// A separator fits when nearly every line of numbers splits into the
// same number of fields, at least two, or into as many before the empty
// fields that end some lines; a preamble (text, a count line or a short
// line of whole numbers above the first line of several numbers) counts not.
bool fits(const rowList &rows)
{
    const auto start =
        std::find_if(rows.begin(), rows.end(), [](const auto &row) { return row.size() >= 2 && mostlyNumbers(row); });
    std::vector<const std::vector<std::string> *> lines;
    for (auto row = start; row != rows.end(); ++row)
        if (mostlyNumbers(*row))
            lines.push_back(&*row);
    if (lines.empty())
        for (const auto &row : rows)
            lines.push_back(&row);
    auto agree = [&lines](auto fieldsOf) {
        std::map<std::size_t, std::size_t> counts;
        for (const auto *row : lines)
            ++counts[fieldsOf(*row)];
        const std::size_t most = modeOf(counts);
        std::size_t lead = 0;
        while (lead < lines.size() && fieldsOf(*lines[lead]) < most && wholeNumbers(*lines[lead]))
            ++lead;
        return most >= 2 && counts[most] * 10 >= (lines.size() - lead) * 9;
    };
    return agree([](const std::vector<std::string> &row) { return row.size(); }) ||
           agree([](const std::vector<std::string> &row) { return withoutTrailingEmpty(row); });
}

// Tabs between blanks are gnuplot's blanks too; tab is needed only where
// a field is empty beside filled ones, or a text holds blanks.
bool needsTab(const rowList &rows)
{
    std::vector<bool> filled;
    for (const auto &row : rows) {
        filled.resize(std::max(filled.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            filled[i] = filled[i] || !row[i].empty();
    }
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i].empty() && filled[i])
                return true;
            if (row[i].find_first_of(" \t") == std::string::npos)
                continue;
            const auto parts = dataFileSniffer::split(row[i], layout::separator::whitespace);
            if (!std::all_of(parts.begin(), parts.end(), [](const std::string &p) { return isNumeric(kindOf(p)); }))
                return true;
        }
    return false;
}

layout::separator detectSeparator(const std::vector<fileLine> &lines)
{
    const auto byBlanks = splitAll(lines, layout::separator::whitespace);
    // Tab first: a tab file may hold commas in its texts, a comma file
    // rarely holds semicolons, and a semicolon file holds decimal commas.
    for (layout::separator candidate :
         {layout::separator::tab, layout::separator::pipe, layout::separator::semicolon, layout::separator::comma}) {
        const auto rows = splitAll(lines, candidate);
        // A file that gnuplot splits the same way between blanks needs no separator.
        if (fits(rows) && rows != byBlanks && (candidate != layout::separator::tab || needsTab(rows)))
            return candidate;
    }
    return layout::separator::whitespace;
}

char markOf(layout::separator by)
{
    switch (by) {
    case layout::separator::comma: return ',';
    case layout::separator::semicolon: return ';';
    case layout::separator::tab: return '\t';
    case layout::separator::pipe: return '|';
    case layout::separator::whitespace: break;
    }
    return ' ';
}

// The fields from index on, width of them, as one value with the joiner between them.
std::string joined(const std::vector<std::string> &row, std::size_t index, std::size_t width, char joiner)
{
    std::string value = row[index];
    for (std::size_t k = 1; k < width; ++k)
        value += joiner + row[index + k];
    return value;
}

struct columnSummary {
    layout::kind contents = layout::kind::empty;
    // A time column: the first value and its match, to tell the format.
    std::string sample;
    std::optional<timeMatch> time;
    // Numbers with a fraction only.
    bool fractions = false;
    std::size_t filled = 0;
    int firstMax = 0, secondMax = 0;
    // The row of the first date in another form than those before it.
    std::optional<std::size_t> otherForm;
};

// How many of a column's fields hold what.
struct fieldCounts {
    std::size_t filled = 0, numeric = 0, text = 0, times = 0, fractions = 0;
    // Every time is written in the form of the first.
    bool oneShape = true;
};

// Two times written alike: in one format, and a date with its time with the same time.
bool sameForm(const timeMatch &a, std::string_view aText, const timeMatch &b, std::string_view bText, char joiner)
{
    return a.format == b.format && a.kind == b.kind &&
           (a.kind != fieldKind::dateTime || formatOf(aText, joiner, a, false) == formatOf(bText, joiner, b, false));
}

// What a column holds by how many of its fields hold what.
void judge(columnSummary &summary, const fieldCounts &n, std::size_t width)
{
    summary.filled = n.filled;
    summary.fractions = n.fractions == n.filled;
    const bool timeColumn = n.times == n.filled && n.oneShape;
    if (timeColumn && summary.time->kind == fieldKind::date)
        summary.contents = layout::kind::date;
    // A time of day alone is a time too: gnuplot would read its hour.
    else if (timeColumn)
        summary.contents = layout::kind::dateTime;
    else if (width == 1)
        summary.contents = n.numeric >= n.text ? layout::kind::number : layout::kind::text;
    // Dates in more than one form: gnuplot would read their leading digits
    // as numbers (06/30/2000 as 6), so they are texts.
    if (!n.oneShape && n.times * 2 > n.filled && width == 1)
        summary.contents = layout::kind::text;
    else
        summary.otherForm.reset();
    if (!timeColumn)
        summary.time.reset();
}

// What the fields from index on, width of them joined, hold in rows from
// the given one.
columnSummary summarise(const rowList &rows, std::size_t from, std::size_t index, std::size_t width, char joiner)
{
    const char timeJoiner = width == 1 ? ' ' : joiner;
    fieldCounts n;
    columnSummary summary;
    for (std::size_t r = from; r < rows.size(); ++r) {
        if (index + width > rows[r].size())
            continue;
        const std::string value = joined(rows[r], index, width, joiner);
        const fieldKind kind = width == 1 ? kindOf(value) : fieldKind::text;
        if (kind == fieldKind::empty || kind == fieldKind::missing)
            continue;
        ++n.filled;
        n.numeric += isNumeric(kind) ? 1 : 0;
        n.text += isNumeric(kind) ? 0 : 1;
        if (kind == fieldKind::number && !isInteger(value))
            ++n.fractions;
        const auto time = timeOf(value, timeJoiner);
        if (!time)
            continue;
        ++n.times;
        if (!summary.time) {
            summary.time = time;
            summary.sample = value;
        }
        const bool alike = sameForm(*time, value, *summary.time, summary.sample, timeJoiner);
        if (!alike && n.oneShape)
            summary.otherForm = r;
        n.oneShape = n.oneShape && alike;
        summary.firstMax = std::max(summary.firstMax, time->first);
        summary.secondMax = std::max(summary.secondMax, time->second);
    }
    if (n.filled > 0)
        judge(summary, n, width);
    return summary;
}

layout::separator chosenSeparator(dataFileOptions::separatorChoice choice)
{
    switch (choice) {
    case dataFileOptions::separatorChoice::comma: return layout::separator::comma;
    case dataFileOptions::separatorChoice::semicolon: return layout::separator::semicolon;
    case dataFileOptions::separatorChoice::tab: return layout::separator::tab;
    case dataFileOptions::separatorChoice::pipe: return layout::separator::pipe;
    default: return layout::separator::whitespace;
    }
}

// What the data's lines are like: how many fields, and which of them hold numbers.
struct dataShape {
    std::size_t fields = 0, filledFields = 0;
    std::vector<bool> numeric;
    // Where the texts that end each line start, when they do: a name with
    // blanks there splits into as many fields as it has words.
    std::size_t textFrom = 0;

    bool has(const std::vector<std::string> &row) const
    {
        return row.size() == fields || withoutTrailingEmpty(row) == filledFields;
    }
    // A line of the data's shape: numbers in at least half the columns of
    // numbers; a shorter line of several numbers is data that lacks its
    // last values, and a line whose last text has more or fewer words is data.
    bool fits(const std::vector<std::string> &row) const
    {
        const bool shorter =
            row.size() >= 2 && row.size() < fields &&
            std::all_of(row.begin(), row.end(), [](const std::string &f) { return isNumeric(kindOf(f)); });
        const bool otherWords = textFrom < fields && row.size() > textFrom;
        if (!has(row) && !shorter && !otherWords)
            return false;
        std::size_t columns = 0, numbers = 0;
        for (std::size_t i = 0; i < numeric.size() && i < row.size(); ++i) {
            if (!numeric[i])
                continue;
            ++columns;
            const fieldKind kind = kindOf(row[i]);
            numbers += isNumeric(kind) || kind == fieldKind::missing || kind == fieldKind::empty ? 1 : 0;
        }
        return columns == 0 || numbers * 2 >= columns;
    }
};

dataShape shapeOf(const rowList &rows)
{
    std::map<std::size_t, std::size_t> counts, filledCounts;
    for (const auto &row : rows)
        if (mostlyNumbers(row)) {
            ++counts[row.size()];
            ++filledCounts[withoutTrailingEmpty(row)];
        }
    dataShape shape;
    if (counts.empty())
        return shape;
    shape.fields = modeOf(counts);
    shape.filledFields = modeOf(filledCounts);
    std::vector<std::size_t> numbers(shape.fields), texts(shape.fields);
    for (const auto &row : rows) {
        if (row.size() != shape.fields || !mostlyNumbers(row))
            continue;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const fieldKind kind = kindOf(row[i]);
            numbers[i] += isNumeric(kind) ? 1 : 0;
            texts[i] += kind == fieldKind::text ? 1 : 0;
        }
    }
    for (std::size_t i = 0; i < shape.fields; ++i) {
        shape.numeric.push_back(numbers[i] > texts[i]);
        if (shape.numeric.back())
            shape.textFrom = i + 1;
    }
    if (shape.textFrom == 0)
        shape.textFrom = shape.fields;
    return shape;
}

// A short line of whole numbers above lines of the data's width, such
// as a version and a count, is a preamble: gnuplot would plot it as a
// point. Between blanks it is data that lacks its last values, unless
// the data below have fractions where it has whole numbers.
bool isPreamble(const rowList &rows, std::size_t at, const dataShape &shape, layout::separator split)
{
    const auto &row = rows[at];
    if (row.size() < 2 || row.size() >= shape.fields || !wholeNumbers(row))
        return false;
    std::size_t below = at + 1;
    while (below < rows.size() && !(rows[below].size() == shape.fields && shape.fits(rows[below])))
        ++below;
    if (below == rows.size())
        return false;
    if (split != layout::separator::whitespace)
        return true;
    std::size_t columns = 0, fractions = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const columnSummary data = summarise(rows, below, i, 1, ' ');
        if (data.contents != layout::kind::number)
            continue;
        ++columns;
        fractions += data.fractions ? 1 : 0;
    }
    return columns > 0 && fractions * 2 >= columns;
}

// A first line that differs in kind from the lines below it in at least
// half of their columns of numbers names the columns: a text above
// numbers, or whole numbers (years) above numbers with a fraction. One
// odd field in a wider file is data, and so is a mark of a missing value.
bool differsInKind(const std::vector<std::string> &first, const rowList &rows, std::size_t from)
{
    std::size_t columns = 0, differing = 0;
    std::vector<std::string> wholeNumbers;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const columnSummary below = summarise(rows, from, i, 1, ' ');
        if (below.contents == layout::kind::text || below.contents == layout::kind::empty)
            continue;
        ++columns;
        const fieldKind kind = kindOf(first[i]);
        if (kind == fieldKind::text) {
            ++differing;
        } else if (kind == fieldKind::number && below.fractions && below.filled >= 3 && isInteger(first[i])) {
            ++differing;
            wholeNumbers.push_back(first[i]);
        }
    }
    std::sort(wholeNumbers.begin(), wholeNumbers.end());
    const bool distinct = std::adjacent_find(wholeNumbers.begin(), wholeNumbers.end()) == wholeNumbers.end();
    const bool oneOdd = differing == 1 && columns > 2;
    return differing > 0 && differing * 2 >= columns && !oneOdd && (wholeNumbers.size() < 2 || distinct) &&
           (wholeNumbers.empty() || wholeNumbers.size() >= 2);
}

// Six digits of year, month and day are a date only where the header
// says so: alone, 970501 could as well be a count.
void readsShortDates(std::vector<layout::column> &columns, const rowList &rows, std::size_t from)
{
    for (layout::column &column : columns) {
        const std::string name = lowered(column.name);
        if (column.contents != layout::kind::number || column.width != 1 ||
            (name.find("date") == std::string::npos && name.find("datum") == std::string::npos))
            continue;
        const auto index = std::size_t(column.number - 1);
        bool dates = true;
        for (std::size_t r = from; r < rows.size() && dates; ++r) {
            const std::string_view field = index < rows[r].size() ? trimmed(rows[r][index]) : std::string_view();
            if (field.empty() || isMissingMark(field))
                continue;
            std::size_t at = 0;
            int year, month, day;
            dates = field.size() == 6 && digits(field, at, 2, 2, year) && digits(field, at, 2, 2, month) &&
                    digits(field, at, 2, 2, day) && month >= 1 && month <= 12 && day >= 1 && day <= 31;
        }
        if (dates) {
            column.contents = layout::kind::date;
            column.timeFormat = "%y%m%d";
        }
    }
}

// The text as its lines read: without a byte-order mark, and with line
// feeds where an old Mac file ends its lines in a carriage return alone.
std::string_view plainText(std::string_view head, layout &result, std::string &unixLines)
{
    if (head.substr(0, byteOrderMark.size()) == byteOrderMark) {
        result.byteOrderMark = true;
        head.remove_prefix(byteOrderMark.size());
    }
    if (head.find('\n') == std::string_view::npos && head.find('\r') != std::string_view::npos) {
        result.crOnly = true;
        unixLines.assign(head);
        std::replace(unixLines.begin(), unixLines.end(), '\r', '\n');
        head = unixLines;
    }
    return head;
}

// Where the data start, and the line that names their columns.
struct dataStart {
    std::size_t first = 0;
    std::optional<std::size_t> header;
};

// The data start at the first line of their shape; the lines before
// are a preamble, and the last of them names the columns when it has
// as many fields. A first line of the data's shape may name them too.
dataStart startOf(const rowList &rows, const dataShape &shape, layout::separator split,
                  dataFileOptions::headerChoice choice)
{
    dataStart start;
    while (start.first < rows.size() && (!shape.fits(rows[start.first]) || isPreamble(rows, start.first, shape, split)))
        ++start.first;
    if (start.first == rows.size())
        start.first = 0;
    switch (choice) {
    case dataFileOptions::headerChoice::yes:
        start.header = start.first > 0 ? start.first - 1 : 0;
        start.first = std::max<std::size_t>(start.first, 1);
        break;
    case dataFileOptions::headerChoice::no: start.first = 0; break;
    case dataFileOptions::headerChoice::detect:
        if (start.first + 1 < rows.size() && differsInKind(rows[start.first], rows, start.first + 1))
            start.header = start.first++;
        break;
    }
    return start;
}

// Before the data, a line with a name for each field or for each value
// names the columns, and so does one with a name for the text that ends
// the lines.
bool namesColumns(const std::vector<std::string> &above, const dataShape &shape, std::size_t columns)
{
    return shape.has(above) || above.size() == columns ||
           (shape.textFrom < shape.fields && above.size() == shape.textFrom + 1);
}

std::size_t widthOf(const rowList &rows, std::size_t from)
{
    std::size_t width = 0;
    for (std::size_t r = from; r < rows.size(); ++r)
        width = std::max(width, rows[r].size());
    return width;
}

// The fields from one on that make one column, and what they hold.
struct columnFields {
    columnSummary summary;
    std::size_t taken = 1;
};

// A date may take the fields after it: its time, or, between blanks, its
// month and year. That is tried only where the first line's fields make a date.
columnFields fieldsAt(const rowList &rows, std::size_t from, std::size_t index, std::size_t width,
                      layout::separator split)
{
    const char joiner = markOf(split);
    auto makeTime = [&](std::size_t fields) {
        const auto &row = rows[from];
        return index + fields <= row.size() && timeOf(joined(row, index, fields, joiner), joiner).has_value();
    };
    columnFields column{summarise(rows, from, index, 1, ' ')};
    if (split == layout::separator::whitespace && index + 2 < width && makeTime(3)) {
        columnSummary three = summarise(rows, from, index, 3, joiner);
        if (three.time) {
            column.summary = three;
            column.taken = 3;
        }
    }
    if (column.taken == 1 && column.summary.contents == layout::kind::date && index + 1 < width && makeTime(2)) {
        columnSummary two = summarise(rows, from, index, 2, joiner);
        if (two.contents == layout::kind::dateTime) {
            column.summary = two;
            column.taken = 2;
        }
    }
    return column;
}

// A time column's format: day and month in the order its values tell,
// else as chosen, else dashes day first and slashes month first.
void readTimeFormat(layout::column &column, const columnSummary &summary, char joiner,
                    dataFileOptions::dateOrderChoice order)
{
    const timeMatch &m = *summary.time;
    const bool dayFirstByValues = m.dayFirstFormat && summary.firstMax > 12;
    const bool monthFirstByValues = m.dayFirstFormat && summary.secondMax > 12;
    column.orderOpen = m.dayFirstFormat && !dayFirstByValues && !monthFirstByValues;
    bool dayFirst = dayFirstByValues;
    if (column.orderOpen)
        dayFirst = order == dataFileOptions::dateOrderChoice::dayFirst ||
                   (order == dataFileOptions::dateOrderChoice::detect && m.dayFirstUnlessTold);
    column.timeFormat = formatOf(summary.sample, joiner, m, dayFirst);
}

// The data's columns, each with the fields it takes, what it holds and
// how its dates are written; the first column of dates in more than one
// form is told of.
void readColumns(layout &result, const rowList &rows, const std::vector<fileLine> &lines, std::size_t from,
                 dataFileOptions::dateOrderChoice order)
{
    const std::size_t width = widthOf(rows, from);
    const char joiner = markOf(result.split);
    for (std::size_t i = 0; i < width;) {
        const columnFields fields = fieldsAt(rows, from, i, width, result.split);
        const std::optional<std::size_t> &other = fields.summary.otherForm;
        if (other && !result.mixedDates)
            result.mixedDates =
                layout::doubt{int(i) + 1, lines[*other].lineNumber, cell(trimmed(lines[*other].text), result.text)};
        layout::column column;
        column.number = int(i) + 1;
        column.width = int(fields.taken);
        column.contents = fields.summary.contents;
        if (fields.summary.time)
            readTimeFormat(column, fields.summary, fields.taken == 1 ? ' ' : joiner, order);
        result.columns.push_back(column);
        i += fields.taken;
    }
}

// The lines before the data in the file's order, as far as a preview
// shows them: comments, a preamble and the header.
std::vector<layout::skippedLine> skippedOf(const splitLines &lines, const dataStart &start, int skipLines,
                                           layout::encoding text)
{
    using role = layout::skippedLine::role;
    std::vector<std::pair<int, layout::skippedLine>> ordered;
    for (const fileLine &line : lines.comments)
        if (line.lineNumber <= skipLines)
            ordered.push_back({line.lineNumber, {role::comment, cell(trimmed(line.text), text)}});
    for (std::size_t r = 0; r < start.first; ++r) {
        const role what = start.header && *start.header == r ? role::header : role::preamble;
        ordered.push_back({lines.data[r].lineNumber, {what, cell(trimmed(lines.data[r].text), text)}});
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<layout::skippedLine> skipped;
    for (std::size_t i = 0; i < ordered.size() && i < dataFileSniffer::previewRows; ++i)
        skipped.push_back(ordered[i].second);
    return skipped;
}

// A header may name the merged columns once or each of their parts.
void nameColumns(std::vector<layout::column> &columns, const std::vector<std::string> &names, std::size_t width,
                 layout::encoding text)
{
    const bool byValue = columns.size() < width && names.size() == columns.size();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::size_t index = byValue ? c : std::size_t(columns[c].number - 1);
        if (index < names.size())
            columns[c].name = cell(names[index], text);
    }
}

// A date whose values leave day and month open goes by what its
// header's name says, else by slashes as month first and dashes as
// day first.
void readsDateOrderFromNames(std::vector<layout::column> &columns)
{
    for (layout::column &column : columns) {
        if (!column.orderOpen)
            continue;
        const std::string name = lowered(column.name);
        const bool saysDayFirst = name.find("dd/mm") != std::string::npos || name.find("dd.mm") != std::string::npos ||
                                  name.find("dd-mm") != std::string::npos || name.find("tt.mm") != std::string::npos;
        const bool saysMonthFirst = name.find("mm/dd") != std::string::npos || name.find("mm-dd") != std::string::npos;
        const std::size_t m = column.timeFormat.find("%m"), d = column.timeFormat.find("%d");
        if (m != std::string::npos && d != std::string::npos && ((saysDayFirst && m < d) || (saysMonthFirst && d < m)))
            std::swap(column.timeFormat[m + 1], column.timeFormat[d + 1]);
    }
}

// Numbers with a comma between their digits, and none with a point, are
// written with a decimal comma.
bool readsDecimalComma(const std::vector<layout::column> &columns, const rowList &rows, std::size_t from)
{
    bool commas = false, points = false;
    for (const layout::column &column : columns) {
        if (column.contents != layout::kind::number)
            continue;
        const auto index = std::size_t(column.number - 1);
        for (std::size_t r = from; r < rows.size(); ++r) {
            if (index >= rows[r].size())
                continue;
            commas = commas || isDecimalComma(rows[r][index]);
            points = points || rows[r][index].find('.') != std::string::npos;
        }
    }
    return commas && !points;
}

// A last field that is empty in every line: each line ends in its separator.
bool endsInSeparator(const rowList &rows, std::size_t from)
{
    std::size_t filled = 0, widest = 0;
    for (std::size_t r = from; r < rows.size(); ++r) {
        filled = std::max(filled, withoutTrailingEmpty(rows[r]));
        widest = std::max(widest, rows[r].size());
    }
    return widest > filled;
}

// gnuplot's default columns count those of the first line up to one
// that is not a number; an empty field between separators counts.
bool lacksColumns(const std::vector<std::string> &first, std::size_t width)
{
    return first.size() < width || std::any_of(first.begin(), first.end(), [](const std::string &f) {
               const fieldKind kind = kindOf(f);
               return kind != fieldKind::empty && !isNumeric(kind);
           });
}

rowList previewOf(const rowList &rows, std::size_t from, layout::encoding text)
{
    rowList preview;
    for (std::size_t r = from; r < rows.size() && preview.size() < dataFileSniffer::previewRows; ++r) {
        std::vector<std::string> cells;
        for (const std::string &field : rows[r])
            cells.push_back(cell(field, text));
        preview.push_back(std::move(cells));
    }
    return preview;
}

// How the data lines are written: their separator, where they start
// and what names their columns, what each column holds, the decimal
// sign, and their first rows for a preview.
void readData(layout &result, const splitLines &lines, const dataFileOptions &choices)
{
    result.split = choices.separator == dataFileOptions::separatorChoice::detect ? detectSeparator(lines.data)
                                                                                 : chosenSeparator(choices.separator);
    const rowList rows = splitAll(lines.data, result.split);
    const dataShape shape = shapeOf(rows);
    dataStart start = startOf(rows, shape, result.split, choices.header);
    readColumns(result, rows, lines.data, start.first, choices.dateOrder);
    if (!start.header && choices.header == dataFileOptions::headerChoice::detect && start.first > 0 &&
        namesColumns(rows[start.first - 1], shape, result.columns.size()))
        start.header = start.first - 1;
    result.header = start.header.has_value();
    if (start.first > 0)
        result.skipLines = lines.data[start.first - 1].lineNumber;
    result.skipped = skippedOf(lines, start, result.skipLines, result.text);
    const std::size_t width = widthOf(rows, start.first);
    if (start.header)
        nameColumns(result.columns, rows[*start.header], width, result.text);
    if (choices.dateOrder == dataFileOptions::dateOrderChoice::detect)
        readsDateOrderFromNames(result.columns);
    readsShortDates(result.columns, rows, start.first);
    result.decimalComma =
        choices.decimal == dataFileOptions::decimalChoice::detect && result.split != layout::separator::comma
            ? readsDecimalComma(result.columns, rows, start.first)
            : choices.decimal == dataFileOptions::decimalChoice::comma;
    result.emptyLastField = result.split != layout::separator::whitespace && endsInSeparator(rows, start.first);
    result.firstLineShort = start.first < rows.size() && lacksColumns(rows[start.first], width);
    result.rows = previewOf(rows, start.first, result.text);
}

} // namespace

bool dataFileSniffer::isNumber(std::string_view field) { return numberEnd(trimmed(field)) > 0; }

std::vector<std::string> dataFileSniffer::split(std::string_view line, dataFileLayout::separator by)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return by == layout::separator::whitespace ? splitAtBlanks(line) : splitAtMark(line, markOf(by));
}

dataFileLayout dataFileSniffer::sniffFile(const std::string &path, const dataFileOptions &choices)
{
    // One byte beyond the limit tells whether the file ends there.
    return sniffHead(dataFileHead::read(path, readLimit + 1), choices);
}

dataFileLayout dataFileSniffer::sniffHead(const dataFileHead &head, const dataFileOptions &choices)
{
    if (head.status != layout::state::ok) {
        dataFileLayout result;
        result.status = head.status;
        return result;
    }
    return sniff(head.bytes, head.bytes.size() <= readLimit, choices);
}

dataFileLayout dataFileSniffer::sniff(std::string_view head, bool complete, const dataFileOptions &choices)
{
    dataFileLayout result;
    if (head.size() > readLimit) {
        head = head.substr(0, readLimit);
        complete = false;
    }
    if (head.find('\0') != std::string_view::npos) {
        result.status = layout::state::binary;
        return result;
    }
    result.text = dataFileText::encodingOf(head, complete);
    std::string unixLines;
    const splitLines lines = linesOf(plainText(head, result, unixLines), complete);
    result.commentMarks = lines.commentMarks;
    if (lines.data.empty()) {
        result.status = layout::state::empty;
        return result;
    }
    result.status = layout::state::ok;
    readData(result, lines, choices);
    return result;
}
