// Every line form an export sends, read by Debian's gnuplot 5.4.
#include "bridgeFixture.h"
#include "exportCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Nothing on gnuplot's standard error but the markers, and the file made.
class realExport : public ::testing::TestWithParam<terminalCase>
{
};

TEST_P(realExport, isAcceptedAndMakesTheFile)
{
    if (!std::filesystem::exists("/usr/bin/gnuplot"))
        GTEST_SKIP() << "gnuplot is not installed";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    const terminalCase &c = GetParam();
    std::ofstream(gnuplot.dir() + "/data.dat") << "1 1\n2 4\n3 9\n";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFilePlotType", "plot"}, {"setFuncPlotType", "plot"}, {"setFileStyleType", "points"},
                           {"setFuncStyleType", "lines"}, {"setTerminal", "svg"}, {"setPlotFileFlag", "1"},
                           {"setPlotFilename", gnuplot.dir() + "/data.dat"}, {"setPlotFuncFlag", "1"},
                           {"setPlotFunction", "x**2"}, {"setTitle", "Squares"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string temporary = gnuplot.dir() + "/.out.tabor-1-1";
    ASSERT_TRUE(bridge.doExport(c.request, driverNamed(c.request.format.c_str(), c.terminal), temporary, 1));
    bridge.doRawCommand("print GPVAL_TERM");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\nsvg\n");
    EXPECT_GT(std::filesystem::file_size(temporary), 1000u);
    // gnuplot 5.4's finished file ends as the driver's row says; cut short, it does not.
    const std::string made = readFile(temporary);
    const exportFormat::driver &driver = driverNamed(c.request.format.c_str(), c.terminal);
    EXPECT_TRUE(exportFormat::isFinished(driver, made));
    EXPECT_FALSE(exportFormat::isFinished(driver, made.substr(0, made.size() / 2)));
}

INSTANTIATE_TEST_SUITE_P(export, realExport, ::testing::ValuesIn(terminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Why millimetres are sent as centimetres.
TEST(realExportUnits, gnuplotTakesNoMillimetres)
{
    if (!std::filesystem::exists("/usr/bin/gnuplot"))
        GTEST_SKIP() << "gnuplot is not installed";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set terminal pdfcairo size 85mm,60mm");
    bridge.closeGnuPipe();
    EXPECT_NE(gnuplot.errors().find("size requires two numbers"), std::string::npos) << gnuplot.errors();
}

// A print file that a raw command chose stays the user's: the markers
// reach standard error without it.
TEST(realExportMarkers, leaveTheUsersPrintFileAlone)
{
    if (!std::filesystem::exists("/usr/bin/gnuplot"))
        GTEST_SKIP() << "gnuplot is not installed";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFuncPlotType", "plot"}, {"setFuncStyleType", "lines"}, {"setTerminal", "svg"},
                           {"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string printed = gnuplot.dir() + "/printed.txt";
    bridge.doRawCommand("set print " + commandComposer::quoted(printed));
    bridge.doRawCommand("print 'before'");
    const exportRequest request = asked("SVG", 400, 300, exportUnit::pixels);
    ASSERT_TRUE(bridge.doExport(request, driverNamed("SVG", "svg"), gnuplot.dir() + "/.a.svg.tabor-1-1", 1));
    bridge.doRawCommand("print 'after'");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\n");
    EXPECT_EQ(readFile(printed), "before\nafter\n");
}

} // namespace
