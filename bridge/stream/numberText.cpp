// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberText.h"

#include <charconv>

namespace {

// Room for any double: 309 digits before the point, the asked digits
// after it, a sign, an exponent.
template <class... Format>
std::string written(double value, int digits, Format... format)
{
    std::string text(std::size_t(340 + (digits > 0 ? digits : 0)), '\0');
    const auto [end, problem] = std::to_chars(text.data(), text.data() + text.size(), value, format...);
    text.resize(problem == std::errc() ? std::size_t(end - text.data()) : 0);
    return text;
}

} // namespace

std::string numberText::exact(double value) { return written(value, 0); }

std::string numberText::significant(double value, int digits)
{
    return written(value, digits, std::chars_format::general, digits);
}

std::string numberText::fixed(double value, int decimals)
{
    return written(value, decimals, std::chars_format::fixed, decimals);
}
