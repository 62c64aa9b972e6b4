/*
 * Checks the stream from gnuBridge to a gnuplot process, with shell scripts in gnuplot's place
 * that record their input or end early. openGnuPipe() is judged by its pointer, null meaning that
 * no gnuplot could be started. Settings and commands go in through the bridge, and the recording
 * is compared after closeGnuPipe() has waited for the script. Where the pipe has to stay open or
 * the script has to end by itself, the tests wait by the clock instead.
 */
#include "bridgeFixture.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

TEST(gnuPipe, streamReachesGnuplotInOrderAndCloseEndsItsInput)
{
    standInGnuplot gnuplot;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setTerminal("x11");
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("points");
    ASSERT_NE(bridge.openGnuPipe(), nullptr);

    // The raw command comes before the first plot, so it must also precede the setting lines that
    // doPlot() sends. The expected text below holds the calls in just this order.
    bridge.doRawCommand("set grid");
    bridge.setPlotFileFlag(1);
    bridge.setPlotFilename("data.dat");
    bridge.doPlot();
    bridge.setSaveFilename("s.gp");
    bridge.doSave();
    bridge.setLoadFilename("l.gp");
    bridge.doLoad();
    bridge.closeGnuPipe();

    // pclose() has waited for the stand-in, so its recording is complete.
    EXPECT_EQ(gnuplot.received(), "set grid\n" + std::string(plainSettingLines) +
                                      "plot 'data.dat' with points\nsave 's.gp'\nload 'l.gp'\n");
}

TEST(gnuPipe, eachLineIsFlushedAtOnce)
{
    standInGnuplot gnuplot;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_NE(bridge.openGnuPipe(), nullptr);
    bridge.doRawCommand("print 1");
    // The pipe stays open: the line must have been flushed to arrive.
    std::string seen;
    // Looks every 10 ms, for about 2 s at most, and stops at the first text seen. If nothing
    // arrives, seen stays empty and the comparison fails instead of hanging.
    for (int i = 0; i < 200 && seen.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = gnuplot.received();
    }
    EXPECT_EQ(seen, "print 1\n");
    bridge.closeGnuPipe();
}

TEST(gnuPipe, closeWaitsForGnuplotToEnd)
{
    // "done" is written only after the end of input and a further 0.3 s, so it is missing if
    // closing does not wait.
    standInGnuplot gnuplot("cat > /dev/null\nsleep 0.3\necho done > \"$(dirname \"$0\")/received\"\n");
    gnuBridge bridge;
    ASSERT_NE(bridge.openGnuPipe(), nullptr);
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.received(), "done\n");
}

TEST(gnuPipe, noGnuplotOnPathGivesNull)
{
    standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
    gnuBridge bridge;
    EXPECT_EQ(bridge.openGnuPipe(), nullptr);
}

TEST(gnuPipe, gnuplotThatIsNotExecutableGivesNull)
{
    standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
    // The name exists in the folder but lacks execute permission, unlike the test above, where
    // there is no such file.
    std::ofstream(nowhere.dir() + "/gnuplot") << "#!/bin/sh\n";
    gnuBridge bridge;
    EXPECT_EQ(bridge.openGnuPipe(), nullptr);
}

TEST(gnuPipe, writingAfterGnuplotEndedGoesOnQuietly)
{
    standInGnuplot gnuplot("exit 0\n");
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_NE(bridge.openGnuPipe(), nullptr);
    // Gives the script time to exit, so that the writes below meet a pipe without a reader.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Large enough to fill any pipe buffer, so the writes really fail.
    const std::string big(1 << 17, 'x');
    bridge.doRawCommand(big);
    bridge.setPlotFuncFlag(1);
    bridge.setPlotFunction("sin(x)");
    bridge.setFuncPlotType("plot");
    bridge.setFuncStyleType("lines");
    // A second write after the failed one: the bridge must still build the plot command and echo
    // it.
    bridge.doPlot();
    bridge.closeGnuPipe();
    EXPECT_NE(echo.str().find("plot sin(x) with lines\n"), std::string::npos);
}

} // namespace
