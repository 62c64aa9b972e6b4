/*
 * Runs gnuplot once to list its terminals. start() launches the process, its finished signal leads
 * to finish(), and answered carries the parsed names on; a failed, killed or empty run emits
 * nothing.
 */
#include "terminalProbe.h"

#include "terminalTable.h"

#include <QProcess>
#include <QTimer>

namespace {

// A gnuplot that has not answered by then is not waited for.
constexpr int patience = 10000;

} // namespace

terminalProbe::terminalProbe(QObject *parent)
    : QObject(parent), process(new QProcess(this))
{
    // gnuplot prints to its standard error.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::finished, this, &terminalProbe::finish);
}

terminalProbe::~terminalProbe()
{
    if (process->state() == QProcess::NotRunning)
        return;
    // Cut first, since waitForFinished() can emit finished and would run finish() during
    // destruction.
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
}

void terminalProbe::start()
{
    process->start("gnuplot", {"-e", "print GPVAL_TERMINALS"});
    process->closeWriteChannel();
    // With process as context the timer dies with it; killing an ended process does nothing.
    QTimer::singleShot(patience, process, &QProcess::kill);
}

void terminalProbe::finish()
{
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        return;
    QStringList names;
    for (const std::string &name : terminalTable::namesIn(process->readAll().toStdString()))
        names << QString::fromLocal8Bit(name);
    if (!names.isEmpty())
        emit answered(names);
}
