// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotExporter.h"

#include "exportComposer.h"
#include "exportFont.h"
#include "messageConsole.h"
#include "pngResolution.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sys/types.h>

// Runs each export so that the requested file appears only when it is complete. exportPlot() has
// gnuplot write a hidden temporary file under a new serial number and records the job in pending.
// The bridge's reports then pass through filter(), which gives gnuplot's error text to the watcher
// and each outcome to finish(). There the file's ending is checked, a PNG gets its resolution, and
// a rename puts the result in place. A job leaves pending when its outcome arrives or when gnuplot
// is stopped or ends, so its result is told once.
plotExporter::plotExporter(gnuBridge *bridge, messageConsole *console, QObject *parent)
    : QObject(parent), bridge(bridge), console(console)
{
}

void plotExporter::setTerminals(const QStringList &installed)
{
    terminals.clear();
    for (const QString &name : installed)
        terminals.push_back(name.toStdString());
}

QStringList plotExporter::formats() const
{
    QStringList offered;
    for (const exportFormat::row &row : exportFormat::rows())
        if (exportFormat::driverFor(row, terminals))
            offered << QString::fromUtf8(row.name);
    return offered;
}

void plotExporter::exportPlot(const exportRequest &request)
{
    const exportFormat::row *format = exportFormat::byName(request.format);
    // No driver is found when the format name is unknown, or when none of the installed terminals
    // can write a known format.
    const exportFormat::driver *driver = format ? exportFormat::driverFor(*format, terminals) : nullptr;
    if (!driver) {
        notWritten(request.file);
        return;
    }
    removeLeftovers(request.file);
    // The number is part of the temporary name, goes to the bridge with the export, and is the key
    // by which finish() finds the job again. It only counts up, so a late outcome cannot be taken
    // for a newer export's.
    const int serial = ++lastSerial;
    const std::string temporary =
        exportComposer::temporaryFor(request.file, long(QCoreApplication::applicationPid()), serial);
    exportRequest measured = request;
    measured.font = exportFont::metrics();
    if (!bridge->doExport(measured, *driver, temporary, serial)) {
        notWritten(request.file);
        return;
    }
    pending[serial] = {request, driver, temporary};
}

// Takes the process number out of each matching name and probes it with signal 0, which delivers
// nothing. Only ESRCH proves the process gone; EPERM means that it runs under another user, and
// its file stays.
void plotExporter::removeLeftovers(const std::string &target)
{
    // Exactly what temporaryFor() makes: .NAME.tabor-PID-SERIAL.
    static const QRegularExpression leftover(QStringLiteral("^\\..+\\.tabor-([1-9][0-9]{0,9})-[1-9][0-9]{0,9}$"));
    const QDir folder = QFileInfo(QString::fromStdString(target)).dir();
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral(".*.tabor-*")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = leftover.match(file.fileName());
        if (!match.hasMatch() || file.isSymLink())
            continue;
        // Ten digits can be more than pid_t holds: 9999999999 cut to 32 bits would ask about some
        // other process. The pattern already rules out 0, which kill() takes as the caller's own
        // process group.
        const qlonglong process = match.captured(1).toLongLong();
        if (process > std::numeric_limits<pid_t>::max())
            continue;
        // Only a process that no longer runs has left its file for good.
        if (::kill(pid_t(process), 0) == -1 && errno == ESRCH)
            QFile::remove(file.filePath());
    }
}

std::string plotExporter::filter(gnuBridge::report kind, const std::string &text)
{
    if (kind == gnuBridge::report::stopping) {
        // Whatever gnuplot still writes or says of them, they are not finished.
        for (const auto &[serial, open] : pending) {
            std::remove(open.temporary.c_str());
            stopped.push_back(open.temporary);
            notWritten(open.request.file, tr("stopped"));
        }
        // An outcome that still arrives for one of these finds no job in finish() and is dropped,
        // so that no export is reported twice.
        pending.clear();
        return text;
    }
    if (kind == gnuBridge::report::working && text == "0") {
        // An interrupted export may have opened its file again meanwhile.
        for (const std::string &temporary : stopped)
            std::remove(temporary.c_str());
        stopped.clear();
        return text;
    }
    if (kind == gnuBridge::report::gnuplotEnded) {
        watcher.ended();
        // Whatever it wrote of the exports still open is not finished.
        for (const auto &[serial, open] : pending) {
            std::remove(open.temporary.c_str());
            notWritten(open.request.file);
        }
        pending.clear();
        return text;
    }
    if (kind != gnuBridge::report::gnuplotError)
        return text;
    std::vector<exportWatcher::outcome> outcomes;
    std::string rest = watcher.read(text, outcomes);
    for (const exportWatcher::outcome &outcome : outcomes)
        finish(outcome);
    return rest;
}

void plotExporter::finish(const exportWatcher::outcome &outcome)
{
    const auto found = pending.find(outcome.serial);
    if (found == pending.end())
        return;
    // A copy, since erase() destroys the entry. The job is already out of pending when finished()
    // is emitted, so a slot may start another export.
    const job done = found->second;
    pending.erase(found);
    if (outcome.written && !isWhole(done)) {
        std::remove(done.temporary.c_str());
        notWritten(done.request.file, tr("the file gnuplot wrote is cut short; is the disk full?"));
        return;
    }
    if (outcome.written && putInPlace(done)) {
        report(done);
        return;
    }
    // Reached when gnuplot reported a failure or the file could not be put in place.
    std::remove(done.temporary.c_str());
    notWritten(done.request.file);
}

bool plotExporter::isWhole(const job &done)
{
    QFile file(QString::fromStdString(done.temporary));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the tail is read, or the whole of a shorter file. If the room were 100 bytes, a file of
    // 5000 would be read from 4900 on.
    const auto room = qint64(exportFormat::endingRoom);
    if (file.size() > room && !file.seek(file.size() - room))
        return false;
    const QByteArray end = file.readAll();
    return exportFormat::isFinished(*done.driver, std::string_view(end.constData(), std::size_t(end.size())));
}

bool plotExporter::putInPlace(const job &done)
{
    if (done.request.format == "PNG") {
        QFile file(QString::fromStdString(done.temporary));
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const QByteArray png = file.readAll();
        // An empty result counts as a failure. Reading has left the position at the end, hence the
        // seek to 0 before the marked image is written over the old one.
        const std::string marked =
            pngResolution::withResolution(png.toStdString(), exportComposer::resolutionOf(done.request));
        // Cut to the marked file's length: a chunk it replaced may have been longer.
        if (marked.empty() || !file.seek(0) ||
            file.write(marked.data(), qint64(marked.size())) != qint64(marked.size()) ||
            !file.resize(qint64(marked.size())))
            return false;
        file.close();
    }
    // Replaces an earlier file of that name in one step.
    return std::rename(done.temporary.c_str(), done.request.file.c_str()) == 0;
}

void plotExporter::report(const job &done)
{
    const exportRequest &r = done.request;
    const QString file = QString::fromStdString(r.file);
    const QString onDisk = QLocale().formattedDataSize(QFileInfo(file).size());
    QString size;
    if (r.format == "PNG") {
        const QSize pixels = QImageReader(file).size();
        size = tr("%1 × %2 pixels at %3 dpi")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .arg(exportComposer::resolutionOf(r));
    } else {
        // Six significant digits without trailing zeros: a width of 10.0 is shown as 10, one of
        // 2.54 keeps its decimals.
        size = tr("%1 × %2 %3")
                   .arg(QLocale().toString(r.width, 'g', 6), QLocale().toString(r.height, 'g', 6),
                        QCoreApplication::translate("exportDialog", exportFormat::unitOf(r.unit).name));
    }
    console->add(messageConsole::diagnostic,
                 tr("Exported %1: %2, %3, %4.\n").arg(file, QString::fromStdString(r.format), onDisk, size));
    console->showQuietly();
    emit finished(file, true);
}

// Tells a failure, with its reason if there is one: "a.png not written: stopped." Removing a
// temporary file is left to the caller.
void plotExporter::notWritten(const std::string &file, const QString &why)
{
    const QString name = QString::fromStdString(file);
    console->add(messageConsole::diagnostic,
                 why.isEmpty() ? tr("%1 not written.\n").arg(name) : tr("%1 not written: %2.\n").arg(name, why));
    console->showQuietly();
    emit finished(name, false);
}
