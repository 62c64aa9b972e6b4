// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The channels to a gnuplot, on a pipe of the test's own: its standard
// error read whenever it has something until it closes, its input fed
// while something waits and left alone otherwise.
#include "gnuplotChannels.h"
#include "quickTry.h"

#include <QSocketNotifier>
#include <QtTest>

#include <fcntl.h>
#include <string>
#include <unistd.h>

// Checks an object that joins two file descriptors to the Qt event loop through four callbacks:
// two that name a descriptor, or -1 for none, and two that do the reading and writing. Pipes made
// here stand in for the process at the other end. The tests count the QSocketNotifier children of
// the object to see what is being watched, and let the event loop run in the QTRY macros so that
// the callbacks are called.
class gnuplotChannelsTest : public QObject
{
    Q_OBJECT

private slots:
    void errorsAreReadUntilTheyClose();
    void inputIsFedWhileSomethingWaits();
    void unwatchLeavesBothAlone();
};

namespace {

// A pipe that plays gnuplot's end of one channel.
struct pipeEnds {
    int read = -1;
    int write = -1;
    pipeEnds()
    {
        int fds[2];
        // Non-blocking matters to drain(): with the write end still open, reading an empty pipe
        // returns -1 there instead of waiting for ever.
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~pipeEnds()
    {
        for (int fd : {read, write})
            if (fd >= 0)
                ::close(fd);
    }
    void closeWrite()
    {
        ::close(write);
        // Marked as closed, so that the destructor does not close the same number a second time.
        write = -1;
    }
};

std::string drain(int fd)
{
    std::string text;
    char buffer[256];
    ssize_t n;
    // Ends at 0, when the write end is closed, as well as at -1, when the pipe is empty for now.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    return text;
}

int notifiers(const QObject &channels) { return int(channels.findChildren<QSocketNotifier *>().size()); }

} // namespace

void gnuplotChannelsTest::errorsAreReadUntilTheyClose()
{
    pipeEnds errors;
    QVERIFY(errors.read >= 0);
    std::string heard;
    gnuplotChannels::ends ends;
    ends.errorChannel = [&errors] { return errors.read; };
    ends.readErrors = [&] {
        char buffer[256];
        const ssize_t n = ::read(errors.read, buffer, sizeof buffer);
        if (n > 0) {
            heard.append(buffer, std::size_t(n));
        } else if (n == 0) {
            // gnuplot ended: its channel closes.
            ::close(errors.read);
            errors.read = -1;
        }
    };
    ends.inputChannel = [] { return -1; };
    ends.writeSome = [] {};
    // Declared after the pipe and the strings that the callbacks refer to, so it is destroyed
    // before them and takes the channels along.
    QObject owner;
    auto *channels = new gnuplotChannels(std::move(ends), &owner);
    channels->watch();
    QCOMPARE(notifiers(*channels), 1);

    QCOMPARE(::write(errors.write, "line 1: undefined variable\n", 27), ssize_t(27));
    QTRY_COMPARE(heard, std::string("line 1: undefined variable\n"));
    // The pipe has no other write end, so the next read returns 0 and the callback sets
    // errors.read to -1.
    errors.closeWrite();
    QTRY_COMPARE(errors.read, -1);
    QTRY_COMPARE(notifiers(*channels), 0);
}

void gnuplotChannelsTest::inputIsFedWhileSomethingWaits()
{
    pipeEnds input;
    QVERIFY(input.read >= 0);
    std::string waiting;
    int writes = 0;
    gnuplotChannels::ends ends;
    ends.errorChannel = [] { return -1; };
    ends.readErrors = [] {};
    ends.inputChannel = [&] { return waiting.empty() ? -1 : input.write; };
    ends.writeSome = [&] {
        ++writes;
        // A little at a time, as a full pipe takes it.
        const std::size_t some = std::min<std::size_t>(waiting.size(), 4);
        QCOMPARE(::write(input.write, waiting.data(), some), ssize_t(some));
        waiting.erase(0, some);
    };
    QObject owner;
    auto *channels = new gnuplotChannels(std::move(ends), &owner);

    // Nothing waits: the input is not watched.
    channels->followInput();
    QCOMPARE(notifiers(*channels), 0);

    waiting = "plot sin(x)\n";
    const std::string sent = waiting;
    channels->followInput();
    QCOMPARE(notifiers(*channels), 1);
    QTRY_COMPARE(notifiers(*channels), 0);
    QCOMPARE(drain(input.read), sent);
    // Rounded up to whole writes of four bytes: the 12 bytes sent give (12 + 3) / 4 = 3.
    QCOMPARE(writes, int(sent.size() + 3) / 4);
}

void gnuplotChannelsTest::unwatchLeavesBothAlone()
{
    pipeEnds errors;
    pipeEnds input;
    QVERIFY(errors.read >= 0 && input.read >= 0);
    int reads = 0;
    int writes = 0;
    gnuplotChannels::ends ends;
    ends.errorChannel = [&errors] { return errors.read; };
    ends.readErrors = [&] {
        ++reads;
        drain(errors.read);
    };
    ends.inputChannel = [&input] { return input.write; };
    ends.writeSome = [&writes] { ++writes; };
    QObject owner;
    auto *channels = new gnuplotChannels(std::move(ends), &owner);
    channels->watch();
    channels->followInput();
    // No events are handled between watch() and here, so neither callback has run, although the
    // empty input pipe can take bytes at once.
    QCOMPARE(notifiers(*channels), 2);

    channels->unwatch();
    QCOMPARE(::write(errors.write, "x\n", 2), ssize_t(2));
    QTRY_COMPARE(notifiers(*channels), 0);
    QCOMPARE(reads, 0);
    QCOMPARE(writes, 0);
}

QTEST_MAIN(gnuplotChannelsTest)
#include "gnuplotChannelsTest.moc"
