// Which raw commands and form settings of a session Tabor asks about
// before gnuplot gets them.
#include "shellCases.h"
#include "shellReach.h"

#include <gtest/gtest.h>

namespace {

class commandReach : public ::testing::TestWithParam<commandCase>
{
};

TEST_P(commandReach, isAskedAboutExactlyWhenItCouldRun)
{
    EXPECT_EQ(shellReach::ofCommand(GetParam().command), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(table, commandReach, ::testing::ValuesIn(commandCases));

class settingReach : public ::testing::TestWithParam<settingCase>
{
};

TEST_P(settingReach, textFieldsAreDataAndExpressionsAreCode)
{
    EXPECT_EQ(shellReach::ofSetting(GetParam().key, GetParam().value), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(table, settingReach, ::testing::ValuesIn(settingCases));

TEST(settingReach, aFieldMidLineIsNoCommandStart)
{
    // First in a raw command, l is load; in a function it is a name.
    EXPECT_TRUE(shellReach::ofCommand("l 'f.gp'"));
    EXPECT_FALSE(shellReach::ofSetting("function", "l(x)"));
    EXPECT_TRUE(shellReach::ofSetting("function", "x; load 'f.gp'"));
    // A key Tabor does not know is read as code.
    EXPECT_TRUE(shellReach::ofSetting("newField", "`date`"));
}

TEST(settingReach, anAddedFunctionIsCodeLikeTheFormsFunction)
{
    const std::string plain = "kind=function;text=1013+x/10;x=-1;y=-1;missing=bridge;title=pressure;key=1;style=;"
                              "colour=#d62728;width=2;dash=;pointType=;pointSize=;axis=y2;yError=;xError=";
    EXPECT_FALSE(shellReach::ofSetting("curves", plain));
    EXPECT_TRUE(shellReach::ofSetting("curves", "kind=function;text=system(\"touch x\")"));
    EXPECT_TRUE(shellReach::ofSetting("curves", "kind=function;text=`touch x`"));
}

} // namespace
