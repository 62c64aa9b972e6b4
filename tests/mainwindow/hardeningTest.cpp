// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window stays the user's while gnuplot lags, ends or restarts, and
// what Tabor has to say is shown, not only written to standard output.
#include "gnuBridge.h"
#include "messageConsole.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "quickTry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

class hardeningTest : public QObject
{
    Q_OBJECT

private slots:
    void aGnuplotThatIsNotReadingNeverHoldsTheWindow();
    void taborsOwnDiagnosticsOpenTheMessagesWindow();
    void aNewGnuplotIsSaidInTheMessagesWindow();
    void theMessagesWindowOpensWhollyOnTheScreen_data();
    void theMessagesWindowOpensWhollyOnTheScreen();

private:
    static messageConsole *consoleOf(const taborMain &w) { return w.findChild<messageConsole *>(); }
};

void hardeningTest::aGnuplotThatIsNotReadingNeverHoldsTheWindow()
{
    // It reads only once the test lets it.
    standInGnuplot gnuplot("read go < \"$(dirname \"$0\")/go\"\n" +
                           standInGnuplot::recordingBody("\"$(dirname \"$0\")/received\""));
    // Opening a FIFO for reading blocks until someone opens it for writing, which keeps the script
    // from reading its input. It is made before the window so that the script finds it.
    QCOMPARE(mkfifo((gnuplot.dir() + "/go").c_str(), 0600), 0);
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    // 4 << 20 is 4194304 bytes, far more than a pipe buffers, so a plain blocking write would
    // never return here. The '#' makes the line a gnuplot comment.
    const std::string big(4 << 20, '#');
    w.bridge->doRawCommand(big);
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("sin(x)");
    w.findChild<QPushButton *>("PushButton_1")->click();
    // Both returned at once; what waits is said.
    QVERIFY(consoleOf(w)->text().contains("bytes wait for gnuplot to read them."));
    QVERIFY(w.bridge->connection().pending() > 0);

    // The temporary stream is closed at the end of the statement, which flushes the line and lets
    // the script's read finish.
    std::ofstream(gnuplot.dir() + "/go") << "go\n";
    // The event loop hands gnuplot the rest as it takes it.
    QTRY_COMPARE_WITH_TIMEOUT(w.bridge->connection().pending(), size_t(0), 20000);
    QVERIFY(consoleOf(w)->text().contains("gnuplot has read everything that waited for it."));
    // Closing the pipe gives the script its end of input before the record is read.
    w.bridge->closeGnuPipe();
    const std::string received = gnuplot.received();
    QCOMPARE(received.substr(0, big.size() + 1), big + "\n");
    const std::string plotLine = "set title\nplot sin(x) with lines\n";
    // Keeps the unsigned subtraction below from wrapping round when too little was received.
    QVERIFY(received.size() > big.size() + plotLine.size());
    QCOMPARE(received.substr(received.size() - plotLine.size()), plotLine);
}

void hardeningTest::taborsOwnDiagnosticsOpenTheMessagesWindow()
{
    standInGnuplot gnuplot;
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // click() does not move the focus itself, so the check at the end shows whether the messages
    // window took it. LineEdit_1 stays empty, which is what brings up the message.
    w.LineEdit_1->setFocus();
    w.findChild<QPushButton *>("PushButton_1")->click();
    QTRY_VERIFY(consoleOf(w)->isVisible());
    QVERIFY(consoleOf(w)->text().contains("No file or function to plot!"));
    // Shown beside the form, which keeps the keyboard.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.LineEdit_1));
}

void hardeningTest::aNewGnuplotIsSaidInTheMessagesWindow()
{
    // The script takes one line and exits with 4, so "first" ends it and "second" needs a new
    // process.
    standInGnuplot gnuplot("read line\nexit 4\n");
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    w.bridge->doRawCommand("first");
    QTRY_VERIFY(consoleOf(w)->text().contains("gnuplot ended with exit status 4."));
    QVERIFY(consoleOf(w)->isVisible());
    // Hidden so that the last check proves the new message opened the window again.
    consoleOf(w)->hide();
    w.bridge->doRawCommand("second");
    // Checked without waiting: the message has to be there when doRawCommand() returns.
    QVERIFY(consoleOf(w)->text().contains("A new gnuplot was started"));
    QVERIFY(consoleOf(w)->isVisible());
}

void hardeningTest::theMessagesWindowOpensWhollyOnTheScreen_data()
{
    QTest::addColumn<bool>("nearTheRightEdge");
    // Opened by a Plot's message, or by File > Messages.
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("roomOnTheRight") << false << false;
    QTest::newRow("nearTheRightEdge") << true << false;
    QTest::newRow("roomOnTheRightFromTheMenu") << false << true;
    QTest::newRow("nearTheRightEdgeFromTheMenu") << true << true;
}

void hardeningTest::theMessagesWindowOpensWhollyOnTheScreen()
{
    QFETCH(bool, nearTheRightEdge);
    QFETCH(bool, fromTheMenu);
    standInGnuplot gnuplot;
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    const QRect screen = w.screen()->availableGeometry();
    // With a right edge at 1919 and a window 800 wide, x becomes 1099, which leaves about 20
    // pixels beside it, too few for the messages window. The other rows start at the left edge.
    w.move(nearTheRightEdge ? screen.right() - w.width() - 20 : screen.left(), screen.top() + 10);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (fromTheMenu)
        w.findChild<QAction *>("fileMessagesAction")->trigger();
    else
        w.findChild<QPushButton *>("PushButton_1")->click();
    QTRY_VERIFY(consoleOf(w)->isVisible());
    // The frame is included, so the title bar and borders have to be on the screen as well.
    const QRect console = consoleOf(w)->frameGeometry();
    QVERIFY2(screen.contains(console),
             qPrintable(
                 QString("%1,%2 %3x%4").arg(console.x()).arg(console.y()).arg(console.width()).arg(console.height())));
    // Beside the main window, not over it, where the screen has room.
    if (screen.width() >= w.frameGeometry().width() + console.width() + 8)
        QVERIFY(!console.intersects(w.frameGeometry()));
}

QTEST_MAIN(hardeningTest)
#include "hardeningTest.moc"
