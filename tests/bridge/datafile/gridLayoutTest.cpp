// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file is a grid for a heat map: evenly or unevenly spaced x y
// z rows, a matrix, and files that are none, with the line that shows it.
#include "gridLayout.h"

#include <gtest/gtest.h>

namespace {

using shape = gridLayout::shape;
using lack = gridLayout::lack;

struct gridCase {
    const char *name;
    const char *text;
    bool matrix;
    shape what;
    lack missing;
    // The line that shows what is missing, or the grid's columns and rows.
    int lineNumber;
    int columns;
    int rows;
};

void PrintTo(const gridCase &c, std::ostream *os) { *os << c.name; }

class gridLayouts : public ::testing::TestWithParam<gridCase>
{
};

const gridCase gridCases[] = {
    {"evenRows", "0 0 1\n1 0 2\n2 0 3\n\n0 1 4\n1 1 5\n2 1 6\n", false, shape::regular, lack::none, 0, 3, 2},
    {"evenColumnsFirst", "0 0 1\n0 2 2\n\n0.5 0 3\n0.5 2 4\n\n1 0 5\n1 2 6\n", false, shape::regular, lack::none, 0, 2,
     3},
    {"evenWithCommentsAndCrLf", "# x y z\r\n0 0 1\r\n1 0 2\r\n \r\n0 1 3\r\n1 1 4\r\n\r\n\r\n", false, shape::regular,
     lack::none, 0, 2, 2},
    // Within a millionth of the grid's extent, and a thousandth beyond it.
    {"evenWithinRounding", "0 0 1\n0.1 0 1\n0.2 0 1\n\n0 0.3 1\n0.1 0.3 1\n0.2000001 0.3 1\n", false, shape::regular,
     lack::none, 0, 3, 2},
    {"unevenByAThousandth", "0 0 1\n0.1 0 1\n0.2 0 1\n\n0 0.3 1\n0.1 0.3 1\n0.2003 0.3 1\n", false, shape::irregular,
     lack::none, 0, 3, 2},
    {"unevenX", "0 0 1\n1 0 2\n3 0 3\n\n0 1 4\n1 1 5\n3 1 6\n", false, shape::irregular, lack::none, 0, 3, 2},
    {"unevenY", "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n\n0 5 3\n1 5 4\n", false, shape::irregular, lack::none, 0, 2, 3},
    {"noBlankLines", "0 0 1\n1 0 2\n0 1 3\n1 1 4\n", false, shape::notGrid, lack::blankLines, 1, 0, 0},
    {"unequalRows", "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n2 1 5\n", false, shape::notGrid, lack::equalRows, 4, 0, 0},
    {"oneValueARow", "0 0 1\n\n0 1 3\n", false, shape::notGrid, lack::equalRows, 1, 0, 0},
    {"textInZ", "0 0 1\n1 0 a\n\n0 1 3\n1 1 4\n", false, shape::notGrid, lack::numbers, 2, 0, 0},
    {"twoColumnsOnly", "0 0\n1 0\n\n0 1\n1 1\n", false, shape::notGrid, lack::numbers, 1, 0, 0},
    {"matrix", "1 2 3\n4 5 6\n", true, shape::regular, lack::none, 0, 3, 2},
    {"matrixOfUnequalRows", "1 2 3\n4 5\n7 8 9\n", true, shape::notGrid, lack::equalRows, 2, 0, 0},
    {"matrixOfOneRow", "1 2 3\n", true, shape::notGrid, lack::equalRows, 1, 0, 0},
    {"matrixWithText", "1 2 3\n4 x 6\n", true, shape::notGrid, lack::numbers, 2, 0, 0},
};

TEST_P(gridLayouts, tellRegularIrregularAndNoGrid)
{
    const gridCase &c = GetParam();
    gridLayout::reading how;
    how.matrix = c.matrix;
    const gridLayout g = gridLayout::of(c.text, how);
    EXPECT_EQ(g.what, c.what);
    EXPECT_EQ(g.missing, c.missing);
    EXPECT_EQ(g.lineNumber, c.lineNumber);
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(gridLayout, gridLayouts, ::testing::ValuesIn(gridCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The columns chosen, the lines before the data and another separator.
TEST(gridLayout, readsTheChosenColumnsAfterTheSkippedLines)
{
    gridLayout::reading how;
    how.split = dataFileLayout::separator::comma;
    how.skipLines = 1;
    how.x = 2;
    how.y = 3;
    how.z = 1;
    const gridLayout g = gridLayout::of("z,x,y\n5,0,0\n6,2,0\n\n7,0,1\n8,2,1\n", how);
    EXPECT_EQ(g.what, shape::regular);
    how.z = 4;
    const gridLayout missing = gridLayout::of("z,x,y\n5,0,0\n6,2,0\n\n7,0,1\n8,2,1\n", how);
    EXPECT_EQ(missing.missing, lack::numbers);
    EXPECT_EQ(missing.lineNumber, 2);
}

// Numbers with a decimal comma, between semicolons.
TEST(gridLayout, readsDecimalCommas)
{
    gridLayout::reading how;
    how.split = dataFileLayout::separator::semicolon;
    const char *const text = "0,5;0;1,25\n1;0;2\n\n0,5;1,5;3\n1;1,5;4\n";
    EXPECT_EQ(gridLayout::of(text, how).missing, lack::numbers);
    how.decimalComma = true;
    const gridLayout g = gridLayout::of(text, how);
    EXPECT_EQ(g.what, shape::regular);
    EXPECT_EQ(g.columns, 2);
    EXPECT_EQ(g.rows, 2);
}

} // namespace
