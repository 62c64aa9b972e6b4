// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's mapping of the last picture read back, and a picture's pixel
// in the plot's coordinates.
#include "previewMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// As gnuplot 5.4 and 6.0 print it at pngcairo 800 x 600 for [-10:10] x [-5:5], Y2 unused.
const char *const printed = "tabor-preview-map 4 36 774.995 31.039999999999999 583.47500000000002 -10 10 -5 5 -10 10";

TEST(previewMap, readsWhatGnuplotPrinted)
{
    // The second argument is the number of the request being answered, and the 4 after the keyword
    // has to equal it. The ten numbers that follow are the plot area's left, right, bottom and top
    // edges in terminal units, then the low and high ends of x, y and y2.
    const std::optional<previewMap> m = previewMap::read(printed, 4);
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->termXMin, 36);
    EXPECT_DOUBLE_EQ(m->termXMax, 774.995);
    // The text 31.039999999999999 and the literal 31.04 read as the same double, so the exact
    // comparison holds.
    EXPECT_DOUBLE_EQ(m->termYMin, 31.04);
    EXPECT_DOUBLE_EQ(m->termYMax, 583.475);
    EXPECT_DOUBLE_EQ(m->xMin, -10);
    EXPECT_DOUBLE_EQ(m->yMax, 5);
    EXPECT_DOUBLE_EQ(m->y2Min, -10);
    EXPECT_DOUBLE_EQ(m->y2Max, 10);
}

TEST(previewMap, takesOnlyItsOwnWholeLine)
{
    // The line itself is well formed here; it is refused because it answers request 4, not 3.
    EXPECT_FALSE(previewMap::read(printed, 3));
    // Nine numbers are one too few, and the next line has eleven. Either way the whole line is
    // refused instead of being read in part.
    EXPECT_FALSE(previewMap::read("tabor-preview-map 4 36 774 31 583 -10 10 -5 5 -10", 4));
    EXPECT_FALSE(previewMap::read("tabor-preview-map 4 36 774 31 583 -10 10 -5 5 -10 10 9", 4));
    EXPECT_FALSE(previewMap::read("tabor-preview-map 4 36 774 31 583 -10 10 -5 5 -10 nan", 4));
    // An empty plot area maps nothing.
    EXPECT_FALSE(previewMap::read("tabor-preview-map 4 36 36 31 583 -10 10 -5 5 -10 10", 4));
}

TEST(previewMap, readsAPanelsOwnLine)
{
    const std::string line = previewMap::request(7, false, 2);
    // Seventeen significant digits are enough to bring a double back unchanged from its text.
    EXPECT_NE(line.find("\"tabor-preview-map 7 panel 2 %.17g"), std::string::npos) << line;
    const std::optional<previewMap> m =
        previewMap::read("tabor-preview-map 7 panel 2 55 609 37.25 220.875 0 10 0 1000 0 10", 7);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->panel, 2);
    EXPECT_DOUBLE_EQ(m->termXMin, 55);
    EXPECT_DOUBLE_EQ(m->yMax, 1000);
    // A line without the panel word reads as panel 0. That value therefore means no panel, and a
    // line that spells out panel 0 is refused below.
    EXPECT_EQ(previewMap::read(printed, 4)->panel, 0);
    EXPECT_FALSE(previewMap::read("tabor-preview-map 7 panel 0 55 609 37 220 0 10 0 1000 0 10", 7));
    EXPECT_FALSE(previewMap::read("tabor-preview-map 7 panel x 55 609 37 220 0 10 0 1000 0 10", 7));
}

struct pixelCase {
    const char *name;
    double x, y; // the picture's pixel, from the top left
    bool logX, logY;
    // On a log Y axis plotY holds the power of ten, while plotX holds the plain value on both
    // kinds of axis.
    double plotX, plotY;
};

// A plot area of x 100 to 700 and y 50 to 550 from the bottom of a
// picture 600 rows tall: rows 549 to 49 from the top.
const pixelCase pixelCases[] = {
    {"lowerLeft", 100, 549, false, false, 0, -1},  {"upperRight", 700, 49, false, false, 30, 1},
    {"middle", 400, 299, false, false, 15, 0},     {"logMiddle", 400, 299, true, true, 100, 0},
    {"logQuarter", 250, 549, true, false, 10, -1},
};

void PrintTo(const pixelCase &c, std::ostream *os) { *os << c.name; }

class pixels : public ::testing::TestWithParam<pixelCase>
{
};

// For logQuarter, pixel 250 is (250 - 100) / 600 = 0.25 of the way across, and a quarter of the
// four decades from 1 to 10000 gives 10. Row 549 lies 599 - 549 = 50 above the bottom row, which
// is the lower edge, so y is -1.
TEST_P(pixels, mapLinearlyOrLogarithmically)
{
    const pixelCase &c = GetParam();
    previewMap m;
    m.termXMin = 100;
    m.termXMax = 700;
    m.termYMin = 50;
    m.termYMax = 550;
    m.xMin = c.logX ? 1 : 0;
    m.xMax = c.logX ? 10000 : 30;
    m.yMin = c.logY ? 1e-3 : -1;
    m.yMax = c.logY ? 1e3 : 1;
    const double expectedY = c.logY ? std::pow(10.0, c.plotY) : c.plotY;
    // The tolerance grows with the expected value but does not fall below 1e-9, so an expected 0
    // still leaves room for rounding.
    EXPECT_NEAR(m.xAt(c.x, c.logX), c.plotX, 1e-9 * std::max(1.0, c.plotX));
    EXPECT_NEAR(m.yAt(c.y, 600, c.logY), expectedY, 1e-9);
    // The lowerLeft and upperRight cases lie exactly on the edges, so the edges count as inside.
    EXPECT_TRUE(m.inside(c.x, c.y, 600));
    // Fractions of the plot area, and back to the pixel.
    EXPECT_NEAR(m.pixelX(m.fractionX(c.x)), c.x, 1e-9);
    EXPECT_NEAR(m.pixelY(m.fractionY(c.y, 600), 600), c.y, 1e-9);
    EXPECT_NEAR(m.fractionX(c.x), (c.x - 100) / 600, 1e-12);
    EXPECT_NEAR(m.fractionY(c.y, 600), (599 - c.y - 50) / 500, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(previewMap, pixels, ::testing::ValuesIn(pixelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(previewMap, outsideThePlotArea)
{
    previewMap m;
    m.termXMin = 100;
    m.termXMax = 700;
    m.termYMin = 50;
    m.termYMax = 550;
    EXPECT_FALSE(m.inside(99, 300, 600));
    // Row 551 is 599 - 551 = 48 from the bottom, just under the lower edge at 50; row 30 is at
    // 569, above the upper edge at 550.
    EXPECT_FALSE(m.inside(400, 551, 600));
    EXPECT_FALSE(m.inside(400, 30, 600));
}

struct roundingCase {
    double value, span;
    const char *text;
};

void PrintTo(const roundingCase &c, std::ostream *os) { *os << c.text; }

class rounding : public ::testing::TestWithParam<roundingCase>
{
};

TEST_P(rounding, showsAThousandthOfTheSpan)
{
    EXPECT_EQ(previewMap::rounded(GetParam().value, GetParam().span), GetParam().text);
}

// The last digit kept is the decimal place of span / 1000: 8.97 gives 0.00897 and so three
// decimals, while 500000 gives 500 and so whole hundreds. A value that rounds to zero loses its
// minus sign, and a span of zero still yields a readable number.
INSTANTIATE_TEST_SUITE_P(previewMap, rounding,
                         ::testing::Values(roundingCase{-4.79312, 8.97, "-4.793"}, roundingCase{3.26951, 4.7, "3.270"},
                                           roundingCase{1234.567, 2000, "1235"},
                                           roundingCase{123456.7, 500000, "123500"},
                                           roundingCase{0.000123456, 0.0005, "0.0001235"},
                                           roundingCase{-0.0001, 10, "0.00"}, roundingCase{2.5, 0, "2.500"}));

} // namespace
