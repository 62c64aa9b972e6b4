// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "convertedCopies.h"

#include "dataFileText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int bitsOf(const dataFileLayout::conversion &what) { return (what.lineFeeds ? 1 : 0) | (what.toUtf8 ? 2 : 0); }

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// A copy's name: twelve hex digits, then the original's file name.
bool isCopyName(const QString &name)
{
    static const QRegularExpression copyName("^[0-9a-f]{12}-[^/]+$");
    return copyName.match(name).hasMatch();
}

// Makes the folders of path that are missing, each the owner's alone
// whatever the umask; false with errno when one cannot be made.
bool makePrivatePath(const QString &path)
{
    QStringList missing;
    struct stat info;
    for (QString at = QDir::cleanPath(path); ::lstat(encoded(at).constData(), &info) != 0; at = QFileInfo(at).path()) {
        if (errno != ENOENT)
            return false;
        missing.prepend(at);
    }
    for (const QString &folder : missing) {
        if (::mkdir(encoded(folder).constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        const int changed = ::fchmod(fd, 0700);
        ::close(fd);
        if (changed != 0)
            return false;
    }
    return true;
}

// Whether the run whose record is at path still runs: it holds the
// record locked while it lasts, and the lock goes with it however it ends.
bool runEnded(const QString &path, int &fd)
{
    fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    return fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
}

} // namespace

convertedCopies::convertedCopies(QObject *parent, qint64 noticeSize) : QObject(parent), noticeSize(noticeSize) {}

convertedCopies::~convertedCopies()
{
    for (const auto &[original, kept] : copies)
        ::unlink(kept.copy.c_str());
    if (runLock >= 0) {
        ::unlink(encoded(runRecord).constData());
        ::close(runLock);
    }
}

QString convertedCopies::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted";
}

std::string convertedCopies::copyOf(const std::string &path, const dataFileLayout::conversion &what)
{
    const QString original = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const key asked{encoded(original).toStdString(), bitsOf(what)};
    // Taken before the bytes are read: a change while they are read shows
    // at the next call.
    const dataFileHead::stamp now = dataFileHead::stampOf(asked.first);
    auto kept = copies.find(asked);
    if (kept != copies.end() && kept->second.settled && kept->second.original == now &&
        dataFileHead::stampOf(kept->second.copy) == kept->second.written)
        return kept->second.copy;
    if (kept != copies.end()) {
        // Whatever is at its name now, a link too, goes and is not followed.
        ::unlink(kept->second.copy.c_str());
        copies.erase(kept);
    }
    if (!now.exists || now.size > std::uintmax_t(dataFileLayout::copyLimit))
        return std::string();
    QFile in(original);
    if (!in.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = in.read(dataFileLayout::copyLimit + 1);
    if (bytes.size() > dataFileLayout::copyLimit)
        return std::string();
    const std::string text =
        dataFileText::converted(std::string_view(bytes.constData(), std::size_t(bytes.size())), what);

    const QString refusal = readyFolder();
    if (!refusal.isEmpty()) {
        if (refusal != lastRefusal)
            emit refused(refusal);
        lastRefusal = refusal;
        return std::string();
    }
    lastRefusal.clear();
    // One copy for each file and conversion and each Tabor, named so that
    // two files of one name differ.
    const QString hash = QCryptographicHash::hash(original.toUtf8() + '\0' + QByteArray::number(asked.second) + '\0' +
                                                      runName.toLatin1(),
                                                  QCryptographicHash::Sha1)
                             .toHex()
                             .left(12);
    const QString name = hash + "-" + QFileInfo(original).fileName();
    const QString copy = folder() + "/" + name;
    if (!recordCopy(name) || !write(copy, text))
        return std::string();
    made m;
    m.copy = encoded(copy).toStdString();
    m.original = now;
    m.written = dataFileHead::stampOf(m.copy);
    m.settled = m.written.exists && now.modifiedNs < m.written.modifiedNs;
    std::string made = copies.insert_or_assign(asked, m).first->second.copy;
    tellSize();
    return made;
}

QString convertedCopies::readyFolder()
{
    const QString copies = folder();
    const QString runs = copies + "/runs";
    QString why;
    for (const QString &path : {copies, runs}) {
        if (!why.isEmpty())
            break;
        if (!makePrivatePath(path)) {
            const QString error = QString::fromLocal8Bit(strerror(errno));
            why = tr("The cache folder %1 cannot be made (%2).").arg(path, error);
        } else {
            why = unsafeBecause(path);
        }
    }
    if (why.isEmpty())
        why = startRun(runs);
    if (!why.isEmpty())
        return why + " " +
               tr("Tabor writes no converted copies there: the files that need one are plotted as they are.");
    clearEndedRuns(runs);
    return QString();
}

QString convertedCopies::unsafeBecause(const QString &path)
{
    struct stat info;
    if (::lstat(encoded(path).constData(), &info) != 0) {
        const QString error = QString::fromLocal8Bit(strerror(errno));
        return tr("The cache folder %1 cannot be read (%2).").arg(path, error);
    }
    if (S_ISLNK(info.st_mode))
        return tr("The cache folder %1 is a symbolic link.").arg(path);
    if (!S_ISDIR(info.st_mode))
        return tr("The cache folder %1 is not a folder.").arg(path);
    if (info.st_uid != ::geteuid())
        return tr("The cache folder %1 belongs to another user.").arg(path);
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return tr("Others may write to the cache folder %1.").arg(path);
    // One's own folder that others may read or enter is made one's alone.
    if ((info.st_mode & 077) != 0) {
        const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const bool changed = fd >= 0 && ::fchmod(fd, 0700) == 0;
        const QString error = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0)
            ::close(fd);
        if (!changed)
            return tr("The cache folder %1 cannot be made private (%2).").arg(path, error);
    }
    return QString();
}

QString convertedCopies::startRun(const QString &runs)
{
    if (runLock >= 0)
        return QString();
    // Locked before it has its name, so that no one takes it for the
    // record of a run that ended.
    QTemporaryFile fresh(runs + "/.run-XXXXXX");
    if (!fresh.open())
        return tr("No record of this Tabor's copies can be written in %1 (%2).").arg(runs, fresh.errorString());
    const QString name = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    const QString record = runs + "/" + name + ".run";
    int lock = -1;
    if (::flock(fresh.handle(), LOCK_EX | LOCK_NB) != 0 || (lock = ::fcntl(fresh.handle(), F_DUPFD_CLOEXEC, 0)) < 0 ||
        ::rename(encoded(fresh.fileName()).constData(), encoded(record).constData()) != 0) {
        const QString error = QString::fromLocal8Bit(strerror(errno));
        if (lock >= 0)
            ::close(lock);
        return tr("No record of this Tabor's copies can be written in %1 (%2).").arg(runs, error);
    }
    fresh.setAutoRemove(false);
    runLock = lock;
    runRecord = record;
    runName = name;
    return QString();
}

bool convertedCopies::recordCopy(const QString &name)
{
    if (recorded.count(name) != 0)
        return true;
    // Listed before it exists, so that a Tabor that ends at any moment
    // leaves no copy that its record does not name.
    const QByteArray line = encoded(name) + '\n';
    if (::write(runLock, line.constData(), std::size_t(line.size())) != line.size())
        return false;
    recorded.insert(name);
    return true;
}

void convertedCopies::clearEndedRuns(const QString &runs) const
{
    const QString copiesFolder = folder();
    for (const QString &entry : QDir(runs).entryList({"*.run"}, QDir::Files | QDir::System | QDir::NoSymLinks)) {
        const QString record = runs + "/" + entry;
        if (record == runRecord)
            continue;
        int fd = -1;
        if (runEnded(record, fd)) {
            QFile listed;
            if (listed.open(fd, QIODevice::ReadOnly)) {
                // A record lists a few names a line each; more is no record of ours.
                for (const QByteArray &line : listed.read(1 << 20).split('\n')) {
                    const QString name = QFile::decodeName(line);
                    if (isCopyName(name))
                        ::unlink(encoded(copiesFolder + "/" + name).constData());
                }
            }
            ::unlink(encoded(record).constData());
        }
        if (fd >= 0)
            ::close(fd);
    }
}

bool convertedCopies::write(const QString &copy, const std::string &text) const
{
    // A fresh file that only its owner reads, renamed over whatever is at
    // the copy's name: a link there is replaced, never written through.
    QTemporaryFile out(QFileInfo(copy).path() + "/.copy-XXXXXX");
    if (!out.open() || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.flush())
        return false;
    if (::rename(encoded(out.fileName()).constData(), encoded(copy).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}

void convertedCopies::tellSize()
{
    qint64 total = 0;
    const QFileInfoList held = QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : held)
        if (!file.isSymLink())
            total += file.size();
    qint64 own = 0;
    for (const auto &[original, kept] : copies)
        own += qint64(kept.written.size);
    // Told as it passes each multiple of the notice size.
    const qint64 step = total / noticeSize;
    if (step > toldStep) {
        const QLocale locale;
        emit noticed(tr("The converted copies in %1 take %2, %3 of them this Tabor's; each Tabor removes its own "
                        "copies when it ends.")
                         .arg(folder(), locale.formattedDataSize(total), locale.formattedDataSize(own)));
    }
    toldStep = step;
}
