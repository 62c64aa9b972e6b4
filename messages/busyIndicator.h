// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QLabel;
class QMenuBar;
class QTimer;

// Shows that gnuplot works: the Stop item is enabled at once, and once
// gnuplot has worked for a second a label in the menu bar's corner says
// so, where it covers nothing of the form and the caption stays.
class busyIndicator : public QObject
{
    Q_OBJECT

public:
    busyIndicator(QMenuBar *bar, QAction *stop, QObject *parent);

    void setBusy(bool busy);

    static constexpr int showAfterMs = 1000;
    // From now on the label shows after ms of work instead.
    void setShowAfter(int ms);

private:
    void showLabel();

    QMenuBar *bar;
    QAction *stop;
    // Made the first time it is shown, so that start-up does not pay for it.
    QLabel *label = nullptr;
    QTimer *delay;
};
