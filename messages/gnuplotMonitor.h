// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuBridge.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QTimer;
class gnuplotChannels;
class messageConsole;

// Keeps the console in step with the bridge: every report goes to the
// console; gnuplot's standard error is read from the event loop whenever
// it has something, which also opens the console, and commands that wait
// for gnuplot are handed over whenever its input has room, so that the
// window never waits for gnuplot.
class gnuplotMonitor : public QObject
{
    Q_OBJECT

public:
    gnuplotMonitor(gnuBridge *bridge, messageConsole *console, QObject *parent);
    ~gnuplotMonitor() override;

    // Takes gnuplot's standard error in place of the console, which it
    // then feeds itself.
    void setErrorReader(std::function<void(const std::string &)> reader);

    // Sees every report before the console and the error reader, after
    // the filters added before it; what it returns is shown in place of
    // the text, and gnuplot's text that it takes whole goes nowhere else.
    using reportFilter = std::function<std::string(gnuBridge::report, const std::string &)>;
    void addReportFilter(reportFilter filter);

signals:
    // gnuplot began or ended to work on what it was given.
    void busyChanged(bool busy);

private:
    // What the bridge reports, shown; the filters have seen it first.
    void told(gnuBridge::report kind, const std::string &heard, const diagnostic *note);
    // gnuplot started, ended, or dropped what waited for it.
    void gnuplotEvent(gnuBridge::report kind, const QString &shown);
    // What waits for gnuplot and whether it works.
    void workEvent(gnuBridge::report kind, const std::string &text, const QString &shown);

    gnuBridge *bridge;
    messageConsole *console;
    std::function<void(const std::string &)> errorReader;
    std::vector<reportFilter> filters;
    gnuplotChannels *channels;
    // Runs while an interrupt has time to stop gnuplot.
    QTimer *stopPatience;
};
