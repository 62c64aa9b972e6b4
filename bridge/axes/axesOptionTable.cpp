// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "axesOptionTable.h"

#include "gnuplotString.h"
#include "numberText.h"

#include <charconv>
#include <cmath>

namespace {

using row = axesOptionTable::row;
using number = axesOptionTable::number;
using text = axesOptionTable::text;

// Measured on gnuplot 5.4. After "set key below" a bare "set key top
// right" is ignored, so every place names its region and direction; the
// default region is "fixed", which "inside" is not in 3D.
const char *const keyHome = "set key fixed right top vertical";

// gnuplot 5.4's own tick format, which on a time axis shows dates.
const char *const formatXHome = "set format x '% h'";
// The rows for a text format go back to "auto" through a line like this one, since "auto" is a
// word of the table and not a format gnuplot could be sent.
const char *const formatYHome = "set format y '% h'";
const char *const formatY2Home = "set format y2 '% h'";

// Minor tics are off on linear axes until asked for, so the minor grid
// needs them; "default" gives log axes theirs back.
//
// A log scale on x or y leaves gnuplot sampling functions over [0:10]
// where it took [-10:10] before, until that range is given once.
const std::vector<row> table = {
    {"logscaleX",
     &axesOptions::logScaleX,
     formField::logScaleX,
     "off",
     {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale x ", {"unset logscale x", "set xrange [-10:10]", "set xrange [*:*]"}}},
    {"logscaleY",
     &axesOptions::logScaleY,
     formField::logScaleY,
     "off",
     {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale y ", {"unset logscale y", "set yrange [-10:10]", "set yrange [*:*]"}}},
    {"logscaleZ",
     &axesOptions::logScaleZ,
     formField::logScaleZ,
     "off",
     {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale z ", {"unset logscale z"}}},
    {"grid",
     &axesOptions::grid,
     formField::grid,
     "none",
     {{"none", {}, {}},
      {"major", {"set grid xtics ytics"}, {"unset grid"}},
      {"minor",
       {"set grid xtics ytics mxtics mytics", "set mxtics", "set mytics"},
       {"unset grid", "set mxtics default", "set mytics default"}}},
     std::nullopt},
    {"keyPlace",
     &axesOptions::keyPlace,
     formField::keyPlace,
     "topRight",
     {{"topRight", {}, {}},
      {"topLeft", {"set key fixed left top vertical"}, {keyHome}},
      {"bottomLeft", {"set key fixed left bottom vertical"}, {keyHome}},
      {"bottomRight", {"set key fixed right bottom vertical"}, {keyHome}},
      {"outsideRight", {"set key outside right top vertical"}, {keyHome}},
      {"below", {"set key below"}, {keyHome}}},
     std::nullopt},
    {"keyBox",
     &axesOptions::keyBox,
     formField::keyBox,
     "no",
     {{"no", {}, {}}, {"yes", {"set key box"}, {"set key nobox"}}},
     std::nullopt},
    // After the key's place and box, each of which shows the key again.
    {"key",
     &axesOptions::key,
     formField::keyShown,
     "shown",
     {{"shown", {}, {}}, {"hidden", {"unset key"}, {"set key on"}}},
     std::nullopt},
    {"samples", &axesOptions::samples, formField::samples, "100", {}, number{2, 100000, true, "set samples ", {}}},
    {"isosamples",
     &axesOptions::isosamples,
     formField::isosamples,
     "10",
     {},
     number{2, 1000, true, "set isosamples ", {}}},
    {"surface",
     &axesOptions::surface,
     formField::surface,
     "wireframe",
     {{"wireframe", {}, {}},
      {"hidden", {"set hidden3d"}, {"unset hidden3d"}},
      {"pm3d", {"set pm3d implicit"}, {"unset pm3d"}}},
     std::nullopt},
    {"colourBox",
     &axesOptions::colourBox,
     formField::colourBox,
     "shown",
     {{"shown", {}, {}}, {"hidden", {"unset colorbox"}, {"set colorbox"}}},
     std::nullopt},
    {"lineWidth", &axesOptions::lineWidth, formField::lineWidth, "1", {}, number{0.1, 50, false, nullptr, {}}},
    // After the grid, whose minor ticks a count of them overrides.
    {"ticStepX",
     &axesOptions::ticStepX,
     formField::ticStepX,
     "auto",
     {{"auto", {}, {}}},
     number{1e-12, 1e12, false, "set xtics ", {"set xtics autofreq"}}},
    {"ticStepY",
     &axesOptions::ticStepY,
     formField::ticStepY,
     "auto",
     {{"auto", {}, {}}},
     number{1e-12, 1e12, false, "set ytics ", {"set ytics autofreq"}}},
    {"minorTicsX",
     &axesOptions::minorTicsX,
     formField::minorTicsX,
     "auto",
     {{"auto", {}, {}}},
     number{1, 100, true, "set mxtics ", {"set mxtics default"}}},
    {"minorTicsY",
     &axesOptions::minorTicsY,
     formField::minorTicsY,
     "auto",
     {{"auto", {}, {}}},
     number{1, 100, true, "set mytics ", {"set mytics default"}}},
    {"formatX",
     &axesOptions::formatX,
     formField::formatX,
     "auto",
     {{"auto", {}, {}}},
     std::nullopt,
     text{"set format x ", "", {formatXHome}}},
    {"formatY",
     &axesOptions::formatY,
     formField::formatY,
     "auto",
     {{"auto", {}, {}}},
     std::nullopt,
     text{"set format y ", "", {formatYHome}}},
    // On a time axis "% h" keeps reading as dates.
    {"dateFormatX",
     &axesOptions::dateFormatX,
     formField::dateFormatX,
     "auto",
     {{"auto", {}, {}}},
     std::nullopt,
     text{"set format x ", " timedate", {formatXHome}}},
    {"rotateX",
     &axesOptions::rotateX,
     formField::rotateX,
     "0",
     {{"0", {}, {}},
      {"45", {"set xtics rotate by 45 right"}, {"set xtics norotate autojustify"}},
      {"90", {"set xtics rotate by 90 right"}, {"set xtics norotate autojustify"}}},
     std::nullopt},
    // Y2 shows only beside a curve drawn against it; then Y's ticks stay on the left.
    {"y2Axis",
     &axesOptions::y2Axis,
     formField::y2Axis,
     "unused",
     {{"unused", {}, {}}, {"used", {"set ytics nomirror", "set y2tics"}, {"set ytics mirror", "unset y2tics"}}},
     std::nullopt,
     std::nullopt,
     true},
    // Its own step once given stays through unset y2tics and set y2tics.
    {"ticStepY2",
     &axesOptions::ticStepY2,
     formField::ticStepY2,
     "auto",
     {{"auto", {}, {}}},
     number{1e-12, 1e12, false, "set y2tics ", {"set y2tics autofreq", "unset y2tics"}}},
    {"minorTicsY2",
     &axesOptions::minorTicsY2,
     formField::minorTicsY2,
     "auto",
     {{"auto", {}, {}}},
     number{1, 100, true, "set my2tics ", {"set my2tics default"}}},
    {"formatY2",
     &axesOptions::formatY2,
     formField::formatY2,
     "auto",
     {{"auto", {}, {}}},
     std::nullopt,
     text{"set format y2 ", "", {formatY2Home}}},
    {"logscaleY2",
     &axesOptions::logScaleY2,
     formField::logScaleY2,
     "off",
     {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale y2 ", {"unset logscale y2"}}},
    {"y2Low",
     &axesOptions::y2Low,
     formField::y2Low,
     "auto",
     {{"auto", {}, {}}},
     number{-1e300, 1e300, false, "set y2range [", {"set y2range [*:]"}, ":]"}},
    {"y2High",
     &axesOptions::y2High,
     formField::y2High,
     "auto",
     {{"auto", {}, {}}},
     number{-1e300, 1e300, false, "set y2range [:", {"set y2range [:*]"}, "]"}},
    {"y2Label",
     &axesOptions::y2Label,
     formField::y2Label,
     "",
     {{"", {}, {}}},
     std::nullopt,
     text{"set y2label ", "", {"set y2label"}}},
};

// Matches the whole word, case included, and gives null when the row has no such word, as for
// every value of a row without choices such as samples.
const axesOptionTable::choice *choiceOf(const row &option, const std::string &value)
{
    // Taken by reference, because the address returned must be that of the row's own choice and
    // not of a copy that ends with the loop.
    for (const auto &c : option.choices)
        if (value == c.word)
            return &c;
    return nullptr;
}

// Gives the number only when the row takes numbers, the whole text reads as one, and it lies
// within the bounds, both included. For minorTicsX, "3" gives 3, while "2.5" fails the integer
// test and "101" the upper bound.
std::optional<double> numberOf(const row &option, const std::string &value)
{
    if (!option.numeric)
        return std::nullopt;
    const number &n = *option.numeric;
    const std::optional<double> v = axesOptionTable::parsed(value);
    // The range is tested as a negated "within", because every comparison with a NaN is false:
    // "nan" parses as a number and is refused here, where "below low or above high" would let it
    // through.
    if (!v || !(*v >= n.low && *v <= n.high) || (n.integer && std::floor(*v) != *v))
        return std::nullopt;
    return v;
}

// A text a row takes: one line, short enough for a tick label.
bool isText(const row &option, const std::string &value)
{
    // The length 3 is given so that the zero byte belongs to the set searched for; without it the
    // string would end before that byte. The size counts bytes, not characters.
    return option.free && !value.empty() && value.size() <= 200 &&
           value.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

// Keeps the order of the table, which matters where a later line builds on an earlier one.
std::vector<std::string> linesOf(const std::vector<const char *> &lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace

// The order of the rows carries meaning: the key's place and box stand before key, and the grid
// before the minor tick counts that override it.
const std::vector<row> &axesOptionTable::rows() { return table; }

// The first match wins, so a key must appear in one row only. The pointer leads into the constant
// table and is null for an unknown key.
const row *axesOptionTable::find(std::string_view key)
{
    for (const row &option : table)
        if (key == option.key)
            return &option;
    return nullptr;
}

bool axesOptionTable::accepts(const row &option, const std::string &value)
{
    // An optional counts as true when it holds a value, whatever that value is, so "0" is accepted
    // for y2Low although the number is zero.
    return choiceOf(option, value) || numberOf(option, value) || isText(option, value);
}

// Compares the texts first, which settles defaults that are words, then the numbers, so that "1.0"
// counts as the default "1" of lineWidth.
bool axesOptionTable::atDefault(const row &option, const std::string &value)
{
    if (value == option.defaultValue)
        return true;
    const std::optional<double> v = numberOf(option, value);
    // The test of v comes first because two empty optionals compare equal: without it "major" of
    // the grid, which is no number and neither is "none", would pass for the default.
    return v && v == numberOf(option, option.defaultValue);
}

std::vector<std::string> axesOptionTable::settingLines(const row &option, const std::string &value)
{
    if (atDefault(option, value))
        return {};
    // Words go before texts, since a row with a free text would otherwise quote its own word as if
    // it were typed text.
    if (const choice *c = choiceOf(option, value))
        return linesOf(c->setting);
    // For dateFormatX the suffix " timedate" follows the quoted text; the other text rows have an
    // empty one.
    if (isText(option, value))
        return {option.free->setting + gnuplotString::quoted(value) + option.free->suffix};
    const std::optional<double> v = numberOf(option, value);
    // A null setting, as in lineWidth, must stop here, because a string cannot be built from a
    // null pointer.
    if (!v || !option.numeric->setting)
        return {};
    // The number is written anew from its value, not copied as typed. A y2Low of -5 becomes "set
    // y2range [-5:]" and a y2High of 20 "set y2range [:20]", so each end is set without touching
    // the other.
    return {option.numeric->setting + formatted(*v) + option.numeric->suffix};
}

// Here value is the one in force in gnuplot, not the one to come: what must be undone can depend
// on it, as the minor grid also needs its two tick settings put back.
std::vector<std::string> axesOptionTable::restoringLines(const row &option, const std::string &value)
{
    if (atDefault(option, value))
        return {};
    if (const choice *c = choiceOf(option, value))
        return linesOf(c->restoring);
    if (isText(option, value))
        return linesOf(option.free->restoring);
    // Also guards the dereference below, as a number is found only in a row that has a numeric
    // part.
    if (!numberOf(option, value))
        return {};
    const number &n = *option.numeric;
    // For logscaleX these unset the scale, give the range once and then free it again, in that
    // order.
    if (!n.restoring.empty())
        return linesOf(n.restoring);
    // With samples at 500 this sends "set samples 100". A row that relies on it needs a default
    // that parses, since the result is not checked, and no suffix, since none is added; y2Low and
    // y2High list their own restoring lines instead.
    if (n.setting)
        return {n.setting + formatted(*parsed(option.defaultValue))};
    // Reached by lineWidth, which set nothing in gnuplot and so leaves nothing to undo.
    return {};
}

std::string axesOptionTable::formatted(double value) { return numberText::exact(value); }

// Reads the same in every locale and knows no bounds; those are left to numberOf.
std::optional<double> axesOptionTable::parsed(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The reading must end exactly at the end of the text, so "5px" and "0,5" are refused, and a
    // number too large for a double, such as "1e999", sets the error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}
