// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge's side of the conversation with gnuplot: its standard error,
// its end, a new gnuplot, and a gnuplot that stops reading.
#include "gnuBridge.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using reportList = std::vector<std::pair<gnuBridge::report, std::string>>;

// Runs a gnuBridge against small shell scripts that play gnuplot, and checks both ends of the
// talk: what the script recorded of its input, and what the bridge reported and echoed. This
// struct ties a bridge to a stream for its echo and to a list of its reports, in the order they
// came. A test opens the pipe, sends commands, and then either closes the pipe or waits for the
// script's end before it looks at what was received, since the script works at its own pace. Two
// tests hold the script back with a named pipe, so that commands pile up in the bridge.
struct listenedBridge {
    listenedBridge()
    {
        bridge.setEchoStream(echo);
        // The reporter holds a pointer to this object, so the object has to stay where it was
        // built.
        bridge.setReporter(
            [this](gnuBridge::report kind, const std::string &text) { reports.emplace_back(kind, text); });
    }
    // What gnuplot wrote to its standard error, until it ends or for at
    // most a few seconds.
    void readUntilEnded()
    {
        // The channel turns to -1 once the end was noticed, which leaves the loop early. Otherwise
        // 300 turns of at most 10 ms make about 3 seconds.
        for (int i = 0; i < 300 && bridge.gnuplotErrorChannel() >= 0; ++i) {
            pollfd ready{bridge.gnuplotErrorChannel(), POLLIN, 0};
            poll(&ready, 1, 10);
            bridge.readGnuplotErrors();
        }
    }
    // Texts of one kind are joined without a mark between them, so comparing the result with a
    // single message also proves that it was said just once.
    std::string reported(gnuBridge::report kind) const
    {
        std::string all;
        for (const auto &[k, text] : reports)
            if (k == kind)
                all += text;
        return all;
    }
    // The echo and the reports are declared before the bridge and so destroyed after it; the
    // bridge can still write to them while it shuts down.
    std::ostringstream echo;
    reportList reports;
    gnuBridge bridge;
};

// A gnuplot that records one line of its input and ends with status.
std::string oneLineThenExit(int status)
{
    // Appends to a file beside the script, so that a second run adds its line below the first
    // one's.
    return "read line\necho \"$line\" >> \"$(dirname \"$0\")/received\"\nexit " + std::to_string(status) + "\n";
}

// Our standard error, captured in a file while the object lives.
class capturedStderr
{
public:
    // The copy in saved is the way back to the real standard error once descriptor 2 points to the
    // file.
    capturedStderr() : file(std::tmpfile()), saved(dup(STDERR_FILENO)) { dup2(fileno(file), STDERR_FILENO); }
    ~capturedStderr()
    {
        // Closing the file alone would leave descriptor 2 pointing to it for the rest of the test
        // program.
        restore();
        std::fclose(file);
    }
    std::string text()
    {
        // The capture ends with the first call; what is written to standard error later is not in
        // the text.
        restore();
        std::string content;
        char buffer[4096];
        ssize_t n;
        // pread takes its own offset. The file's position is shared with descriptor 2 and stands
        // at the end after the writes, so a plain read would find nothing.
        for (off_t at = 0; (n = pread(fileno(file), buffer, sizeof buffer, at)) > 0; at += n)
            content.append(buffer, size_t(n));
        return content;
    }

private:
    void restore()
    {
        // A negative value marks the work as done, so the destructor may call this again after
        // text().
        if (saved < 0)
            return;
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    FILE *file;
    int saved;
};

TEST(conversation, gnuplotsStandardErrorReachesOursByteForByte)
{
    // The shell's printf turns \001 and \377 into single bytes, %% into one percent sign and the
    // doubled backslash into one. As cat reads until its input ends, "bye" is written only after
    // the bridge has closed the pipe, so closing must still pass on the last errors.
    standInGnuplot gnuplot("printf 'warning: \\001\\377 100%% \\\\\\n' >&2\ncat > /dev/null\nprintf 'bye' >&2\n");
    capturedStderr stderrCopy;
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    l.bridge.closeGnuPipe();
    const std::string expected = "warning: \001\377 100% \\\nbye";
    EXPECT_EQ(stderrCopy.text(), expected);
    EXPECT_EQ(l.reported(gnuBridge::report::gnuplotError), expected);
    // Tabor's own standard output carries none of it.
    EXPECT_EQ(l.echo.str().find("warning"), std::string::npos);
}

TEST(conversation, everyLineSentIsReportedInOrder)
{
    standInGnuplot gnuplot;
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    l.bridge.setTerminal("x11");
    l.bridge.doRawCommand("set grid");
    l.bridge.setXLabelOffsetX("1");
    // Nothing is set to be plotted: the lines that prepare a plot are sent, then the refusal is
    // reported and no plot line follows.
    l.bridge.doPlot();
    l.bridge.setSaveFilename("s.gp");
    l.bridge.doSave();
    l.bridge.closeGnuPipe();
    std::string conversation;
    // Sent lines get "> " and any other kind "! ", so that one string shows how commands and
    // messages interleave.
    for (const auto &[kind, text] : l.reports)
        if (kind != gnuBridge::report::working && kind != gnuBridge::report::waiting)
            conversation += (kind == gnuBridge::report::sent ? "> " : "! ") + text;
    EXPECT_EQ(conversation, "> set grid\n"
                            "! X label offsets given, but no X label was specified. No X label will be printed.\n"
                            "> set xlabel\n> set ylabel\n> set zlabel\n> set output\n> set terminal x11\n"
                            "> set size \n> set title\n! No file or function to plot!\n\n"
                            "> save 's.gp'\n! \nSaving to s.gp\n\n");
    EXPECT_EQ(gnuplot.received(), "set grid\nset xlabel\nset ylabel\nset zlabel\nset output\nset terminal x11\n"
                                  "set size \nset title\nsave 's.gp'\n");
}

TEST(conversation, anEndedGnuplotIsStartedAgainByTheNextWrite)
{
    standInGnuplot gnuplot(oneLineThenExit(3));
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    l.bridge.doRawCommand("first");
    l.readUntilEnded();
    EXPECT_EQ(l.reported(gnuBridge::report::gnuplotEnded), "gnuplot ended with exit status 3.\n");
    EXPECT_EQ(l.bridge.gnuplotErrorChannel(), -1);

    // The channel is closed by now, so this write has to start the script afresh; it reads one
    // line and ends with status 3 again.
    l.bridge.doRawCommand("second");
    l.readUntilEnded();
    EXPECT_EQ(l.reported(gnuBridge::report::gnuplotStarted),
              "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n");
    EXPECT_EQ(gnuplot.received(), "first\nsecond\n");
    // The restart is said before the line's echo, on standard output too.
    EXPECT_EQ(l.echo.str(), "first\ngnuplot ended with exit status 3.\n"
                            "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n"
                            "second\ngnuplot ended with exit status 3.\n");
}

TEST(conversation, aGnuplotFoundEndedWhenWritingIsReplaced)
{
    standInGnuplot gnuplot(oneLineThenExit(0));
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    l.bridge.doRawCommand("one");
    // Nobody reads its standard error: the end is found by the next write.
    siginfo_t info{};
    // WNOWAIT waits for the end but leaves the process to be collected, so that the bridge can
    // still learn its exit status. A plain wait here would take the status away.
    waitid(P_PID, id_t(l.bridge.connection().processId()), &info, WEXITED | WNOWAIT);
    l.bridge.doRawCommand("two");
    l.bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.received(), "one\ntwo\n");
    EXPECT_EQ(l.reported(gnuBridge::report::gnuplotEnded), "gnuplot ended with exit status 0.\n");
    EXPECT_FALSE(l.reported(gnuBridge::report::gnuplotStarted).empty());
}

TEST(conversation, aGnuplotThatIsNotReadingKeepsCommandsWholeInOrder)
{
    // It reads only once the test lets it.
    standInGnuplot gnuplot("read go < \"$(dirname \"$0\")/go\"\n" +
                           standInGnuplot::recordingBody("\"$(dirname \"$0\")/received\""));
    // Opening a named pipe for reading blocks until someone opens it for writing, so the script
    // does not touch its input before the test writes "go".
    ASSERT_EQ(mkfifo((gnuplot.dir() + "/go").c_str(), 0600), 0);
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    // More than any pipe holds.
    const std::string big(1 << 20, '#');
    l.bridge.doRawCommand(big);
    l.bridge.setPlotFuncFlag(1);
    l.bridge.setPlotFunction("x");
    l.bridge.doPlot();
    // What the pipe could not take waits in the bridge, and the call returned although nobody was
    // reading.
    EXPECT_GT(l.bridge.connection().pending(), 0u);
    EXPECT_GE(l.bridge.gnuplotInputChannel(), 0);
    EXPECT_FALSE(l.reported(gnuBridge::report::waiting).empty());
    EXPECT_EQ(l.reported(gnuBridge::report::dropped), "");
    // The echo shows every line at once.
    EXPECT_NE(l.echo.str().find("set terminal \n"), std::string::npos);

    std::ofstream(gnuplot.dir() + "/go") << "go\n";
    // Closing has to deliver the whole queue first, as the comparison below expects each byte of
    // it.
    l.bridge.closeGnuPipe();
    // No plot type, style or terminal was set, which is why the plot line starts with a blank and
    // the terminal line names none.
    EXPECT_EQ(gnuplot.received(), big + "\nset xlabel\nset ylabel\nset zlabel\nset output\nset terminal \n"
                                        "set size \nset title\n x with \n");
}

TEST(conversation, aCommandBeyondTheQueueIsRefusedWhole)
{
    standInGnuplot gnuplot("read go < \"$(dirname \"$0\")/go\"\n" +
                           standInGnuplot::recordingBody("\"$(dirname \"$0\")/received\""));
    ASSERT_EQ(mkfifo((gnuplot.dir() + "/go").c_str(), 0600), 0);
    listenedBridge l;
    ASSERT_TRUE(l.bridge.openGnuPipe());
    // The first command is half of this limit and the second as long as the limit, so the second
    // cannot join what still waits, while the short third one can.
    l.bridge.connection().setQueueLimit(1 << 20);
    const std::string fits(1 << 19, 'a');
    const std::string tooBig(1 << 20, 'b');
    l.bridge.doRawCommand(fits);
    l.bridge.doRawCommand(tooBig);
    l.bridge.doRawCommand("after");
    // The report quotes only the first 80 characters of the refused command, followed by dots.
    EXPECT_EQ(l.reported(gnuBridge::report::dropped),
              "gnuplot has too much waiting for it already; not sent: " + std::string(80, 'b') + " ...\n");
    std::ofstream(gnuplot.dir() + "/go") << "go\n";
    l.bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.received(), fits + "\nafter\n");
}

} // namespace
