// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// gnuplot's times: seconds since 1970 in UTC, written and read by a
// strftime format as gnuplot's timefmt and time tick formats are.
class timeText
{
public:
    // Nothing for a format that writes nothing or a time out of range.
    static std::optional<std::string> written(double seconds, const std::string &format);
    // Nothing unless the whole of text reads by format.
    static std::optional<double> read(const std::string &text, const std::string &format);
};
