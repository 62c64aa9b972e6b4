// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's standard error, as it comes in pieces, read line by line.
#include "plainText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds the pieces until take has read a line equal to last.
std::string feedUntil(const std::vector<std::string> &pieces, const std::string &last, std::vector<std::string> &read)
{
    std::string partial;
    for (const std::string &piece : pieces) {
        bool done = false;
        std::string rest = plainText::fedLines(piece, partial, [&](const std::string &line) {
            read.push_back(line);
            done = line == last;
            return done;
        });
        if (done)
            return rest;
    }
    return "unfinished: " + partial;
}

TEST(fedLines, aLineSplitAcrossPiecesIsReadWhole)
{
    std::vector<std::string> read;
    EXPECT_EQ(feedUntil({"fir", "st\nsec", "ond", "\n", "end\n"}, "end", read), "");
    EXPECT_EQ(read, (std::vector<std::string>{"first", "second", "end"}));
}

TEST(fedLines, whatFollowsTheLastLineIsHandedBack)
{
    std::vector<std::string> read;
    EXPECT_EQ(feedUntil({"a\nend\nafter\nmore"}, "end", read), "after\nmore");
    EXPECT_EQ(read, (std::vector<std::string>{"a", "end"}));
}

TEST(fedLines, anUnfinishedLineIsHeld)
{
    std::vector<std::string> read;
    EXPECT_EQ(feedUntil({"a\n", "\n", "en"}, "end", read), "unfinished: en");
    EXPECT_EQ(read, (std::vector<std::string>{"a", ""}));
}

} // namespace
