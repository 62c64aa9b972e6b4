// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureText.h"

#include "axesOptionTable.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// Highest column number accepted from text: 1000 passes, 1001 is refused.
constexpr int lastColumn = 1000;

// The whole text must be one integer within low to high: "12" passes, while "12a", " 12" and "+12"
// fail. The range is tested after the parse has stored its result, so on false value may already
// hold an out-of-range number.
bool toInt(const std::string &text, int low, int high, int &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value >= low && value <= high;
}

// The words of each table stand in the order of their enum in figureOptions: of() indexes by the
// enum's value and toWord() casts the index back. Reordering one side alone changes what stored
// text means.
const char *const binWords[] = {"rule", "count", "width"};
const char *const scaleWords[] = {"counts", "percent", "density"};
const char *const paletteWords[] = {"gnuplot", "viridis", "diverging", "grey"};

// N comes from the table itself, so the search cannot run past it; out stays untouched when no
// word matches.
template <class E, std::size_t N>
bool toWord(const std::string &value, const char *const (&words)[N], E &out)
{
    for (std::size_t i = 0; i < N; ++i)
        if (value == words[i]) {
            out = E(i);
            return true;
        }
    return false;
}

} // namespace

// Compares with a default-constructed figureOptions, so changing a default there also changes what
// an absent entry means in text already written.
figureText::entries figureText::of(const figureOptions &f)
{
    const figureOptions none;
    entries list;
    auto number = [&list](const char *key, int value, int standard) {
        if (value != standard)
            list.emplace_back(key, std::to_string(value));
    };
    if (f.bins != none.bins)
        list.emplace_back("bins", binWords[int(f.bins)]);
    // Written whatever the binning is, so a count set aside for the rule survives a round trip.
    number("binCount", f.binCount, none.binCount);
    if (!f.binWidth.empty())
        list.emplace_back("binWidth", f.binWidth);
    if (f.normalised != none.normalised)
        list.emplace_back("scale", scaleWords[int(f.normalised)]);
    // Zero is expressed by leaving the key out: take() accepts columns from 1 only.
    number("weights", f.weights, 0);
    if (f.steps)
        list.emplace_back("drawn", "steps");
    number("labels", f.labels, 0);
    if (!f.values.empty())
        list.emplace_back("values", ofColumns(f.values));
    if (f.stacked)
        list.emplace_back("bars", "stacked");
    number("errors", f.errors, 0);
    number("groups", f.groups, 0);
    if (f.matrix)
        list.emplace_back("grid", "matrix");
    number("z", f.zColumn, 0);
    if (f.colours != none.colours)
        list.emplace_back("palette", paletteWords[int(f.colours)]);
    if (!f.boxLabel.empty())
        list.emplace_back("boxLabel", f.boxLabel);
    if (!f.levels.empty())
        list.emplace_back("levels", f.levels);
    if (!f.levelLabels)
        list.emplace_back("levelLabels", "no");
    return list;
}

// Sets only the field its key names; the others keep what they held, so absent keys mean defaults
// only if figure starts as default.
bool figureText::take(figureOptions &f, const std::string &key, const std::string &value)
{
    if (key == "bins")
        return toWord(value, binWords, f.bins);
    if (key == "binCount")
        return toInt(value, 1, 10000, f.binCount);
    if (key == "binWidth") {
        const auto width = axesOptionTable::parsed(value);
        // The text is kept as written, and stored even when the result is false.
        f.binWidth = value;
        return width && *width > 0;
    }
    if (key == "scale")
        return toWord(value, scaleWords, f.normalised);
    if (key == "weights")
        return toInt(value, 1, lastColumn, f.weights);
    // The words are tested with the key, so "drawn" with another word falls through to the final
    // false.
    if (key == "drawn" && (value == "steps" || value == "boxes")) {
        f.steps = value == "steps";
        return true;
    }
    if (key == "labels")
        return toInt(value, 1, lastColumn, f.labels);
    // toColumns() accepts an empty text, hence the second test.
    if (key == "values")
        return toColumns(value, f.values) && !f.values.empty();
    if (key == "bars" && (value == "stacked" || value == "clustered")) {
        f.stacked = value == "stacked";
        return true;
    }
    if (key == "errors")
        return toInt(value, 1, lastColumn, f.errors);
    if (key == "groups")
        return toInt(value, 1, lastColumn, f.groups);
    if (key == "grid" && (value == "matrix" || value == "rows")) {
        f.matrix = value == "matrix";
        return true;
    }
    if (key == "z")
        return toInt(value, 1, lastColumn, f.zColumn);
    if (key == "palette")
        return toWord(value, paletteWords, f.colours);
    if (key == "boxLabel") {
        f.boxLabel = value;
        return value.find_first_of("\n\r") == std::string::npos;
    }
    if (key == "levels") {
        f.levels = value;
        // Parsed only as a check; the field keeps the text.
        return toLevels(value).has_value();
    }
    if (key == "levelLabels" && (value == "yes" || value == "no")) {
        f.levelLabels = value == "yes";
        return true;
    }
    return false;
}

std::optional<std::vector<double>> figureText::toLevels(const std::string &text)
{
    std::vector<double> levels;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto level = axesOptionTable::parsed(word);
        // One bad word refuses the whole list: "0 x 3" gives none, not two levels.
        if (!level || !std::isfinite(*level))
            return std::nullopt;
        levels.push_back(*level);
    }
    if (levels.empty())
        return std::nullopt;
    return levels;
}

std::string figureText::ofColumns(const std::vector<int> &columns)
{
    std::string text;
    for (int c : columns)
        text += (text.empty() ? "" : " ") + std::to_string(c);
    return text;
}

// Order and duplicates are kept. A failure leaves the columns read so far: "2 x 4" returns false
// with 2 in the list.
bool figureText::toColumns(const std::string &text, std::vector<int> &columns)
{
    columns.clear();
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        int column = 0;
        if (!toInt(word, 1, lastColumn, column))
            return false;
        columns.push_back(column);
    }
    return true;
}
