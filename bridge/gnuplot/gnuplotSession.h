// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "busyTracker.h"
#include "composedLine.h"
#include "composition.h"
#include "diagnostic.h"
#include "gnuplotConnection.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

// The user's gnuplot as a conversation: the pieces of work sent to it,
// numbered and each followed by its marker, whether it works on one,
// stopping it and starting it again, and everything said meanwhile,
// echoed and reported.
class gnuplotSession
{
public:
    gnuplotSession();

    // Starts gnuplot; false when it cannot be started.
    bool open();
    // Ends gnuplot's input and returns once gnuplot has ended; what it said
    // meanwhile is reported then.
    void close();
    // The same end without waiting for it; its end is not told.
    gnuplotConnection::endingHandle end();

    // Where the echo and the diagnostics go; standard output by default.
    void setEchoStream(std::ostream &stream);

    // Everything of the conversation with gnuplot, as it happens: each
    // line sent, each diagnostic (a complaint about the settings) and
    // notice (what was done), what gnuplot writes to its standard
    // error, gnuplot ending or being started again, a command refused,
    // how much waits for gnuplot to read it, gnuplot starting or ending
    // to work ("1" or "0") and a stop begun (whatever gnuplot still says
    // of the work it stops is no result of it).
    enum class report {
        sent,
        diagnostic,
        notice,
        gnuplotError,
        gnuplotEnded,
        gnuplotStarted,
        dropped,
        waiting,
        working,
        stopping
    };
    using reporter = std::function<void(report, const std::string &)>;
    void setReporter(reporter listener);
    // The same reports with, where Tabor itself speaks, the diagnostic
    // behind the English text, so that a window can word it in its own
    // language; null for sent lines, gnuplot's words and waiting.
    using detailedReporter = std::function<void(report, const std::string &, const diagnostic *)>;
    void setDetailedReporter(detailedReporter listener);
    // Called when a new gnuplot took the place of one that ended: it holds
    // nothing that was sent before.
    void setRestartListener(std::function<void()> listener) { restarted = std::move(listener); }

    gnuplotConnection &connection() { return gnuplot; }
    // gnuplot's standard error to watch for readErrors(); -1 when no
    // gnuplot runs or it closed that.
    int errorChannel() const { return gnuplot.errorChannel(); }
    // Copies what gnuplot wrote to its standard error, unchanged, to ours
    // and reports it; notices when gnuplot has ended.
    void readErrors() { gnuplot.readErrors(); }
    // gnuplot's standard input while commands wait for it; -1 otherwise.
    int inputChannel() const;
    // Hands gnuplot as much of what waits as it takes now.
    void writeSome();

    // gnuplot works on something it was given: the marker that follows
    // it has not come yet. What is sent meanwhile waits.
    bool busy() const { return tracker.busy() || interrupted; }
    // Stops what gnuplot works on and drops what waits for it; false when
    // it was idle. An interrupt (SIGINT) where that is sound: every byte
    // gnuplot was given ends a line, and no window terminal may still be
    // drawing. Otherwise, and when an interrupt has not stopped gnuplot
    // after stopPatienceMs (the owner then calls stopOverdue()), a new
    // gnuplot takes the place of this one. A fit that is interrupted asks
    // whether to stop; the lines after each work answer "s". Said
    // "Stopped." when done.
    bool stop();
    static constexpr int stopPatienceMs = 2000;
    void stopOverdue();

    // A gnuplot that has ended is started again now, so that what is
    // composed next is composed for the gnuplot that gets it.
    void startIfEnded();
    // Sends the lines of a composition in order and says its diagnostics;
    // interruptible: no window terminal draws it.
    void send(const composition &steps, bool interruptible = true);
    // A Plot sent last waits behind what gnuplot works on and has not begun.
    bool plotWaits() const;
    // Sends a Plot's lines as send() does; replacing: in the place of the
    // Plot that waits (only while plotWaits()).
    void sendPlot(const composition &steps, bool interruptible, bool replacing);
    // Tabor's own words on the echo stream, as kind to the reporter.
    void say(const std::string &text, report kind);
    void say(const diagnostic &note, report kind);

    // The lines most recently sent, newest last, with their spans.
    const std::deque<composedLine> &sentLines() const { return history; }

private:
    void tell(report kind, const std::string &text, const diagnostic *note = nullptr);
    void heard(const gnuplotConnection::happening &h);
    void heardErrors(const std::string &text);
    void reportWaiting();
    void reportWorking();
    // The bytes of a composition's lines (echoed and told) and the marker
    // after them, as one piece of work; its number, 0 when it had no line.
    int sendWork(const composition &steps, bool interruptible, int replacing = 0);
    void finishStop();
    // After its end was asked for: nothing given to gnuplot runs any more.
    void forgetGnuplot();
    void replaceGnuplot();

    std::ostream *echo;
    detailedReporter listener;
    std::function<void()> restarted;
    gnuplotConnection gnuplot;
    std::deque<composedLine> history;
    std::size_t lastWaiting = 0;
    busyTracker tracker;
    // The works that an interrupt may stop, by number, until done.
    std::map<int, bool> interruptible;
    // A Plot that waits last behind what gnuplot works on: a new Plot
    // takes its place.
    int waitingPlot = 0;
    // An interrupt was sent; its own marker has not come.
    bool interrupted = false;
    bool wasBusy = false;
    // Between open() and close(): only then is anything sent.
    bool opened = false;
};
