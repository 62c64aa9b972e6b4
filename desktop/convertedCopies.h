// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileHead.h"
#include "dataFileLayout.h"

#include <QObject>
#include <QString>

#include <map>
#include <set>
#include <string>
#include <utility>

// Copies of data files that gnuplot would read wrong, converted as their
// layout asks (line feeds for carriage returns alone, Latin-1 text in
// UTF-8): one copy per file and conversion in the cache location, kept
// while the file and the copy stay as they were and made again once
// either changed, removed when this ends.
//
// The copies hold the user's data: the folder is the owner's alone and
// each copy is written beside its name and renamed into place, so that
// nothing found at the name is written through. Tabors that share a cache
// each make copies of their own, listed in a record of the run that the
// running Tabor keeps locked; a record no one locks belongs to a Tabor
// that ended without removing its copies, which the next copy made clears.
class convertedCopies : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultNoticeSize = 256LL << 20;

    // Says how much the cache holds as it passes each multiple of
    // noticeSize bytes.
    explicit convertedCopies(QObject *parent = nullptr, qint64 noticeSize = defaultNoticeSize);
    ~convertedCopies() override;

    // The copy's path, or empty when the file is larger than
    // dataFileLayout::copyLimit, cannot be read or copied, or the cache
    // folder is not safe to write to.
    std::string copyOf(const std::string &path, const dataFileLayout::conversion &what);

    // Where the copies are written.
    static QString folder();

signals:
    // How much the cache holds, as it passed a multiple of the notice size.
    void noticed(const QString &text);
    // Why no copy can be written to the cache folder; said again only once
    // the folder was sound in between or fails otherwise.
    void refused(const QString &text);

private:
    struct made {
        std::string copy;
        // The original as it was before it was read.
        dataFileHead::stamp original;
        // The copy as it was written.
        dataFileHead::stamp written;
        // The original was last written in an earlier tick than its copy:
        // one written again within the tick it was read in could keep its
        // stamp.
        bool settled = false;
    };
    // The original's absolute path and the conversion, as bits.
    using key = std::pair<std::string, int>;

    // Empty when copies can be written to folder(), else why not.
    QString readyFolder();
    static QString unsafeBecause(const QString &path);
    QString startRun(const QString &runs);
    bool recordCopy(const QString &name);
    void clearEndedRuns(const QString &runs) const;
    bool write(const QString &copy, const std::string &text) const;
    void tellSize();

    std::map<key, made> copies;
    // The names this run's record lists.
    std::set<QString> recorded;
    qint64 noticeSize;
    // How many times the notice size the cache held when last seen.
    qint64 toldStep = 0;
    QString lastRefusal;
    // This run's record, locked while it lasts.
    QString runRecord;
    QString runName;
    int runLock = -1;
};
