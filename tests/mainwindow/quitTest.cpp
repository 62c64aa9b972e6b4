// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quit, from the button and from the File menu. Once an application has
// been told to exit, Qt runs no further event loop, so CTest runs each
// data row in a process of its own. Quit hands gnuplot to its reaper and
// waits for nothing; the tests wait for the reapers as the program's
// exit does.
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "messageConsole.h"
#include "previewWindow.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class quitTest : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsGnuplotsInputAndTheRun_data();
    void quitEndsGnuplotsInputAndTheRun();
    void quitEndsAGnuplotThatNeverReads();
    void quitWaitsForNoGnuplot();
    void quitEndsBothGnuplotsWhileAFitAndThePreviewWork();
    void otherWaysOutEndGnuplotToo_data();
    void otherWaysOutEndGnuplotToo();
};

void quitTest::quitEndsGnuplotsInputAndTheRun_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button") << false;
    QTest::newRow("menu") << true;
}

void quitTest::quitEndsGnuplotsInputAndTheRun()
{
    QFETCH(bool, fromMenu);
    standInGnuplot gnuplot(
        "cat >> \"$(dirname \"$0\")/received\"\necho '<end of input>' >> \"$(dirname \"$0\")/received\"\n");
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    QTimer::singleShot(0, [&w, fromMenu] {
        w.bridge->doRawCommand("print 1");
        if (fromMenu)
            w.findChild<QAction *>("fileQuitAction")->trigger();
        else
            w.findChild<QPushButton *>("PushButton_3")->click();
    });
    const int result = w.exec();
    QCOMPARE(result, 0);
    gnuplotConnection::finishQuits();
    // The stand-in saw the end of its input and ended.
    QCOMPARE(gnuplot.received(), std::string("print 1\n<end of input>\n"));
}

void quitTest::quitEndsAGnuplotThatNeverReads()
{
    // Deaf to its input and to SIGTERM: only SIGKILL ends it.
    standInGnuplot gnuplot("exec >/dev/null\ntrap '' TERM\nwhile :; do sleep 1; done\n");
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    const pid_t child = w.bridge->connection().processId();
    QVERIFY(child > 0);
    w.bridge->connection().setGraces({100, 100});
    QTimer::singleShot(0, [&w] {
        w.bridge->doRawCommand(std::string(1 << 20, '#'));
        w.findChild<QPushButton *>("PushButton_3")->click();
    });
    QCOMPARE(w.exec(), 0);
    gnuplotConnection::finishQuits();
    // Ended and reaped: no such process any more.
    QCOMPARE(kill(child, 0), -1);
    QCOMPARE(errno, ESRCH);
}

void quitTest::quitWaitsForNoGnuplot()
{
    // Deaf to its input and to SIGTERM, it ends only when the test says so.
    standInGnuplot gnuplot("exec >/dev/null\ntrap '' TERM\nread go < \"$(dirname \"$0\")/go\"\n");
    const std::string go = gnuplot.dir() + "/go";
    QCOMPARE(mkfifo(go.c_str(), 0600), 0);
    const int trigger = open(go.c_str(), O_RDWR | O_CLOEXEC);
    QVERIFY(trigger >= 0);
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    const pid_t child = w.bridge->connection().processId();
    QVERIFY(child > 0);
    // Longer than any test: only the stand-in's own end can end the wait.
    w.bridge->connection().setGraces({600000, 600000});
    QTimer::singleShot(0, [&w] { w.findChild<QPushButton *>("PushButton_3")->click(); });
    QCOMPARE(w.exec(), 0);
    // The run has ended while gnuplot still runs: the window waited for it
    // not at all, and no one but its reaper may reap it.
    QCOMPARE(kill(child, 0), 0);
    QCOMPARE(waitpid(child, nullptr, WNOHANG), pid_t(0));
    QCOMPARE(write(trigger, "go\n", 3), ssize_t(3));
    gnuplotConnection::finishQuits();
    QCOMPARE(kill(child, 0), -1);
    QCOMPARE(errno, ESRCH);
    close(trigger);
}

void quitTest::quitEndsBothGnuplotsWhileAFitAndThePreviewWork()
{
    // The real gnuplot, with graces a test can wait for.
    gnuplotConnection::setDefaultGraces({100, 100});
    QTemporaryDir dir;
    const QString data = dir.filePath("rows.dat");
    {
        QByteArray rows;
        for (int i = 0; i < 1000000; ++i)
            rows += QByteArray::number(i) + ' ' + QByteArray::number(3 * i + i % 13) + '\n';
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rows);
    }
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    // Far longer than the test: the preview draws until it is ended.
    w.LineEdit_1->setText("sum [i=1:100000000] sin(i*x)");
    w.CheckBox_2->setChecked(true);
    w.findChild<QAction *>("toolsPreviewAction")->trigger();
    auto *preview = w.findChild<previewWindow *>();
    QVERIFY(preview);
    QTRY_VERIFY(preview->gnuplotProcess() > 0);
    w.bridge->doRawCommand("f(x) = a*x + b");
    w.bridge->doRawCommand("printerr 'reading'; fit f(x) '" + data.toStdString() + "' via a,b");
    QTRY_VERIFY(w.findChild<messageConsole *>()->text().contains("reading"));
    const pid_t user = w.bridge->connection().processId();
    const pid_t previews = preview->gnuplotProcess();
    QVERIFY(user > 0 && previews > 0 && user != previews);
    QTimer::singleShot(0, [&w] { w.findChild<QPushButton *>("PushButton_3")->click(); });
    QCOMPARE(w.exec(), 0);
    // Each ended on its reaper, side by side; the exit waits for both.
    gnuplotConnection::finishQuits();
    for (const pid_t pid : {user, previews}) {
        QCOMPARE(kill(pid, 0), -1);
        QCOMPARE(errno, ESRCH);
    }
}

void quitTest::otherWaysOutEndGnuplotToo_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close") << "close";
    QTest::newRow("escape") << "escape";
    QTest::newRow("sigterm") << "sigterm";
}

void quitTest::otherWaysOutEndGnuplotToo()
{
    QFETCH(QString, way);
    standInGnuplot gnuplot(
        "cat >> \"$(dirname \"$0\")/received\"\necho '<end of input>' >> \"$(dirname \"$0\")/received\"\n");
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    QTimer::singleShot(0, [&w, way] {
        w.bridge->doRawCommand("print 1");
        if (way == "close")
            w.close();
        else if (way == "escape")
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            raise(SIGTERM);
    });
    QCOMPARE(w.exec(), 0);
    gnuplotConnection::finishQuits();
    // gnuplot's input was ended and gnuplot waited for, as Quit does.
    QCOMPARE(gnuplot.received(), std::string("print 1\n<end of input>\n"));
}

QTEST_MAIN(quitTest)
#include "quitTest.moc"
