// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "busyIndicator.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

busyIndicator::busyIndicator(QMenuBar *bar, QAction *stop, QObject *parent)
    : QObject(parent), bar(bar), stop(stop), delay(new QTimer(this))
{
    setObjectName("busyIndicator");
    delay->setSingleShot(true);
    delay->setInterval(showAfterMs);
    connect(delay, &QTimer::timeout, this, &busyIndicator::showLabel);
    stop->setEnabled(false);
}

void busyIndicator::setShowAfter(int ms) { delay->setInterval(ms); }

void busyIndicator::setBusy(bool busy)
{
    stop->setEnabled(busy);
    if (busy) {
        // A repeated setBusy(true) must not restart a running delay, or calls closer together than
        // the interval would keep the label away.
        if (!delay->isActive() && !(label && label->isVisible()))
            delay->start();
        return;
    }
    // Work that ends after 400 ms of a 1000 ms delay so never shows the label.
    delay->stop();
    if (label)
        label->hide();
}

void busyIndicator::showLabel()
{
    // Later calls reuse the label, so the corner widget is set once.
    if (!label) {
        label = new QLabel(tr("gnuplot is working…"), bar);
        label->setObjectName("busyLabel");
        label->setContentsMargins(0, 0, 6, 0);
        bar->setCornerWidget(label, Qt::TopRightCorner);
    }
    label->show();
}
