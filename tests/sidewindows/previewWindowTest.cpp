// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Preview on the real gnuplot: beside the form, the same picture
// as an export of that size, raw commands replayed, complaints kept in
// the preview, zoom into the form's ranges, big files (the form's and the
// added curves') thinned with a notice, a file's start read once while it
// stays as it was, and its gnuplot ended with Tabor.
#include "exportFormat.h"
#include "exportRequest.h"
#include "fileHeadCache.h"
#include "dataFileHead.h"
#include "dataFileSniffer.h"
#include "fieldMarks.h"
#include "formFieldTable.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "plotExporter.h"
#include "previewCanvas.h"
#include "previewMap.h"
#include "previewSettling.h"
#include "previewWindow.h"
#include "rawGnu.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sstream>

// Drives the real main window and its preview through Qt Test, with a real gnuplot doing the
// drawing. Before every test function and data row, init() builds a new fixture: an empty folder,
// a string stream that takes the bridge's echo, and the window. A test sets the form, calls open()
// to get the preview, changes something, and calls settlePreview() before it looks at the picture,
// complaint or notice. Files, curves and stored export answers have to be in place before open(),
// since its first render already uses them. Pictures are compared by differingPixels(), and an
// unchanged echo shows that the user's own bridge was left alone.
class previewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensBesideTheFormWithItsOwnGnuplot();
    void thePictureIsTheExportOfItsSize();
    void rawCommandsReachThePreviewAndThoseLeftOutAreNamed();
    void aBrokenFunctionShowsInThePreviewOnly();
    void typingDrawsWithoutTouchingTheUsersBridge();
    void aDraggedRectangleBecomesTheRanges();
    void asExportedDrawsAtTheExportsSize();
    void aGnuplotThatEndedIsReplaced();
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row, with init() before each.
    void theNoticeNamesTheThinnedFiles_data();
    void theNoticeNamesTheThinnedFiles();
    void anUnchangedFileIsNotReadAgain();
    void aFileReadFromItsCopyIsDrawn_data();
    void aFileReadFromItsCopyIsDrawn();
    void itsGnuplotEndsWithTabor_data();
    void itsGnuplotEndsWithTabor();

private:
    // Everything one test works on. The tests reach it through f, and it lives until the next
    // init() replaces it.
    struct fixture {
        fixture();
        previewWindow *open();
        // Shows the window and opens the preview, whose starts of files
        // are read by read from its first render on.
        previewWindow *open(fileHeadCache::reader read);
        // The form's data file and the added curves' files, by name in dir.
        void plotFiles(const QString &form, const QStringList &added);
        // Waits for the picture after the render in flight and those it makes.
        QTemporaryDir dir;
        // Takes what the user's bridge echoes. Most tests expect it to stay empty; the zoom test
        // reads the plot command from it.
        std::ostringstream echo;
        // Declared last, so destroyed first: the stream its bridge echoes to and the folder its
        // files are in both outlive it.
        taborMain window;
    };
    std::unique_ptr<fixture> f;
};

namespace {

// Gives null when there is no such child; the callers use the result directly, so they check p
// first.
previewCanvas *canvasOf(previewWindow *p) { return p->findChild<previewCanvas *>("previewCanvas"); }

// Pixels of a and b that differ by more than antialiasing does; all of
// them when their sizes differ.
int differingPixels(const QImage &a, const QImage &b)
{
    // Pictures of unequal size count as wholly different, so a tolerance check fails on them too.
    // With 100 by 50 against 60 by 60 the result is 5000, the larger area.
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    // One common format without alpha, so that only colour enters the sum below.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // The three channel differences are added up. White against a grey of 223 gives 3 * 32
            // = 96 and passes as equal; against 222 it gives 99 and counts.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96)
                ++differing;
        }
    return differing;
}

// rows rows of 9 bytes: 7281 of them in the 64 KiB that detection reads.
void writeRows(const QString &path, int rows)
{
    QFile file(path);
    // Truncate lets a test write the same file again with other rows. A failing QVERIFY leaves
    // only this helper, not the test that called it, though the test is still marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray text;
    // Row 3 becomes "000003 1" and a newline. The padding keeps each row at 9 bytes as long as the
    // index has no more than six digits.
    for (int i = 0; i < rows; ++i)
        text += QByteArray::number(i).rightJustified(6, '0') + " " + QByteArray::number(i % 2) + "\n";
    // Catches a short write. The file is closed when it goes out of scope, so the rows are on disk
    // before the caller goes on.
    QCOMPARE(file.write(text), text.size());
}

} // namespace

previewWindowTest::fixture::fixture()
{
    window.bridge->setEchoStream(echo);
    window.findChild<QAction *>("termSvgAction")->trigger();
    window.LineEdit_1->setText("sin(x)*exp(-x/5)");
    window.CheckBox_2->setChecked(true);
}

// An empty reader tests as false in the overload below, so the preview keeps the reader it came
// with.
previewWindow *previewWindowTest::fixture::open() { return open({}); }

// Returns null when the window is not exposed or no preview is found. QVERIFY cannot stand here,
// because it returns without a value; hence each test checks the pointer itself.
previewWindow *previewWindowTest::fixture::open(fileHeadCache::reader read)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    // Opens the preview the way the menu does, so the action's check mark is tested along with it.
    window.findChild<QAction *>("toolsPreviewAction")->trigger();
    auto *p = window.findChild<previewWindow *>("previewWindow");
    // The same rest after a change, shorter.
    if (p)
        p->setPause(20);
    // The first render waits for the pause.
    if (p && read)
        p->setHeadReader(std::move(read));
    // Waits until the preview has come to rest, so callers find the first picture or complaint
    // already there.
    if (p)
        settlePreview(p);
    return p;
}

// Call it before open(). The curves are appended to those the bridge already holds, in the order
// of added.
void previewWindowTest::fixture::plotFiles(const QString &form, const QStringList &added)
{
    window.Label_2->setText(dir.filePath(form));
    window.CheckBox_1->setChecked(true);
    // The settings are taken, extended and set back whole, so that everything but the curves stays
    // as it was.
    plotSettings s = window.bridge->settings();
    for (const QString &name : added) {
        plotCurve curve;
        curve.kind = plotCurve::source::file;
        curve.text = dir.filePath(name).toStdString();
        s.curves.push_back(curve);
    }
    window.bridge->setSettings(s);
}

void previewWindowTest::init()
{
    // Without gnuplot the tests fail rather than being skipped.
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    // Answers stored by one test, such as the export size in asExportedDrawsAtTheExportsSize(),
    // must not reach the next one. They go before the new window is built.
    QFile::remove(testHome::settingsFile());
    // No gnuplot starts in the folder of the last test, which goes with it.
    f.reset();
    // The current folder was the one that reset() has just removed. The new fixture's folder is
    // not known until it is built, so the system's temporary folder serves in between.
    QDir::setCurrent(QDir::tempPath());
    f = std::make_unique<fixture>();
    QDir::setCurrent(f->dir.path());
}

void previewWindowTest::opensBesideTheFormWithItsOwnGnuplot()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    QVERIFY(p->isVisible());
    QCOMPARE(p->windowTitle(), QString("Tabor Preview"));
    // It has the main window as parent and is still a window of its own, not a widget inside it.
    QVERIFY(p->isWindow());
    QCOMPARE(p->parentWidget(), &f->window);
    QVERIFY(!p->frameGeometry().intersects(f->window.frameGeometry()));
    QVERIFY(f->window.findChild<QAction *>("toolsPreviewAction")->isChecked());
    QVERIFY2(!p->picture().isNull(), qPrintable(p->complaint()));
    QCOMPARE(p->complaint(), QString());
    QVERIFY(p->gnuplotProcess() > 0);
    // Two processes: what the preview sends cannot change the state of the gnuplot that the user
    // plots with.
    QVERIFY(p->gnuplotProcess() != f->window.bridge->connection().processId());
    // Nothing of the preview reached the echo, the Messages window or the user's gnuplot.
    QCOMPARE(QString::fromStdString(f->echo.str()), QString());
    const QString said = f->window.findChild<messageConsole *>()->text();
    QVERIFY2(!said.contains("pngcairo") && !said.contains("tabor-preview"), qPrintable(said));
    // The check is kept with the form, but not in sessions.
    const formStore::record whole = formStore::take(f->window, formStore::scope::whole);
    QVERIFY(std::any_of(whole.begin(), whole.end(),
                        [](const formStore::entry &e) { return e.key == "preview" && e.value == "1"; }));
    QVERIFY(!formStore::keys(formStore::scope::plot).contains("preview"));
    // Closing the window takes the check away.
    p->close();
    QVERIFY(!f->window.findChild<QAction *>("toolsPreviewAction")->isChecked());
}

void previewWindowTest::thePictureIsTheExportOfItsSize()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const QImage seen = p->picture();
    QVERIFY(!seen.isNull());
    // The picture fills the canvas pixel for pixel, with no scaling, so an export of the same
    // width and height can be compared directly.
    QCOMPARE(seen.size(), canvasOf(p)->size());

    auto *exporter = f->window.findChild<plotExporter *>();
    // The spy has to listen before exportPlot() starts, or a quick finish could be missed.
    QSignalSpy done(exporter, &plotExporter::finished);
    exportRequest request;
    request.file = f->dir.filePath("same.png").toStdString();
    request.width = seen.width();
    request.height = seen.height();
    // Export takes the form first, as the preview did.
    f->window.bridge->setSettings(f->window.formSettings());
    exporter->exportPlot(request);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // The signal's second argument tells success; when it is false, the text of the Messages
    // window explains the failure.
    QVERIFY2(done.first().at(1).toBool(), qPrintable(f->window.findChild<messageConsole *>()->text()));
    const QImage exported(QString::fromStdString(request.file));
    QCOMPARE(exported.size(), seen.size());
    // One pixel in a thousand may differ: a picture of 600 by 400 has 240000 pixels, so up to 240
    // of them.
    QVERIFY2(differingPixels(seen, exported) <= seen.width() * seen.height() / 1000,
             qPrintable(QString::number(differingPixels(seen, exported))));
}

void previewWindowTest::rawCommandsReachThePreviewAndThoseLeftOutAreNamed()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const QImage before = p->picture();
    // Enters one command through the raw command dialog as a user would, then waits for the
    // preview to draw again.
    auto raw = [this, p](const QString &command) {
        // Set up before the trigger, so that it is ready when the dialog appears.
        // modalHelperActed() is checked afterwards because a handler that never ran would
        // otherwise go unnoticed.
        whenModal([command](QWidget *modal) {
            auto *d = qobject_cast<rawGnu *>(modal);
            QVERIFY(d);
            d->MultiLineEdit_1->setPlainText(command);
            d->doCommand();
        });
        f->window.findChild<QAction *>("fileRawGnuAction")->trigger();
        QVERIFY(modalHelperActed());
        settlePreview(p);
    };
    raw("set grid");
    QCOMPARE(p->complaint(), QString());
    // Well above what antialiasing could cause, so the grid lines must really be there.
    QVERIFY(differingPixels(before, p->picture()) > 500);
    const QImage withGrid = p->picture();
    auto *notice = p->findChild<QLabel *>("previewNotice");
    QVERIFY(notice->isHidden());

    // Two commands on one line: the notice has to quote the whole line, not just the pause.
    raw("pause 0; unset grid");
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains("pause 0; unset grid"), qPrintable(notice->text()));
    QCOMPARE(p->complaint(), QString());
    // The notice took room from the picture, which kept its grid.
    QVERIFY(p->picture().height() < withGrid.height());
    QCOMPARE(p->picture().size(), canvasOf(p)->size());
}

void previewWindowTest::aBrokenFunctionShowsInThePreviewOnly()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const QImage good = p->picture();
    // The trailing plus leaves the expression incomplete, which gnuplot refuses.
    f->window.LineEdit_1->setText("sin(x)*exp(-x/5)+");
    settlePreview(p);
    QVERIFY2(p->complaint().contains("sin(x)*exp(-x/5)+"), qPrintable(p->complaint()));
    // Over the last good picture.
    QCOMPARE(p->picture(), good);
    // An empty mark means that the form's field is not flagged; the complaint belongs to the
    // preview alone.
    QCOMPARE(fieldMarks::markOn(f->window.LineEdit_1), QString());
    auto *console = f->window.findChild<messageConsole *>();
    QVERIFY(!console->isVisible());
    QVERIFY(!console->text().contains("sin(x)*exp(-x/5)+"));
    QCOMPARE(QString::fromStdString(f->echo.str()), QString());

    f->window.LineEdit_1->setText("cos(x)");
    settlePreview(p);
    QCOMPARE(p->complaint(), QString());
    QVERIFY(p->picture() != good);
}

void previewWindowTest::typingDrawsWithoutTouchingTheUsersBridge()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const QImage before = p->picture();
    // A copy from before the typing, to compare with what the bridge holds afterwards.
    const plotSettings held = f->window.bridge->settings();
    // Real key events, one per character, so the preview sees a run of small changes as it does
    // when a user types.
    QTest::keyClicks(f->window.LineEdit_14, "Damped");
    QTest::keyClicks(f->window.LineEdit_3, "0");
    QTest::keyClicks(f->window.LineEdit_4, "20");
    settlePreview(p);
    QCOMPARE(p->complaint(), QString());
    // The title and the wider X range are drawn.
    QVERIFY(differingPixels(before, p->picture()) > 500);
    // formSettings() reads the fields themselves, so it has the new title while the bridge still
    // has the old one.
    QCOMPARE(f->window.formSettings().title, std::string("Damped"));
    // The user's bridge still holds what it held: the form reaches it with the next Plot.
    const plotSettings now = f->window.bridge->settings();
    // Goes through the table's member pointers, so a field added to the table is compared without
    // a change here; a failure names its key.
    for (const formFieldTable::row &row : formFieldTable::rows())
        QVERIFY2(now.*row.member == held.*row.member, row.key);
    QCOMPARE(now.plotFuncFlag, held.plotFuncFlag);
    QCOMPARE(now.plotFileFlag, held.plotFileFlag);
    QCOMPARE(QString::fromStdString(f->echo.str()), QString());
}

void previewWindowTest::aDraggedRectangleBecomesTheRanges()
{
    // Fixed numbers for both axes, so that the limits in the map are known: X from 0 to 10, Y from
    // -1 to 1.
    f->window.LineEdit_3->setText("0");
    f->window.LineEdit_4->setText("10");
    f->window.LineEdit_9->setText("-1");
    f->window.LineEdit_10->setText("1");
    previewWindow *p = f->open();
    QVERIFY(p);
    QVERIFY(p->mapping());
    QCOMPARE(p->mapping()->xMin, 0.0);
    QCOMPARE(p->mapping()->yMax, 1.0);
    previewCanvas *canvas = canvasOf(p);
    // Both corners lie well inside the axes. On a canvas 400 high they are at 120 and 280, and the
    // first is the upper one, since widget rows count downwards.
    const QPoint from(canvas->width() * 3 / 10, canvas->height() * 3 / 10);
    const QPoint to(canvas->width() * 6 / 10, canvas->height() * 7 / 10);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);

    // A copy of the map from before the zoom: the drag was made on that picture, and the next
    // render brings another map.
    const previewMap m = *p->mapping();
    const int height = p->picture().height();
    const QPointF a = canvas->toPicture(from), b = canvas->toPicture(to);
    const double x0 = m.xAt(a.x(), false), x1 = m.xAt(b.x(), false);
    // The lower bound comes from b, the corner further down, because Y values grow upwards while
    // rows grow downwards.
    const double y0 = m.yAt(b.y(), height, false), y1 = m.yAt(a.y(), height, false);
    QVERIFY(0 < x0 && x0 < x1 && x1 < 10);
    QVERIFY(-1 < y0 && y0 < y1 && y1 < 1);
    const QString fields[] = {f->window.LineEdit_3->text(), f->window.LineEdit_4->text(), f->window.LineEdit_9->text(),
                              f->window.LineEdit_10->text()};
    // The bounds are rounded in relation to the new span, so the expected text is made with the
    // same function and the same span.
    QCOMPARE(fields[0], QString::fromStdString(previewMap::rounded(x0, x1 - x0)));
    QCOMPARE(fields[1], QString::fromStdString(previewMap::rounded(x1, x1 - x0)));
    QCOMPARE(fields[2], QString::fromStdString(previewMap::rounded(y0, y1 - y0)));
    QCOMPARE(fields[3], QString::fromStdString(previewMap::rounded(y1, y1 - y0)));

    // The next picture and the next Plot have those ranges.
    settlePreview(p);
    // Equal exactly, since the preview draws with the rounded text of the fields and not with the
    // unrounded corners.
    QCOMPARE(p->mapping()->xMin, fields[0].toDouble());
    QCOMPARE(p->mapping()->xMax, fields[1].toDouble());
    // Plot writes into the test's folder, which goes with the fixture.
    f->window.bridge->setOutput(f->dir.filePath("plot.svg").toStdString());
    f->window.plot();
    const QString plotted = QString::fromStdString(f->echo.str());
    // The ranges appear in the plot command in the order X, then Y, with the very text of the
    // fields.
    QVERIFY2(plotted.contains(QString("[%1:%2] [%3:%4]").arg(fields[0], fields[1], fields[2], fields[3])),
             qPrintable(plotted));

    // The pointer shows where it is.
    QTest::mouseMove(canvas, (from + to) / 2);
    // Moved with no button down, so this is hovering and does not start another zoom.
    QTRY_VERIFY(!p->findChild<QLabel *>("previewCoordinates")->text().isEmpty());

    // A second zoom, then a double-click gives back the ranges of before the first.
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    // Shows that the second zoom took effect; otherwise the double-click below would have only one
    // zoom to undo.
    QVERIFY(f->window.LineEdit_3->text() != fields[0]);
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, from);
    QCOMPARE(f->window.LineEdit_3->text(), QString("0"));
    QCOMPARE(f->window.LineEdit_4->text(), QString("10"));
    QCOMPARE(f->window.LineEdit_9->text(), QString("-1"));
    QCOMPARE(f->window.LineEdit_10->text(), QString("1"));
}

void previewWindowTest::asExportedDrawsAtTheExportsSize()
{
    // The answers the Export dialog remembers: 6 cm by 4 cm at 150 dpi.
    QSettings settings;
    settings.setValue("export/format", "PNG");
    settings.setValue("export/unit", int(exportUnit::centimetres));
    settings.setValue("export/width", 6.0);
    settings.setValue("export/height", 4.0);
    settings.setValue("export/dpi", 150);
    settings.setValue("export/fontSize", 8.0);
    // Written out before open(), so that the stored answers are there when the preview looks for
    // them.
    settings.sync();
    previewWindow *p = f->open();
    QVERIFY(p);
    p->findChild<QCheckBox *>("previewAsExportedBox")->setChecked(true);
    settlePreview(p);
    // 6 / 2.54 * 150 is 354.3 and 4 / 2.54 * 150 is 236.2; both are cut to whole pixels.
    QCOMPARE(p->picture().size(), QSize(354, 236));
    QCOMPARE(p->complaint(), QString());

    auto *exporter = f->window.findChild<plotExporter *>();
    QSignalSpy done(exporter, &plotExporter::finished);
    exportRequest request;
    request.file = f->dir.filePath("small.png").toStdString();
    request.unit = exportUnit::centimetres;
    request.width = 6;
    request.height = 4;
    request.dpi = 150;
    // The same font size as stored above, since text of another size would change many pixels.
    request.fontPoints = 8;
    // Export takes the form first, as the preview did.
    f->window.bridge->setSettings(f->window.formSettings());
    exporter->exportPlot(request);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    const QImage exported(QString::fromStdString(request.file));
    // Up to 83 of the 83544 pixels may differ. An export that cannot be loaded has size zero, so
    // it counts as wholly different and fails here.
    QVERIFY(differingPixels(p->picture(), exported) <= exported.width() * exported.height() / 1000);
}

void previewWindowTest::aGnuplotThatEndedIsReplaced()
{
    previewWindow *p = f->open();
    QVERIFY(p);
    const pid_t first = p->gnuplotProcess();
    QVERIFY(first > 0);
    // Listens from before the kill, so the render that reports the end is not missed.
    QSignalSpy rendered(p, &previewWindow::rendered);
    ::kill(first, SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty(), 20000);
    QVERIFY2(p->complaint().contains("ended"), qPrintable(p->complaint()));
    // The complaint stays until something changes; this edit asks for a new picture, and with it a
    // new gnuplot.
    f->window.LineEdit_1->setText("cos(x)");
    settlePreview(p);
    QCOMPARE(p->complaint(), QString());
    QVERIFY(p->gnuplotProcess() > 0);
    QVERIFY(p->gnuplotProcess() != first);
}

void previewWindowTest::theNoticeNamesTheThinnedFiles_data()
{
    QTest::addColumn<int>("formRows");
    QTest::addColumn<QList<int>>("addedRows");
    QTest::addColumn<QString>("notice");
    const QString every = QStringLiteral("; Plot and Export draw every point.");
    // 4000 rows are 36000 bytes, which fit in the 64 KiB that detection reads, so nothing is
    // thinned and no notice is due.
    QTest::newRow("none") << 100 << QList<int>{4000} << QString();
    // 40000 rows are 360000 bytes, far more than detection reads.
    QTest::newRow("theForms") << 40000 << QList<int>{100} << "form.dat is drawn from one point in 8" + every;
    // The second added file has index 1, hence its name; the small files beside it are not
    // mentioned.
    QTest::newRow("anAdded") << 100 << QList<int>{100, 40000} << "added1.dat is drawn from one point in 8" + every;
    // 12000 rows are 108000 bytes, so this file is thinned as well, but less than the other. The
    // notice gives the count and the larger step.
    QTest::newRow("two") << 12000 << QList<int>{40000}
                         << "2 data files are drawn from some of their points only, the largest from one point in 8" +
                                every;
    // One file however many curves read it.
    QTest::newRow("oneFileTwice") << 40000 << QList<int>{-1} << "form.dat is drawn from one point in 8" + every;
}

// Each file by its own rows; the notice says how many are thinned.
void previewWindowTest::theNoticeNamesTheThinnedFiles()
{
    QFETCH(int, formRows);
    QFETCH(QList<int>, addedRows);
    QFETCH(QString, notice);
    writeRows(f->dir.filePath("form.dat"), formRows);
    QStringList added;
    for (int i = 0; i < addedRows.size(); ++i) {
        // The number in the name is the position in addedRows, so {100, 40000} gives added0.dat
        // and added1.dat.
        added << (addedRows[i] < 0 ? QString("form.dat") : QString("added%1.dat").arg(i));
        if (addedRows[i] >= 0)
            writeRows(f->dir.filePath(added.last()), addedRows[i]);
    }
    f->plotFiles("form.dat", added);
    previewWindow *p = f->open();
    QVERIFY(p);
    QCOMPARE(p->complaint(), QString());
    auto *shown = p->findChild<QLabel *>("previewNotice");
    QCOMPARE(shown->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty())
        QCOMPARE(shown->text(), notice);
}

void previewWindowTest::aFileReadFromItsCopyIsDrawn_data()
{
    QTest::addColumn<QByteArray>("formFile");
    QTest::addColumn<QByteArray>("addedFile");
    const QByteArray plain = "1 1\n2 4\n3 9\n";
    // The same three rows as plain, but with a carriage return alone at each line's end and no
    // newline anywhere.
    const QByteArray carriageReturns = "1 1\r2 4\r3 9\r";
    QTest::newRow("theFormsFileOfCarriageReturns") << carriageReturns << QByteArray();
    QTest::newRow("anAddedFileOfCarriageReturns") << plain << carriageReturns;
    // Bytes such as fc and f6 before a plain letter are not valid UTF-8. The letters after the
    // escapes are not hex digits; one that was would be taken into the escape.
    QTest::newRow("theFormsFileInLatin1") << QByteArray("M\xfcnchen 1\nK\xf6ln 4\nZ\xfcrich 9\n") << QByteArray();
}

// That a file is drawn from its copy is news, no complaint: the picture
// is drawn as Plot would draw it.
void previewWindowTest::aFileReadFromItsCopyIsDrawn()
{
    QFETCH(QByteArray, formFile);
    QFETCH(QByteArray, addedFile);
    auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile file(f->dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write("form.dat", formFile);
    QStringList added;
    // An empty addedFile means that the row has no added curve.
    if (!addedFile.isEmpty()) {
        write("added.dat", addedFile);
        added << "added.dat";
    }
    // The fixture checked this for its function. Without it the picture can come from the files
    // only, so a drawn function cannot hide a missing file.
    f->window.CheckBox_2->setChecked(false);
    f->plotFiles("form.dat", added);
    previewWindow *p = f->open();
    QVERIFY(p);
    QCOMPARE(p->complaint(), QString());
    QVERIFY2(!p->picture().isNull(), qPrintable(p->complaint()));
}

void previewWindowTest::anUnchangedFileIsNotReadAgain()
{
    const QString form = f->dir.filePath("form.dat"), added = f->dir.filePath("added.dat");
    writeRows(form, 100);
    writeRows(added, 4000);
    f->plotFiles("form.dat", {"added.dat"});
    // Counts the reads by full path, so the two files are told apart.
    QMap<QString, int> reads;
    previewWindow *p = f->open([&reads](const std::string &path) {
        ++reads[QString::fromStdString(path)];
        // Still reads the real file, so the preview draws as usual while being counted.
        return dataFileHead::read(path, dataFileSniffer::readLimit + 1);
    });
    QVERIFY(p);
    QCOMPARE(reads.value(form), 1);
    QCOMPARE(reads.value(added), 1);
    auto *shown = p->findChild<QLabel *>("previewNotice");
    QVERIFY(shown->isHidden());

    // Proves that a render really took place; without one, the unchanged read counts below would
    // mean nothing.
    const int before = p->finishedRenders();
    f->window.LineEdit_1->setText("cos(x)");
    settlePreview(p);
    QVERIFY(p->finishedRenders() > before);
    QCOMPARE(reads.value(form), 1);
    QCOMPARE(reads.value(added), 1);

    // Ten times the rows: read again, and drawn thinned.
    writeRows(added, 40000);
    // The edit makes the preview render again, which is when it finds that the file has changed.
    f->window.LineEdit_1->setText("sin(x)");
    settlePreview(p);
    // Only the rewritten file is read a second time; the other keeps its earlier start.
    QCOMPARE(reads.value(form), 1);
    QCOMPARE(reads.value(added), 2);
    QCOMPARE(p->complaint(), QString());
    QVERIFY(shown->isVisible());
    QVERIFY2(shown->text().startsWith("added.dat is drawn from one point in 8;"), qPrintable(shown->text()));
}

void previewWindowTest::itsGnuplotEndsWithTabor_data()
{
    QTest::addColumn<QString>("way");
    // The text picks the branch in the test below; whatever is neither "endRun" nor "escape"
    // closes the window.
    QTest::newRow("endRun") << "endRun";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void previewWindowTest::itsGnuplotEndsWithTabor()
{
    QFETCH(QString, way);
    previewWindow *p = f->open();
    QVERIFY(p);
    const pid_t child = p->gnuplotProcess();
    QVERIFY(child > 0);
    // Signal 0 sends nothing and only asks whether the process exists.
    QVERIFY(::kill(child, 0) == 0);
    if (way == "endRun")
        f->window.endRun();
    else if (way == "escape")
        QTest::keyClick(&f->window, Qt::Key_Escape);
    else
        f->window.close();
    // Ended and reaped, by the reaper the program's exit waits for.
    gnuplotConnection::finishQuits();
    // A child that has ended but is not yet reaped still counts as existing, so this check holds
    // only after finishQuits().
    QCOMPARE(::kill(child, 0), -1);
    QCOMPARE(errno, ESRCH);
    QCOMPARE(p->gnuplotProcess(), pid_t(-1));
    // A change after the end draws nothing, and starts no gnuplot again.
    f->window.LineEdit_1->setText("cos(x)");
    // Renders wait for this pause after a change, so a timer at rest means that none is on its
    // way.
    QVERIFY(!p->findChild<QTimer *>("previewPause")->isActive());
}

// The class with Q_OBJECT stands in a source file and not in a header, so its moc output is
// included below, after the class.
TABOR_TEST_MAIN(previewWindowTest)
#include "previewWindowTest.moc"
