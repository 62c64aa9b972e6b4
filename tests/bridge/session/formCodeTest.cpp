// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's code fields read as one expression in its place.
#include "formCode.h"
#include "formCodeCases.h"

#include <gtest/gtest.h>

namespace {

class formCodeValue : public ::testing::TestWithParam<formCodeCase>
{
};

TEST_P(formCodeValue, staysInPlaceOrIsRefused)
{
    EXPECT_EQ(formCode::isOneExpression(GetParam().value), GetParam().staysInPlace) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(table, formCodeValue, ::testing::ValuesIn(formCodeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(formCode, everyControlCharacterIsRefusedAndTextBeyondAsciiTaken)
{
    for (int c = 1; c < 0x20; ++c)
        EXPECT_FALSE(formCode::isOneExpression("1" + std::string(1, char(c)) + "2")) << c;
    EXPECT_FALSE(formCode::isOneExpression("1\x7f"));
    EXPECT_TRUE(formCode::isOneExpression("strlen('Grüße') + α"));
}

} // namespace
