#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;
class gnuBridge;

// Plots again whenever the data file of the last Plot changes on disk,
// while replotting is chosen: at most twice a second, once the writer
// has had a moment to finish, and again when a file that was replaced
// is back.
class dataFileWatcher : public QObject
{
    Q_OBJECT

public:
    dataFileWatcher(gnuBridge *bridge, QObject *parent);

    // The file of the last Plot (empty: none) and whether to replot it.
    void follow(const QString &file, bool replot);

private:
    void changedOnDisk();
    void replot();

    gnuBridge *bridge;
    QFileSystemWatcher *watcher;
    QTimer *replotTimer;
    QElapsedTimer sinceReplot;
    QString plottedFile;
    // The plotted file was missing when last looked at.
    bool fileGone = false;
};
