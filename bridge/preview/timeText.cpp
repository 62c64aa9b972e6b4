// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeText.h"

#include <cmath>
#include <ctime>

std::optional<std::string> timeText::written(double seconds, const std::string &format)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15 || format.empty())
        return std::nullopt;
    const auto whole = std::time_t(std::floor(seconds));
    std::tm parts{};
    if (!gmtime_r(&whole, &parts))
        return std::nullopt;
    char text[256];
    const std::size_t length = std::strftime(text, sizeof text, format.c_str(), &parts);
    if (length == 0)
        return std::nullopt;
    return std::string(text, length);
}

std::optional<double> timeText::read(const std::string &text, const std::string &format)
{
    std::tm parts{};
    // A date alone is midnight of the first day of its month or year.
    parts.tm_mday = 1;
    const char *end = strptime(text.c_str(), format.c_str(), &parts);
    if (!end || *end != '\0')
        return std::nullopt;
    return double(timegm(&parts));
}
