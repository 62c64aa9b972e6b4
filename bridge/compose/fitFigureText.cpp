// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitFigureText.h"

#include "curveText.h"
#include "numberText.h"

#include <charconv>

namespace {

// An empty list gives an empty text, which toNumbers reads back as an empty list.
std::string numbers(const std::vector<double> &values)
{
    std::string text;
    for (double v : values)
        text += (text.empty() ? "" : ",") + numberText::exact(v);
    return text;
}

// The whole text must be one number: "1.5x", " 1" and "+1" are refused, as is 1e999, which
// overflows. from_chars takes the point as decimal mark in any locale.
bool toNumber(const std::string &text, double &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// On failure the values read so far stay in the list, so the caller must drop it.
bool toNumbers(const std::string &text, std::vector<double> &values)
{
    values.clear();
    std::size_t at = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',', at);
        double v = 0;
        // At the last piece comma is npos and the count is huge, which substr cuts to the end of
        // the text. After a trailing comma, as in "1,2,", the piece is empty and toNumber refuses
        // it.
        if (!toNumber(text.substr(at, comma - at), v))
            return false;
        values.push_back(v);
        if (comma == std::string::npos)
            return true;
        at = comma + 1;
    }
    return true;
}

// Splits as toNumbers does, refusing an empty name, so "a,,b" and "a," fail.
bool toNames(const std::string &text, std::vector<std::string> &names)
{
    names.clear();
    std::size_t at = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',', at);
        names.push_back(text.substr(at, comma - at));
        if (names.back().empty())
            return false;
        if (comma == std::string::npos)
            return true;
        at = comma + 1;
    }
    return true;
}

// Stores one entry and says whether it reads. A repeated key overwrites, except column, whose
// entries add up in their order: X, Y, then the error. An unknown key fails the whole text.
bool takeEntry(fitFigure &f, const std::string &key, const std::string &value)
{
    if (key == "x") {
        f.xVariable = value;
        return true;
    }
    if (key == "names")
        return toNames(value, f.names);
    if (key == "values")
        return toNumbers(value, f.values);
    if (key == "covariance")
        return toNumbers(value, f.covariance);
    if (key == "t")
        return toNumber(value, f.t);
    if (key == "scatter")
        return toNumber(value, f.scatter);
    if (key == "range") {
        const std::size_t colon = value.find(':');
        return colon != std::string::npos && toNumber(value.substr(0, colon), f.xLow) &&
               toNumber(value.substr(colon + 1), f.xHigh);
    }
    if (key == "file") {
        f.dataFile = value;
        return !value.empty();
    }
    if (key == "skip") {
        const char *end = value.data() + value.size();
        const auto result = std::from_chars(value.data(), end, f.skip);
        return result.ec == std::errc() && result.ptr == end && f.skip >= 0;
    }
    if (key == "column") {
        f.columns.push_back(value);
        return true;
    }
    if (key == "weighted") {
        f.weighted = value == "1";
        return value == "1" || value == "0";
    }
    return false;
}

} // namespace

std::string fitFigureText::of(const fitFigure &f)
{
    // The names entry is filled in below through its place, list[1], so an entry put before it
    // would move the target.
    curveText::entries list = {{"x", f.xVariable},
                               {"names", ""},
                               {"values", numbers(f.values)},
                               {"covariance", numbers(f.covariance)},
                               {"t", numberText::exact(f.t)},
                               {"scatter", numberText::exact(f.scatter)}};
    for (const std::string &name : f.names)
        list[1].second += (list[1].second.empty() ? "" : ",") + name;
    // An unknown range is left out, and take() restores it as NAN.
    if (std::isfinite(f.xLow) && std::isfinite(f.xHigh))
        list.emplace_back("range", numberText::exact(f.xLow) + ":" + numberText::exact(f.xHigh));
    // Without a data file its entries are left out too, since takeEntry refuses an empty file
    // name.
    if (!f.dataFile.empty()) {
        list.emplace_back("file", f.dataFile);
        list.emplace_back("skip", std::to_string(f.skip));
        for (const std::string &piece : f.columns)
            list.emplace_back("column", piece);
        list.emplace_back("weighted", f.weighted ? "1" : "0");
    }
    return curveText::ofEntries(list);
}

bool fitFigureText::take(const std::string &text, fitFigure &f)
{
    curveText::entries list;
    if (!curveText::toEntries(text, list))
        return false;
    // Work is done on a copy, so that a refused text leaves f as it was. The copy keeps what the
    // text doesn't hold; the lists are cleared because column entries are appended.
    fitFigure read = f;
    read.names.clear();
    read.values.clear();
    read.covariance.clear();
    read.columns.clear();
    read.dataFile.clear();
    read.xLow = read.xHigh = NAN;
    for (const auto &[key, value] : list)
        if (!takeEntry(read, key, value))
            return false;
    // The band's sum indexes the covariance as n rows of n: 3 names need 3 values and 9
    // covariances.
    const std::size_t n = read.names.size();
    if (read.values.size() != n || read.covariance.size() != n * n)
        return false;
    f = read;
    return true;
}
