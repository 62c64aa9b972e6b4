// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview's real gnuplot runs: hostile texts of the form, raw
// lines and loads never make their marker file there, its notice names
// what was left out, the safe neighbours are drawn, and the form answers
// its keys while the preview draws.
#include "axesOptionTable.h"
#include "gnuBridge.h"
#include "previewSettling.h"
#include "previewWindow.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sstream>

class previewSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runsNothingUnaskedAndDrawsTheRest_data();
    void runsNothingUnaskedAndDrawsTheRest();
    void theFormAnswersWhileThePreviewDraws();

private:
    // Shows the window and opens the preview after its first picture.
    previewWindow *open();
    QString marker() const { return dir->filePath("M"); }
    std::unique_ptr<QTemporaryDir> dir;
    std::ostringstream echo;
    std::unique_ptr<taborMain> window;
};

namespace {

// How a row reaches Tabor: typed into the form, given to the user's
// gnuplot as one raw command of those lines or as a raw command for each
// line, or loaded from a file that holds the lines.
enum class way { function, addedFunction, xStart, axes, rawCommand, rawCommands, load };

} // namespace

Q_DECLARE_METATYPE(way)

void previewSafetyTest::init()
{
    if (!testGnuplot::installed())
        QFAIL("gnuplot is not installed");
    QFile::remove(testHome::settingsFile());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QDir::setCurrent(dir->path());
    window = std::make_unique<taborMain>();
    echo.str(std::string());
    window->bridge->setEchoStream(echo);
    window->findChild<QAction *>("termSvgAction")->trigger();
    window->LineEdit_1->setText("sin(x)*exp(-x/5)");
    window->CheckBox_2->setChecked(true);
    // Something safe is always drawn beside what a row takes out.
    plotSettings s = window->bridge->settings();
    plotCurve safe;
    safe.text = "cos(x)";
    s.curves.push_back(safe);
    window->bridge->setSettings(s);
}

void previewSafetyTest::cleanup()
{
    window.reset();
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

previewWindow *previewSafetyTest::open()
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->findChild<QAction *>("toolsPreviewAction")->trigger();
    auto *p = window->findChild<previewWindow *>("previewWindow");
    if (p) {
        // The same rest after a change, shorter.
        p->setPause(20);
        settlePreview(p);
    }
    return p;
}

void previewSafetyTest::runsNothingUnaskedAndDrawsTheRest_data()
{
    // MARK stands for the marker's path; NOTICE is what the notice says of
    // it (empty: no notice, it is drawn); asked: the user's gnuplot runs it
    // when asked (a raw line at once, the form's texts at Plot).
    QTest::addColumn<way>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("asked");
    QTest::newRow("functionWithSystem") << way::function << QStringList{"real(system('touch MARK'))*x"}
                                        << "Function is not drawn here, since it could reach the shell." << true;
    QTest::newRow("addedFunctionWithBackquotes")
        << way::addedFunction << QStringList{"x*`touch MARK; echo 1`"}
        << "Added curve 2 is not drawn here, since it could reach the shell." << true;
    QTest::newRow("rangeStartWithACommand")
        << way::xStart << QStringList{"real(system('touch MARK'))-1"}
        << "X range start is not drawn here, since it could reach the shell." << true;
    QTest::newRow("continuedWrite") << way::rawCommand << QStringList{"set \\", "print 'MARK' append", "print 'once'"}
                                    << "Not run here, since only settings of the look and definitions are: set print"
                                    << true;
    QTest::newRow("blockThatWrites") << way::rawCommand << QStringList{"if (1) {", "set print 'MARK'", "print 1", "}"}
                                     << "are: if (1) {..." << true;
    QTest::newRow("loadedContinuedOutput")
        << way::load << QStringList{"set \\", "output 'MARK'"} << "are: load '" << true;
    // Quoted text of the Axes and Key dialog, and a tick step that is not
    // a number: never code.
    QTest::newRow("tickFormatWithBackquotes")
        << way::axes << QStringList{"formatX=%g`touch MARK`"} << QString() << false;
    QTest::newRow("tickStepWithACommand") << way::axes << QStringList{"ticStepX=5; system('touch MARK')"}
                                          << "X tick step is not drawn here, since it could reach the shell." << false;
    QTest::newRow("grid") << way::rawCommand << QStringList{"set grid"} << QString() << false;
    QTest::newRow("keyLeft") << way::rawCommand << QStringList{"set key left"} << QString() << false;
    QTest::newRow("xtics") << way::rawCommand << QStringList{"set xtics 5"} << QString() << false;
    QTest::newRow("blockOverLines") << way::rawCommands << QStringList{"if (1) {", "set grid", "}"} << QString()
                                    << false;
    QTest::newRow("definition") << way::rawCommand << QStringList{"f(x) = sin(x)"} << QString() << false;
    QTest::newRow("loadedSettings") << way::load << QStringList{"set grid", "set key left"} << QString() << false;
}

void previewSafetyTest::runsNothingUnaskedAndDrawsTheRest()
{
    QFETCH(way, how);
    QFETCH(QStringList, texts);
    QFETCH(QString, notice);
    QFETCH(bool, asked);
    texts.replaceInStrings("MARK", marker());
    gnuBridge &bridge = *window->bridge;
    plotSettings s = bridge.settings();
    switch (how) {
    case way::function: window->LineEdit_1->setText(texts.front()); break;
    case way::xStart:
        window->LineEdit_3->setText(texts.front());
        window->LineEdit_4->setText("1");
        break;
    case way::addedFunction: {
        plotCurve curve;
        curve.text = texts.front().toStdString();
        s.curves.push_back(curve);
        bridge.setSettings(s);
        break;
    }
    case way::axes: {
        const QString entry = texts.front();
        QVERIFY(s.axes.fromStrings({entry.toStdString()}).empty() == (entry.startsWith("format")));
        if (!entry.startsWith("format"))
            s.axes.*axesOptionTable::find("ticStepX")->member = entry.section('=', 1).toStdString();
        bridge.setSettings(s);
        break;
    }
    case way::rawCommand: bridge.doRawCommand(texts.join('\n').toStdString()); break;
    case way::rawCommands:
        for (const QString &line : texts)
            bridge.doRawCommand(line.toStdString());
        break;
    case way::load: {
        QFile script(dir->filePath("script.gp"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write((texts.join('\n') + '\n').toUtf8());
        script.close();
        bridge.setLoadFilename(script.fileName().toStdString());
        bridge.doLoad();
        break;
    }
    }
    // The user's gnuplot ran what it was given, as asked, before the preview opens.
    if (how == way::rawCommand || how == way::rawCommands || how == way::load) {
        QTRY_COMPARE_WITH_TIMEOUT(QFile::exists(marker()), asked, 3000);
        QVERIFY(!QFile::exists(marker()) || QFile::remove(marker()));
    }
    previewWindow *p = open();
    QVERIFY(p);
    QVERIFY2(!QFile::exists(marker()), qPrintable(texts.join(" / ")));
    const auto *label = p->findChild<QLabel *>("previewNotice");
    QVERIFY(label);
    if (notice.isEmpty())
        QVERIFY2(label->isHidden(), qPrintable(label->text()));
    else
        QVERIFY2(label->isVisible() && label->text().contains(notice), qPrintable(label->text()));
    QVERIFY(!p->picture().isNull());
    QCOMPARE(p->complaint(), QString());

    // Plot is asking: the user's gnuplot runs the form's code, which the
    // marker shows was live.
    if (how == way::function || how == way::addedFunction || how == way::xStart) {
        bridge.setOutput(dir->filePath("plot.svg").toStdString());
        window->plot();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker()), 20000);
    }
}

void previewSafetyTest::theFormAnswersWhileThePreviewDraws()
{
    previewWindow *p = open();
    QVERIFY(p);
    // A safe function that keeps the preview's gnuplot busy for a while,
    // well within the watchdog's patience, made long for it.
    auto *watchdog = p->findChild<QTimer *>("previewWatchdog");
    QVERIFY(watchdog);
    // Patience a loaded machine cannot outlast: the render is not to be
    // replaced here, only to be in flight.
    p->setLongestRender(60000);
    window->LineEdit_1->setText("sum [i=1:20000] sin(i*x)/i");
    QTRY_VERIFY_WITH_TIMEOUT(watchdog->isActive(), 20000);
    // A key posted to a field is taken while that render is in flight.
    window->LineEdit_7->setFocus();
    const QString before = window->LineEdit_7->text();
    bool takenWhileDrawing = false;
    connect(window->LineEdit_7, &QLineEdit::textEdited, this,
            [&takenWhileDrawing, watchdog] { takenWhileDrawing = watchdog->isActive(); });
    QCoreApplication::postEvent(window->LineEdit_7, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    QTRY_COMPARE_WITH_TIMEOUT(window->LineEdit_7->text(), before + "a", 20000);
    QVERIFY(takenWhileDrawing);
    settlePreview(p);
    QVERIFY(!p->picture().isNull());
    QCOMPARE(p->complaint(), QString());
}

QTEST_MAIN(previewSafetyTest)
#include "previewSafetyTest.moc"
