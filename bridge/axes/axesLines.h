// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axesOptions.h"
#include "composedLine.h"
#include "composition.h"

#include <array>
#include <optional>
#include <string>

// What the Axes and Key choices add to a plot.
class axesLines
{
public:
    // First, once, the lines that undo what inForce set and now does not
    // hold; then, on every plot, the setting line of every choice away
    // from gnuplot's default.
    static composition settingLines(const axesOptions &now, const axesOptions &inForce);
    // The choices as they apply to a plot: Y2's only when a curve is drawn
    // against it, X's date format only on an axis of dates and its number
    // format only on another.
    static axesOptions inUse(axesOptions chosen, bool y2Used, bool timeAxis);
    // " lw <width>" for a clause drawn in style when the width is not the
    // default and the style takes one; empty otherwise.
    static composedLine widthClause(const std::string &style, bool function, const axesOptions &options);
    // The form's X, Y and Z ranges, in that order, as typed.
    struct range {
        const std::string &start;
        const std::string &end;
        formField startField;
        formField endField;
    };
    // A range bound of the form, as gnuplot reads the ranges, at zero or
    // below on an axis with a log scale.
    static std::optional<diagnostic> logRangeProblem(const axesOptions &options, const std::array<range, 3> &ranges);
};
