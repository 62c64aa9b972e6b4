// Quit, from the button and from the File menu. Once an application has
// been told to exit, Qt runs no further event loop, so CTest runs each
// data row in a process of its own.
#include "gnuBridge.h"
#include "standInGnuplot.h"
#include "taborMain.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sstream>

class quitTest : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsGnuplotsInputAndTheRun_data();
    void quitEndsGnuplotsInputAndTheRun();
    void quitEndsAGnuplotThatNeverReads();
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
    standInGnuplot gnuplot("cat >> \"$(dirname \"$0\")/received\"\necho '<end of input>' >> \"$(dirname \"$0\")/received\"\n");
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
    // closeGnuPipe() waited for the stand-in, which saw the end of its input.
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
    QTimer::singleShot(0, [&w] {
        w.bridge->doRawCommand(std::string(1 << 20, '#'));
        w.findChild<QPushButton *>("PushButton_3")->click();
    });
    QCOMPARE(w.exec(), 0);
    // Ended and reaped: no such process any more.
    QCOMPARE(kill(child, 0), -1);
    QCOMPARE(errno, ESRCH);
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
    standInGnuplot gnuplot("cat >> \"$(dirname \"$0\")/received\"\necho '<end of input>' >> \"$(dirname \"$0\")/received\"\n");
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
    // gnuplot's input was ended and gnuplot waited for, as Quit does.
    QCOMPARE(gnuplot.received(), std::string("print 1\n<end of input>\n"));
}

QTEST_MAIN(quitTest)
#include "quitTest.moc"
