// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotMonitor.h"

#include "diagnosticWording.h"
#include "gnuBridge.h"
#include "gnuplotChannels.h"
#include "messageConsole.h"

#include <QTimer>

// Stands between the bridge and the console: each report from the bridge arrives in told(), passes
// through the filters in order and is then sent on by its kind. Reports about gnuplot's life and
// work also steer the channels, which call back into the bridge when a descriptor is ready, and
// the timer that limits how long an interrupt may take. The channels and the timer are children of
// the monitor, while the bridge and the console are only pointed to.
gnuplotMonitor::gnuplotMonitor(gnuBridge *bridge, messageConsole *console, QObject *parent)
    : QObject(parent),
      bridge(bridge),
      console(console),
      channels(new gnuplotChannels({[bridge] { return bridge->gnuplotErrorChannel(); },
                                    [bridge] { bridge->readGnuplotErrors(); },
                                    [bridge] { return bridge->gnuplotInputChannel(); },
                                    [bridge] { bridge->writeToGnuplot(); }},
                                   this)),
      stopPatience(new QTimer(this))
{
    stopPatience->setSingleShot(true);
    stopPatience->setInterval(gnuBridge::stopPatienceMs);
    connect(stopPatience, &QTimer::timeout, this, [bridge] { bridge->stopOverdue(); });
    bridge->setDetailedReporter(
        [this](gnuBridge::report kind, const std::string &heard, const diagnostic *note) { told(kind, heard, note); });
    // A gnuplot may run already; if none does, this call watches nothing and the gnuplotStarted
    // report calls watch() later.
    channels->watch();
}

// The reporter captures this, so it must not be called once the monitor is gone. The bridge has to
// be alive still at this point.
gnuplotMonitor::~gnuplotMonitor() { bridge->setReporter(nullptr); }

void gnuplotMonitor::told(gnuBridge::report kind, const std::string &heard, const diagnostic *note)
{
    // Each filter gets what the one before it returned, so the order in which they were added
    // matters. For a report with a note the console line is built from the note, and the filtered
    // text does not change it.
    std::string text = heard;
    for (const reportFilter &filter : filters)
        text = filter(kind, text);
    if (kind == gnuBridge::report::gnuplotError && text.empty())
        return;
    // Tabor's own words in the user's language; gnuplot's as they are.
    const QString shown = note ? diagnosticWording::text(*note) : QString::fromStdString(text);
    switch (kind) {
    case gnuBridge::report::sent: console->add(messageConsole::sentLine, shown); break;
    case gnuBridge::report::diagnostic:
        console->add(messageConsole::diagnostic, shown);
        console->showQuietly();
        break;
    case gnuBridge::report::notice: console->add(messageConsole::diagnostic, shown); break;
    case gnuBridge::report::gnuplotError:
        // The reader gets the filtered text itself; the console is opened in either case.
        if (errorReader)
            errorReader(text);
        else
            console->add(messageConsole::gnuplotOutput, shown);
        console->showQuietly();
        break;
    case gnuBridge::report::gnuplotEnded:
    case gnuBridge::report::gnuplotStarted:
    case gnuBridge::report::dropped: gnuplotEvent(kind, shown); break;
    case gnuBridge::report::waiting:
    case gnuBridge::report::working:
    case gnuBridge::report::stopping: workEvent(kind, text, shown); break;
    }
}

void gnuplotMonitor::gnuplotEvent(gnuBridge::report kind, const QString &shown)
{
    // Nothing more is read from a gnuplot that ended; a new one is watched.
    if (kind == gnuBridge::report::gnuplotEnded)
        channels->unwatch();
    console->add(messageConsole::gnuplotEvent, shown);
    console->showQuietly();
    if (kind == gnuBridge::report::gnuplotStarted)
        channels->watch();
}

void gnuplotMonitor::workEvent(gnuBridge::report kind, const std::string &text, const QString &shown)
{
    switch (kind) {
    case gnuBridge::report::waiting:
        // The text is the number of waiting bytes in decimal: "0" says that all was read, "512"
        // gives "512 bytes wait".
        console->add(messageConsole::gnuplotEvent, text == "0"
                                                       ? tr("gnuplot has read everything that waited for it.\n")
                                                       : tr("%1 bytes wait for gnuplot to read them.\n").arg(shown));
        channels->followInput();
        break;
    case gnuBridge::report::working:
        // Work has ended, so an interrupt still being timed has done its job; left running, the
        // timer would call stopOverdue() for nothing.
        if (text == "0")
            stopPatience->stop();
        channels->followInput();
        emit busyChanged(text == "1");
        break;
    // Starting a running timer begins its interval anew, so a further stopping report extends the
    // wait.
    case gnuBridge::report::stopping: stopPatience->start(); break;
    default: break;
    }
}

void gnuplotMonitor::addReportFilter(reportFilter filter) { filters.push_back(std::move(filter)); }

void gnuplotMonitor::setErrorReader(std::function<void(const std::string &)> reader)
{
    errorReader = std::move(reader);
}
