// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridLayout.h"

#include "dataFileHead.h"
#include "dataFileSniffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct point {
    double x;
    double y;
};

// Gives a value only when the whole field is one finite number, so "12abc", "nan", "inf" and an
// empty field give none. field is taken by value because a decimal comma is replaced in it: "1,5"
// reads as 1.5.
std::optional<double> number(std::string field, bool decimalComma)
{
    if (decimalComma)
        std::replace(field.begin(), field.end(), ',', '.');
    double value = 0;
    const char *begin = field.data();
    const char *end = begin + field.size();
    // std::from_chars takes a leading minus but no plus, so "+3" has to be stepped into; a lone
    // "+" leaves nothing to parse and fails.
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A blank line is no comment, which leaves it to end a row of the grid in rowsOf().
bool isComment(std::string_view line, const std::string &marks)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    return line[first] == '#' || marks.find(line[first]) != std::string::npos;
}

// A carriage return counts as blank, so that the empty lines of a file with Windows line ends
// still part the rows.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

gridLayout noGrid(gridLayout::lack why, int lineNumber)
{
    gridLayout g;
    g.what = gridLayout::shape::notGrid;
    g.missing = why;
    g.lineNumber = lineNumber;
    return g;
}

// The rows of the grid: the points of each run of data lines between
// blank lines; a matrix's points are its column and row numbers.
struct readRows {
    std::vector<std::vector<point>> rows;
    std::vector<int> firstLines;
    gridLayout failed;
};

// Stops at the first data line whose needed fields are not numbers; otherwise failed keeps its
// default shape, unread, and of() tests for notGrid alone.
readRows rowsOf(std::string_view text, const gridLayout::reading &how)
{
    readRows r;
    bool open = false;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The count comes first in the condition so that skipped and comment lines are numbered
        // too. A comment line leaves open as it is, and so does not break a row in two.
        if (++lineNumber <= how.skipLines || isComment(line, how.commentMarks))
            continue;
        if (isBlank(line)) {
            open = false;
            continue;
        }
        const std::vector<std::string> fields = dataFileSniffer::split(line, how.split);
        // A row starts at its first data line, not at the blank line, so several blank lines
        // together, or some at the end, make no empty rows.
        if (!open) {
            r.rows.emplace_back();
            r.firstLines.push_back(lineNumber);
            open = true;
        }
        if (how.matrix) {
            for (const std::string &field : fields)
                if (!number(field, how.decimalComma)) {
                    r.failed = noGrid(gridLayout::lack::numbers, lineNumber);
                    return r;
                }
            // A matrix is one row of the grid a line.
            for (std::size_t i = 0; i < fields.size(); ++i)
                r.rows.back().push_back({double(i), double(r.rows.size() - 1)});
            open = false;
            continue;
        }
        auto field = [&fields, &how](int column) {
            return column >= 1 && std::size_t(column) <= fields.size()
                       ? number(fields[std::size_t(column) - 1], how.decimalComma)
                       : std::nullopt;
        };
        const auto x = field(how.x);
        const auto y = field(how.y);
        // z must be a number but is not kept: the spacing depends on x and y alone.
        if (!x || !y || !field(how.z)) {
            r.failed = noGrid(gridLayout::lack::numbers, lineNumber);
            return r;
        }
        r.rows.back().push_back({*x, *y});
    }
    return r;
}

// Every point at origin + i a + j b, within a millionth of the grid's extent.
bool evenlySpaced(const std::vector<std::vector<point>> &rows)
{
    const point o = rows[0][0];
    const point a{rows[0][1].x - o.x, rows[0][1].y - o.y};
    const point b{rows[1][0].x - o.x, rows[1][0].y - o.y};
    // The cross product is zero when a step has no length or both run along one line, as (1, 0)
    // and (2, 0) do; such points span no area.
    if (std::abs(a.x * b.y - a.y * b.x) == 0)
        return false;
    double extent = 0;
    for (const auto &row : rows)
        for (const point &p : row)
            extent = std::max({extent, std::abs(p.x - o.x), std::abs(p.y - o.y)});
    const double tolerance = 1e-6 * extent;
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            const point &p = rows[j][i];
            const auto di = double(i);
            const auto dj = double(j);
            if (std::abs(p.x - (o.x + di * a.x + dj * b.x)) > tolerance ||
                std::abs(p.y - (o.y + di * a.y + dj * b.y)) > tolerance)
                return false;
        }
    return true;
}

} // namespace

// Checks in an order the later steps rely on: numbers, then at least two rows, then equal rows of
// two points or more, and only then the spacing.
gridLayout gridLayout::of(std::string_view text, const reading &how)
{
    const readRows r = rowsOf(text, how);
    if (r.failed.what == shape::notGrid)
        return r.failed;
    // Without any data line there is no first line to name, and lineNumber is 0.
    if (r.rows.size() < 2)
        return noGrid(how.matrix ? lack::equalRows : lack::blankLines, r.firstLines.empty() ? 0 : r.firstLines[0]);
    for (std::size_t j = 0; j < r.rows.size(); ++j)
        if (r.rows[j].size() != r.rows[0].size() || r.rows[j].size() < 2)
            return noGrid(lack::equalRows, r.firstLines[j]);
    gridLayout g;
    g.columns = int(r.rows[0].size());
    g.rows = int(r.rows.size());
    // A matrix's points are its own indices, evenly spaced by construction, so they are not
    // measured.
    g.what = how.matrix || evenlySpaced(r.rows) ? shape::regular : shape::irregular;
    return g;
}

gridLayout gridLayout::ofFile(const std::string &path, const reading &how)
{
    const dataFileHead head = dataFileHead::read(path, std::size_t(dataFileLayout::copyLimit));
    // A file that could not be read stays unread, with nothing named as missing, which callers can
    // tell from notGrid.
    if (head.status != dataFileLayout::state::ok)
        return gridLayout();
    return of(head.bytes, how);
}
