// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridgeFixture.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <poll.h>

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
    ASSERT_TRUE(bridge.openGnuPipe());

    bridge.doRawCommand("set grid");
    bridge.setPlotFileFlag(1);
    bridge.setPlotFilename("data.dat");
    // Sends the setting lines before the plot command, which is why the expected text has them
    // between "set grid" and "plot".
    bridge.doPlot();
    bridge.setSaveFilename("s.gp");
    bridge.doSave();
    bridge.setLoadFilename("l.gp");
    bridge.doLoad();
    bridge.closeGnuPipe();

    // Closing has waited for the stand-in, so its recording is complete.
    EXPECT_EQ(gnuplot.received(), "set grid\n" + std::string(plainSettingLines) +
                                      "plot 'data.dat' with points\nsave 's.gp'\nload 'l.gp'\n");
}

TEST(gnuPipe, eachLineIsFlushedAtOnce)
{
    standInGnuplot gnuplot;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("print 1");
    // gnuplot's input stays open: the line must have been handed over to arrive.
    EXPECT_EQ(gnuplot.receivedAtLeast(8), "print 1\n");
    bridge.closeGnuPipe();
}

TEST(gnuPipe, closeWaitsForGnuplotToEnd)
{
    // The file is written 0.3 seconds after the input ended, so a close that did not wait would
    // leave nothing to read.
    standInGnuplot gnuplot("cat > /dev/null\nsleep 0.3\necho done > \"$(dirname \"$0\")/received\"\n");
    gnuBridge bridge;
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.received(), "done\n");
}

TEST(gnuPipe, noGnuplotOnPathGivesNull)
{
    standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
    gnuBridge bridge;
    EXPECT_FALSE(bridge.openGnuPipe());
}

TEST(gnuPipe, gnuplotThatIsNotExecutableGivesNull)
{
    standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
    // A file made by ofstream has no execute permission, so the name is there but cannot be run.
    std::ofstream(nowhere.dir() + "/gnuplot") << "#!/bin/sh\n";
    gnuBridge bridge;
    EXPECT_FALSE(bridge.openGnuPipe());
}

TEST(gnuPipe, writingAfterGnuplotEndedGoesOnQuietly)
{
    standInGnuplot gnuplot("exit 0\n");
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    // Its standard error closes when it has ended.
    while (bridge.gnuplotErrorChannel() >= 0) {
        // The hang-up at gnuplot's end wakes poll as well; readGnuplotErrors then notices the end
        // and the channel turns negative, which ends the loop.
        pollfd ready{bridge.gnuplotErrorChannel(), POLLIN, 0};
        poll(&ready, 1, 1000);
        bridge.readGnuplotErrors();
    }
    // Large enough to fill any pipe buffer, so the writes really fail.
    const std::string big(1 << 17, 'x');
    // 131072 bytes, twice the usual 65536 of a Linux pipe.
    bridge.doRawCommand(big);
    bridge.setPlotFuncFlag(1);
    bridge.setPlotFunction("sin(x)");
    bridge.setFuncPlotType("plot");
    bridge.setFuncStyleType("lines");
    bridge.doPlot();
    bridge.closeGnuPipe();
    // The echo still gets the command, which shows that doPlot ran on after the failed writes.
    EXPECT_NE(echo.str().find("plot sin(x) with lines\n"), std::string::npos);
}

} // namespace
