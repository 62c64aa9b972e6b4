// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a picture as gnuplot's set table writes them, and times
// written and read by gnuplot's formats.
#include "previewTable.h"
#include "timeText.h"

#include <gtest/gtest.h>

namespace {

// As gnuplot 5.4 and 6.0 write two curves of a time axis read by "%Y-%m-%d".
const char *const dated = R"table(
# Curve 0 of 2, 3 points
# Curve title: "dd"
# x y type
"2026-01-01"  1  i
"2026-01-05"  3  i
"2026-01-09"  2  o


# Curve 1 of 2, 3 points
# Curve title: "'d.dat' using 1:($2*10)"
# x y type
"2026-01-01"  10  i
"2026-01-05"  30  i
"2026-01-09"  20  o
)table";

TEST(previewTable, readsEachCurveWithItsTitle)
{
    // The format is the one the x column was written with; it turns the quoted dates into seconds
    // since 1970.
    const std::vector<previewTable::curve> curves = previewTable::read(dated, "%Y-%m-%d");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].title, "dd");
    // The title runs to the closing double quote of its comment line, so single quotes, colons and
    // brackets inside it are kept.
    EXPECT_EQ(curves[1].title, "'d.dat' using 1:($2*10)");
    ASSERT_EQ(curves[1].points.size(), 3u);
    // 2026-01-05 is 20458 days after 1970-01-01.
    EXPECT_DOUBLE_EQ(curves[1].points[1].x, 20458.0 * 86400);
    EXPECT_DOUBLE_EQ(curves[1].points[1].y, 30);
}

TEST(previewTable, leavesOutUndefinedPointsAndReadsNumbers)
{
    // The middle row has type u, for undefined, and must not become a point even though both of
    // its columns are readable numbers.
    const char *const text = "\n# Curve 0 of 1, 3 points\n# Curve title: \"sin(x)\"\n# x y type\n"
                             " -10  0.544021  i\n 0  1e+30  u\n 1.5e1  -2.5  o\n";
    const std::vector<previewTable::curve> curves = previewTable::read(text, "");
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(curves[0].points[0].x, -10);
    // The second point comes from the third row, 1.5e1, because the row at x 0 was dropped.
    EXPECT_DOUBLE_EQ(curves[0].points[1].x, 15);
    EXPECT_DOUBLE_EQ(curves[0].points[1].y, -2.5);
}

TEST(previewTable, asksForTheLastPlotsPoints)
{
    // The order matters: replot draws into the table file, unset table closes it, and only then is
    // the numbered line printed. Whoever sees that line can read a finished file.
    EXPECT_EQ(previewTable::request("/tmp/p/points.txt", 7),
              "set table '/tmp/p/points.txt'\nreplot\nunset table\nprinterr 'tabor-preview-table 7'\n");
}

struct timeCase {
    double seconds;
    const char *format, *text;
};

void PrintTo(const timeCase &c, std::ostream *os) { *os << c.text; }

class times : public ::testing::TestWithParam<timeCase>
{
};

TEST_P(times, areWrittenInUtcAndReadBack)
{
    const timeCase &c = GetParam();
    EXPECT_EQ(timeText::written(c.seconds, c.format), c.text);
    // An optional without a value is unequal to every number, so a text that fails to read fails
    // this check without being dereferenced.
    EXPECT_EQ(timeText::read(c.text, c.format), c.seconds);
}

// The 3723 seconds are 1 h 2 min 3 s. The other rows cover the leap day of 2000 and a day before
// 1970, where the count is negative.
INSTANTIATE_TEST_SUITE_P(timeText, times,
                         ::testing::Values(timeCase{0, "%Y-%m-%d", "1970-01-01"},
                                           timeCase{1767225600 + 3723, "%d.%m.%Y %H:%M:%S", "01.01.2026 01:02:03"},
                                           timeCase{951782400, "%Y-%m-%d", "2000-02-29"},
                                           timeCase{-86400, "%Y/%m/%d", "1969/12/31"}));

struct axesCase {
    const char *commands;
    // One entry for each clause of the plot line, in order, true where the clause is drawn against
    // y2.
    std::vector<bool> y2;
};

void PrintTo(const axesCase &c, std::ostream *os) { *os << c.commands; }

class curvesOnY2 : public ::testing::TestWithParam<axesCase>
{
};

TEST_P(curvesOnY2, eachClauseOfTheLastPlotLine) { EXPECT_EQ(previewTable::onY2(GetParam().commands), GetParam().y2); }

// In the third case the escaped quotes do not end the file name, so the comma between them splits
// nothing and two clauses remain. Commands without a plot line give an empty list.
INSTANTIATE_TEST_SUITE_P(
    previewTable, curvesOnY2,
    ::testing::Values(
        axesCase{"set y2tics\nplot 'a.dat' using 1:2 with points, 'b.dat' axes x1y2 with lines\n", {false, true}},
        // Commas and the words within quotes and brackets are no clause's.
        axesCase{"plot [0:1] 'a, b.dat' using 1:(f($2, 3)) title 'x, axes x1y2' with points, sin(x) axes x1y2\n",
                 {false, true}},
        axesCase{"plot \"it\\\", \\\"s\" axes x1y2, cos(x)\n", {true, false}},
        // The last plot line; one of a data block is none.
        axesCase{"plot sin(x) axes x1y2\n$b << EOD\n1 2\nEOD\nplot $b, $b axes x1y2\nprint 1\n", {false, true}},
        axesCase{"set grid\n", {}}));

TEST(timeText, refusesWhatDoesNotRead)
{
    // The whole text has to match the format: here a letter is left over, and in the next line the
    // text ends before the month.
    EXPECT_FALSE(timeText::read("2026-01-05x", "%Y-%m-%d"));
    EXPECT_FALSE(timeText::read("5", "%Y-%m-%d"));
    // 1e300 seconds is far beyond what a 64-bit count can hold, about 9.2e18, so no text comes
    // back.
    EXPECT_FALSE(timeText::written(1e300, "%Y"));
    EXPECT_FALSE(timeText::written(0, ""));
}

} // namespace
