// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitResultText.h"

#include "fitReport.h"
#include "numberText.h"

#include <cmath>

namespace {

// The power of ten as superscript digits.
std::string superscript(int power)
{
    // Each digit takes several bytes in UTF-8, so the table holds strings, not characters. The
    // sign is written apart, which keeps every index within 0 to 9.
    static const char *const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = power < 0 ? "⁻" : "";
    for (char c : std::to_string(std::abs(power)))
        text += digits[c - '0'];
    return text;
}

std::string plusMinus(double value, double error)
{
    const auto pair = fitReport::rounded(value, error);
    return pair.first + " ± " + pair.second;
}

std::string parentheses(double value, double error)
{
    int place = int(std::floor(std::log10(error)));
    long digit = std::lround(error / std::pow(10.0, place));
    // An error of 0.097 rounds to 10 hundredths, so it becomes 1 tenth and the value is rounded to
    // tenths too.
    if (digit >= 10) {
        ++place;
        digit = 1;
    }
    const double unit = std::pow(10.0, place);
    const double rounded = std::round(value / unit) * unit;
    // For 3984 and 22 the place is 1 and the digit 2; the value rounds to 3980, whose power is 3.
    // The mantissa gets 3 - 1 = 2 decimals: 3.98(2)×10³.
    const int power = rounded != 0 ? int(std::floor(std::log10(std::fabs(rounded)))) : place;
    // A value rounded to nothing stands in the error's place.
    const std::string mantissa = numberText::fixed(rounded / std::pow(10.0, power), power - place);
    return mantissa + "(" + std::to_string(digit) + ")" + (power != 0 ? "×10" + superscript(power) : "");
}

} // namespace

std::string fitResultText::line(const std::string &name, double value, double error, notation how)
{
    // Both notations take the logarithm of the error, so it must be finite and above 0.
    if (!std::isfinite(value) || !std::isfinite(error) || error <= 0)
        return name + " = " + numberText::significant(value, 6);
    return name + " = " + (how == notation::plusMinus ? plusMinus(value, error) : parentheses(value, error));
}
