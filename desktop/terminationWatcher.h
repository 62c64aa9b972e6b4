// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a signal of the event loop, so
// that the run ends as by Quit instead of in the middle of anything.
class terminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit terminationWatcher(QObject *parent = nullptr);
    ~terminationWatcher() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier *notifier = nullptr;
};
