// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Plot sends after something other than a plot may have changed
// gnuplot's settings: a raw command, a loaded file, a new gnuplot.
#include "bridgeFixture.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>

namespace {

// A semicolon file with decimal commas, as a German spreadsheet writes it.
const char *const euroCsv = "Zeit;Wert\n1,5;2,25\n2;3,5\n";
const std::string euroPlot = "plot 'eu.csv' skip 1 using "
                             "(valid(1)?(strstrt(strcol(1),\",\")?real(strcol(1)[1:strstrt(strcol(1),\",\")-1]."
                             "\".\".strcol(1)[strstrt(strcol(1),\",\")+1:]):column(1)):NaN):"
                             "(valid(2)?(strstrt(strcol(2),\",\")?real(strcol(2)[1:strstrt(strcol(2),\",\")-1]."
                             "\".\".strcol(2)[strstrt(strcol(2),\",\")+1:]):column(2)):NaN) title 'Wert' noenhanced "
                             "with points\n";
const std::string allDataLines = "set xdata\nset timefmt\n";

struct heldFixture : bridgeFixture {
    heldFixture()
    {
        std::ofstream(gnuplot.dir() + "/eu.csv") << euroCsv;
        std::ofstream(gnuplot.dir() + "/plain.dat") << "1 2\n2 4\n";
        applySettings(bridge, {{"setPlotFileFlag", "1"}});
    }
    // What one Plot of file sends.
    std::string plotted(const std::string &file)
    {
        bridge.setPlotFilename(gnuplot.dir() + "/" + file);
        const std::size_t before = piped().size();
        bridge.doPlot();
        std::string sent = piped().substr(before);
        // The folder of the stand-in is not part of what is compared.
        for (std::string::size_type at; (at = sent.find(gnuplot.dir() + "/")) != std::string::npos;)
            sent.erase(at, gnuplot.dir().size() + 1);
        return sent;
    }
};

TEST(heldSettings, aRawCommandBringsBackTheLinesThePlottedFileNeeds)
{
    heldFixture f;
    EXPECT_EQ(f.plotted("eu.csv"), std::string(plainSettingLines) + "set datafile separator ';'\n" + euroPlot);
    EXPECT_EQ(f.plotted("eu.csv"), std::string(plainSettingLines) + euroPlot);
    f.bridge.doRawCommand("set datafile separator whitespace");
    EXPECT_EQ(f.plotted("eu.csv"),
              std::string(plainSettingLines) + "set datafile separator ';'\n" + allDataLines + euroPlot);
    // Once sent, known again.
    EXPECT_EQ(f.plotted("eu.csv"), std::string(plainSettingLines) + euroPlot);
}

TEST(heldSettings, aLoadedFileBringsBackEvenTheDefaults)
{
    heldFixture f;
    EXPECT_EQ(f.plotted("plain.dat"), std::string(plainSettingLines) + "plot 'plain.dat' with points\n");
    f.bridge.setLoadFilename("saved.gp");
    f.bridge.doLoad();
    EXPECT_EQ(f.plotted("plain.dat"), std::string(plainSettingLines) + "set datafile separator whitespace\n" +
                                          allDataLines + "plot 'plain.dat' with points\n");
}

TEST(heldSettings, aFunctionAloneNeedsNoDataFileLines)
{
    heldFixture f;
    applySettings(f.bridge, {{"setPlotFileFlag", "0"}, {"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}});
    f.bridge.doRawCommand("set xdata time");
    EXPECT_EQ(f.plotted("none"), std::string(plainSettingLines) + "plot x with lines\n");
}

TEST(heldSettings, nothingTheFormLeftAtItsDefaultUndoesARawSetting)
{
    heldFixture f;
    plotSettings s = f.bridge.settings();
    s.axes.grid = "major";
    s.axes.key = "hidden";
    f.bridge.setSettings(s);
    EXPECT_EQ(f.plotted("plain.dat"), std::string(plainSettingLines) + "set grid xtics ytics\nunset key\n"
                                                                       "plot 'plain.dat' with points\n");
    f.bridge.doRawCommand("set grid polar");
    s.axes.grid = "none";
    f.bridge.setSettings(s);
    // The key is still away from its default and is hidden again; the grid is the raw command's.
    EXPECT_EQ(f.plotted("plain.dat"), std::string(plainSettingLines) + "set datafile separator whitespace\n" +
                                          allDataLines + "unset key\nplot 'plain.dat' with points\n");
    // Without a raw command in between, a choice that went back is undone once.
    s.axes.key = "shown";
    f.bridge.setSettings(s);
    EXPECT_EQ(f.plotted("plain.dat"), std::string(plainSettingLines) + "set key on\nplot 'plain.dat' with points\n");
}

TEST(heldSettings, aNewGnuplotGetsTheLinesAgain)
{
    // The first one ends after the first plot's title line, as a gnuplot that crashed.
    standInGnuplot gnuplot("d=$(dirname \"$0\")\nwhile IFS= read -r line; do echo \"$line\" >> \"$d/received\"; "
                           "[ \"$line\" = 'set title' ] && [ ! -e \"$d/ended\" ] && touch \"$d/ended\" && exit 0; "
                           "done\n");
    std::ofstream(gnuplot.dir() + "/plain.dat") << "1 2\n2 4\n";
    std::ostringstream echo;
    gnuBridge bridge;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFilePlotType", "plot"},
                           {"setFileStyleType", "points"},
                           {"setTerminal", "x11"},
                           {"setPlotFileFlag", "1"},
                           {"setPlotFilename", gnuplot.dir() + "/plain.dat"},
                           {"setTitle", ""}});
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doPlot();
    siginfo_t info{};
    waitid(P_PID, id_t(bridge.connection().processId()), &info, WEXITED | WNOWAIT);
    bridge.doPlot();
    bridge.closeGnuPipe();
    const std::string plotLine = "plot '" + gnuplot.dir() + "/plain.dat' with points\n";
    EXPECT_EQ(gnuplot.received(), std::string(plainSettingLines) + std::string(plainSettingLines) +
                                      "set datafile separator whitespace\n" + allDataLines + plotLine);
    EXPECT_NE(echo.str().find("A new gnuplot was started"), std::string::npos);
}

// After a heat map, a plot without one undoes its view, palette and
// contours even when a raw command or a fit came between; after a reset
// gnuplot holds none of them.
TEST(heldSettings, aPlotAfterAHeatMapUndoesItsSettingsWhateverCameBetween)
{
    heldFixture f;
    std::ofstream(f.gnuplot.dir() + "/grid.dat") << "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n";
    plotSettings grid = f.bridge.settings();
    grid.plotFileFlag = 0;
    plotCurve map;
    map.kind = plotCurve::source::file;
    map.text = f.gnuplot.dir() + "/grid.dat";
    map.look.style = "heatmap";
    grid.curves = {map};
    const plotSettings plain = f.bridge.settings();
    for (const bool reset : {false, true}) {
        f.bridge.setSettings(grid);
        f.bridge.doPlot();
        f.bridge.doRawCommand(reset ? "reset" : "set grid");
        if (reset)
            f.bridge.doReset();
        f.bridge.setSettings(plain);
        EXPECT_EQ(f.plotted("plain.dat").find("unset view\n") != std::string::npos, !reset) << reset;
        // Once undone, not again.
        EXPECT_EQ(f.plotted("plain.dat").find("unset view"), std::string::npos);
    }
}

} // namespace
