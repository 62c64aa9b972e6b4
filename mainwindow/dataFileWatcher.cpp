#include "dataFileWatcher.h"

#include "gnuBridge.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

namespace {

// A file that keeps changing is plotted at most twice a second.
constexpr qint64 replotGapMs = 500;
// A change is plotted once the writer has had a moment to finish it.
constexpr int settleMs = 50;

} // namespace

dataFileWatcher::dataFileWatcher(gnuBridge *bridge, QObject *parent)
    : QObject(parent), bridge(bridge), watcher(new QFileSystemWatcher(this)), replotTimer(new QTimer(this))
{
    replotTimer->setSingleShot(true);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &dataFileWatcher::changedOnDisk);
    // Other files of the folder matter not; only the return of ours does.
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (fileGone)
            changedOnDisk();
    });
    connect(replotTimer, &QTimer::timeout, this, &dataFileWatcher::replot);
}

void dataFileWatcher::follow(const QString &file, bool replot)
{
    plottedFile = file;
    replotTimer->stop();
    fileGone = false;
    const QStringList watched = watcher->files() + watcher->directories();
    if (!watched.isEmpty())
        watcher->removePaths(watched);
    if (!replot || plottedFile.isEmpty())
        return;
    // The folder tells when a file that was being replaced is there again.
    watcher->addPath(QFileInfo(plottedFile).absolutePath());
    if (QFileInfo::exists(plottedFile))
        watcher->addPath(plottedFile);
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
    // While it is being replaced, the folder's next change brings it back.
    fileGone = !QFileInfo::exists(plottedFile);
    if (fileGone)
        return;
    // A file written anew is another file to the watcher.
    watcher->removePath(plottedFile);
    watcher->addPath(plottedFile);
    sinceReplot.start();
    bridge->doPlot(true);
}
