// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "curveSpec.h"

#include <string>
#include <utility>
#include <vector>

// The curves' choices as one line of text each, to keep them in the
// settings and in sessions: key=value entries between semicolons, curves
// between bars, a backslash before any of \ ; | = in a value. Reading is
// strict: a text that does not read back whole is refused.
class curveText
{
public:
    static std::string ofLooks(const std::vector<curveLook> &looks);
    static bool toLooks(const std::string &text, std::vector<curveLook> &looks);
    static std::string ofCurves(const std::vector<plotCurve> &curves);
    static bool toCurves(const std::string &text, std::vector<plotCurve> &curves);

    // A look's values each within what the Curves dialog offers.
    static bool usable(const curveLook &look);
    // An error column choice as the dialog's field shows it: "", "3" or "3:4".
    static std::string ofErrors(const errorColumns &errors);
    static bool toErrors(const std::string &text, errorColumns &errors);

    // key=value entries between semicolons, escaped as a curve's are.
    using entries = std::vector<std::pair<std::string, std::string>>;
    static std::string ofEntries(const entries &list);
    static bool toEntries(const std::string &text, entries &list);
};
