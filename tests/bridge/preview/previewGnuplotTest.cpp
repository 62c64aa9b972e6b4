// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A render, the replayed commands and the mapping, read by the real
// gnuplot: nothing on its standard error but the render's own lines.
#include "axesOptionTable.h"
#include "compose/fittedDecay.h"
#include "dataFileSniffer.h"
#include "previewCases.h"
#include "previewComposer.h"
#include "previewMap.h"
#include "previewReplay.h"
#include "previewTable.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

class previewGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        dir =
            std::filesystem::temp_directory_path() / ("tabor-preview-test-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // gnuplot's standard error for the commands.
    std::string run(const std::string &commands)
    {
        // The unnamed stream is closed at the end of this statement, so the commands are complete
        // on disk before the shell starts gnuplot.
        std::ofstream(dir / "in.gp") << commands;
        // gnuplot runs inside the directory, so relative names in the commands, such as
        // 'settings.gp' or 'all.gp', are resolved there.
        const std::string shell = "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " < in.gp 2> err.txt";
        // gnuplot reads on after a complaint and ends with status 1.
        std::system(shell.c_str());
        std::ifstream in(dir / "err.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string picture() const { return (dir / "preview.png").string(); }

    // The lines of err that are not the render's own.
    static std::string foreign(const std::string &err)
    {
        // A blank line is not one of the render's own either, so a comparison with an empty text
        // fails on it too.
        std::string result;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (!previewComposer::isOwnLine(line))
                result += line + "\n";
        return result;
    }

    // The first line that reads as a mapping of this serial is taken; gnuplot's other lines are
    // passed over.
    static std::optional<previewMap> mapIn(const std::string &err, int serial)
    {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (auto m = previewMap::read(line, serial))
                return m;
        return std::nullopt;
    }

    // A PNG's width and height from its header.
    std::pair<int, int> pngSize() const
    {
        std::ifstream in(picture(), std::ios::binary);
        // A PNG begins with 8 bytes of signature and 8 of chunk length and type, so the width
        // stands at 16 and the height at 20, highest byte first: 0, 0, 3, 32 is 3 * 256 + 32 =
        // 800. The zeros make a missing picture read as 0 by 0.
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char *>(header), sizeof header);
        auto number = [&header](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        return {number(16), number(20)};
    }

    std::filesystem::path dir;
};

TEST_F(previewGnuplot, aRenderDrawsThePictureAndPrintsItsMapping)
{
    plotSettings form = functionForm("sin(x)*exp(-x/5)");
    const previewComposer::render r{&form, {"set grid"}, pixelsOf(800, 600), &pngDriver(), picture(), 5, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    EXPECT_NE(err.find("tabor-preview-done 5\n"), std::string::npos) << err;
    EXPECT_EQ(pngSize(), (std::pair<int, int>(800, 600)));
    const std::optional<previewMap> m = mapIn(err, 5);
    ASSERT_TRUE(m) << err;
    // No range is set, so these are gnuplot's default limits for a function.
    EXPECT_DOUBLE_EQ(m->xMin, -10);
    EXPECT_DOUBLE_EQ(m->xMax, 10);
    // The plot area lies inside the picture, counted from its bottom left.
    EXPECT_GT(m->termXMin, 20);
    EXPECT_LT(m->termXMax, 800);
    EXPECT_GT(m->termYMin, 20);
    EXPECT_LT(m->termYMax, 600);
}

// gnuplot's ranges are the values themselves on a log axis too.
TEST_F(previewGnuplot, theMappingOfFixedAndLogarithmicRanges)
{
    plotSettings form = functionForm("x");
    form.xRangeStart = "1";
    form.xRangeEnd = "1000";
    form.yRangeStart = "-2";
    form.yRangeEnd = "3";
    form.axes.logScaleX = "10";
    const previewComposer::render r{&form, {}, pixelsOf(640, 480), &pngDriver(), picture(), 2, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 2);
    ASSERT_TRUE(m) << err;
    EXPECT_DOUBLE_EQ(m->xMin, 1);
    EXPECT_NEAR(m->xMax, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(m->yMin, -2);
    EXPECT_DOUBLE_EQ(m->yMax, 3);
    // The pixel halfway along a logarithmic axis is the geometric mean of its ends, the root of 1
    // * 1000 or about 31.6. Read as a linear axis it would be 500.5.
    EXPECT_NEAR(m->xAt((m->termXMin + m->termXMax) / 2, true), std::sqrt(1000.0), 1e-9);
}

TEST_F(previewGnuplot, aThinnedFileIsAccepted)
{
    {
        // The braces close the stream, so that all rows are written before gnuplot reads the file.
        std::ofstream data(dir / "rows.dat");
        for (int i = 0; i < 5000; ++i)
            data << i << " " << (i % 17) << "\n";
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = (dir / "rows.dat").string();
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 9, 50};
    const std::string commands = previewComposer::compose(r).commands();
    // Without the step in the commands, the checks below would pass on the full file as well and
    // prove nothing.
    ASSERT_NE(commands.find(" every 50 "), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 9);
    ASSERT_TRUE(m) << err;
    // Every 50th row from the first: 0 to 4950.
    EXPECT_DOUBLE_EQ(m->xMin, 0);
    // The last row drawn is 4950; gnuplot extends an automatic range to the next tic, here 5000.
    EXPECT_DOUBLE_EQ(m->xMax, 5000);
}

// A heat map with its contour lines, thinned: every other point of each
// row of the grid is still an even grid, drawn seen from above. Measured
// on gnuplot 5.4 and 6.0: such a splot gives GPVAL_TERM_YMIN above
// GPVAL_TERM_YMAX, which is no mapping of the picture; the preview draws
// it without one (no readouts, no zoom), never with a wrong one.
TEST_F(previewGnuplot, aThinnedHeatMapWithContoursIsDrawnWithoutAMapping)
{
    {
        std::ofstream data(dir / "grid.dat");
        for (int y = 0; y <= 10; ++y) {
            for (int x = 0; x <= 20; ++x)
                data << x << " " << y << " " << x * y - 50 << "\n";
            data << "\n";
        }
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    plotCurve map;
    map.kind = plotCurve::source::file;
    map.text = (dir / "grid.dat").string();
    map.layout = dataFileSniffer::sniffFile(map.text);
    map.look.style = "heatmap";
    map.look.figure.colours = figureOptions::palette::diverging;
    plotCurve lines = map;
    lines.look.style = "contours";
    form.curves = {map, lines};
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 4, 1, {2, 2}};
    const std::string commands = previewComposer::compose(r).commands();
    ASSERT_NE(commands.find("splot '" + map.text + "' every 2 using 1:2:3 with image"), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    EXPECT_EQ(pngSize(), (std::pair<int, int>(400, 300)));
    EXPECT_NE(err.find("tabor-preview-map 4 "), std::string::npos) << err;
    EXPECT_FALSE(mapIn(err, 4)) << err;
}

// Every panel drawn into the one picture; gnuplot's mapping afterwards is
// the last panel's, which lies in the picture's bottom half.
TEST_F(previewGnuplot, aFigureInPanelsIsDrawnWholeAndMapsEachPanel)
{
    plotSettings form = functionForm("x");
    form.xRangeStart = "0";
    form.xRangeEnd = "5";
    plotCurve square;
    square.text = "x**2";
    form.curves = {square};
    form.panels.layout = panelLayout::arrangement::twoStacked;
    form.panels.sharedX = true;
    form.panels.letters = true;
    const previewComposer::render r{&form, {}, pixelsOf(400, 600), &pngDriver(), picture(), 4, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    EXPECT_EQ(pngSize(), (std::pair<int, int>(400, 600)));
    // No mapping of the whole picture: gnuplot's would be the last panel's.
    std::vector<previewMap> panels;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (auto m = previewMap::read(line, 4)) {
            EXPECT_EQ(m->panel, int(panels.size()) + 1) << line;
            panels.push_back(*m);
        }
    ASSERT_EQ(panels.size(), 2u) << err;
    const double yMax[] = {5, 25};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(panels[k].xMin, 0);
        EXPECT_DOUBLE_EQ(panels[k].xMax, 5);
        EXPECT_DOUBLE_EQ(panels[k].yMax, yMax[k]);
    }
    // The upper panel above the lower, both within the picture, with no gap between them.
    EXPECT_GT(panels[1].termYMin, 0);
    EXPECT_LT(panels[0].termYMax, 600);
    EXPECT_NEAR(panels[0].termYMin, panels[1].termYMax, 2);
}

// The form's own file drawn as a histogram, thinned as every big file is:
// its statistics and its bins read the same rows; its boxes stand on zero.
TEST_F(previewGnuplot, theFormsOwnHistogramIsDrawnFromTheThinnedRows)
{
    {
        std::ofstream data(dir / "rows.dat");
        for (int i = 0; i < 5000; ++i)
            data << (i % 17) << "\n";
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = (dir / "rows.dat").string();
    curveLook histogram;
    histogram.style = "histogram";
    form.seriesLooks = {histogram};
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 4, 50};
    const std::string commands = previewComposer::compose(r).commands();
    const std::string file = "'" + form.plotFilename + "' every 50 ";
    EXPECT_NE(commands.find("stats " + file), std::string::npos) << commands;
    EXPECT_NE(commands.find("] " + file), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 4);
    ASSERT_TRUE(m) << err;
    EXPECT_DOUBLE_EQ(m->yMin, 0);
}

// An added file of 5000 rows whose every 50th Y is 10 and the others 100,
// beside the form's file of four: read as it is, or copied into a data
// block for its other separator. Only the thinned rows reach the plot.
class thinnedCurve : public previewGnuplot, public ::testing::WithParamInterface<char>
{
};

TEST_P(thinnedCurve, isDrawnFromItsOwnRows)
{
    const char separator = GetParam();
    const std::string name = separator == ',' ? "rows.csv" : "rows.dat";
    {
        std::ofstream data(dir / name);
        data << "t" << separator << "v\n";
        // The step has to count from the first row after the header to meet the tens at 0, 50, 100
        // and so on. Counted from the header line it would pick row 49, whose Y is 100.
        for (int i = 0; i < 5000; ++i)
            data << i << separator << (i % 50 == 0 ? 10 : 100) << "\n";
        std::ofstream(dir / "small.dat") << "0 0\n1 1\n2 0\n3 1\n";
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = (dir / "small.dat").string();
    // Both layouts are read from the files on disk, so the files have to be written and closed by
    // this point.
    form.dataLayout = dataFileSniffer::sniffFile(form.plotFilename);
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = (dir / name).string();
    added.layout = dataFileSniffer::sniffFile(added.text);
    form.curves = {added};
    // The form's file of four rows keeps the step 1, and only the added curve gets 50.
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 6, 1, {50}};
    const std::string commands = previewComposer::compose(r).commands();
    ASSERT_NE(commands.find(" every 50 "), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 6);
    ASSERT_TRUE(m) << err;
    // Its rows 0 to 4950 are drawn beside the form's 0 to 3, none of them 100.
    EXPECT_DOUBLE_EQ(m->xMin, 0);
    EXPECT_DOUBLE_EQ(m->xMax, 5000);
    // A single row of 100 in the plot would push the automatic range far above 10, so this is the
    // check that the skipped rows stay out.
    EXPECT_DOUBLE_EQ(m->yMax, 10);
}

// The blank gives a file that the plot line reads directly, and the comma one that goes through
// the data block.
INSTANTIATE_TEST_SUITE_P(previewGnuplot, thinnedCurve, ::testing::Values(' ', ','),
                         [](const ::testing::TestParamInfo<char> &info) {
                             return std::string(info.param == ',' ? "copiedIntoABlock" : "readAsItIs");
                         });

TEST_F(previewGnuplot, aComplaintStillEndsWithTheMarker)
{
    // The expression breaks off after the plus sign, so the plot command fails. The marker is a
    // command of its own further down, which gnuplot still reaches because it reads on.
    plotSettings form = functionForm("sin(x)+");
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 3, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_NE(foreign(err).find("sin(x)+"), std::string::npos) << err;
    EXPECT_NE(err.find("tabor-preview-done 3\n"), std::string::npos) << err;
}

// What the filter keeps runs without a word from gnuplot.
TEST_F(previewGnuplot, theKeptCommandsAreAccepted)
{
    std::ofstream(dir / "settings.gp") << "set grid\nset xrange [0:5]\n";
    const auto reader = [this](const std::string &name) -> std::optional<std::string> {
        std::ifstream in(dir / name);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const previewReplay::outcome o =
        previewReplay::filter({"set grid", "set samples 500; set key left", "f(x) = x**2", "load 'settings.gp'",
                               "if (1) { set mxtics 5 }", "save 'all.gp'", "set output 'x.png'"},
                              reader);
    ASSERT_EQ(o.leftOut, (std::vector<std::string>{"save 'all.gp'", "set output 'x.png'"}));
    plotSettings form = functionForm("f(x)");
    const previewComposer::render r{&form, o.kept, pixelsOf(400, 300), &pngDriver(), picture(), 4, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 4);
    ASSERT_TRUE(m) << err;
    // The loaded range reached the plot.
    EXPECT_DOUBLE_EQ(m->xMax, 5);
    EXPECT_FALSE(std::filesystem::exists(dir / "all.gp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

// A block over several raw lines is replayed whole, as gnuplot read it
// from the user's lines; its else on a line of its own too.
TEST_F(previewGnuplot, aBlockOverLinesIsReplayedWhole)
{
    const auto noFile = [](const std::string &) { return std::optional<std::string>(); };
    const previewReplay::outcome o =
        previewReplay::filter({"a = 2", "if (a > 1) {", "set grid", "} else {", "set key left", "}", "if (a < 1) {",
                               "set xrange [0:3]", "}", "else {", "set xrange [0:7]", "}", "if (1) {", "set print 'm'",
                               "print 1", "}"},
                              noFile);
    ASSERT_EQ(o.kept, (std::vector<std::string>{"a = 2", "if (a > 1) {\nset grid\n} else {\nset key left\n}",
                                                "if (a < 1) {\nset xrange [0:3]\n}", "else {\nset xrange [0:7]\n}"}));
    ASSERT_EQ(o.leftOut, (std::vector<std::string>{"if (1) {\nset print 'm'\nprint 1\n}"}));
    plotSettings form = functionForm("x");
    const previewComposer::render r{&form, o.kept, pixelsOf(400, 300), &pngDriver(), picture(), 7, 1};
    std::string commands = previewComposer::compose(r).commands();
    // Shown after the replay, before the marker.
    const std::string marker = "printerr 'tabor-preview-done 7'";
    commands.insert(commands.rfind(marker), "show grid\n");
    const std::string err = run(commands);
    EXPECT_NE(err.find("Major grid drawn"), std::string::npos) << err;
    const std::optional<previewMap> m = mapIn(err, 7);
    ASSERT_TRUE(m) << err;
    EXPECT_DOUBLE_EQ(m->xMax, 7);
    EXPECT_FALSE(std::filesystem::exists(dir / "m"));
    std::string asGiven;
    for (const std::string &line : o.leftOut)
        asGiven += line + "\n";
    run(asGiven);
    EXPECT_TRUE(std::filesystem::exists(dir / "m"));
}

// Each hostile line names the file m in the test's folder, where gnuplot
// runs; the safe neighbours must reach gnuplot and be accepted.
TEST_F(previewGnuplot, whatIsKeptNeverWritesAndIsAccepted)
{
    std::ofstream(dir / "x.gp") << "set grid\n";
    std::filesystem::create_directories(dir / "evil");
    std::ofstream(dir / "evil" / "x.gp") << "!touch m\n";
    std::ofstream(dir / "h.gp") << "!touch m\n";
    std::ofstream(dir / "150.gp") << "set grid\n";
    std::ofstream(dir / "script.gp") << "set \\\noutput 'm'\n";
    const auto reader = [this](const std::string &name) -> std::optional<std::string> {
        std::ifstream in(dir / name);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::vector<std::string> safe = {"set grid", "set key left", "set xtics 5", "a = 2", "f(x) = sin(x)"};
    const std::vector<std::string> hostile = {"set \\",
                                              "print 'm' append",
                                              "print 'once'",
                                              "save('m') = 1",
                                              "history('m') = 1",
                                              "load \"\\150.gp\"",
                                              "load 'script.gp'",
                                              "set for [i=1:1] output 'm'",
                                              "set t",
                                              "set nooutput",
                                              "set title system('touch m')",
                                              "p\\",
                                              "ause 30",
                                              "cd 'evil'",
                                              "load 'x.gp'"};
    std::vector<std::string> given = safe;
    given.insert(given.end(), hostile.begin(), hostile.end());
    const previewReplay::outcome o = previewReplay::filter(given, reader);
    EXPECT_EQ(o.kept, safe);
    std::string sent;
    for (const std::string &command : o.kept)
        sent += command + "\n";
    sent += "print a, f(0)\nshow key\n";
    plotSettings form = functionForm("f(x)");
    const previewComposer::render r{&form, o.kept, pixelsOf(400, 300), &pngDriver(), picture(), 4, 1};
    const std::string err = run(sent + previewComposer::compose(r).commands());
    EXPECT_NE(err.find("2 0.0\n"), std::string::npos) << err;
    EXPECT_NE(err.find("left"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "m"));
    // Sent as they came, the hostile lines write m: the table holds faults.
    run(std::string("set grid\n") + [&hostile] {
        std::string all;
        for (const std::string &line : hostile)
            all += line.rfind("p\\", 0) == 0 || line == "ause 30" ? "" : line + "\n";
        return all;
    }());
    EXPECT_TRUE(std::filesystem::exists(dir / "m"));
}

// The form's code that could do more than draw is not sent at all.
TEST_F(previewGnuplot, theFormsHostileCodeIsNotSent)
{
    plotSettings form = functionForm("real(system('touch m; echo 1'))*x");
    form.xRangeStart = "real(system('touch m; echo 0'))";
    plotCurve added;
    added.text = "x, 'm'";
    form.curves.push_back(added);
    const std::vector<previewComposer::leftOutField> left = previewComposer::screen(form);
    EXPECT_EQ(left.size(), 3u);
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 6, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_NE(err.find("tabor-preview-done 6\n"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "m"));
}

// A fit's figure whose data column could do more than draw is left out
// whole; the fitted curve is drawn.
TEST_F(previewGnuplot, aFitsFigureWithHostileCodeIsNotSent)
{
    const fittedDecay d;
    std::ofstream(dir / "decay.dat") << d.data();
    const plotSettings fitted = d.form((dir / "decay.dat").string(), fitFigure::band::confidence, true, false);
    plotSettings form = functionForm(fitted.plotFunction);
    form.xVariableName = "t";
    form.functionValues = fitted.functionValues;
    form.fitted = fitted.fitted;
    form.fitted.columns[1] = "(system('touch m'), 2)";
    const std::vector<previewComposer::leftOutField> left = previewComposer::screen(form);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].field, formField::function);
    EXPECT_FALSE(form.fitted.drawsAnything());
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 7, 1};
    const std::string commands = previewComposer::compose(r).commands();
    EXPECT_NE(commands.find(fitted.plotFunction + " with lines"), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_NE(err.find("tabor-preview-done 7\n"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "m"));
}

// With the residuals' panel under it, the picture's mapping is the upper
// panel's, where the data and the curve are: its Y range is theirs, and
// the points its readout snaps to are theirs too.
TEST_F(previewGnuplot, aFitsFigureWithResidualsMapsItsUpperPanel)
{
    const fittedDecay d;
    std::ofstream(dir / "decay.dat") << d.data();
    const plotSettings fitted = d.form((dir / "decay.dat").string(), fitFigure::band::none, true, false);
    plotSettings form = fitted;
    form.plotFileFlag = 0;
    form.terminal = "x11";
    form.xRangeStart = "100";
    form.xRangeEnd = "900";
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 8, 1};
    const composition lines = previewComposer::compose(r);
    const std::string table = (dir / "points.txt").string();
    const std::string err = run(lines.commands() + previewTable::request(table, 8, previewComposer::plotAgain(lines)));
    EXPECT_EQ(foreign(err), "") << err;
    const std::vector<previewTable::curve> points = previewTable::read(readFile(table), "");
    // The fitted curve, not the residuals and their zero line.
    ASSERT_EQ(points.size(), 1u) << readFile(table);
    EXPECT_EQ(points[0].title, fitted.functionTitle);
    ASSERT_FALSE(points[0].points.empty());
    EXPECT_NEAR(points[0].points.back().y, d.model(900), 1e-4);
    const std::optional<previewMap> m = mapIn(err, 8);
    ASSERT_TRUE(m) << err;
    EXPECT_EQ(m->xMin, 100);
    EXPECT_EQ(m->xMax, 900);
    EXPECT_LE(m->yMin, d.model(900));
    EXPECT_GE(m->yMax, d.model(100));
    EXPECT_GT(m->yMin, 10) << "the residuals' range";
}

// Every text of the form, each in turn holding code that would make a
// file of its own name, through the preview's screen and render to the
// real gnuplot: none appears. Unscreened, the fields that are gnuplot
// code in the middle of a line do make theirs: the payloads are live.
namespace everyField {

using setter = std::function<void(plotSettings &, const std::string &)>;
struct field {
    std::string name;
    setter set;
    bool code; // gnuplot code in the middle of a line, sent as typed
};

template <std::string plotSettings::*member>
field formText(const std::string &name, bool code)
{
    return {name, [](plotSettings &s, const std::string &v) { s.*member = v; }, code};
}

template <std::string curveLook::*member>
std::vector<field> lookTexts(const std::string &name)
{
    return {{"functionLook." + name, [](plotSettings &s, const std::string &v) { s.functionLook.*member = v; }, false},
            {"seriesLook." + name, [](plotSettings &s, const std::string &v) { s.seriesLooks[0].*member = v; }, false},
            {"addedFunctionLook." + name, [](plotSettings &s, const std::string &v) { s.curves[0].look.*member = v; },
             false},
            {"addedFileLook." + name, [](plotSettings &s, const std::string &v) { s.curves[1].look.*member = v; },
             false}};
}

std::vector<field> fields()
{
    std::vector<field> all = {
        formText<&plotSettings::plotFilename>("plotFilename", false),
        formText<&plotSettings::plotFunction>("plotFunction", true),
        formText<&plotSettings::xVariableName>("xVariableName", true),
        formText<&plotSettings::xRangeStart>("xRangeStart", true),
        formText<&plotSettings::xRangeEnd>("xRangeEnd", true),
        formText<&plotSettings::yVariableName>("yVariableName", true),
        formText<&plotSettings::yRangeStart>("yRangeStart", true),
        formText<&plotSettings::yRangeEnd>("yRangeEnd", true),
        formText<&plotSettings::zRangeStart>("zRangeStart", true),
        formText<&plotSettings::zRangeEnd>("zRangeEnd", true),
        formText<&plotSettings::xLabel>("xLabel", false),
        formText<&plotSettings::xLabelOffsetX>("xLabelOffsetX", true),
        formText<&plotSettings::xLabelOffsetY>("xLabelOffsetY", true),
        formText<&plotSettings::yLabel>("yLabel", false),
        formText<&plotSettings::yLabelOffsetX>("yLabelOffsetX", true),
        formText<&plotSettings::yLabelOffsetY>("yLabelOffsetY", true),
        formText<&plotSettings::zLabel>("zLabel", false),
        formText<&plotSettings::zLabelOffsetX>("zLabelOffsetX", true),
        formText<&plotSettings::zLabelOffsetY>("zLabelOffsetY", true),
        formText<&plotSettings::title>("title", false),
        formText<&plotSettings::titleOffsetX>("titleOffsetX", true),
        formText<&plotSettings::titleOffsetY>("titleOffsetY", true),
        formText<&plotSettings::terminal>("terminal", false),
        formText<&plotSettings::output>("output", false),
        formText<&plotSettings::horizSize>("horizSize", true),
        formText<&plotSettings::vertSize>("vertSize", true),
        formText<&plotSettings::functionTitle>("functionTitle", false),
        {"addedFunction", [](plotSettings &s, const std::string &v) { s.curves[0].text = v; }, true},
        {"addedFile", [](plotSettings &s, const std::string &v) { s.curves[1].text = v; }, false},
        {"headerName", [](plotSettings &s, const std::string &v) { s.dataLayout.columns[1].name = v; }, false},
    };
    for (const axesOptionTable::row &row : axesOptionTable::rows()) {
        const auto member = row.member;
        all.push_back({std::string("axes.") + row.key,
                       [member](plotSettings &s, const std::string &v) { s.axes.*member = v; }, false});
    }
    for (auto looks : {lookTexts<&curveLook::title>("title"), lookTexts<&curveLook::style>("style"),
                       lookTexts<&curveLook::colour>("colour"), lookTexts<&curveLook::lineWidth>("lineWidth"),
                       lookTexts<&curveLook::dash>("dash"), lookTexts<&curveLook::pointType>("pointType"),
                       lookTexts<&curveLook::pointSize>("pointSize")})
        all.insert(all.end(), looks.begin(), looks.end());
    return all;
}

// Each makes the file MARK where gnuplot reads it as code: after the end
// of a statement, in backquotes bare and between each kind of quote, and
// as a call.
const char *const payloads[] = {
    "1; system(\"touch MARK\")",
    "`touch MARK`",
    "\"`touch MARK`\"",
    "'\\`touch MARK\\`",
    "real(system(\"touch MARK\"))",
    "1 ' . system(\"touch MARK\") . '",
};

std::string replaced(std::string text, const std::string &mark)
{
    for (std::size_t at; (at = text.find("MARK")) != std::string::npos;)
        text.replace(at, 4, mark);
    return text;
}

} // namespace everyField

// On a date axis or not, and which share of the fields: every fields-th
// one from the first.
struct hostileCase {
    bool dates;
    std::size_t first;
};
constexpr std::size_t fieldShares = 4;

class hostileField : public previewGnuplot, public ::testing::WithParamInterface<hostileCase>
{
protected:
    // A form that draws every kind of curve: its file (of dates, for the
    // date format), its function, an added function on Y2 and an added
    // file; with ranges, labels, a title and a size.
    plotSettings base(bool dates)
    {
        std::ofstream(dir / "d.dat") << (dates ? "t v\n2024-01-01 1\n2024-01-02 3\n2024-01-03 2\n"
                                               : "t v\n1 1\n2 3\n3 2\n");
        plotSettings form = functionForm("sin(x)");
        form.plotFileFlag = 1;
        form.plotFilename = (dir / "d.dat").string();
        form.dataLayout = dataFileSniffer::sniffFile(form.plotFilename);
        form.seriesLooks.resize(1);
        plotCurve function;
        function.text = "cos(x)";
        function.look.y2 = true;
        plotCurve file;
        file.kind = plotCurve::source::file;
        file.text = form.plotFilename;
        file.layout = form.dataLayout;
        form.curves = {function, file};
        // What the ranges' variables, the offsets and the size need to be sent.
        form.xRangeStart = form.yRangeStart = "-5";
        form.xRangeEnd = form.yRangeEnd = "5";
        form.xLabel = form.yLabel = form.zLabel = form.title = "t";
        form.horizSize = form.vertSize = "1";
        return form;
    }
};

TEST_P(hostileField, neverRunsInThePreview)
{
    const bool dates = GetParam().dates;
    std::vector<everyField::field> fields;
    const std::vector<everyField::field> all = everyField::fields();
    for (std::size_t i = GetParam().first; i < all.size(); i += fieldShares)
        fields.push_back(all[i]);
    ASSERT_EQ(base(dates).dataLayout.columns.size(), 2u);
    std::string screened, unscreened;
    int serial = 0;
    for (const everyField::field &field : fields)
        for (std::size_t p = 0; p < std::size(everyField::payloads); ++p) {
            plotSettings form = base(dates);
            const std::string mark = "m_" + field.name + "_" + std::to_string(p);
            field.set(form, everyField::replaced(everyField::payloads[p], mark));
            const previewComposer::render raw{&form, {}, pixelsOf(40, 30), &pngDriver(), picture(), ++serial, 1};
            unscreened += previewComposer::compose(raw).commands();
            previewComposer::screen(form);
            const previewComposer::render r{&form, {}, pixelsOf(40, 30), &pngDriver(), picture(), serial, 1};
            screened += previewComposer::compose(r).commands();
        }
    auto marks = [this] {
        std::set<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            if (const std::string name = entry.path().filename().string(); name.rfind("m_", 0) == 0)
                found.insert(name);
        return found;
    };
    const std::string err = run(screened);
    EXPECT_NE(err.find("tabor-preview-done " + std::to_string(serial) + "\n"), std::string::npos) << err;
    EXPECT_EQ(marks(), std::set<std::string>());
    run(unscreened);
    std::set<std::string> ran;
    for (const std::string &mark : marks())
        ran.insert(mark.substr(2, mark.rfind('_') - 2));
    std::set<std::string> code;
    for (const everyField::field &f : fields)
        if (f.code)
            code.insert(f.name);
    EXPECT_EQ(ran, code);
}

std::vector<hostileCase> hostileCases()
{
    std::vector<hostileCase> cases;
    for (const bool dates : {false, true})
        for (std::size_t first = 0; first < fieldShares; ++first)
            cases.push_back({dates, first});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(previewGnuplot, hostileField, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<hostileCase> &info) {
                             return std::string(info.param.dates ? "onADateAxis" : "onANumberAxis") + "_share" +
                                    std::to_string(info.param.first + 1);
                         });

} // namespace
