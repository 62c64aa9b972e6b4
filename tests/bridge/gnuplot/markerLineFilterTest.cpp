// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerLineFilter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks that markerLineFilter drops whole lines that start with a marker and passes other text
// unchanged, however the text is split between calls. Each case pairs an input with the output
// expected; shownAtEveryCut runs the input through a fresh filter for every split, joining what
// pass returns with what finish still held. Joined output hides when a byte came out, so a
// separate test looks at the result of each single pass.
struct filterCase {
    const char *name;
    std::string stderrText; // what gnuplot wrote
    std::string shown;      // what reaches Tabor's standard error
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const filterCase &c, std::ostream *out) { *out << c.name; }

class markerLines : public testing::TestWithParam<filterCase>
{
};

// Each cut of the text into two pieces, and byte by byte.
std::vector<std::string> shownAtEveryCut(const std::string &text)
{
    std::vector<std::string> results;
    // The end is included, so the first and last turns hand pass an empty piece. A text of 4 bytes
    // gives 5 results here and a sixth from the bytewise run.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        markerLineFilter filter;
        std::string shown = filter.pass(text.substr(0, cut));
        shown += filter.pass(text.substr(cut));
        // A start that could still become a marker, like the final "tab" of "last words\ntab",
        // comes out only here.
        shown += filter.finish();
        results.push_back(shown);
    }
    // Two pieces interrupt a marker once at most; single bytes make the filter carry its state
    // through every position of a line.
    markerLineFilter bytewise;
    std::string shown;
    for (const char c : text)
        shown += bytewise.pass(std::string(1, c));
    results.push_back(shown + bytewise.finish());
    return results;
}

TEST_P(markerLines, areLeftOutHoweverTheTextIsCut)
{
    for (const std::string &shown : shownAtEveryCut(GetParam().stderrText))
        EXPECT_EQ(shown, GetParam().shown);
}

// The lambda turns each name into part of a test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    gnuplotsStandardError, markerLines,
    testing::Values(
        filterCase{"plain", "line 0: undefined variable: y\n", "line 0: undefined variable: y\n"},
        filterCase{"doneMarker", "tabor-done 1\n", ""},
        filterCase{"markersAmongComplaints",
                   "\n         ^\n\"gp\" line 3: undefined variable: y\n\ntabor-done 2\nwarning: empty x range\n"
                   "tabor-export-begin 3\ntabor-export-end 3\n",
                   "\n         ^\n\"gp\" line 3: undefined variable: y\n\nwarning: empty x range\n"},
        // Only a line that starts so: gnuplot's words may hold it anywhere.
        filterCase{"prefixInsideALine", "printerr 'tabor-done 1' at line 4\n  tabor-x\n",
                   "printerr 'tabor-done 1' at line 4\n  tabor-x\n"},
        filterCase{"almostAMarker", "tabor\ntab\nta-bor-\nt\n", "tabor\ntab\nta-bor-\nt\n"},
        filterCase{"restartsAfterAFalseStart", "tatabor-done 1\n", "tatabor-done 1\n"},
        // The fit's question ends without a line feed; it must show at once.
        filterCase{"questionWithoutLineFeed", "(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:  ",
                   "(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:  "},
        filterCase{"heldStartAtTheEnd", "last words\ntab", "last words\ntab"},
        filterCase{"markerWithoutLineFeedAtTheEnd", "said\ntabor-done 9", "said\n"},
        filterCase{"carriageReturnsStay", "a\r\ntabor-done 1\r\nb\r\n", "a\r\nb\r\n"}),
    [](const testing::TestParamInfo<filterCase> &info) { return info.param.name; });

TEST(markerLineFilter, showsWhatCannotBecomeAMarkerAtOnce)
{
    markerLineFilter filter;
    EXPECT_EQ(filter.pass("gnuplot> "), "gnuplot> ");
    EXPECT_EQ(filter.pass("\ntab"), "\n");
    // The held "tab" could have begun a marker until "le" ruled it out, so both pieces come out
    // together.
    EXPECT_EQ(filter.pass("le"), "table");
    // The first line feed ends the shown "table" and stays. The marker goes with its own line
    // feed, and "next" need not wait for one, as its first letter already rules a marker out.
    EXPECT_EQ(filter.pass("\ntabor-stopped 4\nnext"), "\nnext");
}

} // namespace
