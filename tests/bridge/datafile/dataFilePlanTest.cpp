// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFilePlan.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A file, the choices made for it and the plan expected. There is one entry in usings for each
// series, and an empty one means that gnuplot's own default columns will do. skip counts the lines
// above the data that gnuplot has to pass over.
struct planCase {
    const char *name;
    std::string contents;
    dataFileOptions choices;
    bool threeD;
    std::vector<std::string> usings;
    std::vector<std::string> titles;
    int skip = 0;
    std::string timeFormat{};
};

void PrintTo(const planCase &c, std::ostream *os) { *os << c.name; }

// Choices with the columns set and the rest at their defaults. An empty ys leaves the y columns to
// the file, as z is left to it unless given.
dataFileOptions columns(int x, std::vector<int> ys, int z = dataFileOptions::detected)
{
    dataFileOptions choices;
    choices.xColumn = x;
    choices.yColumns = std::move(ys);
    choices.zColumn = z;
    return choices;
}

class plan : public ::testing::TestWithParam<planCase>
{
};

TEST_P(plan, asksGnuplotForTheChosenColumns)
{
    const planCase &c = GetParam();
    // The same choices go to the sniffer and to the plan, since both take them into account. The
    // contents count as a whole file, so a last line without a break would be kept.
    const dataFilePlan p = dataFilePlan::make(c.choices, dataFileSniffer::sniff(c.contents, true, c.choices), c.threeD);
    std::vector<std::string> usings;
    // Comparing whole vectors checks the number of series too: columns 2 and 3 chosen as y must
    // give exactly two entries, "" and "1:3".
    for (std::size_t i = 0; i < p.series(); ++i)
        usings.push_back(p.usingText(i));
    EXPECT_EQ(usings, c.usings);
    EXPECT_EQ(p.titles, c.titles);
    EXPECT_EQ(p.skip, c.skip);
    EXPECT_EQ(p.timeFormat, c.timeFormat);
}

// Four columns of numbers under one header line, which is why the cases using it expect a skip of
// 1. Column n is named by the n-th of x, a, b, c, so y column 4 has the title "c".
const std::string csv = "x,a,b,c\n1,2,3,4\n2,4,5,6\n";
// The read of a decimal comma, measured on gnuplot 5.4, for column c (# in the text).
std::string commaRead(char c)
{
    // For "1,5" strstrt gives 2, so the parts are [1:1] "1" and [3:] "5", joined with a point and
    // read as 1.5. Without a comma strstrt gives 0, which is false, and column() reads the value.
    // A field that is not valid becomes NaN.
    std::string text = "(valid(#)?(strstrt(strcol(#),\",\")?real(strcol(#)[1:strstrt(strcol(#),\",\")-1]"
                       ".\".\".strcol(#)[strstrt(strcol(#),\",\")+1:]):column(#)):NaN)";
    // Replaces every '#' at once. Being one character, c can only name columns 1 to 9.
    std::replace(text.begin(), text.end(), '#', c);
    return text;
}

// Nothing chosen: every column as the file has it. Named, since GCC 12 at
// -O2 takes the vectors of options braced in the table for uninitialized.
const dataFileOptions asFound{};

// This table must stay below csv and asFound: globals of one file are initialized in order, and it
// copies both. Columns in the expected texts count the fields of the file, so after a date and
// time between blanks, which take two, the y is column 3 ("1:3"). Column 0 is gnuplot's row
// number, used as x where texts label the rows through xtic.
const planCase planCases[] = {
    {"plainFileAsksNothing", "1 2\n2 3\n", asFound, false, {""}, {}},
    {"oneColumnAsksNothing", "1\n2\n", asFound, false, {""}, {}},
    {"headerGivesTitlesAndASkip", csv, asFound, false, {""}, {"a"}, 1},
    {"twoYColumns", csv, columns(1, {2, 3}), false, {"", "1:3"}, {"a", "b"}, 1},
    {"anotherX", csv, columns(2, {4}), false, {"2:4"}, {"c"}, 1},
    {"rowNumberAsX", csv, columns(dataFileOptions::rowNumber, {2}), false, {"0:2"}, {"a"}, 1},
    {"aMissingChoiceFollowsTheFile", csv, columns(9, {8}), false, {""}, {"a"}, 1},
    {"labelsFirst", "# rain\nmonth,rain\nJan,5\nFeb,6\n", asFound, false, {"0:2:xtic(1)"}, {"rain"}, 2},
    {"textColumnAsX", "1,abc,3\n2,def,4\n", columns(2, {}), false, {"0:3:xtic(2)"}, {}},
    {"textBetweenNumbersIsPassed", "1,abc,3\n2,def,4\n", asFound, false, {"1:3"}, {}},
    {"isoDates", "date,v\n2024-03-01,1\n2024-03-02,2\n", asFound, false, {"1:2"}, {"v"}, 1, "%Y-%m-%d"},
    {"dateAndTimeBetweenBlanks",
     "2024-03-01 12:00:00 1.5\n2024-03-01 13:30:00 2.5\n",
     asFound,
     false,
     {"1:3"},
     {},
     0,
     "%Y-%m-%d %H:%M:%S"},
    {"datesBesideATextFirstColumnAreX",
     "sym,date,price\nAAPL,06/30/2000,52.4\nAAPL,07/31/2000,50.1\n",
     asFound,
     false,
     {"2:3"},
     {"price"},
     1,
     "%m/%d/%Y"},
    {"dateAndTimeInTwoFieldsThenY",
     "2024-03-01,12:00,1\n2024-03-01,13:30,2\n",
     asFound,
     false,
     {"1:3"},
     {},
     0,
     "%Y-%m-%d,%H:%M"},
    {"emptyLastFieldNamesTheColumns", "1,2,\n2,4,\n", asFound, false, {"1:2"}, {}},
    {"aMissingMarkFirstNamesTheColumns", "1 NA\n2 3\n3 4\n", asFound, false, {"1:2"}, {}},
    {"preambleIsSkipped", "Norris data set\n\n 1 2\n 2 3\n", asFound, false, {""}, {}, 1},
    {"quartersLabelTheRows", "2001Q1 5\n2001Q2 6\n", asFound, false, {"0:2:xtic(1)"}, {}},
    {"decimalCommas", "1,5;2,5\n2;3,5\n", asFound, false, {commaRead('1') + ":" + commaRead('2')}, {}},
    {"threeColumns3d", "1 2 3\n4 5 6\n", asFound, true, {""}, {}},
    {"chosenZ3d", csv, columns(1, {2}, 4), true, {"1:2:4"}, {"c"}, 1},
    {"twoColumns3dAsksNothing", "1 2\n3 4\n", asFound, true, {""}, {}},
    {"missingFileAsksNothing", "", columns(1, {3}), false, {""}, {}},
    {"datesAfterTheOnlyNumbersAreX",
     "level time\n1.25 2010/01/01 00:00:00\n1.31 2010/01/01 01:00:00\n",
     {},
     false,
     {"2:1"},
     {"level"},
     1,
     "%Y/%m/%d %H:%M:%S"},
    {"aChosenXBeforeDatesIsKept",
     "level time\n1.25 2010/01/01 00:00:00\n1.31 2010/01/01 01:00:00\n",
     columns(1, {}),
     false,
     {""},
     {"level"},
     1},
    {"numbersBeforeAndAfterDatesKeepX", "id,day,v\n1,2024-03-01,5\n2,2024-03-02,6\n", {}, false, {"1:3"}, {"v"}, 1},
    {"shortYearDatesBesideTextAreX",
     "Station,Date,Precip\nOSLO,3/1/24,1.5\nOSLO,3/2/24,0.25\n",
     {},
     false,
     {"2:3"},
     {"Precip"},
     1,
     "%m/%d/%y"},
};

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(files, plan, ::testing::ValuesIn(planCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(planSeparator, followsTheFile)
{
    // The second row has an empty field after its tab. Splitting at runs of blanks would lose that
    // field, so the tab itself has to be the separator.
    EXPECT_EQ(dataFilePlan::make({}, dataFileSniffer::sniff("a\tb\n1\t\n", true), false).separator,
              dataFileLayout::separator::tab);
    EXPECT_EQ(dataFilePlan::make({}, dataFileSniffer::sniff("1 2\n", true), false).separator,
              dataFileLayout::separator::whitespace);
}

} // namespace
