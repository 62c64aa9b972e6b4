// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while gnuplot works: the corner label after a second,
// the Stop item, and what a stop leaves behind.
#include "busyIndicator.h"
#include "exportRequest.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "plotExporter.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sys/stat.h>

class busyTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowSaysSoWithoutMovingTheForm();
    void stopEndsTheWorkAndSaysSo();
    void aStoppedExportLeavesTheEarlierFile();

private:
    static QString consoleText(const taborMain &w) { return w.findChild<messageConsole *>()->text(); }
};

namespace {

// Says each marker only once the test writes a line into its fifo "go".
std::string gatedBody()
{
    return "cd \"$(dirname \"$0\")\"\n"
           "while IFS= read -r l; do printf '%s\\n' \"$l\" >> received\n"
           "case \"$l\" in \"printerr 'tabor-\"*) read go < go; m=${l#\"printerr '\"}; echo \"${m%\"'\"}\" >&2;; esac\n"
           "done\n";
}

void plotFunction(taborMain &w, const QString &function)
{
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText(function);
    w.findChild<QPushButton *>("PushButton_1")->click();
}

} // namespace

void busyTest::theWindowSaysSoWithoutMovingTheForm()
{
    standInGnuplot gnuplot(gatedBody());
    QCOMPARE(mkfifo((gnuplot.dir() + "/go").c_str(), 0600), 0);
    taborMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *stop = w.findChild<QAction *>("fileStopAction");
    QVERIFY(stop);
    QVERIFY(!stop->isEnabled());
    const QRect window = w.geometry();
    auto *bar = w.findChild<QMenuBar *>("MenuBar_2");
    const QRect barPlace = bar->geometry();
    const QRect editPlace = w.LineEdit_1->geometry();
    // The same delay, shorter.
    QCOMPARE(busyIndicator::showAfterMs, 1000);
    auto *indicator = w.findChild<busyIndicator *>("busyIndicator");
    QVERIFY(indicator);
    indicator->setShowAfter(100);

    plotFunction(w, "x");
    QVERIFY(stop->isEnabled());
    // Not at once: only work that lasts is shown.
    QVERIFY(!w.findChild<QLabel *>("busyLabel") || !w.findChild<QLabel *>("busyLabel")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QLabel *>("busyLabel") && w.findChild<QLabel *>("busyLabel")->isVisible(),
                             5000);
    auto *label = w.findChild<QLabel *>("busyLabel");
    QCOMPARE(label->text(), QString("gnuplot is working…"));
    QCOMPARE(label->parentWidget(), bar);
    QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), label);
    // It covers no menu title, and the form and its caption stay.
    for (QAction *menu : bar->actions())
        QVERIFY(!bar->actionGeometry(menu).intersects(label->geometry()));
    QCOMPARE(w.windowTitle(), QString("Tabor"));
    QCOMPARE(w.geometry(), window);
    QCOMPARE(bar->geometry(), barPlace);
    QCOMPARE(w.LineEdit_1->geometry(), editPlace);

    std::ofstream(gnuplot.dir() + "/go") << "go\n";
    QTRY_VERIFY(!stop->isEnabled());
    QVERIFY(!label->isVisible());
}

void busyTest::stopEndsTheWorkAndSaysSo()
{
    standInGnuplot gnuplot(gatedBody());
    QCOMPARE(mkfifo((gnuplot.dir() + "/go").c_str(), 0600), 0);
    taborMain w;
    plotFunction(w, "x");
    auto *stop = w.findChild<QAction *>("fileStopAction");
    QVERIFY(stop->isEnabled());
    // A second Plot waits; Stop drops it with the one that runs.
    plotFunction(w, "y");
    QTRY_VERIFY(gnuplot.receivedWhole().find("plot x with lines\n") != std::string::npos);
    stop->trigger();
    QVERIFY(!stop->isEnabled());
    const QString said = consoleText(w);
    QVERIFY(said.contains("Stopped."));
    // x11 may still be drawing: a new gnuplot takes the old one's place.
    QVERIFY(said.contains("A new gnuplot was started; what the old one held from loads and raw commands is gone."));
    QVERIFY(gnuplot.received().find("plot y") == std::string::npos);
    // The next Plot goes to the new gnuplot.
    plotFunction(w, "z");
    QVERIFY(stop->isEnabled());
    QTRY_VERIFY(gnuplot.received().find("plot z with lines\n") != std::string::npos);
    std::ofstream(gnuplot.dir() + "/go") << "go\n";
    QTRY_VERIFY(!stop->isEnabled());
}

void busyTest::aStoppedExportLeavesTheEarlierFile()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir dir;
    const QString target = dir.filePath("plot.png");
    {
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier file");
    }
    taborMain w;
    auto *exporter = w.findChild<plotExporter *>();
    QTRY_VERIFY(!exporter->formats().isEmpty());
    QSignalSpy finished(exporter, &plotExporter::finished);
    // Far longer than any test runs.
    w.bridge->setPlotFuncFlag(1);
    w.bridge->setPlotFunction("for [i=1:30000] sin(x+i)");
    w.bridge->doRawCommand("set samples 10000");
    exportRequest request;
    request.file = target.toStdString();
    exporter->exportPlot(request);
    // Once gnuplot draws into its hidden file.
    QTRY_COMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    w.findChild<QAction *>("fileStopAction")->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(consoleText(w).contains("Stopped."), qPrintable(consoleText(w)), 20000);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(consoleText(w).contains(target + " not written: stopped."));
    QTRY_VERIFY(!w.bridge->busy());
    // Whatever gnuplot still wrote is gone; the earlier file stays.
    w.bridge->doRawCommand("print 'after'");
    QTRY_VERIFY(consoleText(w).contains("after"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.png"});
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("the earlier file"));
    QCOMPARE(finished.size(), 1);
}

QTEST_MAIN(busyTest)
#include "busyTest.moc"
