// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// A gnuplot's standard error and input watched from the event loop, so
// that a window never waits for gnuplot: its standard error is read
// whenever it has something, from watch() until it closes, and what waits
// for gnuplot is handed over whenever its input has room.
class gnuplotChannels : public QObject
{
    Q_OBJECT

public:
    struct ends {
        // gnuplot's standard error; -1 when none runs or it was closed.
        std::function<int()> errorChannel;
        std::function<void()> readErrors;
        // gnuplot's standard input while something waits for it; -1 otherwise.
        std::function<int()> inputChannel;
        std::function<void()> writeSome;
    };
    gnuplotChannels(ends gnuplot, QObject *parent);

    // Watches the standard error of the gnuplot that runs now.
    void watch();
    // Watches the input while something waits for it, and only then.
    void followInput();
    // Watches neither: gnuplot has ended or is about to.
    void unwatch();

private:
    static void drop(QSocketNotifier *&notifier);

    ends gnuplot;
    QSocketNotifier *errors = nullptr;
    QSocketNotifier *input = nullptr;
};
