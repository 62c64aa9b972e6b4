// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results as the figure writes them: the digits the error supports,
// in either notation.
#include "fitResultText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct textCase {
    const char *name;
    double value;
    double error;
    const char *plusMinus;
    const char *parentheses;
};

const textCase textCases[] = {
    {"thousands", 3984.2, 22.4, "a = 3984 ± 22", "a = 3.98(2)×10³"},
    {"negative", -3984.2, 22.4, "a = -3984 ± 22", "a = -3.98(2)×10³"},
    {"small", 0.0012343, 0.0000271, "a = 0.001234 ± 0.000027", "a = 1.23(3)×10⁻³"},
    {"units", 2.5, 0.14, "a = 2.50 ± 0.14", "a = 2.5(1)"},
    // The error's one digit rounds up to 10: one place higher.
    {"errorRoundsUp", 123.456, 0.96, "a = 123.46 ± 0.96", "a = 1.23(1)×10²"},
    // The value rounds up to the next power of ten.
    {"valueRoundsUp", 9996, 22, "a = 9996 ± 22", "a = 1.000(2)×10⁴"},
    // An error beyond the value: the value to the error's digit.
    {"errorBeyondValue", 5, 30, "a = 5 ± 30", "a = 1(3)×10¹"},
    {"noError", 1.25, 0, "a = 1.25", "a = 1.25"},
    {"infiniteError", 1.25, HUGE_VAL, "a = 1.25", "a = 1.25"},
};

class resultText : public ::testing::TestWithParam<textCase>
{
};

TEST_P(resultText, hasTheDigitsTheErrorSupports)
{
    const textCase &c = GetParam();
    EXPECT_EQ(fitResultText::line("a", c.value, c.error, fitResultText::notation::plusMinus), c.plusMinus);
    EXPECT_EQ(fitResultText::line("a", c.value, c.error, fitResultText::notation::parentheses), c.parentheses);
}

INSTANTIATE_TEST_SUITE_P(values, resultText, ::testing::ValuesIn(textCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
