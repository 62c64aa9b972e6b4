#pragma once

#include <QObject>

class QSocketNotifier;
class gnuBridge;
class messageConsole;

// Keeps the console in step with the bridge: every report goes to the
// console, and gnuplot's standard error is read from the event loop
// whenever it has something, which also opens the console.
class gnuplotMonitor : public QObject
{
    Q_OBJECT

public:
    gnuplotMonitor(gnuBridge *bridge, messageConsole *console, QObject *parent);
    ~gnuplotMonitor() override;

private:
    void watch();
    void unwatch();

    gnuBridge *bridge;
    messageConsole *console;
    QSocketNotifier *notifier = nullptr;
};
