// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the preview on the real gnuplot: the wheel zooms around the
// pointer (along one axis with Shift or Control), a drag pans, Y2 keeps
// its proportion to Y, a log axis zooms in its logarithms, a date axis
// reads as dates, Control snaps the readout to the nearest point drawn,
// and the zoom history goes back and forth step by step. Each expected
// range comes from gnuplot's own mapping of the picture before the step.
#include "gnuBridge.h"
#include "previewCanvas.h"
#include "previewMap.h"
#include "previewSettling.h"
#include "previewWindow.h"
#include "formStore.h"
#include "formUndo.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

// Builds a fresh main window for each test, opens its preview, sends the canvas real wheel, mouse
// and key events, and checks the answer in three places: the four range fields, the readout and
// the mapping of the next picture. Changes to the form come first, then open(), which waits for
// the first picture. A test then copies the mapping, works out the expected ranges from it, sends
// its event and reads the fields at once. Where the step draws, drawn() waits for the picture
// before its mapping is read. The fixture holds all that the steps share.
class previewExploreTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so no row sees the
    // ranges or the zoom history of the one before.
    void init();
    void theWheelZoomsAroundThePointer_data();
    void theWheelZoomsAroundThePointer();
    void aDragPans_data();
    void aDragPans();
    void notchesDuringARenderMakeOneMorePicture();
    void y2FollowsYInProportion();
    void aDateAxisReadsAsDates();
    void controlSnapsToTheNearestPointDrawn();
    void aCurveOnY2SnapsByY2sMapping();
    void theHistoryGoesBackAndForth();
    void aZoomIsOneUndoStep();
    void eachPanelReadsItsOwnAxesAndZoomsX();

private:
    // The directory is declared before the window, so the window is destroyed first and the files
    // it may be using outlive it.
    struct fixture {
        fixture();
        // Gives null if the window is not exposed in time or has no preview, so callers verify the
        // result before they use it.
        previewWindow *open();
        void settle();
        // Waits for the one picture a step draws at once.
        void drawn();
        // Looked up through preview, so it must not be called before open() has succeeded.
        previewCanvas *canvas() const { return preview->findChild<previewCanvas *>("previewCanvas"); }
        QString readout() const { return preview->findChild<QLabel *>("previewCoordinates")->text(); }
        // The order is X low, X high, Y low, Y high. The tests index by it: fields[0] is compared
        // with xMin and fields[3] with yMax.
        QStringList fields() const
        {
            return {window.LineEdit_3->text(), window.LineEdit_4->text(), window.LineEdit_9->text(),
                    window.LineEdit_10->text()};
        }
        // Takes four texts in the order that fields() returns them. An empty text leaves that end
        // of the range to gnuplot.
        void setFields(const QStringList &texts)
        {
            QLineEdit *const edits[] = {window.LineEdit_3, window.LineEdit_4, window.LineEdit_9, window.LineEdit_10};
            for (int i = 0; i < 4; ++i)
                edits[i]->setText(texts.at(i));
        }
        void addCurve(plotCurve curve)
        {
            // The settings are read, extended and set as a whole, so the curves and options
            // already there are kept.
            plotSettings s = window.bridge->settings();
            s.curves.push_back(std::move(curve));
            window.bridge->setSettings(s);
        }
        QTemporaryDir dir;
        taborMain window;
        // Null until open() finds it. The window's object tree owns it, so the fixture never
        // deletes it.
        previewWindow *preview = nullptr;
    };
    std::unique_ptr<fixture> f;
};

namespace {

// Sends one event however many notches it stands for: -2 becomes a single turn of -240. sendEvent
// delivers it before returning, so the fields can be read on the next line.
void turnWheel(QWidget *w, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {})
{
    // A notch of a usual wheel is 120 in Qt's angle units. The pixel delta stays empty, so the
    // angle alone says how far the wheel turned.
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// QTest::mouseMove takes no modifiers, so the event is made by hand. No button is down, which
// makes it a hover and not a drag.
void moveWith(QWidget *w, QPoint at, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(w, &event);
}

// The value at fraction t of low to high, in logarithms when logarithmic.
double along(double low, double high, double t, bool logarithmic)
{
    // Needs low and high above zero. The base of the logarithm cancels out, so natural ones serve
    // an axis of base 10: from 1 to 1000, t = 1/3 gives 10. Without logarithms, 0 to 10 at t = 0.3
    // gives 3.
    if (logarithmic)
        return std::exp(std::log(low) + t * (std::log(high) - std::log(low)));
    return low + t * (high - low);
}

// The numbers of a readout "name: x = a   y = b" or "x = a   y = b".
QStringList readoutParts(const QString &text)
{
    // The name may be missing and leaves an empty first part. X may be any text, since a date axis
    // puts dates there.
    const QRegularExpressionMatch m =
        QRegularExpression("^(?:(.*): )?x = (.+)   y = (\\S+)(?:   y2 = (\\S+))?$").match(text);
    // Without the whole match the parts are name, x, y and y2. A trailing group that matched
    // nothing is left out of the list, so callers ask for at least three parts, or use value(),
    // which gives an empty string past the end. A text of another form gives an empty list.
    return m.hasMatch() ? m.capturedTexts().mid(1) : QStringList();
}

} // namespace

// Only fills in the form. The preview is opened later by open(), so a test can still change
// curves, scales and ranges and have them in the first picture.
previewExploreTest::fixture::fixture()
{
    window.findChild<QAction *>("termSvgAction")->trigger();
    window.LineEdit_1->setText("sin(x)*exp(-x/5)");
    window.CheckBox_2->setChecked(true);
    // Spans of 10 and 2, which the tests of panning and of history count on.
    setFields({"0", "10", "-1", "1"});
}

previewWindow *previewExploreTest::fixture::open()
{
    window.show();
    // The preview is asked for only once the main window is really on the screen.
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    window.findChild<QAction *>("toolsPreviewAction")->trigger();
    preview = window.findChild<previewWindow *>("previewWindow");
    if (preview) {
        // The same rest after a change, shorter.
        preview->setPause(20);
        // The tests dereference mapping() right after open(), so the first picture has to be there
        // by then.
        settle();
    }
    return preview;
}

// For the moments when the number of pictures to come is not one, such as after opening or after
// several notches. drawn() waits for exactly one signal instead.
void previewExploreTest::fixture::settle()
{
    settlePreview(preview);
    // A failed comparison returns from this helper and marks the test as failed, but does not by
    // itself leave the test function that called it.
    QCOMPARE(preview->complaint(), QString());
}

void previewExploreTest::fixture::drawn()
{
    // The spy hears only what is sent after this line, so drawn() has to follow the step before
    // the event loop runs again. A second call for the same picture would wait the full 20 seconds
    // and fail.
    QSignalSpy rendered(preview, &previewWindow::rendered);
    QVERIFY(rendered.wait(20000));
    QCOMPARE(preview->complaint(), QString());
}

void previewExploreTest::init()
{
    // Without gnuplot these tests fail: they are about what it draws.
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    // Done before the new window is built, so that it starts without settings saved by an earlier
    // test.
    QFile::remove(testHome::settingsFile());
    f.reset();
    // The reset above takes the previous fixture's directory with it, and that was the working
    // directory. The new window is built from a directory that exists.
    QDir::setCurrent(QDir::tempPath());
    f = std::make_unique<fixture>();
    // Files written under relative names land in the fixture's own directory and go away with it.
    QDir::setCurrent(f->dir.path());
}

void previewExploreTest::theWheelZoomsAroundThePointer_data()
{
    // Above zero zooms in, below zero zooms out. The modifiers travel as int and are turned back
    // into flags when the event is sent.
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<bool>("alongY");
    QTest::newRow("in") << 1 << 0 << false << true << true;
    // Two notches out multiply the span by 0.8 to the power -2, or 1.5625, so 0 to 10 becomes a
    // span of 15.625.
    QTest::newRow("outTwice") << -2 << 0 << false << true << true;
    // Along the axis that is not zoomed the test expects the old range, so a zoom of both axes
    // would fail here.
    QTest::newRow("shiftAlongXOnly") << 1 << int(Qt::ShiftModifier) << false << true << false;
    QTest::newRow("controlAlongYOnly") << 1 << int(Qt::ControlModifier) << false << false << true;
    QTest::newRow("logAxes") << 1 << 0 << true << true << true;
    QTest::newRow("logAxesOut") << -1 << 0 << true << true << true;
}

void previewExploreTest::theWheelZoomsAroundThePointer()
{
    QFETCH(int, notches);
    QFETCH(int, modifiers);
    QFETCH(bool, logarithmic);
    QFETCH(bool, alongX);
    QFETCH(bool, alongY);
    // Logarithms need ranges above zero, so the fixture's 0 to 10 and -1 to 1 are replaced. The
    // curve x**2 runs from corner to corner: 1000 squared is 1000000.
    if (logarithmic) {
        plotSettings s = f->window.bridge->settings();
        s.axes.logScaleX = "10";
        s.axes.logScaleY = "10";
        f->window.bridge->setSettings(s);
        f->window.LineEdit_1->setText("x**2");
        f->setFields({"1", "1000", "1", "1000000"});
    }
    previewWindow *p = f->open();
    QVERIFY(p);
    // A copy, since the step below leads to a new picture with a mapping of its own and the old
    // one is still needed for comparison.
    const previewMap before = *p->mapping();
    const int height = p->picture().height();
    // Off the centre in both directions. At the centre, a zoom that ignored the pointer would give
    // the same ranges.
    const QPoint at(f->canvas()->width() * 3 / 10, f->canvas()->height() * 4 / 10);
    const QPointF pixel = f->canvas()->toPicture(at);
    const double tx = (pixel.x() - before.termXMin) / (before.termXMax - before.termXMin);
    // Picture pixels count down from the top and gnuplot's terminal coordinates count up from the
    // bottom, hence the flip by height - 1.
    const double ty = ((height - 1) - pixel.y() - before.termYMin) / (before.termYMax - before.termYMin);
    // The pointer has to be inside the plot area, or the fractions would not describe a point of
    // the axes.
    QVERIFY(tx > 0 && tx < 1 && ty > 0 && ty < 1);

    turnWheel(f->canvas(), at, notches, Qt::KeyboardModifiers(modifiers));
    const double share = std::pow(0.8, notches);
    // Keeps the value at fraction t where it is and shrinks the range around it to the share k.
    // For 0 to 10 with t = 0.3 and k = 0.8 the ends are at fractions 0.06 and 0.86, so 0.6 and
    // 8.6. The span is 8, and 0.6 + 0.3 * 8 is still 3.
    auto expected = [&](double low, double high, double t, bool zoomed) {
        const double k = zoomed ? share : 1;
        return std::pair(along(low, high, t * (1 - k), logarithmic), along(low, high, t + (1 - t) * k, logarithmic));
    };
    const auto [x0, x1] = expected(before.xMin, before.xMax, tx, alongX);
    const auto [y0, y1] = expected(before.yMin, before.yMax, ty, alongY);
    // Rounded to a thousandth of the span, or of the value on a log axis.
    const double wanted[] = {x0, x1, y0, y1};
    // Read before the new picture is waited for: the wheel event itself writes the fields.
    const QStringList fields = f->fields();
    for (int i = 0; i < 4; ++i) {
        // With a span of 8 a linear axis may be off by 0.008. On a log axis one span would be far
        // too coarse for the low end, so each end is measured against its own value.
        const double tolerance = (logarithmic ? wanted[i] : (i < 2 ? x1 - x0 : y1 - y0)) * 0.001;
        QVERIFY2(std::fabs(fields[i].toDouble() - wanted[i]) <= tolerance,
                 qPrintable(QString("%1: %2, not %3").arg(i).arg(fields[i]).arg(wanted[i], 0, 'g', 12)));
    }

    // The new picture has those ranges, and the point under the pointer stayed there.
    f->drawn();
    const previewMap after = *p->mapping();
    // gnuplot has to report the very number in the field, not one it widened to the next tic.
    QCOMPARE(after.xMin, fields[0].toDouble());
    QCOMPARE(after.yMax, fields[3].toDouble());
    // The same picture pixel is read through the old and the new mapping. The tolerance below is
    // twice that of the fields, as both ends of the range may have been rounded.
    const double xUnder = before.xAt(pixel.x(), logarithmic), yUnder = before.yAt(pixel.y(), height, logarithmic);
    const double xSpan = logarithmic ? xUnder : x1 - x0, ySpan = logarithmic ? yUnder : y1 - y0;
    QVERIFY(std::fabs(after.xAt(pixel.x(), logarithmic) - xUnder) <= 0.002 * xSpan);
    QVERIFY(std::fabs(after.yAt(pixel.y(), height, logarithmic) - yUnder) <= 0.002 * ySpan);
}

void previewExploreTest::aDragPans_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    // Both gestures must pan alike. The left button without Shift draws a zoom rectangle instead,
    // as the test of the history does.
    QTest::newRow("middleButton") << int(Qt::MiddleButton) << 0;
    QTest::newRow("shiftAndTheLeftButton") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
}

void previewExploreTest::aDragPans()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap before = *p->mapping();
    const int height = p->picture().height();
    previewCanvas *canvas = f->canvas();
    // From the middle height up to three tenths of it, and to the right, so both axes move and the
    // direction of each can be checked.
    const QPoint from(canvas->width() * 4 / 10, canvas->height() * 5 / 10);
    const QPoint to(canvas->width() * 6 / 10, canvas->height() * 3 / 10);
    QTest::mousePress(canvas, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), from);
    // A stop halfway makes the drag arrive in two moves. The pan has to come to the whole
    // distance, not to the sum of overlapping ones. mouseMove takes no modifiers, so Shift is
    // given with the press and the release.
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), to);
    // A pan keeps the spans.
    const QStringList fields = f->fields();
    // 10 and 2 are the fixture's spans. The slack is 0.002 of each, since both ends are rounded on
    // their own.
    QVERIFY(std::fabs(fields[1].toDouble() - fields[0].toDouble() - 10) <= 0.02);
    QVERIFY(std::fabs(fields[3].toDouble() - fields[2].toDouble() - 2) <= 0.004);
    f->drawn();
    // What was under the pointer where the drag began is under it where it ended.
    const previewMap after = *p->mapping();
    const QPointF a = canvas->toPicture(from), b = canvas->toPicture(to);
    // The new mapping at the end point must read what the old one read at the starting point,
    // within 0.002 of the span.
    QVERIFY(std::fabs(after.xAt(b.x(), false) - before.xAt(a.x(), false)) <= 0.02);
    QVERIFY(std::fabs(after.yAt(b.y(), height, false) - before.yAt(a.y(), height, false)) <= 0.004);
    // Dragged right and up.
    QVERIFY(after.xMin < before.xMin);
    QVERIFY(after.yMin < before.yMin);
}

void previewExploreTest::notchesDuringARenderMakeOneMorePicture()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap before = *p->mapping();
    const QPoint at(f->canvas()->width() / 2, f->canvas()->height() / 2);
    const double tx = before.fractionX(f->canvas()->toPicture(at).x());
    // Counted from here, so the pictures drawn while opening do not matter.
    const int renders = p->finishedRenders();
    // Three notches before the first new picture is drawn.
    for (int i = 0; i < 3; ++i)
        turnWheel(f->canvas(), at, 1);
    // More than one picture follows, so drawn() would return too early.
    f->settle();
    // One picture for the first notch and one for the other two together. Three would mean that
    // each notch waited for its own.
    QCOMPARE(p->finishedRenders() - renders, 2);
    // Each notch has to start from the range the last one chose, not from the picture still shown:
    // 0.8 cubed is 0.512, so a span of 10 becomes 5.12. Notches counted from the old picture would
    // leave it at 8.
    const double share = std::pow(0.8, 3);
    const double x0 = along(before.xMin, before.xMax, tx * (1 - share), false);
    const double x1 = along(before.xMin, before.xMax, tx + (1 - tx) * share, false);
    QVERIFY(std::fabs(p->mapping()->xMin - x0) <= 0.002 * (x1 - x0));
    QVERIFY(std::fabs(p->mapping()->xMax - x1) <= 0.002 * (x1 - x0));
}

void previewExploreTest::y2FollowsYInProportion()
{
    plotCurve onY2;
    // Runs from 0 to 100, so Y2's range is unlike Y's -1 to 1 and the two cannot be mixed up
    // unnoticed.
    onY2.text = "50*cos(x)+50";
    onY2.look.y2 = true;
    f->addCurve(onY2);
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap before = *p->mapping();
    QVERIFY(before.y2Max > before.y2Min);
    QSignalSpy chosen(p, &previewWindow::y2RangeChosen);
    // Below the centre, so the zoom cuts unequal parts off the two ends and a swap of low and high
    // would show.
    const QPoint at(f->canvas()->width() / 2, f->canvas()->height() * 7 / 10);
    turnWheel(f->canvas(), at, 2, Qt::ControlModifier);
    // Two notches in one event make one choice of range, not two.
    QCOMPARE(chosen.count(), 1);
    const axesOptions &axes = f->window.bridge->settings().axes;
    // Y2 is not among the four fields, so its new range is read from the settings. The signal must
    // carry the same text.
    QCOMPARE(QString::fromStdString(axes.y2Low), chosen.first().at(0).toString());
    f->drawn();
    const previewMap after = *p->mapping();
    // Y2's range cut at the fractions at which Y's was.
    auto fractionOf = [](double value, double low, double high) { return (value - low) / (high - low); };
    const double yLow = fractionOf(after.yMin, before.yMin, before.yMax);
    const double yHigh = fractionOf(after.yMax, before.yMin, before.yMax);
    // Two notches leave 0.64 of the range and a single one would leave 0.8, so this also shows
    // that both were counted.
    QVERIFY(yHigh - yLow < 0.7);
    // If Y goes from -1..1 to -0.8..0.48, it is cut at the fractions 0.1 and 0.74, and a Y2 of 0
    // to 100 has to become 10 to 74.
    QVERIFY(std::fabs(fractionOf(after.y2Min, before.y2Min, before.y2Max) - yLow) <= 0.002);
    QVERIFY(std::fabs(fractionOf(after.y2Max, before.y2Min, before.y2Max) - yHigh) <= 0.002);
    QCOMPARE(after.y2Min, std::stod(axes.y2Low));
    // The readout says Y2 too.
    moveWith(f->canvas(), at, {});
    QVERIFY2(!readoutParts(f->readout()).value(3).isEmpty(), qPrintable(f->readout()));
}

void previewExploreTest::aDateAxisReadsAsDates()
{
    const QString data = f->dir.filePath("daily.dat");
    {
        // The block closes the file at its end, so all its lines are written out before gnuplot
        // reads it.
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The value is the day modulo 5, so the date in a readout is enough to tell which value
        // belongs to it.
        for (int day = 1; day <= 28; ++day)
            file.write(QString("2026-02-%1 %2\n").arg(day, 2, 10, QChar('0')).arg(day % 5).toUtf8());
    }
    // The fixture's 0 to 10 would be seconds on a date axis, far from the data, so gnuplot finds
    // the ranges itself.
    f->setFields({"", "", "", ""});
    f->window.CheckBox_2->setChecked(false);
    f->window.Label_2->setText(data);
    f->window.CheckBox_1->setChecked(true);
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap before = *p->mapping();
    // gnuplot's seconds since 1970, UTC.
    const QDateTime first(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    // An automatic range may reach past the data, so it only has to enclose them. 27 days after
    // the first is the 28th, the last line of the file.
    QVERIFY(before.xMin <= double(first.toSecsSinceEpoch()));
    QVERIFY(before.xMax >= double(first.addDays(27).toSecsSinceEpoch()));
    const int height = p->picture().height();
    const QPoint at(f->canvas()->width() / 2, f->canvas()->height() / 2);
    moveWith(f->canvas(), at, {});
    const QPointF pixel = f->canvas()->toPicture(at);
    const QString day =
        QDateTime::fromSecsSinceEpoch(qint64(std::floor(before.xAt(pixel.x(), false))), Qt::UTC).toString("yyyy-MM-dd");
    // The readout names the day the pointer is in, so the seconds were rounded down and not to the
    // nearest day.
    QCOMPARE(readoutParts(f->readout()).value(1), day);
    // The seconds here are about 1.77e+09, and an exponent would mean that the raw number was
    // shown.
    QVERIFY(!f->readout().contains("e+09"));

    // A wheel notch zooms the dates: the fields take gnuplot's seconds.
    turnWheel(f->canvas(), at, 1);
    f->drawn();
    const previewMap after = *p->mapping();
    // One notch leaves 0.8 of the span. The rest is room for rounding.
    QVERIFY(after.xMax - after.xMin < 0.81 * (before.xMax - before.xMin));
    QVERIFY(std::fabs(after.xAt(pixel.x(), false) - before.xAt(pixel.x(), false)) <= 0.002 * (after.xMax - after.xMin));
    QVERIFY(std::fabs(after.yAt(pixel.y(), height, false) - before.yAt(pixel.y(), height, false)) <= 0.01);

    // Snapped, the readout gives a day of the file and its value.
    moveWith(f->canvas(), at, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(readoutParts(f->readout()).size() >= 3, 10000);
    const QStringList parts = readoutParts(f->readout());
    const QDate snapped = QDate::fromString(parts[1], "yyyy-MM-dd");
    QVERIFY2(snapped.isValid() && snapped.month() == 2, qPrintable(f->readout()));
    // A snapped 2026-02-13 has to read 3. A value between two points would hardly fit its day.
    QCOMPARE(parts[2].toDouble(), double(snapped.day() % 5));
}

void previewExploreTest::aCurveOnY2SnapsByY2sMapping()
{
    const QString data = f->dir.filePath("right.dat");
    // Hundreds on Y2 against -1 to 1 on Y: through Y's mapping these points would lie far outside
    // the picture.
    const double ys[] = {500, -300, 200, 800, -700, 100, 600, -200, 300};
    {
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 9; ++i)
            file.write(QString("%1 %2\n").arg(i + 1).arg(ys[i]).toUtf8());
    }
    plotCurve right;
    right.kind = plotCurve::source::file;
    right.text = data.toStdString();
    right.look.title = "right, y2";
    right.look.style = "points";
    right.look.y2 = true;
    f->addCurve(right);
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap m = *p->mapping();
    // Makes sure that the two axes really differ before the snapping is tried.
    QVERIFY(m.y2Max - m.y2Min > 1000);
    const int height = p->picture().height();
    previewCanvas *canvas = f->canvas();
    // The widget's point beside the picture's pixel of (x, y2) by gnuplot's Y2 range.
    auto near = [&](double x, double y2) {
        // The way from a value to a pixel: its fraction of the range, then that fraction of the
        // plot area in gnuplot's terminal coordinates.
        const double px = m.termXMin + (x - m.xMin) / (m.xMax - m.xMin) * (m.termXMax - m.termXMin);
        const double py =
            (height - 1) - (m.termYMin + (y2 - m.y2Min) / (m.y2Max - m.y2Min) * (m.termYMax - m.termYMin));
        // toPicture leads from widget to picture and the opposite is needed, so its offset and
        // scale are measured. If 0 maps to -10 and 100 to 190, the scale is 200 and pixel 90 lies
        // at (90 + 10) * 100 / 200 = 50.
        const QPointF origin = canvas->toPicture(QPointF(0, 0));
        const double scale = canvas->toPicture(QPointF(100, 0)).x() - origin.x();
        // A little off the point, so that the readout gives the exact value only by snapping.
        return QPoint(int(std::lround((px - origin.x()) * 100 / scale)) - 2,
                      int(std::lround((py - origin.y()) * 100 / scale)) + 3);
    };
    QSignalSpy read(p, &previewWindow::pointsRead);
    // A point on Y2 is read as "y2 =" in place of "y =", a form that readoutParts() does not
    // match.
    const QRegularExpression snapped("^(.*): x = (\\S+)   y2 = (\\S+)$");
    moveWith(canvas, near(4, 800), Qt::ControlModifier);
    // The points are read in the background after the first move with Control. The later move
    // finds them there, so its readout is checked at once.
    QVERIFY(read.wait(10000));
    QRegularExpressionMatch parts = snapped.match(f->readout());
    QVERIFY2(parts.hasMatch(), qPrintable(f->readout()));
    // The comma and the "y2" belong to the title, which has to come through whole.
    QCOMPARE(parts.captured(1), QString("right, y2"));
    QCOMPARE(parts.captured(2).toDouble(), 4.0);
    QCOMPARE(parts.captured(3).toDouble(), 800.0);
    // Below the axis's middle: the point there, not one Y's mapping puts there.
    moveWith(canvas, near(5, -700), Qt::ControlModifier);
    parts = snapped.match(f->readout());
    QVERIFY2(parts.hasMatch(), qPrintable(f->readout()));
    QCOMPARE(parts.captured(2).toDouble(), 5.0);
    QCOMPARE(parts.captured(3).toDouble(), -700.0);
}

void previewExploreTest::controlSnapsToTheNearestPointDrawn()
{
    const QString data = f->dir.filePath("measured.dat");
    // All within the fixture's ranges, and neighbours lie far apart, so only one point is near the
    // pointer.
    const double ys[] = {0.5, -0.5, 0.2, 0.8, -0.7, 0.1, 0.6, -0.2, 0.3};
    {
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 9; ++i)
            file.write(QString("%1 %2\n").arg(i + 1).arg(ys[i]).toUtf8());
    }
    plotCurve measured;
    measured.kind = plotCurve::source::file;
    measured.text = data.toStdString();
    measured.look.title = "measured";
    measured.look.style = "points";
    f->addCurve(measured);
    previewWindow *p = f->open();
    QVERIFY(p);
    const previewMap m = *p->mapping();
    const int height = p->picture().height();
    previewCanvas *canvas = f->canvas();
    // The widget's point a few pixels beside the picture's pixel of (x, y).
    auto near = [&](double x, double y) {
        const double px = m.termXMin + (x - m.xMin) / (m.xMax - m.xMin) * (m.termXMax - m.termXMin);
        // Like the X above it, but flipped, since terminal coordinates count up from the bottom of
        // the picture.
        const double py = (height - 1) - (m.termYMin + (y - m.yMin) / (m.yMax - m.yMin) * (m.termYMax - m.termYMin));
        const QPointF origin = canvas->toPicture(QPointF(0, 0));
        const double scale = canvas->toPicture(QPointF(100, 0)).x() - origin.x();
        return QPoint(int(std::lround((px - origin.x()) * 100 / scale)) + 3,
                      int(std::lround((py - origin.y()) * 100 / scale)) - 2);
    };
    QSignalSpy read(p, &previewWindow::pointsRead);
    moveWith(canvas, near(4, 0.8), Qt::ControlModifier);
    // The spy was made before the move, so the signal cannot be missed, however fast the points
    // are read.
    QVERIFY(read.wait(10000));
    QStringList parts = readoutParts(f->readout());
    QVERIFY2(parts.size() >= 3, qPrintable(f->readout()));
    QCOMPARE(parts[0], QString("measured"));
    QCOMPARE(parts[1].toDouble(), 4.0);
    QCOMPARE(parts[2].toDouble(), 0.8);

    // Far from the points, on the function's curve: a point gnuplot sampled.
    moveWith(canvas, near(9.5, std::sin(9.5) * std::exp(-9.5 / 5)), Qt::ControlModifier);
    parts = readoutParts(f->readout());
    QVERIFY2(parts.size() >= 3, qPrintable(f->readout()));
    // A curve without a title goes by its expression.
    QCOMPARE(parts[0], QString("sin(x)*exp(-x/5)"));
    const double x = parts[1].toDouble();
    // The samples need not include 9.5 itself, so X may be a little off and Y is checked against
    // the function at the sample's own X.
    QVERIFY(std::fabs(x - 9.5) < 0.2);
    QVERIFY(std::fabs(parts[2].toDouble() - std::sin(x) * std::exp(-x / 5)) <= 0.002);
    // Control let go: the pointer's own coordinates again.
    moveWith(canvas, near(9.5, 0), {});
    // An empty name marks a readout that is not snapped.
    QCOMPARE(readoutParts(f->readout()).value(0), QString());
}

void previewExploreTest::theHistoryGoesBackAndForth()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    previewCanvas *canvas = f->canvas();
    // Counts the steps. Its two arguments are the texts before and after a step.
    QSignalSpy stepped(p, &previewWindow::zoomStepped);
    const QStringList first = f->fields();
    // Steps taken: two notches in, a pan, a rectangle; the fields after each.
    QList<QStringList> after{first};
    auto took = [&] {
        // So after[i] holds the fields after i steps, and after[0] the ranges at the start.
        after << f->fields();
        // Two equal neighbours would make the walk below unable to tell one step from the next.
        QVERIFY(after.last() != after.at(after.size() - 2));
        // The next gesture has to start from a picture of the new ranges.
        f->drawn();
    };
    turnWheel(canvas, QPoint(canvas->width() / 3, canvas->height() / 2), 1);
    took();
    turnWheel(canvas, QPoint(canvas->width() / 2, canvas->height() / 3), 1);
    took();
    const QPoint a(canvas->width() / 2, canvas->height() / 2), b(canvas->width() * 6 / 10, canvas->height() / 2);
    // Both points are at the same height, so this pan moves X and leaves Y's span in place.
    QTest::mousePress(canvas, Qt::MiddleButton, {}, a);
    QTest::mouseMove(canvas, b);
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, b);
    took();
    const QPoint c(canvas->width() * 3 / 10, canvas->height() * 3 / 10);
    const QPoint d(canvas->width() * 6 / 10, canvas->height() * 7 / 10);
    QTest::mousePress(canvas, Qt::LeftButton, {}, c);
    QTest::mouseMove(canvas, d);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, d);
    took();
    // One signal for each gesture, however many mouse events it took.
    QCOMPARE(stepped.count(), 4);

    auto *back = p->findChild<QAction *>("previewBackAction");
    auto *forward = p->findChild<QAction *>("previewForwardAction");
    QVERIFY(back && forward);
    QCOMPARE(back->shortcut(), QKeySequence(Qt::AltModifier | Qt::Key_Left));
    QCOMPARE(forward->shortcut(), QKeySequence(Qt::AltModifier | Qt::Key_Right));
    // Where each press leads, by the steps taken: -1 where it does nothing.
    const struct {
        // The walk starts at 4 and tries both ends: forward at 4 and back at 0 lead nowhere, and
        // the next press in the other direction has to work as if they had not been made.
        QAction *press;
        int landsOn;
    } rows[] = {{back, 3}, {back, 2}, {forward, 3}, {forward, 4}, {forward, -1}, {back, 3},
                {back, 2}, {back, 1}, {back, 0},    {back, -1},   {forward, 1}};
    // The step now shown. The signal's old texts are compared with it, and it moves only when a
    // press leads somewhere.
    int at = 4;
    for (const auto &row : rows) {
        // Cleared for each press, so the counts below are of this press alone.
        stepped.clear();
        row.press->trigger();
        if (row.landsOn < 0) {
            // No picture follows either, so drawn() must not be called here: it would wait in
            // vain.
            QCOMPARE(stepped.count(), 0);
            continue;
        }
        QCOMPARE(f->fields(), after.at(row.landsOn));
        QCOMPARE(stepped.count(), 1);
        // Drawn at once, not after the pause a typed change waits for.
        QVERIFY(!p->findChild<QTimer *>("previewPause")->isActive());
        // The first four texts are those of fields(), in the same order, so only these are
        // compared.
        QCOMPARE(stepped.first().at(0).toStringList().mid(0, 4), after.at(at));
        QCOMPARE(stepped.first().at(1).toStringList().mid(0, 4), after.at(row.landsOn));
        at = row.landsOn;
        f->drawn();
        QCOMPARE(p->mapping()->xMin, f->fields()[0].toDouble());
    }
    // On to the second step, by the key, in the preview's window.
    QApplication::setActiveWindow(p);
    canvas->setFocus();
    // Focus may arrive only after some events have run, and the key is sent to the canvas only
    // once it has it.
    QTRY_COMPARE(QApplication::focusWidget(), canvas);
    // The walk ended on step 1, so forward leads to step 2.
    QTest::keyClick(canvas, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(f->fields(), after.at(2));
    f->drawn();

    // A double-click goes back to the ranges from before the first step.
    stepped.clear();
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, a);
    QCOMPARE(f->fields(), first);
    // The double-click is a step of its own, with one signal, and not a row of steps back.
    QCOMPARE(stepped.count(), 1);
    f->drawn();
    // A new step from there drops the steps ahead.
    turnWheel(canvas, a, -1);
    const QStringList wider = f->fields();
    // One notch out divides the span by 0.8, so 10 becomes 12.5.
    QVERIFY(wider.at(1).toDouble() - wider.at(0).toDouble() > 10);
    f->drawn();
    stepped.clear();
    forward->trigger();
    // The wheel took a new way from the first ranges, so nothing lies ahead of it.
    QCOMPARE(stepped.count(), 0);
    back->trigger();
    // The step before the wider view is the one the double-click led to.
    QCOMPARE(f->fields(), first);
    f->drawn();
}

void previewExploreTest::aZoomIsOneUndoStep()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    previewCanvas *canvas = f->canvas();
    QUndoStack *stack = f->window.undo->stack();
    // Taken after opening, so commands already on the stack do not count.
    const int depth = stack->count();
    const QStringList first = f->fields();
    // The record covers the whole plot form, so an undo that brought back the four fields and
    // changed something else would be noticed.
    const formStore::record before = formStore::take(f->window, formStore::scope::plot);
    // Compared again after the zoom, the undo and the redo: none of the three may write to the
    // main gnuplot.
    const std::size_t sent = f->window.bridge->connection().written();
    // Four fields written by one notch: one step.
    turnWheel(canvas, QPoint(canvas->width() / 3, canvas->height() / 2), 1);
    const QStringList zoomed = f->fields();
    QVERIFY(zoomed != first);
    // Four commands here would take four undos, with half-changed ranges on the way.
    QCOMPARE(stack->count(), depth + 1);
    QCOMPARE(f->window.findChild<QAction *>("editUndoAction")->text(), QString("&Undo Zoom"));
    const formStore::record after = formStore::take(f->window, formStore::scope::plot);
    stack->undo();
    QCOMPARE(f->fields(), first);
    QCOMPARE(formStore::take(f->window, formStore::scope::plot), before);
    // Redo has to lead to the same record as the zoom itself, not just to the same four texts.
    stack->redo();
    QCOMPARE(f->fields(), zoomed);
    QCOMPARE(formStore::take(f->window, formStore::scope::plot), after);
    // The main gnuplot hears nothing of it until Plot.
    QCOMPARE(f->window.bridge->connection().written(), sent);
    // Waits for the picture, so that the fixture is not taken down in the middle of a render.
    f->drawn();
}

// Makes the main function with a QApplication, which widgets need. The include under it brings in
// moc's code, as a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(previewExploreTest)
#include "previewExploreTest.moc"

void previewExploreTest::eachPanelReadsItsOwnAxesAndZoomsX()
{
    // Two stacked panels of Y ranges of their own: the form's function
    // over the added 100*x.
    f->setFields({"0", "10", "", ""});
    plotCurve steep;
    // Reaches 1000 at X = 10 while the form's function stays below 1, so the top of the Y range
    // tells the two panels apart.
    steep.text = "100*x";
    f->addCurve(steep);
    plotSettings s = f->window.bridge->settings();
    s.panels.layout = panelLayout::arrangement::twoStacked;
    f->window.bridge->setSettings(s);
    previewWindow *p = f->open();
    QVERIFY(p);
    // With panels no single mapping fits the whole picture, so mapping() is empty and
    // panelMappings() takes its place.
    QVERIFY(!p->mapping());
    QVERIFY(p->findChild<QLabel *>("previewNotice")->text().contains("change X alone"));
    // A copy, so the old mappings stay valid after the zoom below has drawn a new picture.
    const std::vector<previewMap> panels = p->panelMappings();
    QCOMPARE(panels.size(), std::size_t(2));
    QCOMPARE(panels[0].panel, 1);
    QCOMPARE(panels[1].panel, 2);
    QCOMPARE(panels[1].yMax, 1000.0);
    QVERIFY(panels[0].yMax < 2);
    const int height = p->picture().height();
    previewCanvas *canvas = f->canvas();
    // The offset and scale of the canvas, measured once for at() below.
    const QPointF origin = canvas->toPicture(QPointF(0, 0));
    const double scale = canvas->toPicture(QPointF(100, 0)).x() - origin.x();
    // The widget's point at fractions tx, ty of a panel's plot area.
    auto at = [&](const previewMap &m, double tx, double ty) {
        const double px = m.termXMin + tx * (m.termXMax - m.termXMin);
        const double py = (height - 1) - (m.termYMin + ty * (m.termYMax - m.termYMin));
        return QPoint(int(std::lround((px - origin.x()) * 100 / scale)),
                      int(std::lround((py - origin.y()) * 100 / scale)));
    };
    // What the pointer at a widget's point reads in a panel, by gnuplot's mapping of it.
    auto expected = [&](const previewMap &m, QPoint point) {
        // Starts from the widget's point and not from the fractions given to at(), which rounds to
        // whole points. The readout is compared with what really lies under the pointer.
        const QPointF pixel = canvas->toPicture(point);
        const double tx = (pixel.x() - m.termXMin) / (m.termXMax - m.termXMin);
        const double ty = ((height - 1) - pixel.y() - m.termYMin) / (m.termYMax - m.termYMin);
        return std::pair(along(m.xMin, m.xMax, tx, false), along(m.yMin, m.yMax, ty, false));
    };
    for (const previewMap &m : panels)
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            const QPoint point = at(m, 0.3, 0.6);
            moveWith(canvas, point, modifiers);
            // Control does not snap in panels: the pointer's own coordinates.
            const QStringList parts = readoutParts(f->readout());
            // A snapped readout would begin with the curve's name, so an empty first part shows
            // that there was no snapping.
            QVERIFY2(parts.size() >= 3 && parts[0].isEmpty(), qPrintable(f->readout()));
            const auto [x, y] = expected(m, point);
            QVERIFY2(std::fabs(parts[1].toDouble() - x) <= 0.002 * (m.xMax - m.xMin), qPrintable(f->readout()));
            QVERIFY2(std::fabs(parts[2].toDouble() - y) <= 0.002 * (m.yMax - m.yMin), qPrintable(f->readout()));
        }

    // A notch in the lower panel zooms X around the pointer by that
    // panel's mapping; the form's Y fields stay as they were.
    const previewMap &lower = panels[1];
    const QPoint point = at(lower, 0.25, 0.5);
    const double tx = (canvas->toPicture(point).x() - lower.termXMin) / (lower.termXMax - lower.termXMin);
    turnWheel(canvas, point, 1);
    const double k = 0.8;
    // At tx = 0.25 the ends move to the fractions 0.05 and 0.85, so 0 to 10 becomes 0.5 to 8.5.
    const double x0 = along(lower.xMin, lower.xMax, tx * (1 - k), false);
    const double x1 = along(lower.xMin, lower.xMax, tx + (1 - tx) * k, false);
    QStringList fields = f->fields();
    QVERIFY2(std::fabs(fields[0].toDouble() - x0) <= 0.001 * (x1 - x0), qPrintable(fields.join(' ')));
    QVERIFY2(std::fabs(fields[1].toDouble() - x1) <= 0.001 * (x1 - x0), qPrintable(fields.join(' ')));
    // Still empty, so each panel keeps finding its own Y range. One Y range written here would be
    // forced on both.
    QCOMPARE(fields.mid(2), QStringList({"", ""}));
    f->drawn();
    QCOMPARE(p->panelMappings().size(), std::size_t(2));
    // Both panels take X from the same fields, so a notch in one zooms the other as well.
    for (const previewMap &m : p->panelMappings())
        QCOMPARE(m.xMin, fields[0].toDouble());
    // Control alone would zoom Y only: nothing in panels.
    turnWheel(canvas, at(p->panelMappings()[0], 0.5, 0.5), 1, Qt::ControlModifier);
    // The event changes no field, so no picture is waited for.
    QCOMPARE(f->fields(), fields);
    // Back one step: the X the form had.
    p->findChild<QAction *>("previewBackAction")->trigger();
    // A single step back is enough, which also shows that the notch with Control left no step in
    // the history.
    QCOMPARE(f->fields(), QStringList({"0", "10", "", ""}));
}
