// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's complaints read back from its standard error. The texts are
// gnuplot's own, the same in 5.4 and 6.0 but where a case is one
// version's: complaintsOfRealGnuplot writes them (with
// TABOR_WRITE_COMPLAINTS=1) into tests/bridge/gnuplot/complaints and checks that
// the gnuplot under test still writes them; the other tests read them there,
// every version's.
#include "gnuplotComplaint.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

// Found by gtest next to the complaint's class, which is in the global namespace.
void PrintTo(const gnuplotComplaint::complaint &c, std::ostream *os)
{
    *os << "{" << (c.line ? "\"" + *c.line + "\"" : "no line") << ", "
        << (c.column ? std::to_string(*c.column) : "no caret") << ", \"" << c.message << "\", "
        << (c.warning ? "warning" : "error") << "}";
}

namespace {

using complaint = gnuplotComplaint::complaint;
using std::nullopt;

// One input for gnuplot and what the reader must make of the answer. The name also serves as the
// gtest name and the fixture's file name, so it has to be unique and made of letters and digits,
// and renaming a case means renaming its fixture.
struct complaintCase {
    const char *name;
    const char *input; // what gnuplot reads through its pipe after choosing the dumb terminal
    // In the order gnuplot says them. A column is a byte offset from 0 into the line without its
    // prompt, and a message comes without surrounding blanks.
    std::vector<complaint> expected;
    int major = 0; // the one gnuplot major version that says this; 0: every one
};

// Without this, gtest would print the parameter as raw bytes in its messages.
void PrintTo(const complaintCase &c, std::ostream *os) { *os << c.name; }

const complaintCase complaintCases[] = {
    {"parenthesisInFunction", "plot sin( with lines\n", {{"plot sin( with lines", 15, "')' expected", false}}},
    {"unknownToken",
     "plot [0:1] sin(x) witth lines\n",
     {{"plot [0:1] sin(x) witth lines", 18, "unexpected or unrecognized token: witth", false}}},
    {"rangeEnd", "plot [1:0q] sin(x) with lines\n", {{"plot [1:0q] sin(x) with lines", 9, "']' expected", false}}},
    {"rangeStart", "plot [):1] x with lines\n", {{"plot [):1] x with lines", 6, "invalid expression", false}}},
    {"variable",
     "plot [1=0:1] x with lines\n",
     {{"plot [1=0:1] x with lines", 7, "':' or keyword 'to' expected", false}}},
    {"labelOffset", "set xlabel 'a' offset 0,)\n", {{"set xlabel 'a' offset 0,)", 24, "invalid expression", false}}},
    {"size", "set size 1,)\n", {{"set size 1,)", 11, "invalid expression", false}}},
    {"terminal5",
     "set terminal dumbb\n",
     {{"set terminal dumbb", 13, "unknown or ambiguous terminal type; type just 'set terminal' for a list", false}},
     5},
    // 6.0 calls it a warning and runs the rest of the line.
    {"terminal6",
     "set terminal dumbb\n",
     {{"set terminal dumbb", 13, "warning: unknown or ambiguous terminal type; type 'set terminal' for a list", true}},
     6},
    {"tabsInTheLine", "plot\t[0:1]\tsin( with lines\n", {{"plot\t[0:1]\tsin( with lines", 21, "')' expected", false}}},
    {"caretCountsBytes",
     "set title '\xc3\xa9\xe2\x82\xac' offset 1,)\n",
     {{"set title '\xc3\xa9\xe2\x82\xac' offset 1,)", 27, "invalid expression", false}}},
    {"warningWithCaret",
     "plot [0:1] x with lines pt 3\n",
     {{"plot [0:1] x with lines pt 3", 24, "warning: No pointtype specifier allowed, here", true}}},
    {"warningWithoutCaret",
     "plot [0:1] 'missing.dat' with points\n",
     {{nullopt, nullopt, "warning: Cannot find or open file \"missing.dat\"", true},
      {nullopt, nullopt, "No data in plot", false}}},
    {"warningAloneOnItsLine",
     "plot [2:2] sin(x) with lines\n",
     {{nullopt, nullopt, "Warning: empty y range [0.909297:0.909297], adjusting to [0.900204:0.91839]", true},
      {nullopt, nullopt, "x_min should not equal x_max!", false}}},
    {"errorWithoutCaret",
     "set logscale y\nplot [0:1] [-1:1] x with lines\n",
     {{nullopt, nullopt, "y range must be greater than 0 for log scale", false}}},
    {"undefinedVariable", "plot [a:b] x with lines\n", {{nullopt, nullopt, "undefined variable: a", false}}},
    {"caretAtTheEndAfterNoValidPoints",
     "plot 'comments.dat' with points\n",
     {{nullopt, nullopt, "warning: Skipping data file with no valid points", true},
      {"plot 'comments.dat' with points", 31, "x range is invalid", false}}},
    {"caretAtTheEndNoPoint",
     "plot [0:1] 1/0 with lines\n",
     {{"plot [0:1] 1/0 with lines", 25, "all points y value undefined!", false}}},
    {"outputNotOpened",
     "set output '/nonexistent/out.txt'\n",
     {{"set output '/nonexistent/out.txt'", 33, "cannot open file; output not changed", false}}},
    {"badData",
     "plot [0:1] 'header.dat' with points\n",
     {{"plot [0:1] 'header.dat' with points", 11, "Bad data on line 3 of file header.dat", false}}},
    {"inALoadedFile", "load 'faulty.gp'\n", {{"plot sin(", 9, "invalid expression", false}}},
    {"printedTextIsNoComplaint",
     "print 1\nplot sin( with lines\nprint 'line 0'\n",
     {{"plot sin( with lines", 15, "')' expected", false}}},
};

// The path lies in the source tree, not the build tree, so fixtures written by a run can be kept
// with the tests.
std::string fixturePath(const complaintCase &c)
{
    return std::string(TABOR_TEST_SOURCE_DIR) + "/bridge/gnuplot/complaints/" + c.name + ".txt";
}

// Feeds the pieces to one reader, which has to carry unfinished lines from piece to piece, and
// joins what each read returns. The result can then be compared with that of a single read.
std::vector<complaint> readAll(gnuplotComplaint &reader, const std::vector<std::string> &pieces)
{
    std::vector<complaint> all;
    for (const auto &piece : pieces)
        for (auto &c : reader.read(piece))
            all.push_back(std::move(c));
    return all;
}

class complaintsOfRealGnuplot : public ::testing::TestWithParam<complaintCase>
{
};

TEST_P(complaintsOfRealGnuplot, areTheFixtures)
{
    // A missing gnuplot fails the test instead of skipping it; a skip is kept for cases that
    // belong to another major version.
    ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
    if (GetParam().major != 0 && GetParam().major != testGnuplot::majorVersion())
        GTEST_SKIP() << "gnuplot " << testGnuplot::majorVersion() << " says this otherwise";
    const standInGnuplot folder{standInGnuplot::noGnuplot{}};
    const std::string dir = folder.dir();
    std::ofstream(dir + "/header.dat") << "# measured\n\nx\ty\n1 2\n";
    // Nothing but comments, which gives the complaint about no valid points.
    std::ofstream(dir + "/comments.dat") << "# only\n# comments\n";
    // The fault is in the second line, "plot sin(", nine bytes long, so inALoadedFile expects
    // column 9, its end.
    std::ofstream(dir + "/faulty.gp") << "set xrange [0:1]\nplot sin(\n";
    // A terminal that needs no display, so that nothing else is said.
    std::ofstream(dir + "/input") << "set terminal dumb\n" << GetParam().input;
    // Through a pipe, as Tabor feeds it: gnuplot echoes a line only when
    // its input is not a terminal.
    const std::string command =
        "cd '" + dir + "' && /bin/cat input | " + testGnuplot::shellWord() + " >/dev/null 2>errors";
    // Only -1, when no shell could be started, counts as a failure. The exit status is left alone
    // since the inputs are mostly faulty on purpose. Plots go to standard output and are thrown
    // away; standard error is what is compared. Changing into the folder keeps file names in the
    // messages free of its path, which differs from run to run.
    ASSERT_NE(std::system(command.c_str()), -1);
    const std::string said = readFile(dir + "/errors");
    // Any value of the variable, even an empty one, writes the fixture. It happens before the
    // comparison, so such a run compares the text with itself. Binary mode keeps the bytes as
    // gnuplot wrote them.
    if (std::getenv("TABOR_WRITE_COMPLAINTS"))
        std::ofstream(fixturePath(GetParam()), std::ios::binary) << said;
    // Compares the raw text first: a change in gnuplot's wording shows up here, apart from a
    // mistake of the reader, which shows up in the next check.
    EXPECT_EQ(said, readFile(fixturePath(GetParam())));
    gnuplotComplaint reader;
    EXPECT_EQ(reader.read(said), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(complaint, complaintsOfRealGnuplot, ::testing::ValuesIn(complaintCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Reads the stored texts without running gnuplot. It takes no notice of the major version, so
// terminal5 and terminal6 are both read whichever gnuplot is installed.
class complaintFixture : public ::testing::TestWithParam<complaintCase>
{
};

TEST_P(complaintFixture, readInOnePiece)
{
    const std::string said = readFile(fixturePath(GetParam()));
    // An empty text would otherwise show up as missing complaints; this names the fixture's path
    // instead.
    ASSERT_FALSE(said.empty()) << fixturePath(GetParam());
    gnuplotComplaint reader;
    EXPECT_EQ(reader.read(said), GetParam().expected);
}

// A read of the pipe may end anywhere, within a line or between its bytes.
TEST_P(complaintFixture, readInTwoPiecesCutAnywhere)
{
    const std::string said = readFile(fixturePath(GetParam()));
    // Runs from 0 to the full size, so the first and last cuts also hand the reader an empty
    // piece. Each cut gets a new reader, so that nothing kept from one cut reaches the next.
    for (std::size_t cut = 0; cut <= said.size(); ++cut) {
        gnuplotComplaint reader;
        EXPECT_EQ(readAll(reader, {said.substr(0, cut), said.substr(cut)}), GetParam().expected) << "cut at " << cut;
    }
}

TEST_P(complaintFixture, readByteByByte)
{
    // The extreme case of cutting: every line, prompt and multibyte character arrives split, and
    // one reader puts them together.
    const std::string said = readFile(fixturePath(GetParam()));
    std::vector<std::string> bytes;
    for (char c : said)
        bytes.emplace_back(1, c);
    gnuplotComplaint reader;
    EXPECT_EQ(readAll(reader, bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(complaint, complaintFixture, ::testing::ValuesIn(complaintCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A complaint comes whole once its message line is complete, not before.
TEST(complaintReader, yieldsAComplaintWhenItsMessageLineEnds)
{
    // The caret stands after 18 blanks, and the prompt "gnuplot> " takes 9 of them, which leaves
    // column 9, just past "plot sin(". The blank that ends the message is dropped, and the empty
    // line that follows must not yield the complaint again.
    gnuplotComplaint reader;
    EXPECT_TRUE(reader.read("\ngnuplot> plot sin(\n                  ^\n         line 0: invalid").empty());
    EXPECT_EQ(reader.read(" expression \n"), (std::vector<complaint>{{"plot sin(", 9, "invalid expression", false}}));
    EXPECT_TRUE(reader.read("\n").empty());
}

TEST(complaintReader, anOverlongLineIsPassedOverAndReadingGoesOn)
{
    // The echoed line comes in two pieces and exceeds longestLine. It is dropped, and the caret
    // below it then has nothing to point into, so the message comes with neither line nor column.
    // The next complaint must be read whole again: 20 blanks less the 9 of the prompt give column
    // 11.
    gnuplotComplaint reader;
    const std::string longLine(gnuplotComplaint::longestLine + 1, 'x');
    EXPECT_TRUE(reader.read("\ngnuplot> " + longLine.substr(0, 100)).empty());
    EXPECT_TRUE(reader.read(longLine + "\n          ^\n").empty());
    EXPECT_EQ(reader.read("         line 0: ')' expected\n"),
              (std::vector<complaint>{{nullopt, nullopt, "')' expected", false}}));
    EXPECT_EQ(reader.read("\ngnuplot> set size 1,)\n                    ^\n         line 0: invalid expression \n"),
              (std::vector<complaint>{{"set size 1,)", 11, "invalid expression", false}}));
}

TEST(complaintReader, aCaretLineWithoutAnEchoIsNoCaret)
{
    // A column means something only together with its line, so the caret is dropped, yet the
    // message is still reported.
    gnuplotComplaint reader;
    EXPECT_EQ(reader.read("              ^\n         line 0: ')' expected\n"),
              (std::vector<complaint>{{nullopt, nullopt, "')' expected", false}}));
}

// A message and what badDataIn makes of it; nullopt stands for a message it does not accept.
struct badDataCase {
    const char *message;
    std::optional<gnuplotComplaint::badData> expected;
};

void PrintTo(const badDataCase &c, std::ostream *os) { *os << c.message; }

class badDataMessage : public ::testing::TestWithParam<badDataCase>
{
};

TEST_P(badDataMessage, namesTheLineAndTheFile)
{
    // The presence of a result is asserted first, so that the expected value is there when its
    // line and file are read below.
    const auto found = gnuplotComplaint::badDataIn(GetParam().message);
    ASSERT_EQ(found.has_value(), GetParam().expected.has_value());
    if (found) {
        EXPECT_EQ(found->line, GetParam().expected->line);
        EXPECT_EQ(found->file, GetParam().expected->file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    complaint, badDataMessage,
    ::testing::Values(badDataCase{"Bad data on line 3 of file header.dat", gnuplotComplaint::badData{3, "header.dat"}},
                      badDataCase{"Bad data on line 12 of file my data/it's x.dat",
                                  gnuplotComplaint::badData{12, "my data/it's x.dat"}},
                      badDataCase{"Bad data on line 0 of file a.dat", nullopt},
                      badDataCase{"Bad data on line x of file a.dat", nullopt},
                      badDataCase{"Bad data on line 3 of file ", nullopt},
                      badDataCase{"Bad data on line 99999999999999999999999 of file a.dat", nullopt},
                      badDataCase{"')' expected", nullopt}));

TEST(complaintReader, noValidPointsIsKnownByItsWords)
{
    // The message alone decides here; complaints of this kind come without line and caret. The
    // other message is also about a data file and must not be taken for it.
    EXPECT_TRUE(gnuplotComplaint::noValidPoints("warning: Skipping data file with no valid points"));
    EXPECT_FALSE(gnuplotComplaint::noValidPoints("Bad data on line 1 of file a.dat"));
}

} // namespace
