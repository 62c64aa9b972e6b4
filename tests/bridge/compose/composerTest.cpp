// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The composer on its own: what a plot would send, without sending it,
// and which bytes of each line came from which field.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "gnuplotString.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Every field of the form given, with quotes and offsets that change lengths.
plotSettings everyField()
{
    // The plot type and the styles are not set below, so they keep the values of defaults();
    // expectedBytes() reads them back from the settings.
    plotSettings s = plotSettings::defaults();
    s.plotFilename = "it's.dat";
    s.plotFunction = "sin(x)";
    s.xVariableName = "t";
    s.xRangeStart = "-pi";
    s.xRangeEnd = "pi";
    s.yVariableName = "u";
    s.yRangeStart = "0";
    // An empty bound gets no span, so expectedBytes() has no entry for the y end, the z start or
    // the z label's Y offset. The ranges come out as [u=0:] and [:5].
    s.yRangeEnd = "";
    s.zRangeStart = "";
    s.zRangeEnd = "5";
    s.xLabel = "Time's up";
    // With the X offset empty and the Y offset given, the composer writes a 0 in the X place, as
    // in offset 0,-1. That 0 belongs to xLabelOffsetX, so the field has a span although it is
    // empty.
    s.xLabelOffsetX = "";
    s.xLabelOffsetY = "-1";
    // A text that starts with a quote is sent between double quotes, with a backslash ahead of its
    // own backslash and double quote: these 9 bytes become 13, and the offset spans behind them
    // must shift as well.
    s.yLabel = "'quoted\\\"";
    s.yLabelOffsetX = "2";
    s.yLabelOffsetY = "3";
    s.zLabel = "z";
    s.zLabelOffsetX = "0.5";
    s.zLabelOffsetY = "";
    s.title = "A title";
    s.titleOffsetX = "1";
    s.titleOffsetY = "1";
    s.terminal = "postscript landscape 'Helvetica' 14";
    // A file terminal without an output gets no plot line, and then the plot fields would have no
    // spans to check.
    s.output = "out.ps";
    s.horizSize = "0.5";
    s.vertSize = "0.75";
    s.plotFileFlag = 1;
    s.plotFuncFlag = 1;
    return s;
}

// The bytes each field should have produced, as sent.
std::map<formField, std::string> expectedBytes(const plotSettings &s)
{
    // The expectation calls the same quoting as the bridge's strings, so this map checks where the
    // spans lie and not whether the quoting is right. The quotes belong to the span: it's.dat is 8
    // bytes as typed and 11 as sent.
    const auto q = &gnuplotString::quoted;
    return {
        {formField::dataFile, q(s.plotFilename)},
        {formField::function, s.plotFunction},
        {formField::filePlotType, s.filePlotType},
        {formField::fileStyle, s.fileStyleType},
        {formField::funcStyle, s.funcStyleType},
        {formField::xVariable, s.xVariableName},
        {formField::xStart, s.xRangeStart},
        {formField::xEnd, s.xRangeEnd},
        {formField::yVariable, s.yVariableName},
        {formField::yStart, s.yRangeStart},
        {formField::zEnd, s.zRangeEnd},
        {formField::xLabel, q(s.xLabel)},
        {formField::xLabelOffsetX, "0"},
        {formField::xLabelOffsetY, s.xLabelOffsetY},
        {formField::yLabel, q(s.yLabel)},
        {formField::yLabelOffsetX, s.yLabelOffsetX},
        {formField::yLabelOffsetY, s.yLabelOffsetY},
        {formField::zLabel, q(s.zLabel)},
        {formField::zLabelOffsetX, s.zLabelOffsetX},
        {formField::title, q(s.title)},
        {formField::titleOffsetX, s.titleOffsetX},
        {formField::titleOffsetY, s.titleOffsetY},
        {formField::terminal, s.terminal},
        {formField::output, q(s.output)},
        {formField::horizSize, s.horizSize},
        {formField::vertSize, s.vertSize},
    };
}

// Cuts the bytes of each span out of its line, gathers them by field and compares the whole map
// with expectedBytes(). Equality works both ways: a field that lacks its span fails, and so does a
// span for a field that should have none, such as the empty y end.
TEST(composer, everySpanCoversExactlyTheBytesOfItsField)
{
    const plotSettings s = everyField();
    const composition plot = commandComposer::plot(s);
    std::map<formField, std::string> seen;
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line)
            continue;
        for (const composedLine::span &span : line->spans) {
            // These two stop the test ahead of the cut below. A span is half open, so its length
            // is end - begin, which makes sense only with begin below end and end within the line.
            ASSERT_LE(span.end, line->text.size());
            ASSERT_LT(span.begin, span.end);
            // Checked before the assignment, which would overwrite the field's first span and hide
            // that there were two.
            EXPECT_EQ(seen.count(span.field), 0u) << fieldName(span.field) << " has two spans";
            seen[span.field] = line->text.substr(span.begin, span.end - span.begin);
        }
    }
    EXPECT_EQ(seen, expectedBytes(s));
}

// Compares neighbours: end is one past a span's last byte, so it may equal the begin of the next
// span but not exceed it.
TEST(composer, spansOfOneLineDoNotOverlapAndStandInOrder)
{
    const composition plot = commandComposer::plot(everyField());
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line)
            continue;
        for (size_t i = 1; i < line->spans.size(); ++i)
            EXPECT_LE(line->spans[i - 1].end, line->spans[i].begin) << line->text;
    }
}

struct columnCase {
    const char *name;
    std::string line;
    // Counted in bytes from 0, with the added quotes included. In the plot line sin(x) takes
    // columns 54 to 59, so 56 falls on its n.
    size_t column;
    formField field;
};

void PrintTo(const columnCase &c, std::ostream *os) { *os << c.name; }

class fieldAtColumn : public ::testing::TestWithParam<columnCase>
{
};

// A column between two fields goes to the field before it: column 11 is the colon behind -pi,
// which takes 8 to 10, and so leads to xStart. With no field before it the answer is none, as for
// column 4 of set terminal, whose options begin at 13. In set size 0.5,0.75 the comma is at 12 and
// the vertical size begins at 13.
TEST_P(fieldAtColumn, leadsToTheField)
{
    const plotSettings s = everyField();
    const composition plot = commandComposer::plot(s);
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (line && line->text.compare(0, GetParam().line.size(), GetParam().line) == 0) {
            EXPECT_EQ(int(line->fieldAt(GetParam().column)), int(GetParam().field)) << line->text;
            return;
        }
    }
    // Without this a mistyped prefix would test nothing and pass.
    FAIL() << "no line starts with " << GetParam().line;
}

// plot [t=-pi:pi] [u=0:] [:5] 'it''s.dat' with points,  sin(x) with lines
const columnCase columnCases[] = {
    {"inTheFunction", "plot [", 56, formField::function},
    {"onTheRangesColon", "plot [", 11, formField::xStart},
    {"onTheCommandWord", "plot [", 0, formField::filePlotType},
    {"beforeAnyField", "set terminal", 4, formField::none},
    {"inTheTerminalOptions", "set terminal", 30, formField::terminal},
    {"atTheVerticalSize", "set size", 13, formField::vertSize},
};

INSTANTIATE_TEST_SUITE_P(columns, fieldAtColumn, ::testing::ValuesIn(columnCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(composer, composingSendsNothingAndDoPlotSendsWhatWasComposed)
{
    bridgeFixture f;
    // The offset without a label puts a warning into the echo, so echo and pipe differ and neither
    // comparison below can stand in for the other.
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)"}, {"setXLabelOffsetX", "1"}});
    const composition would = f.bridge.composePlot();
    EXPECT_EQ(f.piped(), "");
    EXPECT_EQ(f.echoed(), "");
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), would.commands());
    EXPECT_EQ(f.echoed(), would.echo());
}

// gnuplot would refuse the output and pour the plot into standard
// output: nothing is plotted, and the folder named is the one gnuplot
// would open (a name that starts with | is a file in ./).
TEST(composer, anOutputIntoAMissingFolderPlotsNothing)
{
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)"}, {"setTerminal", "svg"}});
    const std::string missing = f.gnuplot.dir() + "/missing";
    // Each pair holds an output name and the folder expected for it, the part before the last
    // slash. For /p.svg that part would be empty, so the folder is /; the loop uses this value to
    // tell the case that must plot from the two that must not.
    const std::pair<std::string, std::string> cases[] = {{missing + "/p.svg", missing},
                                                         {"|missing/p.svg", "./|missing"},
                                                         {"/p.svg", "/"}};
    for (const auto &[output, folder] : cases) {
        f.bridge.setOutput(output);
        const composition plot = f.bridge.composePlot();
        const std::vector<diagnostic> notes = plot.diagnostics();
        if (folder == "/") {
            EXPECT_NE(plot.commands().find("plot sin(x)"), std::string::npos) << output;
            continue;
        }
        // back() on an empty vector is undefined, so the test stops here when there is no
        // diagnostic.
        ASSERT_FALSE(notes.empty()) << output;
        EXPECT_EQ(notes.back().what, diagnostic::id::outputDirectoryMissing) << output;
        EXPECT_EQ(notes.back().field, formField::output);
        EXPECT_EQ(notes.back().text, folder);
        EXPECT_EQ(plot.commands().find("plot "), std::string::npos) << plot.commands();
    }
    EXPECT_EQ(f.piped(), "");
}

// The composer goes by what the bridge found of the output's folder and
// looks at nothing itself: a folder found writable is plotted into even
// when it is not there.
TEST(composer, theOutputFolderAsFoundDecides)
{
    using folder = plotSettings::folderAccess;
    plotSettings s;
    s.terminal = "svg";
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    s.funcPlotType = "plot";
    s.funcStyleType = "lines";
    s.output = "/nonexistent-folder/p.svg";
    const std::pair<folder, diagnostic::id> cases[] = {{folder::missing, diagnostic::id::outputDirectoryMissing},
                                                       {folder::readOnly, diagnostic::id::outputDirectoryReadOnly}};
    for (const auto &[found, said] : cases) {
        s.outputAccess = found;
        const composition plot = commandComposer::plot(s);
        ASSERT_EQ(plot.diagnostics().size(), 1u);
        EXPECT_EQ(plot.diagnostics()[0].what, said);
        EXPECT_EQ(plot.diagnostics()[0].text, "/nonexistent-folder");
        EXPECT_EQ(plot.commands().find("plot "), std::string::npos) << plot.commands();
    }
    s.outputAccess = folder::writable;
    const std::string plotted = commandComposer::plot(s).commands();
    // The bare set output behind the plot line closes the file. Searching for both lines as one
    // text also pins their order, with nothing between them.
    EXPECT_NE(plotted.find("plot x with lines\nset output\n"), std::string::npos) << plotted;
}

TEST(composer, diagnosticsComeAsIdsWithTheirArguments)
{
    plotSettings s;
    s.terminal = "svg size 10,10";
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    // A line feed would end gnuplot's command in the middle of the label, so the whole label is
    // dropped and reported.
    s.xLabel = "two\nlines";
    const std::vector<diagnostic> notes = commandComposer::plot(s).diagnostics();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].what, diagnostic::id::lineBreak);
    EXPECT_EQ(notes[0].field, formField::xLabel);
    EXPECT_EQ(notes[0].english(), "X label holds a line break and is left out.\n");
    EXPECT_EQ(notes[1].what, diagnostic::id::fileTerminalWithoutOutput);
    // The terminal is named by its first word, without the size options.
    EXPECT_EQ(notes[1].text, "svg");
}

} // namespace
