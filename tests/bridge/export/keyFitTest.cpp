// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyFit.h"

#include <gtest/gtest.h>

namespace {

// Every character an em wide: widths are lengths.
double ems(const std::string &text) { return double(text.size()); }

struct entriesCase {
    const char *name;
    const char *line;
    std::vector<std::string> texts;
};

void PrintTo(const entriesCase &c, std::ostream *os) { *os << c.name; }

// A title of the user's loses its quotes and escapes, so 'it''s' is expected as it's. An untitled
// file keeps its quotes, using and every, but not its axes or style.
const entriesCase entriesCases[] = {
    {"functionOwnTitle", "plot sin(x) * 2 with lines\n", {"sin(x) * 2"}},
    {"rangesLeftOut", "plot [0:1] [-1:1] x**2 lw 2 with lines\n", {"x**2"}},
    {"fileWithWhatIsRead",
     "plot '/d/a b.dat' using 1:2 every 3 axes x1y2 with points\n",
     {"'/d/a b.dat' using 1:2 every 3"}},
    {"givenTitles", "plot 'a' title 'it''s', \"b\" using 1:3 title \"say \\\"b\\\"\"\n", {"it's", "say \"b\""}},
    {"leftOutOrByHeader", "plot 'a' notitle, 'b' using 1:2 title columnheader(2), x title 'x, y'\n", {"x, y"}},
    {"commasInsideKept", "plot 'a' using 1:(f($2, 3)) with lines, x\n", {"'a' using 1:(f($2, 3))", "x"}},
    {"iterationsLeftAlone", "plot for [i=1:3] x*i, x\n", {"x"}},
};

class keyEntries : public ::testing::TestWithParam<entriesCase>
{
};

TEST_P(keyEntries, areThoseGnuplotShows)
{
    std::vector<std::string> texts;
    for (const keyFit::entry &e : keyFit::entries(GetParam().line))
        texts.push_back(e.text);
    EXPECT_EQ(texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(keyFit, keyEntries, ::testing::ValuesIn(entriesCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(keyFit, wrapsAfterBlanksAndSlashesAndWithinLongWords)
{
    // The limit is inclusive: "someone/" is exactly 8 wide and stays whole. A slash stays at the
    // end of its line, while the blank at a break is dropped, as in "run one".
    EXPECT_EQ(keyFit::wrapped("/home/someone/data.dat", 8, ems),
              (std::vector<std::string>{"/home/", "someone/", "data.dat"}));
    EXPECT_EQ(keyFit::wrapped("run one of two", 8, ems), (std::vector<std::string>{"run one", "of two"}));
    // With no blank or slash to break at, the 12 letters are cut at the limit into 5, 5 and 2.
    EXPECT_EQ(keyFit::wrapped("abcdefghijkl", 5, ems), (std::vector<std::string>{"abcde", "fghij", "kl"}));
    EXPECT_EQ(keyFit::wrapped("short", 8, ems), (std::vector<std::string>{"short"}));
}

TEST(keyFit, leavesAKeyThatFitsAsItIs)
{
    composedLine line;
    line.append("plot ");
    line.append("x", formField::function);
    line.append(" with lines\n");
    const keyFit::fitted f = keyFit::fit(line, 40, ems);
    EXPECT_FALSE(f.below);
    EXPECT_EQ(f.line.text, line.text);
    EXPECT_EQ(f.keyWidth, 0);
    EXPECT_EQ(f.keyHeight, 0);
}

TEST(keyFit, movesAWideEntryBelowAndWrapsOneWiderThanThePage)
{
    composedLine line;
    line.append("plot ");
    line.append("'/data/of/a/long/path.dat'", formField::dataFile);
    line.append(" with points, ");
    line.append("x", formField::function);
    line.append(" title 'a title of twenty-four'\n");
    // A page of 40 characters at gnuplot's reckoning of 0.64 of an em each.
    const keyFit::fitted f = keyFit::fit(line, 40 * 0.64, ems);
    // Both titles are expected in double quotes, since gnuplot reads \n as a line break only
    // there. The file's entry had no title, so its own text becomes one, with noenhanced to keep
    // characters such as _ from being read as markup.
    EXPECT_TRUE(f.below);
    EXPECT_EQ(f.line.text, "plot '/data/of/a/long/path.dat' with points title \"'/data/of/a/long/\\npath.dat'\" "
                           "noenhanced, x title \"a title of\\ntwenty-four\"\n");
    // The file's name keeps its field.
    EXPECT_EQ(f.line.fieldAt(6), formField::dataFile);
    EXPECT_EQ(f.keyHeight, 1);
    // 17 is the length of the longest wrapped line, '/data/of/a/long/ with its opening quote. 27
    // is that entry's 26 characters and one for the line break, so the expected width is -10,
    // which narrows the key to its wrapped text.
    EXPECT_EQ(f.keyWidth, 17 - 27);
}

} // namespace
