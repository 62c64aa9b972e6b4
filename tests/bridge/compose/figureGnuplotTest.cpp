// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Histograms, bar charts, box plots, bands, heat maps and contour lines,
// and a fit's figure, fed to the real gnuplot: replayed into set table,
// each draws what the test counts itself, and gnuplot says nothing on
// standard error.
#include "axesOptionTable.h"
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "exportComposer.h"
#include "compose/fittedDecay.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Where the last plot or splot line starts, after its line feed.
std::string::size_type lastPlotLine(const std::string &commands)
{
    const std::string::size_type plot = commands.rfind("\nplot ");
    const std::string::size_type splot = commands.rfind("\nsplot ");
    if (plot == std::string::npos || splot == std::string::npos)
        return plot == std::string::npos ? splot : plot;
    return std::max(plot, splot);
}

// One tabulated curve: its rows of numbers.
using table = std::vector<std::vector<double>>;

// The numbers of a line of gnuplot's table; a field that reads as none is left out.
std::vector<double> numbersOf(const std::string &line)
{
    std::istringstream fields(line);
    std::vector<double> numbers;
    std::string field;
    while (fields >> field)
        if (const auto value = axesOptionTable::parsed(field))
            numbers.push_back(*value);
    return numbers;
}

class figureGnuplot
{
public:
    figureGnuplot() : dir(fs::temp_directory_path() / ("taborFigures" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
    }
    ~figureGnuplot() { fs::remove_all(dir); }

    std::string write(const std::string &name, const std::string &text) const
    {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    plotSettings form() const
    {
        plotSettings s;
        s.filePlotType = "plot";
        s.funcPlotType = "plot";
        s.fileStyleType = "points";
        s.funcStyleType = "lines";
        s.terminal = "dumb";
        s.output = (dir / "out.txt").string();
        return s;
    }

    static plotCurve file(const std::string &path, const std::string &style, int y = plotCurve::detected)
    {
        plotCurve c;
        c.kind = plotCurve::source::file;
        c.text = path;
        c.yColumn = y;
        c.look.style = style;
        return c;
    }

    // Runs what Plot sends, its plot line tabulated, then after it the
    // lines of also; returns gnuplot's standard error.
    std::string run(const plotSettings &s, std::vector<table> &curves, const std::string &also = std::string())
    {
        gnuBridge bridge;
        bridge.setSettings(s);
        const std::string commands = bridge.composeFirstPlot().commands();
        const std::string::size_type plot = lastPlotLine(commands);
        EXPECT_NE(plot, std::string::npos) << commands;
        std::string plotted = commands.substr(plot + 1);
        if (!tabulatedAs.first.empty())
            plotted.replace(plotted.find(tabulatedAs.first), tabulatedAs.first.size(), tabulatedAs.second);
        sent = commands.substr(0, plot + 1) + "set table '" + (dir / "table.txt").string() + "'\n" + plotted +
               "unset table\n" + also;
        write("script.gp", sent);
        const std::string command =
            "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " script.gp 2> errors.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        curves = read(readFile((dir / "table.txt").string()));
        return readFile((dir / "errors.txt").string());
    }

    static std::vector<table> read(const std::string &text)
    {
        std::vector<table> curves;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("# Curve ", 0) == 0 && line.size() > 8 &&
                std::isdigit(static_cast<unsigned char>(line[8]))) {
                curves.emplace_back();
                continue;
            }
            if (line.empty() || line[0] == '#' || curves.empty())
                continue;
            curves.back().push_back(numbersOf(line));
        }
        return curves;
    }

    // Runs what Plot sends as it is, drawn on its terminal; returns
    // gnuplot's standard error.
    std::string draw(const plotSettings &s)
    {
        gnuBridge bridge;
        bridge.setSettings(s);
        drawn = bridge.composeFirstPlot().commands();
        write("drawn.gp", drawn);
        const std::string command =
            "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " drawn.gp 2> errors.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile((dir / "errors.txt").string());
    }

    fs::path dir;
    std::string sent;
    std::string drawn;
    // A style of the plot line replaced by another where set table
    // cannot write the first.
    std::pair<std::string, std::string> tabulatedAs;
};

// set table writes six significant digits.
double sixDigits(double value) { return 1e-5 * std::max(1.0, std::fabs(value)); }

// One bin that holds values as set table gives it: boxes as x, y/2, the
// edges, 0 and the height; steps as x and the height, every bin listed.
struct drawnBin {
    double centre = 0;
    double height = 0;
    double low = 0;
    double high = 0;

    // The edges' width within what their six digits leave.
    void expectWidth(double width, const std::string &sent) const
    {
        EXPECT_NEAR(high - low, width, sixDigits(low) + sixDigits(high)) << sent;
    }
};

std::vector<drawnBin> binsOf(const table &curve, bool steps)
{
    std::vector<drawnBin> bins;
    for (const std::vector<double> &point : curve) {
        EXPECT_EQ(point.size(), steps ? 2u : 6u);
        if (point.size() < 2)
            continue;
        if (steps || point.size() < 6) {
            if (point[1] != 0)
                bins.push_back({point[0], point[1], 0, 0});
            continue;
        }
        EXPECT_EQ(point[4], 0.0) << "a box stands on zero";
        bins.push_back({point[0], point[5], point[2], point[3]});
    }
    return bins;
}

class figures : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed"; }
    figureGnuplot g;
};

// Tenths on and between the edges of bins a tenth wide, where a plain
// floor($1/0.1) puts 0.3 and 0.7 a bin low; 1.0 is the highest value.
const std::vector<int> tenths = {0, 1, 2, 3, 3, 5, 7, 7, 9, 10};
const std::vector<int> weights = {1, 2, 1, 1, 3, 1, 1, 2, 1, 4};

std::string tenthsFile(const figureGnuplot &g)
{
    std::string text = "value weight\n";
    for (std::size_t i = 0; i < tenths.size(); ++i)
        text += std::to_string(tenths[i] / 10) + "." + std::to_string(tenths[i] % 10) + " " +
                std::to_string(weights[i]) + "\n";
    return g.write("tenths.dat", text);
}

struct binCase {
    const char *name;
    figureOptions figure;
    // The bin of a value in tenths, and the bins' width and lowest edge.
    std::function<int(int)> binOf;
    double width;
    double low;
};

void PrintTo(const binCase &c, std::ostream *os) { *os << c.name; }

class histograms : public figures, public ::testing::WithParamInterface<binCase>
{
};

figureOptions binned(figureOptions::binning how, int count, const char *width, figureOptions::scale scale,
                     int weightColumn = 0, bool steps = false)
{
    figureOptions f;
    f.bins = how;
    f.binCount = count;
    f.binWidth = width;
    f.normalised = scale;
    f.weights = weightColumn;
    f.steps = steps;
    return f;
}

using binning = figureOptions::binning;
using scale = figureOptions::scale;

// Bins are [a, b), the last one [a, b]: 1.0 falls into the last bin.
const binCase binCases[] = {
    {"widthTenthCounts", binned(binning::width, 10, "0.1", scale::counts), [](int t) { return std::min(t, 9); }, 0.1,
     0},
    {"widthTenthPercentAsSteps", binned(binning::width, 10, "0.1", scale::percent, 0, true),
     [](int t) { return std::min(t, 9); }, 0.1, 0},
    {"widthQuarterDensityWeighted", binned(binning::width, 10, "0.25", scale::density, 2),
     [](int t) { return std::min(t * 2 / 5, 3); }, 0.25, 0},
    {"fourBinsByCount", binned(binning::count, 4, "", scale::counts), [](int t) { return std::min(t * 2 / 5, 3); },
     0.25, 0},
    {"fiveBinsByCountWeighted", binned(binning::count, 5, "", scale::counts, 2),
     [](int t) { return std::min(t / 2, 4); }, 0.2, 0},
};

TEST_P(histograms, countEveryValueOnceInTheBinThatHoldsIt)
{
    const binCase &c = GetParam();
    plotSettings s = g.form();
    plotCurve curve = figureGnuplot::file(tenthsFile(g), "histogram", 1);
    curve.look.figure = c.figure;
    s.curves = {curve};
    std::vector<table> curves;
    EXPECT_EQ(g.run(s, curves), "") << g.sent;
    ASSERT_EQ(curves.size(), 1u) << g.sent;

    std::map<int, double> counts;
    double total = 0;
    for (std::size_t i = 0; i < tenths.size(); ++i) {
        const double weight = c.figure.weights ? weights[i] : 1;
        counts[c.binOf(tenths[i])] += weight;
        total += weight;
    }
    const double factor = c.figure.normalised == scale::percent   ? 100 / total
                          : c.figure.normalised == scale::density ? 1 / (total * c.width)
                                                                  : 1;
    const std::vector<drawnBin> bins = binsOf(curves[0], c.figure.steps);
    ASSERT_EQ(bins.size(), counts.size()) << g.sent;
    // Steps list the empty bins too, and one at either end: the values
    // span 0 to 1.
    if (c.figure.steps) {
        EXPECT_EQ(curves[0].size(), std::size_t(std::lround(1 / c.width)) + 2) << g.sent;
    }
    double drawn = 0;
    std::size_t row = 0;
    for (const auto &[bin, count] : counts) {
        const drawnBin &b = bins[row++];
        EXPECT_NEAR(b.centre, c.low + c.width * (bin + 0.5), sixDigits(b.centre)) << "bin " << bin << "\n" << g.sent;
        EXPECT_NEAR(b.height, count * factor, sixDigits(b.height)) << "bin " << bin << "\n" << g.sent;
        if (!c.figure.steps) {
            b.expectWidth(c.width, g.sent);
        }
        drawn += b.height / factor;
    }
    EXPECT_NEAR(drawn, total, sixDigits(total));
}

INSTANTIATE_TEST_SUITE_P(figures, histograms, ::testing::ValuesIn(binCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Freedman and Diaconis: 2 IQR / n^(1/3), the quartiles of 11 values the
// third and ninth of them; the bins start at the least value.
TEST_F(figures, histogramBinsByTheFreedmanDiaconisRule)
{
    const std::vector<double> values = {7, 1, 2, 30, 2, 3, 4, 6, 4, 5, 6};
    std::string text;
    for (double v : values)
        text += std::to_string(int(v)) + "\n";
    plotSettings s = g.form();
    s.curves = {figureGnuplot::file(g.write("eleven.dat", text), "histogram")};
    std::vector<table> curves;
    EXPECT_EQ(g.run(s, curves), "") << g.sent;
    ASSERT_EQ(curves.size(), 1u) << g.sent;

    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double width = 2 * (sorted[8] - sorted[2]) / std::cbrt(double(values.size()));
    const int binCount = int(std::ceil((sorted.back() - sorted.front()) / width));
    std::map<int, int> counts;
    for (double v : values)
        ++counts[std::min(int(std::floor((v - sorted.front()) / width)), binCount - 1)];
    const std::vector<drawnBin> bins = binsOf(curves[0], false);
    ASSERT_EQ(bins.size(), counts.size()) << g.sent;
    std::size_t row = 0;
    int drawn = 0;
    for (const auto &[bin, count] : counts) {
        const drawnBin &b = bins[row++];
        EXPECT_NEAR(b.centre, sorted.front() + width * (bin + 0.5), sixDigits(b.centre)) << g.sent;
        EXPECT_NEAR(b.height, count, 1e-12) << g.sent;
        b.expectWidth(width, g.sent);
        drawn += int(b.height);
    }
    EXPECT_EQ(drawn, int(values.size()));
}

// A histogram at its edges, of an added file and of the form's own:
// drawn, every value counted once in the bins that the row's rule gives
// (width and lowest edge), each box standing on zero, on a Y axis that
// starts at zero; or refused with the reason, naming the file, nothing sent.
struct edgeCase {
    const char *name;
    const char *text;
    const char *style;
    figureOptions figure;
    std::optional<diagnostic::id> refused;
    double width = 0;
    double low = 0;
    int bins = 0;
    int yColumn = plotCurve::detected;
};

void PrintTo(const edgeCase &c, std::ostream *os) { *os << c.name; }

class histogramEdges : public figures, public ::testing::WithParamInterface<std::tuple<edgeCase, bool>>
{
protected:
    // The row's file as the form's data file (own) or as an added curve.
    plotSettings formOf(const edgeCase &c, bool own)
    {
        plotSettings s = g.form();
        const std::string path = g.write(std::string(c.name) + ".dat", c.text);
        plotCurve curve = figureGnuplot::file(path, c.style, c.yColumn);
        curve.look.figure = c.figure;
        if (!own) {
            s.curves = {curve};
            return s;
        }
        s.plotFileFlag = 1;
        s.plotFilename = path;
        if (c.yColumn != plotCurve::detected)
            s.dataFile.yColumns = {c.yColumn};
        s.seriesLooks = {curve.look};
        return s;
    }
};

std::vector<double> valuesOf(const std::string &text)
{
    std::vector<double> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (const auto value = axesOptionTable::parsed(line))
            values.push_back(*value);
    return values;
}

figureOptions by(figureOptions::binning how, int count = 10, const char *width = "")
{
    return binned(how, count, width, scale::counts);
}

const edgeCase edgeCases[] = {
    // Values all alike: one bin of width 1 centred on them (the rule and a count alike).
    {"allAlikeByTheRule", "3\n3\n3\n", "histogram", by(binning::rule), {}, 1, 2.5, 1},
    {"oneValue", "3\n", "histogram", by(binning::rule), {}, 1, 2.5, 1},
    {"allAlikeInFourBins", "2\n2\n", "histogram", by(binning::count, 4), {}, 1, 1.5, 4},
    // A width's edges stay on its multiples.
    {"allAlikeByWidth", "2\n2\n2\n", "histogram", by(binning::width, 10, "0.5"), {}, 0.5, 2, 1},
    // No interquartile range: a tenth of the range; counts 6 and 1.
    {"interquartileRangeZero", "1\n1\n1\n1\n1\n1\n5\n", "histogram", by(binning::rule), {}, 0.4, 1, 10},
    // As steps: one bin, and eight empty bins between two.
    {"allAlikeAsSteps", "3\n3\n3\n", "histogram", binned(binning::rule, 10, "", scale::counts, 0, true), {}, 1, 2.5, 1},
    {"emptyBinsAsSteps",
     "1\n1\n1\n1\n1\n1\n5\n",
     "histogram",
     binned(binning::rule, 10, "", scale::counts, 0, true),
     {},
     0.4,
     1,
     10},
    {"textColumn", "a\nb\nc\n", "histogram", by(binning::rule), diagnostic::id::histogramOfText},
    {"emptyFile", "", "histogram", by(binning::rule), diagnostic::id::figureWithoutValues},
    // A typed width of a whole number: half of it is no integer division.
    {"wholeWidth", "1\n2\n2\n3\n", "histogram", by(binning::width, 10, "1"), {}, 1, 1, 2},
    // A lone header reads as a line of text.
    {"headerOnly", "value\n", "histogram", by(binning::rule), diagnostic::id::histogramOfText},
    {"onlyMissingValues", "-\n-\n-\n", "histogram", by(binning::rule), diagnostic::id::figureWithoutValues},
    {"valuesAlongDates", "2024-01-01 3\n2024-01-02 4\n2024-01-03 4\n", "histogram", by(binning::rule),
     diagnostic::id::histogramOfDates, 0, 0, 0, 2},
    {"barsWithoutLabels", "1 2\n3 4\n", "barchart", figureOptions(), diagnostic::id::barsWithoutLabels},
    {"barsAlongDates", "2024-01-01 a 3\n2024-01-02 b 4\n", "barchart", figureOptions(), diagnostic::id::barsOnTimeAxis,
     0, 0, 0, 3},
};

TEST_P(histogramEdges, drawEveryValueOnceOrSayWhyNot)
{
    const auto &[c, own] = GetParam();
    const plotSettings s = formOf(c, own);
    if (c.refused) {
        gnuBridge bridge;
        bridge.setSettings(s);
        const composition sent = bridge.composeFirstPlot();
        EXPECT_EQ(sent.commands(), "");
        const std::vector<diagnostic> said = sent.diagnostics();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].what, *c.refused);
        EXPECT_NE(said[0].english().find(own ? s.plotFilename : s.curves[0].text), std::string::npos)
            << said[0].english();
        return;
    }
    std::vector<table> curves;
    const std::string lowest = (g.dir / "lowest.txt").string();
    EXPECT_EQ(g.run(s, curves, "set print '" + lowest + "'\nprint GPVAL_Y_MIN\nunset print\n"), "") << g.sent;
    EXPECT_EQ(readFile(lowest), "0.0\n") << g.sent;
    ASSERT_EQ(curves.size(), 1u) << g.sent;
    const std::vector<double> values = valuesOf(c.text);
    std::map<int, int> counts;
    for (double v : values)
        ++counts[std::min(int(std::floor((v - c.low) / c.width + 1e-9)), c.bins - 1)];
    const std::vector<drawnBin> bins = binsOf(curves[0], c.figure.steps);
    ASSERT_EQ(bins.size(), counts.size()) << g.sent;
    // Steps list every bin and an empty one at either end.
    if (c.figure.steps) {
        EXPECT_EQ(curves[0].size(), std::size_t(c.bins) + 2) << g.sent;
    }
    std::size_t row = 0;
    int drawn = 0;
    for (const auto &[bin, count] : counts) {
        const drawnBin &b = bins[row++];
        EXPECT_NEAR(b.centre, c.low + c.width * (bin + 0.5), sixDigits(b.centre)) << g.sent;
        EXPECT_EQ(b.height, count) << g.sent;
        if (!c.figure.steps) {
            b.expectWidth(c.width, g.sent);
        }
        drawn += int(b.height);
    }
    EXPECT_EQ(drawn, int(values.size()));
}

INSTANTIATE_TEST_SUITE_P(figures, histogramEdges, ::testing::Combine(::testing::ValuesIn(edgeCases), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OfTheFormsFile" : "OfAnAddedFile");
                         });

// The form's own data file drawn as each kind draws what the same file
// added as a curve draws; the series after it names the file again.
class ownFigures : public figures, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ownFigures, drawTheFormsFileAsTheFileAddedIsDrawn)
{
    const std::string path = g.write("own.dat", "name low high\nfirst 1 10\nsecond 2 20\nthird 3 5\nfourth 2 8\n");
    plotCurve added = figureGnuplot::file(path, GetParam(), 2);
    if (added.look.style == "band")
        added.look.yError = errorColumns{errorColumns::kind::lowHigh, 0, 2, 3};
    plotSettings addedForm = g.form();
    addedForm.curves = {added};
    std::vector<table> addedCurves;
    EXPECT_EQ(g.run(addedForm, addedCurves), "") << g.sent;

    plotSettings own = g.form();
    own.plotFileFlag = 1;
    own.plotFilename = path;
    own.dataFile.yColumns = {2, 3};
    own.seriesLooks = {added.look};
    std::vector<table> ownCurves;
    EXPECT_EQ(g.run(own, ownCurves), "") << g.sent;
    const std::string::size_type plot = g.sent.rfind("\nplot ");
    EXPECT_EQ(g.sent.find("''", plot), std::string::npos) << g.sent;
    ASSERT_EQ(ownCurves.size(), addedCurves.size() + 1) << g.sent;
    EXPECT_EQ(ownCurves[0], addedCurves[0]) << g.sent;
    // The second series, its high column as points.
    ASSERT_EQ(ownCurves.back().size(), 4u) << g.sent;
    EXPECT_EQ(ownCurves.back()[1].at(1), 20) << g.sent;
}

INSTANTIATE_TEST_SUITE_P(figures, ownFigures, ::testing::Values("histogram", "barchart", "boxplot", "band"),
                         [](const auto &info) { return std::string(info.param); });

const char *const barFile = "name a b err\nfirst 1 10 0.5\nsecond 2 20 1\nthird 3 5 0.25\n";

struct barCase {
    const char *name;
    bool stacked;
    std::vector<int> values;
    int errors;
};

void PrintTo(const barCase &c, std::ostream *os) { *os << c.name; }

class barCharts : public figures, public ::testing::WithParamInterface<barCase>
{
};

const barCase barCases[] = {
    {"oneColumn", false, {}, 0},
    {"clusteredTwo", false, {2, 3}, 0},
    {"stackedTwo", true, {2, 3}, 0},
    {"clusteredWithErrors", false, {2, 3}, 4},
};

TEST_P(barCharts, drawEachValueColumnAsBarsOfItsHeights)
{
    const barCase &c = GetParam();
    plotSettings s = g.form();
    plotCurve curve = figureGnuplot::file(g.write("bars.dat", barFile), "barchart", 2);
    curve.look.figure.stacked = c.stacked;
    curve.look.figure.values = c.values;
    curve.look.figure.errors = c.errors;
    s.curves = {curve};
    std::vector<table> curves;
    EXPECT_EQ(g.run(s, curves), "") << g.sent;
    EXPECT_NE(g.sent.find(":xticlabels(1)"), std::string::npos) << g.sent;
    const std::vector<std::vector<double>> heights = {{1, 2, 3}, {10, 20, 5}};
    const std::vector<double> errors = {0.5, 1, 0.25};
    const std::size_t columns = c.values.empty() ? 1 : c.values.size();
    ASSERT_EQ(curves.size(), columns) << g.sent;
    for (std::size_t k = 0; k < columns; ++k) {
        ASSERT_EQ(curves[k].size(), 3u) << g.sent;
        for (std::size_t row = 0; row < 3; ++row) {
            const std::vector<double> &bar = curves[k][row];
            ASSERT_GE(bar.size(), c.errors ? 4u : 2u) << g.sent;
            EXPECT_EQ(bar[0], double(row));
            EXPECT_EQ(bar[1], heights[k][row]) << g.sent;
            if (c.errors) {
                EXPECT_EQ(bar[2], heights[k][row] - errors[row]);
                EXPECT_EQ(bar[3], heights[k][row] + errors[row]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(figures, barCharts, ::testing::ValuesIn(barCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Drawn on a terminal, every bar chart's Y axis starts at zero, where its
// bars stand: gnuplot's own autoscaling started at the lowest bar's top or
// error bar's end.
TEST_P(barCharts, standOnAYAxisFromZero)
{
    const barCase &c = GetParam();
    plotSettings s = g.form();
    plotCurve curve = figureGnuplot::file(g.write("bars.dat", barFile), "barchart", 2);
    curve.look.figure.stacked = c.stacked;
    curve.look.figure.values = c.values;
    curve.look.figure.errors = c.errors;
    s.curves = {curve};
    gnuBridge bridge;
    bridge.setSettings(s);
    const std::string commands = bridge.composeFirstPlot().commands();
    const std::string script = g.write("drawn.gp", commands + "printerr sprintf('tabor-ymin %g', GPVAL_Y_MIN)\n");
    const std::string errors = g.write("drawn.err", "");
    const std::string command = testGnuplot::shellWord() + " '" + script + "' 2> '" + errors + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(errors), "tabor-ymin 0\n") << commands;
}

// set table gives a box plot's points; their quartiles, counted here, are
// gnuplot's own statistics of the column.
TEST_F(figures, boxPlotDrawsTheColumnWhoseQuartilesStatsGives)
{
    const std::string path = g.write("box.dat", "group v\nA 1\nA 2\nA 3\nA 4\nA 5\nA 6\nA 7\nA 30\nB 2\nB 4\nB 6\n");
    for (int groups : {0, 1}) {
        plotSettings s = g.form();
        plotCurve curve = figureGnuplot::file(path, "boxplot", 2);
        curve.look.figure.groups = groups;
        s.curves = {curve};
        std::vector<table> curves;
        const std::string stats = "stats '" + path + "' skip 1 using 2 nooutput\nset print '" +
                                  (g.dir / "stats.txt").string() +
                                  "'\nprint STATS_lo_quartile, STATS_median, STATS_up_quartile\nunset print\n";
        EXPECT_EQ(g.run(s, curves, stats), "") << g.sent;
        EXPECT_NE(g.sent.find("set style boxplot outliers range 1.5\n"), std::string::npos) << g.sent;
        EXPECT_NE(g.sent.find(groups ? "with boxplot" : "using (1):2 "), std::string::npos) << g.sent;
        ASSERT_EQ(curves.size(), 1u) << g.sent;
        std::vector<double> ys;
        for (const std::vector<double> &point : curves[0])
            ys.push_back(point.at(1));
        ASSERT_EQ(ys.size(), 11u);
        std::sort(ys.begin(), ys.end());
        std::istringstream told(readFile((g.dir / "stats.txt").string()));
        double low = 0, median = 0, high = 0;
        ASSERT_TRUE(told >> low >> median >> high) << readFile((g.dir / "stats.txt").string());
        EXPECT_EQ(ys[2], low);
        EXPECT_EQ(ys[5], median);
        EXPECT_EQ(ys[8], high);
    }
}

// The band's edges are low:high, or Y minus and plus its delta; it comes
// first in the plot line, drawn under the curve of its Y.
TEST_F(figures, bandFillsBetweenItsEdgesUnderTheCurves)
{
    const std::string path = g.write("band.dat", "x y e lo hi\n1 2 0.5 1.5 2.25\n2 3 0.25 2.5 3.5\n3 2.5 1 2 2.75\n");
    const std::vector<std::vector<double>> rows = {{1, 2, 0.5, 1.5, 2.25},
                                                   {2, 3, 0.25, 2.5, 3.5},
                                                   {3, 2.5, 1, 2, 2.75}};
    for (bool delta : {true, false}) {
        plotSettings s = g.form();
        plotCurve line = figureGnuplot::file(path, "lines", 2);
        plotCurve band = figureGnuplot::file(path, "band", 2);
        band.look.colour = "#0072b2";
        band.look.yError =
            delta ? errorColumns{errorColumns::kind::one, 3, 0, 0} : errorColumns{errorColumns::kind::lowHigh, 0, 4, 5};
        s.curves = {line, band};
        std::vector<table> curves;
        EXPECT_EQ(g.run(s, curves), "") << g.sent;
        const std::string::size_type plot = g.sent.rfind("\nplot ");
        EXPECT_LT(g.sent.find("filledcurves", plot), g.sent.find("with lines", plot)) << g.sent;
        EXPECT_NE(g.sent.find("fs transparent solid 0.25 noborder lc rgb '#0072b2'", plot), std::string::npos)
            << g.sent;
        ASSERT_EQ(curves.size(), 2u) << g.sent;
        ASSERT_EQ(curves[0].size(), rows.size()) << g.sent;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<double> &r = rows[i];
            ASSERT_GE(curves[0][i].size(), 3u);
            EXPECT_EQ(curves[0][i][0], r[0]);
            EXPECT_NEAR(curves[0][i][1], delta ? r[1] - r[2] : r[3], 1e-12) << g.sent;
            EXPECT_NEAR(curves[0][i][2], delta ? r[1] + r[2] : r[4], 1e-12) << g.sent;
            EXPECT_EQ(curves[1][i][1], r[1]);
        }
    }
}

// A grid's z, as the test computes it.
double gridZ(double x, double y) { return x * x - y; }

// x y z rows of gridZ, a blank line after each row of the grid.
std::string gridFile(const std::vector<double> &xs, const std::vector<double> &ys)
{
    std::ostringstream text;
    text << "# x y z\n";
    for (double y : ys) {
        for (double x : xs)
            text << x << " " << y << " " << gridZ(x, y) << "\n";
        text << "\n";
    }
    return text.str();
}

// The points of a splot's set table: its surfaces, and its contour lines
// by their level.
struct splotTable {
    std::vector<table> surfaces;
    std::vector<std::pair<double, table>> contours;
};

splotTable readSplot(const std::string &text)
{
    splotTable t;
    table *into = nullptr;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("# Surface ", 0) == 0) {
            t.surfaces.emplace_back();
            into = &t.surfaces.back();
        } else if (line.rfind("# Contour ", 0) == 0) {
            const std::string label = line.substr(line.find("label:") + 6);
            t.contours.emplace_back(std::stod(label), table());
            into = &t.contours.back().second;
        } else if (!line.empty() && line[0] != '#' && into) {
            const std::vector<double> numbers = numbersOf(line);
            if (!numbers.empty())
                into->push_back(numbers);
        }
    }
    return t;
}

struct heatCase {
    const char *name;
    std::vector<double> xs;
    bool matrix;
    // What draws it: an image of an even grid, pm3d of an uneven one.
    const char *with;
    // The form's own data file, read as a matrix where the Data File dialog says so.
    bool ofTheFormsFile = false;
};

void PrintTo(const heatCase &c, std::ostream *os) { *os << c.name; }

class heatMaps : public figures, public ::testing::WithParamInterface<heatCase>
{
};

const heatCase heatCases[] = {
    {"evenGridAsImage", {0, 0.5, 1, 1.5, 2}, false, " with image nocontours notitle"},
    {"unevenGridAsPm3d", {0, 1, 3, 7}, false, " with pm3d nocontours notitle"},
    {"matrixAsImage", {0, 1, 2, 3}, true, "matrix using 1:2:3 with image"},
    {"evenGridOfTheFormsFile", {0, 0.5, 1, 1.5, 2}, false, " with image nocontours notitle", true},
    {"unevenGridOfTheFormsFile", {0, 1, 3, 7}, false, " with pm3d nocontours notitle", true},
    {"matrixOfTheFormsFile", {0, 1, 2, 3}, true, "matrix using 1:2:3 with image", true},
};

TEST_P(heatMaps, drawTheZOfEveryGridPointSeenFromAbove)
{
    const heatCase &c = GetParam();
    const std::vector<double> ys = {0, 1, 2};
    std::string text;
    if (c.matrix) {
        // A matrix's x and y are its column and row numbers.
        for (double y : ys) {
            for (double x : c.xs)
                text += (x > 0 ? " " : "") + axesOptionTable::formatted(gridZ(x, y));
            text += "\n";
        }
    } else {
        text = gridFile(c.xs, ys);
    }
    plotSettings s = g.form();
    plotCurve curve = figureGnuplot::file(g.write("grid.dat", text), "heatmap");
    curve.look.figure.matrix = c.matrix;
    curve.look.figure.colours = figureOptions::palette::viridis;
    curve.look.figure.boxLabel = "z in K";
    if (c.ofTheFormsFile) {
        s.plotFileFlag = 1;
        s.plotFilename = curve.text;
        s.dataFile.matrix = c.matrix;
        curve.look.figure.matrix = false;
        s.seriesLooks = {curve.look};
    } else {
        s.curves = {curve};
    }
    EXPECT_EQ(g.draw(s), "");
    // Measured on gnuplot 5.4 and 6.0: set table writes no pm3d; it writes
    // the points that pm3d colours as points.
    if (std::string(c.with).find("pm3d") != std::string::npos)
        g.tabulatedAs = {" with pm3d", " with points"};
    std::vector<table> unused;
    EXPECT_EQ(g.run(s, unused), "") << g.sent;
    EXPECT_NE(g.sent.find("set view map\n"), std::string::npos) << g.sent;
    EXPECT_NE(g.sent.find("set palette defined (0 '#440154'"), std::string::npos) << g.sent;
    EXPECT_NE(g.sent.find("set cblabel 'z in K'\n"), std::string::npos) << g.sent;
    EXPECT_NE(g.drawn.find(c.with), std::string::npos) << g.drawn;
    const splotTable t = readSplot(readFile((g.dir / "table.txt").string()));
    ASSERT_EQ(t.surfaces.size(), 1u) << g.sent;
    const table &points = t.surfaces[0];
    ASSERT_EQ(points.size(), c.xs.size() * ys.size()) << g.sent;
    // The first, a middle and the last point of the grid, wherever the table has them.
    for (const std::size_t i : {std::size_t(0), c.xs.size() + 1, points.size() - 1}) {
        const double x = c.xs[i % c.xs.size()];
        const double y = ys[i / c.xs.size()];
        const double drawnX = c.matrix ? double(i % c.xs.size()) : x;
        const auto found = std::find_if(points.begin(), points.end(), [drawnX, y](const std::vector<double> &p) {
            return p.size() >= 3 && p[0] == drawnX && p[1] == y;
        });
        ASSERT_NE(found, points.end()) << x << " " << y << "\n" << g.sent;
        EXPECT_NEAR((*found)[2], gridZ(x, y), sixDigits(gridZ(x, y))) << x << " " << y << "\n" << g.sent;
    }
}

INSTANTIATE_TEST_SUITE_P(figures, heatMaps, ::testing::ValuesIn(heatCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each contour line lies at its level: every point on an edge of the grid
// where z, linear between the edge's ends, is the level.
TEST_F(figures, contourLinesLieAtTheLevelsChosen)
{
    const std::vector<double> xs = {0, 0.5, 1, 1.5, 2};
    const std::vector<double> ys = {0, 1, 2, 3};
    plotSettings s = g.form();
    plotCurve map = figureGnuplot::file(g.write("grid.dat", gridFile(xs, ys)), "heatmap");
    plotCurve lines = map;
    lines.look.style = "contours";
    lines.look.figure.levels = "0 1.5 3";
    s.curves = {map, lines};
    std::vector<table> unused;
    EXPECT_EQ(g.run(s, unused), "") << g.sent;
    EXPECT_NE(g.sent.find("set contour base\nset cntrparam levels discrete 0,1.5,3\n"), std::string::npos) << g.sent;
    EXPECT_NE(g.sent.find(" with labels nosurface notitle"), std::string::npos) << g.sent;
    const splotTable t = readSplot(readFile((g.dir / "table.txt").string()));
    std::vector<double> levels;
    for (const auto &[level, points] : t.contours) {
        if (std::find(levels.begin(), levels.end(), level) == levels.end())
            levels.push_back(level);
        ASSERT_FALSE(points.empty());
        for (const std::vector<double> &p : points) {
            ASSERT_EQ(p.size(), 3u);
            EXPECT_EQ(p[2], level);
            // On a row of the grid, z varies with x; on a column, with y.
            const auto onRow = std::find(ys.begin(), ys.end(), p[1]);
            const auto onColumn = std::find(xs.begin(), xs.end(), p[0]);
            ASSERT_TRUE(onRow != ys.end() || onColumn != xs.end()) << p[0] << " " << p[1];
            double low = 0, high = 0, at = 0;
            if (onRow != ys.end()) {
                const auto right = std::upper_bound(xs.begin(), xs.end() - 1, p[0]);
                const double x0 = *(right - 1), x1 = *right;
                low = gridZ(x0, p[1]), high = gridZ(x1, p[1]), at = (p[0] - x0) / (x1 - x0);
            } else {
                const auto above = std::upper_bound(ys.begin(), ys.end() - 1, p[1]);
                const double y0 = *(above - 1), y1 = *above;
                low = gridZ(p[0], y0), high = gridZ(p[0], y1), at = (p[1] - y0) / (y1 - y0);
            }
            EXPECT_NEAR(low + at * (high - low), level, 1e-4) << p[0] << " " << p[1];
        }
    }
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<double>{0, 1.5, 3})) << g.sent;
}

// Blue, white, red: white at zero, the colour range as far below it as
// above, however far the data reach on either side.
TEST_F(figures, aDivergingHeatMapCentresItsColoursOnZero)
{
    const std::vector<double> xs = {0, 1, 2};
    const std::vector<double> ys = {0, 1, 2, 3, 4};
    plotSettings s = g.form();
    plotCurve map = figureGnuplot::file(g.write("grid.dat", gridFile(xs, ys)), "heatmap");
    map.look.figure.colours = figureOptions::palette::diverging;
    s.curves = {map};
    std::vector<table> unused;
    const std::string printed = (g.dir / "cb.txt").string();
    EXPECT_EQ(g.run(s, unused, "set print '" + printed + "'\nprint tabor_c1_m\nunset print\n"), "") << g.sent;
    double farthest = 0;
    for (double x : xs)
        for (double y : ys)
            farthest = std::max(farthest, std::fabs(gridZ(x, y)));
    EXPECT_EQ(std::stod(readFile(printed)), farthest) << g.sent;
    EXPECT_NE(g.sent.find("set cbrange [-(tabor_c1_m > 0 ? tabor_c1_m : 1):(tabor_c1_m > 0 ? tabor_c1_m : 1)]\n"),
              std::string::npos)
        << g.sent;
}

// What gnuplot says of its view, contours, palette and colour box.
std::string shownSettings() { return "show view\nshow contour\nshow palette\nshow cblabel\nshow cbrange\n"; }

// After a plot of grid figures, a plot without leaves gnuplot's settings
// as a fresh gnuplot has them (but the colour range it last found).
TEST_F(figures, aPlotWithoutGridFiguresUndoesTheirSettings)
{
    plotSettings grid = g.form();
    plotCurve map = figureGnuplot::file(g.write("grid.dat", gridFile({0, 1, 2}, {0, 1})), "heatmap");
    map.look.figure.colours = figureOptions::palette::grey;
    map.look.figure.boxLabel = "z";
    plotCurve lines = map;
    lines.look.style = "contours";
    grid.curves = {map, lines};
    plotSettings plain = g.form();
    plain.plotFuncFlag = 1;
    plain.plotFunction = "x";
    const gnuBridge reader;
    const plotSettings read = reader.filesRead(grid);
    const std::string after = commandComposer::plot(plain, read).commands();
    EXPECT_NE(after.find("unset view\n"), std::string::npos) << after;
    g.write("fresh.gp", commandComposer::plot(plain).commands() + shownSettings());
    g.write("after.gp", commandComposer::plot(read).commands() + after + shownSettings());
    auto shown = [this](const char *script) {
        const std::string command =
            "cd '" + g.dir.string() + "' && " + testGnuplot::shellWord() + " " + script + " 2> shown.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::string text = readFile((g.dir / "shown.txt").string());
        const std::string::size_type found = text.find("# (currently");
        return found == std::string::npos ? text : text.substr(0, found);
    };
    const std::string fresh = shown("fresh.gp");
    EXPECT_NE(fresh.find("view is 60 rot_x"), std::string::npos) << fresh;
    EXPECT_EQ(shown("after.gp"), fresh);
}

// Exported as a PDF, a heat map with contour lines holds its colour box's
// label and its levels' labels, and gnuplot says only the export's markers.
TEST_F(figures, aHeatMapWithContourLinesExportsAsAPdf)
{
    ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0) << "the test reads the PDF with pdftotext";
    std::vector<double> xs, ys;
    for (int i = 0; i <= 20; ++i)
        xs.push_back(i * 0.1);
    for (int j = 0; j <= 30; ++j)
        ys.push_back(j * 0.1);
    plotSettings s = g.form();
    plotCurve map = figureGnuplot::file(g.write("grid.dat", gridFile(xs, ys)), "heatmap");
    map.look.figure.boxLabel = "z in K";
    plotCurve lines = map;
    lines.look.style = "contours";
    lines.look.figure.levels = "-1.7 0.35 2.6";
    s.curves = {map, lines};
    exportRequest request;
    request.file = (g.dir / "figure.pdf").string();
    request.format = "PDF";
    request.width = 12;
    request.height = 9;
    request.unit = exportUnit::centimetres;
    const exportFormat::driver &pdf = *exportFormat::driverFor(*exportFormat::byName("PDF"), {"pdfcairo"});
    const gnuBridge reader;
    g.write("export.gp",
            exportComposer::compose(reader.filesRead(s), plotSettings(), request, pdf, request.file, 1).commands());
    const std::string run = "cd '" + g.dir.string() + "' && " + testGnuplot::shellWord() +
                            " export.gp 2> errors.txt && pdftotext figure.pdf words.txt";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(readFile((g.dir / "errors.txt").string()), "tabor-export-begin 1\ntabor-export-done 1\n");
    const std::string words = readFile((g.dir / "words.txt").string());
    for (const char *word : {"z in K", "-1.7", "0.35", "2.6"})
        EXPECT_NE(words.find(word), std::string::npos) << word << "\n" << words;
}

plotSettings fitted(const figureGnuplot &g, const fittedDecay &d, fitFigure::band band, bool residuals, bool weighted)
{
    plotSettings s = d.form(g.write("decay.dat", d.data()), band, residuals, weighted);
    s.terminal = g.form().terminal;
    s.output = g.form().output;
    return s;
}

// The fitted curve in t, with no X range, is drawn in t over the data.
// A heat map of the form's file in a panel of its own beside a panel of a
// 2D curve: both drawn into one table inside the layout, the heat map
// seen from above and the curve's panel not.
TEST_F(figures, aHeatMapPanelBesideA2DPanel)
{
    const std::vector<double> xs = {0, 1, 2}, ys = {0, 1};
    for (const bool mapFirst : {true, false}) {
        plotSettings s = g.form();
        s.plotFileFlag = 1;
        s.plotFilename = g.write("grid.dat", gridFile(xs, ys));
        curveLook map;
        map.style = "heatmap";
        s.seriesLooks = {map};
        s.curves = {figureGnuplot::file(g.write("line.dat", "1 1\n2 4\n3 9\n"), "lines")};
        s.panels.layout = panelLayout::arrangement::twoSideBySide;
        s.panels.curvePanels = mapFirst ? std::vector<int>{1, 2} : std::vector<int>{2, 1};
        EXPECT_EQ(g.draw(s), "") << g.drawn;
        // The table and the view of each panel, asked for inside the layout.
        std::string probe;
        std::istringstream lines(g.drawn);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("plot ", 0) == 0 || line.rfind("splot ", 0) == 0)
                probe += "show view\n";
            if (line == "unset multiplot")
                probe += "unset table\n";
            probe += line + "\n";
            if (line.rfind("set multiplot layout", 0) == 0)
                probe += "set table '" + (g.dir / "table.txt").string() + "'\n";
        }
        g.write("probe.gp", probe);
        const std::string command =
            "cd '" + g.dir.string() + "' && " + testGnuplot::shellWord() + " probe.gp 2> errors.txt";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string views = readFile((g.dir / "errors.txt").string());
        const std::string::size_type mapView = views.find("view is map");
        const std::string::size_type otherView = views.find("view is 60 rot_x");
        ASSERT_NE(mapView, std::string::npos) << views << g.drawn;
        ASSERT_NE(otherView, std::string::npos) << views << g.drawn;
        EXPECT_EQ(mapView < otherView, mapFirst) << views;
        const splotTable t = readSplot(readFile((g.dir / "table.txt").string()));
        // The surface's points, x y z; the curve's have x and y only.
        ASSERT_EQ(t.surfaces.size(), 1u) << g.drawn;
        std::size_t points = 0;
        for (const std::vector<double> &p : t.surfaces[0])
            if (p.size() >= 3) {
                ++points;
                EXPECT_NEAR(p[2], gridZ(p[0], p[1]), sixDigits(gridZ(p[0], p[1])));
            }
        EXPECT_EQ(points, xs.size() * ys.size()) << g.drawn;
        // The 2D panel's curve: its three points, x and y alone.
        std::vector<std::vector<double>> curve;
        for (const table &part : figureGnuplot::read(readFile((g.dir / "table.txt").string())))
            for (const std::vector<double> &p : part)
                if (p.size() == 2)
                    curve.push_back(p);
        EXPECT_EQ(curve, (table{{1, 1}, {2, 4}, {3, 9}})) << g.drawn;
    }
}

TEST_F(figures, aFittedCurveInItsXVariableWithoutARangeIsDrawnInIt)
{
    const fittedDecay d;
    plotSettings s = fitted(g, d, fitFigure::band::none, false, false);
    s.fitted.results.clear();
    std::vector<table> curves;
    EXPECT_EQ(g.run(s, curves), "") << g.sent;
    EXPECT_NE(g.sent.find("\nplot [t=*:*] "), std::string::npos) << g.sent;
    ASSERT_EQ(curves.size(), 2u) << g.sent;
    ASSERT_EQ(curves[1].size(), 100u) << g.sent;
    EXPECT_EQ(curves[1].front().at(0), d.x(0));
    EXPECT_EQ(curves[1].back().at(0), d.x(fittedDecay::points - 1));
    for (const std::vector<double> &row : curves[1])
        EXPECT_NEAR(row.at(1), d.model(row.at(0)), sixDigits(row.at(1))) << row.at(0);
}

// The band is t*sqrt(g'Cg) about the curve (with the scatter of a new
// point for a prediction), sampled over the data's X range alone, under
// the fitted curve.
TEST_F(figures, aFitsBandIsTTimesTheSquareRootOfGradientCovarianceGradient)
{
    const fittedDecay d;
    for (const fitFigure::band band : {fitFigure::band::confidence, fitFigure::band::prediction}) {
        const plotSettings s = fitted(g, d, band, false, false);
        std::vector<table> curves;
        EXPECT_EQ(g.run(s, curves, "print GPVAL_X_MIN, GPVAL_X_MAX\n"), "100.0 900.0\n") << g.sent;
        const std::string::size_type plot = g.sent.rfind("\nplot ");
        EXPECT_EQ(g.sent.find("filledcurves", plot), g.sent.find("filledcurves")) << g.sent;
        EXPECT_LT(g.sent.find("filledcurves", plot), g.sent.find("decay.dat", plot)) << g.sent;
        ASSERT_EQ(curves.size(), 3u) << g.sent;
        // First, under the data and the curve.
        const table &edges = curves[0];
        ASSERT_EQ(edges.size(), 100u) << g.sent;
        EXPECT_EQ(edges.front().at(0), d.x(0));
        EXPECT_EQ(edges.back().at(0), d.x(fittedDecay::points - 1));
        for (const std::size_t row : {std::size_t(0), std::size_t(41), std::size_t(99)}) {
            const double x = edges[row].at(0);
            const double low = edges[row].at(1);
            const double high = edges[row].at(2);
            const double width = d.halfWidth(x, band == fitFigure::band::prediction);
            EXPECT_NEAR((high - low) / 2, width, sixDigits(low) + sixDigits(high)) << x;
            EXPECT_NEAR((high + low) / 2, d.model(x), sixDigits(low) + sixDigits(high)) << x;
        }
    }
}

// The residuals panel under the figure: data minus model, divided by
// the errors when the fit was weighted, against the data's X; on a
// linear Y axis under a logarithmic one too, which comes back after.
TEST_F(figures, aFitsResidualsAreDrawnInAPanelOfTheirOwn)
{
    const fittedDecay d;
    for (const auto &[weighted, logY] : {std::pair(false, false), std::pair(true, false), std::pair(true, true)}) {
        plotSettings s = fitted(g, d, fitFigure::band::confidence, true, weighted);
        if (logY)
            s.axes.logScaleY = "10";
        std::vector<table> curves;
        const std::string logscale = g.run(s, curves, "show logscale\n");
        EXPECT_EQ(logscale, logY ? "\n\tlogscaling on  y\n\n" : "\n\tlogscaling on none\n\n");
        EXPECT_EQ(g.run(s, curves), "") << g.sent;
        EXPECT_NE(g.sent.find("set multiplot\n"), std::string::npos) << g.sent;
        EXPECT_NE(g.sent.find("unset multiplot\n"), std::string::npos) << g.sent;
        ASSERT_EQ(curves.size(), 2u) << g.sent;
        ASSERT_EQ(curves[0].size(), std::size_t(fittedDecay::points)) << g.sent;
        for (int i = 0; i < fittedDecay::points; ++i) {
            const double residual = (d.y(i) - d.model(d.x(i))) / (weighted ? d.error(i) : 1);
            EXPECT_EQ(curves[0][std::size_t(i)].at(0), d.x(i));
            EXPECT_NEAR(curves[0][std::size_t(i)].at(1), residual, sixDigits(residual)) << i;
        }
        for (const std::vector<double> &zero : curves[1])
            EXPECT_EQ(zero.at(1), 0);
    }
}

} // namespace
