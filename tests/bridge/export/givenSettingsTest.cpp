// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks and key the user's own commands set, read as gnuplot reads them.
#include "givenSettings.h"

#include <gtest/gtest.h>

namespace {

// Feeds lists of gnuplot commands to givenSettings::of and checks which of the X tics, the Y tics
// and the key it reports as set by the user. Each row below becomes one test that compares all
// three flags, so a row also pins what must stay false.
struct givenCase {
    const char *name;
    std::vector<std::string> commands;
    bool xTics, yTics, key;
};

void PrintTo(const givenCase &c, std::ostream *os) { *os << c.name; }

// An unset counts as a choice too, so turning the tics or the key off still raises the flag. Order
// matters: in aResetForgets the abbreviated reset drops the xtics and key before it, and only the
// ytics after it remain.
const givenCase givenCases[] = {
    {"nothing", {"set grid", "plot x"}, false, false, false},
    {"xTicsAbbreviated", {"set xti 5"}, true, false, false},
    {"yTicsUnset", {"uns ytic"}, false, true, false},
    {"bothByTics", {"set tics out"}, true, true, false},
    {"mirroredAxesAreOthers", {"set x2tics 5", "set y2tics", "set mxtics 5"}, false, false, false},
    {"aFormatOfX", {"set fo x '%.1f'"}, true, false, false},
    {"aFormatOfEveryAxis", {"set format '%.1f'"}, true, true, false},
    {"aFormatOfXY", {"set form xy"}, true, true, false},
    {"theKey", {"set k left"}, false, false, true},
    {"theKeyUnset", {"unset key"}, false, false, true},
    {"aStatementAfterASemicolon", {"set grid; set xtics 2"}, true, false, false},
    {"aResetForgets", {"set xtics 5", "set key box", "res", "set ytics 3"}, false, true, false},
    {"aCommentIsNoCommand", {"set grid # set xtics 5"}, false, false, false},
};

class given : public ::testing::TestWithParam<givenCase>
{
};

TEST_P(given, areReadAsGnuplotReadsThem)
{
    const givenCase &c = GetParam();
    const givenSettings g = givenSettings::of(c.commands);
    EXPECT_EQ(g.xTics, c.xTics);
    EXPECT_EQ(g.yTics, c.yTics);
    EXPECT_EQ(g.key, c.key);
}

INSTANTIATE_TEST_SUITE_P(givenSettings, given, ::testing::ValuesIn(givenCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
