// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;
class gnuBridge;
struct plotSettings;

// Plots again whenever a data file that the last Plot read changes on
// disk, while replotting is chosen: at most twice a second, once the
// writer has had a moment to finish, and again when a file that was
// replaced is back.
class dataFileWatcher : public QObject
{
    Q_OBJECT

public:
    dataFileWatcher(gnuBridge *bridge, QObject *parent);

    // The files that a plot of plotted reads, as the user named them
    // (never their converted copies): the form's when it is plotted, then
    // each added file curve's.
    static QStringList filesOf(const plotSettings &plotted);
    // The files of the last Plot (none before the first) and whether to
    // replot them; a file named twice is followed once, and a file no
    // longer given is no longer followed.
    void follow(const QStringList &files, bool replot);
    // Whether a file is followed, to be plotted again when it changes.
    bool replots() const { return !followed.isEmpty(); }
    // The least time between two plots of a file that keeps changing.
    void setReplotGap(int ms) { replotGapMs = ms; }

private:
    void changedOnDisk();
    void replot();

    gnuBridge *bridge;
    QFileSystemWatcher *watcher;
    QTimer *replotTimer;
    QElapsedTimer sinceReplot;
    // Absolute, each once.
    QStringList followed;
    // Those that were there at the last plot.
    QStringList present;
    // One of those was missing when last looked at.
    bool fileGone = false;
    // A file that keeps changing is plotted at most twice a second.
    qint64 replotGapMs = 500;
};
