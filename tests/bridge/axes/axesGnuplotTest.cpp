// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Axes and Key choices fed to Debian's gnuplot 5.4: each is taken
// without a word on standard error and changes the picture, and its
// restoring lines give back exactly the picture of gnuplot's defaults.
#include "bridgeFixture.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using entries = std::vector<std::string>;

// Draws forms through a gnuBridge and a real gnuplot and compares the resulting PNG files byte by
// byte. A table row supplies a form and its axes choices, a parameterised test passes them to
// draw(), and the pictures and gnuplot's error text decide the result. One table checks that
// choices show and can be undone, the other that a wider line shows in each listed plot style.
struct pictureCase {
    const char *name;
    settingList form;
    // Usually empty, which means the default axes. It holds choices where the chosen ones must
    // differ from something else, as a minor grid from a major one.
    entries baseline;
    entries chosen;
    // The form's data file drawn against Y2 with the chosen ones; the
    // baseline's never is.
    bool onY2 = false;
};

// GoogleTest finds this by argument type and prints the case's name on a failure instead of its
// raw bytes; it must stay in the type's namespace.
void PrintTo(const pictureCase &c, std::ostream *os) { *os << c.name; }

// Not a test fixture itself, so that fixtures with different parameter types can share it beside
// TestWithParam.
class gnuplotPictures
{
protected:
    // Writes the data files that the forms name and says whether gnuplot can be run. It must come
    // before draw().
    bool ready()
    {
        // X and Y are above zero, so either axis can be logarithmic, and the third column serves
        // styles that need one, such as error bars.
        std::ofstream(dir() + "/data.dat") << "1 1 0.5\n2 4 0.5\n3 9 1\n5 3 1\n8 20 2\n";
        // The times are six hours apart, which matches the tick step of 21600 seconds in the time
        // axis case.
        std::ofstream(dir() + "/dates.dat") << "time value\n2024-03-01 00:00 3\n2024-03-01 06:00 5\n"
                                               "2024-03-01 12:00 4\n2024-03-01 18:00 7\n2024-03-02 00:00 6\n";
        return testGnuplot::installed();
    }

    std::string dir() const { return gnuplot.dir(); }

    // One gnuplot drawing each choice in turn into its own PNG; returns
    // what it wrote to its standard error.
    // One plot: the choices, its picture, and whether the data file is
    // drawn against Y2.
    struct plotStep {
        entries choices;
        std::string png;
        bool onY2 = false;
    };
    // All steps of one call go to the same gnuplot, so whatever a step leaves set there can reach
    // the next one. A new call starts a new gnuplot with nothing set.
    std::string draw(const settingList &form, const std::vector<plotStep> &plots)
    {
        // The error text grows over the calls of a test; only what is added after this point is
        // returned.
        const std::size_t before = gnuplot.errors().size();
        gnuBridge bridge;
        std::ostringstream echo;
        bridge.setEchoStream(echo);
        const auto oldDir = std::filesystem::current_path();
        // The forms name their data files without a folder. The change comes before gnuplot
        // starts, so that it inherits the folder, and is undone below because it holds for the
        // whole process.
        std::filesystem::current_path(dir());
        EXPECT_TRUE(bridge.openGnuPipe());
        for (const auto &[choices, png, onY2] : plots) {
            applySettings(bridge, {{"setFilePlotType", "plot"},
                                   {"setFuncPlotType", "plot"},
                                   {"setFileStyleType", "points"},
                                   {"setFuncStyleType", "lines"},
                                   {"setTerminal", "png size 480,360"},
                                   {"setOutput", dir() + "/" + png}});
            // Applied after the general settings so that the form wins: a surface's "splot"
            // replaces the "plot" set just above.
            applySettings(bridge, form);
            plotSettings s = bridge.settings();
            // Starts from default axes at each step, so a choice absent from this step is truly
            // absent from the settings. What gnuplot itself still holds is then up to the lines
            // the bridge sends.
            s.axes = axesOptions();
            EXPECT_EQ(s.axes.fromStrings(choices), entries());
            // Made anew as well, or a baseline drawn after a chosen step would keep its curve on
            // Y2.
            s.seriesLooks.assign(1, curveLook());
            s.seriesLooks[0].y2 = onY2;
            bridge.setSettings(s);
            bridge.doPlot();
        }
        // Errors and pictures are read only after this, as gnuplot is a process of its own and may
        // still be drawing before.
        bridge.closeGnuPipe();
        std::filesystem::current_path(oldDir);
        // A plot refused by the bridge never reaches gnuplot, so its error output would stay empty
        // and look like success.
        EXPECT_EQ(echo.str().find("nothing is plotted"), std::string::npos) << echo.str();
        return gnuplot.errors().substr(before);
    }

    std::string picture(const std::string &png) const
    {
        std::string bytes = readFile(dir() + "/" + png);
        // Two missing or empty files would compare equal, so a picture has to have some content
        // before it counts.
        EXPECT_GT(bytes.size(), 100u) << png;
        return bytes;
    }

    // GoogleTest makes a new fixture for each test, so the folder and the error text belong to one
    // case alone.
    standInGnuplot gnuplot{standInGnuplot::real{}};
};

class axesPicture : public gnuplotPictures, public ::testing::TestWithParam<pictureCase>
{
protected:
    // A fatal failure here keeps the test body from running, so a missing gnuplot fails the case
    // instead of skipping it.
    void SetUp() override { ASSERT_TRUE(ready()) << "gnuplot is not installed"; }
};

TEST_P(axesPicture, changesThePictureSilentlyAndRestoresItExactly)
{
    const pictureCase &c = GetParam();
    // Drawn by a gnuplot that has never seen the chosen settings, which makes it the measure for
    // the restored picture.
    ASSERT_EQ(draw(c.form, {{c.baseline, "fresh.png"}}), "");
    // Plotted twice, as the setting lines go with every plot, then back.
    ASSERT_EQ(draw(c.form,
                   {{c.chosen, "chosen.png", c.onY2}, {c.chosen, "again.png", c.onY2}, {c.baseline, "restored.png"}}),
              "");
    // Without a visible change the two equalities below would prove nothing.
    EXPECT_NE(picture("chosen.png"), picture("fresh.png"));
    EXPECT_EQ(picture("again.png"), picture("chosen.png"));
    // A setting left behind in the second gnuplot would show here, as the first never had it.
    EXPECT_EQ(picture("restored.png"), picture("fresh.png"));
}

// A data file and a function above zero, so that either axis may be logarithmic.
const settingList curves = {{"setPlotFileFlag", "1"}, {"setPlotFilename", "data.dat"},
                            {"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(3*x)+2"},
                            {"setXRangeStart", "1"},  {"setXRangeEnd", "10"}};
const settingList dates = {{"setPlotFileFlag", "1"}, {"setPlotFilename", "dates.dat"}};
// Its values reach below zero, so the logarithmic cases use the other surfaces.
const settingList surface = {{"setPlotFuncFlag", "1"},
                             {"setPlotFunction", "sin(x)*cos(y)"},
                             {"setFuncPlotType", "splot"}};
// Stays between 1 and 3, so Y can be logarithmic, and sets no ranges.
const settingList function = {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)+2"}};
// Over gnuplot's default ranges of -10 to 10, x*y is at least -100, so Z runs from 100 to 300 and
// stays above zero.
const settingList surfaceAbove = {{"setPlotFuncFlag", "1"},
                                  {"setPlotFunction", "x*y+200"},
                                  {"setFuncPlotType", "splot"}};
// With X and Y both from 1 to 9, Z runs from 1 to 81, so its logarithm exists everywhere.
const settingList positiveSurface = {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x*y"}, {"setFuncPlotType", "splot"},
                                     {"setXRangeStart", "1"},  {"setXRangeEnd", "9"},      {"setYRangeStart", "1"},
                                     {"setYRangeEnd", "9"}};

// A row reads name, form, baseline, chosen and, where given, onY2. In y2WithoutChoicesOfItsOwn the
// choices are equal on both sides, so only the curve's move to Y2 can change the picture. The
// forms are copied while globals are initialised, so they must be defined above.
const pictureCase pictureCases[] = {
    {"logScaleX", curves, {}, {"logscaleX=10"}},
    {"logScaleY", curves, {}, {"logscaleY=10"}},
    {"logLogBase2", curves, {}, {"logscaleX=2", "logscaleY=2"}},
    {"logScaleZ", positiveSurface, {}, {"logscaleZ=10"}},
    // Ranges left to gnuplot: after a log scale it would sample other ranges.
    {"logScaleXOfAFunctionAlone", function, {}, {"logscaleX=10"}},
    {"logScaleYOfAFunctionAlone", function, {}, {"logscaleY=2"}},
    {"logLogSurfaceAlone", surfaceAbove, {}, {"logscaleX=10", "logscaleY=10"}},
    {"logScaleYOfASurfaceAlone", surfaceAbove, {}, {"logscaleY=10"}},
    {"logScaleZSurfaceAlone", surfaceAbove, {}, {"logscaleZ=10"}},
    {"gridMajor", curves, {}, {"grid=major"}},
    {"gridMinor", curves, {}, {"grid=minor"}},
    {"gridMinorBesideMajor", curves, {"grid=major"}, {"grid=minor"}},
    {"logLogWithMinorGrid", curves, {}, {"logscaleX=10", "logscaleY=10", "grid=minor"}},
    {"logWithMajorGrid", curves, {}, {"logscaleY=10", "grid=major"}},
    {"keyTopLeft", curves, {}, {"keyPlace=topLeft"}},
    {"keyBottomLeft", curves, {}, {"keyPlace=bottomLeft"}},
    {"keyBottomRight", curves, {}, {"keyPlace=bottomRight"}},
    {"keyOutsideRight", curves, {}, {"keyPlace=outsideRight"}},
    {"keyBelow", curves, {}, {"keyPlace=below"}},
    {"keyTopLeftOfASurface", surface, {}, {"keyPlace=topLeft"}},
    {"keyBelowOfASurface", surface, {}, {"keyPlace=below"}},
    {"keyBox", curves, {}, {"keyBox=yes"}},
    {"keyHidden", curves, {}, {"key=hidden"}},
    {"keyHiddenPlacedAndBoxed", curves, {}, {"key=hidden", "keyPlace=below", "keyBox=yes"}},
    {"samples", curves, {}, {"samples=1000"}},
    {"fewSamples", curves, {}, {"samples=10"}},
    {"isosamples", surface, {}, {"isosamples=40"}},
    {"hiddenLines", surface, {}, {"surface=hidden"}},
    {"hiddenLinesAtIsosamples40", surface, {}, {"surface=hidden", "isosamples=40"}},
    {"colourMap", surface, {}, {"surface=pm3d"}},
    {"colourMapAtIsosamples40", surface, {}, {"surface=pm3d", "isosamples=40"}},
    {"colourMapWithoutColourBox", surface, {"surface=pm3d"}, {"surface=pm3d", "colourBox=hidden"}},
    {"colourMapAfterHiddenLines", surface, {"surface=hidden"}, {"surface=pm3d"}},
    {"lineWidth", curves, {}, {"lineWidth=3"}},
    {"lineWidthOfASurface", surface, {}, {"lineWidth=2"}},
    {"xTickStep", curves, {}, {"ticStepX=0.5"}},
    {"dateFormatAndStepOnATimeAxis", dates, {}, {"dateFormatX=%H:%M", "ticStepX=21600", "rotateX=45"}},
    {"dateFormatBackToAutomatic", dates, {"dateFormatX=%d.%m."}, {"dateFormatX=%Y-%m-%d"}},
    {"yTickStepAndMinorTicks", curves, {}, {"ticStepY=2", "minorTicsY=4"}},
    {"minorTicksBesideTheMinorGrid", curves, {"grid=minor"}, {"grid=minor", "minorTicsX=2"}},
    {"numberFormats", curves, {}, {"formatX=%.1f", "formatY=10^{%L}"}},
    {"xLabelsRotated", curves, {}, {"rotateX=45"}},
    {"xLabelsUpright", curves, {"rotateX=45"}, {"rotateX=90"}},
    {"y2TicksBesideACurveOnY2", curves, {}, {"ticStepY2=5", "minorTicsY2=2", "formatY2=%.2f"}, true},
    {"y2RangeLabelAndLog", curves, {}, {"y2Low=0.5", "y2High=50", "y2Label=Pressure, hPa", "logscaleY2=10"}, true},
    {"y2WithoutChoicesOfItsOwn", curves, {"ticStepY2=5"}, {"ticStepY2=5"}, true},
    {"everythingAtOnce",
     curves,
     {},
     {"logscaleX=10", "logscaleY=2", "grid=minor", "keyPlace=outsideRight", "keyBox=yes", "samples=500",
      "isosamples=20", "surface=hidden", "colourBox=hidden", "lineWidth=2"}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(gnuplot54, axesPicture, ::testing::ValuesIn(pictureCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct widthCase {
    const char *name;
    settingList form;
};

void PrintTo(const widthCase &c, std::ostream *os) { *os << c.name; }

class widthPicture : public gnuplotPictures, public ::testing::TestWithParam<widthCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(ready()) << "gnuplot is not installed"; }
};

// Every style the width is sent with takes it silently and draws thicker.
TEST_P(widthPicture, drawsThickerWithoutAWord)
{
    const settingList &form = GetParam().form;
    // The first step leaves the width at its default; both run in one gnuplot, so only the width
    // differs.
    ASSERT_EQ(draw(form, {{{}, "thin.png"}, {{"lineWidth=4"}, "thick.png"}}), "");
    EXPECT_NE(picture("thick.png"), picture("thin.png"));
}

// These settings replace the plot type and points style that draw() sets first.
settingList fileIn(const char *plotType, const char *style)
{
    return {{"setPlotFileFlag", "1"},
            {"setPlotFilename", "data.dat"},
            {"setFilePlotType", plotType},
            {"setFileStyleType", style}};
}

settingList functionIn(const char *plotType, const char *style)
{
    // A surface needs both variables to vary in X and Y, so it gets x*y, while a plain plot gets
    // sin(x).
    const bool surface = std::string(plotType) == "splot";
    return {{"setPlotFuncFlag", "1"},
            {"setPlotFunction", surface ? "x*y" : "sin(x)"},
            {"setFuncPlotType", plotType},
            {"setFuncStyleType", style}};
}

// A style belongs here once for each plot type it is checked with, as "boxes" is for file,
// function and surface.
const widthCase widthCases[] = {
    {"filePoints", fileIn("plot", "points")},
    {"fileLines", fileIn("plot", "lines")},
    {"fileLinespoints", fileIn("plot", "linespoints")},
    {"fileImpulses", fileIn("plot", "impulses")},
    {"fileSteps", fileIn("plot", "steps")},
    {"fileErrorbars", fileIn("plot", "errorbars")},
    {"fileBoxes", fileIn("plot", "boxes")},
    {"functionPoints", functionIn("plot", "points")},
    {"functionLines", functionIn("plot", "lines")},
    {"functionLinespoints", functionIn("plot", "linespoints")},
    {"functionImpulses", functionIn("plot", "impulses")},
    {"functionSteps", functionIn("plot", "steps")},
    {"functionBoxes", functionIn("plot", "boxes")},
    {"fileIn3dLines", fileIn("splot", "lines")},
    {"fileIn3dErrorbars", fileIn("splot", "errorbars")},
    {"surfaceImpulses", functionIn("splot", "impulses")},
    {"surfaceBoxes", functionIn("splot", "boxes")},
    {"surfaceLinespoints", functionIn("splot", "linespoints")},
};

INSTANTIATE_TEST_SUITE_P(gnuplot54, widthPicture, ::testing::ValuesIn(widthCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
