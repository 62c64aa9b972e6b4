// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Heat maps and contour lines composed: a file that is no grid, or a grid
// figure beside a curve that cannot share its plot, is refused before
// anything is sent; their choices travel in a curve's text.
#include "commandComposer.h"
#include "curveClause.h"
#include "curveText.h"
#include "dataFileSniffer.h"
#include "figureText.h"
#include "gridFigure.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using id = diagnostic::id;

plotSettings form()
{
    plotSettings s;
    s.filePlotType = s.funcPlotType = "plot";
    s.fileStyleType = "points";
    s.funcStyleType = "lines";
    s.terminal = "x11";
    return s;
}

// A curve of a file of text, read as Plot reads it.
plotCurve gridCurve(const std::string &text, const std::string &style = "heatmap", bool matrix = false)
{
    plotCurve c;
    c.kind = plotCurve::source::file;
    c.text = "/data/grid.dat";
    c.look.style = style;
    c.look.figure.matrix = matrix;
    c.layout = dataFileSniffer::sniff(text, true);
    c.grid = gridLayout::of(text, gridFigure::readingOf(c, curveClause::planOf(c)));
    return c;
}

const char *const evenGrid = "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n";

struct refusalCase {
    const char *name;
    const char *text;
    bool matrix;
    id said;
    // What the message names: the file, or the line that shows the fault.
    const char *named;
};

void PrintTo(const refusalCase &c, std::ostream *os) { *os << c.name; }

class gridRefusals : public ::testing::TestWithParam<refusalCase>
{
};

const refusalCase refusalCases[] = {
    {"noBlankLines", "0 0 1\n1 0 2\n0 1 3\n1 1 4\n", false, id::gridWithoutBlankLines, "/data/grid.dat"},
    {"unequalRows", "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n2 1 5\n", false, id::gridRowsUnequal, "line 4 of grid.dat"},
    {"noZColumn", "0 0\n1 0\n\n0 1\n1 1\n", false, id::gridWithoutNumbers, "line 1 of grid.dat"},
    {"matrixOfUnequalRows", "1 2 3\n4 5\n", true, id::gridRowsUnequal, "line 2 of grid.dat"},
};

TEST_P(gridRefusals, aFileThatIsNoGridSendsNothingAndSaysWhatItLacks)
{
    const refusalCase &c = GetParam();
    for (const char *style : {"heatmap", "contours"}) {
        plotSettings s = form();
        s.curves = {gridCurve(c.text, style, c.matrix)};
        const composition plot = commandComposer::plot(s);
        EXPECT_EQ(plot.commands(), "") << style;
        ASSERT_EQ(plot.diagnostics().size(), 1u) << style;
        EXPECT_EQ(plot.diagnostics()[0].what, c.said) << style;
        EXPECT_EQ(plot.diagnostics()[0].text, c.named) << style;
        EXPECT_NE(plot.echo().find(c.named), std::string::npos) << plot.echo();
    }
}

INSTANTIATE_TEST_SUITE_P(gridFigure, gridRefusals, ::testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct besideCase {
    const char *name;
    std::function<void(plotSettings &)> add;
    bool refused;
};

void PrintTo(const besideCase &c, std::ostream *os) { *os << c.name; }

class gridBeside : public ::testing::TestWithParam<besideCase>
{
};

const besideCase besideCases[] = {
    {"theFormsFunction",
     [](plotSettings &s) {
         s.plotFuncFlag = 1;
         s.plotFunction = "sin(x)";
     },
     true},
    {"theFormsSurface",
     [](plotSettings &s) {
         s.plotFileFlag = 1;
         s.plotFilename = "/data/surface.dat";
         s.filePlotType = "splot";
     },
     true},
    {"anAddedLine",
     [](plotSettings &s) {
         plotCurve line = gridCurve(evenGrid, "lines");
         s.curves.push_back(line);
     },
     true},
    {"anAddedFunction",
     [](plotSettings &s) {
         plotCurve f;
         f.text = "x";
         s.curves.push_back(f);
     },
     true},
    {"itsContourLines", [](plotSettings &s) { s.curves.push_back(gridCurve(evenGrid, "contours")); }, false},
};

TEST_P(gridBeside, aHeatMapSharesItsPlotWithGridFiguresOnly)
{
    const besideCase &c = GetParam();
    plotSettings s = form();
    s.curves = {gridCurve(evenGrid)};
    c.add(s);
    const composition plot = commandComposer::plot(s);
    if (c.refused) {
        EXPECT_EQ(plot.commands(), "");
        ASSERT_EQ(plot.diagnostics().size(), 1u);
        EXPECT_EQ(plot.diagnostics()[0].what, id::gridFigureBeside);
        EXPECT_EQ(plot.diagnostics()[0].text, "/data/grid.dat");
        return;
    }
    EXPECT_TRUE(plot.diagnostics().empty()) << plot.echo();
    const std::string sent = plot.commands();
    EXPECT_NE(sent.find("\nset view map\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\nsplot '/data/grid.dat' using 1:2:3 with image nocontours notitle, '/data/grid.dat' "
                        "using 1:2:3 with lines nosurface notitle lc rgb 'black', '/data/grid.dat' using 1:2:3 "
                        "with labels nosurface notitle\n"),
              std::string::npos)
        << sent;
}

INSTANTIATE_TEST_SUITE_P(gridFigure, gridBeside, ::testing::ValuesIn(besideCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A plot without grid figures undoes their settings only after one with
// them; after any other, it sends what it always did.
TEST(gridFigure, onlyAPlotAfterGridFiguresUndoesTheirSettings)
{
    plotSettings grid = form();
    grid.curves = {gridCurve(evenGrid)};
    plotSettings plain = form();
    plain.plotFuncFlag = 1;
    plain.plotFunction = "x";
    const std::string after = commandComposer::plot(plain, grid).commands();
    const std::string fresh = commandComposer::plot(plain).commands();
    EXPECT_EQ(fresh.find("unset view"), std::string::npos) << fresh;
    EXPECT_NE(after.find("unset view\n"), std::string::npos) << after;
    EXPECT_EQ(commandComposer::plot(plain, std::nullopt).commands(), fresh);
    EXPECT_EQ(commandComposer::plot(grid, grid).commands(), commandComposer::plot(grid).commands());
}

// A heat map's and contour lines' choices read back from a curve's text
// as they were; a bad value is refused.
TEST(gridFigure, theirChoicesTravelInACurvesText)
{
    plotCurve c = gridCurve(evenGrid, "contours");
    c.look.figure.matrix = true;
    c.look.figure.zColumn = 4;
    c.look.figure.colours = figureOptions::palette::diverging;
    c.look.figure.boxLabel = "T; in =K";
    c.look.figure.levels = "-1 0 2.5";
    c.look.figure.levelLabels = false;
    std::vector<plotCurve> read;
    ASSERT_TRUE(curveText::toCurves(curveText::ofCurves({c}), read)) << curveText::ofCurves({c});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].look.figure == c.look.figure);
    figureOptions f;
    for (const auto &[key, value] : std::vector<std::pair<std::string, std::string>>{
             {"levels", "1 x"}, {"levels", "nan"}, {"palette", "rainbow"}, {"z", "0"}, {"grid", "cells"}})
        EXPECT_FALSE(figureText::take(f, key, value)) << key << "=" << value;
}

} // namespace
