// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gnuplot connection against stand-ins that misbehave in the ways a
// real gnuplot was measured to.
#include "connectionFixture.h"
#include "gnuplotConnection.h"
#include "gnuplotReaper.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every stand-in starts with this: its standard output is not ctest's.
const std::string quiet = "exec >/dev/null\ndir=$(dirname \"$0\")\n";

// The folder being listed is itself an open descriptor: with 0, 1 and 2 open the loop counts 4,
// and 3 is returned. Tests compare two such counts, so what ctest left open does not matter.
int openDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count - 1; // the iterator's own
}

// A program that a stand-in started in the background, whose number it
// wrote to a file; it is not our child, so it is only ended.
void killBackground(const std::string &pidFile)
{
    std::ifstream in(pidFile);
    pid_t pid = 0;
    // A missing or empty file leaves the number at 0, and kill() with 0 would signal the test's
    // own process group.
    if (in >> pid && pid > 0)
        kill(pid, SIGKILL);
}

class gnuplotConnectionTest : public connectionFixture
{
};

// A fifo the test holds open for reading and writing, so that neither
// side's open() waits: a stand-in's `read go < fifo` waits for the line.
struct trigger {
    explicit trigger(const std::string &path)
    {
        mkfifo(path.c_str(), 0600);
        fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~trigger() { close(fd); }
    void pull() const { ASSERT_EQ(write(fd, "go\n", 3), 3); }
    int fd;
};

std::string line(char c, std::size_t size) { return std::string(size - 1, c) + "\n"; }

TEST_F(gnuplotConnectionTest, bytesArriveExactAndInOrder)
{
    // A recording without the answering of markers, which reads the
    // megabytes slowly, a line at a time.
    standInGnuplot gnuplot(quiet + "exec cat >> \"$dir/received\"\n");
    ASSERT_TRUE(connection.start());
    std::string all;
    for (int i = 0; i < 2000; ++i) {
        std::string command =
            "print " + std::to_string(i) + " '" + std::string(std::size_t(i * 37 % 3000), char('a' + i % 26)) + "'\n";
        if (i % 100 == 7) {
            // Every byte but a line feed, in a command without one.
            command.clear();
            for (int b = 1; b < 256; ++b)
                if (b != '\n')
                    command += char(b);
        }
        all += command;
        ASSERT_TRUE(connection.send(command));
    }
    EXPECT_TRUE(connection.flush(20000));
    EXPECT_EQ(connection.written(), all.size());
    EXPECT_EQ(connection.pending(), 0u);
    const gnuplotConnection::ending end = connection.quit().get();
    EXPECT_FALSE(connection.running());
    // The stand-in has exited: its recording is complete.
    EXPECT_EQ(gnuplot.received(), all);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.dropped, 0u);
    // Its end was asked for: it is no news to the listener.
    EXPECT_EQ(seen(event::ended), 0);
}

TEST_F(gnuplotConnectionTest, aMebibyteCommandWaitsWholeForAGnuplotThatReadsLate)
{
    standInGnuplot gnuplot(quiet + "read go < \"$dir/go\"\nexec cat >> \"$dir/received\"\n");
    trigger go(gnuplot.dir() + "/go");
    ASSERT_TRUE(connection.start());
    const std::string big = line('m', std::size_t(1) << 20);
    const std::string after = "print 'after'\n";
    ASSERT_TRUE(connection.send(big));
    ASSERT_TRUE(connection.send(after));
    EXPECT_GT(connection.pending(), 0u);
    EXPECT_EQ(connection.written() + connection.pending(), big.size() + after.size());
    // A short flush gives up without cutting anything.
    EXPECT_FALSE(connection.flush(50));
    EXPECT_EQ(connection.written() + connection.pending(), big.size() + after.size());
    go.pull();
    EXPECT_TRUE(connection.flush(20000));
    EXPECT_EQ(connection.written(), big.size() + after.size());
    connection.quit().wait();
    const std::string received = gnuplot.received();
    EXPECT_EQ(received.size(), big.size() + after.size());
    EXPECT_TRUE(received == big + after);
    EXPECT_EQ(seen(event::refused), 0);
}

TEST_F(gnuplotConnectionTest, aCommandBeyondTheQueueLimitIsRefusedWholeAndTheNextGoesThrough)
{
    standInGnuplot gnuplot(quiet + "read go < \"$dir/go\"\nexec cat >> \"$dir/received\"\n");
    trigger go(gnuplot.dir() + "/go");
    const std::size_t limit = 200000;
    connection.setQueueLimit(limit);
    ASSERT_TRUE(connection.start());

    const std::string tooBig = line('t', limit + 1);
    EXPECT_FALSE(connection.send(tooBig));
    ASSERT_EQ(seen(event::refused), 1);
    EXPECT_EQ(last(event::refused)->text, tooBig);

    const std::string first = line('f', 100000);
    ASSERT_TRUE(connection.send(first));
    const std::size_t waiting = connection.pending();
    ASSERT_GT(waiting, 0u) << "the pipe took all; the stand-in should not read yet";

    const std::string overflowing = line('o', limit - waiting + 1);
    EXPECT_FALSE(connection.send(overflowing));
    EXPECT_EQ(seen(event::refused), 2);
    EXPECT_EQ(last(event::refused)->text, overflowing);
    EXPECT_EQ(connection.pending(), waiting);

    const std::string fitting = line('g', limit - waiting);
    EXPECT_TRUE(connection.send(fitting));
    EXPECT_EQ(connection.pending(), limit);
    EXPECT_FALSE(connection.send("x\n"));
    EXPECT_EQ(seen(event::refused), 3);

    go.pull();
    ASSERT_TRUE(connection.flush(20000));
    const std::string next = "print 'next'\n";
    EXPECT_TRUE(connection.send(next));
    EXPECT_TRUE(connection.flush(20000));
    EXPECT_EQ(connection.quit().get().status, 0);
    EXPECT_TRUE(gnuplot.received() == first + fitting + next);
    EXPECT_EQ(seen(event::ended), 0);
    EXPECT_EQ(seen(event::started), 0);
}

TEST_F(gnuplotConnectionTest, aGnuplotThatEndedIsReportedAndTheNextSendStartsOneThatGetsTheCommandWhole)
{
    standInGnuplot gnuplot(quiet + "read line\nprintf '%s\\n' \"$line\" >> \"$dir/received\"\nexit 3\n");
    ASSERT_TRUE(connection.start());

    // Noticed by the event loop: the end of its standard error.
    ASSERT_TRUE(connection.send("first\n"));
    ASSERT_TRUE(pumpUntil([&] { return seen(event::ended) == 1; }));
    EXPECT_EQ(last(event::ended)->status, 3);
    EXPECT_EQ(last(event::ended)->dropped, 0u);
    EXPECT_FALSE(connection.running());
    EXPECT_EQ(connection.inputChannel(), -1);
    EXPECT_EQ(connection.errorChannel(), -1);

    ASSERT_TRUE(connection.send("second\n"));
    EXPECT_EQ(seen(event::started), 1);
    const pid_t second = connection.processId();
    ASSERT_GT(second, 0);
    // Wait for its exit without reaping it: the send comes just after.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, id_t(second), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(seen(event::ended), 1);

    const std::string third = line('3', 100000);
    ASSERT_TRUE(connection.send(third));
    EXPECT_EQ(seen(event::ended), 2);
    EXPECT_EQ(events.size() >= 2 ? events[events.size() - 2].what : event::refused, event::ended);
    EXPECT_EQ(events.back().what, event::started);
    EXPECT_EQ(events[events.size() - 2].status, 3);
    EXPECT_FALSE(processExists(second));
    ASSERT_TRUE(pumpUntil([&] { return seen(event::ended) == 3; }));
    EXPECT_EQ(last(event::ended)->status, 3);
    connection.quit().wait();
    EXPECT_TRUE(gnuplot.received() == "first\nsecond\n" + third);
}

TEST_F(gnuplotConnectionTest, aGnuplotThatEndsWithCommandsWaitingReportsHowManyBytesWereDropped)
{
    standInGnuplot gnuplot(quiet + "read go < \"$dir/go\"\nexit 5\n");
    trigger go(gnuplot.dir() + "/go");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(connection.send(line('d', 100000)));
    const std::size_t waiting = connection.pending();
    ASSERT_GT(waiting, 0u);
    go.pull();
    ASSERT_TRUE(pumpUntil([&] { return seen(event::ended) == 1; }));
    EXPECT_EQ(last(event::ended)->status, 5);
    EXPECT_EQ(last(event::ended)->dropped, waiting);
    EXPECT_EQ(connection.pending(), 0u);
}

TEST_F(gnuplotConnectionTest, aGnuplotThatClosesItsInputButRunsOnIsReplacedWithoutZombiesOrDescriptors)
{
    standInGnuplot gnuplot(quiet + "read line\nexec 0<&-\necho closed >&2\nexec sleep 100\n");
    const int before = openDescriptors();
    std::vector<pid_t> replaced;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        errors.clear();
        ASSERT_TRUE(connection.send("hello\n"));
        EXPECT_EQ(seen(event::started), round + 1);
        ASSERT_TRUE(errorsHold("closed\n"));
        const pid_t pid = connection.processId();
        replaced.push_back(pid);
        ASSERT_TRUE(connection.send("plot\n"));
        ASSERT_EQ(seen(event::ended), round + 1);
        EXPECT_EQ(last(event::ended)->status, 128 + SIGKILL);
        EXPECT_EQ(last(event::ended)->dropped, 5u);
        EXPECT_FALSE(connection.running());
        EXPECT_FALSE(processExists(pid));
        EXPECT_EQ(openDescriptors(), before);
    }
    connection.quit().wait();
    EXPECT_EQ(openDescriptors(), before);
    for (pid_t pid : replaced)
        EXPECT_FALSE(processExists(pid)) << pid;
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(gnuplotConnectionTest, standardErrorIsReportedAndCopied)
{
    int copy[2];
    ASSERT_EQ(pipe2(copy, O_CLOEXEC | O_NONBLOCK), 0);
    connection.setErrorCopy(copy[1]);
    standInGnuplot gnuplot(quiet + "echo 'line 0: undefined variable: y' >&2\nexec cat > /dev/null\n");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(errorsHold("undefined variable: y\n"));
    EXPECT_EQ(errors, "line 0: undefined variable: y\n");
    char buffer[256];
    const ssize_t n = read(copy[0], buffer, sizeof buffer);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buffer, std::size_t(n)), errors);
    EXPECT_EQ(connection.errorBytesNotCopied(), 0u);
    EXPECT_EQ(connection.quit().get().status, 0);
    close(copy[0]);
    close(copy[1]);
}

// The markers are for Tabor: its listener hears them, the copy on Tabor's
// standard error, which the user reads, holds none.
TEST_F(gnuplotConnectionTest, theCopyLeavesOutTheMarkerLines)
{
    int copy[2];
    ASSERT_EQ(pipe2(copy, O_CLOEXEC | O_NONBLOCK), 0);
    connection.setErrorCopy(copy[1]);
    standInGnuplot gnuplot(quiet +
                           "printf 'warning: empty x range\ntabor-done 1\nline 0: undefined variable: y\n' >&2\n"
                           "printf 'tabor-done 2\ntab' >&2\nexit 0\n");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(pumpUntil([&] { return last(event::ended) != nullptr; }));
    EXPECT_EQ(errors, "warning: empty x range\ntabor-done 1\nline 0: undefined variable: y\ntabor-done 2\ntab");
    char buffer[256];
    const ssize_t n = read(copy[0], buffer, sizeof buffer);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buffer, std::size_t(n)), "warning: empty x range\nline 0: undefined variable: y\ntab");
    EXPECT_EQ(connection.errorBytesNotCopied(), 0u);
    close(copy[0]);
    close(copy[1]);
}

TEST_F(gnuplotConnectionTest, aFloodOnStandardErrorWithoutLineFeedStaysBounded)
{
    const std::size_t flood = std::size_t(8) << 20;
    standInGnuplot gnuplot(quiet + "head -c " + std::to_string(flood) +
                           " /dev/zero | tr '\\0' x >&2\nexec cat > /dev/null\n");
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    connection.setErrorCopy(sink);
    std::size_t total = 0, largest = 0, xs = 0;
    int pieces = 0;
    connection.setListener([&](const happening &h) {
        if (h.what != event::errorText)
            return;
        total += h.text.size();
        xs += std::size_t(std::count(h.text.begin(), h.text.end(), 'x'));
        largest = std::max(largest, h.text.size());
        ++pieces;
    });
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(pumpUntil([&] { return total >= flood; }, 60000));
    EXPECT_EQ(total, flood);
    EXPECT_EQ(xs, flood);
    EXPECT_LE(largest, std::size_t(64) << 10);
    EXPECT_GE(pieces, 128);
    EXPECT_EQ(connection.errorBytesNotCopied(), 0u);
    EXPECT_TRUE(connection.running());
    // The reaper copies to the sink until gnuplot's end.
    connection.quit().wait();
    close(sink);
}

// A slow listener lets gnuplot fill the pipe again while it is told of a
// piece; one read must still hand on that one piece and return, so that
// the window's event loop gets its turn between pieces.
TEST_F(gnuplotConnectionTest, oneReadHandsOnOneBoundedPieceWhileGnuplotFloodsASlowListener)
{
    const std::size_t flood = std::size_t(4) << 20;
    standInGnuplot gnuplot(quiet + "head -c " + std::to_string(flood) +
                           " /dev/zero | tr '\\0' x >&2\nexec cat > /dev/null\n");
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    connection.setErrorCopy(sink);
    std::vector<std::size_t> pieces;
    bool refilled = false;
    connection.setListener([&](const happening &h) {
        if (h.what != event::errorText)
            return;
        pieces.push_back(h.text.size());
        if (pieces.size() > 1)
            return;
        // Slow: the listener returns only once gnuplot has written more.
        pollfd more{connection.errorChannel(), POLLIN, 0};
        refilled = poll(&more, 1, 10000) == 1;
    });
    ASSERT_TRUE(connection.start());
    pollfd text{connection.errorChannel(), POLLIN, 0};
    ASSERT_EQ(poll(&text, 1, 10000), 1);
    connection.readErrors();
    ASSERT_TRUE(refilled);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(pieces.front(), 0u);
    EXPECT_LE(pieces.front(), std::size_t(64) << 10);
    connection.quit().wait();
    close(sink);
}

TEST_F(gnuplotConnectionTest, aCopyTargetThatNobodyReadsNeverBlocksAndDropsAreCounted)
{
    int copy[2];
    ASSERT_EQ(pipe2(copy, O_CLOEXEC), 0); // blocking, as our own standard error would be
    connection.setErrorCopy(copy[1]);
    const std::size_t flood = std::size_t(1) << 20;
    standInGnuplot gnuplot(quiet + "head -c " + std::to_string(flood) +
                           " /dev/zero | tr '\\0' e >&2\nexec cat > /dev/null\n");
    std::size_t total = 0;
    connection.setListener([&](const happening &h) {
        if (h.what == event::errorText)
            total += h.text.size();
    });
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(pumpUntil([&] { return total >= flood; }));
    EXPECT_EQ(total, flood);
    int inPipe = 0;
    ASSERT_EQ(ioctl(copy[0], FIONREAD, &inPipe), 0);
    EXPECT_GT(inPipe, 0);
    EXPECT_GT(connection.errorBytesNotCopied(), 0u);
    EXPECT_EQ(connection.errorBytesNotCopied() + std::uint64_t(inPipe), flood);
    connection.quit().wait();
    close(copy[0]);
    close(copy[1]);
}

TEST_F(gnuplotConnectionTest, quitEndsAGnuplotThatReadsNothingAndIgnoresSigterm)
{
    standInGnuplot gnuplot(quiet + "trap '' TERM\necho ready >&2\nread x < \"$dir/never\"\n");
    mkfifo((gnuplot.dir() + "/never").c_str(), 0600);
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(connection.send("plot sin(x)\npause mouse\n"));
    ASSERT_TRUE(errorsHold("ready\n"));
    const pid_t pid = connection.processId();
    ASSERT_TRUE(connection.send(line('q', 300000)));
    ASSERT_GT(connection.pending(), 0u);
    const std::size_t waiting = connection.pending();
    connection.setGraces({100, 100});
    const gnuplotConnection::ending end = connection.quit().get();
    EXPECT_FALSE(connection.running());
    EXPECT_FALSE(processExists(pid));
    EXPECT_EQ(end.status, 128 + SIGKILL);
    EXPECT_EQ(end.dropped, waiting);
    // Idempotent: a second quit finds nothing to end.
    EXPECT_EQ(connection.quit().get().status, -1);
    EXPECT_EQ(seen(event::ended), 0);
}

TEST_F(gnuplotConnectionTest, quitIsNotHeldByABackgroundProgramHoldingStandardError)
{
    standInGnuplot gnuplot(quiet + "sleep 30 &\necho $! > \"$dir/background\"\necho ready >&2\nexec cat > /dev/null\n");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(errorsHold("ready\n"));
    const pid_t pid = connection.processId();
    EXPECT_EQ(connection.quit().get().status, 0);
    EXPECT_FALSE(connection.running());
    EXPECT_FALSE(processExists(pid));
    killBackground(gnuplot.dir() + "/background");
}

TEST_F(gnuplotConnectionTest, quitEndsAGnuplotThatReadsNothingWhileABackgroundProgramHoldsStandardError)
{
    standInGnuplot gnuplot(quiet + "sleep 30 &\necho $! > \"$dir/background\"\ntrap '' TERM\necho ready >&2\n"
                                   "read x < \"$dir/never\"\n");
    mkfifo((gnuplot.dir() + "/never").c_str(), 0600);
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(errorsHold("ready\n"));
    const pid_t pid = connection.processId();
    connection.setGraces({100, 100});
    EXPECT_EQ(connection.quit().get().status, 128 + SIGKILL);
    EXPECT_FALSE(connection.running());
    EXPECT_FALSE(processExists(pid));
    killBackground(gnuplot.dir() + "/background");
}

TEST_F(gnuplotConnectionTest, quitReturnsAtOnceAndTheReaperEndsGnuplotLater)
{
    // Deaf to the end of its input and to SIGTERM: it ends when told.
    standInGnuplot gnuplot(quiet + "trap '' TERM\necho ready >&2\nread go < \"$dir/go\"\necho bye >&2\n");
    trigger go(gnuplot.dir() + "/go");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(errorsHold("ready\n"));
    const pid_t pid = connection.processId();
    // Longer than any test: only its own end ends the wait.
    connection.setGraces({600000, 600000});
    const gnuplotConnection::endingHandle end = connection.quit();
    EXPECT_FALSE(connection.running());
    EXPECT_EQ(connection.errorChannel(), -1);
    EXPECT_EQ(connection.inputChannel(), -1);
    // Returned with gnuplot still running, which no one but its reaper reaps.
    EXPECT_EQ(end.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_TRUE(processExists(pid));
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0);
    EXPECT_GE(gnuplotReaper::unfinished(), 1u);
    go.pull();
    const gnuplotConnection::ending &ended = end.get();
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.said, "bye\n");
    gnuplotConnection::finishQuits();
    EXPECT_FALSE(processExists(pid));
    EXPECT_EQ(gnuplotReaper::unfinished(), 0u);
}

TEST_F(gnuplotConnectionTest, whatWaitsBehindARunningWorkGoesOnceItsMarkerCame)
{
    standInGnuplot gnuplot(quiet + "read first\nread go < \"$dir/go\"\necho 'tabor-done 1' >&2\n"
                                   "read second\necho \"$second\" >> \"$dir/received\"\necho 'tabor-done 2' >&2\n"
                                   "exec cat >> \"$dir/received\"\n");
    trigger go(gnuplot.dir() + "/go");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(connection.send("work 1\n", true));
    ASSERT_TRUE(connection.send("work 2\n", true));
    ASSERT_TRUE(connection.send("work 3\n"));
    ASSERT_TRUE(pumpUntil([&] { return connection.holding(); }));
    connection.setGraces({600000, 600000});
    const gnuplotConnection::endingHandle end = connection.quit();
    go.pull();
    // Each went once the work before it said its marker, and then the end
    // of its input ended it.
    const gnuplotConnection::ending &ended = end.get();
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.dropped, 0u);
    EXPECT_EQ(ended.said, "tabor-done 1\ntabor-done 2\n");
    EXPECT_EQ(gnuplot.received(), "work 2\nwork 3\n");
}

// gnuplot writes a marker's text and its line feed in two writes: quit may
// come between them, after the connection has read the text alone.
TEST_F(gnuplotConnectionTest, whatWaitsGoesWhenTheMarkersLineFeedComesAfterQuit)
{
    standInGnuplot gnuplot(quiet + "read first\nprintf 'tabor-done 1' >&2\nread go < \"$dir/go\"\nprintf '\\n' >&2\n"
                                   "read second\necho \"$second\" >> \"$dir/received\"\necho 'tabor-done 2' >&2\n"
                                   "exec cat >> \"$dir/received\"\n");
    trigger go(gnuplot.dir() + "/go");
    ASSERT_TRUE(connection.start());
    ASSERT_TRUE(connection.send("work 1\n", true));
    ASSERT_TRUE(connection.send("work 2\n", true));
    ASSERT_TRUE(errorsHold("tabor-done 1"));
    ASSERT_TRUE(connection.holding());
    // Far beyond any normal run: only the marker's end lets work 2 go.
    connection.setGraces({20000, 100});
    const gnuplotConnection::endingHandle end = connection.quit();
    go.pull();
    const gnuplotConnection::ending &ended = end.get();
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.dropped, 0u);
    EXPECT_EQ(ended.said, "\ntabor-done 2\n");
    EXPECT_EQ(gnuplot.received(), "work 2\n");
}

TEST_F(gnuplotConnectionTest, gnuplotsQuitSideBySideAndTheExitWaitsForEveryOne)
{
    gnuplotConnection::finishQuits();
    standInGnuplot gnuplot(quiet + "trap '' TERM\necho $$ >> \"$dir/pids\"\necho ready >&2\nread x < \"$dir/never\"\n");
    mkfifo((gnuplot.dir() + "/never").c_str(), 0600);
    // A program of its own, whose exit must wait for the reapers.
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        std::vector<std::unique_ptr<gnuplotConnection>> all;
        for (int i = 0; i < 3; ++i) {
            all.push_back(std::make_unique<gnuplotConnection>());
            all.back()->setErrorCopy(-1);
            all.back()->setGraces({100, 100});
            if (!all.back()->start() || !all.back()->send("x\n"))
                std::_Exit(2);
        }
        for (auto &one : all)
            one->quit();
        all.clear();
        // Static destruction joins the reapers.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream pids(gnuplot.dir() + "/pids");
    int count = 0;
    for (pid_t pid; pids >> pid; ++count)
        EXPECT_FALSE(processExists(pid)) << pid;
    EXPECT_EQ(count, 3);
}

TEST_F(gnuplotConnectionTest, startFindsGnuplotOnPathOrSaysItCannot)
{
    {
        standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
        EXPECT_FALSE(connection.start());
        EXPECT_FALSE(connection.running());
        EXPECT_FALSE(connection.send("plot x\n"));
        EXPECT_EQ(seen(event::startFailed), 1);
        // Found, but not a program.
        std::ofstream(nowhere.dir() + "/gnuplot") << "#!/bin/sh\n";
        EXPECT_FALSE(connection.start());
        EXPECT_FALSE(connection.start(nowhere.dir() + "/gnuplot"));
    }
    standInGnuplot gnuplot;
    // An empty entry of PATH is the current folder.
    const char *standInPath = std::getenv("PATH");
    ASSERT_NE(standInPath, nullptr);
    const std::string path = standInPath;
    const auto oldDir = std::filesystem::current_path();
    std::filesystem::current_path(gnuplot.dir());
    // /bin holds the real gnuplot on a merged /usr: "." must come first.
    setenv("PATH", "/nonexistent::/bin", 1);
    const bool started = connection.start();
    std::filesystem::current_path(oldDir);
    ASSERT_TRUE(started);
    EXPECT_TRUE(connection.running());
    EXPECT_GT(connection.processId(), 0);
    ASSERT_TRUE(connection.send("print 1\n"));
    // The first has read all it was given before the second starts.
    connection.quit().wait();
    // Started again elsewhere, it is the same program.
    ASSERT_TRUE(connection.send("print 2\n"));
    EXPECT_EQ(seen(event::started), 1);
    connection.quit().wait();
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(gnuplot.received(), "print 1\nprint 2\n");
}

} // namespace
