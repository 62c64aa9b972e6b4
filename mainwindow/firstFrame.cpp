// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstFrame.h"

#include <QEvent>
#include <QWidget>

// Filters the window's events until the first paint, then queues one call of the given function
// and deletes itself once that call has returned.
firstFrame::firstFrame(QWidget *window, std::function<void()> then) : QObject(window), then(std::move(then))
{
    window->installEventFilter(this);
}

bool firstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && then) {
        watched->removeEventFilter(this);
        // Queued: after this paint has finished.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> now = std::move(then);
                // A moved-from std::function holds an unspecified value, and the test in
                // eventFilter() needs it empty.
                then = nullptr;
                now();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
