// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probeReport.h"

#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

namespace {

// Appends a probe run's figures to a result file. A filter on the window reads the clock at its
// first paint event. The callback it queues writes that time and the memory sizes, then runs the
// caller's continuation.
class firstPaint : public QObject
{
public:
    firstPaint(QWidget *window, std::function<void(qint64)> seen) : QObject(window), seen(std::move(seen))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && seen) {
            // For counting the instructions up to the first paint, and
            // not one after it.
            if (qEnvironmentVariableIsSet("TABOR_PROBE_EXIT_AT_PAINT"))
                std::_Exit(0);
            timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            auto done = std::move(seen);
            // A moved-from std::function may still test true, so this reset is what makes later
            // paints skip the branch.
            seen = nullptr;
            // After this paint has finished.
            QMetaObject::invokeMethod(
                this, [done, ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec] { done(ns); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(qint64)> seen;
};

// Expects the label with its colon: for "VmRSS:", a line "VmRSS:   5120 kB" gives 5120. An
// unreadable file or a missing label gives -1.
long statusField(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

probeReport::probeReport(QString path) : path(std::move(path)) {}

void probeReport::atFirstPaint(QWidget *window, std::function<void()> then)
{
    // The window owns the filter as its parent. The lambda keeps this, so the report must live
    // until the queued call has run.
    new firstPaint(window, [this, then = std::move(then)](qint64 ns) {
        line(QString("paint_ns %1").arg(ns));
        memory("startup");
        then();
    });
}

void probeReport::memory(const char *name)
{
    line(QString("%1_rss_kb %2\n%1_hwm_kb %3").arg(name).arg(statusField("VmRSS:")).arg(statusField("VmHWM:")));
}

void probeReport::line(const QString &text)
{
    // Opened anew on each call, so the text is flushed and the file closed on return.
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&file) << text << "\n";
}
