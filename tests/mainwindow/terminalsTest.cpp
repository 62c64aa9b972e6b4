// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal menu against what the installed gnuplot provides.
#include "gnuBridge.h"
#include "modalHelper.h"
#include "noisyStart.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "terminalTable.h"
#include "testGnuplot.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

class terminalsTest : public QObject
{
    Q_OBJECT

private slots:
    void lackingTerminalsAreDisabled_data();
    void lackingTerminalsAreDisabled();
    void noAnswerLeavesEveryTerminal_data();
    void noAnswerLeavesEveryTerminal();
    void aNoisyStartOfGnuplotAddsNoItem_data();
    void aNoisyStartOfGnuplotAddsNoItem();
    void fileTerminalsWriteValidFiles_data();
    void fileTerminalsWriteValidFiles();
    void fileTerminalWithoutOutputSendsNoPlotLine_data();
    void fileTerminalWithoutOutputSendsNoPlotLine();
};

namespace {

// Top-level items only, in menu order: what sits in a submenu is not listed, and expected lists
// have to follow the menu rather than gnuplot's answer.
QStringList terminalItems(const taborMain &w, bool enabled)
{
    QStringList items;
    for (const QAction *item : w.termMenu->actions())
        if (!item->isSeparator() && !item->menu() && item->isEnabled() == enabled)
            items << item->text();
    return items;
}

void waitForTheProbe(taborMain &w)
{
    auto *probe = w.findChild<QProcess *>();
    QVERIFY(probe);
    // Asked once the window's event loop runs, answered when it ends.
    QTRY_VERIFY(!probe->program().isEmpty());
    // A process that has not started is NotRunning too, which is why the program name is awaited
    // first; without that this would pass at once.
    QTRY_COMPARE_WITH_TIMEOUT(probe->state(), QProcess::NotRunning, 20000);
    // Delivers what is still queued after the process ends, so that callers look at the menu after
    // the answer was used.
    QCoreApplication::processEvents();
}

} // namespace

void terminalsTest::lackingTerminalsAreDisabled_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("enabled");
    // The answer is in gnuplot's order, the expectation in the menu's. "dumb" is answered but
    // expected nowhere among the enabled items.
    QTest::newRow("some") << " dumb fig pbm svg wxt x11 " << 0 << QStringList{"fig", "pbm", "x11", "wxt", "svg"};
    QTest::newRow("noX11") << "dumb pngcairo" << 0 << QStringList{"pngcairo"};
    // As gnuplot 5.4 ends after an error in its start.
    QTest::newRow("endsWithAnError") << "x11 svg" << 1 << QStringList{"x11", "svg"};
}

void terminalsTest::lackingTerminalsAreDisabled()
{
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    QFETCH(QStringList, enabled);
    // The first argument is for the plotting pipe, left empty here; the second is the shell text
    // that answers the question about terminals.
    standInGnuplot gnuplot(std::string(), standInGnuplot::terminalList(answer.toStdString(), exitCode));
    taborMain w;
    // Nothing is disabled before the answer comes.
    QCOMPARE(terminalItems(w, false), QStringList());
    // The constructor alone runs no event loop, so the menu was still whole above; the waiting
    // here lets the question go out and its answer come in.
    QTRY_COMPARE(terminalItems(w, true), enabled);
    for (const QAction *item : w.termMenu->actions()) {
        if (item->isSeparator() || item->menu())
            continue;
        // Qt gives an action's text as its tool tip when none is set. So an enabled item must have
        // no tip of its own, and a disabled one must have one.
        QCOMPARE(item->toolTip().isEmpty() || item->toolTip() == item->text(), item->isEnabled());
        if (!item->isEnabled())
            QCOMPARE(item->toolTip(), QString("The installed gnuplot does not provide this terminal"));
    }
    // The answer disables items but does not change the choice: x11 stays checked even in the row
    // noX11, where only pngcairo is enabled.
    QVERIFY(w.termX11Id->isChecked());
    // The question must not go down the plotting pipe, where it would mix with the user's
    // commands.
    QCOMPARE(gnuplot.received(), std::string());
}

void terminalsTest::noAnswerLeavesEveryTerminal_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("silent") << "exit 0";
    QTest::newRow("failing") << "echo 'x11 fig' >&2; exit 1";
    // A list of blanks names no terminal; taken at its word it would disable the whole menu.
    QTest::newRow("blank") << QString::fromStdString(standInGnuplot::terminalList("  "));
    // Words that are not between the markers are not a list.
    QTest::newRow("unmarked") << "echo 'x11 fig' >&2; exit 0";
    // The begin marker without the end marker: names may be lacking after "fig", so the part that
    // came is not used.
    QTest::newRow("cutShort") << "printf 'tabor-terminals-begin\\n x11 fig \\n' >&2; exit 0";
    // Both markers are there, but on standard output; the list counts only on standard error.
    QTest::newRow("onStandardOutput") << "printf 'tabor-terminals-begin\\n x11 fig \\ntabor-terminals-end\\n'; exit 0";
}

void terminalsTest::noAnswerLeavesEveryTerminal()
{
    QFETCH(QString, answer);
    standInGnuplot gnuplot(std::string(), answer.toStdString());
    taborMain w;
    // The checks below hold before the answer as well, so without this wait they would say nothing
    // about it.
    waitForTheProbe(w);
    QCOMPARE(terminalItems(w, false), QStringList());
    QCOMPARE(terminalItems(w, true).size(), int(terminalTable::rows().size()));
}

void terminalsTest::aNoisyStartOfGnuplotAddsNoItem_data()
{
    QTest::addColumn<QByteArray>("initFile");
    QTest::addColumn<QByteArray>("gnuterm");
    QTest::newRow("initFilePrints") << QByteArray("print 'Welcome back'\nprinterr 'hello world'\n") << QByteArray();
    QTest::newRow("initFileFails") << QByteArray("set terminal nonsense\n") << QByteArray();
    // The init file prints the same markers around a word of its own; a reader that trusts the
    // first pair it meets would add "hello" to the menu.
    QTest::newRow("initFileSaysTheMarkers")
        << QByteArray("printerr 'tabor-terminals-begin'\nprinterr ' hello '\nprinterr 'tabor-terminals-end'\n")
        << QByteArray();
    QTest::newRow("unknownGnutermToo") << QByteArray("print 'hello'\n") << QByteArray("nonsense");
}

// gnuplot's start speaks, and the Terminal menu is what a quiet start
// would make of the real gnuplot's list.
void terminalsTest::aNoisyStartOfGnuplotAddsNoItem()
{
    QFETCH(QByteArray, initFile);
    QFETCH(QByteArray, gnuterm);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QStringList quiet;
    for (const std::string &name : noisyStart::quietNames())
        quiet << QString::fromStdString(name);
    QStringList others;
    QStringList enabled;
    // Names without a row in the table belong in the submenu of other terminals, except lua and
    // unknown, which the menu leaves out.
    for (const QString &name : quiet)
        if (!terminalTable::find(name.toStdString()) && name != "lua" && name != "unknown")
            others << name;
    others.sort();
    // Walks the table, not gnuplot's list, so that the expected texts come in menu order.
    for (const terminalTable::row &row : terminalTable::rows())
        if (quiet.contains(row.word))
            enabled << row.menuText;
    // With hardly any other names the comparison of the submenu would prove little; the failure
    // prints the whole list.
    QVERIFY2(others.size() > 3, qPrintable(quiet.join(' ')));

    std::vector<noisyStart::variable> variables;
    // An empty value means that GNUTERM is not set by this row, which differs from setting it to
    // nothing.
    if (!gnuterm.isEmpty())
        variables.emplace_back("GNUTERM", gnuterm.toStdString());
    noisyStart noise(initFile.toStdString(), std::string(), variables);
    // Shows that the noise is really in force: a plain question must read differently from the
    // quiet list, or the test would pass on a quiet start.
    QVERIFY(noisyStart::plainQuestion().text != noisyStart::quietList());
    // The probe asks the real gnuplot; the plotting pipe is recorded.
    standInGnuplot gnuplot(std::string(), "exec " + testGnuplot::shellWord() + " \"$@\"");
    taborMain w;
    waitForTheProbe(w);
    QStringList shown;
    for (const QAction *item : w.termOtherMenu->actions())
        shown << item->text();
    QCOMPARE(shown, others);
    QCOMPARE(terminalItems(w, true), enabled);
}

void terminalsTest::fileTerminalsWriteValidFiles_data()
{
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QByteArray>("start");
    // The eight bytes of the PNG signature. The escape \x89 ends before the P, as P is no
    // hexadecimal digit.
    QTest::newRow("pngcairo") << "pngcairo" << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("pdfcairo") << "pdfcairo" << QByteArray("%PDF");
    QTest::newRow("svg") << "svg" << QByteArray("<?xml");
}

void terminalsTest::fileTerminalsWriteValidFiles()
{
    QFETCH(QString, terminal);
    QFETCH(QByteArray, start);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    standInGnuplot gnuplot(standInGnuplot::real{});
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    // Only after the answer does the enabled state below tell whether the installed gnuplot has
    // this terminal.
    waitForTheProbe(w);
    auto *item = w.findChild<QAction *>(windowFixture::terminalItemName(terminal));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QTemporaryDir dir;
    const QString output = dir.filePath("plot." + terminal);
    // The answer to the file dialog is arranged first, since getOutput() does not return while the
    // dialog is open.
    chooseFile(output);
    w.getOutput();
    QVERIFY(modalHelperActed());
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("sin(x)");
    w.LineEdit_14->setText("Sine");
    w.findChild<QPushButton *>("PushButton_1")->click();
    // Closed before the file is read: gnuplot may complete a file, such as the end of a PDF, only
    // when its output closes.
    w.bridge->closeGnuPipe();
    QCOMPARE(gnuplot.errors(), std::string());
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.startsWith(start), content.left(16).toHex().constData());
    if (terminal == "pngcairo") {
        // IHDR: width and height, big-endian, at bytes 16 and 20.
        auto word = [&content](int at) {
            // char may be signed, so each byte is cast before shifting. The width 640 is stored as
            // 00 00 02 80, giving 2 * 256 + 128; without the cast 0x80 could count as -128.
            return (uchar(content[at]) << 24) | (uchar(content[at + 1]) << 16) | (uchar(content[at + 2]) << 8) |
                   uchar(content[at + 3]);
        };
        QCOMPARE(word(16), 640);
        QCOMPARE(word(20), 480);
    }
    if (terminal == "svg")
        QVERIFY(content.contains("<svg"));
    // The end marker shows that the PDF was finished, not just begun; trimmed() allows for a line
    // end after it.
    if (terminal == "pdfcairo")
        QVERIFY(content.trimmed().endsWith("%%EOF"));
}

void terminalsTest::fileTerminalWithoutOutputSendsNoPlotLine_data()
{
    QTest::addColumn<QString>("terminal");
    for (const char *terminal : {"pngcairo", "pdfcairo", "svg", "epscairo", "epslatex", "cairolatex", "pict2e"})
        QTest::newRow(terminal) << terminal;
}

void terminalsTest::fileTerminalWithoutOutputSendsNoPlotLine()
{
    QFETCH(QString, terminal);
    standInGnuplot gnuplot;
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    auto *item = w.findChild<QAction *>(windowFixture::terminalItemName(terminal));
    QVERIFY(item);
    // Triggered without waiting for the probe: no item is disabled yet, and a disabled action
    // would ignore trigger().
    item->trigger();
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("sin(x)");
    w.findChild<QPushButton *>("PushButton_1")->click();
    w.bridge->closeGnuPipe();
    const std::string word = terminal.toStdString();
    // The settings go out as for a plot, with a bare "set output" because no file is chosen, and
    // no plot line follows.
    const std::string settings =
        "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal " + word + "\nset size \nset title\n";
    QCOMPARE(gnuplot.received(), settings);
    // The hint is in the echo only; gnuplot received the settings and nothing more.
    QCOMPARE(echo.str(),
             settings + "Terminal " + word + " writes a file: choose an output file (Options, Output) to plot.\n\n");
}

QTEST_MAIN(terminalsTest)
#include "terminalsTest.moc"
