// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which raw commands and form settings of a session Tabor asks about
// before gnuplot gets them.
#include "shellCases.h"
#include "shellReach.h"

#include <gtest/gtest.h>

namespace {

// Table-driven checks compare shellReach's answers with fixed expectations, without starting
// gnuplot. Commands and settings come from the tables shared with the gnuplot test; the first
// reaching line and the kinds of code have tables of their own here. The TestWithParam classes are
// empty fixtures that only carry a row type: INSTANTIATE_TEST_SUITE_P feeds them rows, and the
// TEST_P body reads one through GetParam().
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

// The prefix names this suite table/settingReach, which keeps it apart from the plain TEST cases
// below that use the bare name settingReach and another fixture.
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
    // The entry is full of semicolons and its colour starts with #, yet it must pass: here
    // semicolons separate pairs, not gnuplot commands.
    EXPECT_FALSE(shellReach::ofSetting("curves", plain));
    EXPECT_TRUE(shellReach::ofSetting("curves", "kind=function;text=system(\"touch x\")"));
    EXPECT_TRUE(shellReach::ofSetting("curves", "kind=function;text=`touch x`"));
}

struct firstCase {
    const char *command;
    const char *first; // nullptr: none
};

void PrintTo(const firstCase &c, std::ostream *os) { *os << c.command; }

const firstCase firstCases[] = {
    {"set grid\nset print 'bashrc' append\nprint 'touch ran'\nunset print", "set print 'bashrc' append"},
    {"set grid\nset \\\noutput 'thesis.tex'", "set output 'thesis.tex'"},
    {"set grid\nset key left", nullptr},
    {"do for [i=1:1] {\nprint 1\nsystem('touch x')\n}", "system('touch x')"},
};

class firstReaching : public ::testing::TestWithParam<firstCase>
{
};

// The line is not always a slice of the input: set, a backslash and output on the next line come
// back joined as set output 'thesis.tex'. A line inside do braces comes back alone.
TEST_P(firstReaching, namesTheLineAsGnuplotReadsIt)
{
    const std::optional<std::string> line = shellReach::firstReaching(GetParam().command);
    // A null first is split off because building a std::string from nullptr is undefined.
    if (GetParam().first)
        EXPECT_EQ(line, std::optional<std::string>(GetParam().first));
    else
        EXPECT_EQ(line, std::nullopt);
    // Both functions must agree, so that a command that is asked about has a line to name.
    EXPECT_EQ(line.has_value(), shellReach::ofCommand(GetParam().command));
}

INSTANTIATE_TEST_SUITE_P(table, firstReaching, ::testing::ValuesIn(firstCases));

struct codeCase {
    const char *code;
    // One value stands for the whole text, so the rows also fix which kind wins: 1; save
    // 'thesis.tex'; set size 1 both adds commands and names a file, and must give file, not
    // command.
    shellReach::reach reach;
};

void PrintTo(const codeCase &c, std::ostream *os) { *os << c.code; }

// The form's code, as the preview checks it before it draws.
const codeCase codeCases[] = {
    {"sin(x)/x", shellReach::reach::none},
    {"1013+x/10", shellReach::reach::none},
    {"-1", shellReach::reach::none},
    {"", shellReach::reach::none},
    {"real(system(\"touch x; echo 1\"))*x", shellReach::reach::shell},
    {"`touch x`", shellReach::reach::shell},
    {"@m", shellReach::reach::shell},
    {"$f(x)", shellReach::reach::shell},
    {"'<touch x'", shellReach::reach::shell},
    {"x, '/etc/passwd'", shellReach::reach::file},
    {"1; save 'thesis.tex'; set size 1", shellReach::reach::file},
    {"x; print 1", shellReach::reach::command},
    {"x\nprint 1", shellReach::reach::command},
};

class codeReach : public ::testing::TestWithParam<codeCase>
{
};

TEST_P(codeReach, saysWhatTheCodeCouldDo) { EXPECT_EQ(shellReach::ofCode(GetParam().code), GetParam().reach); }

INSTANTIATE_TEST_SUITE_P(table, codeReach, ::testing::ValuesIn(codeCases));

} // namespace
