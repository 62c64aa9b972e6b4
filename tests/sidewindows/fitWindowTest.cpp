// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Fit on the real gnuplot: the window beside the form, the
// parameters found in the model, results that agree with the least-squares
// answer, a failure that restores the starts, the fitted curve in the next
// Plot, Stop during a long fit, and a file that gnuplot would read wrong
// fitted from the copy that Plot reads.
#include "fitWindow.h"
#include "gnuBridge.h"
#include "languageSwitch.h"
#include "messageConsole.h"
#include "plotSettings.h"
#include "taborMain.h"
#include "testHome.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sstream>

// Drives the Fit window as a user would, on a whole main window with a running gnuplot behind it.
// Before each test init() makes a new fixture: a temporary folder, a data file, the main window
// and a stream that collects what the bridge echoes. A test opens the window from the menu, enters
// a model and start values, clicks Fit and waits with fitEnded() while the event loop runs. It
// then compares the table, the progress label, the echo and the Messages window, and in some tests
// asks gnuplot itself with printerr. Widgets are found by their object names, so renaming one
// breaks the tests.
class fitWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensBesideTheFormWithTheModelAndItsParameters();
    void typedStartsMoveDownTheTable();
    void aStraightLineHasTheLeastSquaresAnswer();
    void aFailedFitRestoresTheStartValues();
    void useInPlotDrawsTheFittedCurve();
    void useInPlotDrawsInTheFormsXVariableWithItsFigure_data();
    void useInPlotDrawsInTheFormsXVariableWithItsFigure();
    void stopEndsALongFit();
    void stopWhileTheDataIsReadEndsTheFitAtOnce();
    void theFitIsKeptWithTheForm();
    void anAddedDataCurveIsFittedAsItIsRead();
    void aFileOfCarriageReturnsIsFittedFromItsCopy_data();
    void aFileOfCarriageReturnsIsFittedFromItsCopy();
    void eachEndingSaysWhatHappened_data();
    void eachEndingSaysWhatHappened();
    void germanNumbersHaveTheDecimalComma();
    void weightsStayAfterClosingTheWindowAndAfterASession();
    void aModelNotInTheXVariableIsRefused();
    void retypingTheModelKeepsTheStartsOfItsNames();
    void theWholeTableShowsWhenTheWindowOpens();
    void theCurvesErrorColumnIsOfferedFirst();
    void poissonWeightsRefuseYAtOrBelowZero();
    void anUpperBoundHoldsTheFittedValue();
    void mnemonicsAreUniqueInBothLanguages();
    void severalCurvesShareAParameterAndEachIsDrawn();

private:
    // A window on the real gnuplot (first on PATH), with a data file of
    // y = 3.7 x - 1.2 plus a wobble in the form.
    struct fixture {
        // Writes the 40 points to line.dat and names that file in the form, so a test that needs
        // no other data can open the window straight away.
        fixture();
        // Triggers the menu action and looks the window up by name; the result is null if there is
        // none. The window belongs to the main window, not to the caller.
        fitWindow *open();
        // The form's data file: name in dir, holding text.
        void useData(const QString &name, const QByteArray &text);
        // Members are destroyed in reverse order: the window goes first, then the stream its
        // bridge writes to, and the folder with the data files last.
        QTemporaryDir dir;
        std::ostringstream echo;
        taborMain window;
        QString data;
    };
    // Replaced by init() before each test, so nothing a test changes in its window reaches the
    // next one through this object.
    std::unique_ptr<fixture> f;
};

namespace {

struct point {
    double x, y;
};

// Both the fixture's file and the expected answers come from these points, so the two agree. The
// wobble repeats every five points as -0.6, 0, 0.6, -0.3, 0.3, which adds up to zero: i = 0 gives
// (0, -1.8) and i = 1 gives (0.25, -0.275).
std::vector<point> wobblyLine()
{
    std::vector<point> points;
    points.reserve(40);
    for (int i = 0; i < 40; ++i)
        points.push_back({0.25 * i, 3.7 * 0.25 * i - 1.2 + ((i * 7) % 5 - 2) * 0.3});
    return points;
}

QTableWidget *tableOf(fitWindow *w) { return w->findChild<QTableWidget *>("fitParameterTable"); }

// The parameter table's columns.
enum {
    // The order has to match the window's table, since the names are used as column numbers. Some
    // tests write 0 and 1 directly for the name and the start.
    nameColumn,
    startColumn,
    fixedColumn,
    sharedColumn,
    lowColumn,
    highColumn,
    fittedColumn,
    errorColumn,
    relativeColumn,
    intervalColumn
};

// The cell must hold an item: QTableWidget::item() returns null for a cell without one, and the
// text is taken unchecked.
QString cell(fitWindow *w, int row, int column) { return tableOf(w)->item(row, column)->text(); }

// Changes the item without an editor, which still makes the table send its change signals. Column
// 1 is startColumn.
void setStart(fitWindow *w, int row, const QString &value) { tableOf(w)->item(row, 1)->setText(value); }

// A data file added as a curve beside the form's own.
void addDataCurve(gnuBridge *bridge, const QString &path)
{
    // The settings are changed in a local copy, so the new curve counts only once setSettings()
    // hands them back.
    plotSettings settings = bridge->settings();
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = path.toStdString();
    settings.curves.push_back(added);
    bridge->setSettings(settings);
}

// The Fit button being enabled is the sign that no fit runs. That also holds before the first fit,
// so it tells of an ending only after a click that started one.
bool fitEnded(fitWindow *w) { return w->findChild<QPushButton *>("fitButton")->isEnabled(); }

// gnuplot has the file open: it reads it.
bool reads(pid_t pid, const QString &name)
{
    // On Linux this folder has one symbolic link for each descriptor the process has open,
    // pointing at the opened file.
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    // The System filter keeps links to pipes and sockets in the list; they do no harm, as their
    // targets do not end in the name. The slash in the comparison keeps a name such as arrows.dat
    // from passing for rows.dat.
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().endsWith("/" + name))
            return true;
    return false;
}

} // namespace

fitWindowTest::fixture::fixture()
{
    // Set before anything else is done with the window, so that the commands a test causes are
    // found in the stream.
    window.bridge->setEchoStream(echo);
    data = dir.filePath("line.dat");
    QFile file(data);
    file.open(QIODevice::WriteOnly);
    // Seventeen significant digits bring a double back unchanged when it is read, so gnuplot fits
    // the same numbers from which the tests work out their answers.
    for (const point &p : wobblyLine())
        file.write(QByteArray::number(p.x, 'g', 17) + ' ' + QByteArray::number(p.y, 'g', 17) + '\n');
    // Closing writes out what is still buffered; the form is given the name only when the file is
    // complete.
    file.close();
    window.Label_2->setText(data);
    window.CheckBox_1->setChecked(true);
}

void fitWindowTest::fixture::useData(const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    // A failed check here leaves this helper alone: the test is marked as failed, but its own code
    // goes on after the call.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    window.Label_2->setText(file.fileName());
}

fitWindow *fitWindowTest::fixture::open()
{
    window.findChild<QAction *>("toolsFitAction")->trigger();
    return window.findChild<fitWindow *>("fitWindow");
}

void fitWindowTest::init()
{
    // Has to come before the new window is made: a taborMain takes up the fit that an earlier one
    // saved, as theFitIsKeptWithTheForm shows.
    QFile::remove(testHome::settingsFile());
    // Each gnuplot starts outside the folder that the last test removes.
    f.reset();
    QDir::setCurrent(QDir::tempPath());
    f = std::make_unique<fixture>();
    // The process moves into the new folder only after the window exists. On the next call the
    // step to the temporary path above leads out of it again before another fixture is made.
    QDir::setCurrent(f->dir.path());
}

void fitWindowTest::opensBesideTheFormWithTheModelAndItsParameters()
{
    f->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window));
    // Entered in the form before the window is opened, which is where the window's model is
    // expected to come from.
    f->window.LineEdit_1->setText("a*exp(-x/tau) + c");
    fitWindow *w = f->open();
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Fit"));
    QVERIFY(!w->frameGeometry().intersects(f->window.frameGeometry()));
    // Wholly on the screen, every button whole.
    QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
             qPrintable(QString("%1 %2").arg(w->frameGeometry().right()).arg(w->frameGeometry().width())));
    QCOMPARE(w->findChild<QLineEdit *>("fitModelEdit")->text(), QString("a*exp(-x/tau) + c"));
    QTRY_COMPARE(QApplication::focusWidget(), w->findChild<QLineEdit *>("fitModelEdit"));
    QCOMPARE(tableOf(w)->rowCount(), 3);
    // Taking the character at index 4 out of "ataucc" leaves "atauc", which is a, tau and c in the
    // order they appear in the model. x and exp get no row.
    QCOMPARE(cell(w, 0, 0) + cell(w, 1, 0) + cell(w, 2, 0), QString("ataucc").remove(4, 1));
    // A model typed anew keeps the starts of the names it still has.
    setStart(w, 0, "4000");
    auto *model = w->findChild<QLineEdit *>("fitModelEdit");
    // Cleared and then typed key by key, the model goes through an empty state with no parameters
    // at all. The start of a has to outlast that.
    model->clear();
    QTest::keyClicks(model, "a*x**k");
    QCOMPARE(tableOf(w)->rowCount(), 2);
    QCOMPARE(cell(w, 0, 0), QString("a"));
    QCOMPARE(cell(w, 0, 1), QString("4000"));
    QCOMPARE(cell(w, 1, 0), QString("k"));
    // With a single curve there is no entry for fitting several;
    // anAddedDataCurveIsFittedAsItIsRead has two curves and finds three entries.
    QCOMPARE(w->findChild<QComboBox *>("fitDataBox")->count(), 1);
    QVERIFY(w->findChild<QComboBox *>("fitDataBox")->currentText().startsWith(f->data));
}

void fitWindowTest::typedStartsMoveDownTheTable()
{
    f->window.LineEdit_1->setText("m*x + q");
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    QTableWidget *table = tableOf(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *model = w->findChild<QLineEdit *>("fitModelEdit");
    // The focus is put on the model first, so that the table really gains it afterwards; gaining
    // it is what should make the first start cell current.
    model->setFocus();
    QTRY_VERIFY(model->hasFocus());
    table->setFocus();
    QTRY_COMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 1);
    // The first key opens the cell's editor, which takes the others.
    QTest::keyClicks(table, "3");
    // Sent to whichever widget has the focus, since the cell's editor is a widget of its own that
    // exists only while the cell is edited.
    QTest::keyClicks(QApplication::focusWidget(), ",5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The Down key has to close the editor and give the focus back before the next key is sent to
    // the table; otherwise that key would not open the editor of row 1.
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 1);
    QTest::keyClicks(table, "-");
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    // The text stays as it was typed, comma included; it is not rewritten with a point.
    QCOMPARE(cell(w, 0, 1), QString("3,5"));
    QCOMPARE(cell(w, 1, 1), QString("-1"));
}

void fitWindowTest::aStraightLineHasTheLeastSquaresAnswer()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    // QLineEdit::setText() does not send textEdited, a key press does. The blank makes the change
    // an edit by the user, and the Backspace takes it away again, so the echo below has one blank
    // after q where other tests expect two.
    QTest::keyClick(w->findChild<QLineEdit *>("fitModelEdit"), Qt::Key_Space);
    QTest::keyClick(w->findChild<QLineEdit *>("fitModelEdit"), Qt::Key_Backspace);
    QCOMPARE(tableOf(w)->rowCount(), 2);
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);

    const std::vector<point> points = wobblyLine();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const point &p : points) {
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    const auto n = double(points.size());
    // The closed solution for a straight line with equal weights, worked out from the sums without
    // gnuplot. The denominator is not zero because the x values differ.
    const double m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double q = (sy - m * sx) / n;
    // The table shows the digits the errors support; the echo ten.
    QVERIFY(std::fabs(cell(w, 0, fittedColumn).toDouble() - m) < 0.05);
    QVERIFY(std::fabs(cell(w, 1, fittedColumn).toDouble() - q) < 0.2);
    const QString echo = QString::fromStdString(f->echo.str());
    // Captures the value and its error. The line breaks at both ends keep the match to a whole
    // line of the result.
    const QRegularExpression mLine("\nm = ([-0-9.e+]+) \\+/- ([-0-9.e+]+)\n");
    const QRegularExpressionMatch found = mLine.match(echo);
    QVERIFY2(found.hasMatch(), qPrintable(echo));
    QVERIFY(std::fabs(found.captured(1).toDouble() - m) < 1e-6 * std::fabs(m));
    QVERIFY(echo.contains(
        QRegularExpression("Fit of m\\*x \\+ q to '[^']*line.dat' using 1:2: converged after \\d+ iterations\n")));
    QVERIFY(echo.contains("\nWSSR = "));
    // gnuplot's own report stays out of the Messages window; the result is there.
    const QString messages = f->window.findChild<messageConsole *>()->text();
    QVERIFY(!messages.contains("iter      chisq"));
    QVERIFY(messages.contains("Fit of m*x + q to"));
    QVERIFY(!QFile::exists(f->dir.filePath("fit.log")));
    QVERIFY(!w->findChild<QPlainTextEdit *>("fitResultView")->toPlainText().isEmpty());

    // The same fit typed from the same start gives the same ten digits.
    const QRegularExpressionMatch qFound = QRegularExpression("\nq = ([-0-9.e+]+) \\+/- ").match(echo);
    QVERIFY(qFound.hasMatch());
    // Uses the variables m and q again with a start of 1 for both, the start that the window took
    // for the cells left empty.
    f->window.bridge->doRawCommand("m = 1; q = 1; fit m*x + q '" + f->data.toStdString() + "' via m, q");
    // Ten significant digits, as many as the echo has, so the two results can be compared as text
    // instead of within a tolerance.
    f->window.bridge->doRawCommand("printerr sprintf('typed %.10g %.10g', m, q)");
    const QString typed = "typed " + found.captured(1) + " " + qFound.captured(1);
    QTRY_VERIFY2_WITH_TIMEOUT(f->window.findChild<messageConsole *>()->text().contains(typed), qPrintable(typed),
                              20000);
}

void fitWindowTest::aFailedFitRestoresTheStartValues()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    // Undefined at every point: gnuplot's fit and Tabor's own both fail.
    w->findChild<QLineEdit *>("fitModelEdit")->setText("a/(x-x) + b");
    QTest::keyClick(w->findChild<QLineEdit *>("fitModelEdit"), Qt::Key_End);
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    // Two values that differ from each other and from 1, so that the check at the end can tell
    // restored starts from the default and from a mix-up.
    setStart(w, 0, "2");
    setStart(w, 1, "3.5");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    QVERIFY(w->findChild<QLabel *>("fitProgressLabel")
                ->text()
                .startsWith("The fit failed: Undefined value during function evaluation"));
    QVERIFY(QString::fromStdString(f->echo.str())
                .contains(": stopped with an error: Undefined value during function evaluation; "));
    // A failed fit leaves the result column empty and nothing to use in a plot.
    QVERIFY(cell(w, 0, fittedColumn).isEmpty());
    QVERIFY(!w->findChild<QPushButton *>("fitUseButton")->isEnabled());
    f->window.bridge->doRawCommand("printerr 'starts ', a, b");
    // Two blanks before the 2: one ends the string itself, the other is put by gnuplot between the
    // items it prints.
    QTRY_VERIFY(f->window.findChild<messageConsole *>()->text().contains("starts  2 3.5"));
}

void fitWindowTest::useInPlotDrawsTheFittedCurve()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    w->findChild<QPushButton *>("fitUseButton")->click();
    // The blank typed to make the model an edit is part of it and comes along to the form. It also
    // explains the double blank before "with lines" below.
    QCOMPARE(f->window.LineEdit_1->text(), QString("m*x + q "));
    QVERIFY(f->window.CheckBox_2->isChecked());
    f->window.findChild<QAction *>("termSvgAction")->trigger();
    const QString svg = f->dir.filePath("fitted.svg");
    f->window.bridge->setOutput(svg.toStdString());
    // The length so far; cutting the echo there leaves just what the click on Plot sent.
    const std::size_t before = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    const QString plotted = QString::fromStdString(f->echo.str().substr(before));
    // Both parameters have to be assigned in the echo of the Plot itself, so the drawn curve does
    // not depend on what gnuplot still holds from the fit.
    QVERIFY2(plotted.contains(QRegularExpression("\nm = -?[0-9.]+(e[-+]?\\d+)?\nq = -?[0-9.]+(e[-+]?\\d+)?\n")),
             qPrintable(plotted));
    QVERIFY(plotted.contains("m*x + q  with lines title 'fit: m*x + q '"));
    // gnuplot writes the file in its own time, so the size is asked for repeatedly.
    QTRY_VERIFY(QFile(svg).size() > 0);
    // Another function is plotted without the fit's values or key entry.
    f->window.LineEdit_1->setText("sin(x)");
    // A new mark, since the echo of the first Plot still has the fit's title in it.
    const std::size_t later = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    QVERIFY(!QString::fromStdString(f->echo.str().substr(later)).contains("fit:"));
}

void fitWindowTest::useInPlotDrawsInTheFormsXVariableWithItsFigure_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("range");
    // Without limits the command is expected to leave both ends to gnuplot but to name the
    // variable all the same; with 1 and 8 typed in, the limits stand in place of the stars.
    QTest::addRow("no X range") << QString() << QString() << QString("[t=*:*]");
    QTest::addRow("the form's X range") << QString("1") << QString("8") << QString("[t=1:8]");
}

// A model in the form's X variable t: Use in Plot and Plot draw it in t,
// with its band, residuals and results, and gnuplot says nothing.
void fitWindowTest::useInPlotDrawsInTheFormsXVariableWithItsFigure()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, range);
    // Set before the window is opened. Two rows in the table then show that t was read as the
    // variable and not as a third parameter.
    f->window.LineEdit_2->setText("t");
    f->window.LineEdit_3->setText(start);
    f->window.LineEdit_4->setText(end);
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    auto *model = w->findChild<QLineEdit *>("fitModelEdit");
    model->setText("m*t + q");
    QTest::keyClicks(model, " ");
    QCOMPARE(tableOf(w)->rowCount(), 2);
    // Every case of the figure at once: the band, the residuals, the results.
    auto *band = w->findChild<QComboBox *>("fitBandBox");
    // Looked up by the entry's data and not by its text or place, so wording and order may change.
    band->setCurrentIndex(band->findData("confidence"));
    w->findChild<QCheckBox *>("fitResidualsCheck")->setChecked(true);
    w->findChild<QCheckBox *>("fitResultsCheck")->setChecked(true);
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    w->findChild<QPushButton *>("fitUseButton")->click();
    f->window.findChild<QAction *>("termSvgAction")->trigger();
    const QString svg = f->dir.filePath("fitted.svg");
    f->window.bridge->setOutput(svg.toStdString());
    auto *console = f->window.findChild<messageConsole *>();
    // Marks the end of the text shown so far; mid(said) later leaves out what the fit itself put
    // there.
    const qsizetype said = console->text().size();
    const std::size_t before = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    // gnuplot carries out commands in order, so what it has to say about the plot comes before it
    // prints this marker.
    f->window.bridge->doRawCommand("printerr 'plotted'");
    QTRY_VERIFY(console->text().mid(said).contains("plotted"));
    const QString plotted = QString::fromStdString(f->echo.str().substr(before));
    QVERIFY2(plotted.contains("\nplot " + range + " "), qPrintable(plotted));
    // One sign for each option chosen above: the filled band, the two halves of a figure in parts,
    // and a label that begins with the first result. A failure names the part that is absent.
    for (const char *part : {"with filledcurves", "set multiplot\n", "unset multiplot\n", "set label 7391 'm = "})
        QVERIFY2(plotted.contains(part), part);
    QVERIFY(!plotted.contains("X var specified"));
    // Beside what was sent, gnuplot said nothing but the marker.
    const QStringList sent = plotted.split('\n') + QStringList{"printerr 'plotted'", "plotted"};
    // Whole lines are compared, so a warning from gnuplot fails the test even if it quotes a part
    // of the command.
    for (const QString &line : console->text().mid(said).split('\n'))
        QVERIFY2(line.isEmpty() || sent.contains(line), qPrintable(line));
    QTRY_VERIFY(QFile(svg).size() > 0);
}

void fitWindowTest::stopEndsALongFit()
{
    // A start so far off that the fit takes twenty iterations, and a model
    // that is slow to work out (its sum adds nothing), so that the fit
    // goes on for seconds after its first iteration.
    QFile file(f->dir.filePath("long.dat"));
    file.open(QIODevice::WriteOnly);
    // 300 points with x from 0 to 29.9: a fading sine wave plus an offset that runs from 0 to 0.06
    // and starts over every seven points.
    for (int i = 0; i < 300; ++i) {
        const double x = i * 0.1;
        file.write(QByteArray::number(x) + ' ' +
                   QByteArray::number(std::exp(-x / 7) * std::sin(3 * x) + (i % 7) * 0.01) + '\n');
    }
    file.close();
    f->window.Label_2->setText(file.fileName());
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    // k belongs to the sum and is no parameter. With 300 points and 4000 terms, one pass over the
    // data works out 1.2 million terms.
    w->findChild<QLineEdit *>("fitModelEdit")->setText("a*exp(-x/b)*sin(c*x+d) + 0*sum [k=1:4000] k");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    // Waiting for the first iteration makes sure that Stop meets a fit under way; the next test
    // covers a Stop during the reading.
    QTRY_VERIFY_WITH_TIMEOUT(w->findChild<QLabel *>("fitProgressLabel")->text().startsWith("Iteration 1,"), 30000);
    QVERIFY(w->findChild<QPushButton *>("fitStopButton")->isEnabled());
    w->findChild<QPushButton *>("fitStopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 20000);
    QVERIFY2(w->findChild<QLabel *>("fitProgressLabel")->text().startsWith("The fit was stopped after"),
             qPrintable(w->findChild<QLabel *>("fitProgressLabel")->text() + QString::fromStdString(f->echo.str())));
    // gnuplot goes on with the next command.
    f->window.bridge->doRawCommand("printerr 'after the stop'");
    QTRY_VERIFY(f->window.findChild<messageConsole *>()->text().contains("after the stop"));
}

void fitWindowTest::stopWhileTheDataIsReadEndsTheFitAtOnce()
{
    // A million rows: seconds of reading before the first iteration.
    QByteArray rows;
    // About 3x with a step pattern on top: row 14 is "14 43", from 3 * 14 + 14 % 13. The text is
    // put together in memory and written in one go.
    for (int i = 0; i < 1000000; ++i)
        rows += QByteArray::number(i) + ' ' + QByteArray::number(3 * i + i % 13) + '\n';
    QFile file(f->dir.filePath("rows.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rows);
    file.close();
    f->window.Label_2->setText(file.fileName());
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("a*x + b");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    // Noted while the fit is starting, for two uses: to look into the open files of this process,
    // and to see after the Stop that it was not replaced.
    const pid_t gnuplot = f->window.bridge->connection().processId();
    // The window has no sign of its own for the reading, so the test asks the system whether
    // gnuplot has the file open.
    QTRY_VERIFY_WITH_TIMEOUT(reads(gnuplot, "rows.dat"), 20000);
    w->findChild<QPushButton *>("fitStopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 20000);
    // Compared in full, as the message has to say two things: that no iteration was done and that
    // the parameters hold their starts again.
    QCOMPARE(w->findChild<QLabel *>("fitProgressLabel")->text(),
             QString("The fit was stopped before its first iteration. The parameters are back at their start "
                     "values."));
    // The interrupt did it: the same gnuplot goes on with the next command.
    QCOMPARE(f->window.bridge->connection().processId(), gnuplot);
    f->window.bridge->doRawCommand("printerr 'after the stop'");
    QTRY_VERIFY(f->window.findChild<messageConsole *>()->text().contains("after the stop"));
}

void fitWindowTest::theFitIsKeptWithTheForm()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    setStart(w, 0, "3");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    w->findChild<QPushButton *>("fitUseButton")->click();
    // A copy, taken before endRun(), against which the second main window is compared.
    const fitState before = f->window.fit;
    QVERIFY(before.values.startsWith("m="));
    // Has to be called before the second window is made: what that one restores is what this one
    // saved.
    f->window.endRun();

    taborMain again;
    std::ostringstream echo;
    again.bridge->setEchoStream(echo);
    QCOMPARE(again.fit.model, QString("m*x + q "));
    // Names and values joined by semicolons in the order of the table. The start of q was left
    // empty and is kept as empty, not filled with a number.
    QCOMPARE(again.fit.starts, QString("m=3;q="));
    QCOMPARE(again.fit.curve, before.curve);
    QCOMPARE(again.fit.values, before.values);
    QCOMPARE(again.LineEdit_1->text(), QString("m*x + q "));
    // The second window's own Fit window is opened to see that the restored state also reaches its
    // fields and table.
    again.findChild<QAction *>("toolsFitAction")->trigger();
    auto *restored = again.findChild<fitWindow *>("fitWindow");
    QTRY_VERIFY(restored && restored->isVisible());
    QCOMPARE(restored->findChild<QLineEdit *>("fitModelEdit")->text(), QString("m*x + q "));
    QCOMPARE(cell(restored, 0, 1), QString("3"));
    // The fitted curve is drawn with its values by the next Plot too.
    again.CheckBox_1->setChecked(false);
    again.findChild<QAction *>("termSvgAction")->trigger();
    again.bridge->setOutput(f->dir.filePath("again.svg").toStdString());
    again.findChild<QPushButton *>("PushButton_1")->click();
    // Takes the first pair and then what follows its equals sign: "m=3.7;q=-1.2" would give
    // "m=3.7" and then "3.7".
    const QString m = before.values.section(';', 0, 0).section('=', 1);
    QVERIFY2(QString::fromStdString(echo.str()).contains("\nm = " + m + "\n"),
             qPrintable(QString::fromStdString(echo.str())));
    again.endRun();
}

void fitWindowTest::anAddedDataCurveIsFittedAsItIsRead()
{
    // A comma file beside the form's blank-separated one: y = 2x + 5 exactly.
    const QString csv = f->dir.filePath("run18.csv");
    QFile file(csv);
    file.open(QIODevice::WriteOnly);
    // The header names the columns, and the entry in the data box is expected to show these names
    // with the column numbers.
    file.write("t,v\n");
    for (int i = 0; i < 10; ++i)
        file.write(QByteArray::number(i) + ',' + QByteArray::number(2 * i + 5) + '\n');
    file.close();
    // Added before the window is opened, so the data box is filled with both curves from the
    // start.
    addDataCurve(f->window.bridge, csv);
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    auto *data = w->findChild<QComboBox *>("fitDataBox");
    // The two curves, and both at once.
    QCOMPARE(data->count(), 3);
    QVERIFY2(data->itemText(1).startsWith(csv + ": 2: v against 1: t"), qPrintable(data->itemText(1)));
    QCOMPARE(data->itemText(2), QString("Several curves..."));
    data->setCurrentIndex(1);
    // No column at all, and one entry for each of the file's two columns.
    QCOMPARE(w->findChild<QComboBox *>("fitErrorBox")->count(), 3);
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    // The points lie on the line exactly, so the rounded text of the cells still reads as exactly
    // 2 and 5.
    QCOMPARE(cell(w, 0, fittedColumn).toDouble(), 2.0);
    QCOMPARE(cell(w, 1, fittedColumn).toDouble(), 5.0);
}

// The form's line and a file of y = 3x + 5 exactly, fitted at once with
// the slope shared and the intercept per curve: the rows, the slope of
// the stacked least squares, each curve drawn with its own intercept, the
// choice kept, and gnuplot saying nothing but the marker.
void fitWindowTest::severalCurvesShareAParameterAndEachIsDrawn()
{
    // Lies beside line.dat and has another slope, 3 against about 3.7, so the shared slope can be
    // that of neither curve alone.
    const QString other = f->dir.filePath("other.dat");
    QFile file(other);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 10; ++i)
        file.write(QByteArray::number(i) + ' ' + QByteArray::number(3 * i + 5) + '\n');
    file.close();
    addDataCurve(f->window.bridge, other);
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    auto *model = w->findChild<QLineEdit *>("fitModelEdit");
    model->setText("m*x + q");
    QTest::keyClicks(model, " ");
    auto *data = w->findChild<QComboBox *>("fitDataBox");
    // -2 is the data of the entry for several curves; choosing it brings up the dialog in which
    // the curves are ticked.
    data->setCurrentIndex(data->findData(-2));
    QDialog *dialog = nullptr;
    // The dialog is looked up anew at each try, as it may not exist yet, and the pointer found
    // last is the one used below.
    QTRY_VERIFY((dialog = w->findChild<QDialog *>("fitCurvesDialog")) && dialog->isVisible());
    auto *list = dialog->findChild<QListWidget *>("fitCurvesList");
    QCOMPARE(list->count(), 2);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
    dialog->findChild<QDialogButtonBox *>("fitCurvesButtons")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!tableOf(w)->isColumnHidden(sharedColumn));
    QCOMPARE(tableOf(w)->rowCount(), 2);
    // Row 1 is q. Taking the tick from its shared column splits the row into one for each curve,
    // which makes three rows out of two.
    tableOf(w)->item(1, sharedColumn)->setCheckState(Qt::Unchecked);
    QTRY_COMPARE(tableOf(w)->rowCount(), 3);
    QCOMPARE(cell(w, 0, nameColumn) + " " + cell(w, 1, nameColumn) + " " + cell(w, 2, nameColumn),
             QString("m q_1 q_2"));
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    QVERIFY2(w->findChild<QLabel *>("fitProgressLabel")->text().startsWith("The fit converged"),
             qPrintable(w->findChild<QLabel *>("fitProgressLabel")->text()));
    // The shared slope: Σ(x - x̄ₖ)(y - ȳₖ) / Σ(x - x̄ₖ)² over both curves.
    double sxy = 0, sxx = 0;
    // The fixture's points again, and those of other.dat computed a second time, in the order in
    // which the form lists the curves.
    std::vector<point> curves[2] = {wobblyLine(), {}};
    for (int i = 0; i < 10; ++i)
        curves[1].push_back({double(i), 3.0 * i + 5});
    for (const std::vector<point> &c : curves) {
        double mx = 0, my = 0;
        for (const point &p : c) {
            // Each curve is centred on its own mean, which removes its own intercept; what is left
            // depends on the shared slope alone.
            mx += p.x / double(c.size());
            my += p.y / double(c.size());
        }
        for (const point &p : c) {
            // The sums run on over both curves. The first adds 333.125 to sxx and the second 82.5,
            // so the shared slope lies much nearer to that of the first.
            sxy += (p.x - mx) * (p.y - my);
            sxx += (p.x - mx) * (p.x - mx);
        }
    }
    // The chosen curves are kept as numbers joined by a semicolon, the form's own first and then
    // the added one.
    QCOMPARE(f->window.fit.data, QString("0;1000"));
    QCOMPARE(f->window.fit.perCurve, QString("q"));
    // Closed and opened again, the window fits the same curves the same way.
    w->close();
    // Closing only hides the window: opening it again gives the same object, so the pointers to
    // its widgets taken before stay good.
    QCOMPARE(f->open(), w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(data->currentData().toInt(), -2);
    QCOMPARE(tableOf(w)->rowCount(), 3);
    QCOMPARE(cell(w, 2, nameColumn), QString("q_2"));

    w->findChild<QPushButton *>("fitUseButton")->click();
    // The form has room for one function, so it gets the model with the first curve's intercept.
    // The second curve's is looked for in the plot command below.
    QCOMPARE(f->window.LineEdit_1->text(), QString("m*x + q_1 "));
    const QString slope = f->window.fit.values.section(';', 0, 0);
    QVERIFY2(slope.startsWith("m="), qPrintable(slope));
    // mid(2) drops "m=". The limit is relative, one part in a thousand million, which the rounded
    // text of the table could not meet; hence the stored value is used.
    QVERIFY(std::fabs(slope.mid(2).toDouble() - sxy / sxx) <= 1e-9 * std::fabs(sxy / sxx));
    f->window.findChild<QAction *>("termSvgAction")->trigger();
    const QString svg = f->dir.filePath("several.svg");
    f->window.bridge->setOutput(svg.toStdString());
    auto *console = f->window.findChild<messageConsole *>();
    const qsizetype said = console->text().size();
    const std::size_t before = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    f->window.bridge->doRawCommand("printerr 'plotted'");
    QTRY_VERIFY(console->text().mid(said).contains("plotted"));
    const QString plotted = QString::fromStdString(f->echo.str().substr(before));
    QVERIFY2(plotted.contains(QRegularExpression("\nq_1 = -?[0-9.]+(e[-+]?\\d+)?\nq_2 = ")), qPrintable(plotted));
    QVERIFY2(plotted.contains("m*x + q_1  with lines title 'fit: m*x + q_1 '"), qPrintable(plotted));
    QVERIFY2(plotted.contains(", m*x + q_2 "), qPrintable(plotted));
    const QStringList sent = plotted.split('\n') + QStringList{"printerr 'plotted'", "plotted"};
    for (const QString &line : console->text().mid(said).split('\n'))
        QVERIFY2(line.isEmpty() || sent.contains(line), qPrintable(line));
    QTRY_VERIFY(QFile(svg).size() > 0);
}

void fitWindowTest::aFileOfCarriageReturnsIsFittedFromItsCopy_data()
{
    QTest::addColumn<bool>("added");
    // Both rows use the same file and differ in the way it reaches the window: named in the form,
    // or added as a curve of its own.
    QTest::newRow("the form's file") << false;
    QTest::newRow("an added file curve") << true;
}

void fitWindowTest::aFileOfCarriageReturnsIsFittedFromItsCopy()
{
    QFETCH(bool, added);
    // y = 2x + 1 exactly, its lines ended as old Macs wrote them: read as
    // it is, gnuplot sees one line and nothing to fit.
    const QString mac = f->dir.filePath("mac.dat");
    QFile file(mac);
    file.open(QIODevice::WriteOnly);
    // The header ends in a carriage return too. The entry in the data box can name x and y only if
    // the line ends are recognised before the columns are read.
    file.write("x y\r");
    for (int i = 0; i < 10; ++i)
        file.write(QByteArray::number(i) + ' ' + QByteArray::number(2 * i + 1) + '\r');
    file.close();
    if (added) {
        plotSettings settings = f->window.bridge->settings();
        plotCurve curve;
        curve.kind = plotCurve::source::file;
        curve.text = mac.toStdString();
        settings.curves.push_back(curve);
        f->window.bridge->setSettings(settings);
    } else {
        f->window.Label_2->setText(mac);
    }
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    auto *data = w->findChild<QComboBox *>("fitDataBox");
    // The form's own line.dat stays first in the list when the file is added, so the added one is
    // at index 1.
    data->setCurrentIndex(added ? 1 : 0);
    QVERIFY2(data->currentText().startsWith(mac + ": 2: y against 1: x"), qPrintable(data->currentText()));
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    const QString echo = QString::fromStdString(f->echo.str());
    // On the line exactly: a result, whose errors are rounding and said so.
    QVERIFY2(w->findChild<QLabel *>("fitProgressLabel")
                 ->text()
                 .startsWith("Not trusted: the residuals are at the "
                             "rounding level"),
             qPrintable(echo));
    QCOMPARE(cell(w, 0, fittedColumn).toDouble(), 2.0);
    QCOMPARE(cell(w, 1, fittedColumn).toDouble(), 1.0);
    // gnuplot read the copy; the Messages window names it once, however
    // many passes the fit made, and the result names the original.
    const QRegularExpression copyLine("its copy with line feeds is plotted, ([^,]+mac\\.dat), removed when Tabor ends");
    const QString messages = f->window.findChild<messageConsole *>()->text();
    QVERIFY2(messages.count(copyLine) == 1, qPrintable(messages));
    const QString copy = copyLine.match(messages).captured(1);
    // The copy must be another file and must still exist: it is to last until Tabor ends, not just
    // for the fit.
    QVERIFY2(copy != mac && QFileInfo(copy).isFile(), qPrintable(copy));
    // skip 1 passes over the header line. The blank typed after the model accounts for the two
    // blanks before the file name.
    QVERIFY2(echo.contains(" m*x + q  '" + copy + "' skip 1 using 1:2 via m,q\n"), qPrintable(echo));
    QVERIFY2(messages.contains("Fit of m*x + q  to '" + mac +
                               "' using 1:2: not trusted: the residuals are at the "
                               "rounding level"),
             qPrintable(messages));
    // The other half of the rule: the copy is named in the command but not in the result.
    QVERIFY(!messages.contains("Fit of m*x + q  to '" + copy));
}

void fitWindowTest::eachEndingSaysWhatHappened_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("starts");
    // Points of y = 3.7 x - 1.2 plus a wobble: the form's 40, or so many
    // that the polish takes long enough to be stopped.
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("stopInPolish");
    QTest::addColumn<QString>("said");
    // Part of a regular expression that is added to the start of the result line, so digits may be
    // written as \d+.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("result");
    // 0 points stands for the fixture's own file. In the last column, true means that values are
    // shown and can be used in a plot.
    QTest::newRow("trusted") << "m*x + q"
                             << "1 1" << 0 << false << "The fit converged after"
                             << ": converged after \\d+ iterations\n"
                             << true;
    // An error at each point, so neither gnuplot nor the second attempt finds a result.
    QTest::newRow("stopped with an error")
        << "m/(x-x) + q"
        << "2 3.5" << 0 << false << "The fit failed: Undefined value during function evaluation"
        << ": stopped with an error: Undefined value during function evaluation; "
           "Tabor's own fit did not converge either\n"
        << false;
    // gnuplot's fit stops at a singular matrix; Tabor's own fit finds m but
    // names q, which the model does not depend on.
    QTest::newRow("undetermined parameter") << "m*x + 0*q"
                                            << "2 3.5" << 0 << false << "Not trusted: the data do not determine q."
                                            << ": not trusted: the data do not determine q\n"
                                            << true;
    // The starts are the slope and the intercept from which the points are made, so the first
    // stage has little left to do before the polish begins.
    QTest::newRow("stop during the polish") << "m*x + q"
                                            << "3.7 -1.2" << 50000 << true << "The fit was stopped during the polish."
                                            << ": stopped by the user during the polish\n"
                                            << false;
}

void fitWindowTest::eachEndingSaysWhatHappened()
{
    QFETCH(QString, model);
    QFETCH(QString, starts);
    QFETCH(int, points);
    QFETCH(bool, stopInPolish);
    QFETCH(QString, said);
    QFETCH(QString, line);
    QFETCH(bool, result);
    if (points > 0) {
        QFile file(f->dir.filePath("many.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < points; ++i) {
            // x runs from 0 to 49.999 in steps of 0.001, and the offsets go from -0.6 to 0.6 in a
            // cycle of five that adds up to zero.
            const double x = i * 0.001;
            file.write(QByteArray::number(x, 'g', 17) + ' ' +
                       QByteArray::number(3.7 * x - 1.2 + (i % 5 - 2) * 0.3, 'g', 17) + '\n');
        }
        file.close();
        f->window.Label_2->setText(file.fileName());
    }
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText(model);
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    QCOMPARE(tableOf(w)->rowCount(), 2);
    // Two values with one blank between them, in the order of the table's rows.
    const QStringList given = starts.split(' ');
    setStart(w, 0, given[0]);
    setStart(w, 1, given[1]);
    w->findChild<QPushButton *>("fitButton")->click();
    if (stopInPolish) {
        // Stop is clicked only once the label tells of the polish; any earlier it would end the
        // fit in another way, with another message.
        QTRY_VERIFY_WITH_TIMEOUT(w->findChild<QLabel *>("fitProgressLabel")->text().startsWith("Polishing, step"),
                                 60000);
        w->findChild<QPushButton *>("fitStopButton")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 60000);
    const QString shown = w->findChild<QLabel *>("fitProgressLabel")->text();
    QVERIFY2(shown.startsWith(said), qPrintable(shown));
    const QString echo = QString::fromStdString(f->echo.str());
    // The model is escaped because its stars, plus signs and brackets mean something else in a
    // pattern. One of the two blanks after it is the one typed above.
    QVERIFY2(echo.contains(QRegularExpression("\nFit of " + QRegularExpression::escape(model) +
                                              "  to '[^']*' using "
                                              "1:2" +
                                              line)),
             qPrintable(echo.right(3000)));
    // The cell and the button have to agree: without a result there is no value to show and none
    // to use.
    QCOMPARE(!cell(w, 0, fittedColumn).isEmpty(), result);
    QCOMPARE(w->findChild<QPushButton *>("fitUseButton")->isEnabled(), result);
    // gnuplot holds the result, or the starts again.
    f->window.bridge->doRawCommand("printerr sprintf('held %.10g %.10g', m, q)");
    // Right for the rows without a result, where gnuplot has to hold the starts again. For the
    // others it is replaced by the values of the echo, which have the same ten digits.
    QString held = "held " + given[0] + " " + given[1];
    if (result) {
        const QRegularExpressionMatch m = QRegularExpression("\nm = ([-0-9.e+]+) ").match(echo);
        const QRegularExpressionMatch q = QRegularExpression("\nq = ([-0-9.e+]+) ").match(echo);
        QVERIFY(m.hasMatch() && q.hasMatch());
        held = "held " + m.captured(1) + " " + q.captured(1);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(f->window.findChild<messageConsole *>()->text().contains(held),
                              qPrintable(held + f->window.findChild<messageConsole *>()->text().right(3000)), 20000);
}

// German: the result's numbers with the decimal comma, start values typed
// with either sign.
void fitWindowTest::germanNumbersHaveTheDecimalComma()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    // Only this window gets the German locale; the language of the texts stays as it is.
    w->setLocale(QLocale(QLocale::German, QLocale::Germany));
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    setStart(w, 0, "3,5");
    setStart(w, 1, "-1.5");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    for (const int column : {int(fittedColumn), int(errorColumn), int(intervalColumn)}) {
        QVERIFY2(cell(w, 0, column).contains(','), qPrintable(cell(w, 0, column)));
        QVERIFY2(!cell(w, 0, column).contains('.'), qPrintable(cell(w, 0, column)));
    }
    // The relative error is a percentage with a blank before the sign, and is checked apart from
    // the other columns for that reason.
    QVERIFY2(cell(w, 0, relativeColumn).contains(',') && cell(w, 0, relativeColumn).endsWith(" %"),
             qPrintable(cell(w, 0, relativeColumn)));
    const QString view = w->findChild<QPlainTextEdit *>("fitResultView")->toPlainText();
    // Looks for a point between two digits, so the full stops at the ends of sentences do not
    // count.
    QVERIFY2(!view.contains(QRegularExpression("\\d\\.\\d")), qPrintable(view));
    // Standard output keeps the C locale.
    QVERIFY(QString::fromStdString(f->echo.str()).contains(QRegularExpression("\nm = 3\\.\\d+ \\+/- 0\\.\\d+\n")));
}

namespace {

QComboBox *boxOf(fitWindow *w, const char *name) { return w->findChild<QComboBox *>(name); }

// The user picks an entry of a combo box.
void pick(QComboBox *box, const QVariant &data)
{
    const int at = box->findData(data);
    QVERIFY(at >= 0);
    box->setCurrentIndex(at);
    // QComboBox sends activated only when a user picks an entry and not for setCurrentIndex(), so
    // the signal is sent by hand.
    emit box->activated(at);
}

void typeModel(fitWindow *w, const QString &model)
{
    auto *edit = w->findChild<QLineEdit *>("fitModelEdit");
    // Replaces the model by key presses alone, so that each step is an edit by the user. Unlike
    // setText() followed by a blank, this leaves no blank at the end.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, model);
}

} // namespace

// Points on y = 2x + 1 with small errors and one far off with a large
// one: weighted, the fit all but ignores it; unweighted it does not.
void fitWindowTest::weightsStayAfterClosingTheWindowAndAfterASession()
{
    const QString data = f->dir.filePath("errors.dat");
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 10; ++i)
        file.write(QByteArray::number(i) + ' ' + QByteArray::number(2 * i + 1 + (i % 2 ? 0.01 : -0.01)) + " 0.1\n");
    // The line has 21 at x = 10, so this point is 19 too high. Weights go as one over the error
    // squared: 0.0001 for it against 100 for each of the others.
    file.write("10 40 100\n");
    file.close();
    f->window.Label_2->setText(data);
    // The form's range from 100 to 800 holds none of the points, whose x ends at 10. The window's
    // own range is emptied below so that the fit uses the data after all.
    f->window.LineEdit_3->setText("100");
    f->window.LineEdit_4->setText("800");
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    typeModel(w, "m*x + q");
    w->findChild<QLineEdit *>("fitRangeStartEdit")->clear();
    w->findChild<QLineEdit *>("fitRangeEndEdit")->clear();
    pick(boxOf(w, "fitErrorBox"), 3);
    // Picking an error column switches the weights over to it without a second choice by the user.
    QCOMPARE(boxOf(w, "fitWeightsBox")->currentData().toString(), QString("errors"));
    w->findChild<QPushButton *>("fitCloseButton")->click();
    QTRY_VERIFY(!w->isVisible());

    w = f->open();
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(boxOf(w, "fitErrorBox")->currentData().toInt(), 3);
    QCOMPARE(boxOf(w, "fitWeightsBox")->currentData().toString(), QString("errors"));
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    // Weighted: the slope of the ten close points, near 2.
    QVERIFY2(std::fabs(cell(w, 0, fittedColumn).toDouble() - 2) < 0.01, qPrintable(cell(w, 0, fittedColumn)));
    QVERIFY(w->findChild<QPlainTextEdit *>("fitResultView")->toPlainText().contains("Chi-square"));
    const QString session = f->dir.filePath("weighted.gp");
    f->window.saveSessionFile(session);

    taborMain again;
    std::ostringstream echo;
    again.bridge->setEchoStream(echo);
    // The second main window learns of the fit from the session file, which was written after the
    // fit had ended.
    again.openSessionFile(session);
    again.findChild<QAction *>("toolsFitAction")->trigger();
    auto *restored = again.findChild<fitWindow *>("fitWindow");
    QTRY_VERIFY(restored && restored->isVisible());
    QCOMPARE(boxOf(restored, "fitErrorBox")->currentData().toInt(), 3);
    QCOMPARE(boxOf(restored, "fitWeightsBox")->currentData().toString(), QString("errors"));
    // The fit used all the data, not the form's range.
    QCOMPARE(restored->findChild<QLineEdit *>("fitRangeStartEdit")->text(), QString());
    QCOMPARE(restored->findChild<QLineEdit *>("fitRangeEndEdit")->text(), QString());
    // No fit is run in the second window: the value shown has to come from the session.
    QCOMPARE(cell(restored, 0, fittedColumn), cell(w, 0, fittedColumn));
    // Choosing no error column leaves no weights that need one.
    pick(boxOf(restored, "fitErrorBox"), 0);
    QCOMPARE(boxOf(restored, "fitWeightsBox")->currentData().toString(), QString("none"));
    again.endRun();
}

// With Variable X empty the model is read in x: a model in t is refused
// with the reason, t is no parameter of it; once the form's Variable X is
// t, the open window reads the model in t.
void fitWindowTest::aModelNotInTheXVariableIsRefused()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    typeModel(w, "Ta + (T0-Ta)*exp(-t/tau)");
    QVERIFY(w->findChild<QLabel *>("fitXVariableLabel")->text().startsWith("x"));
    // The echo must be the same after the click, which shows that the model is refused before a
    // command goes to gnuplot.
    const std::string sentBefore = f->echo.str();
    w->findChild<QPushButton *>("fitButton")->click();
    auto *progress = w->findChild<QLabel *>("fitProgressLabel");
    QVERIFY2(progress->text().contains("does not use the X variable x"), qPrintable(progress->text()));
    QVERIFY(fitEnded(w));
    QCOMPARE(f->echo.str(), sentBefore);

    // Changed in the form while the Fit window is open; the label, the table and the message are
    // expected to follow without reopening it.
    f->window.LineEdit_2->setText("t");
    QVERIFY(w->findChild<QLabel *>("fitXVariableLabel")->text().startsWith("t"));
    QCOMPARE(tableOf(w)->rowCount(), 3);
    QCOMPARE(cell(w, 0, nameColumn) + " " + cell(w, 1, nameColumn) + " " + cell(w, 2, nameColumn),
             QString("Ta T0 tau"));
    // The reason for the refusal no longer holds, so its message has to be gone as well.
    QCOMPARE(progress->text(), QString());
    QCOMPARE(f->window.fit.xVariable, QString("t"));
}

void fitWindowTest::retypingTheModelKeepsTheStartsOfItsNames()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    typeModel(w, "m*x + q");
    setStart(w, 0, "3,5");
    // An upper limit for q, a parameter that the next model does not have.
    tableOf(w)->item(1, highColumn)->setText("10");
    typeModel(w, "m*x");
    QCOMPARE(tableOf(w)->rowCount(), 1);
    typeModel(w, "m*x + q");
    // m was in the model throughout, but q was gone for a while; its limit has to come back with
    // it.
    QCOMPARE(cell(w, 0, startColumn), QString("3,5"));
    QCOMPARE(cell(w, 1, highColumn), QString("10"));
    QCOMPARE(f->window.fit.starts, QString("m=3,5;q="));
    // Kept as name, lower limit, colon, upper limit. The lower one is empty here, and m has no
    // entry since it has no limits.
    QCOMPARE(f->window.fit.bounds, QString("q=:10"));
}

// A model of six parameters on a 1024-pixel-high screen.
void fitWindowTest::theWholeTableShowsWhenTheWindowOpens()
{
    // The six are a, mu, s, c, d and e; x is the variable and exp a function.
    f->window.LineEdit_1->setText("a*exp(-(x-mu)**2/(2*s**2)) + c + d*x + e*x**2");
    f->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window));
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(tableOf(w)->rowCount(), 6);
    QTableWidget *table = tableOf(w);
    // The header's length is the height of the rows together, so this holds when no row has to be
    // scrolled into view.
    QTRY_VERIFY(table->viewport()->height() >= table->verticalHeader()->length());
    QVERIFY(w->frameGeometry().height() <= w->screen()->availableGeometry().height());
}

// The error bars chosen for the form's curve in the Curves dialog.
void fitWindowTest::theCurvesErrorColumnIsOfferedFirst()
{
    f->useData("bars.dat", "1 2 0.5 0.1\n2 4 0.5 0.2\n3 6 0.5 0.3\n");
    plotSettings settings = f->window.bridge->settings();
    // The looks go by the number of the curve, and 0 is the form's own.
    settings.seriesLooks.resize(1);
    settings.seriesLooks[0].yError.what = errorColumns::kind::one;
    settings.seriesLooks[0].yError.column = 4;
    f->window.bridge->setSettings(settings);
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    QComboBox *errors = boxOf(w, "fitErrorBox");
    // Index 0 is the entry for no column. Right after it comes column 4, ahead of the columns with
    // lower numbers.
    QCOMPARE(errors->itemData(1).toInt(), 4);
    QVERIFY2(errors->itemText(1).contains("error bars"), qPrintable(errors->itemText(1)));
    // Offered, not chosen: the fit stays unweighted until the user says.
    QCOMPARE(errors->currentData().toInt(), 0);
    // No column, and the file's four columns once each: the one moved to the front is not listed
    // twice.
    QCOMPARE(errors->count(), 5);
}

void fitWindowTest::poissonWeightsRefuseYAtOrBelowZero()
{
    // The comment line is not counted, so "3 0" is point 3 of the data. With "4 -1" after it there
    // are two points for the message to count.
    f->useData("counts.dat", "# counts\n1 5\n2 7\n3 0\n4 -1\n5 12\n");
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->setLocale(QLocale(QLocale::German, QLocale::Germany));
    typeModel(w, "m*x + q");
    pick(boxOf(w, "fitWeightsBox"), QString("poisson"));
    w->findChild<QPushButton *>("fitButton")->click();
    auto *progress = w->findChild<QLabel *>("fitProgressLabel");
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    QVERIFY2(progress->text().contains("Points with y at or below 0: 2; the first is point 3 of the data, at X = 3 "
                                       "with y = 0."),
             qPrintable(progress->text()));
    QVERIFY(cell(w, 0, fittedColumn).isEmpty());
    // Refused before gnuplot is told to fit, since the weights cannot be made from these values.
    QVERIFY(!QString::fromStdString(f->echo.str()).contains("\nfit "));
    // The choice of weights is kept although the fit was refused.
    QCOMPARE(f->window.fit.weights, QString("poisson"));
}

// y = 3.7 x - 1.2 with the slope held at 2 or below.
void fitWindowTest::anUpperBoundHoldsTheFittedValue()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->setLocale(QLocale(QLocale::German, QLocale::Germany));
    typeModel(w, "m*x + q");
    setStart(w, 0, "1,5");
    // The slope of the data is about 3.7, so a limit of 2.5 holds the fit back and the best
    // allowed value lies at the limit itself.
    tableOf(w)->item(0, highColumn)->setText("2,5");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    const QString fitted = cell(w, 0, fittedColumn);
    QVERIFY2(!fitted.isEmpty() && QLocale(QLocale::German).toDouble(fitted) <= 2.5, qPrintable(fitted));
    // Together with the check above this leaves values from 2.49 to 2.5: at the limit, not merely
    // somewhere below it.
    QVERIFY2(QLocale(QLocale::German).toDouble(fitted) > 2.49, qPrintable(fitted));
    // Typed with a comma but kept with a point, unlike a start value, which is kept as it was
    // typed.
    QCOMPARE(f->window.fit.bounds, QString("m=:2.5"));
    // gnuplot keeps none of the inner variable, and m is the user's.
    QVERIFY(QString::fromStdString(f->echo.str()).contains("undefine tabor_bound_m"));
}

TABOR_TEST_MAIN(fitWindowTest)
#include "fitWindowTest.moc"

// Every label, button and check box of the window has a letter of its own.
void fitWindowTest::mnemonicsAreUniqueInBothLanguages()
{
    for (const bool german : {false, true}) {
        if (german)
            QVERIFY(languageSwitch::german());
        // The window made anew in the language.
        fixture again;
        fitWindow *w = again.open();
        QTRY_VERIFY(w->isVisible());
        QStringList texts;
        for (const QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
            texts << button->text();
        QMap<QChar, QString> letters;
        for (const QString &text : texts) {
            // A single & marks the letter after it: "&Fit" matches at 0 and gives f. Texts without
            // such a mark are passed over.
            const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
            if (at < 0)
                continue;
            // In lower case, since Alt with a letter does not tell F from f.
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(letters.value(letter) + " and " + text));
            letters.insert(letter, text);
        }
        // Keeps the test from passing on a window whose texts have lost their marks, where no two
        // letters could clash.
        QVERIFY(letters.size() >= 14);
        again.window.endRun();
    }
    // Back to English for the tests that run after this one;
    // severalCurvesShareAParameterAndEachIsDrawn comes later in the class and compares English
    // messages.
    languageSwitch::english();
}
