// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines after each piece of work and the reading of gnuplot's word
// that it got there, however its standard error is cut into pieces.
#include "busyTracker.h"
#include "workMarkers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(workMarkers, followEachWorkWithAnEmptyLineAGuardAndTheMarker)
{
    EXPECT_EQ(workMarkers::after(7), "\n#s\nprinterr 'tabor-done 7'\n");
    EXPECT_EQ(workMarkers::afterStop(7), "\n#s\nprinterr 'tabor-stopped 7'\n");
    EXPECT_TRUE(workMarkers::isMarkerLine("printerr 'tabor-done 7'\n"));
    EXPECT_TRUE(workMarkers::isMarkerLine("printerr 'tabor-export-begin 2'\n"));
    EXPECT_FALSE(workMarkers::isMarkerLine("printerr 'tabor'\n"));
    EXPECT_FALSE(workMarkers::isMarkerLine("print 'tabor-done 7'\n"));
}

// What gnuplot writes while two works run, cut at every place in turn.
class cutStream : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(cutStream, takesOutItsMarkersWhereverTheStreamIsCut)
{
    const std::string said = "warning: something\n";
    const std::string stream = said + "tabor-done 1\ntabor-export-done 3\n" + said + "tabor-done 2\n";
    busyTracker tracker;
    tracker.begin();
    tracker.begin();
    EXPECT_TRUE(tracker.busy());
    EXPECT_EQ(tracker.running(), 1);
    const std::size_t cut = std::min(GetParam(), stream.size());
    busyTracker::heard what;
    std::string shown = tracker.read(stream.substr(0, cut), what);
    shown += tracker.read(stream.substr(cut), what);
    EXPECT_EQ(shown, said + "tabor-export-done 3\n" + said);
    EXPECT_FALSE(tracker.busy());
    EXPECT_EQ(tracker.running(), 0);
    EXPECT_EQ(what.stopped, 0);
    EXPECT_FALSE(what.rejected);
}

INSTANTIATE_TEST_SUITE_P(everyPlace, cutStream, ::testing::Range(std::size_t(0), std::size_t(80), std::size_t(3)));

TEST(busyTracker, followsTheWorksInTurn)
{
    busyTracker tracker;
    tracker.begin();
    tracker.begin();
    busyTracker::heard what;
    EXPECT_EQ(tracker.read("tabor-done 1\n", what), "");
    EXPECT_TRUE(tracker.busy());
    EXPECT_EQ(tracker.running(), 2);
    // A marker of a work it never began counts for no more than the last.
    EXPECT_EQ(tracker.read("tabor-done 9\n", what), "");
    EXPECT_FALSE(tracker.busy());
    tracker.begin();
    EXPECT_EQ(tracker.running(), 3);
}

TEST(busyTracker, hearsTheStopMarker)
{
    busyTracker tracker;
    tracker.begin();
    busyTracker::heard what;
    EXPECT_EQ(tracker.read("\ntabor-stopped 1\n", what), "\n");
    EXPECT_EQ(what.stopped, 1);
}

struct rejection {
    const char *name;
    std::string said;
    bool rejected;
};

void PrintTo(const rejection &c, std::ostream *os) { *os << c.name; }

class rejected : public ::testing::TestWithParam<rejection>
{
};

TEST_P(rejected, knowsAMarkerLineGnuplotTookForAnUnknownCommand)
{
    busyTracker tracker;
    tracker.begin();
    busyTracker::heard what;
    EXPECT_EQ(tracker.read(GetParam().said, what), GetParam().said);
    EXPECT_EQ(what.rejected, GetParam().rejected);
}

INSTANTIATE_TEST_SUITE_P(
    complaints, rejected,
    ::testing::Values(
        // A loaded pause took the marker line's first byte.
        rejection{"firstByteTaken",
                  "\ngnuplot> rinterr 'tabor-done 1'\n         ^\n         line 0: invalid command\n\n", true},
        rejection{"wholeLine", "\ngnuplot> printerr 'tabor-done 1'\n         ^\n         line 0: invalid command\n\n",
                  true},
        // Another line's complaint, after a marker was quoted earlier.
        rejection{"anotherLine",
                  "\ngnuplot> rinterr 'tabor-done 1'\n         ^\n         line 0: undefined variable: x\n\n"
                  "\ngnuplot> foo\n         ^\n         line 0: invalid command\n\n",
                  false},
        rejection{"noMarker", "\ngnuplot> foo\n         ^\n         line 0: invalid command\n\n", false}),
    [](const ::testing::TestParamInfo<rejection> &info) { return std::string(info.param.name); });

TEST(busyTracker, forgettingEndsTheWorkAndGivesBackWhatWasKept)
{
    busyTracker tracker;
    tracker.begin();
    busyTracker::heard what;
    EXPECT_EQ(tracker.read("tabor-do", what), "");
    EXPECT_EQ(tracker.forget(), "tabor-do");
    EXPECT_FALSE(tracker.busy());
    tracker.begin();
    tracker.begin();
    EXPECT_EQ(tracker.running(), 2);
    // The third was dropped unsent: the second's marker ends the work.
    tracker.dropBeyond(2);
    EXPECT_EQ(tracker.read("tabor-done 2\n", what), "");
    EXPECT_FALSE(tracker.busy());
    EXPECT_EQ(tracker.lastBegun(), 2);
}

} // namespace
