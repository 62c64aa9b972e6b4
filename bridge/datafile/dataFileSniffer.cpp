#include "dataFileSniffer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using layout = dataFileLayout;

// A preview cell longer than this is cut; the plot is not.
constexpr std::size_t cellLimit = 256;
// Lines enough to tell how a file is written; more would only cost time.
constexpr std::size_t sampleLines = 256;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Field kinds beyond the column kinds: a time of day, which follows a
// date in a whitespace-separated file.
enum class fieldKind { empty, number, text, date, dateTime, time };

// d stands for a digit.
bool hasShape(std::string_view text, std::string_view shape)
{
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (shape[i] == 'd' ? !isDigit(text[i]) : text[i] != shape[i])
            return false;
    }
    return true;
}

struct timeShape
{
    const char *shape;
    const char *format;
};

constexpr timeShape dateShapes[] = {
    {"dddd-dd-dd", "%Y-%m-%d"},
};
constexpr timeShape dateTimeShapes[] = {
    {"dddd-dd-ddTdd:dd:dd", "%Y-%m-%dT%H:%M:%S"},
    {"dddd-dd-ddTdd:dd", "%Y-%m-%dT%H:%M"},
    {"dddd-dd-dd dd:dd:dd", "%Y-%m-%d %H:%M:%S"},
    {"dddd-dd-dd dd:dd", "%Y-%m-%d %H:%M"},
};
constexpr timeShape timeShapes[] = {
    {"dd:dd:dd", "%H:%M:%S"},
    {"dd:dd", "%H:%M"},
};

template <std::size_t n>
const char *formatOf(std::string_view text, const timeShape (&shapes)[n])
{
    for (const timeShape &s : shapes)
        if (hasShape(text, s.shape))
            return s.format;
    return nullptr;
}

fieldKind kindOf(std::string_view field)
{
    if (field.empty())
        return fieldKind::empty;
    if (formatOf(field, dateShapes))
        return fieldKind::date;
    if (formatOf(field, dateTimeShapes))
        return fieldKind::dateTime;
    if (formatOf(field, timeShapes))
        return fieldKind::time;
    return dataFileSniffer::isNumber(field) ? fieldKind::number : fieldKind::text;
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

// The complete lines of head that gnuplot reads as data, each with the
// number of lines of the file up to and including it.
struct dataLine
{
    std::string_view text;
    int lineNumber;
};

std::vector<dataLine> dataLines(std::string_view head, bool complete)
{
    std::vector<dataLine> lines;
    int number = 0;
    std::size_t begin = 0;
    while (begin < head.size() && lines.size() < sampleLines) {
        std::size_t end = head.find('\n', begin);
        if (end == std::string_view::npos) {
            // A line cut by the read limit is left out, unless it is all there is.
            if (!complete && number > 0)
                break;
            end = head.size();
        }
        ++number;
        const std::string_view line = head.substr(begin, end - begin);
        const std::string_view content = trimmed(line);
        if (!content.empty() && content.front() != '#')
            lines.push_back({line, number});
        begin = end + 1;
    }
    return lines;
}

std::vector<std::vector<std::string>> splitAll(const std::vector<dataLine> &lines, layout::separator by)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    for (const dataLine &line : lines)
        rows.push_back(dataFileSniffer::split(line.text, by));
    return rows;
}

// A separator fits when nearly every line splits into the same number of
// fields, at least two.
bool fits(const std::vector<std::vector<std::string>> &rows)
{
    std::map<std::size_t, std::size_t> counts;
    for (const auto &row : rows)
        ++counts[row.size()];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most != counts.end() && most->first >= 2 && most->second * 10 >= rows.size() * 9;
}

layout::separator detectSeparator(const std::vector<dataLine> &lines)
{
    const auto byBlanks = splitAll(lines, layout::separator::whitespace);
    // Tab first: a tab file may hold commas in its texts, a comma file
    // rarely holds semicolons, and a semicolon file holds decimal commas.
    for (layout::separator candidate : {layout::separator::tab, layout::separator::semicolon,
                                        layout::separator::comma}) {
        const auto rows = splitAll(lines, candidate);
        // A file that gnuplot splits the same way between blanks needs no separator.
        if (fits(rows) && rows != byBlanks)
            return candidate;
    }
    return layout::separator::whitespace;
}

bool isNumeric(fieldKind kind)
{
    return kind == fieldKind::number || kind == fieldKind::date || kind == fieldKind::dateTime ||
           kind == fieldKind::time;
}

// A first line with a text where the lines below hold numbers names the columns.
bool looksLikeHeader(const std::vector<std::vector<std::string>> &rows,
                     const std::vector<layout::kind> &kinds)
{
    if (rows.size() < 2)
        return false;
    const auto &first = rows.front();
    for (std::size_t i = 0; i < first.size() && i < kinds.size(); ++i) {
        const bool numericBelow = kinds[i] == layout::kind::number || kinds[i] == layout::kind::date ||
                                  kinds[i] == layout::kind::dateTime;
        if (numericBelow && kindOf(first[i]) == fieldKind::text)
            return true;
    }
    return false;
}

struct columnSummary
{
    layout::kind contents = layout::kind::empty;
    std::string timeFormat;
    bool allTimes = false;
};

columnSummary summarise(const std::vector<std::vector<std::string>> &rows, std::size_t from,
                        std::size_t index)
{
    std::size_t filled = 0, numeric = 0, text = 0, dates = 0, dateTimes = 0, times = 0;
    const char *dateTimeFormat = nullptr;
    const char *timeFormat = nullptr;
    bool oneShape = true;
    for (std::size_t r = from; r < rows.size(); ++r) {
        if (index >= rows[r].size())
            continue;
        const std::string &field = rows[r][index];
        const fieldKind kind = kindOf(field);
        if (kind == fieldKind::empty)
            continue;
        ++filled;
        if (isNumeric(kind))
            ++numeric;
        else
            ++text;
        if (kind == fieldKind::date)
            ++dates;
        if (kind == fieldKind::time) {
            ++times;
            if (!timeFormat)
                timeFormat = formatOf(field, timeShapes);
        }
        if (kind == fieldKind::dateTime) {
            const char *format = formatOf(field, dateTimeShapes);
            oneShape = oneShape && (!dateTimeFormat || dateTimeFormat == format);
            dateTimeFormat = format;
            ++dateTimes;
        }
    }
    columnSummary summary;
    summary.allTimes = filled > 0 && times == filled;
    if (filled == 0)
        return summary;
    if (summary.allTimes)
        summary.timeFormat = timeFormat;
    if (dates == filled) {
        summary.contents = layout::kind::date;
        summary.timeFormat = dateShapes[0].format;
    } else if (dateTimes == filled && oneShape) {
        summary.contents = layout::kind::dateTime;
        summary.timeFormat = dateTimeFormat;
    } else {
        summary.contents = numeric >= text ? layout::kind::number : layout::kind::text;
    }
    return summary;
}

layout::separator chosenSeparator(dataFileOptions::separatorChoice choice)
{
    switch (choice) {
    case dataFileOptions::separatorChoice::comma: return layout::separator::comma;
    case dataFileOptions::separatorChoice::semicolon: return layout::separator::semicolon;
    case dataFileOptions::separatorChoice::tab: return layout::separator::tab;
    default: return layout::separator::whitespace;
    }
}

} // namespace

bool dataFileSniffer::isNumber(std::string_view field)
{
    field = trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty() || field.front() == '+')
        return false;
    double value;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    return result.ec == std::errc() || result.ec == std::errc::result_out_of_range;
}

std::vector<std::string> dataFileSniffer::split(std::string_view line, dataFileLayout::separator by)
{
    std::vector<std::string> fields;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const char mark = by == layout::separator::comma       ? ','
                      : by == layout::separator::semicolon ? ';'
                      : by == layout::separator::tab       ? '\t'
                                                           : '\0';
    std::size_t at = 0;
    const std::size_t size = line.size();
    auto takeQuoted = [&](std::string &field) {
        const std::size_t close = line.find('"', at + 1);
        const std::size_t end = close == std::string_view::npos ? size : close;
        field.append(line.substr(at + 1, end - at - 1));
        at = end == size ? size : end + 1;
    };
    if (by == layout::separator::whitespace) {
        for (;;) {
            while (at < size && isBlank(line[at]))
                ++at;
            if (at >= size)
                break;
            std::string field;
            if (line[at] == '"') {
                takeQuoted(field);
            } else {
                const std::size_t begin = at;
                while (at < size && !isBlank(line[at]))
                    ++at;
                field.assign(line.substr(begin, at - begin));
            }
            fields.push_back(std::move(field));
        }
        return fields;
    }
    for (;;) {
        while (at < size && line[at] == ' ')
            ++at;
        std::string field;
        if (at < size && line[at] == '"')
            takeQuoted(field);
        const std::size_t begin = at;
        while (at < size && line[at] != mark)
            ++at;
        field += line.substr(begin, at - begin);
        fields.emplace_back(trimmed(field));
        if (at >= size)
            break;
        ++at;
    }
    return fields;
}

dataFileLayout dataFileSniffer::sniffFile(const std::string &path, const dataFileOptions &choices)
{
    dataFileLayout result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? layout::state::missing : layout::state::unreadable;
        return result;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = layout::state::unreadable;
        return result;
    }
    // One byte beyond the limit tells whether the file ends there.
    std::string head(readLimit + 1, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.status = layout::state::unreadable;
            return result;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    head.resize(got);
    return sniff(head, got <= readLimit, choices);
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
    const std::vector<dataLine> lines = dataLines(head, complete);
    if (lines.empty()) {
        result.status = layout::state::empty;
        return result;
    }
    result.status = layout::state::ok;
    result.split = choices.separator == dataFileOptions::separatorChoice::detect
                       ? detectSeparator(lines)
                       : chosenSeparator(choices.separator);
    const auto rows = splitAll(lines, result.split);
    std::size_t width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.size());

    std::vector<columnSummary> below;
    for (std::size_t i = 0; i < width; ++i)
        below.push_back(summarise(rows, 1, i));
    std::vector<layout::kind> kindsBelow;
    for (const columnSummary &s : below)
        kindsBelow.push_back(s.contents);
    switch (choices.header) {
    case dataFileOptions::headerChoice::yes: result.header = true; break;
    case dataFileOptions::headerChoice::no: result.header = false; break;
    case dataFileOptions::headerChoice::detect: result.header = looksLikeHeader(rows, kindsBelow); break;
    }
    const std::size_t firstData = result.header ? 1 : 0;
    if (result.header)
        result.headerLines = lines.front().lineNumber;

    std::vector<columnSummary> summaries;
    for (std::size_t i = 0; i < width; ++i)
        summaries.push_back(result.header ? below[i] : summarise(rows, 0, i));

    // Between blanks a date and a time of day are one value in two columns.
    std::size_t merged = 0;
    for (std::size_t i = 0; i < width; ++i) {
        layout::column column;
        column.number = int(i) + 1;
        column.contents = summaries[i].contents;
        column.timeFormat = summaries[i].timeFormat;
        if (result.split == layout::separator::whitespace && column.contents == layout::kind::date &&
            i + 1 < width && summaries[i + 1].allTimes) {
            column.width = 2;
            column.contents = layout::kind::dateTime;
            column.timeFormat += ' ' + summaries[i + 1].timeFormat;
            ++merged;
        }
        result.columns.push_back(column);
        i += std::size_t(column.width - 1);
    }
    if (result.header) {
        // A header may name the merged columns once or each of their parts.
        const auto &names = rows.front();
        const bool byValue = merged > 0 && names.size() == result.columns.size();
        for (std::size_t c = 0; c < result.columns.size(); ++c) {
            const std::size_t index = byValue ? c : std::size_t(result.columns[c].number - 1);
            if (index < names.size())
                result.columns[c].name = names[index].substr(0, cellLimit);
        }
    }

    const bool commaChosen = choices.decimal == dataFileOptions::decimalChoice::comma;
    if (choices.decimal == dataFileOptions::decimalChoice::detect && result.split != layout::separator::comma) {
        bool commas = false, points = false;
        for (const layout::column &column : result.columns) {
            if (column.contents != layout::kind::number)
                continue;
            for (std::size_t r = firstData; r < rows.size(); ++r) {
                const std::size_t index = std::size_t(column.number - 1);
                if (index >= rows[r].size())
                    continue;
                commas = commas || isDecimalComma(rows[r][index]);
                points = points || rows[r][index].find('.') != std::string::npos;
            }
        }
        result.decimalComma = commas && !points;
    } else {
        result.decimalComma = commaChosen;
    }

    for (std::size_t r = firstData; r < rows.size() && result.rows.size() < previewRows; ++r) {
        std::vector<std::string> cells;
        for (const std::string &field : rows[r])
            cells.push_back(field.substr(0, cellLimit));
        result.rows.push_back(std::move(cells));
    }
    return result;
}
