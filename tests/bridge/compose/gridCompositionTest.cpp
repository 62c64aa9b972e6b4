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
#include "figureKinds.h"
#include "gridFigure.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

// The form's own file as a grid figure: series looks of the style, its grid
// found as Plot finds it.
plotSettings ownGrid(const std::string &text, const char *style, bool matrix = false)
{
    plotSettings s = form();
    s.plotFileFlag = 1;
    s.plotFilename = "/data/grid.dat";
    s.dataFile.matrix = matrix;
    s.dataLayout = dataFileSniffer::sniff(text, true);
    curveLook look;
    look.style = style;
    s.seriesLooks = {look};
    const plotCurve series = figureKinds::formSeries(s, 0);
    s.seriesGrids = {
        gridLayout::of(text, gridFigure::readingOf(series, figureKinds::seriesPlan(curveClause::plotPlan(s), 0)))};
    return s;
}

std::string plotLineOf(const std::string &sent)
{
    const std::string::size_type at = sent.rfind("\nsplot ");
    return at == std::string::npos ? std::string() : sent.substr(at + 1);
}

// The form's own file drawn as a heat map or contour lines is the same
// file added in the Curves dialog, by splot seen from above.
TEST(gridFigure, theFormsOwnFileIsDrawnAsTheFileAdded)
{
    for (const char *style : {"heatmap", "contours"})
        for (const bool matrix : {false, true}) {
            const char *text = matrix ? "1 2 3\n4 5 6\n" : evenGrid;
            const plotSettings own = ownGrid(text, style, matrix);
            plotSettings added = form();
            added.curves = {gridCurve(text, style, matrix)};
            const composition ownPlot = commandComposer::plot(own);
            const composition addedPlot = commandComposer::plot(added);
            EXPECT_TRUE(ownPlot.diagnostics().empty()) << ownPlot.echo();
            const std::string line = plotLineOf(ownPlot.commands());
            EXPECT_FALSE(line.empty()) << ownPlot.commands();
            EXPECT_EQ(line, plotLineOf(addedPlot.commands())) << style << matrix;
            EXPECT_EQ(line.find(" matrix ") != std::string::npos, matrix) << line;
            EXPECT_NE(ownPlot.commands().find("\nset view map\n"), std::string::npos) << ownPlot.commands();
        }
    // In 3D its Z column is the plot's.
    plotSettings threeD = ownGrid(evenGrid, "contours");
    threeD.filePlotType = "splot";
    EXPECT_EQ(plotLineOf(commandComposer::plot(threeD).commands()),
              plotLineOf(commandComposer::plot(ownGrid(evenGrid, "contours")).commands()));
    // The matrix is the Data File dialog's choice; the look's own is an added file's.
    plotSettings s = ownGrid(evenGrid, "heatmap");
    s.seriesLooks[0].figure.matrix = true;
    EXPECT_EQ(plotLineOf(commandComposer::plot(s).commands()),
              "splot '/data/grid.dat' using 1:2:3 with image nocontours notitle\n");
}

// The form's file that is no grid is refused as an added one is, with
// what it lacks.
TEST_P(gridRefusals, theFormsOwnFileThatIsNoGridSendsNothing)
{
    const refusalCase &c = GetParam();
    for (const char *style : {"heatmap", "contours"}) {
        const composition plot = commandComposer::plot(ownGrid(c.text, style, c.matrix));
        EXPECT_EQ(plot.commands(), "") << style;
        ASSERT_EQ(plot.diagnostics().size(), 1u) << style;
        EXPECT_EQ(plot.diagnostics()[0].what, c.said) << style;
        EXPECT_EQ(plot.diagnostics()[0].text, c.named) << style;
    }
}

struct panelCase {
    const char *name;
    panelLayout::arrangement layout;
    // The panel of each row: the heat map of the form's file, an added line.
    std::vector<int> panels;
    // What is said, and its text; none for a figure that is drawn.
    std::optional<id> said;
    const char *text;
};

void PrintTo(const panelCase &c, std::ostream *os) { *os << c.name; }

class gridPanels : public ::testing::TestWithParam<panelCase>
{
};

const panelCase panelCases[] = {
    {"onePanel", panelLayout::arrangement::one, {}, id::gridFigureBeside, "/data/grid.dat"},
    {"oneOfTwoFree", panelLayout::arrangement::twoSideBySide, {1, 1}, id::gridFigureBesideFreePanel, "2"},
    {"theLastOfThreeFree", panelLayout::arrangement::threeStacked, {2, 2, 1}, id::gridFigureBesideFreePanel, "3"},
    {"noneFree", panelLayout::arrangement::twoStacked, {1, 1, 2}, id::gridFigureBeside, "/data/grid.dat"},
    {"eachInItsOwn", panelLayout::arrangement::twoSideBySide, {1, 2}, std::nullopt, ""},
    {"theLineFirst", panelLayout::arrangement::twoSideBySide, {2, 1}, std::nullopt, ""},
};

// A heat map shares its panel with grid figures only; in panels of their
// own, it and a 2D curve are drawn, the view from above set for its panel
// alone. A refusal names a panel left free.
TEST_P(gridPanels, aHeatMapInAPanelOfItsOwnIsDrawnBesideOtherCurves)
{
    const panelCase &c = GetParam();
    plotSettings s = ownGrid(evenGrid, "heatmap");
    plotCurve line = gridCurve(evenGrid, "lines");
    line.text = "/data/line.dat";
    s.curves = {line};
    if (c.panels.size() > 2)
        s.curves.push_back(line);
    s.panels.layout = c.layout;
    s.panels.curvePanels = c.panels;
    const composition plot = commandComposer::plot(s);
    if (c.said) {
        EXPECT_EQ(plot.commands(), "");
        ASSERT_EQ(plot.diagnostics().size(), 1u);
        EXPECT_EQ(plot.diagnostics()[0].what, *c.said);
        EXPECT_EQ(plot.diagnostics()[0].text, c.text);
        return;
    }
    EXPECT_TRUE(plot.diagnostics().empty()) << plot.echo();
    const std::string sent = plot.commands();
    const std::string map = "splot '/data/grid.dat' using 1:2:3 with image nocontours notitle\n";
    const std::string lines = "plot '/data/line.dat' using 1:2 with lines\n";
    const std::string::size_type mapAt = sent.find("\n" + map), lineAt = sent.find("\n" + lines);
    ASSERT_NE(mapAt, std::string::npos) << sent;
    ASSERT_NE(lineAt, std::string::npos) << sent;
    // Seen from above before the layout and again before the heat map's
    // panel when the line's came first; never for the line's panel.
    const std::string::size_type start = sent.find("set multiplot layout");
    ASSERT_NE(start, std::string::npos) << sent;
    EXPECT_LT(sent.find("set view map\n"), start) << sent;
    const std::string::size_type unset = sent.find("unset view\nunset contour\n", start);
    ASSERT_NE(unset, std::string::npos) << sent;
    EXPECT_LT(unset, lineAt) << sent;
    if (lineAt < mapAt) {
        EXPECT_LT(sent.find("set view map\n", start), mapAt) << sent;
        EXPECT_GT(sent.find("set view map\n", start), lineAt) << sent;
    } else {
        EXPECT_GT(unset, mapAt) << sent;
        EXPECT_EQ(sent.find("set view map\n", start), std::string::npos) << sent;
    }
}

INSTANTIATE_TEST_SUITE_P(gridFigure, gridPanels, ::testing::ValuesIn(panelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A heat map of the form's file shares its plot with its contour lines and
// an added grid, never with the file's other series or the function.
TEST(gridFigure, theFormsHeatMapSharesItsPlotWithGridFiguresOnly)
{
    plotSettings s = ownGrid(evenGrid, "heatmap");
    s.curves = {gridCurve(evenGrid, "contours")};
    const composition both = commandComposer::plot(s);
    EXPECT_TRUE(both.diagnostics().empty()) << both.echo();
    EXPECT_EQ(plotLineOf(both.commands()),
              "splot '/data/grid.dat' using 1:2:3 with image nocontours notitle, '/data/grid.dat' using 1:2:3 with "
              "lines nosurface notitle lc rgb 'black', '/data/grid.dat' using 1:2:3 with labels nosurface notitle\n");
    plotSettings function = ownGrid(evenGrid, "heatmap");
    function.plotFuncFlag = 1;
    function.plotFunction = "sin(x)";
    plotSettings twoSeries = ownGrid("0 0 1 5\n1 0 2 6\n\n0 1 3 7\n1 1 4 8\n", "heatmap");
    twoSeries.dataFile.yColumns = {2, 3};
    twoSeries.seriesLooks.resize(2);
    for (const plotSettings &refused : {function, twoSeries}) {
        const composition plot = commandComposer::plot(refused);
        EXPECT_EQ(plot.commands(), "");
        ASSERT_EQ(plot.diagnostics().size(), 1u) << plot.echo();
        EXPECT_EQ(plot.diagnostics()[0].what, id::gridFigureBeside);
        EXPECT_EQ(plot.diagnostics()[0].text, "/data/grid.dat");
    }
}

} // namespace
