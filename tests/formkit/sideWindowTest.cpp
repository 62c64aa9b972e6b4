// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows beside the main window never cover it where the screen has
// room, and every window stays wholly on the screen: the rule as numbers,
// then applied to the real windows on offscreen screens of the sizes the
// runs give (QT_QPA_PLATFORM=offscreen:configfile=...).
#include "messageConsole.h"
#include "sideWindowPlacement.h"
#include "testHome.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest>

class sideWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void placeNeverNarrowerThanTheWindowCanBe_data();
    void placeNeverNarrowerThanTheWindowCanBe();
    void aWideWindowOpensWhollyOnTheScreen();
    void onto_data();
    void onto();
    void theMessagesWindowOpensBesideTheForm_data();
    void theMessagesWindowOpensBesideTheForm();
    void aRestoredWindowIsWhollyOnTheScreen_data();
    void aRestoredWindowIsWhollyOnTheScreen();

private:
    // Rows are for one size of screen; the others are skipped.
    static bool onScreenOf(const QSize &size);
    static QString text(const QRect &r)
    {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

bool sideWindowTest::onScreenOf(const QSize &size)
{
    return QGuiApplication::primaryScreen()->availableGeometry().size() == size;
}

void sideWindowTest::place_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QList<QRect>>("shown");
    QTest::addColumn<QRect>("expected");
    const QRect big(0, 0, 1280, 1024);
    const QSize messages(560, 520);
    QTest::newRow("rightHasMoreRoomNarrowed")
        << big << QRect(430, 212, 400, 520) << messages << QList<QRect>() << QRect(838, 212, 442, 520);
    QTest::newRow("leftHasMoreRoomNarrowed")
        << big << QRect(500, 212, 400, 520) << messages << QList<QRect>() << QRect(0, 212, 492, 520);
    QTest::newRow("wholeOnTheRight") << big << QRect(0, 0, 400, 520) << messages << QList<QRect>()
                                     << QRect(408, 0, 560, 520);
    QTest::newRow("wholeOnTheLeft") << big << QRect(880, 500, 400, 520) << messages << QList<QRect>()
                                    << QRect(312, 500, 560, 520);
    QTest::newRow("belowAWideForm") << big << QRect(0, 0, 1100, 400) << messages << QList<QRect>()
                                    << QRect(0, 408, 560, 520);
    QTest::newRow("aboveAWideForm") << big << QRect(0, 600, 1100, 400) << messages << QList<QRect>()
                                    << QRect(0, 72, 560, 520);
    QTest::newRow("belowShortened") << big << QRect(0, 0, 1100, 700) << messages << QList<QRect>()
                                    << QRect(0, 708, 560, 316);
    // 740 x 962 centred on a 1280 x 1000 screen: no room anywhere; the
    // bottom right corner covers 290 x 501 pixels, the least of all.
    QTest::newRow("noRoomCoversLeast") << QRect(0, 0, 1280, 1000) << QRect(270, 19, 740, 962) << messages
                                       << QList<QRect>() << QRect(720, 480, 560, 520);
    QTest::newRow("largerThanTheScreen") << QRect(0, 0, 800, 600) << QRect(0, 0, 400, 520) << QSize(560, 700)
                                         << QList<QRect>() << QRect(408, 0, 392, 600);
    QTest::newRow("secondScreenWithAPanel") << QRect(1280, 28, 1920, 1052) << QRect(1300, 100, 400, 520) << messages
                                            << QList<QRect>() << QRect(1708, 100, 560, 520);
    QTest::newRow("belowAnotherSideWindow") << big << QRect(0, 0, 400, 520) << QSize(400, 300)
                                            << QList<QRect>{QRect(408, 0, 560, 520)} << QRect(408, 528, 400, 300);
    QTest::newRow("otherSideWhenOneIsFull") << big << QRect(440, 0, 400, 1000) << QSize(400, 300)
                                            << QList<QRect>{QRect(848, 0, 432, 1024)} << QRect(32, 0, 400, 300);
    QTest::newRow("bothSidesFullThenBelow")
        << big << QRect(300, 0, 400, 600) << QSize(300, 300)
        << QList<QRect>{QRect(0, 0, 292, 1024), QRect(708, 0, 572, 1024)} << QRect(300, 608, 300, 300);
}

void sideWindowTest::place()
{
    QFETCH(QRect, available);
    QFETCH(QRect, main);
    QFETCH(QSize, wanted);
    QFETCH(QList<QRect>, shown);
    QFETCH(QRect, expected);
    const QRect placed = sideWindowPlacement::place(main, wanted, available, shown);
    QCOMPARE(text(placed), text(expected));
    QVERIFY(available.contains(placed));
}

void sideWindowTest::placeNeverNarrowerThanTheWindowCanBe_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("expected");
    const QSize fit(447, 700);
    // 442 pixels are left on the right of the form where it opens: the
    // window that cannot be narrower than 447 goes where it covers none
    // of the form, 3 pixels beside it, rather than 5 pixels off the screen.
    QTest::newRow("rightTooNarrow") << QRect(430, 212, 400, 520) << fit << QRect(833, 212, 447, 700);
    // The form in German, 500 wide: no room beside it on either side; the
    // top left corner covers least.
    QTest::newRow("bothSidesTooNarrow") << QRect(430, 212, 500, 650) << QSize(495, 600) << QRect(0, 0, 495, 700);
    // Room enough: narrowed to the room, as before.
    QTest::newRow("narrowedDownToItsLeast")
        << QRect(430, 212, 400, 520) << QSize(420, 700) << QRect(838, 212, 442, 700);
}

void sideWindowTest::placeNeverNarrowerThanTheWindowCanBe()
{
    QFETCH(QRect, main);
    QFETCH(QSize, least);
    QFETCH(QRect, expected);
    const QRect available(0, 0, 1280, 1024);
    const QRect placed = sideWindowPlacement::place(main, QSize(560, 700), available, {}, least);
    QCOMPARE(text(placed), text(expected));
    QVERIFY(available.contains(placed));
    QVERIFY(placed.width() >= least.width());
}

// A side window whose layout will not be as narrow as the room beside the
// main window: it opens as wide as its layout and wholly on the screen.
void sideWindowTest::aWideWindowOpensWhollyOnTheScreen()
{
    QWidget main;
    main.resize(400, 520);
    main.move(430, 212);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *side = new QWidget(&main, Qt::Window);
    auto *layout = new QHBoxLayout(side);
    auto *wide = new QPushButton("wide", side);
    wide->setMinimumWidth(600);
    layout->addWidget(wide);
    sideWindowPlacement::showBeside(side, QSize(560, 520));
    QVERIFY(QTest::qWaitForWindowExposed(side));
    const QRect available = main.screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(side->frameGeometry()), qPrintable(text(side->frameGeometry())));
    QVERIFY(side->width() >= 600);
}

void sideWindowTest::onto_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect high(0, 0, 1280, 1000);
    QTest::newRow("alreadyOn") << QRect(100, 20, 742, 964) << high << QRect(100, 20, 742, 964);
    // The window of 740 x 962 at a larger font, at the place of the
    // smaller one: lifted until its bottom is on the screen.
    QTest::newRow("offTheBottom") << QRect(430, 212, 742, 988) << high << QRect(430, 12, 742, 988);
    QTest::newRow("offTheRight") << QRect(1000, 10, 400, 520) << high << QRect(880, 10, 400, 520);
    QTest::newRow("offTheTopLeft") << QRect(-50, -30, 400, 520) << high << QRect(0, 0, 400, 520);
    QTest::newRow("largerThanTheScreen") << QRect(200, 200, 900, 1200) << high << QRect(200, 0, 900, 1000);
    QTest::newRow("secondScreen") << QRect(3000, 900, 400, 520) << QRect(1280, 28, 1920, 1052)
                                  << QRect(2800, 560, 400, 520);
}

void sideWindowTest::onto()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(text(sideWindowPlacement::onto(frame, available)), text(expected));
}

void sideWindowTest::theMessagesWindowOpensBesideTheForm_data()
{
    QTest::addColumn<QSize>("screen");
    // Where the main window's frame stands; none: where it opens.
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QRect>("expected");
    // The offscreen platform frames a window with 2 pixels each side.
    const QSize big(1280, 1024);
    // It opens in the middle: 430 pixels are left on either side.
    QTest::newRow("1280x1024WhereItOpens") << big << QPoint(-1, -1) << QRect(850, 250, 430, 524);
    QTest::newRow("1280x1024NearTheRightEdge") << big << QPoint(860, 100) << QRect(288, 100, 564, 524);
    QTest::newRow("1280x1024AtTheLeft") << big << QPoint(0, 0) << QRect(412, 0, 564, 524);
    const QSize high(1280, 1000);
    QTest::newRow("1280x1000AtTheLeft") << high << QPoint(0, 400) << QRect(412, 400, 564, 524);
    QTest::newRow("1280x1000AtTheBottom") << high << QPoint(500, 476) << QRect(0, 476, 492, 524);
}

void sideWindowTest::theMessagesWindowOpensBesideTheForm()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, mainAt);
    QFETCH(QRect, expected);
    if (!onScreenOf(screen))
        QSKIP("for another size of screen");
    windowFixture f;
    taborMain &w = *f.window;
    if (mainAt.x() >= 0)
        w.move(mainAt);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    // The user is typing a function, then presses Plot with nothing
    // chosen to plot: Tabor's diagnostic opens the Messages window.
    w.LineEdit_1->setFocus();
    QTest::keyClicks(w.LineEdit_1, "sin");
    w.findChild<QPushButton *>("PushButton_1")->click();
    auto *console = w.findChild<messageConsole *>();
    QTRY_VERIFY(console->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(console));
    const QRect main = w.frameGeometry();
    const QRect placed = console->frameGeometry();
    QVERIFY2(!placed.intersects(main), qPrintable(text(main) + " and " + text(placed)));
    QVERIFY(w.screen()->availableGeometry().contains(placed));
    QCOMPARE(text(placed), text(expected));
    // The typing goes on where it was.
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QCOMPARE(QApplication::focusWidget(), w.LineEdit_1);
    QTest::keyClicks(QApplication::focusWidget(), "(x)");
    QCOMPARE(w.LineEdit_1->text(), QString("sin(x)"));
    // Closed and opened again after the main window moved: beside it again.
    console->hide();
    w.move(main.topLeft() + QPoint(0, main.top() > 200 ? -100 : 100));
    w.findChild<QPushButton *>("PushButton_1")->click();
    QTRY_VERIFY(console->isVisible());
    QVERIFY(!console->frameGeometry().intersects(w.frameGeometry()));
    QCOMPARE(console->frameGeometry().top(), w.frameGeometry().top());
}

void sideWindowTest::aRestoredWindowIsWhollyOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QPoint>("expected");
    // The offscreen platform puts the window itself, not its frame, at a
    // place given before it is shown: its frame of 404 x 524 then stands 2
    // pixels up and left of the kept place.
    const QSize high(1280, 1000);
    QTest::newRow("1000HighAsKept") << high << "300,200" << QPoint(298, 198);
    // The bottom of the frame at the bottom of the screen.
    QTest::newRow("1000HighOffTheBottom") << high << "300,700" << QPoint(298, 476);
    QTest::newRow("1000HighOffTheRightAndBottom") << high << "1200,990" << QPoint(876, 476);
    QTest::newRow("1000HighOffTheTopLeft") << high << "-100,-20" << QPoint(0, 0);
    const QSize big(1280, 1024);
    QTest::newRow("1280x1024OffTheBottom") << big << "20,900" << QPoint(18, 500);
}

void sideWindowTest::aRestoredWindowIsWhollyOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, kept);
    QFETCH(QPoint, expected);
    if (!onScreenOf(screen))
        QSKIP("for another size of screen");
    {
        QSettings settings;
        settings.setValue("form/windowPosition", kept);
    }
    windowFixture f;
    taborMain &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect frame = w.frameGeometry();
    QVERIFY2(w.screen()->availableGeometry().contains(frame), qPrintable(text(frame)));
    QCOMPARE(frame.topLeft(), expected);
    QSettings().remove("form");
}

TABOR_TEST_MAIN(sideWindowTest)
#include "sideWindowTest.moc"
