// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitEvaluation.h"

#include "fitComposer.h"
#include "fitFigurePlot.h"
#include "numberText.h"
#include "plainText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// What the model is read through: a function of the X variable alone,
// so that the X variable is its argument, while the parameters are the
// variables gnuplot's fit itself sets.
constexpr const char *function = "tabor_fit_model";
// What the evaluation leaves in gnuplot while it runs, all undefined after.
constexpr const char *prefix = "tabor_fit_";
constexpr const char *rows = "tabor_fit_rows";
constexpr const char *count = "tabor_fit_count";
constexpr int pointsAPiece = 32;
const std::string pieceOf = "1 + int((" + std::string(count) + " - 1) / " + std::to_string(pointsAPiece) + ")";

std::string valueOf(const std::string &piece) { return fitFigurePlot::columnValue(piece); }

bool parsed(std::string_view word, double &value)
{
    const char *end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    if (problem == std::errc() && stop == end)
        return true;
    if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf") {
        value = word == "inf" ? HUGE_VAL : word == "-inf" ? -HUGE_VAL : std::nan("");
        return true;
    }
    return false;
}

} // namespace

std::vector<std::string> fitEvaluation::pieces(const std::string &columns)
{
    std::vector<std::string> found(1);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const char c = columns[i];
        if (quote) {
            if (c == '\\' && quote == '"' && i + 1 < columns.size())
                found.back() += columns[i++];
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (c == ':' && depth == 0) {
            found.emplace_back();
            continue;
        }
        found.back() += c;
    }
    return found;
}

namespace {

// What a point is read from, as gnuplot expressions of its columns; the
// curve's number only for several curves at once.
struct readings {
    std::string x, curve, y, sigma;
};

readings readingsOf(const fitRequest &request)
{
    std::vector<std::string> columns = fitEvaluation::pieces(request.columns.empty() ? "1:2" : request.columns);
    if (columns.size() == 1)
        // One column is Y against the row number, as gnuplot reads it.
        columns.insert(columns.begin(), "0");
    readings r;
    if (!request.curveVariable.empty() && columns.size() >= 4)
        return {valueOf(columns[0]), valueOf(columns[1]), valueOf(columns[2]), valueOf(columns[3])};
    r.x = valueOf(columns[0]);
    r.y = valueOf(columns[1]);
    r.sigma = request.yErrors && columns.size() > 2 ? valueOf(columns[2]) : "1";
    return r;
}

// The model at a point: of X alone, or of X and the curve's number.
std::string modelAt(const readings &r)
{
    return std::string(function) + "(" + r.x + (r.curve.empty() ? "" : ", " + r.curve) + ")";
}

// The expression that keeps a point's string: each point as one string of
// one sprintf, where the serial operator sets the parameters of a set,
// then the model is read at the point.
std::string pointKept(const fitRequest &request, const std::vector<std::vector<double>> &sets, const readings &r)
{
    std::vector<std::string> varied;
    for (const fitRequest::parameter &p : request.parameters)
        if (!p.fixed)
            varied.push_back(p.name);
    std::string format = "%.17g %.17g %.17g";
    std::string values = r.x + ", " + r.y + ", " + r.sigma;
    for (const std::vector<double> &set : sets) {
        std::string assigned;
        for (std::size_t k = 0; k < varied.size() && k < set.size(); ++k)
            assigned += varied[k] + "=" + numberText::exact(set[k]) + ", ";
        format += " %.17g";
        values.append(", (").append(assigned).append(modelAt(r)).append(")");
    }
    const std::string row = "sprintf(\"" + format + ";\", " + values + ")";
    // The points in pieces of a few, each piece one string: gnuplot writes
    // each string of an array apart, unbuffered, and a write a point
    // would cost more than the model's values do.
    const std::string piece = std::string(rows) + "[" + pieceOf + "]";
    return std::string(count) + " = " + count + " + 1, " + piece + " = ((" + count + " - 1) % " +
           std::to_string(pointsAPiece) + " == 0 ? \"\" : " + piece + ") . " + row + ", 0";
}

// The fit's X range: between the bounds that are given, in either order.
std::string insideRange(const fitRequest &request, const std::string &x)
{
    if (!request.xStart.empty() && !request.xEnd.empty())
        return "(" + x + "-(" + request.xStart + "))*(" + x + "-(" + request.xEnd + ")) <= 0";
    if (!request.xStart.empty())
        return x + " >= (" + request.xStart + ")";
    if (!request.xEnd.empty())
        return x + " <= (" + request.xEnd + ")";
    return std::string();
}

} // namespace

composition fitEvaluation::lines(const fitRequest &request, const std::vector<std::vector<double>> &sets, int serial,
                                 const sizes &before)
{
    const std::string x = request.xVariable.empty() ? "x" : request.xVariable;
    const readings r = readingsOf(request);
    std::string kept = pointKept(request, sets, r);
    // The same points' data without the model: a row stats finds invalid
    // here is the data's, one invalid only with the model is a point where
    // the model is undefined, which gnuplot would have printed as 0.
    std::string data = "(" + r.x + ", " + r.y + ", " + r.sigma + ", 0)";
    const std::string inside = insideRange(request, r.x);
    if (!inside.empty()) {
        kept = "(" + inside + ") ? (" + kept + ") : 0";
        data = "(" + inside + ") ? " + data + " : 0";
    }

    // stats, unlike a plot into a table, leaves the user's last plot for
    // replot; its own ranges keep the user's out of it, its name prefix
    // keeps the user's STATS_ variables.
    std::string source = "stats [*:*][*:*] " + fitComposer::source(request);
    if (request.skip > 0)
        source += " skip " + std::to_string(request.skip);
    const std::string sized = std::string(prefix) + "size";
    // The rows and the data's invalid ones, counted by the first evaluation
    // of a fit and given to the next: the data do not change meanwhile.
    const std::string size = before.known() ? std::to_string(before.rows) : sized + "_records + " + sized + "_invalid";
    // Where no row is valid stats defines nothing: then all are invalid.
    const auto invalid = [&](const std::string &name) {
        const std::string v = prefix + name + "_invalid";
        return "(exists(\"" + v + "\") ? " + v + " : " + size + ")";
    };
    const std::string dataInvalid = before.known() ? std::to_string(before.dataInvalid) : invalid("data");

    composition c;
    c.add(lineOf(std::string(function) + "(" + x + (request.curveVariable.empty() ? "" : ", " + request.curveVariable) +
                 ") = " + request.model));
    if (!before.known())
        c.add(lineOf(source + " using (0) name \"" + sized + "\" nooutput"));
    c.add(lineOf("array " + std::string(rows) + "[(" + size + ") / " + std::to_string(pointsAPiece) + " + 1]"));
    c.add(lineOf(std::string(count) + " = 0"));
    if (!before.known())
        c.add(lineOf(source + " using (" + data + ") name \"" + prefix + "data\" nooutput"));
    c.add(lineOf(source + " using (" + kept + ") name \"" + prefix + "stats\" nooutput"));
    c.add(lineOf("printerr '" + std::string(beginMark) + " " + std::to_string(serial) + "'"));
    c.add(lineOf("printerr sprintf('" + std::string(sizesMark) + " %d %d', " + size + ", " + dataInvalid + ")"));
    c.add(lineOf("printerr '" + std::string(undefinedMark) + "', " + invalid("stats") + " - " + dataInvalid));
    // The whole array in one line, its strings between quotes and commas:
    // one command, where one a point would cost gnuplot more than the
    // model's values do.
    c.add(lineOf("printerr '" + std::string(valueMark) + "', " + rows));
    c.add(lineOf("printerr '" + std::string(endMark) + " " + std::to_string(serial) + "'"));
    c.add(lineOf("undefine " + std::string(rows) + " " + count + " " + prefix + "size_* " + prefix + "data_* " +
                 prefix + "stats_*"));
    return c;
}

fitEvaluation::fitEvaluation(int serial, std::size_t sets) : serial(serial), sets(sets), modelValues(sets) {}

std::string fitEvaluation::feed(const std::string &piece)
{
    if (finished)
        return piece;
    return plainText::fedLines(piece, partial, [this](const std::string &text) {
        line(text);
        return finished;
    });
}

void fitEvaluation::line(const std::string &raw)
{
    const std::string text(plainText::trimmed(raw, " \t\r"));
    const std::string serialText = " " + std::to_string(serial);
    if (text == beginMark + serialText) {
        begun = true;
        return;
    }
    if (text == endMark + serialText) {
        finished = true;
        // No set's values are of use then: the answer is short of all.
        if (undefinedPoints)
            for (std::vector<double> &v : modelValues)
                v.clear();
        return;
    }
    if (!begun) {
        // gnuplot's words against one of the lines before the table; a
        // warning (stats finding no valid row) is none: gnuplot went on.
        const std::size_t words = text.find(": ");
        if (text.rfind("line ", 0) == 0 && words != std::string::npos && failureText.empty() &&
            text.compare(words + 2, 8, "warning:") != 0)
            failureText = text.substr(words + 2);
        return;
    }
    const std::string sizesStart = sizesMark + std::string(" ");
    if (text.compare(0, sizesStart.size(), sizesStart) == 0) {
        std::istringstream words(text.substr(sizesStart.size()));
        words >> counted.rows >> counted.dataInvalid;
        if (!words)
            counted = sizes();
        return;
    }
    const std::string undefinedStart = undefinedMark + std::string(" ");
    if (text.compare(0, undefinedStart.size(), undefinedStart) == 0) {
        undefinedPoints = text != undefinedStart + "0";
        return;
    }
    // The value line, and nothing else between the markers, holds the
    // points: ["x y sigma v1 v2 ...;x y ...;","...",...].
    const std::string valueStart = valueMark + std::string(" ");
    if (text.compare(0, valueStart.size(), valueStart) != 0)
        return;
    std::size_t at = text.find('"', valueStart.size());
    std::vector<double> numbers;
    numbers.reserve(3 + sets);
    while (at != std::string::npos) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            return;
        for (std::size_t from = at + 1; from < end;) {
            const std::size_t stop = std::min(text.find(';', from), end);
            point(std::string_view(text).substr(from, stop - from), numbers);
            from = stop + 1;
        }
        at = text.find('"', end + 1);
    }
}

void fitEvaluation::point(std::string_view text, std::vector<double> &numbers)
{
    numbers.clear();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        double value = 0;
        if (end > at) {
            if (!parsed(text.substr(at, end - at), value))
                return;
            numbers.push_back(value);
        }
        at = end + 1;
    }
    // A point the fit reads: X, Y and the error are numbers.
    if (numbers.size() != 3 + sets || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1]) ||
        !std::isfinite(numbers[2]))
        return;
    xs.push_back(numbers[0]);
    ys.push_back(numbers[1]);
    sigmas.push_back(numbers[2]);
    for (std::size_t k = 0; k < sets; ++k)
        modelValues[k].push_back(numbers[3 + k]);
}
