// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportWatcher.h"
#include "gnuBridge.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

class messageConsole;

// Runs exports: sends each through the bridge, learns from gnuplot's
// standard error when its file is finished (or failed), and only then
// puts the file in place and says so in the console. A failed export
// leaves an earlier file of that name as it was.
class plotExporter : public QObject
{
    Q_OBJECT

public:
    plotExporter(gnuBridge *bridge, messageConsole *console, QObject *parent);

    // The installed gnuplot's terminals; until they are known every format
    // is offered with its first terminal.
    void setTerminals(const QStringList &installed);
    // The formats the installed gnuplot can write.
    QStringList formats() const;

    void exportPlot(const exportRequest &request);

    // Every report of the bridge passes here before the console: the
    // export markers are taken out of gnuplot's standard error.
    std::string filter(gnuBridge::report kind, const std::string &text);

signals:
    // Once the export of file is over: written in place, or not.
    void finished(const QString &file, bool written);

private:
    struct job {
        exportRequest request;
        const exportFormat::driver *driver;
        std::string temporary;
    };
    // Removes the hidden files beside target that exports of a Tabor that
    // ended before they were finished have left.
    static void removeLeftovers(const std::string &target);
    void finish(const exportWatcher::outcome &outcome);
    // Puts the finished temporary file in place; false when it could not.
    bool putInPlace(const job &done);
    // gnuplot finished the temporary file: a full disk cuts it short
    // without a word from gnuplot.
    static bool isWhole(const job &done);
    void report(const job &done);
    void notWritten(const std::string &file, const QString &why = QString());

    gnuBridge *bridge;
    messageConsole *console;
    std::vector<std::string> terminals;
    exportWatcher watcher;
    std::map<int, job> pending;
    // The temporary files of stopped exports, removed again once gnuplot is idle.
    std::vector<std::string> stopped;
    int lastSerial = 0;
};
