// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotChannels.h"

#include <QSocketNotifier>

// Keeps at most one notifier on gnuplot's standard error and one on its input. Each time, the
// descriptors are asked for through the callbacks in ends, where a negative number means there is
// nothing to watch.
gnuplotChannels::gnuplotChannels(ends gnuplot, QObject *parent) : QObject(parent), gnuplot(std::move(gnuplot)) {}

void gnuplotChannels::watch()
{
    drop(errors);
    const int channel = gnuplot.errorChannel();
    if (channel < 0)
        return;
    errors = new QSocketNotifier(channel, QSocketNotifier::Read, this);
    connect(errors, &QSocketNotifier::activated, this, [this] {
        // Reading can find the channel closed, so it is asked for again afterwards.
        gnuplot.readErrors();
        if (gnuplot.errorChannel() < 0)
            drop(errors);
    });
}

void gnuplotChannels::followInput()
{
    const int channel = gnuplot.inputChannel();
    if (input && int(input->socket()) == channel)
        return;
    drop(input);
    if (channel < 0)
        return;
    input = new QSocketNotifier(channel, QSocketNotifier::Write, this);
    connect(input, &QSocketNotifier::activated, this, [this] {
        gnuplot.writeSome();
        // A write notifier keeps firing while the pipe has room, so it has to go as soon as
        // nothing waits any more.
        followInput();
    });
}

void gnuplotChannels::unwatch()
{
    drop(errors);
    drop(input);
}

void gnuplotChannels::drop(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    // The channel is about to close, maybe from inside the notifier's own
    // signal.
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}
