// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileLine.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

// One file content and the line wanted from it. A text of nullopt means that read must give
// nothing, and then cut is not compared. Line numbers start at 1, so a number of 0 is a case that
// gives nothing.
struct lineCase {
    const char *name;
    std::string content;
    std::size_t number;
    std::optional<std::string> text;
    bool cut = false;
};

void PrintTo(const lineCase &c, std::ostream *os) { *os << c.name; }

class dataFileLineRead : public ::testing::TestWithParam<lineCase>
{
protected:
    standInGnuplot folder{standInGnuplot::noGnuplot{}};
};

TEST_P(dataFileLineRead, givesTheLineWithinItsBounds)
{
    const std::string path = folder.dir() + "/data.dat";
    // Binary mode, so that the "\r\n" of a case reaches the disk as written. The unnamed stream
    // closes at the end of this statement, so read finds the whole content.
    std::ofstream(path, std::ios::binary) << GetParam().content;
    const auto found = dataFileLine::read(path, GetParam().number);
    ASSERT_EQ(found.has_value(), GetParam().text.has_value());
    if (found) {
        EXPECT_EQ(found->text, *GetParam().text);
        EXPECT_EQ(found->cut, GetParam().cut);
    }
}

const std::string farAway = std::string(dataFileLine::searched, '#') + "\nx y\n";
// Two characters longer than what is kept: the cut text is "1 " and kept - 2 times 'y'.
const std::string longLine = "1 " + std::string(dataFileLine::kept, 'y') + "\n";

INSTANTIATE_TEST_SUITE_P(
    dataFile, dataFileLineRead,
    ::testing::Values(lineCase{"first", "x\ty\n1 2\n", 1, "x\ty"},
                      lineCase{"afterCommentsAndBlanks", "# c\n\nx y\n1 2\n", 3, "x y"},
                      lineCase{"lastWithoutLineBreak", "1 2\nend", 2, "end"},
                      lineCase{"carriageReturnDropped", "a b\r\n", 1, "a b"}, lineCase{"emptyLine", "\n\n", 2, ""},
                      lineCase{"beyondTheEnd", "1 2\n", 2, std::nullopt}, lineCase{"emptyFile", "", 1, std::nullopt},
                      lineCase{"lineZero", "1 2\n", 0, std::nullopt},
                      lineCase{"startsBeyondTheSearch", farAway, 2, std::nullopt},
                      lineCase{"longLineCut", longLine, 1, longLine.substr(0, dataFileLine::kept), true},
                      lineCase{"exactlyKeptIsWhole", std::string(dataFileLine::kept, 'z') + "\n", 1,
                               std::string(dataFileLine::kept, 'z')}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(dataFileLine, aMissingFileOrAPipeGivesNothingAndDoesNotWait)
{
    const standInGnuplot folder{standInGnuplot::noGnuplot{}};
    EXPECT_FALSE(dataFileLine::read(folder.dir() + "/missing.dat", 1));
    const std::string fifo = folder.dir() + "/fifo";
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(dataFileLine::read(fifo, 1));
    EXPECT_FALSE(dataFileLine::read(folder.dir(), 1));
}

} // namespace
