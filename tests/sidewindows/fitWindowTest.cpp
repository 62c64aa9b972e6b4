// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Fit on the real gnuplot: the window beside the form, the
// parameters found in the model, results that agree with the least-squares
// answer, a failure that restores the starts, the fitted curve in the next
// Plot, Stop during a long fit, and a file that gnuplot would read wrong
// fitted from the copy that Plot reads.
#include "fitWindow.h"
#include "gnuBridge.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sstream>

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
    void stopEndsALongFit();
    void stopWhileTheDataIsReadEndsTheFitAtOnce();
    void theFitIsKeptWithTheForm();
    void anAddedDataCurveIsFittedAsItIsRead();
    void aFileOfCarriageReturnsIsFittedFromItsCopy_data();
    void aFileOfCarriageReturnsIsFittedFromItsCopy();
    void eachEndingSaysWhatHappened_data();
    void eachEndingSaysWhatHappened();
    void germanNumbersHaveTheDecimalComma();

private:
    // A window on the real gnuplot (first on PATH), with a data file of
    // y = 3.7 x - 1.2 plus a wobble in the form.
    struct fixture {
        fixture();
        fitWindow *open();
        QTemporaryDir dir;
        std::ostringstream echo;
        taborMain window;
        QString data;
    };
    std::unique_ptr<fixture> f;
};

namespace {

struct point {
    double x, y;
};

std::vector<point> wobblyLine()
{
    std::vector<point> points;
    points.reserve(40);
    for (int i = 0; i < 40; ++i)
        points.push_back({0.25 * i, 3.7 * 0.25 * i - 1.2 + ((i * 7) % 5 - 2) * 0.3});
    return points;
}

QTableWidget *tableOf(fitWindow *w) { return w->findChild<QTableWidget *>("fitParameterTable"); }

QString cell(fitWindow *w, int row, int column) { return tableOf(w)->item(row, column)->text(); }

void setStart(fitWindow *w, int row, const QString &value) { tableOf(w)->item(row, 1)->setText(value); }

bool fitEnded(fitWindow *w) { return w->findChild<QPushButton *>("fitButton")->isEnabled(); }

// gnuplot has the file open: it reads it.
bool reads(pid_t pid, const QString &name)
{
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().endsWith("/" + name))
            return true;
    return false;
}

} // namespace

fitWindowTest::fixture::fixture()
{
    window.bridge->setEchoStream(echo);
    data = dir.filePath("line.dat");
    QFile file(data);
    file.open(QIODevice::WriteOnly);
    for (const point &p : wobblyLine())
        file.write(QByteArray::number(p.x, 'g', 17) + ' ' + QByteArray::number(p.y, 'g', 17) + '\n');
    file.close();
    window.Label_2->setText(data);
    window.CheckBox_1->setChecked(true);
}

fitWindow *fitWindowTest::fixture::open()
{
    window.findChild<QAction *>("toolsFitAction")->trigger();
    return window.findChild<fitWindow *>("fitWindow");
}

void fitWindowTest::init()
{
    QFile::remove(testHome::settingsFile());
    // Each gnuplot starts outside the folder that the last test removes.
    f.reset();
    QDir::setCurrent(QDir::tempPath());
    f = std::make_unique<fixture>();
    QDir::setCurrent(f->dir.path());
}

void fitWindowTest::opensBesideTheFormWithTheModelAndItsParameters()
{
    f->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window));
    f->window.LineEdit_1->setText("a*exp(-x/tau) + c");
    fitWindow *w = f->open();
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Fit"));
    QVERIFY(!w->frameGeometry().intersects(f->window.frameGeometry()));
    QCOMPARE(w->findChild<QLineEdit *>("fitModelEdit")->text(), QString("a*exp(-x/tau) + c"));
    QTRY_COMPARE(QApplication::focusWidget(), w->findChild<QLineEdit *>("fitModelEdit"));
    QCOMPARE(tableOf(w)->rowCount(), 3);
    QCOMPARE(cell(w, 0, 0) + cell(w, 1, 0) + cell(w, 2, 0), QString("ataucc").remove(4, 1));
    // A model typed anew keeps the starts of the names it still has.
    setStart(w, 0, "4000");
    auto *model = w->findChild<QLineEdit *>("fitModelEdit");
    model->clear();
    QTest::keyClicks(model, "a*x**k");
    QCOMPARE(tableOf(w)->rowCount(), 2);
    QCOMPARE(cell(w, 0, 0), QString("a"));
    QCOMPARE(cell(w, 0, 1), QString("4000"));
    QCOMPARE(cell(w, 1, 0), QString("k"));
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
    model->setFocus();
    QTRY_VERIFY(model->hasFocus());
    table->setFocus();
    QTRY_COMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 1);
    // The first key opens the cell's editor, which takes the others.
    QTest::keyClicks(table, "3");
    QTest::keyClicks(QApplication::focusWidget(), ",5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 1);
    QTest::keyClicks(table, "-");
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QCOMPARE(cell(w, 0, 1), QString("3,5"));
    QCOMPARE(cell(w, 1, 1), QString("-1"));
}

void fitWindowTest::aStraightLineHasTheLeastSquaresAnswer()
{
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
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
    const double m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double q = (sy - m * sx) / n;
    // The table shows the digits the errors support; the echo ten.
    QVERIFY(std::fabs(cell(w, 0, 3).toDouble() - m) < 0.05);
    QVERIFY(std::fabs(cell(w, 1, 3).toDouble() - q) < 0.2);
    const QString echo = QString::fromStdString(f->echo.str());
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
    f->window.bridge->doRawCommand("m = 1; q = 1; fit m*x + q '" + f->data.toStdString() + "' via m, q");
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
    setStart(w, 0, "2");
    setStart(w, 1, "3.5");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    QVERIFY(w->findChild<QLabel *>("fitProgressLabel")
                ->text()
                .startsWith("The fit failed: Undefined value during function evaluation"));
    QVERIFY(QString::fromStdString(f->echo.str())
                .contains(": stopped with an error: Undefined value during function evaluation; "));
    QVERIFY(cell(w, 0, 3).isEmpty());
    QVERIFY(!w->findChild<QPushButton *>("fitUseButton")->isEnabled());
    f->window.bridge->doRawCommand("printerr 'starts ', a, b");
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
    QCOMPARE(f->window.LineEdit_1->text(), QString("m*x + q "));
    QVERIFY(f->window.CheckBox_2->isChecked());
    f->window.findChild<QAction *>("termSvgAction")->trigger();
    const QString svg = f->dir.filePath("fitted.svg");
    f->window.bridge->setOutput(svg.toStdString());
    const std::size_t before = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    const QString plotted = QString::fromStdString(f->echo.str().substr(before));
    QVERIFY2(plotted.contains(QRegularExpression("\nm = -?[0-9.]+(e[-+]?\\d+)?\nq = -?[0-9.]+(e[-+]?\\d+)?\n")),
             qPrintable(plotted));
    QVERIFY(plotted.contains("m*x + q  with lines title 'fit: m*x + q '"));
    QTRY_VERIFY(QFile(svg).size() > 0);
    // Another function is plotted without the fit's values or key entry.
    f->window.LineEdit_1->setText("sin(x)");
    const std::size_t later = f->echo.str().size();
    f->window.findChild<QPushButton *>("PushButton_1")->click();
    QVERIFY(!QString::fromStdString(f->echo.str().substr(later)).contains("fit:"));
}

void fitWindowTest::stopEndsALongFit()
{
    // A start so far off that the fit takes twenty iterations, and a model
    // that is slow to work out (its sum adds nothing), so that the fit
    // goes on for seconds after its first iteration.
    QFile file(f->dir.filePath("long.dat"));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 300; ++i) {
        const double x = i * 0.1;
        file.write(QByteArray::number(x) + ' ' +
                   QByteArray::number(std::exp(-x / 7) * std::sin(3 * x) + (i % 7) * 0.01) + '\n');
    }
    file.close();
    f->window.Label_2->setText(file.fileName());
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    w->findChild<QLineEdit *>("fitModelEdit")->setText("a*exp(-x/b)*sin(c*x+d) + 0*sum [k=1:4000] k");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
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
    const pid_t gnuplot = f->window.bridge->connection().processId();
    QTRY_VERIFY_WITH_TIMEOUT(reads(gnuplot, "rows.dat"), 20000);
    w->findChild<QPushButton *>("fitStopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 20000);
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
    const fitState before = f->window.fit;
    QVERIFY(before.values.startsWith("m="));
    f->window.endRun();

    taborMain again;
    std::ostringstream echo;
    again.bridge->setEchoStream(echo);
    QCOMPARE(again.fit.model, QString("m*x + q "));
    QCOMPARE(again.fit.starts, QString("m=3;q="));
    QCOMPARE(again.fit.curve, before.curve);
    QCOMPARE(again.fit.values, before.values);
    QCOMPARE(again.LineEdit_1->text(), QString("m*x + q "));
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
    file.write("t,v\n");
    for (int i = 0; i < 10; ++i)
        file.write(QByteArray::number(i) + ',' + QByteArray::number(2 * i + 5) + '\n');
    file.close();
    plotSettings settings = f->window.bridge->settings();
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = csv.toStdString();
    settings.curves.push_back(added);
    f->window.bridge->setSettings(settings);
    fitWindow *w = f->open();
    QTRY_VERIFY(w->isVisible());
    auto *data = w->findChild<QComboBox *>("fitDataBox");
    QCOMPARE(data->count(), 2);
    QVERIFY2(data->itemText(1).startsWith(csv + ": 2: v against 1: t"), qPrintable(data->itemText(1)));
    data->setCurrentIndex(1);
    QCOMPARE(w->findChild<QComboBox *>("fitErrorBox")->count(), 3);
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    QCOMPARE(cell(w, 0, 3).toDouble(), 2.0);
    QCOMPARE(cell(w, 1, 3).toDouble(), 5.0);
}

void fitWindowTest::aFileOfCarriageReturnsIsFittedFromItsCopy_data()
{
    QTest::addColumn<bool>("added");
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
    QCOMPARE(cell(w, 0, 3).toDouble(), 2.0);
    QCOMPARE(cell(w, 1, 3).toDouble(), 1.0);
    // gnuplot read the copy; the Messages window names it once, however
    // many passes the fit made, and the result names the original.
    const QRegularExpression copyLine("its copy with line feeds is plotted, ([^,]+mac\\.dat), removed when Tabor ends");
    const QString messages = f->window.findChild<messageConsole *>()->text();
    QVERIFY2(messages.count(copyLine) == 1, qPrintable(messages));
    const QString copy = copyLine.match(messages).captured(1);
    QVERIFY2(copy != mac && QFileInfo(copy).isFile(), qPrintable(copy));
    QVERIFY2(echo.contains(" m*x + q  '" + copy + "' skip 1 using 1:2 via m,q\n"), qPrintable(echo));
    QVERIFY2(messages.contains("Fit of m*x + q  to '" + mac +
                               "' using 1:2: not trusted: the residuals are at the "
                               "rounding level"),
             qPrintable(messages));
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
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("result");
    QTest::newRow("trusted") << "m*x + q"
                             << "1 1" << 0 << false << "The fit converged after"
                             << ": converged after \\d+ iterations\n"
                             << true;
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
    const QStringList given = starts.split(' ');
    setStart(w, 0, given[0]);
    setStart(w, 1, given[1]);
    w->findChild<QPushButton *>("fitButton")->click();
    if (stopInPolish) {
        QTRY_VERIFY_WITH_TIMEOUT(w->findChild<QLabel *>("fitProgressLabel")->text().startsWith("Polishing, step"),
                                 60000);
        w->findChild<QPushButton *>("fitStopButton")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 60000);
    const QString shown = w->findChild<QLabel *>("fitProgressLabel")->text();
    QVERIFY2(shown.startsWith(said), qPrintable(shown));
    const QString echo = QString::fromStdString(f->echo.str());
    QVERIFY2(echo.contains(QRegularExpression("\nFit of " + QRegularExpression::escape(model) +
                                              "  to '[^']*' using "
                                              "1:2" +
                                              line)),
             qPrintable(echo.right(3000)));
    QCOMPARE(!cell(w, 0, 3).isEmpty(), result);
    QCOMPARE(w->findChild<QPushButton *>("fitUseButton")->isEnabled(), result);
    // gnuplot holds the result, or the starts again.
    f->window.bridge->doRawCommand("printerr sprintf('held %.10g %.10g', m, q)");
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
    w->setLocale(QLocale(QLocale::German, QLocale::Germany));
    w->findChild<QLineEdit *>("fitModelEdit")->setText("m*x + q");
    QTest::keyClicks(w->findChild<QLineEdit *>("fitModelEdit"), " ");
    setStart(w, 0, "3,5");
    setStart(w, 1, "-1.5");
    w->findChild<QPushButton *>("fitButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fitEnded(w), 30000);
    for (const int column : {3, 4, 6}) {
        QVERIFY2(cell(w, 0, column).contains(','), qPrintable(cell(w, 0, column)));
        QVERIFY2(!cell(w, 0, column).contains('.'), qPrintable(cell(w, 0, column)));
    }
    QVERIFY2(cell(w, 0, 5).contains(',') && cell(w, 0, 5).endsWith(" %"), qPrintable(cell(w, 0, 5)));
    const QString view = w->findChild<QPlainTextEdit *>("fitResultView")->toPlainText();
    QVERIFY2(!view.contains(QRegularExpression("\\d\\.\\d")), qPrintable(view));
    // Standard output keeps the C locale.
    QVERIFY(QString::fromStdString(f->echo.str()).contains(QRegularExpression("\nm = 3\\.\\d+ \\+/- 0\\.\\d+\n")));
}

TABOR_TEST_MAIN(fitWindowTest)
#include "fitWindowTest.moc"
