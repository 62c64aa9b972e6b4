// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "axesLines.h"

#include "axesOptionTable.h"

#include <cctype>

namespace {

using table = axesOptionTable;

composedLine lineOf(const std::string &text, formField field)
{
    composedLine line;
    line.append(text, field);
    line.append("\n");
    return line;
}

// Measured on gnuplot 5.4: every style takes a width without a warning
// and draws thicker, except dots, which look the same, and errorbars of
// a function, which gnuplot refuses anyway.
struct widthUse {
    const char *style;
    bool file;
    bool function;
};

const widthUse widthUses[] = {
    {"points", true, true}, {"lines", true, true}, {"linespoints", true, true}, {"impulses", true, true},
    {"dots", false, false}, {"steps", true, true}, {"errorbars", true, false},  {"boxes", true, true},
};

bool hasLineBreak(const std::string &text) { return text.find_first_of("\n\r") != std::string::npos; }

// A bound the composer sends, or the empty text for one it leaves out.
std::string sentBound(const std::string &bound) { return hasLineBreak(bound) ? std::string() : bound; }

// True for a plain number at zero or below; an expression is gnuplot's to judge.
bool notPositive(const std::string &bound)
{
    const std::string::size_type first = bound.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    std::string text = bound.substr(first, bound.find_last_not_of(' ') + 1 - first);
    // parsed refuses a leading plus, so "+0" would otherwise pass for an expression.
    if (text.front() == '+')
        text.erase(0, 1);
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    // parsed also reads "inf" and "nan", so a digit or point must come first: "-inf" and "-a" stop
    // here, while "-1*a" goes on and then fails to parse as a whole.
    if (text.size() <= digits || !(std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.'))
        return false;
    const std::optional<double> value = table::parsed(text);
    return value && *value <= 0;
}

} // namespace

composition axesLines::settingLines(const axesOptions &now, const axesOptions &inForce)
{
    // Two lists, because one row's undo can touch what another row sets: leaving the minor grid
    // sends "set mxtics default", which must come before a "set mxtics 5" from minorTicsX.
    composition restoring;
    composition setting;
    for (const table::row &option : table::rows()) {
        const std::string &value = now.*option.member;
        const std::string &before = inForce.*option.member;
        if (!table::accepts(option, value)) {
            // An unusable value yields only this diagnostic; the undo of the old value is skipped
            // too.
            setting.add(diagnostic{diagnostic::id::unusableOption, option.field, value});
            continue;
        }
        // From topLeft to below the undo lines match, so none is sent. From topLeft to topRight
        // the new value is the default, which has no setting line, so the undo must go out.
        const auto undo = table::restoringLines(option, before);
        // A value whose own restoring lines are the same replaces the old one.
        if (value != before && table::accepts(option, before) &&
            (table::atDefault(option, value) || undo != table::restoringLines(option, value)))
            for (const std::string &line : undo)
                restoring.add(lineOf(line, option.field));
        for (const std::string &line : table::settingLines(option, value))
            setting.add(lineOf(line, option.field));
    }
    restoring.steps.insert(restoring.steps.end(), setting.steps.begin(), setting.steps.end());
    return restoring;
}

axesOptions axesLines::inUse(axesOptions chosen, bool y2Used, bool timeAxis)
{
    static const axesOptions defaults;
    chosen.y2Axis = y2Used ? "used" : "unused";
    if (!y2Used)
        for (std::string axesOptions::*y2 :
             {&axesOptions::ticStepY2, &axesOptions::minorTicsY2, &axesOptions::formatY2, &axesOptions::logScaleY2,
              &axesOptions::y2Low, &axesOptions::y2High, &axesOptions::y2Label})
            chosen.*y2 = defaults.*y2;
    if (timeAxis)
        chosen.formatX = defaults.formatX;
    else
        chosen.dateFormatX = defaults.dateFormatX;
    return chosen;
}

composedLine axesLines::widthClause(const std::string &style, bool function, const axesOptions &options)
{
    composedLine clause;
    const table::row &option = *table::find("lineWidth");
    if (!table::accepts(option, options.lineWidth) || table::atDefault(option, options.lineWidth))
        return clause;
    for (const widthUse &use : widthUses) {
        if (style == use.style && (function ? use.function : use.file)) {
            clause.append(" lw ");
            clause.append(table::formatted(*table::parsed(options.lineWidth)), formField::lineWidth);
        }
    }
    return clause;
}

std::optional<diagnostic> axesLines::logRangeProblem(const axesOptions &options, const std::array<range, 3> &ranges)
{
    const struct {
        const char *name;
        const char *key;
        const std::string &logScale;
    } axes[] = {{"X", "logscaleX", options.logScaleX},
                {"Y", "logscaleY", options.logScaleY},
                {"Z", "logscaleZ", options.logScaleZ}};
    // gnuplot reads the brackets in order as x, y and z, whichever fields they came from;
    // axis counts the brackets sent, no more than there are axes.
    std::size_t axis = 0;
    for (auto range = ranges.begin(); range != ranges.end() && axis < std::size(axes); ++range) {
        const std::string start = sentBound(range->start);
        const std::string end = sentBound(range->end);
        if (start.empty() && end.empty())
            continue;
        const table::row &option = *table::find(axes[axis].key);
        if (table::accepts(option, axes[axis].logScale) && !table::atDefault(option, axes[axis].logScale)) {
            if (notPositive(start))
                return diagnostic{diagnostic::id::logScaleRangeNotPositive, range->startField, axes[axis].name};
            if (notPositive(end))
                return diagnostic{diagnostic::id::logScaleRangeNotPositive, range->endField, axes[axis].name};
        }
        ++axis;
    }
    return std::nullopt;
}
