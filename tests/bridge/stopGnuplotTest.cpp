// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping the real gnuplot: a long plot into a file, a fit, and what
// waits meanwhile; the conversation goes on whole after each stop.
#include "gnuBridge.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <utility>
#include <vector>

namespace {

class stopGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        folder = std::filesystem::path(std::getenv("HOME")) / "stop";
        std::filesystem::create_directories(folder);
        bridge.setEchoStream(echo);
        bridge.setReporter([this](gnuBridge::report kind, const std::string &text) {
            reports.emplace_back(kind, text);
            if (kind == gnuBridge::report::gnuplotError)
                said += text;
        });
        ASSERT_TRUE(bridge.openGnuPipe());
    }
    void TearDown() override { bridge.closeGnuPipe(); }

    // Reads gnuplot's standard error until done() or, should the test be
    // broken, a minute has passed.
    template <class Done>
    bool readUntil(Done done)
    {
        for (int i = 0; i < 600 && !done() && bridge.gnuplotErrorChannel() >= 0; ++i) {
            pollfd ready{bridge.gnuplotErrorChannel(), POLLIN, 0};
            if (poll(&ready, 1, 100) > 0)
                bridge.readGnuplotErrors();
        }
        return done();
    }
    bool reported(gnuBridge::report kind, const std::string &text) const
    {
        for (const auto &[k, t] : reports)
            if (k == kind && t == text)
                return true;
        return false;
    }
    // A stop that a new gnuplot had to finish says so.
    bool replaced(pid_t before)
    {
        return bridge.connection().processId() != before &&
               reported(gnuBridge::report::gnuplotStarted,
                        "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n");
    }
    // After a stop: a new command is answered whole.
    void goesOnWhole()
    {
        said.clear();
        bridge.doRawCommand("print 6*7");
        ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
        EXPECT_EQ(said, "42\n");
    }

    std::filesystem::path folder;
    std::ostringstream echo;
    std::vector<std::pair<gnuBridge::report, std::string>> reports;
    std::string said;
    gnuBridge bridge;
};

TEST_F(stopGnuplot, aLongPlotIntoAFileIsInterruptedAndWhatWaitedIsDropped)
{
    const std::string svg = (folder / "long.svg").string();
    bridge.doRawCommand("set samples 100000");
    // Far longer than any test runs.
    bridge.doRawCommand("set terminal svg; set output '" + svg + "'; plot for [i=1:30000] sin(x+i)");
    bridge.doRawCommand("print 'waited'");
    ASSERT_TRUE(readUntil([&svg] { return std::filesystem::exists(svg); }));
    EXPECT_TRUE(bridge.busy());
    EXPECT_GT(bridge.connection().pending(), 0u);
    const pid_t before = bridge.connection().processId();
    ASSERT_TRUE(bridge.stop());
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_TRUE(reported(gnuBridge::report::notice, "Stopped.\n"));
    EXPECT_TRUE(reported(gnuBridge::report::notice, std::to_string(std::string("print 'waited'\n\n#s\nprinterr "
                                                                               "'tabor-done 3'\n")
                                                                       .size()) +
                                                        " bytes of commands that waited for it are dropped.\n"));
    // gnuplot said nothing but the line it ends an interrupted command
    // with; or, measured on 5.4 now and then, the interrupt came while it
    // was in malloc, whose heap it left broken: it ended, and a new
    // gnuplot finished the stop.
    if (bridge.connection().processId() == before)
        EXPECT_EQ(said.find_first_not_of('\n'), std::string::npos) << said;
    else
        EXPECT_TRUE(replaced(before)) << said;
    EXPECT_EQ(said.find("waited"), std::string::npos);
    goesOnWhole();
}

TEST_F(stopGnuplot, aFitIsStoppedThroughItsQuestion)
{
    const std::string data = (folder / "fit.dat").string();
    {
        std::ofstream out(data);
        for (int i = 0; i < 300; ++i)
            out << i << ' ' << 3 * i + (i * 7919 % 13) << '\n';
    }
    bridge.doRawCommand("set fit limit 1e-300 maxiter 100000 logfile '" + (folder / "fit.log").string() + "'");
    // Long by its model, whose sum adds nothing but time, not by its data.
    bridge.doRawCommand("f(x) = a*x**3 + b*sin(c*x) + d*exp(x/1e5) + 0*sum [k=1:4000] k");
    bridge.doRawCommand("fit f(x) '" + data + "' via a,b,c,d");
    // Once it reports its iteration 1 it is in its loop: before that (the
    // data's reading, the start's row 0) an interrupt ends the fit without
    // a question.
    ASSERT_TRUE(readUntil([this] { return said.find("\n   1 ") != std::string::npos; }));
    const pid_t before = bridge.connection().processId();
    ASSERT_TRUE(bridge.stop());
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_TRUE(reported(gnuBridge::report::notice, "Stopped.\n"));
    // It asked and took the guard's answer: it stopped, ran nothing else
    // and complained of nothing.
    EXPECT_NE(said.find("(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:"), std::string::npos);
    EXPECT_EQ(said.find("executing"), std::string::npos) << said;
    EXPECT_EQ(said.find("line 0:"), std::string::npos) << said;
    EXPECT_EQ(bridge.connection().processId(), before);
    EXPECT_FALSE(replaced(before));
    goesOnWhole();
}

// Measured on 5.4 and 6.0: gnuplot honours an interrupt at once while a
// fit reads its data (the fit is abandoned, its parameters stay) and
// during a pause; the same gnuplot takes the next command.
TEST_F(stopGnuplot, aFitStillReadingItsDataIsInterruptedAtOnce)
{
    const std::string data = (folder / "rows.dat").string();
    {
        // A million rows: seconds of reading, written in a moment.
        std::string rows;
        rows.reserve(std::size_t(16) << 20);
        for (long i = 0; i < 1000000; ++i)
            rows += std::to_string(i) + ' ' + std::to_string(3 * i + i * 7919 % 13) + '\n';
        std::ofstream(data) << rows;
    }
    bridge.doRawCommand("f(x) = a*x + b; a = 1; b = 1");
    bridge.doRawCommand("printerr 'reading'; fit f(x) '" + data + "' via a,b");
    ASSERT_TRUE(readUntil([this] { return said.find("reading\n") != std::string::npos; }));
    const pid_t before = bridge.connection().processId();
    ASSERT_TRUE(bridge.stop());
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_TRUE(reported(gnuBridge::report::notice, "Stopped.\n"));
    if (bridge.connection().processId() != before) {
        // gnuplot's interrupt jumps out of whatever it does; now and then
        // that is its allocator, and glibc ends it ("corrupted size vs.
        // prev_size", seen on 5.4 under load). Then a new gnuplot takes the
        // next command, and says what is gone.
        EXPECT_TRUE(replaced(before));
        goesOnWhole();
        return;
    }
    // No iteration, no question: it never got past the data. It read the
    // file (no complaint) and was cut short: 5.4 says nothing but the
    // line feed it ends an interrupted command with, 6.0 its fit error.
    for (const std::string ok : {"reading\n", "*** FIT ERROR ***\n", "\n"})
        for (std::size_t at; (at = said.find(ok)) != std::string::npos;)
            said.erase(at, ok.size());
    EXPECT_EQ(said, "");
    EXPECT_EQ(bridge.connection().processId(), before);
    said.clear();
    bridge.doRawCommand("print a, b");
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_EQ(said, "1 1\n");
    goesOnWhole();
}

TEST_F(stopGnuplot, aLoadedPauseIsInterruptedAtOnce)
{
    const std::string script = (folder / "pause.gp").string();
    // Longer than any test runs: only the interrupt ends it.
    std::ofstream(script) << "printerr 'pausing'\npause 3600\nprinterr 'after the pause'\n";
    bridge.setLoadFilename(script);
    bridge.doLoad();
    ASSERT_TRUE(readUntil([this] { return said.find("pausing\n") != std::string::npos; }));
    const pid_t before = bridge.connection().processId();
    ASSERT_TRUE(bridge.stop());
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_TRUE(reported(gnuBridge::report::notice, "Stopped.\n"));
    EXPECT_EQ(said.find("after the pause"), std::string::npos) << said;
    EXPECT_EQ(bridge.connection().processId(), before);
    goesOnWhole();
}

TEST_F(stopGnuplot, aLoadedPauseTakesNothingOfTheMarker)
{
    const std::string script = (folder / "pauses.gp").string();
    std::ofstream(script) << "print 'loaded'\npause -1\nprint 'after pause'\n";
    bridge.setLoadFilename(script);
    bridge.doLoad();
    bridge.doRawCommand("print 'next'");
    ASSERT_TRUE(readUntil([this] { return !bridge.busy(); }));
    EXPECT_EQ(said, "loaded\nafter pause\nnext\n");
}

} // namespace
