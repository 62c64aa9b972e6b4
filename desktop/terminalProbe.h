// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Asks the installed gnuplot, in a short process of its own, which
// terminals it provides. The plotting pipe is not involved, and nothing
// waits for the answer. Neither the start-up files nor GNUTERM speak into
// it.
class terminalProbe : public QObject
{
    Q_OBJECT

public:
    explicit terminalProbe(QObject *parent = nullptr);
    // A gnuplot that is still thinking is not waited for.
    ~terminalProbe() override;

    // Asks once; a second call does nothing.
    void start();

signals:
    // Only when gnuplot answered with a list; never when it failed.
    void answered(const QStringList &terminals);

private:
    void finish();

    QProcess *process;
    bool asked = false;
};
