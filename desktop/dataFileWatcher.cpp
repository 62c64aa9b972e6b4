// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileWatcher.h"

#include "gnuBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

namespace {

// A change is plotted once the writer has had a moment to finish it.
constexpr int settleMs = 50;

} // namespace

dataFileWatcher::dataFileWatcher(gnuBridge *bridge, QObject *parent)
    : QObject(parent), bridge(bridge), watcher(new QFileSystemWatcher(this)), replotTimer(new QTimer(this))
{
    setObjectName("dataFileWatcher");
    watcher->setObjectName("dataFileWatcherPaths");
    replotTimer->setSingleShot(true);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &dataFileWatcher::changedOnDisk);
    // Other files of the folder matter not; only the return of ours does.
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (fileGone)
            changedOnDisk();
    });
    connect(replotTimer, &QTimer::timeout, this, &dataFileWatcher::replot);
}

QStringList dataFileWatcher::filesOf(const plotSettings &plotted)
{
    QStringList files;
    // "none" is no file to Plot either.
    if (plotted.plotFileFlag == 1 && plotted.plotFilename != "none")
        files << QString::fromStdString(plotted.plotFilename);
    for (const plotCurve &curve : plotted.curves)
        if (curve.kind == plotCurve::source::file)
            files << QString::fromStdString(curve.text);
    return files;
}

void dataFileWatcher::follow(const QStringList &files, bool replot)
{
    followed.clear();
    present.clear();
    replotTimer->stop();
    fileGone = false;
    const QStringList watched = watcher->files() + watcher->directories();
    if (!watched.isEmpty())
        watcher->removePaths(watched);
    if (!replot)
        return;
    // Two names of one file (a relative one, one with "..") are one file.
    QStringList folders;
    for (const QString &file : files) {
        if (file.isEmpty())
            continue;
        const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        if (followed.contains(path))
            continue;
        followed << path;
        if (!folders.contains(QFileInfo(path).absolutePath()))
            folders << QFileInfo(path).absolutePath();
    }
    if (followed.isEmpty())
        return;
    // The folder tells when a file that was being replaced is there again.
    watcher->addPaths(folders);
    for (const QString &path : followed)
        if (QFileInfo::exists(path))
            present << path;
    if (!present.isEmpty())
        watcher->addPaths(present);
}

void dataFileWatcher::changedOnDisk()
{
    if (replotTimer->isActive())
        return;
    const qint64 sinceLast = sinceReplot.isValid() ? sinceReplot.elapsed() : replotGapMs;
    replotTimer->start(int(std::max<qint64>(settleMs, replotGapMs - sinceLast)));
}

void dataFileWatcher::replot()
{
    // While a file that was there is being replaced, its folder's next
    // change brings it back.
    fileGone =
        !std::all_of(present.begin(), present.end(), [](const QString &path) { return QFileInfo::exists(path); });
    if (fileGone)
        return;
    sinceReplot.start();
    bridge->doPlot(true);
    // A file written anew is another file to the watcher; the files are
    // those this plot read.
    follow(filesOf(bridge->settingsInForce()), true);
}
