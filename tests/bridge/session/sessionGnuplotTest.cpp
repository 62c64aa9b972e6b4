// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions and New as the real gnuplot 5.4 takes them: the script runs
// quietly and draws, a fit's figure too, and reset is accepted.
#include "bridgeFixture.h"
#include "compose/fittedDecay.h"
#include "pbmImage.h"
#include "sessionScript.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

class sessionInGnuplot : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed"; }
    standInGnuplot gnuplot{standInGnuplot::real{}};
};

TEST_F(sessionInGnuplot, gnuplotRunsTheScriptQuietlyAndDraws)
{
    const std::string dir = gnuplot.dir();
    sessionScript session;
    // Form texts that would swallow or break the next line if written as they are.
    session.form = {{"title", "ends in a backslash \\"}, {"xLabel", "two\nlines \"q\" 'q' \\"}};
    // Raw commands that leave a trace, so that none is lost to a comment.
    session.rawCommands = {"set print '" + dir + "/printed'", "print 'first'", "set grid\nprint 'second'",
                           "reset\nset print '" + dir + "/printed' append\nprint 'third'"};
    plotSettings settings;
    settings.plotFuncFlag = 1;
    settings.plotFunction = "sin(x)";
    settings.funcPlotType = "plot";
    settings.funcStyleType = "lines";
    settings.xLabel = "it's \"x\" \\";
    settings.title = "'quoted' title";
    settings.terminal = "pbm";
    settings.output = dir + "/out.pbm";
    std::ofstream(dir + "/session.gp") << session.text(commandComposer::plot(settings));
    const std::string command =
        testGnuplot::shellWord() + " '" + dir + "/session.gp' > '" + dir + "/stdout' 2> '" + dir + "/stderr'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(dir + "/stderr"), "");
    EXPECT_EQ(readFile(dir + "/printed"), "first\nsecond\nthird\n");
    const pbmImage image(dir + "/out.pbm");
    ASSERT_TRUE(image.valid());
    EXPECT_GT(image.inkedPixels(), 2000);
}

// A fitted curve with its band, residuals and results, drawn again by
// gnuplot alone from the session: every number is in the script.
TEST_F(sessionInGnuplot, aFitsFigureIsDrawnAgainByGnuplotAlone)
{
    const std::string dir = gnuplot.dir();
    const fittedDecay decay;
    std::ofstream(dir + "/decay.dat") << decay.data();
    plotSettings settings = decay.form(dir + "/decay.dat", fitFigure::band::prediction, true, true);
    settings.terminal = "dumb";
    settings.output = dir + "/out.txt";
    sessionScript session;
    std::ofstream(dir + "/session.gp") << session.text(commandComposer::plot(settings));
    const std::string command =
        testGnuplot::shellWord() + " '" + dir + "/session.gp' > '" + dir + "/stdout' 2> '" + dir + "/stderr'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(dir + "/stderr"), "");
    const std::string drawn = readFile(dir + "/out.txt");
    // The band's key sample is filled (5.4 with *, 6.0 with #).
    EXPECT_TRUE(std::regex_search(drawn, std::regex("95 % band [*#]{4}"))) << drawn;
    EXPECT_NE(drawn.find("a = 60.0 ± 0.8"), std::string::npos) << drawn;
    // Two panels sharing X: only the lower one labels its tics from 100 to
    // 900, so that the upper one's labels never run into it.
    std::istringstream lines(drawn);
    int axes = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type first = line.find_first_not_of(' ');
        axes +=
            first != std::string::npos && line.compare(first, 3, "100") == 0 && line.find("900") != std::string::npos;
    }
    EXPECT_EQ(axes, 1) << drawn;
}

TEST_F(sessionInGnuplot, gnuplotTakesResetAndForgetsRawSettings)
{
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set title 'before'");
    bridge.doReset();
    bridge.doRawCommand("save '" + gnuplot.dir() + "/after.gp'");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "");
    const std::string saved = readFile(gnuplot.dir() + "/after.gp");
    EXPECT_NE(saved.find("set title \"\""), std::string::npos);
    EXPECT_EQ(saved.find("before"), std::string::npos);
    EXPECT_NE(echo.str().find("reset\n"), std::string::npos);
}

} // namespace
