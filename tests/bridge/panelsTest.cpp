// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A figure in panels, byte for byte as the recording stand-in receives it.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "panelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

using arrangement = panelLayout::arrangement;

// One row of the stream table: the form's labels, the added curves and the panel settings go in,
// and the exact bytes sent to gnuplot must come out.
struct panelCase {
    const char *name;
    arrangement layout;
    bool sharedX;
    bool letters;
    // Panel numbers count from 1 and stand in the order of the curves, with the form's x first.
    // {2, 1, 2} sends x to panel 2, x**2 to panel 1 and x**3 to panel 2, so the first plot line
    // holds x**2 alone and the second holds x and x**3. A 0 makes no choice.
    std::vector<int> chosen;
    // Added functions after the form's function x.
    std::vector<const char *> added;
    const char *xLabel;
    const char *title;
    // The whole stream, setting lines included, since the test compares for equality and not for a
    // part.
    std::string expected;
};

// GoogleTest finds this by the type's namespace and prints the row's name in a failure, not the
// bytes of the struct.
void PrintTo(const panelCase &c, std::ostream *os) { *os << c.name; }

// The setting lines of plainSettingLines with an X label and a title.
std::string settingLines(const std::string &xLabel, const std::string &title)
{
    // A set label or title ends in a space before its newline, while an empty one is the bare
    // command that clears it. Both forms are compared byte for byte, so the space has to stay.
    return (xLabel.empty() ? std::string("set xlabel\n") : "set xlabel '" + xLabel + "' \n") +
           "set ylabel\nset zlabel\nset output\nset terminal x11\nset size \n" +
           (title.empty() ? std::string("set title\n") : "set title '" + title + "' \n");
}

// Two rows need gnuplot's rules to be read. With a shared X, each lower panel plots over
// [GPVAL_X_MIN:GPVAL_X_MAX], the X range gnuplot kept from the plot before, so the stack lines up;
// the label and the number format come back just before the last panel. With letters, one label
// tag, 9001, is set again for each panel, so (b) replaces (a) and a single unset at the end
// removes it. Empty panels are passed with "set multiplot next", or later curves would land in the
// wrong place.
const panelCase panelCases[] = {
    {"asManyCurvesAsPanelsTakeOneEach",
     arrangement::twoStacked,
     false,
     false,
     {},
     {"x**2"},
     "",
     "",
     settingLines("", "") + "set multiplot layout 2,1\nset title\nplot x with lines\nplot x**2 with lines\n"
                            "unset multiplot\n"},
    {"moreCurvesThanPanelsAllInTheFirst",
     arrangement::twoSideBySide,
     false,
     false,
     {},
     {"x**2", "x**3"},
     "",
     "",
     settingLines("", "") + "set multiplot layout 1,2\nset title\nplot x with lines, x**2 with lines, x**3 with lines\n"
                            "set multiplot next\nunset multiplot\n"},
    {"eachCurveInThePanelItChose",
     arrangement::twoSideBySide,
     false,
     false,
     {2, 1, 2},
     {"x**2", "x**3"},
     "",
     "",
     settingLines("", "") + "set multiplot layout 1,2\nset title\nplot x**2 with lines\n"
                            "plot x with lines, x**3 with lines\nunset multiplot\n"},
    {"aChoiceBeyondTheLayoutIsItsLastPanel",
     arrangement::twoStacked,
     false,
     false,
     {0, 4},
     {"x**2"},
     "",
     "",
     settingLines("", "") + "set multiplot layout 2,1\nset title\nplot x with lines\nplot x**2 with lines\n"
                            "unset multiplot\n"},
    {"theTitleStandsOverEveryPanel",
     arrangement::twoStacked,
     false,
     false,
     {},
     {"x**2"},
     "",
     "Runs",
     settingLines("", "Runs") + "set multiplot layout 2,1 title 'Runs'\nset title\nplot x with lines\n"
                                "plot x**2 with lines\nunset multiplot\n"},
    {"aSharedXLeavesOutTheInnerLabels",
     arrangement::threeStacked,
     true,
     false,
     {},
     {"x**2", "x**3"},
     "t",
     "",
     settingLines("t", "") + "set multiplot layout 3,1 margins char 10,3,4,2 spacing char 0,0\nset title\n"
                             "set format x ''\nset xlabel\nplot x with lines\n"
                             "plot [GPVAL_X_MIN:GPVAL_X_MAX] x**2 with lines\n"
                             "set xlabel 't' \nset format x '% h'\n"
                             "plot [GPVAL_X_MIN:GPVAL_X_MAX] x**3 with lines\nunset multiplot\n"},
    {"aSharedXIsForStackedPanelsOnly",
     arrangement::twoSideBySide,
     true,
     false,
     {},
     {"x**2"},
     "t",
     "",
     settingLines("t", "") + "set multiplot layout 1,2\nset title\nplot x with lines\nplot x**2 with lines\n"
                             "unset multiplot\n"},
    {"lettersInEveryPanelEmptyOnesLeft",
     arrangement::twoByTwo,
     false,
     true,
     {1, 4},
     {"x**2"},
     "",
     "",
     settingLines("", "") +
         "set multiplot layout 2,2\nset title\n"
         "set label 9001 '(a)' at graph 0, graph 1 offset char 1, char -1.2 left front\nplot x with lines\n"
         "set label 9001 '(b)' at graph 0, graph 1 offset char 1, char -1.2 left front\nset multiplot next\n"
         "set label 9001 '(c)' at graph 0, graph 1 offset char 1, char -1.2 left front\nset multiplot next\n"
         "set label 9001 '(d)' at graph 0, graph 1 offset char 1, char -1.2 left front\nplot x**2 with lines\n"
         "unset multiplot\nunset label 9001\n"},
    // Whatever the curves chose, one panel is the figure as ever.
    {"onePanelIsASinglePlot",
     arrangement::one,
     true,
     true,
     {1, 2},
     {"x**2"},
     "t",
     "",
     settingLines("t", "") + "plot x with lines, x**2 with lines\n"},
};

// Only the TEST_P below takes its rows from this class. The plain TEST cases that share the suite
// name derive from ::testing::Test, so they have no GetParam().
class panelStream : public ::testing::TestWithParam<panelCase>
{
};

TEST_P(panelStream, isOnePlotLineAPanelInTheLayout)
{
    const panelCase &c = GetParam();
    bridgeFixture f;
    applySettings(f.bridge,
                  {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setXLabel", c.xLabel}, {"setTitle", c.title}});
    // Taken after the setters have run, because setSettings() hands back the whole form: a copy
    // made earlier would put the old function, label and title back.
    plotSettings s = f.bridge.settings();
    for (const char *function : c.added) {
        // No kind is set here, and the expected lines draw the text as a function, with lines.
        plotCurve curve;
        curve.text = function;
        s.curves.push_back(curve);
    }
    s.panels.layout = c.layout;
    s.panels.sharedX = c.sharedX;
    s.panels.letters = c.letters;
    // The list goes by place over all curves. The form draws no file here, so entry 0 is the
    // form's function and entry 1 the first added one. An empty list leaves the placing to the
    // layout.
    s.panels.curvePanels = c.chosen;
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    // The stream is compared from its first byte, so anything sent by the setters or by
    // setSettings() before the plot would fail the row as well.
    EXPECT_EQ(f.piped(), c.expected);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(panels, panelStream, ::testing::ValuesIn(panelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A data file's series in different panels: each panel's first names the file.
TEST(panelStream, eachPanelNamesTheFileItReads)
{
    bridgeFixture f;
    const std::string file = f.gnuplot.dir() + "/three.dat";
    // The unnamed stream is closed at the end of this statement, so the three rows are on disk
    // before the form names the file.
    std::ofstream(file) << "1 2 3\n2 4 6\n3 8 9\n";
    applySettings(f.bridge, {{"setPlotFileFlag", "1"}, {"setPlotFilename", file}});
    plotSettings s = f.bridge.settings();
    // Two Y columns of one file make two curves, and with no panel chosen each takes one of the
    // two panels. Column 2 needs no using clause in the expected line, as gnuplot plots 1:2 by
    // default; column 3 is sent as using 1:3.
    s.dataFile.yColumns = {2, 3};
    s.panels.layout = arrangement::twoStacked;
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    const std::string quoted = "'" + file + "'";
    EXPECT_EQ(f.piped(), std::string(plainSettingLines) +
                             "set multiplot layout 2,1\nset title\n"
                             "plot " +
                             quoted + " with points\nplot " + quoted + " using 1:3 with points\nunset multiplot\n");
}

// The plot lines of a stream, one a panel.
std::vector<std::string> plotLines(const std::string &stream)
{
    std::vector<std::string> lines;
    std::string::size_type at = 0;
    while (at < stream.size()) {
        // A last line without a newline makes find() return npos, which min() turns into the
        // stream's size. The line is still taken, and the step past its end stops the loop.
        const std::string::size_type end = std::min(stream.find('\n', at), stream.size());
        // Compared at the start of a line and with the space, so "set multiplot" and "unset
        // multiplot" do not count as plot lines.
        if (stream.compare(at, 5, "plot ") == 0)
            lines.push_back(stream.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A curve keeps the panel it chose when the form's function comes into the
// Curves list before it, and when its own row goes again.
TEST(panelStream, aCurveKeepsItsPanelWhenTheFunctionIsSwitchedOn)
{
    bridgeFixture f;
    const std::string file = f.gnuplot.dir() + "/hist.dat";
    std::ofstream(file) << "1 2\n2 4\n3 8\n";
    // The function is given without its flag; the loop below switches it on and off around the
    // same two curves.
    applySettings(f.bridge, {{"setPlotFunction", "sin(x)"}});
    plotSettings s = f.bridge.settings();
    for (const std::string &text : {file, std::string("x**2")}) {
        plotCurve curve;
        curve.kind = text == file ? plotCurve::source::file : plotCurve::source::function;
        curve.text = text;
        s.curves.push_back(curve);
    }
    s.panels.layout = arrangement::twoStacked;
    // These numbers count the added curves alone: hist.dat goes to panel 2 and x**2 to panel 1.
    // The form's function has no place in this list, so switching it on moves neither of them.
    s.panels.addedPanels = {2, 1};
    f.bridge.setSettings(s);
    // Off, on and off again: the last round shows that the choices also survive the function's
    // leaving.
    for (const char *flag : {"0", "1", "0"}) {
        applySettings(f.bridge, {{"setPlotFuncFlag", flag}});
        // The recorded stream grows with every plot, so each round looks only at what was sent
        // after this point.
        const std::size_t before = f.piped().size();
        f.bridge.doPlot();
        const std::vector<std::string> lines = plotLines(f.piped().substr(before));
        // Must stop the test when it fails, since the checks below index both lines.
        ASSERT_EQ(lines.size(), 2U) << f.piped().substr(before);
        EXPECT_EQ(lines[0].find(file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("x**2"), std::string::npos) << lines[0];
        // The function made no choice, so it joins x**2 in the first panel, and only in the round
        // with the flag at "1".
        EXPECT_EQ(lines[0].find("sin(x)") != std::string::npos, flag[0] == '1') << lines[0];
        EXPECT_NE(lines[1].find(file), std::string::npos) << lines[1];
        EXPECT_EQ(lines[1].find("sin(x)"), std::string::npos) << lines[1];
    }
}

// A layout kept by place in the Curves list, as older texts have it, is
// read as it was.
TEST(panelStream, anOlderLayoutByPlaceIsReadAsBefore)
{
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)"}});
    plotSettings s = f.bridge.settings();
    plotCurve curve;
    curve.text = "x**2";
    s.curves.push_back(curve);
    // In this text curves=2,1 goes by place: sin(x), the form's function, is first and gets panel
    // 2, and x**2 gets panel 1. It is read straight into the settings, so it has to come before
    // setSettings().
    ASSERT_TRUE(panelLayout::fromText("layout=twoStacked;sharedX=0;letters=0;curves=2,1", s.panels));
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    const std::vector<std::string> lines = plotLines(f.piped());
    ASSERT_EQ(lines.size(), 2U) << f.piped();
    EXPECT_NE(lines[0].find("x**2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("sin(x)"), std::string::npos) << lines[1];
}

// The figure's title over the panels stands where its offsets put it, as one plot's does.
TEST(panelStream, theTitleTakesItsOffsets)
{
    // The offsets as typed in X and Y, and the words sent for them. gnuplot reads the X offset
    // first, so an empty X before a given Y has to be written as 0, while an empty Y is simply
    // left off.
    const struct {
        std::pair<const char *, const char *> given;
        const char *sent;
    } offsets[] = {{{"2", "-1"}, "offset 2,-1"}, {{"", "-1"}, "offset 0,-1"}, {{"3", ""}, "offset 3"}};
    for (const auto &[given, sent] : offsets) {
        // A new fixture for each pair, so that the stream starts empty and no offset is left over
        // from the pair before.
        bridgeFixture f;
        applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                                 {"setPlotFunction", "x"},
                                 {"setTitle", "Runs"},
                                 {"setTitleOffsetX", given.first},
                                 {"setTitleOffsetY", given.second}});
        plotSettings s = f.bridge.settings();
        plotCurve square;
        square.text = "x**2";
        s.curves = {square};
        s.panels.layout = arrangement::twoStacked;
        f.bridge.setSettings(s);
        f.bridge.doPlot();
        // Written out in full because settingLines() knows no offsets. The title is sent twice,
        // for the figure and for the layout, both times with the offset; the bare "set title"
        // after it keeps it from being repeated inside each panel.
        const std::string expected = "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal x11\nset size \n"
                                     "set title 'Runs' " +
                                     std::string(sent) +
                                     "\n"
                                     "set multiplot layout 2,1 title 'Runs' " +
                                     sent +
                                     "\nset title\n"
                                     "plot x with lines\nplot x**2 with lines\nunset multiplot\n";
        EXPECT_EQ(f.piped(), expected) << given.first << "," << given.second;
    }
}

struct textCase {
    const char *name;
    const char *text;
    bool reads;
};

void PrintTo(const textCase &c, std::ostream *os) { *os << c.name; }

// A text that reads must also be written back letter for letter, so those rows use the exact order
// and spelling that text() gives. The others are refused whole for one bad entry, such as panel 5
// where 4 is the highest, or two panels for the one function.
const textCase textCases[] = {
    {"theStartingLayoutIsEmpty", "", true},
    {"everyEntry", "layout=twoByTwo;sharedX=0;letters=1;curves=1,0,4", true},
    {"anUnknownLayout", "layout=fourStacked;sharedX=0;letters=0;curves=", false},
    {"aPanelBeyondFour", "layout=twoStacked;sharedX=0;letters=0;curves=5", false},
    {"anUnknownKey", "layout=twoStacked;colour=1", false},
    {"noLayout", "sharedX=1", false},
    {"aFlagThatIsNoFlag", "layout=twoStacked;sharedX=yes", false},
    {"eachCurvesOwnChoice", "layout=twoStacked;sharedX=0;letters=0;curves=;series=0,2;function=1;added=2", true},
    {"twoChoicesOfTheFunction", "layout=twoStacked;sharedX=0;letters=0;curves=;function=1,2", false},
    {"aSeriesBeyondFour", "layout=twoStacked;sharedX=0;letters=0;curves=;series=7", false},
};

class panelText : public ::testing::TestWithParam<textCase>
{
};

TEST_P(panelText, readsBackWholeOrNotAtAll)
{
    panelLayout read;
    // Gives the object something to lose: a refused text that had already cleared the letters
    // would no longer equal the copy.
    read.letters = true;
    const panelLayout before = read;
    ASSERT_EQ(panelLayout::fromText(GetParam().text, read), GetParam().reads);
    if (GetParam().reads)
        EXPECT_EQ(read.text(), GetParam().text);
    else
        EXPECT_EQ(read, before);
}

INSTANTIATE_TEST_SUITE_P(panels, panelText, ::testing::ValuesIn(textCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The X number format that the Axes and Key dialog chose is the bottom
// panel's again, after the panels above left the tick labels out.
TEST(panelStream, theBottomPanelHasTheChosenXFormatAgain)
{
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}});
    plotSettings s = f.bridge.settings();
    s.axes.formatX = "%.1f";
    plotCurve square;
    square.text = "x**2";
    s.curves = {square};
    s.panels.layout = arrangement::twoStacked;
    s.panels.sharedX = true;
    f.bridge.setSettings(s);
    f.bridge.doPlot();
    const std::string sent = f.piped();
    // The form has no X label, so both label lines are bare. The format sent back is the chosen
    // '%.1f', where a form without a choice gets '% h'.
    const std::string panels = "set format x ''\nset xlabel\nplot x with lines\nset xlabel\nset format x '%.1f'\n"
                               "plot [GPVAL_X_MIN:GPVAL_X_MAX] x**2 with lines\nunset multiplot\n";
    // Guards the subtraction below: with a shorter stream the unsigned difference would wrap round
    // and substr() would throw.
    ASSERT_GE(sent.size(), panels.size());
    EXPECT_EQ(sent.substr(sent.size() - panels.size()), panels) << sent;
}

} // namespace

namespace {

struct typeCase {
    const char *name;
    std::vector<int> chosen; // the file's series, then the function
    // Set against the file's type, which the test fixes at "plot"; only "splot" differs from it.
    const char *funcPlotType;
    bool warned;
};

void PrintTo(const typeCase &c, std::ostream *os) { *os << c.name; }

// The warning needs both conditions: the types differ and the two curves share a panel. Each of
// the last two rows takes one of them away.
const typeCase typeCases[] = {
    {"bothInOnePanel", {1, 1}, "splot", true},
    {"eachInAPanelOfItsOwn", {1, 2}, "splot", false},
    {"theSameType", {1, 1}, "plot", false},
};

class functionType : public ::testing::TestWithParam<typeCase>
{
};

} // namespace

// A function drawn in one panel with a file takes the file's plot type, as in one plot.
TEST_P(functionType, isWarnedOfWhereAPanelDrawsItByTheFiles)
{
    const typeCase &c = GetParam();
    plotSettings s;
    s.plotFileFlag = 1;
    s.plotFilename = "data.dat";
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    s.filePlotType = "plot";
    s.funcPlotType = c.funcPlotType;
    s.panels.layout = arrangement::twoStacked;
    s.panels.curvePanels = c.chosen;
    const std::vector<diagnostic> notes = commandComposer::plot(s).diagnostics();
    // Counted rather than looked for, so a warning given twice fails too.
    const auto warned = std::count_if(notes.begin(), notes.end(), [](const diagnostic &d) {
        return d.what == diagnostic::id::functionTypeNotUsed;
    });
    EXPECT_EQ(warned, c.warned ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(panels, functionType, ::testing::ValuesIn(typeCases),
                         [](const auto &info) { return std::string(info.param.name); });
