// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewTable.h"

#include "gnuplotString.h"
#include "timeText.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// One field of a row: a quoted one whole, else up to the next blank.
std::string field(const std::string &line, std::size_t &at)
{
    // The position is the caller's and moves past what was read, so repeated calls walk along the
    // columns. At the end of the line the field is empty, which number refuses.
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    const std::size_t begin = at;
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        at = close == std::string::npos ? line.size() : close + 1;
        // Both quotes are dropped: for "ab" at 0 the position ends at 4, and two characters from 1
        // are taken.
        return line.substr(begin + 1, at - begin - 2);
    }
    while (at < line.size() && line[at] != ' ' && line[at] != '\t')
        ++at;
    return line.substr(begin, at - begin);
}

std::optional<double> number(const std::string &text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number, so 3abc, an empty field and nan all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string previewTable::request(const std::string &path, int serial, const std::string &plot)
{
    // The marker is printed only after unset table has closed the file, so whoever sees it can
    // read the whole table.
    return "set table " + gnuplotString::quoted(path) + "\n" + plot + "\nunset table\nprinterr " +
           gnuplotString::quoted(doneMarker(serial)) + "\n";
}

std::string previewTable::doneMarker(int serial) { return "tabor-preview-table " + std::to_string(serial); }

std::vector<previewTable::curve> previewTable::read(const std::string &text, const std::string &timeFormat)
{
    std::vector<curve> curves;
    std::istringstream lines(text);
    const std::string titleHead = "# Curve title: \"";
    for (std::string line; std::getline(lines, line);) {
        // A title line also starts with "# Curve ", so it is excluded here; otherwise it would
        // open a second curve.
        if (line.rfind("# Curve ", 0) == 0 && line.rfind(titleHead, 0) != 0) {
            curves.emplace_back();
            continue;
        }
        if (line.rfind(titleHead, 0) == 0 && !curves.empty()) {
            // Searching from the end keeps quotes inside the title.
            const std::size_t close = line.rfind('"');
            curves.back().title = line.substr(titleHead.size(), close - titleHead.size());
            continue;
        }
        if (line.empty() || line[0] == '#' || curves.empty())
            continue;
        std::size_t at = 0;
        // The declarators run from left to right, so the three calls take the columns in order.
        const std::string xText = field(line, at), yText = field(line, at), type = field(line, at);
        if (type == "u")
            continue;
        const std::optional<double> x = timeFormat.empty() ? number(xText) : timeText::read(xText, timeFormat);
        const std::optional<double> y = number(yText);
        // One unreadable coordinate drops the point, but a curve left without points keeps its
        // place, so that places still match those of onY2.
        if (x && y)
            curves.back().points.push_back({*x, *y});
    }
    return curves;
}

std::vector<bool> previewTable::onY2(const std::string &commands)
{
    std::string line;
    std::istringstream lines(commands);
    // Each later match replaces the earlier one, so the last plot line counts; splot and replot do
    // not start with this word.
    for (std::string next; std::getline(lines, next);)
        if (next.rfind("plot ", 0) == 0)
            line = next;
    std::vector<bool> y2;
    if (line.empty())
        return y2;
    // The clauses end at the commas outside quotes and brackets; a clause
    // on Y2 says so outside them.
    std::string clause;
    char quote = 0;
    int depth = 0;
    auto endClause = [&] {
        // For plot 'a,b' axes x1y2, atan2(x,1) the result is true, false: neither the quoted comma
        // nor the bracketed one ends a clause.
        y2.push_back(clause.find(" axes x1y2") != std::string::npos);
        clause.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            // Only double quotes know a backslash escape. A doubled single quote closes and opens
            // again at once, which leaves the state right without a case of its own.
            if (c == '\\' && quote == '"')
                ++i;
            else if (c == quote)
                quote = 0;
            // Quoted text never reaches the clause, so a file name or title that holds the words
            // axes x1y2 does not count.
            continue;
        }
        if (c == '\'' || c == '"')
            quote = c;
        else if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == ',' && depth == 0)
            endClause();
        else
            clause += c;
    }
    // No comma follows the last clause, so it is ended here; a plot of one curve gets its only
    // entry this way.
    endClause();
    return y2;
}
