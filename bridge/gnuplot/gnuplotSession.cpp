// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotSession.h"

#include "workMarkers.h"

#include <algorithm>
#include <iostream>

namespace {

// Enough to match any complaint of gnuplot to the line it is about.
constexpr std::size_t historyLength = 256;

// The command's first line, or its first 80 characters, names it.
std::string shortened(const std::string &command)
{
    std::string shown = command.substr(0, command.find('\n'));
    if (shown.size() > 80 || shown.size() + 1 < command.size()) {
        shown.resize(std::min<size_t>(shown.size(), 80));
        shown += " ...";
    }
    return shown;
}

} // namespace

gnuplotSession::gnuplotSession() : echo(&std::cout)
{
    gnuplot.setListener([this](const gnuplotConnection::happening &h) { heard(h); });
}

bool gnuplotSession::open()
{
    opened = gnuplot.running() || gnuplot.start("gnuplot");
    return opened;
}

void gnuplotSession::close()
{
    const gnuplotConnection::ending end = gnuplot.quit().get();
    busyTracker::heard what;
    if (const std::string shown = tracker.read(end.said, what); !shown.empty())
        tell(report::gnuplotError, shown);
    forgetGnuplot();
}

gnuplotConnection::endingHandle gnuplotSession::end()
{
    gnuplotConnection::endingHandle ending = gnuplot.quit();
    forgetGnuplot();
    return ending;
}

void gnuplotSession::forgetGnuplot()
{
    opened = false;
    // Whatever was given to it is over; its end is what was asked for.
    tracker.forget();
    waitingPlot = 0;
    interruptible.clear();
    interrupted = false;
    reportWorking();
}

void gnuplotSession::setEchoStream(std::ostream &stream) { echo = &stream; }

void gnuplotSession::setReporter(reporter newListener)
{
    if (!newListener) {
        listener = nullptr;
        return;
    }
    listener = [plain = std::move(newListener)](report kind, const std::string &text, const diagnostic *) {
        plain(kind, text);
    };
}

void gnuplotSession::setDetailedReporter(detailedReporter newListener) { listener = std::move(newListener); }

int gnuplotSession::inputChannel() const { return gnuplot.pending() > 0 ? gnuplot.inputChannel() : -1; }

void gnuplotSession::writeSome()
{
    gnuplot.writeSome();
    reportWaiting();
}

void gnuplotSession::heard(const gnuplotConnection::happening &h)
{
    using event = gnuplotConnection::event;
    switch (h.what) {
    case event::errorText: heardErrors(h.text); break;
    case event::ended:
        // Whatever was given to it is over.
        if (const std::string rest = tracker.forget(); !rest.empty())
            tell(report::gnuplotError, rest);
        waitingPlot = 0;
        interruptible.clear();
        if (interrupted) {
            // The interrupt came as it went back to read, which ends it:
            // the stop is done by a new gnuplot.
            interrupted = false;
            gnuplot.restart();
            finishStop();
            break;
        }
        interrupted = false;
        reportWorking();
        say({diagnostic::id::gnuplotEnded, formField::none, std::to_string(h.status)}, report::gnuplotEnded);
        if (h.dropped > 0)
            say({diagnostic::id::commandsDropped, formField::none, std::to_string(h.dropped)}, report::gnuplotEnded);
        lastWaiting = 0;
        break;
    case event::started:
        if (restarted)
            restarted();
        say({diagnostic::id::gnuplotRestarted, formField::none, {}}, report::gnuplotStarted);
        break;
    case event::startFailed:
        say({diagnostic::id::gnuplotRestartFailed, formField::none, {}}, report::gnuplotEnded);
        break;
    case event::refused:
        say({diagnostic::id::commandRefused, formField::none, shortened(h.text)}, report::dropped);
        break;
    }
}

void gnuplotSession::heardErrors(const std::string &text)
{
    busyTracker::heard what;
    const int before = tracker.running();
    const std::string shown = tracker.read(text, what);
    if (!shown.empty())
        tell(report::gnuplotError, shown);
    if (what.rejected) {
        // Its markers go unheard: it reads them as something else.
        tracker.forget();
        say({diagnostic::id::markerRejected, formField::none, {}}, report::diagnostic);
    }
    if (interrupted && what.stopped > 0) {
        finishStop();
        return;
    }
    if (!interrupted && tracker.running() != before) {
        interruptible.erase(interruptible.begin(), interruptible.upper_bound(tracker.running() - 1));
        if (!tracker.busy())
            interruptible.clear();
        gnuplot.resume();
        reportWaiting();
    }
    reportWorking();
}

void gnuplotSession::reportWorking()
{
    if (busy() == wasBusy)
        return;
    wasBusy = busy();
    tell(report::working, wasBusy ? "1" : "0");
    // What waited may go now.
    if (!wasBusy)
        reportWaiting();
}

bool gnuplotSession::stop()
{
    if (!busy())
        return false;
    if (interrupted)
        return true;
    tell(report::stopping, std::string());
    // Its word that it is done may be there already: then nothing is
    // interrupted, since an interrupt while it reads would end it.
    gnuplot.readErrors();
    if (!busy()) {
        say({diagnostic::id::stopped, formField::none, {}}, report::notice);
        return true;
    }
    const int running = tracker.running();
    waitingPlot = 0;
    tracker.dropBeyond(running);
    if (const std::size_t dropped = gnuplot.dropWaiting(); dropped > 0)
        say({diagnostic::id::commandsDropped, formField::none, std::to_string(dropped)}, report::notice);
    const auto found = interruptible.find(running);
    if (found != interruptible.end() && found->second && gnuplot.interrupt(workMarkers::afterStop(running))) {
        interrupted = true;
        reportWaiting();
        return true;
    }
    replaceGnuplot();
    return true;
}

void gnuplotSession::stopOverdue()
{
    if (interrupted)
        replaceGnuplot();
}

void gnuplotSession::replaceGnuplot()
{
    // Its end is part of the stop, not news of its own.
    interrupted = false;
    tracker.forget();
    interruptible.clear();
    gnuplot.restart();
    finishStop();
}

void gnuplotSession::finishStop()
{
    interrupted = false;
    tracker.forget();
    interruptible.clear();
    gnuplot.resume();
    say({diagnostic::id::stopped, formField::none, {}}, report::notice);
    reportWorking();
}

void gnuplotSession::reportWaiting()
{
    // Said when gnuplot starts to lag behind in reading and when it has
    // caught up; what waits while it works is no lag.
    const std::size_t waiting = gnuplot.holding() ? 0 : gnuplot.pending();
    if ((waiting == 0) == (lastWaiting == 0))
        return;
    lastWaiting = waiting;
    tell(report::waiting, std::to_string(waiting));
}

void gnuplotSession::startIfEnded()
{
    if (opened)
        gnuplot.send(std::string());
}

void gnuplotSession::send(const composition &steps, bool canInterrupt) { sendWork(steps, canInterrupt); }

bool gnuplotSession::plotWaits() const
{
    return waitingPlot > 0 && waitingPlot == tracker.lastBegun() && gnuplot.lastWaiting();
}

void gnuplotSession::sendPlot(const composition &steps, bool canInterrupt, bool replacing)
{
    if (replacing) {
        sendWork(steps, canInterrupt, waitingPlot);
        return;
    }
    const int serial = sendWork(steps, canInterrupt);
    waitingPlot = serial > 0 && tracker.running() != serial ? serial : 0;
}

int gnuplotSession::sendWork(const composition &steps, bool canInterrupt, int replacing)
{
    // A gnuplot that ended is replaced before anything is said of the work.
    if (opened && !steps.commands().empty())
        gnuplot.send(std::string());
    std::string work;
    for (const composition::step &step : steps.steps) {
        if (const auto *note = std::get_if<diagnostic>(&step)) {
            say(*note, note->isComplaint() ? report::diagnostic : report::notice);
            continue;
        }
        const auto &line = std::get<composedLine>(step);
        work += line.text;
        history.push_back(line);
        if (history.size() > historyLength)
            history.pop_front();
        // Marker lines are Tabor's own business, not the conversation's.
        if (line.echoed && !workMarkers::isMarkerLine(line.text))
            say(line.text, report::sent);
        else
            tell(report::sent, line.text);
    }
    if (work.empty() || !opened)
        return 0;
    if (replacing > 0) {
        say({diagnostic::id::waitingPlotReplaced, formField::none, {}}, report::notice);
        gnuplot.replaceLast(work + workMarkers::after(replacing));
        interruptible[replacing] = canInterrupt;
        reportWaiting();
        return replacing;
    }
    // Numbered only once it is sure to go: a refused work has no marker.
    const int serial = tracker.lastBegun() + 1;
    if (!gnuplot.send(work + workMarkers::after(serial), true)) {
        reportWaiting();
        return 0;
    }
    tracker.begin();
    interruptible[serial] = canInterrupt;
    reportWorking();
    reportWaiting();
    return serial;
}

void gnuplotSession::say(const std::string &text, report kind)
{
    *echo << text << std::flush;
    tell(kind, text);
}

void gnuplotSession::say(const diagnostic &note, report kind)
{
    const std::string text = note.english();
    *echo << text << std::flush;
    tell(kind, text, &note);
}

void gnuplotSession::tell(report kind, const std::string &text, const diagnostic *note)
{
    if (listener)
        listener(kind, text, note);
}
