#include "axesOptionTable.h"

#include <charconv>
#include <cmath>

namespace {

using row = axesOptionTable::row;
using number = axesOptionTable::number;

// Measured on gnuplot 5.4. After "set key below" a bare "set key top
// right" is ignored, so every place names its region and direction; the
// default region is "fixed", which "inside" is not in 3D.
const char *const keyHome = "set key fixed right top vertical";

// Minor tics are off on linear axes until asked for, so the minor grid
// needs them; "default" gives log axes theirs back.
//
// A log scale on x or y leaves gnuplot sampling functions over [0:10]
// where it took [-10:10] before, until that range is given once.
const std::vector<row> table = {
    {"logscaleX", &axesOptions::logScaleX, formField::logScaleX, "off", {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale x ", {"unset logscale x", "set xrange [-10:10]", "set xrange [*:*]"}}},
    {"logscaleY", &axesOptions::logScaleY, formField::logScaleY, "off", {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale y ", {"unset logscale y", "set yrange [-10:10]", "set yrange [*:*]"}}},
    {"logscaleZ", &axesOptions::logScaleZ, formField::logScaleZ, "off", {{"off", {}, {}}},
     number{1.01, 1e6, false, "set logscale z ", {"unset logscale z"}}},
    {"grid", &axesOptions::grid, formField::grid, "none",
     {{"none", {}, {}},
      {"major", {"set grid xtics ytics"}, {"unset grid"}},
      {"minor", {"set grid xtics ytics mxtics mytics", "set mxtics", "set mytics"},
       {"unset grid", "set mxtics default", "set mytics default"}}},
     std::nullopt},
    {"keyPlace", &axesOptions::keyPlace, formField::keyPlace, "topRight",
     {{"topRight", {}, {}},
      {"topLeft", {"set key fixed left top vertical"}, {keyHome}},
      {"bottomLeft", {"set key fixed left bottom vertical"}, {keyHome}},
      {"bottomRight", {"set key fixed right bottom vertical"}, {keyHome}},
      {"outsideRight", {"set key outside right top vertical"}, {keyHome}},
      {"below", {"set key below"}, {keyHome}}},
     std::nullopt},
    {"keyBox", &axesOptions::keyBox, formField::keyBox, "no",
     {{"no", {}, {}}, {"yes", {"set key box"}, {"set key nobox"}}}, std::nullopt},
    // After the key's place and box, each of which shows the key again.
    {"key", &axesOptions::key, formField::keyShown, "shown",
     {{"shown", {}, {}}, {"hidden", {"unset key"}, {"set key on"}}}, std::nullopt},
    {"samples", &axesOptions::samples, formField::samples, "100", {},
     number{2, 100000, true, "set samples ", {}}},
    {"isosamples", &axesOptions::isosamples, formField::isosamples, "10", {},
     number{2, 1000, true, "set isosamples ", {}}},
    {"surface", &axesOptions::surface, formField::surface, "wireframe",
     {{"wireframe", {}, {}},
      {"hidden", {"set hidden3d"}, {"unset hidden3d"}},
      {"pm3d", {"set pm3d implicit"}, {"unset pm3d"}}},
     std::nullopt},
    {"colourBox", &axesOptions::colourBox, formField::colourBox, "shown",
     {{"shown", {}, {}}, {"hidden", {"unset colorbox"}, {"set colorbox"}}}, std::nullopt},
    {"lineWidth", &axesOptions::lineWidth, formField::lineWidth, "1", {}, number{0.1, 50, false, nullptr, {}}},
};

const axesOptionTable::choice *choiceOf(const row &option, const std::string &value)
{
    for (const auto &c : option.choices)
        if (value == c.word)
            return &c;
    return nullptr;
}

std::optional<double> numberOf(const row &option, const std::string &value)
{
    if (!option.numeric)
        return std::nullopt;
    const number &n = *option.numeric;
    const std::optional<double> v = axesOptionTable::parsed(value);
    if (!v || !(*v >= n.low && *v <= n.high) || (n.integer && std::floor(*v) != *v))
        return std::nullopt;
    return v;
}

std::vector<std::string> linesOf(const std::vector<const char *> &lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace

const std::vector<row> &axesOptionTable::rows()
{
    return table;
}

const row *axesOptionTable::find(std::string_view key)
{
    for (const row &option : table)
        if (key == option.key)
            return &option;
    return nullptr;
}

bool axesOptionTable::accepts(const row &option, const std::string &value)
{
    return choiceOf(option, value) || numberOf(option, value);
}

bool axesOptionTable::atDefault(const row &option, const std::string &value)
{
    if (value == option.defaultValue)
        return true;
    const std::optional<double> v = numberOf(option, value);
    return v && v == numberOf(option, option.defaultValue);
}

std::vector<std::string> axesOptionTable::settingLines(const row &option, const std::string &value)
{
    if (atDefault(option, value))
        return {};
    if (const choice *c = choiceOf(option, value))
        return linesOf(c->setting);
    const std::optional<double> v = numberOf(option, value);
    if (!v || !option.numeric->setting)
        return {};
    return {option.numeric->setting + formatted(*v)};
}

std::vector<std::string> axesOptionTable::restoringLines(const row &option, const std::string &value)
{
    if (atDefault(option, value))
        return {};
    if (const choice *c = choiceOf(option, value))
        return linesOf(c->restoring);
    if (!numberOf(option, value))
        return {};
    const number &n = *option.numeric;
    if (!n.restoring.empty())
        return linesOf(n.restoring);
    if (n.setting)
        return {n.setting + formatted(*parsed(option.defaultValue))};
    return {};
}

std::string axesOptionTable::formatted(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> axesOptionTable::parsed(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}
