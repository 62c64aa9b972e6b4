// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of work the bridge gives gnuplot, each followed by its
// marker, against stand-ins: what waits while gnuplot works, the echo,
// a Plot that takes a waiting one's place, and the ways a work can end.
#include "gnuBridge.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A stand-in that records what it reads and says each marker only when
// the test lets it (a line into the fifo "go" for each).
std::string gatedBody()
{
    return "cd \"$(dirname \"$0\")\"\n"
           "while IFS= read -r l; do printf '%s\\n' \"$l\" >> received\n"
           "case \"$l\" in \"printerr 'tabor-\"*) read go < go; m=${l#\"printerr '\"}; echo \"${m%\"'\"}\" >&2;; esac\n"
           "done\n";
}

struct gatedBridge {
    gatedBridge(const std::string &body = gatedBody()) : gnuplot(body)
    {
        mkfifo((gnuplot.dir() + "/go").c_str(), 0600);
        bridge.setEchoStream(echo);
        bridge.setReporter(
            [this](gnuBridge::report kind, const std::string &text) { reports.emplace_back(kind, text); });
        bridge.openGnuPipe();
        bridge.setSettings(plotSettings::defaults());
        bridge.setTerminal("dumb");
        bridge.setPlotFuncFlag(1);
    }
    // Lets the stand-in say one marker, and reads until the bridge heard it.
    void letOneMarkerThrough()
    {
        std::ofstream(gnuplot.dir() + "/go") << "go\n";
        readUntil([this, before = heardMarkers] { return heardMarkers > before; });
    }
    template <class Done>
    void readUntil(Done done)
    {
        // A bound for a broken test, not a wait for the stand-in's pace.
        for (int i = 0; i < 10 && !done() && bridge.gnuplotErrorChannel() >= 0; ++i) {
            pollfd ready{bridge.gnuplotErrorChannel(), POLLIN, 0};
            if (poll(&ready, 1, 1000) > 0) {
                const bool was = bridge.busy();
                const std::size_t before = bridge.connection().written();
                bridge.readGnuplotErrors();
                heardMarkers += was && (!bridge.busy() || bridge.connection().written() != before);
            }
        }
    }
    std::string reported(gnuBridge::report kind) const
    {
        std::string all;
        for (const auto &[k, text] : reports)
            if (k == kind)
                all += text;
        return all;
    }
    standInGnuplot gnuplot;
    std::ostringstream echo;
    std::vector<std::pair<gnuBridge::report, std::string>> reports;
    gnuBridge bridge;
    int heardMarkers = 0;
};

TEST(work, whatIsSentWhileGnuplotWorksWaitsForItsMarker)
{
    gatedBridge g;
    EXPECT_FALSE(g.bridge.busy());
    g.bridge.doRawCommand("print 1");
    EXPECT_TRUE(g.bridge.busy());
    g.bridge.doRawCommand("print 2");
    const std::string first = "print 1\n\n#s\nprinterr 'tabor-done 1'\n";
    EXPECT_EQ(g.gnuplot.receivedAtLeast(g.bridge.connection().written()).size(), std::string("print 1\n").size());
    EXPECT_EQ(g.gnuplot.receivedWhole(), first);
    EXPECT_EQ(g.bridge.connection().pending(), std::string("print 2\n\n#s\nprinterr 'tabor-done 2'\n").size());
    EXPECT_TRUE(g.bridge.connection().holding());
    // Waiting behind a working gnuplot is no lag in reading.
    EXPECT_EQ(g.reported(gnuBridge::report::waiting), "");
    EXPECT_EQ(g.reported(gnuBridge::report::working), "1");

    g.letOneMarkerThrough();
    EXPECT_TRUE(g.bridge.busy());
    EXPECT_EQ(g.bridge.connection().pending(), 0u);
    g.letOneMarkerThrough();
    EXPECT_FALSE(g.bridge.busy());
    EXPECT_EQ(g.reported(gnuBridge::report::working), "10");
    EXPECT_EQ(g.gnuplot.receivedAtLeast(g.bridge.connection().written()), "print 1\nprint 2\n");
    EXPECT_EQ(g.gnuplot.receivedWhole(), first + "print 2\n\n#s\nprinterr 'tabor-done 2'\n");
    // Neither the echo nor the reports of lines sent hold the markers.
    EXPECT_EQ(g.echo.str(), "print 1\nprint 2\n");
    EXPECT_EQ(g.reported(gnuBridge::report::sent), "print 1\nprint 2\n");
}

TEST(work, aPlotOfTheFormTakesTheWaitingOnesPlace)
{
    gatedBridge g;
    g.bridge.setTerminal("x11");
    g.bridge.doRawCommand("print 1");
    g.bridge.setPlotFunction("x");
    g.bridge.setXLabel("first");
    g.bridge.doPlot(true);
    g.bridge.setPlotFunction("y");
    g.bridge.setXLabel("");
    g.bridge.doPlot(true);
    EXPECT_NE(g.echo.str().find("The Plot that waited for gnuplot is replaced by this one.\n"), std::string::npos);
    g.letOneMarkerThrough();
    g.letOneMarkerThrough();
    EXPECT_FALSE(g.bridge.busy());
    // The second Plot went in the first's place, against what was in
    // force before the first, and with the first's number.
    EXPECT_EQ(g.gnuplot.receivedWhole(), "print 1\n\n#s\nprinterr 'tabor-done 1'\n"
                                         "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal x11\n"
                                         "set size \nset title\nplot y with lines\n\n#s\nprinterr 'tabor-done 2'\n");
}

TEST(work, plotsOfTheBridgeItselfAllGo)
{
    gatedBridge g;
    g.bridge.setPlotFunction("x");
    g.bridge.doPlot();
    g.bridge.doPlot();
    g.bridge.doPlot();
    for (int i = 0; i < 3; ++i)
        g.letOneMarkerThrough();
    EXPECT_FALSE(g.bridge.busy());
    const std::string received = g.gnuplot.received();
    EXPECT_EQ(received.size(), 3 * received.substr(0, received.size() / 3).size());
    EXPECT_NE(g.gnuplot.receivedWhole().find("printerr 'tabor-done 3'\n"), std::string::npos);
}

TEST(work, stopIsRefusedWhileGnuplotIsIdle)
{
    gatedBridge g;
    EXPECT_FALSE(g.bridge.stop());
    EXPECT_EQ(g.reported(gnuBridge::report::stopping), "");
    EXPECT_EQ(g.echo.str(), "");
}

TEST(work, aGnuplotThatIgnoresTheInterruptIsReplacedWhenItIsOverdue)
{
    // It never says its markers and takes SIGINT for nothing.
    gatedBridge g("trap '' INT\ncat >> \"$(dirname \"$0\")/received\"\n");
    g.bridge.doRawCommand("print 1");
    g.bridge.doRawCommand("print 2");
    // It has set its trap once it records.
    ASSERT_EQ(g.gnuplot.receivedAtLeast(g.bridge.connection().written()), "print 1\n");
    const pid_t old = g.bridge.connection().processId();
    ASSERT_TRUE(g.bridge.stop());
    EXPECT_TRUE(g.bridge.busy());
    // What waited is dropped; the interrupt's own lines follow the work.
    EXPECT_NE(g.echo.str().find("bytes of commands that waited for it are dropped."), std::string::npos);
    EXPECT_EQ(g.gnuplot.receivedAtLeast(g.bridge.connection().written()), "print 1\n");
    const std::string whole = g.gnuplot.receivedWhole();
    g.bridge.stopOverdue();
    EXPECT_FALSE(g.bridge.busy());
    EXPECT_NE(g.bridge.connection().processId(), old);
    EXPECT_EQ(g.reported(gnuBridge::report::gnuplotStarted),
              "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n");
    EXPECT_EQ(g.reported(gnuBridge::report::gnuplotEnded), "");
    EXPECT_TRUE(g.echo.str().size() >= 9 && g.echo.str().substr(g.echo.str().size() - 9) == "Stopped.\n");
    EXPECT_EQ(whole, "print 1\n\n#s\nprinterr 'tabor-done 1'\n\n#s\nprinterr 'tabor-stopped 1'\n");
    // The new gnuplot takes the next command at once.
    g.bridge.doRawCommand("print 3");
    EXPECT_EQ(g.gnuplot.receivedAtLeast(whole.size() + g.bridge.connection().written()), "print 1\nprint 3\n");
}

TEST(work, aPlotToAWindowTerminalIsStoppedByANewGnuplot)
{
    gatedBridge g;
    g.bridge.setTerminal("x11");
    g.bridge.setPlotFunction("x");
    g.bridge.doPlot(true);
    const std::string whole = g.gnuplot.receivedAtLeast(g.bridge.connection().written());
    ASSERT_NE(whole.find("plot x with lines\n"), std::string::npos);
    const pid_t old = g.bridge.connection().processId();
    ASSERT_TRUE(g.bridge.stop());
    EXPECT_FALSE(g.bridge.busy());
    EXPECT_NE(g.bridge.connection().processId(), old);
    EXPECT_NE(g.echo.str().find("A new gnuplot was started"), std::string::npos);
    EXPECT_NE(g.echo.str().find("Stopped.\n"), std::string::npos);
    // No interrupt went to it: nothing followed its work's marker.
    EXPECT_EQ(g.bridge.connection().written(), 0u);
    EXPECT_EQ(g.gnuplot.receivedWhole().find("tabor-stopped"), std::string::npos);
}

TEST(work, aMarkerThatGnuplotRejectsEndsTheWork)
{
    // As gnuplot complains when something before left it reading a marker
    // line without its first byte.
    gatedBridge g("while IFS= read -r l; do case \"$l\" in \"printerr 'tabor-\"*) "
                  "cat \"$(dirname \"$0\")/complaint\" >&2;; esac; done\n");
    std::ofstream(g.gnuplot.dir() + "/complaint")
        << "\ngnuplot> rinterr 'tabor-done 1'\n         ^\n         line 0: invalid command\n\n";
    g.bridge.doRawCommand("load 'pauses.gp'");
    g.bridge.doRawCommand("print 2");
    g.readUntil([&g] { return !g.bridge.busy(); });
    EXPECT_NE(g.echo.str().find("gnuplot did not take Tabor's line that asks it to say when it is done"),
              std::string::npos);
    EXPECT_NE(g.reported(gnuBridge::report::gnuplotError).find("line 0: invalid command"), std::string::npos);
    // What waited went on.
    EXPECT_EQ(g.bridge.connection().pending(), 0u);
}

TEST(work, aGnuplotThatEndsEndsItsWork)
{
    gatedBridge g("read line\nexit 4\n");
    g.bridge.doRawCommand("print 1");
    EXPECT_TRUE(g.bridge.busy());
    g.readUntil([&g] { return !g.bridge.busy(); });
    EXPECT_FALSE(g.bridge.busy());
    EXPECT_EQ(g.reported(gnuBridge::report::gnuplotEnded), "gnuplot ended with exit status 4.\n");
    EXPECT_EQ(g.reported(gnuBridge::report::working), "10");
}

} // namespace
