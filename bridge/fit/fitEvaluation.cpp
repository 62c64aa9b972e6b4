// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitEvaluation.h"

#include "fitFigurePlot.h"
#include "gnuplotString.h"
#include "numberText.h"
#include "plainText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// What the model is read through: a function of the X variable alone,
// so that the X variable is its argument, while the parameters are the
// variables gnuplot's fit itself sets.
constexpr const char *function = "tabor_fit_model";
// What the evaluation leaves in gnuplot while it runs, all undefined after.
constexpr const char *prefix = "tabor_fit_";
constexpr const char *rows = "tabor_fit_rows";
constexpr const char *count = "tabor_fit_count";
constexpr const char *loopVariable = "tabor_fit_index";

composedLine lineOf(const std::string &text)
{
    composedLine line;
    line.append(text);
    line.append("\n");
    return line;
}

std::string valueOf(const std::string &piece) { return fitFigurePlot::columnValue(piece); }

bool parsed(const std::string &word, double &value)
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

composition fitEvaluation::lines(const fitRequest &request, const std::vector<std::vector<double>> &sets, int serial)
{
    const std::string x = request.xVariable.empty() ? "x" : request.xVariable;
    std::vector<std::string> columns = pieces(request.columns.empty() ? "1:2" : request.columns);
    if (columns.size() == 1)
        // One column is Y against the row number, as gnuplot reads it.
        columns.insert(columns.begin(), "0");
    const std::string xValue = valueOf(columns[0]);
    const std::string yValue = valueOf(columns[1]);
    const std::string sigma = request.yErrors && columns.size() > 2 ? valueOf(columns[2]) : "1";
    std::vector<std::string> varied;
    for (const fitRequest::parameter &p : request.parameters)
        if (!p.fixed)
            varied.push_back(p.name);

    // Each point as one string: the serial operator sets the parameters
    // of a set, then the model is read at the point's X.
    std::string row = "sprintf(\"%.17g %.17g %.17g\", " + xValue + ", " + yValue + ", " + sigma + ")";
    for (const std::vector<double> &set : sets) {
        std::string assigned;
        for (std::size_t k = 0; k < varied.size() && k < set.size(); ++k)
            assigned += varied[k] + "=" + numberText::exact(set[k]) + ", ";
        row.append(" . (").append(assigned).append("sprintf(\" %.17g\", ").append(function);
        row.append("(").append(xValue).append(")))");
    }
    std::string kept = std::string(count) + " = " + count + " + 1, " + rows + "[" + count + "] = " + row + ", 0";
    // The same points' data without the model: a row stats finds invalid
    // here is the data's, one invalid only with the model is a point where
    // the model is undefined, which gnuplot would have printed as 0.
    std::string data = "(" + xValue + ", " + yValue + ", " + sigma + ", 0)";
    // The fit's X range: between the bounds that are given, in either order.
    std::string inside;
    if (!request.xStart.empty() && !request.xEnd.empty())
        inside = "(" + xValue + "-(" + request.xStart + "))*(" + xValue + "-(" + request.xEnd + ")) <= 0";
    else if (!request.xStart.empty())
        inside = xValue + " >= (" + request.xStart + ")";
    else if (!request.xEnd.empty())
        inside = xValue + " <= (" + request.xEnd + ")";
    if (!inside.empty()) {
        kept = "(" + inside + ") ? (" + kept + ") : 0";
        data = "(" + inside + ") ? " + data + " : 0";
    }

    // stats, unlike a plot into a table, leaves the user's last plot for
    // replot; its own ranges keep the user's out of it, its name prefix
    // keeps the user's STATS_ variables.
    std::string source = "stats [*:*][*:*] " + gnuplotString::quotedDataFile(request.dataFile);
    if (request.skip > 0)
        source += " skip " + std::to_string(request.skip);
    const std::string sized = std::string(prefix) + "size";
    const std::string size = sized + "_records + " + sized + "_invalid";
    // Where no row is valid stats defines nothing: then all are invalid.
    const auto invalid = [&](const std::string &name) {
        const std::string v = prefix + name + "_invalid";
        return "(exists(\"" + v + "\") ? " + v + " : " + size + ")";
    };

    composition c;
    c.add(lineOf(std::string(function) + "(" + x + ") = " + request.model));
    c.add(lineOf(source + " using (0) name \"" + sized + "\" nooutput"));
    c.add(lineOf("array " + std::string(rows) + "[" + size + " > 0 ? " + size + " : 1]"));
    c.add(lineOf(std::string(count) + " = 0"));
    c.add(lineOf(source + " using (" + data + ") name \"" + prefix + "data\" nooutput"));
    c.add(lineOf(source + " using (" + kept + ") name \"" + prefix + "stats\" nooutput"));
    c.add(lineOf("printerr '" + std::string(beginMark) + " " + std::to_string(serial) + "'"));
    c.add(lineOf("printerr '" + std::string(undefinedMark) + "', " + invalid("stats") + " - " + invalid("data")));
    c.add(lineOf("do for [" + std::string(loopVariable) + " = 1:" + count + "] { printerr '" + valueMark + "', " +
                 rows + "[" + loopVariable + "] }"));
    c.add(lineOf("printerr '" + std::string(endMark) + " " + std::to_string(serial) + "'"));
    c.add(lineOf("undefine " + std::string(rows) + " " + count + " " + loopVariable + " " + prefix + "size_* " +
                 prefix + "data_* " + prefix + "stats_*"));
    return c;
}

fitEvaluation::fitEvaluation(int serial, std::size_t sets) : serial(serial), sets(sets), modelValues(sets) {}

std::string fitEvaluation::feed(const std::string &piece)
{
    std::size_t from = 0;
    while (!finished) {
        const std::size_t end = piece.find('\n', from);
        if (end == std::string::npos) {
            partial.append(piece, from, std::string::npos);
            return std::string();
        }
        partial.append(piece, from, end - from);
        line(partial);
        partial.clear();
        from = end + 1;
    }
    return piece.substr(from);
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
    const std::string undefinedStart = undefinedMark + std::string(" ");
    if (text.compare(0, undefinedStart.size(), undefinedStart) == 0) {
        undefinedPoints = text != undefinedStart + "0";
        return;
    }
    // A value line, and nothing else between the markers, is a point's.
    const std::string valueStart = valueMark + std::string(" ");
    if (text.compare(0, valueStart.size(), valueStart) != 0)
        return;
    std::vector<double> numbers;
    numbers.reserve(3 + sets);
    for (std::size_t at = valueStart.size(); at < text.size();) {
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
