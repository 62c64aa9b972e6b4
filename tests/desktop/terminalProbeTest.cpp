// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal probe asks gnuplot so that nothing of its start reaches
// the answer: not the user's start-up files, not GNUTERM, not a locale.
#include "noisyStart.h"
#include "standInGnuplot.h"
#include "terminalProbe.h"
#include "terminalTable.h"
#include "testGnuplot.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class terminalProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void asksWithItsOwnCommandAndWithoutGnuterm();
    void aNoisyStartLeavesTheListAsAQuietOne_data();
    void aNoisyStartLeavesTheListAsAQuietOne();
};

namespace {

// Each argument stays one entry of the list, so the script with its spaces, quotes and semicolons
// reaches gnuplot whole, with no shell to split it.
QStringList probeArguments()
{
    QStringList arguments;
    for (const std::string &argument : terminalTable::probeArguments())
        arguments << QString::fromStdString(argument);
    return arguments;
}

// What the probe emits once, or an empty list when it did not answer.
QStringList answerOf(terminalProbe &probe)
{
    // The spy listens before start(), so that an answer given early is not missed.
    QSignalSpy answered(&probe, &terminalProbe::answered);
    probe.start();
    auto *process = probe.findChild<QProcess *>();
    // waitForFinished() is also false for a process that has already ended, so the state is looked
    // at first. A process still running after 20 seconds counts as no answer.
    if (!process || (process->state() != QProcess::NotRunning && !process->waitForFinished(20000)))
        return {};
    QCoreApplication::processEvents();
    return answered.isEmpty() ? QStringList() : answered.first().first().toStringList();
}

} // namespace

void terminalProbeTest::asksWithItsOwnCommandAndWithoutGnuterm()
{
    // GNUTERM is set here so that its absence from the record shows the probe took it out.
    noisyStart gnuterm("", "", {{"GNUTERM", "x11"}});
    // The stand-in writes down its arguments, one a line, and GNUTERM.
    standInGnuplot gnuplot(std::string(),
                           "printf '%s\\n' \"$@\" \"${GNUTERM-no GNUTERM}\" > \"$(dirname \"$0\")/asked\"\n" +
                               standInGnuplot::terminalList("x11 svg"));
    terminalProbe probe;
    QCOMPARE(answerOf(probe), QStringList({"x11", "svg"}));
    // printf repeats its format for each argument, so the script, being one argument, fills one
    // line. The last line is the fallback of ${GNUTERM-...}, which stands only for an unset
    // variable: an empty one would leave an empty line and fail.
    QCOMPARE(readFile(gnuplot.dir() + "/asked"),
             "-d\n-e\nprinterr 'tabor-terminals-begin'; printerr GPVAL_TERMINALS; printerr 'tabor-terminals-end'\n"
             "no GNUTERM\n");
}

void terminalProbeTest::aNoisyStartLeavesTheListAsAQuietOne_data()
{
    QTest::addColumn<QByteArray>("initFile");
    QTest::addColumn<QByteArray>("configFile");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("since");
    const QByteArray none;
    QTest::newRow("initFilePrints") << QByteArray("print 'hello'\nprinterr 'dumb x11'\n") << none << QStringList() << 5;
    QTest::newRow("initFileFails") << QByteArray("set terminal nonsense\nset nonsenseoption\n") << none << QStringList()
                                   << 5;
    // set print redirects print but not printerr, which the probe's command uses.
    QTest::newRow("initFileSendsPrintAway") << QByteArray("set print '/dev/null'\n") << none << QStringList() << 5;
    QTest::newRow("initFilePlotsOnStandardOutput")
        << QByteArray("set terminal dumb size 20,5\nplot x\n") << none << QStringList() << 5;
    QTest::newRow("initFileSaysTheMarkers")
        << QByteArray("printerr 'tabor-terminals-begin'\nprinterr ' hello '\nprinterr 'tabor-terminals-end'\n") << none
        << QStringList() << 5;
    // Only gnuplot 6.0 reads $XDG_CONFIG_HOME/gnuplot/gnuplotrc.
    QTest::newRow("configFolderPrints") << none << QByteArray("print 'hello'\n") << QStringList() << 6;
    QTest::newRow("unknownGnuterm") << none << none << QStringList({"GNUTERM=nonsense"}) << 5;
    QTest::newRow("localeGnuplotCannotUse")
        << QByteArray("set encoding locale\n") << none << QStringList({"LANG=xx_YY.UTF-8", "LC_ALL=xx_YY.UTF-8"}) << 5;
}

void terminalProbeTest::aNoisyStartLeavesTheListAsAQuietOne()
{
    QFETCH(QByteArray, initFile);
    QFETCH(QByteArray, configFile);
    QFETCH(QStringList, variables);
    QFETCH(int, since);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    if (testGnuplot::majorVersion() < since)
        QSKIP("this gnuplot does not read that file");
    const std::string quiet = noisyStart::quietList();
    QStringList quietNames;
    for (const std::string &name : noisyStart::quietNames())
        quietNames << QString::fromStdString(name);
    // Without a name to look for, an empty quiet list could match an empty answer below.
    QVERIFY2(quietNames.contains("dumb"), quiet.c_str());

    std::vector<noisyStart::variable> set;
    // Split at the first equals sign: LANG=xx_YY.UTF-8 gives LANG and xx_YY.UTF-8, and any later
    // sign would stay in the value.
    for (const QString &assignment : variables)
        set.emplace_back(assignment.section('=', 0, 0).toStdString(), assignment.section('=', 1).toStdString());
    noisyStart noise(initFile.toStdString(), configFile.toStdString(), set);
    // The noise is real: the plain question is answered otherwise.
    const noisyStart::answer plain = noisyStart::plainQuestion();
    QVERIFY2(plain.text != quiet || plain.exitCode != 0, plain.text.c_str());

    // The probe's command says the list and nothing else, on standard error.
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command runs here without the probe, so the variable the probe drops is taken out by
    // hand.
    environment.remove(terminalTable::probeDropsVariable);
    command.setProcessEnvironment(environment);
    command.start("gnuplot", probeArguments());
    QVERIFY(command.waitForFinished(20000));
    QCOMPARE(command.readAllStandardError().toStdString(),
             std::string(terminalTable::listBegins) + "\n" + quiet + terminalTable::listEnds + "\n");
    QCOMPARE(command.readAllStandardOutput(), QByteArray());
    QCOMPARE(command.exitCode(), 0);

    terminalProbe probe;
    QCOMPARE(answerOf(probe), quietNames);
}

QTEST_MAIN(terminalProbeTest)
#include "terminalProbeTest.moc"
