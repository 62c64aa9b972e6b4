#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Asks the installed gnuplot, in a short process of its own, which
// terminals it provides. The plotting pipe is not involved, and nothing
// waits for the answer.
class terminalProbe : public QObject
{
    Q_OBJECT

public:
    explicit terminalProbe(QObject *parent = nullptr);

    void start();

signals:
    // Only when gnuplot answered with a list; never when it failed.
    void answered(const QStringList &terminals);

private:
    void finish();

    QProcess *process;
};
