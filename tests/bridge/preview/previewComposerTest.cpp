// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A render: gnuplot's defaults, the replayed commands, the export's
// lines into the picture, the mapping and the marker, in that order.
#include "dataFileSniffer.h"
#include "exportComposer.h"
#include "previewCases.h"
#include "previewComposer.h"
#include "previewMap.h"

#include <gtest/gtest.h>

#include <algorithm>

// Found by argument-dependent lookup, in the namespace of the type.
static void PrintTo(const previewComposer::drawnFile &d, std::ostream *os)
{
    *os << "curve " << d.curve << " every " << d.every;
}

namespace {

// The text of the composed lines, in order. Steps of another kind are passed over, so an index
// into the result counts lines alone.
std::vector<std::string> linesOf(const composition &c)
{
    std::vector<std::string> lines;
    for (const composition::step &step : c.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            lines.push_back(line->text);
    return lines;
}

TEST(previewComposer, drawsWhatAnExportOfTheSameSizeDraws)
{
    const plotSettings form = functionForm("sin(x)*exp(-x/5)");
    // The 7 is the render's number, which returns in the export's marker, the mapping request and
    // the last marker. The 1 after it is the step of the form's file, which draws every point.
    const previewComposer::render r{&form, {"set grid"}, pixelsOf(800, 600), &pngDriver(), "/tmp/p/preview.png", 7, 1};
    const std::vector<std::string> lines = linesOf(previewComposer::compose(r));
    const std::vector<std::string> exported =
        linesOf(exportComposer::compose(form, std::nullopt, pixelsOf(800, 600), pngDriver(), "/tmp/p/preview.png", 7));

    ASSERT_GE(lines.size(), exported.size());
    EXPECT_EQ(lines[0], "reset\n");
    EXPECT_EQ(lines[1], "set colorsequence default\n");
    EXPECT_EQ(lines[2], "set output '/dev/null'\n");
    EXPECT_EQ(lines[3], "set terminal dumb\n");
    // The replayed command follows the four lines of defaults, which would otherwise undo it, and
    // comes before the export's lines, which therefore start at index 5.
    EXPECT_EQ(lines[4], "set grid\n");
    // The export's lines up to its end marker, all settings sent after a
    // replayed command; the screen's terminal after it is not set.
    const std::string done = "printerr 'tabor-export-done 7'\n";
    std::size_t i = 5;
    for (const std::string &line : exported) {
        // The export may be longer than what is left of the render, so the bound is checked before
        // each read.
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i++], line);
        if (line == done)
            break;
    }
    // Tells a loop that stopped at the marker from one that ran out of export lines without
    // meeting it.
    EXPECT_EQ(lines[i - 1], done);
    // Exactly two lines may follow the export's marker: the mapping request and the render's own
    // end.
    ASSERT_EQ(lines.size(), i + 2);
    EXPECT_EQ(lines[i], previewMap::request(7) + "\n");
    EXPECT_EQ(lines[i + 1], "printerr 'tabor-preview-done 7'\n");
    for (const std::string &line : lines)
        EXPECT_EQ(line.find("x11"), std::string::npos) << line;
}

TEST(previewComposer, nothingToPlotEndsWithTheMarkerAlone)
{
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 2, 1};
    const composition c = previewComposer::compose(r);
    const std::vector<std::string> lines = linesOf(c);
    // The four lines of defaults and the end marker: with nothing drawn, no mapping is asked for.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "printerr 'tabor-preview-done 2'\n");
    ASSERT_FALSE(c.diagnostics().empty());
    EXPECT_EQ(c.diagnostics().front().what, diagnostic::id::nothingToPlot);
}

TEST(previewComposer, aBigFileIsDrawnFromEveryNthPoint)
{
    plotSettings form = functionForm("x");
    form.plotFileFlag = 1;
    form.plotFilename = "/tmp/big data.dat";
    // The last number, 25, is the step for the form's file. The function beside it gets none,
    // since it has no rows to pass over.
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 25};
    std::string plotLine;
    // rfind() from position 0 only matches at the start, so a "plot " further inside a line is not
    // taken.
    for (const std::string &line : linesOf(previewComposer::compose(r)))
        if (line.rfind("plot ", 0) == 0)
            plotLine = line;
    EXPECT_EQ(plotLine, "plot '/tmp/big data.dat' every 25 with points,  x with lines\n");
}

// A figure in panels is drawn whole, each panel's file thinned, the
// layout ended before the picture's mapping is asked for.
TEST(previewComposer, aFigureInPanelsIsDrawnWhole)
{
    plotSettings form = functionForm("x");
    form.plotFileFlag = 1;
    form.plotFilename = "/tmp/big data.dat";
    // Two curves, the file and x, for two panels: one plot line each, and only the file's carries
    // the step.
    form.panels.layout = panelLayout::arrangement::twoSideBySide;
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 25};
    const std::vector<std::string> lines = linesOf(previewComposer::compose(r));
    std::vector<std::string> plots;
    for (const std::string &line : lines)
        if (line.rfind("plot ", 0) == 0)
            plots.push_back(line);
    EXPECT_EQ(plots,
              std::vector<std::string>({"plot '/tmp/big data.dat' every 25 with points\n", "plot x with lines\n"}));
    const auto layout = std::find(lines.begin(), lines.end(), "set multiplot layout 1,2\n");
    const auto ended = std::find(lines.begin(), lines.end(), "unset multiplot\n");
    const auto mapping = std::find(lines.begin(), lines.end(), previewMap::request(3) + "\n");
    EXPECT_TRUE(layout < ended && ended < mapping);
}

// A form's file of two columns beside added curves: a file with a header
// read as it is, a function, and a file of another separator, which the
// plot reads through a copy into a data block.
plotSettings formWithCurves()
{
    // The plot draws small.dat, big rows.dat, cos(x) and semi.csv in this order. As curves, big
    // rows.dat is 0, cos(x) is 1 and semi.csv is 2; the data block of semi.csv is named
    // $tabor_curve4 because it comes fourth in the plot.
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = "/tmp/small.dat";
    // The layouts are made from text given here, so these tests need no such files on disk.
    form.dataLayout = dataFileSniffer::sniff("1 2\n2 3\n", true);
    auto file = [](const std::string &name, const char *contents) {
        plotCurve c;
        c.kind = plotCurve::source::file;
        c.text = name;
        c.layout = dataFileSniffer::sniff(contents, true);
        return c;
    };
    plotCurve function;
    function.text = "cos(x)";
    form.curves = {file("/tmp/big rows.dat", "t v\n1 2\n2 4\n"), function, file("/tmp/semi.csv", "a;b\n1;2\n")};
    return form;
}

// The render's lines from the first that sets the datafile separator to the plot line.
std::string plotPart(const previewComposer::render &r)
{
    std::string all = previewComposer::compose(r).commands();
    // semi.csv needs its own separator for the copy, so the first such line marks where the
    // copying starts.
    const std::size_t from = all.find("set datafile separator");
    const std::size_t plot = all.find("\nplot '/tmp/small.dat'");
    // Without either mark the whole stream is returned, so that the failed comparison shows all of
    // it.
    if (from == std::string::npos || plot == std::string::npos)
        return all;
    // plot points at the newline before the plot line, hence the search from one past it. The + 1
    // after the search keeps the closing newline in the result.
    return all.substr(from, all.find('\n', plot + 1) + 1 - from);
}

using drawn = previewComposer::drawnFile;

struct curvesCase {
    const char *name;
    // The step for the form's own file; a step of 1 writes no "every" at all.
    long every;
    // One step for each added curve by its index, functions included: in {400, 1, 2} the middle
    // number belongs to cos(x). An empty list thins no added curve.
    std::vector<long> curveEvery;
    std::string lines;
    // In the order gnuplot reads them, so semi.csv, curve 2, comes first: its copy is made before
    // the plot line. Curve -1 is the form's own file.
    std::vector<drawn> files;
};

void PrintTo(const curvesCase &c, std::ostream *os) { *os << c.name; }

class thinnedCurves : public ::testing::TestWithParam<curvesCase>
{
};

// Each file after its own name, the copied one where the copy reads it.
TEST_P(thinnedCurves, eachFileIsThinnedByItsOwnStep)
{
    const curvesCase &c = GetParam();
    const plotSettings form = formWithCurves();
    const previewComposer::render r{&form, {},      pixelsOf(400, 300), &pngDriver(), "/tmp/p.png",
                                    3,     c.every, c.curveEvery};
    EXPECT_EQ(plotPart(r), c.lines);
    EXPECT_EQ(previewComposer::filesRead(r), c.files);
}

// Ends right after the file's name, where a step goes. A thinned copy is written as copyHead +
// "every 6 " + copyTail, and the plot line that draws the data block then has no step of its own.
const std::string copyHead = "set datafile separator ';'\nset table $tabor_curve4 separator whitespace\n"
                             "plot '/tmp/semi.csv' ";
// An empty cell is written as "-", because the block is separated by whitespace and a missing cell
// would shift the columns after it. The header line is skipped, and the separator is set back for
// the files that the plot line reads itself.
const std::string copyTail = "skip 1 using (strcol(1) eq \"\" ? \"-\" : strcol(1)):(strcol(2) eq \"\" ? \"-\" : "
                             "strcol(2)) with table\nunset table\nset datafile separator whitespace\n";

INSTANTIATE_TEST_SUITE_P(
    previewComposer, thinnedCurves,
    ::testing::Values(
        curvesCase{
            "noneThinned",
            1,
            {},
            copyHead + copyTail +
                "plot '/tmp/small.dat' with points, '/tmp/big rows.dat' skip 1 using 1:2 title 'v' noenhanced with "
                "points, cos(x) with lines, $tabor_curve4 using 1:2 title 'b' noenhanced with points\n",
            {{2, 1}, {-1, 1}, {0, 1}}},
        curvesCase{
            "theAddedFileAlone",
            1,
            {40, 1, 1},
            copyHead + copyTail +
                "plot '/tmp/small.dat' with points, '/tmp/big rows.dat' every 40 skip 1 using 1:2 title 'v' noenhanced "
                "with points, cos(x) with lines, $tabor_curve4 using 1:2 title 'b' noenhanced with points\n",
            {{2, 1}, {-1, 1}, {0, 40}}},
        curvesCase{
            "theCopyWhereItIsRead",
            1,
            {1, 1, 6},
            copyHead + "every 6 " + copyTail +
                "plot '/tmp/small.dat' with points, '/tmp/big rows.dat' skip 1 using 1:2 title 'v' noenhanced with "
                "points, cos(x) with lines, $tabor_curve4 using 1:2 title 'b' noenhanced with points\n",
            {{2, 6}, {-1, 1}, {0, 1}}},
        curvesCase{
            "everyFileItsOwn",
            25,
            {400, 1, 2},
            copyHead + "every 2 " + copyTail +
                "plot '/tmp/small.dat' every 25 with points, '/tmp/big rows.dat' every 400 skip 1 using 1:2 "
                "title 'v' noenhanced with points, cos(x) with lines, $tabor_curve4 using 1:2 title 'b' noenhanced "
                "with points\n",
            {{2, 2}, {-1, 25}, {0, 400}}},
        // Fewer steps than curves: the others draw every point.
        curvesCase{
            "aShortList",
            1,
            {9},
            copyHead + copyTail +
                "plot '/tmp/small.dat' with points, '/tmp/big rows.dat' every 9 skip 1 using 1:2 title 'v' noenhanced "
                "with points, cos(x) with lines, $tabor_curve4 using 1:2 title 'b' noenhanced with points\n",
            {{2, 1}, {-1, 1}, {0, 9}}}),
    [](const ::testing::TestParamInfo<curvesCase> &info) { return std::string(info.param.name); });

// Thinning adds " every N" and nothing else: the rest is the export's, byte for byte.
TEST(previewComposer, aThinnedRenderIsTheExportBesideItsSteps)
{
    const plotSettings form = formWithCurves();
    // Steps 25, 400 and 2 go to the three files; the 7 falls on cos(x) and must leave no trace.
    const previewComposer::render thinned{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png",
                                          3,     25, {400, 7, 2}};
    const previewComposer::render full{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 1, {}};
    std::string lines = previewComposer::compose(thinned).commands();
    // " every 2" is also the start of " every 25", so the longer step is taken out first and the
    // later search can only meet the copy's own. Each step is removed once; a second one would
    // remain and fail the comparison.
    for (const char *step : {" every 25", " every 400", " every 2"}) {
        const std::size_t at = lines.find(step);
        ASSERT_NE(at, std::string::npos) << step;
        lines.erase(at, std::string(step).size());
    }
    EXPECT_EQ(lines, previewComposer::compose(full).commands());
    EXPECT_EQ(lines.find(" every 7"), std::string::npos);
}

// A key entry that reads like the file's name is no file, nor is the
// form's own series with a look of its own, nor a curve that the plot
// leaves out.
TEST(previewComposer, onlyTheFileNamesAreThinned)
{
    // Keeps big rows.dat alone, which becomes the pattern for both curves below.
    plotSettings form = formWithCurves();
    form.curves.resize(1);
    form.curves[0].look.inKey = true;
    curveLook titled;
    // The form's series gets the other file's name as its key entry, so that name stands in the
    // plot line before the place where the file itself is read.
    titled.title = "/tmp/big rows.dat";
    form.seriesLooks = {titled};
    plotCurve again = form.curves[0];
    again.look.title = "/tmp/big rows.dat";
    plotCurve dated = again;
    dated.text = "/tmp/dates.dat";
    // Its X column holds dates while the other curves have numbers, so the plot leaves this curve
    // out and says so with curveDatesDiffer.
    dated.layout = dataFileSniffer::sniff("2024-01-02 3\n2024-01-03 4\n", true);
    form.curves = {again, dated};
    // The 5 is for big rows.dat. The 8 belongs to the curve left out, so it appears neither in the
    // plot line nor in the list of files read.
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 1, {5, 8}};
    const composition c = previewComposer::compose(r);
    const std::string lines = c.commands();
    const std::size_t plot = lines.find("plot '/tmp/small.dat'");
    ASSERT_NE(plot, std::string::npos) << lines;
    EXPECT_EQ(lines.substr(plot, lines.find('\n', plot) + 1 - plot),
              "plot '/tmp/small.dat' using 1:2 title '/tmp/big rows.dat' with points, '/tmp/big rows.dat' every 5 "
              "skip 1 using 1:2 title '/tmp/big rows.dat' with points\n");
    EXPECT_EQ(previewComposer::filesRead(r), (std::vector<drawn>{{-1, 1}, {0, 5}}));
    ASSERT_FALSE(c.diagnostics().empty());
    EXPECT_EQ(c.diagnostics().front().what, diagnostic::id::curveDatesDiffer);
}

// An added file that gnuplot reads from its converted copy is thinned
// where the plot line reads the copy.
TEST(previewComposer, anAddedFileReadFromItsCopyIsThinnedThere)
{
    plotSettings form = formWithCurves();
    form.curves.resize(1);
    form.curves[0].text = "/tmp/cr rows.dat";
    form.curves[0].layout = dataFileSniffer::sniff("1 2\r2 4\r3 6\r", true);
    // The test means something only if this layout asks for a copy, which its lines ending in bare
    // carriage returns bring about.
    ASSERT_TRUE(form.curves[0].layout.copyNeeds().any());
    form.curves[0].copy = "/tmp/copies/cr rows.dat";
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 1, {12}};
    const std::string lines = previewComposer::compose(r).commands();
    // The name looked for is the copy's, but filesRead() still reports the file by its curve, 0
    // with step 12.
    EXPECT_NE(lines.find("'/tmp/copies/cr rows.dat' every 12 "), std::string::npos) << lines;
    EXPECT_EQ(previewComposer::filesRead(r), (std::vector<drawn>{{-1, 1}, {0, 12}}));
}

// A 3D plot draws no added curve.
TEST(previewComposer, aSurfaceReadsNoAddedFile)
{
    plotSettings form = formWithCurves();
    form.filePlotType = "splot";
    // Steps of 40 and 6 are given, but the curves they belong to are not drawn. The form's own
    // file has step 1, so no "every" may appear anywhere.
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 1, {40, 1, 6}};
    const std::string lines = previewComposer::compose(r).commands();
    EXPECT_EQ(lines.find("every"), std::string::npos) << lines;
    EXPECT_EQ(previewComposer::filesRead(r), (std::vector<drawn>{{-1, 1}}));
}

// The size of the whole file, then the bytes and lines of the start that was read, from which the
// number of rows is estimated.
struct thinningCase {
    std::uintmax_t bytes;
    std::uintmax_t headBytes;
    std::uintmax_t headLines;
    long every;
};

void PrintTo(const thinningCase &c, std::ostream *os) { *os << c.bytes << " bytes"; }

class thinning : public ::testing::TestWithParam<thinningCase>
{
};

// By rows, not bytes: 2 million short rows cost as many points as long ones.
TEST_P(thinning, growsWithTheRowsOfTheFile)
{
    const thinningCase &c = GetParam();
    EXPECT_EQ(previewComposer::thinning(c.bytes, c.headBytes, c.headLines), c.every);
}

// The rows are estimated as bytes * headLines / headBytes, and the step is that number over 5000,
// rounded up. 65536 bytes in 4096 lines are 16 a row: 80000 bytes make 5000 rows and step 1, 80016
// make 5001 and step 2, and 32000000 make 2 million and step 400. At 24 bytes a row, 48000000
// bytes are 2 million rows again and also step 400. A start without a line gives no estimate, and
// the step stays 1.
INSTANTIATE_TEST_SUITE_P(previewComposer, thinning,
                         ::testing::Values(thinningCase{0, 0, 0, 1}, thinningCase{80000, 65536, 4096, 1},
                                           thinningCase{80016, 65536, 4096, 2},
                                           thinningCase{32000000, 65536, 4096, 400},
                                           thinningCase{48000000, 65520, 2730, 400},
                                           thinningCase{48000000, 65536, 0, 1}));

TEST(previewComposer, ownLinesStartWithTabor)
{
    // Only the beginning of the line counts. A gnuplot error that mentions tabor further in is not
    // taken for a marker, nor is an empty line.
    EXPECT_TRUE(previewComposer::isOwnLine("tabor-preview-done 3"));
    EXPECT_TRUE(previewComposer::isOwnLine("tabor-export-begin 3"));
    EXPECT_FALSE(previewComposer::isOwnLine("         line 0: undefined variable: tabor"));
    EXPECT_FALSE(previewComposer::isOwnLine(""));
}

} // namespace

namespace {

// A replayed command that sets an axis's tics leaves that axis's step to it, as in an export.
TEST(previewComposer, leavesTheStepOfTicsAReplayedCommandSet)
{
    const plotSettings form = functionForm("x");
    for (const bool given : {false, true}) {
        previewComposer::render r{&form, {}, pixelsOf(800, 600), &pngDriver(), "/tmp/p/preview.png", 3, 1};
        // Given in the shortened form that gnuplot accepts for xtics, so the command has to be
        // recognised by more than its full name.
        if (given)
            r.replayed = {"set xtic 300"};
        // A text's width depends on its length alone here, 0.6 for each character, so five
        // characters are 3.0 wide whatever fonts the machine has.
        r.size.font.width = [](const std::string &text) { return 0.6 * double(text.size()); };
        r.size.font.lineHeight = 1.16;
        const std::string commands = previewComposer::compose(r).commands();
        // The two sides are equal when the X step is missing exactly in the round with the
        // replayed command. The Y step must be there in both rounds, since the command names only
        // the X axis.
        EXPECT_EQ(commands.find("set xtics taborS") == std::string::npos, given) << commands;
        EXPECT_NE(commands.find("set ytics taborS"), std::string::npos) << commands;
    }
}

} // namespace
