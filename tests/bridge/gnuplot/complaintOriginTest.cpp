// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A complaint led back to the field that made the bytes under its caret.
#include "commandComposer.h"
#include "complaintOrigin.h"

#include <gtest/gtest.h>

namespace {

using complaint = gnuplotComplaint::complaint;
using std::nullopt;

// Keeps the composedLine steps of a composition in their order and skips steps of other kinds. The
// result has the form in which complaintOrigin::of takes the lines already sent, oldest first.
std::deque<composedLine> linesOf(const composition &c)
{
    std::deque<composedLine> lines;
    for (const composition::step &step : c.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            lines.push_back(*line);
    return lines;
}

// plot [t=0:1)]  'it''s.dat' with points,  sin( with lines
std::deque<composedLine> faultyPlot()
{
    // Starts from the defaults, so the styles come from there. The faults sit in the x range's
    // end, the function and the vertical size, and the quote in the file name has to be doubled in
    // the composed line, which shifts the columns after it.
    plotSettings s = plotSettings::defaults();
    s.xVariableName = "t";
    s.xRangeStart = "0";
    s.xRangeEnd = "1)";
    s.plotFilename = "it's.dat";
    s.plotFileFlag = 1;
    s.plotFunction = "sin(";
    s.plotFuncFlag = 1;
    s.horizSize = "1";
    s.vertSize = ")";
    return linesOf(commandComposer::plot(s));
}

// The plot line without its newline, as a complaint quotes it. It stands before originCases
// because that table copies it and takes its size while being initialised, in order of definition.
const std::string plotLine = "plot [t=0:1)]  'it''s.dat' with points,  sin( with lines";

struct originCase {
    const char *name;
    complaint said;
    formField expected;
};

void PrintTo(const originCase &c, std::ostream *os) { *os << c.name; }

class origin : public ::testing::TestWithParam<originCase>
{
};

TEST_P(origin, leadsToTheFieldOrToNone)
{
    // The plot line comes last among the lines sent. Checking its text first ties the columns in
    // the table to real bytes: if the composer spaces the line differently, this fails before a
    // misleading field does.
    const auto sent = faultyPlot();
    ASSERT_EQ(sent.back().text, plotLine + "\n");
    EXPECT_EQ(fieldName(complaintOrigin::of(GetParam().said, sent)), std::string(fieldName(GetParam().expected)));
}

// Columns are byte offsets from 0. In plotLine, 7 is the equal sign, 11 the stray parenthesis of
// "1)", 15 the file's opening quote and 26 the space after its closing quote. Column 51 is the "l"
// of "lines", laid to the function because its open parenthesis runs on into the style. The line
// is 56 bytes long, so 55 still has a field and 56 has none.
const originCase originCases[] = {
    {"inAField", {plotLine, 11, "']' expected", false}, formField::xEnd},
    {"onTheVariablesEqualSign", {plotLine, 7, "':' expected", false}, formField::xVariable},
    {"onTheOpeningQuoteOfTheFile", {plotLine, 15, "Bad data on line 1 of file it's.dat", false}, formField::dataFile},
    {"onAKeywordAfterTheFile", {plotLine, 26, "x", false}, formField::dataFile},
    {"onAStyleWordTheFunctionSwallowed", {plotLine, 51, "')' expected", false}, formField::function},
    {"onTheCommandWord", {plotLine, 0, "x", false}, formField::none},
    {"onTheLastByte", {plotLine, plotLine.size() - 1, "x", false}, formField::function},
    {"atTheEndOfTheLine", {plotLine, plotLine.size(), "x range is invalid", false}, formField::none},
    {"beyondTheEndOfTheLine", {plotLine, plotLine.size() + 40, "x", false}, formField::none},
    {"withoutCaret", {plotLine, nullopt, "x", false}, formField::none},
    {"withoutLine", {nullopt, nullopt, "undefined variable: a", false}, formField::none},
    {"aLineTaborDidNotSend", {"plot [t=0:1)] sin(x)", 11, "']' expected", false}, formField::none},
    {"theSizeLine", {"set size 1,)", 11, "invalid expression", false}, formField::vertSize},
    {"noValidPointsInTheFile",
     {nullopt, nullopt, "warning: Skipping data file with no valid points", true},
     formField::dataFile},
};

INSTANTIATE_TEST_SUITE_P(complaint, origin, ::testing::ValuesIn(originCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(complaintOrigin, theNewestLineWithThoseBytesDecidesAndARawCommandMarksNothing)
{
    auto sent = faultyPlot();
    const complaint said{"set size 1,)", 11, "invalid expression", false};
    // The raw command has the same bytes as the size line sent earlier, but no field made them.
    // Being newer it hides the older match; sending the plot again puts a size line with a field
    // on top.
    sent.push_back(linesOf(commandComposer::raw("set size 1,)")).front());
    EXPECT_EQ(complaintOrigin::of(said, sent), formField::none);
    for (const composedLine &line : faultyPlot())
        sent.push_back(line);
    EXPECT_EQ(complaintOrigin::of(said, sent), formField::vertSize);
}

TEST(complaintOrigin, noValidPointsWithoutADataFileSentMarksNothing)
{
    // Only the function is switched on here, so no line carries a data file although the message
    // speaks of one. The second call covers an empty list of sent lines.
    plotSettings s;
    s.funcPlotType = "plot";
    s.funcStyleType = "lines";
    s.plotFunction = "x";
    s.plotFuncFlag = 1;
    EXPECT_EQ(complaintOrigin::of({nullopt, nullopt, "warning: Skipping data file with no valid points", true},
                                  linesOf(commandComposer::plot(s))),
              formField::none);
    EXPECT_EQ(complaintOrigin::of({nullopt, nullopt, "warning: Skipping data file with no valid points", true}, {}),
              formField::none);
}

} // namespace
