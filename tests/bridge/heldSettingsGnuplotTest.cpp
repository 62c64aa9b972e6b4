// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's gnuplot 5.4 after a raw command or a loaded file undid what
// Tabor had set: the next Plot must set it again, as gnuplot's own show
// commands read back. And text beyond ASCII in every terminal.
#include "bridgeFixture.h"
#include "standInGnuplot.h"
#include "terminalTable.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class heldGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        bridge.setEchoStream(echo);
        bridge.setSettings(plotSettings::defaults());
        applySettings(bridge, {{"setTerminal", "dumb"}, {"setOutput", path("out")}, {"setPlotFileFlag", "1"}});
        ASSERT_TRUE(bridge.openGnuPipe());
    }

    std::string path(const std::string &name) const { return gnuplot.dir() + "/" + name; }

    void plot(const std::string &file)
    {
        bridge.setPlotFilename(path(file));
        bridge.doPlot();
    }

    // What gnuplot wrote to its standard error, once it has ended.
    std::string errors()
    {
        bridge.closeGnuPipe();
        return gnuplot.errors();
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
};

TEST_F(heldGnuplot, aRawSeparatorIsSetRightAgainByThePlot)
{
    std::ofstream(path("eu.csv")) << "Zeit;Wert\n1,5;2,25\n2;3,5\n3;4\n";
    plot("eu.csv");
    bridge.doRawCommand("set datafile separator whitespace");
    plot("eu.csv");
    bridge.doRawCommand("show datafile separator");
    EXPECT_EQ(errors(), "\n\tdatafile fields separated by any of 1 characters \";\"\n\n") << echo.str();
}

TEST_F(heldGnuplot, aLoadedFileOfDefaultsIsUndoneByThePlot)
{
    // Saved by a gnuplot that had nothing set: it holds the defaults.
    bridge.setSaveFilename(path("defaults.gp"));
    bridge.doSave();
    std::ofstream(path("days.csv")) << "day,v\n2024-03-01,1.5\n2024-03-02,2.5\n2024-03-05,-1\n";
    bridge.setTitle("Temperatur (°C)");
    plot("days.csv");
    bridge.setLoadFilename(path("defaults.gp"));
    bridge.doLoad();
    plot("days.csv");
    bridge.doRawCommand("show datafile separator; show xdata; show timefmt; show encoding");
    const std::string said = errors();
    EXPECT_EQ(said.substr(0, said.find("\tnominal")), "\n\tdatafile fields separated by any of 1 characters \",\"\n\n"
                                                      "\n\tx is set to time\n\n"
                                                      "\n\tDefault format for reading time data is \"%Y-%m-%d\"\n\n\n")
        << echo.str();
    EXPECT_NE(said.find("\tnominal character encoding is utf8\n"), std::string::npos) << said;
}

// The terminals this gnuplot was built with.
std::string installedTerminals(const std::string &folder)
{
    const std::string list = folder + "/terminals";
    std::system((testGnuplot::shellWord() + " -e \"set print '-'; print GPVAL_TERMINALS\" > '" + list + "'").c_str());
    std::string words = " " + readFile(list);
    words.back() = ' ';
    return words;
}

// Every terminal of the menu that the installed gnuplot has, except the
// windows, takes the encoding line and the text.
TEST_F(heldGnuplot, everyFileTerminalTakesTextBeyondAscii)
{
    const std::string installed = installedTerminals(gnuplot.dir());
    bridge.setPlotFileFlag(0);
    bridge.setPlotFuncFlag(1);
    bridge.setPlotFunction("x title 'Länge'");
    bridge.setYLabel("Temperatur (°C)");
    bridge.setTitle("Ωmega");
    for (const terminalTable::row &row : terminalTable::rows()) {
        const std::string word = row.word;
        if (terminalTable::opensWindow(word) || installed.find(" " + word + " ") == std::string::npos)
            continue;
        bridge.setTerminal(word);
        bridge.setOutput(path(word + ".tex"));
        bridge.doPlot();
    }
    EXPECT_EQ(errors(), "");
    for (const char *made : {"postscript", "pngcairo", "pdfcairo", "svg", "pbm", "epslatex", "fig"})
        EXPECT_GT(std::filesystem::file_size(path(std::string(made) + ".tex")), 0u) << made;
    // postscript draws ° from its Latin-1 glyph, no longer as Â°.
    EXPECT_NE(readFile(path("postscript.tex")).find("(Temperatur \\(\260C\\))"), std::string::npos);
}

} // namespace
