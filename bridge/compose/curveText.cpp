// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "curveText.h"

#include "axesOptionTable.h"
#include "curveClause.h"
#include "figureText.h"

#include <cctype>
#include <charconv>

namespace {

using entries = std::vector<std::pair<std::string, std::string>>;

// Puts a backslash before each character the format uses, so a value passes unbroken through the
// splits at bars, semicolons and equals signs: a;b=c becomes a\;b\=c. The backslash is escaped
// too, or a value ending in one would swallow the mark after it.
std::string escaped(const std::string &value)
{
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == ';' || c == '|' || c == '=')
            out += '\\';
        out += c;
    }
    return out;
}

// Splits at each unescaped mark, keeping the escapes for the next level.
std::vector<std::string> pieces(const std::string &text, char mark)
{
    // Starting with one empty piece means empty text yields one piece, not none, and a trailing
    // mark yields an empty last piece. Callers that take empty text as an empty list must test for
    // it first.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The pair is copied whole, so an escaped mark never splits. A lone backslash at the very
        // end has no partner and is kept as an ordinary character.
        if (text[i] == '\\' && i + 1 < text.size()) {
            out.back() += text[i];
            out.back() += text[++i];
        } else if (text[i] == mark) {
            out.emplace_back();
        } else {
            out.back() += text[i];
        }
    }
    return out;
}

// Takes off one level of escapes, so it may run only after the last split; any earlier, and marks
// inside a value would split it.
std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        out += text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
    return out;
}

bool toEntries(const std::string &text, entries &out)
{
    out.clear();
    if (text.empty())
        return true;
    for (const std::string &piece : pieces(text, ';')) {
        const std::vector<std::string> keyValue = pieces(piece, '=');
        // Exactly one unescaped equals sign is required. "title=" passes with an empty value,
        // while "title" and "a=b=c" are refused, as is the empty piece after a trailing semicolon.
        // On refusal, out keeps the entries read so far.
        if (keyValue.size() != 2)
            return false;
        out.emplace_back(unescaped(keyValue[0]), unescaped(keyValue[1]));
    }
    return true;
}

// Only values are escaped; keys go out as they are, so a key must hold none of the marks.
std::string ofEntries(const entries &list)
{
    std::string text;
    for (const auto &[key, value] : list)
        text += (text.empty() ? "" : ";") + key + "=" + escaped(value);
    return text;
}

// The whole text must be the number: "3x", " 3" and "+3" all fail. value may already be
// overwritten when the range test fails, so callers must not use it after false.
bool toInt(const std::string &text, int low, int high, int &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value >= low && value <= high;
}

bool inRange(const std::string &text, double low, double high)
{
    // Empty means the curve makes no choice of its own, which is valid whatever the range.
    if (text.empty())
        return true;
    const auto value = axesOptionTable::parsed(text);
    return value && *value >= low && *value <= high;
}

bool isColour(const std::string &text)
{
    if (text.empty())
        return true;
    if (text.size() != 7 || text.front() != '#')
        return false;
    // The cast matters because isxdigit is undefined for a negative char other than EOF.
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// The highest column accepted for x, y and the error columns.
constexpr int lastColumn = 1000;

// Writes every key, even with an empty value, so a look without choices still gives text and
// differs from an empty list. The keys must match those takeLookEntry reads.
entries lookEntries(const curveLook &look)
{
    entries list = {{"title", look.title},
                    {"key", look.inKey ? "1" : "0"},
                    {"style", look.style},
                    {"colour", look.colour},
                    {"width", look.lineWidth},
                    {"dash", look.dash},
                    {"pointType", look.pointType},
                    {"pointSize", look.pointSize},
                    {"axis", look.y2 ? "y2" : "y1"},
                    {"yError", curveText::ofErrors(look.yError)},
                    {"xError", curveText::ofErrors(look.xError)}};
    const entries figure = figureText::of(look.figure);
    list.insert(list.end(), figure.begin(), figure.end());
    return list;
}

// One entry of a look; false for a key that is not a look's or a bad value.
bool takeLookEntry(curveLook &look, const std::string &key, const std::string &value)
{
    // Text values are stored unchecked here and judged later by usable. A key whose value fails
    // its own test, such as axis=y3, falls through to the figure's settings. A repeated key
    // overwrites the earlier value.
    if (key == "title")
        look.title = value;
    else if (key == "key" && (value == "0" || value == "1"))
        look.inKey = value == "1";
    else if (key == "style")
        look.style = value;
    else if (key == "colour")
        look.colour = value;
    else if (key == "width")
        look.lineWidth = value;
    else if (key == "dash")
        look.dash = value;
    else if (key == "pointType")
        look.pointType = value;
    else if (key == "pointSize")
        look.pointSize = value;
    else if (key == "axis" && (value == "y1" || value == "y2"))
        look.y2 = value == "y2";
    else if (key == "yError")
        return curveText::toErrors(value, look.yError);
    else if (key == "xError")
        return curveText::toErrors(value, look.xError);
    else
        return figureText::take(look.figure, key, value);
    return true;
}

} // namespace

// Bounds are inclusive. A line break in the title is refused because the choices are kept as one
// line. Error columns are not tested here; toErrors bounds them while reading.
bool curveText::usable(const curveLook &look)
{
    return (look.style.empty() || curveClause::findStyle(look.style)) && isColour(look.colour) &&
           inRange(look.lineWidth, 0.1, 50) && inRange(look.dash, 1, 20) && inRange(look.pointType, 0, 100) &&
           inRange(look.pointSize, 0.1, 20) && look.title.find_first_of("\n\r") == std::string::npos;
}

std::string curveText::ofErrors(const errorColumns &errors)
{
    switch (errors.what) {
    case errorColumns::kind::none: return std::string();
    case errorColumns::kind::one: return std::to_string(errors.column);
    case errorColumns::kind::lowHigh: return std::to_string(errors.low) + ":" + std::to_string(errors.high);
    }
    return std::string();
}

bool curveText::toErrors(const std::string &text, errorColumns &errors)
{
    // The reset drops any earlier choice, so empty text means no errors. After a failure the
    // result may be half filled.
    errors = errorColumns();
    if (text.empty())
        return true;
    const std::string::size_type colon = text.find(':');
    if (colon == std::string::npos) {
        errors.what = errorColumns::kind::one;
        return toInt(text, 1, lastColumn, errors.column);
    }
    // Splits at the first colon: "3:4" gives low 3 and high 4, while "3:4:5" fails because "4:5"
    // is not a whole number, and ":4" fails on its empty low part.
    errors.what = errorColumns::kind::lowHigh;
    return toInt(text.substr(0, colon), 1, lastColumn, errors.low) &&
           toInt(text.substr(colon + 1), 1, lastColumn, errors.high);
}

std::string curveText::ofLooks(const std::vector<curveLook> &looks)
{
    std::string text;
    for (std::size_t i = 0; i < looks.size(); ++i)
        text += (i ? "|" : "") + ofEntries(lookEntries(looks[i]));
    return text;
}

bool curveText::toLooks(const std::string &text, std::vector<curveLook> &looks)
{
    looks.clear();
    if (text.empty())
        return true;
    for (const std::string &piece : pieces(text, '|')) {
        entries list;
        // A fresh look for each piece, so keys missing from the text keep their defaults.
        curveLook look;
        if (!toEntries(piece, list))
            return false;
        for (const auto &[key, value] : list)
            if (!takeLookEntry(look, key, value))
                return false;
        // Tested once all entries are in. On refusal, looks still holds the looks read before this
        // one.
        if (!usable(look))
            return false;
        looks.push_back(look);
    }
    return true;
}

// The layout, copy and grid are not written, so a curve read back has them at their defaults.
std::string curveText::ofCurves(const std::vector<plotCurve> &curves)
{
    std::string text;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const plotCurve &c = curves[i];
        entries list = {{"kind", c.kind == plotCurve::source::file ? "file" : "function"},
                        {"text", c.text},
                        {"x", std::to_string(c.xColumn)},
                        {"y", std::to_string(c.yColumn)},
                        {"missing", c.breaksAtMissing ? "break" : "bridge"}};
        const entries look = lookEntries(c.look);
        list.insert(list.end(), look.begin(), look.end());
        text += (i ? "|" : "") + ofEntries(list);
    }
    return text;
}

bool curveText::toCurves(const std::string &text, std::vector<plotCurve> &curves)
{
    curves.clear();
    if (text.empty())
        return true;
    for (const std::string &piece : pieces(text, '|')) {
        entries list;
        plotCurve c;
        // Stays false without a text entry, so a curve with no file name or expression is refused.
        bool named = false;
        if (!toEntries(piece, list))
            return false;
        for (const auto &[key, value] : list) {
            bool ok = true;
            if (key == "kind" && (value == "file" || value == "function"))
                c.kind = value == "file" ? plotCurve::source::file : plotCurve::source::function;
            else if (key == "text")
                named = !(c.text = value).empty() && value.find_first_of("\n\r") == std::string::npos;
            else if (key == "x")
                ok = toInt(value, plotCurve::detected, lastColumn, c.xColumn);
            else if (key == "y")
                ok = toInt(value, plotCurve::detected, lastColumn, c.yColumn);
            else if (key == "missing" && (value == "break" || value == "bridge"))
                c.breaksAtMissing = value == "break";
            else
                ok = takeLookEntry(c.look, key, value);
            if (!ok)
                return false;
        }
        if (!named || !usable(c.look))
            return false;
        curves.push_back(c);
    }
    return true;
}

// The leading :: reaches the file's own function; without it the member would call itself without
// end.
std::string curveText::ofEntries(const entries &list) { return ::ofEntries(list); }

bool curveText::toEntries(const std::string &text, entries &list) { return ::toEntries(text, list); }
