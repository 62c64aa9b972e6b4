// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminalProbe.h"

#include "gnuplotConnection.h"
#include "gnuplotSandbox.h"
#include "startupClock.h"
#include "terminalTable.h"

#include <QProcess>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

// A gnuplot that has not answered by then is not waited for.
constexpr int patience = 10000;

} // namespace

terminalProbe::terminalProbe(QObject *parent) : QObject(parent), process(new QProcess(this))
{
    // The list comes on standard error; standard output holds nothing
    // of it.
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, &terminalProbe::finish);
}

terminalProbe::~terminalProbe()
{
    if (process->state() == QProcess::NotRunning)
        return;
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
}

void terminalProbe::start()
{
    if (asked)
        return;
    asked = true;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromUtf8(terminalTable::probeDropsVariable));
    process->setProcessEnvironment(environment);
    QStringList arguments;
    for (const std::string &argument : terminalTable::probeArguments())
        arguments << QString::fromStdString(argument);
    // It only answers: it may run nothing else and write nowhere.
    const std::string program = gnuplotConnection::find("gnuplot");
    const std::vector<std::string> executables = gnuplotSandbox::executablesFor(program);
    if (gnuplotSandbox::available() && !executables.empty()) {
        auto walls = std::make_shared<gnuplotSandbox>(sandboxRules{std::string(), executables});
        process->setChildProcessModifier([walls] {
            if (!walls->enter())
                _exit(127);
        });
    }
    process->start(program.empty() ? QStringLiteral("gnuplot") : QString::fromStdString(program), arguments);
    startupClock::mark("terminal probe asked");
    process->closeWriteChannel();
    QTimer::singleShot(patience, process, &QProcess::kill);
}

void terminalProbe::finish()
{
    // Whatever its exit code: gnuplot 5.4 ends with 1 after an error in
    // its start (such as an unknown GNUTERM), yet the list between the
    // markers is whole.
    if (process->exitStatus() != QProcess::NormalExit)
        return;
    QStringList names;
    for (const std::string &name : terminalTable::namesIn(process->readAllStandardError().toStdString()))
        names << QString::fromLocal8Bit(name);
    if (!names.isEmpty())
        emit answered(names);
}
