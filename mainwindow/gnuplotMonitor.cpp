/*
 * Carries the bridge's reports into the console and ties a socket notifier to the life of the
 * gnuplot process. A start report puts a notifier on the error channel and an end report takes it
 * off; in between, its signal tells the bridge to read. The bridge must outlive this object, since
 * both the destructor and the notifier use it.
 */
#include "gnuplotMonitor.h"

#include "gnuBridge.h"
#include "messageConsole.h"

#include <QSocketNotifier>

gnuplotMonitor::gnuplotMonitor(gnuBridge *bridge, messageConsole *console, QObject *parent)
    : QObject(parent), bridge(bridge), console(console)
{
    bridge->setReporter([this](gnuBridge::report kind, const std::string &text) {
        const QString shown = QString::fromStdString(text);
        switch (kind) {
        case gnuBridge::report::sent:
            this->console->add(messageConsole::sentLine, shown);
            break;
        case gnuBridge::report::diagnostic:
            this->console->add(messageConsole::diagnostic, shown);
            break;
        case gnuBridge::report::gnuplotError:
            this->console->add(messageConsole::gnuplotOutput, shown);
            this->console->showQuietly();
            break;
        case gnuBridge::report::gnuplotEnded:
            unwatch();
            this->console->add(messageConsole::gnuplotEvent, shown);
            break;
        case gnuBridge::report::gnuplotStarted:
            this->console->add(messageConsole::gnuplotEvent, shown);
            watch();
            break;
        case gnuBridge::report::dropped:
            this->console->add(messageConsole::gnuplotEvent, shown);
            this->console->showQuietly();
            break;
        }
    });
    // A gnuplot that already runs sends no further start report, so its channel is picked up here.
    watch();
}

gnuplotMonitor::~gnuplotMonitor()
{
    // The reporter holds this object's pointer, so it must go before the object does.
    bridge->setReporter(nullptr);
}

void gnuplotMonitor::watch()
{
    unwatch();
    const int channel = bridge->gnuplotErrorChannel();
    if (channel < 0)
        return;
    notifier = new QSocketNotifier(channel, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        bridge->readGnuplotErrors();
        // The read may itself have ended in an end report; unwatch() then finds no notifier and
        // returns.
        if (bridge->gnuplotErrorChannel() < 0)
            unwatch();
    });
}

void gnuplotMonitor::unwatch()
{
    if (!notifier)
        return;
    // The bridge is about to close the channel, maybe from inside the
    // notifier's own signal.
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}
