// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Axes and Key choices against the stream: the lines each sends, the
// restoring lines once after a choice goes back to gnuplot's default,
// the line width in the clauses and the log scale over a range that
// reaches zero.
#include "axesOptionTable.h"
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using entries = std::vector<std::string>;

// What a plot sends ahead of its axes lines when the form is otherwise plain.
const std::string plain = plainSettingLines;
// The plot line of formWith's settings at the default line width. The comparisons are exact, so
// the two spaces after the comma count.
const std::string bothClauses = "plot 'data.dat' with points,  sin(x) with lines\n";

// A data file and a function, as the form holds them after the user
// chose the entries in the Axes and Key dialog.
plotSettings formWith(const entries &choices)
{
    plotSettings s = plotSettings::defaults();
    s.plotFileFlag = 1;
    s.plotFilename = "data.dat";
    s.plotFuncFlag = 1;
    s.plotFunction = "sin(x)";
    EXPECT_EQ(s.axes.fromStrings(choices), entries()) << "a choice of the case was refused";
    return s;
}

struct choiceCase {
    const char *name;
    entries choices;
    std::string lines; // between the title line and the plot line
    std::string plotLine;
};

void PrintTo(const choiceCase &c, std::ostream *os) { *os << c.name; }

class axesChoice : public ::testing::TestWithParam<choiceCase>
{
};

// Plots the same settings twice through one bridge. The setting lines must come again with the
// second plot, without restoring lines, since nothing went back to its default.
TEST_P(axesChoice, sendsItsLinesBeforeThePlotLineOnEveryPlot)
{
    bridgeFixture f;
    f.bridge.setSettings(formWith(GetParam().choices));
    const std::string once = plain + GetParam().lines + GetParam().plotLine;
    f.bridge.doPlot();
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), once + once);
    // The echo shows the same lines as the pipe, with an empty line after each plot.
    EXPECT_EQ(f.echoed(), once + "\n" + once + "\n");
}

// Shared by both tables below. It has to be defined before them, because objects in one source
// file are initialized from top to bottom and the tables copy its text.
const std::string topLeft = "set key fixed left top vertical\n";

const choiceCase choiceCases[] = {
    {"everyDefaultSendsTodaysStream", {}, "", bothClauses},
    {"defaultsGivenExplicitly",
     {"logscaleX=off", "grid=none", "keyPlace=topRight", "keyBox=no", "key=shown", "samples=100", "isosamples=10",
      "surface=wireframe", "colourBox=shown", "lineWidth=1"},
     "",
     bothClauses},
    {"defaultNumbersWrittenOtherwise", {"samples=100.0", "lineWidth=1e0"}, "", bothClauses},
    {"logScaleX", {"logscaleX=10"}, "set logscale x 10\n", bothClauses},
    {"logScaleYBase2", {"logscaleY=2"}, "set logscale y 2\n", bothClauses},
    {"logScaleZFractionalBase", {"logscaleZ=2.5"}, "set logscale z 2.5\n", bothClauses},
    // gnuplot would read 010 as octal.
    {"baseWithLeadingZeroIsSentAsItsNumber", {"logscaleX=010"}, "set logscale x 10\n", bothClauses},
    {"gridMajor", {"grid=major"}, "set grid xtics ytics\n", bothClauses},
    {"gridMinorAsksForMinorTics",
     {"grid=minor"},
     "set grid xtics ytics mxtics mytics\nset mxtics\nset mytics\n",
     bothClauses},
    {"keyTopLeft", {"keyPlace=topLeft"}, topLeft, bothClauses},
    {"keyBottomLeft", {"keyPlace=bottomLeft"}, "set key fixed left bottom vertical\n", bothClauses},
    {"keyBottomRight", {"keyPlace=bottomRight"}, "set key fixed right bottom vertical\n", bothClauses},
    {"keyOutsideRight", {"keyPlace=outsideRight"}, "set key outside right top vertical\n", bothClauses},
    {"keyBelow", {"keyPlace=below"}, "set key below\n", bothClauses},
    {"keyBox", {"keyBox=yes"}, "set key box\n", bothClauses},
    {"keyHidden", {"key=hidden"}, "unset key\n", bothClauses},
    // Placing or boxing the key shows it again, so hiding it comes last.
    {"hiddenKeyStaysHiddenWhenPlacedAndBoxed",
     {"key=hidden", "keyBox=yes", "keyPlace=below"},
     "set key below\nset key box\nunset key\n",
     bothClauses},
    {"samples", {"samples=1000"}, "set samples 1000\n", bothClauses},
    {"isosamples", {"isosamples=40"}, "set isosamples 40\n", bothClauses},
    {"hiddenLines", {"surface=hidden"}, "set hidden3d\n", bothClauses},
    {"colourMap", {"surface=pm3d"}, "set pm3d implicit\n", bothClauses},
    {"colourMapWithoutColourBox",
     {"surface=pm3d", "colourBox=hidden"},
     "set pm3d implicit\nunset colorbox\n",
     bothClauses},
    {"lineWidthInBothClauses", {"lineWidth=2"}, "", "plot 'data.dat' with points lw 2,  sin(x) with lines lw 2\n"},
    {"fractionalLineWidth", {"lineWidth=0.5"}, "", "plot 'data.dat' with points lw 0.5,  sin(x) with lines lw 0.5\n"},
    {"severalTogetherInTheTablesOrder",
     {"samples=500", "keyPlace=topLeft", "grid=minor", "logscaleY=10", "logscaleX=2", "keyBox=yes", "lineWidth=3"},
     "set logscale x 2\nset logscale y 10\nset grid xtics ytics mxtics mytics\nset mxtics\nset mytics\n" + topLeft +
         "set key box\nset samples 500\n",
     "plot 'data.dat' with points lw 3,  sin(x) with lines lw 3\n"},
    {"surfaceAndResolutionTogether",
     {"surface=hidden", "isosamples=40", "samples=40"},
     "set samples 40\nset isosamples 40\nset hidden3d\n",
     bothClauses},
};

INSTANTIATE_TEST_SUITE_P(choices, axesChoice, ::testing::ValuesIn(choiceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One style and the clause text expected after "with" for the file and for the function.
// axesGnuplotTest.cpp has a type of the same name; the unnamed namespaces keep the two apart.
struct widthCase {
    const char *style;
    std::string fileClause;
    std::string funcClause;
};

void PrintTo(const widthCase &c, std::ostream *os) { *os << c.style; }

class lineWidthByStyle : public ::testing::TestWithParam<widthCase>
{
};

// Measured on gnuplot 5.4 for each style, file and function alike.
TEST_P(lineWidthByStyle, goesOnlyWhereGnuplotDrawsIt)
{
    plotSettings s = formWith({"lineWidth=2.5"});
    s.fileStyleType = GetParam().style;
    s.funcStyleType = GetParam().style;
    const std::string plotLine =
        "plot 'data.dat' with " + GetParam().fileClause + ",  sin(x) with " + GetParam().funcClause + "\n";
    EXPECT_EQ(commandComposer::plot(s).commands(), plain + plotLine);
}

// Rows where the style stands alone are those that must not carry the width.
const widthCase widthCases[] = {
    {"points", "points lw 2.5", "points lw 2.5"},
    {"lines", "lines lw 2.5", "lines lw 2.5"},
    {"linespoints", "linespoints lw 2.5", "linespoints lw 2.5"},
    {"impulses", "impulses lw 2.5", "impulses lw 2.5"},
    // A dot has no width: gnuplot draws the same.
    {"dots", "dots", "dots"},
    {"steps", "steps lw 2.5", "steps lw 2.5"},
    // gnuplot draws errorbars only for data files.
    {"errorbars", "errorbars lw 2.5", "errorbars"},
    {"boxes", "boxes lw 2.5", "boxes lw 2.5"},
};

INSTANTIATE_TEST_SUITE_P(styles, lineWidthByStyle, ::testing::ValuesIn(widthCases),
                         [](const auto &info) { return std::string(info.param.style); });

TEST(lineWidthBySeries, everySeriesOfTheDataFileTakesIt)
{
    plotSettings s = formWith({"lineWidth=2", "grid=major"});
    s.plotFuncFlag = 0;
    s.fileStyleType = "lines";
    s.dataFile.yColumns = {2, 3};
    s.dataLayout = dataFileSniffer::sniff("x,a,b\n1,2,3\n2,4,5\n", true, s.dataFile);
    // The data file's settings, then the axes lines, then the plot line.
    EXPECT_EQ(commandComposer::plot(s).commands(),
              plain + "set datafile separator comma\nset grid xtics ytics\n"
                      "plot 'data.dat' skip 1 title 'a' noenhanced "
                      "with lines lw 2, '' skip 1 using 1:3 title 'b' noenhanced with lines lw 2\n");
}

// Plots one after another, each with its choices: what each plot sends
// between the title line and the plot line.
struct sequenceCase {
    // The two lists run in parallel: the test loops over plots and indexes lines with the same
    // number, so lines needs at least as many entries.
    const char *name;
    std::vector<entries> plots;
    std::vector<std::string> lines;
};

void PrintTo(const sequenceCase &c, std::ostream *os) { *os << c.name; }

class axesSequence : public ::testing::TestWithParam<sequenceCase>
{
};

TEST_P(axesSequence, restoresOnceWhatLeftItsValue)
{
    bridgeFixture f;
    std::string expected;
    for (std::size_t i = 0; i < GetParam().plots.size(); ++i) {
        f.bridge.setSettings(formWith(GetParam().plots[i]));
        f.bridge.doPlot();
        expected.append(plain).append(GetParam().lines[i]).append(bothClauses);
    }
    EXPECT_EQ(f.piped(), expected);
}

// A choice, then back to the default twice: its lines, the restoring lines once, then nothing.
sequenceCase backToDefault(const char *name, const std::string &choice, const std::string &lines,
                           const std::string &restoring)
{
    // The four plots are the choice, the choice again, the default and the default again. The last
    // empty text proves that the restoring lines are not repeated.
    return {name, {{choice}, {choice}, {}, {}}, {lines, lines, restoring, ""}};
}

const sequenceCase sequenceCases[] = {
    backToDefault("logScaleX", "logscaleX=10", "set logscale x 10\n",
                  "unset logscale x\nset xrange [-10:10]\nset xrange [*:*]\n"),
    backToDefault("logScaleY", "logscaleY=2", "set logscale y 2\n",
                  "unset logscale y\nset yrange [-10:10]\nset yrange [*:*]\n"),
    backToDefault("logScaleZ", "logscaleZ=10", "set logscale z 10\n", "unset logscale z\n"),
    backToDefault("gridMajor", "grid=major", "set grid xtics ytics\n", "unset grid\n"),
    backToDefault("gridMinor", "grid=minor", "set grid xtics ytics mxtics mytics\nset mxtics\nset mytics\n",
                  "unset grid\nset mxtics default\nset mytics default\n"),
    backToDefault("keyTopLeft", "keyPlace=topLeft", topLeft, "set key fixed right top vertical\n"),
    backToDefault("keyBelow", "keyPlace=below", "set key below\n", "set key fixed right top vertical\n"),
    backToDefault("keyOutsideRight", "keyPlace=outsideRight", "set key outside right top vertical\n",
                  "set key fixed right top vertical\n"),
    backToDefault("keyBox", "keyBox=yes", "set key box\n", "set key nobox\n"),
    backToDefault("keyHidden", "key=hidden", "unset key\n", "set key on\n"),
    backToDefault("samples", "samples=1000", "set samples 1000\n", "set samples 100\n"),
    backToDefault("isosamples", "isosamples=40", "set isosamples 40\n", "set isosamples 10\n"),
    backToDefault("hiddenLines", "surface=hidden", "set hidden3d\n", "unset hidden3d\n"),
    backToDefault("colourMap", "surface=pm3d", "set pm3d implicit\n", "unset pm3d\n"),
    backToDefault("colourBox", "colourBox=hidden", "unset colorbox\n", "set colorbox\n"),
    // The new number replaces the old: nothing to undo in between.
    {"anotherBase", {{"logscaleY=10"}, {"logscaleY=2"}}, {"set logscale y 10\n", "set logscale y 2\n"}},
    {"anotherSampleCount", {{"samples=1000"}, {"samples=500"}}, {"set samples 1000\n", "set samples 500\n"}},
    {"anotherKeyPlace", {{"keyPlace=below"}, {"keyPlace=topLeft"}}, {"set key below\n", topLeft}},
    // The minor grid's tics would stay on beside a major grid, a hidden3d
    // under a colour map.
    {"minorGridToMajor",
     {{"grid=minor"}, {"grid=major"}, {"grid=major"}},
     {"set grid xtics ytics mxtics mytics\nset mxtics\nset mytics\n",
      "unset grid\nset mxtics default\nset mytics default\nset grid xtics ytics\n", "set grid xtics ytics\n"}},
    {"hiddenLinesToColourMap",
     {{"surface=hidden"}, {"surface=pm3d"}, {"surface=pm3d"}},
     {"set hidden3d\n", "unset hidden3d\nset pm3d implicit\n", "set pm3d implicit\n"}},
    // The restoring lines come first: showing the key again does not undo its new place.
    {"restoringBeforeSetting", {{"key=hidden"}, {"keyPlace=topLeft"}}, {"unset key\n", "set key on\n" + topLeft}},
    {"severalBackAtOnce",
     {{"logscaleX=10", "grid=major", "keyBox=yes", "samples=1000"}, {"grid=major"}, {}},
     {"set logscale x 10\nset grid xtics ytics\nset key box\nset samples 1000\n",
      "unset logscale x\nset xrange [-10:10]\nset xrange [*:*]\nset key nobox\nset samples 100\n"
      "set grid xtics ytics\n",
      "unset grid\n"}},
};

INSTANTIATE_TEST_SUITE_P(sequences, axesSequence, ::testing::ValuesIn(sequenceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Settings in force belong to one running gnuplot. Once they are forgotten, the next plot must not
// undo what the new process never had.
TEST(axesInForce, aNewGnuplotHasNothingToRestore)
{
    bridgeFixture f;
    f.bridge.setSettings(formWith({"grid=major", "samples=1000"}));
    f.bridge.doPlot();
    // Without this call the second plot would begin by unsetting the grid and setting the samples
    // back to 100.
    f.bridge.forgetSettingsInForce();
    f.bridge.setSettings(formWith({}));
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), plain + "set grid xtics ytics\nset samples 1000\n" + bothClauses + plain + bothClauses);
}

// The width is part of the plot line and not a setting gnuplot keeps, so leaving it out is enough
// and no restoring line may appear.
TEST(axesInForce, lineWidthBackToDefaultLeavesTheClausesAsToday)
{
    bridgeFixture f;
    f.bridge.setSettings(formWith({"lineWidth=2"}));
    f.bridge.doPlot();
    f.bridge.setSettings(formWith({}));
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), plain + "plot 'data.dat' with points lw 2,  sin(x) with lines lw 2\n" + plain + bothClauses);
}

TEST(axesInForce, linesAreSentEvenWhenNothingIsPlotted)
{
    // What gnuplot holds follows what it was sent, plot line or not.
    bridgeFixture f;
    plotSettings s = formWith({"grid=major"});
    // With both flags off there is no plot line, but the grid line still goes out. If the bridge
    // took it as not sent, the second plot would leave the grid on.
    s.plotFileFlag = 0;
    s.plotFuncFlag = 0;
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    s.axes = axesOptions();
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), plain + "set grid xtics ytics\n" + plain + "unset grid\n");
}

TEST(axesSpans, everyNewLineLeadsToItsOption)
{
    plotSettings inForce = formWith({"keyBox=yes"});
    const plotSettings s =
        formWith({"logscaleX=10", "logscaleY=2", "logscaleZ=3", "grid=minor", "keyPlace=below", "key=hidden",
                  "samples=200", "isosamples=20", "surface=pm3d", "colourBox=hidden", "lineWidth=2"});
    const std::vector<std::pair<std::string, formField>> expected = {
        {"set key nobox", formField::keyBox},
        {"set logscale x 10", formField::logScaleX},
        {"set logscale y 2", formField::logScaleY},
        {"set logscale z 3", formField::logScaleZ},
        {"set grid xtics ytics mxtics mytics", formField::grid},
        {"set mxtics", formField::grid},
        {"set mytics", formField::grid},
        {"set key below", formField::keyPlace},
        {"unset key", formField::keyShown},
        {"set samples 200", formField::samples},
        {"set isosamples 20", formField::isosamples},
        {"set pm3d implicit", formField::surface},
        {"unset colorbox", formField::colourBox},
    };
    std::vector<std::pair<std::string, formField>> seen;
    std::vector<composedLine> plotLines;
    for (const composition::step &step : commandComposer::plot(s, inForce).steps) {
        const auto *found = std::get_if<composedLine>(&step);
        if (!found)
            continue;
        const composedLine &line = *found;
        if (line.text.rfind("plot ", 0) == 0) {
            plotLines.push_back(line);
            continue;
        }
        const formField field = line.fieldAt(0);
        if (field == formField::none || line.spans.size() != 1)
            continue;
        // The whole line, without its line feed, is the option's.
        EXPECT_EQ(line.spans[0].begin, 0u) << line.text;
        EXPECT_EQ(line.spans[0].end, line.text.size() - 1) << line.text;
        seen.emplace_back(line.text.substr(0, line.text.size() - 1), field);
    }
    // The label, title, output, terminal and size lines have spans of their own fields.
    std::set<formField> axesFields;
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        axesFields.insert(option.field);
    std::vector<std::pair<std::string, formField>> axesOnly;
    for (const auto &entry : seen)
        if (axesFields.count(entry.second))
            axesOnly.push_back(entry);
    EXPECT_EQ(axesOnly, expected);
    ASSERT_EQ(plotLines.size(), 1u);
    const composedLine &plot = plotLines.front();
    std::vector<std::string> widths;
    for (const composedLine::span &span : plot.spans)
        if (span.field == formField::lineWidth)
            widths.push_back(plot.text.substr(span.begin, span.end - span.begin));
    EXPECT_EQ(widths, (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(plot.fieldAt(plot.text.find("lw 2") + 3), formField::lineWidth);
}

// A value that did not come through the dialog or fromStrings.
TEST(axesUnusable, aValueNoRowTakesIsLeftOutAndSaid)
{
    bridgeFixture f;
    plotSettings s = formWith({"grid=major"});
    s.axes.samples = "1\nquit";
    s.axes.lineWidth = "2 lc 'red'";
    s.axes.keyPlace = "center";
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), plain + "set grid xtics ytics\n" + bothClauses);
    EXPECT_EQ(f.echoed(), plain +
                              "set grid xtics ytics\nKey place cannot be center and is left out.\n"
                              "Samples cannot be 1\nquit and is left out.\n"
                              "Line width cannot be 2 lc 'red' and is left out.\n" +
                              bothClauses + "\n");
}

// Choices that make an axis logarithmic, the range fields beside them and what has to be said
// about the two together.
struct rangeCase {
    const char *name;
    entries choices;
    settingList form;
    // The diagnostic, or empty when gnuplot gets the plot line.
    std::string said;
    // The field the complaint has to point at, or none when the plot goes through.
    formField field;
};

void PrintTo(const rangeCase &c, std::ostream *os) { *os << c.name; }

class logScaleRange : public ::testing::TestWithParam<rangeCase>
{
};

TEST_P(logScaleRange, reachingZeroIsSaidAndNotPlotted)
{
    bridgeFixture f;
    plotSettings s = formWith(GetParam().choices);
    s.plotFileFlag = 0;
    f.bridge.setSettings(s);
    applySettings(f.bridge, GetParam().form);
    const composition plot = f.bridge.composePlot();
    const std::string commands = plot.commands();
    const std::vector<diagnostic> notes = plot.diagnostics();
    const bool plotted =
        commands.find("\nplot ") != std::string::npos || commands.find("\nsplot ") != std::string::npos;
    if (GetParam().said.empty()) {
        EXPECT_TRUE(plotted) << commands;
        EXPECT_EQ(plot.echo().find("log scale"), std::string::npos) << plot.echo();
        return;
    }
    EXPECT_FALSE(plotted) << commands;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().what, diagnostic::id::logScaleRangeNotPositive);
    EXPECT_EQ(notes.back().field, GetParam().field);
    EXPECT_EQ(notes.back().english(), GetParam().said);
    EXPECT_TRUE(notes.back().isComplaint());
    // The log scale itself is sent, as every setting line is.
    EXPECT_NE(commands.find("set logscale"), std::string::npos);
}

const rangeCase rangeCases[] = {
    {"xStartAtZero",
     {"logscaleX=10"},
     {{"setXRangeStart", "0"}, {"setXRangeEnd", "10"}},
     "The X axis has a log scale, but X range start is zero or below: nothing is plotted.\n\n",
     formField::xStart},
    {"wholeRangeBelowZero",
     {"logscaleX=10"},
     {{"setXRangeStart", "-5"}, {"setXRangeEnd", "-1e-3"}},
     "The X axis has a log scale, but X range start is zero or below: nothing is plotted.\n\n",
     formField::xStart},
    {"onlyTheEndGiven",
     {"logscaleX=2"},
     {{"setXRangeEnd", " -0.5 "}},
     "The X axis has a log scale, but X range end is zero or below: nothing is plotted.\n\n",
     formField::xEnd},
    {"yStartZeroWithVariable",
     {"logscaleY=10"},
     {{"setXRangeStart", "1"}, {"setXRangeEnd", "2"}, {"setYVariableName", "u"}, {"setYRangeStart", "+0.0"}},
     "The Y axis has a log scale, but Y range start is zero or below: nothing is plotted.\n\n",
     formField::yStart},
    {"zOfASurface",
     {"logscaleZ=10"},
     {{"setFuncPlotType", "splot"},
      {"setPlotFunction", "x*y"},
      {"setXRangeStart", "1"},
      {"setXRangeEnd", "2"},
      {"setYRangeStart", "1"},
      {"setYRangeEnd", "2"},
      {"setZRangeStart", "0"},
      {"setZRangeEnd", "1"}},
     "The Z axis has a log scale, but Z range start is zero or below: nothing is plotted.\n\n",
     formField::zStart},
    // gnuplot reads the first bracket as the x range, whichever field it came from.
    {"loneYRangeIsGnuplotsX",
     {"logscaleX=10"},
     {{"setYRangeStart", "0"}, {"setYRangeEnd", "5"}},
     "The X axis has a log scale, but Y range start is zero or below: nothing is plotted.\n\n",
     formField::yStart},
    {"loneYRangeOnALinearX", {"logscaleY=10"}, {{"setYRangeStart", "0"}, {"setYRangeEnd", "5"}}, "", formField::none},
    {"positiveRange",
     {"logscaleX=10", "logscaleY=10"},
     {{"setXRangeStart", "0.1"}, {"setXRangeEnd", "100"}, {"setYRangeStart", "1e-3"}, {"setYRangeEnd", "1"}},
     "",
     formField::none},
    {"rangeLeftToGnuplot", {"logscaleX=10", "logscaleY=10"}, {}, "", formField::none},
    {"expressionIsGnuplotsToJudge",
     {"logscaleX=10"},
     {{"setXRangeStart", "-pi"}, {"setXRangeEnd", "pi"}},
     "",
     formField::none},
    {"linearAxisMayReachZero",
     {"logscaleY=10"},
     {{"setXRangeStart", "-1"}, {"setXRangeEnd", "1"}},
     "",
     formField::none},
    {"boundLeftOutForItsLineBreak",
     {"logscaleX=10"},
     {{"setXRangeStart", "0\n"}, {"setXRangeEnd", "10"}},
     "",
     formField::none},
};

INSTANTIATE_TEST_SUITE_P(ranges, logScaleRange, ::testing::ValuesIn(rangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(axesStrings, aNewValueHoldsEveryDefaultInTheTablesOrder)
{
    EXPECT_EQ(axesOptions().toStrings(),
              (entries{"logscaleX=off",   "logscaleY=off",    "logscaleZ=off", "grid=none",        "keyPlace=topRight",
                       "keyBox=no",       "key=shown",        "samples=100",   "isosamples=10",    "surface=wireframe",
                       "colourBox=shown", "lineWidth=1",      "ticStepX=auto", "ticStepY=auto",    "minorTicsX=auto",
                       "minorTicsY=auto", "formatX=auto",     "formatY=auto",  "dateFormatX=auto", "rotateX=0",
                       "ticStepY2=auto",  "minorTicsY2=auto", "formatY2=auto", "logscaleY2=off",   "y2Low=auto",
                       "y2High=auto",     "y2Label="}));
}

TEST(axesStrings, whatIsWrittenReadsBackTheSame)
{
    axesOptions chosen;
    const entries choices = {
        "logscaleX=2.5",    "logscaleY=10",         "logscaleZ=1e3",   "grid=minor",        "keyPlace=outsideRight",
        "keyBox=yes",       "key=hidden",           "samples=1000",    "isosamples=40",     "surface=pm3d",
        "colourBox=hidden", "lineWidth=0.5",        "ticStepX=21600",  "ticStepY=0.5",      "minorTicsX=4",
        "minorTicsY=2",     "formatX=%.1f",         "formatY=10^{%L}", "dateFormatX=%H:%M", "rotateX=45",
        "ticStepY2=100",    "minorTicsY2=5",        "formatY2=%g",     "logscaleY2=10",     "y2Low=-5",
        "y2High=1e3",       "y2Label=Pressure, hPa"};
    ASSERT_EQ(chosen.fromStrings(choices), entries());
    EXPECT_EQ(chosen.toStrings(), choices);
    axesOptions read;
    EXPECT_NE(read, chosen);
    EXPECT_EQ(read.fromStrings(chosen.toStrings()), entries());
    EXPECT_EQ(read, chosen);
}

TEST(axesStrings, whatNoOptionTakesIsRefusedAndChangesNothing)
{
    const entries bad = {"samples=1",
                         "samples=10.5",
                         "samples= 100",
                         "samples=1000000",
                         "isosamples=1",
                         "logscaleX=1",
                         "logscaleX=0",
                         "logscaleY=-10",
                         "logscaleZ=10; !ls",
                         "logscaleX=inf",
                         "logscaleX=nan",
                         "lineWidth=0",
                         "lineWidth=2 lc 1",
                         "grid=all",
                         "keyPlace=center",
                         "key=",
                         "surface=PM3D",
                         "colourBox=yes\nquit",
                         "colour=shown",
                         "lineWidth",
                         "=1",
                         "",
                         "y2Axis=used",
                         "formatX=",
                         "formatY=%g\nquit",
                         "rotateX=30",
                         "minorTicsX=2.5",
                         "ticStepY=0"};
    axesOptions options;
    options.grid = "major";
    const axesOptions before = options;
    EXPECT_EQ(options.fromStrings(bad), bad);
    EXPECT_EQ(options, before);
}

TEST(axesStrings, goodEntriesAreTakenBesideRefusedOnes)
{
    axesOptions options;
    // A refused entry in the middle does not stop the reading: the samples after it are still
    // taken, and the earlier good grid is not overwritten by the bad one.
    EXPECT_EQ(options.fromStrings({"grid=major", "grid=sideways", "samples=300"}), entries{"grid=sideways"});
    EXPECT_EQ(options.grid, "major");
    EXPECT_EQ(options.samples, "300");
}

TEST(axesTable, everyDefaultIsAcceptedAndSendsNothing)
{
    // Goes through the table's own rows, so an option added later is checked without any change
    // here.
    for (const axesOptionTable::row &option : axesOptionTable::rows()) {
        EXPECT_TRUE(axesOptionTable::accepts(option, option.defaultValue)) << option.key;
        EXPECT_TRUE(axesOptionTable::settingLines(option, option.defaultValue).empty()) << option.key;
        EXPECT_TRUE(axesOptionTable::restoringLines(option, option.defaultValue).empty()) << option.key;
        // Compares addresses: find has to return the table's row and not a copy. Two rows with the
        // same key would fail too, since one search cannot lead to both.
        EXPECT_EQ(axesOptionTable::find(option.key), &option);
    }
}

} // namespace
