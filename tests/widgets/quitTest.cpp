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

#include <sstream>

class quitTest : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsGnuplotsInputAndTheRun_data();
    void quitEndsGnuplotsInputAndTheRun();
    void closingTheWindowEndsTheRunWithZero();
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
            w.fileMenu->actions().last()->trigger();
        else
            w.findChild<QPushButton *>("PushButton_3")->click();
    });
    const int result = w.exec();
    QCOMPARE(result, 0);
    // closeGnuPipe() waited for the stand-in, which saw the end of its input.
    QCOMPARE(gnuplot.received(), std::string("print 1\n<end of input>\n"));
}

void quitTest::closingTheWindowEndsTheRunWithZero()
{
    standInGnuplot gnuplot("cat >> \"$(dirname \"$0\")/received\"\necho '<end of input>' >> \"$(dirname \"$0\")/received\"\n");
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    QTimer::singleShot(0, [&w] {
        w.bridge->doRawCommand("print 1");
        w.close();
    });
    QCOMPARE(w.exec(), 0);
    // The pipe stays open until the process ends: a line sent now reaches
    // the same gnuplot, before the end of its input.
    w.bridge->doRawCommand("print 2");
    QTRY_VERIFY(gnuplot.received().find("print 2\n") != std::string::npos);
    QCOMPARE(gnuplot.received(), std::string("print 1\nprint 2\n"));
    w.bridge->closeGnuPipe();
    QCOMPARE(gnuplot.received(), std::string("print 1\nprint 2\n<end of input>\n"));
}

QTEST_MAIN(quitTest)
#include "quitTest.moc"
