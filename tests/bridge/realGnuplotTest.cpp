// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The composed stream fed to Debian's gnuplot 5.4: it must accept every
// kind of line the bridge writes.
#include "bridgeFixture.h"
#include "pbmImage.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Sends what a gnuBridge writes for given settings to an installed gnuplot, and takes an empty
// standard error together with the expected files as acceptance. A table of named settings drives
// the parameterized test, while the other tests look at side effects, drawn pixels, save and load,
// and number formats. The plotting tests go through plotWith, which adds a pbm terminal and an
// output file; the last two open the pipe themselves and mostly send raw commands.
struct acceptedCase {
    const char *name;
    settingList settings;
};

void PrintTo(const acceptedCase &c, std::ostream *os) { *os << c.name; }

class realGnuplot : public ::testing::TestWithParam<acceptedCase>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so without gnuplot
        // a test gives just this message.
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        // Three columns serve both uses: plot takes the first two as x and y, and the splot row
        // needs the third as z.
        std::ofstream(gnuplot.dir() + "/data.dat") << "1 1 1\n2 4 2\n3 9 3\n";
        std::ofstream(gnuplot.dir() + "/it's.dat") << "1 1\n2 2\n";
        // gnuplot runs a data name that begins with < as a shell command, so a real file of this
        // name is needed to see it plotted as a file.
        std::ofstream(gnuplot.dir() + "/<touch x") << "1 1\n2 2\n";
        std::ofstream(gnuplot.dir() + "/'lead.dat") << "1 1\n2 2\n";
    }

    // Runs the bridge's stream through gnuplot and returns what gnuplot
    // wrote to its standard error.
    std::string plotWith(const settingList &settings)
    {
        gnuBridge bridge;
        std::ostringstream echo;
        bridge.setEchoStream(echo);
        // The order matters: defaults first, then terminal and output, then the case's own
        // settings, so that outputNameWithQuotesRunsNothing can replace out.pbm with its own name.
        bridge.setSettings(plotSettings::defaults());
        applySettings(bridge, {{"setTerminal", "pbm"}, {"setOutput", gnuplot.dir() + "/out.pbm"}});
        applySettings(bridge, settings);
        const auto oldDir = std::filesystem::current_path();
        // Changed before the pipe opens, so that gnuplot finds relative names such as data.dat,
        // and a stray "touch x" would leave its file where the tests look for it.
        std::filesystem::current_path(gnuplot.dir());
        // EXPECT and not ASSERT: an ASSERT returns without a value, which does not compile in a
        // function returning a string, and the old folder must still be restored.
        EXPECT_TRUE(bridge.openGnuPipe());
        bridge.doPlot();
        // Closed before the errors are read, since gnuplot may still be working through buffered
        // lines until its input ends.
        bridge.closeGnuPipe();
        std::filesystem::current_path(oldDir);
        return gnuplot.errors();
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
};

TEST_P(realGnuplot, acceptsTheStream)
{
    EXPECT_EQ(plotWith(GetParam().settings), "");
    // Silence alone proves little: a gnuplot that was sent nothing would be quiet too.
    EXPECT_TRUE(std::filesystem::exists(gnuplot.dir() + "/out.pbm"));
}

// File names here must be among those SetUp writes. The last row's label "a\nquit" would, with its
// line break kept, reach gnuplot as an unclosed string followed by the command quit.
const acceptedCase acceptedCases[] = {
    {"workedExample",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "data.dat"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "sin(x)"},
      {"setXRangeStart", "0"},
      {"setXRangeEnd", "10"},
      {"setXLabel", "Time"},
      {"setXLabelOffsetX", "0"},
      {"setXLabelOffsetY", "-1"}}},
    {"everyLabelWithOffsets",
     {{"setPlotFuncFlag", "1"},
      {"setPlotFunction", "x"},
      {"setXLabel", "X"},
      {"setXLabelOffsetX", "1"},
      {"setYLabel", "Y"},
      {"setYLabelOffsetY", "-1"},
      {"setZLabel", "Z"},
      {"setZLabelOffsetX", "1"},
      {"setZLabelOffsetY", "2"},
      {"setTitle", "T"},
      {"setTitleOffsetY", "1"}}},
    {"labelsWithoutOffsets",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setXLabel", "X"}, {"setTitle", "Title"}}},
    {"quotesInLabelAndFileName",
     {{"setPlotFileFlag", "1"}, {"setPlotFilename", "it's.dat"}, {"setXLabel", "it's"}, {"setTitle", "'q'"}}},
    {"leadingQuotesEverywhere",
     {{"setPlotFileFlag", "1"}, {"setPlotFilename", "'lead.dat"}, {"setYLabel", "'y' \"\\"}}},
    {"fileNameLikeACommand", {{"setPlotFileFlag", "1"}, {"setPlotFilename", "<touch x"}}},
    {"threeRangesWithVariables3d",
     {{"setPlotFuncFlag", "1"},
      {"setPlotFunction", "sin(t)*cos(u)"},
      {"setFuncPlotType", "splot"},
      {"setXVariableName", "t"},
      {"setXRangeStart", "0"},
      {"setXRangeEnd", "3"},
      {"setYVariableName", "u"},
      {"setYRangeStart", "0"},
      {"setYRangeEnd", "3"},
      {"setZRangeStart", "-1"},
      {"setZRangeEnd", "1"}}},
    {"fileIn3dWithFunction",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "data.dat"},
      {"setFilePlotType", "splot"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "x*y"}}},
    {"loneYRange",
     {{"setPlotFileFlag", "1"}, {"setPlotFilename", "data.dat"}, {"setYRangeStart", "0"}, {"setYRangeEnd", "5"}}},
    {"sizes", {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setHorizSize", "0.5"}, {"setVertSize", "0.8"}}},
    {"everyStyle",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "data.dat"},
      {"setFileStyleType", "boxes"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "x"},
      {"setFuncStyleType", "steps"}}},
    {"lineBreakLeftOut",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setXLabel", "a\nquit"}, {"setTitleOffsetX", "1\n"}}},
};

// The row's name becomes part of the test's name, so it must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(stream, realGnuplot, ::testing::ValuesIn(acceptedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(realGnuplot, fileNameLikeACommandRunsNothing)
{
    plotWith({{"setPlotFileFlag", "1"}, {"setPlotFilename", "<touch x"}});
    // The table row of the same name checks that gnuplot stays quiet; this checks that the shell
    // command left no file x.
    EXPECT_FALSE(std::filesystem::exists(gnuplot.dir() + "/x"));
}

TEST_F(realGnuplot, outputNameWithQuotesRunsNothing)
{
    // Put between single quotes unchanged, this name would close the string after "out" and run
    // system 'touch x' as a command of its own.
    EXPECT_EQ(plotWith({{"setPlotFuncFlag", "1"},
                        {"setPlotFunction", "x"},
                        {"setOutput", gnuplot.dir() + "/out';system 'touch x';'"}}),
              "");
    EXPECT_FALSE(std::filesystem::exists(gnuplot.dir() + "/x"));
    // The file must carry the whole name, quotes and semicolons included, which shows that the
    // text stayed one string.
    EXPECT_TRUE(std::filesystem::exists(gnuplot.dir() + "/out';system 'touch x';'"));
}

TEST_F(realGnuplot, plotToFileGivesAPbmWithPlottedPixels)
{
    ASSERT_EQ(plotWith({{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)"}}), "");
    const pbmImage image(gnuplot.dir() + "/out.pbm");
    ASSERT_TRUE(image.valid());
    // gnuplot's pbm terminal draws 640 by 480 when no size is given.
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.height(), 480);
    // The frame, the tics and the sine curve: far more than a few dots.
    EXPECT_GT(image.inkedPixels(), 2000);
}

TEST_F(realGnuplot, saveAndLoadRoundTrip)
{
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set title 'saved'");
    // The quote in the name has to survive both the save and the load command.
    bridge.setSaveFilename(gnuplot.dir() + "/it's.gp");
    bridge.doSave();
    bridge.setLoadFilename(gnuplot.dir() + "/it's.gp");
    bridge.doLoad();
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "");
    std::ifstream saved(gnuplot.dir() + "/it's.gp");
    const std::string content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // gnuplot's save writes strings in double quotes, so the title sent as 'saved' is looked for
    // as "saved".
    EXPECT_NE(content.find("set title \"saved\""), std::string::npos);
}

// What the option dialogs' number fields let through, as gnuplot reads it.
TEST_F(realGnuplot, acceptsEveryFormOfNumberTheDialogsTake)
{
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set output '" + gnuplot.dir() + "/numbers.out'");
    for (const char *terminal :
         {"postscript eps color solid 'Helvetica' 14 size 10,7",
          "postscript landscape color solid 'Helvetica' .5 size 10.5cm,7in",
          "postscript portrait color solid 'Helvetica' 10.5 size 5.,7.25cm", "pbm small color size 640,480"}) {
        bridge.doRawCommand(std::string("set terminal ") + terminal);
        // A plot after each terminal makes gnuplot start that terminal with the sizes given, not
        // just parse the line.
        bridge.doRawCommand("plot x");
    }
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "");
}

} // namespace
