// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Histograms, bar charts, box plots and bands, and a fit's figure, fed to
// the real gnuplot:
// replayed into set table, each draws what the test counts itself, and
// gnuplot says nothing on standard error.
#include "axesOptionTable.h"
#include "bridgeFixture.h"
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
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One tabulated curve: its rows of numbers.
using table = std::vector<std::vector<double>>;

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
        const std::string::size_type plot = commands.rfind("\nplot ");
        EXPECT_NE(plot, std::string::npos) << commands;
        sent = commands.substr(0, plot + 1) + "set table '" + (dir / "table.txt").string() + "'\n" +
               commands.substr(plot + 1) + "unset table\n" + also;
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
            std::istringstream fields(line);
            std::vector<double> numbers;
            std::string field;
            while (fields >> field)
                if (const auto value = axesOptionTable::parsed(field))
                    numbers.push_back(*value);
            curves.back().push_back(numbers);
        }
        return curves;
    }

    fs::path dir;
    std::string sent;
};

// set table writes six significant digits.
double sixDigits(double value) { return 1e-5 * std::max(1.0, std::fabs(value)); }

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
    ASSERT_EQ(curves[0].size(), counts.size()) << g.sent;
    double drawn = 0;
    std::size_t row = 0;
    for (const auto &[bin, count] : counts) {
        const std::vector<double> &point = curves[0][row++];
        ASSERT_GE(point.size(), 2u);
        EXPECT_NEAR(point[0], c.low + c.width * (bin + 0.5), sixDigits(point[0])) << "bin " << bin << "\n" << g.sent;
        EXPECT_NEAR(point[1], count * factor, sixDigits(point[1])) << "bin " << bin << "\n" << g.sent;
        if (!c.figure.steps) {
            ASSERT_EQ(point.size(), 4u) << g.sent;
            EXPECT_NEAR(point[3] - point[2], c.width, sixDigits(point[3])) << g.sent;
        }
        drawn += point[1] / factor;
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
    const int bins = int(std::ceil((sorted.back() - sorted.front()) / width));
    std::map<int, int> counts;
    for (double v : values)
        ++counts[std::min(int(std::floor((v - sorted.front()) / width)), bins - 1)];
    ASSERT_EQ(curves[0].size(), counts.size()) << g.sent;
    std::size_t row = 0;
    int drawn = 0;
    for (const auto &[bin, count] : counts) {
        const std::vector<double> &point = curves[0][row++];
        ASSERT_EQ(point.size(), 4u) << g.sent;
        EXPECT_NEAR(point[0], sorted.front() + width * (bin + 0.5), sixDigits(point[0])) << g.sent;
        EXPECT_NEAR(point[1], count, 1e-12) << g.sent;
        EXPECT_NEAR(point[3] - point[2], width, sixDigits(point[3])) << g.sent;
        drawn += int(point[1]);
    }
    EXPECT_EQ(drawn, int(values.size()));
}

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

plotSettings fitted(const figureGnuplot &g, const fittedDecay &d, fitFigure::band band, bool residuals, bool weighted)
{
    plotSettings s = d.form(g.write("decay.dat", d.data()), band, residuals, weighted);
    s.terminal = g.form().terminal;
    s.output = g.form().output;
    return s;
}

// The fitted curve in t, with no X range, is drawn in t over the data.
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
