// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Curves dialog: opened from Options, its list and mnemonics, adding,
// removing and moving curves, a file it refuses, the marks of gnuplot's
// complaints, and what OK and Cancel leave for the next Plot, Export and
// the kept form.
#include "commandComposer.h"
#include "curvesDialog.h"
#include "dataFileSniffer.h"
#include "figureKinds.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "windowLocale.h"
#include "widgetText.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

// Drives the Curves dialog with key presses, clicks and direct calls, then checks both what its
// widgets show and what comes out of it. Cases about the menu action build a windowFixture, hand
// whenModal a callback, trigger the action and read the settings or the plot lines afterwards.
// Cases about the dialog alone build a curvesDialog, give it a plotSettings through showCurves and
// read the result back with chosen. The input files are written once by initTestCase into a
// temporary folder that the cases share. Saved application settings can outlast a case, so one
// that depends on a fresh form clears them first.
class curvesDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the cases, which then run in the order declared here.
    void initTestCase();
    void opensModalWithTheFormsCurvesAndTheFocusOnTheList();
    void everyControlHasAMnemonicOfItsOwn();
    void addedCurvesReachThePlotAndExportInListOrder();
    void onlyAddedCurvesAreRemovedAndMoved();
    // A slot ending in _data is no case of its own: Qt Test calls it first, then runs the slot of
    // the same name once for each row it made, and QFETCH reads that row's values.
    void aFileGnuplotCannotPlotBesideIsRefusedWithTheDifference_data();
    void aFileGnuplotCannotPlotBesideIsRefusedWithTheDifference();
    void aDecimalCommaFileAlwaysBreaksAtMissingValues();
    void aComplaintMarksItsCurveUntilItIsEdited();
    void cancelChangesNothing();
    void anotherFormFileStartsWithoutTheOldFilesLooks();
    void theCurvesAreKeptWithTheForm();
    void aColourSetColoursEveryCurveAndStaysForNewFigures();
    void addedFilesGnuplotWouldReadWrongArePlottedFromCopies();
    void numbersTakeAPointOrACommaInEveryLanguage_data();
    void numbersTakeAPointOrACommaInEveryLanguage();
    void anEmptiedNumberIsNotChosen_data();
    void anEmptiedNumberIsNotChosen();
    void aFigureIsChosenByItsFirstLettersAndShowsItsSettings_data();
    void aFigureIsChosenByItsFirstLettersAndShowsItsSettings();
    void everyFiguresWholeNameTypedChoosesIt_data();
    void everyFiguresWholeNameTypedChoosesIt();
    void theFormsOwnFileTakesAFigureIn2D();

private:
    // The folder and the files in it are deleted when the test object is destroyed, so a case can
    // write more files here without cleaning up.
    QTemporaryDir dir;
    // Takes a plain C string. Callers holding a QString pass toLatin1(), whose temporary bytes
    // live until the call is over.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

namespace {

// Searches the whole widget tree below parent, not just its direct children, and gives null when
// no widget has both the name and the type. Asking for a base class such as QAbstractSpinBox finds
// whole-number and decimal boxes alike.
template <class Widget>
Widget *child(QWidget *parent, const char *name)
{
    return parent->findChild<Widget *>(QString::fromLatin1(name));
}

// The form of a window with a data file of two Y columns and a function.
void fillForm(taborMain &w, const QString &file)
{
    // Two Y columns make two series of one file, so the function that follows them is the third
    // curve, row 2 of the dialog's list.
    dataFileOptions columns;
    columns.yColumns = {2, 3};
    w.bridge->setDataFileOptions(columns);
    w.Label_2->setText(file);
    // The cases rely on both boxes being checked: the list then holds column 2, column 3 and
    // sin(x), in that order.
    w.CheckBox_1->setChecked(true);
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("sin(x)");
}

} // namespace

void curvesDialogTest::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the cases, so none of them runs against files
    // that could not be written.
    QVERIFY(dir.isValid());
    // Each stream is a temporary that closes, and so flushes, at the end of its statement; the
    // file is complete before the next line runs. The header line gives the columns the names t, a
    // and b, which later turn up in the list and as key titles.
    std::ofstream(path("two.dat").toStdString()) << "t a b\n1 2 3\n2 3 4\n";
    std::ofstream(path("pressure.csv").toStdString()) << "t,p,pe\n1,1013,1\n2,1012,2\n";
    std::ofstream(path("dates.dat").toStdString()) << "2024-01-01 3\n2024-01-02 4\n";
    // These two files differ in what a comma means. Here it parts the columns, while in
    // decimal.csv the semicolon does and 2,5 is one number, two and a half.
    std::ofstream(path("comma.csv").toStdString()) << "1,2\n2,3\n";
    std::ofstream(path("decimal.csv").toStdString()) << "1;2,5\n2;3,5\n";
    // The lines end in a lone carriage return, with no line feed anywhere in the file.
    std::ofstream(path("mac.dat").toStdString()) << "t v\r1 2\r2 4\r3 9\r";
    // The bytes fc and f6 are ü and ö in Latin-1 and do not form valid UTF-8 here. A hex escape
    // runs on as long as hex digits follow; the n and the l after them end it in the right place.
    std::ofstream(path("cities.dat").toStdString()) << "Stadt Wert\nM\xfcnchen 1\nK\xf6ln 2\n";
}

void curvesDialogTest::opensModalWithTheFormsCurvesAndTheFocusOnTheList()
{
    windowFixture f;
    fillForm(*f.window, path("two.dat"));
    auto *item = f.window->findChild<QAction *>("optionsCurvesAction");
    QVERIFY(item);
    // The ampersand is part of the action's text and makes u its mnemonic.
    QCOMPARE(item->text(), QString("C&urves..."));
    // The callback has to be handed over before the action is triggered, and it must end the
    // dialog itself, as nothing after trigger() does. A failed QVERIFY in it leaves the lambda,
    // not the test function.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QString("Curves"));
        QVERIFY(dialog->okButton->isDefault());
        QCOMPARE(dialog->curveList->count(), 3);
        // A row begins with the file's name, the column's number and the column's name from the
        // header: column 2 of two.dat is a, column 3 is b.
        QVERIFY2(dialog->curveList->item(0)->text().startsWith("two.dat: 2: a"),
                 qPrintable(dialog->curveList->item(0)->text()));
        QVERIFY(dialog->curveList->item(1)->text().startsWith("two.dat: 3: b"));
        QVERIFY(dialog->curveList->item(2)->text().startsWith("sin(x)"));
        // Focus arrives through the event loop, so the check is repeated until it holds or times
        // out. The cast gives both sides the same pointer type for the comparison.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->curveList));
        QCOMPARE(dialog->curveList->currentRow(), 0);
        QTest::keyClick(dialog->curveList, Qt::Key_Down);
        QCOMPARE(dialog->curveList->currentRow(), 1);
        QTest::keyClick(dialog->curveList, Qt::Key_Up);
        QCOMPARE(dialog->curveList->currentRow(), 0);
        // The form's curves are removed only in the form; their columns
        // are the Data File dialog's.
        QVERIFY(!dialog->removeButton->isEnabled());
        QVERIFY(!dialog->xColumnSpin->isEnabled());
        // Error bars belong to the look of a file's series, so they can be set here even though
        // its columns cannot. The function in row 2 has no columns to take errors from, and the
        // box is disabled there.
        QVERIFY(dialog->yErrorEdit->isEnabled());
        dialog->curveList->setCurrentRow(2);
        QVERIFY(!dialog->yErrorEdit->isEnabled());
        // The form's function is shown for reference and edited in the form; the text is there but
        // the field is disabled.
        QVERIFY(!dialog->functionEdit->isEnabled());
        QCOMPARE(dialog->functionEdit->text(), QString("sin(x)"));
        dialog->reject();
    });
    item->trigger();
    // Without this check a trigger that opened no dialog would pass, as none of the checks in the
    // callback would have run.
    QVERIFY(modalHelperActed());
}

void curvesDialogTest::everyControlHasAMnemonicOfItsOwn()
{
    curvesDialog dialog;
    const QList<QPair<QChar, QWidget *>> mnemonics = mnemonicsOf(&dialog);
    // The clashing letters come back as a string, so a failure prints which ones they are instead
    // of a bare false.
    QCOMPARE(lettersTwice(mnemonics), QString());
    const QSet<QWidget *> reached = targetsOf(mnemonics);
    // findChildren goes through all levels and so also returns the line edits and other helpers
    // that Qt builds inside spin boxes and combo boxes.
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
                             qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                             qobject_cast<QListWidget *>(widget);
        const QWidget *parent = widget->parentWidget();
        // A part inside a spin box or combo box needs no mnemonic, because the letter leads to the
        // box around it. Leaving these out by their parent keeps a free-standing QLineEdit in the
        // check.
        if (control && !qobject_cast<const QAbstractSpinBox *>(parent) && !qobject_cast<const QComboBox *>(parent))
            QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
    }
    // A set holds a widget once, so this counts distinct targets. A control added to or taken from
    // the dialog changes the number, which then has to be changed here too.
    QCOMPARE(reached.size(), 26);
}

void curvesDialogTest::addedCurvesReachThePlotAndExportInListOrder()
{
    windowFixture f;
    fillForm(*f.window, path("two.dat"));
    const QString pressure = path("pressure.csv");
    whenModal([pressure](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        // The form's second series gets a key entry and a colour of its own.
        dialog->curveList->setCurrentRow(1);
        dialog->titleEdit->setText("run 18");
        QTest::keyClick(dialog->titleEdit, Qt::Key_End);
        dialog->setColour("#1f77b4");
        QVERIFY(dialog->addFile(pressure));
        // The form's curves fill rows 0 to 2, so the added file lands in row 3 and is selected at
        // once; the edits that follow go to it without choosing a row.
        QCOMPARE(dialog->curveList->currentRow(), 3);
        QVERIFY(dialog->columnsLabel->text().contains("pe"));
        // The second entry of the axis box is the right-hand Y axis, which comes out as axes x1y2
        // in the plot line below.
        dialog->axisCombo->setCurrentIndex(1);
        // The typed 3 is a column number: pe, the third column of pressure.csv, becomes the error,
        // giving using 1:2:3 and the style yerrorbars.
        QTest::keyClicks(dialog->yErrorEdit, "3");
        dialog->addFunction();
        QCOMPARE(dialog->curveList->currentRow(), 4);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->functionEdit));
        QTest::keyClicks(dialog->functionEdit, "1013+x");
        dialog->outOfKeyCheck->setChecked(true);
        dialog->okButton->click();
    });
    f.window->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    const std::string plot = f.plotLines();
    // One plot command in list order. Column 2 needs no using clause, since 1:2 is gnuplot's
    // default, and '' repeats the file before it. The added file is the fourth curve, hence
    // $tabor_curve4. Its title p comes from the header, while the function left out of the key
    // gets notitle. The two spaces before sin(x) are part of the text compared.
    const std::string expected =
        "plot '" + path("two.dat").toStdString() +
        "' skip 1 title 'a' noenhanced with points, '' skip 1 using 1:3 "
        "title 'run 18' with points lc rgb '#1f77b4',  sin(x) with lines, $tabor_curve4 using 1:2:3 "
        "title 'p' noenhanced "
        "axes x1y2 with yerrorbars, 1013+x notitle with lines\n";
    QVERIFY2(plot.find(expected) != std::string::npos, plot.c_str());
    // two.dat is parted by spaces and pressure.csv by commas, so the added file is first written
    // into a named data block parted by whitespace, which the same plot command can read beside
    // the form's file.
    QVERIFY(plot.find("set table $tabor_curve4 separator whitespace\n") != std::string::npos);
    // The left axis must stop mirroring its tics on the right border, where the second Y axis now
    // draws its own.
    QVERIFY(plot.find("set ytics nomirror\nset y2tics\n") != std::string::npos);
    // What Export and the sessions ask for holds the curves too.
    QVERIFY(f.window->bridge->composePlot().commands().find(expected) != std::string::npos);
}

void curvesDialogTest::onlyAddedCurvesAreRemovedAndMoved()
{
    plotSettings s;
    // The form's function takes row 0, which puts the added curves in rows 1 and 2.
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    curvesDialog dialog;
    dialog.showCurves(s);
    dialog.addFunction();
    QTest::keyClicks(dialog.functionEdit, "2*x");
    dialog.addFunction();
    QTest::keyClicks(dialog.functionEdit, "3*x");
    QCOMPARE(dialog.curveList->count(), 3);
    // A curve just added is selected and last in the list: it can move up, past 2*x, but not down.
    QVERIFY(dialog.upButton->isEnabled());
    QVERIFY(!dialog.downButton->isEnabled());
    // Moves 3*x from row 2 to row 1, and the selection goes with it, so the buttons and the
    // removal below still act on 3*x.
    dialog.upButton->click();
    QCOMPARE(dialog.curveList->currentRow(), 1);
    // The form's function stays first.
    QVERIFY(!dialog.upButton->isEnabled());
    QVERIFY(dialog.downButton->isEnabled());
    // The curves of the result hold the added ones alone. The form's function is not among them,
    // so index 0 here is row 1 of the list.
    std::vector<plotCurve> curves = dialog.chosen(s).curves;
    QCOMPARE(curves.size(), std::size_t(2));
    QCOMPARE(curves[0].text, std::string("3*x"));
    QCOMPARE(curves[1].text, std::string("2*x"));
    dialog.removeButton->click();
    curves = dialog.chosen(s).curves;
    QCOMPARE(curves.size(), std::size_t(1));
    QCOMPARE(curves[0].text, std::string("2*x"));
    dialog.curveList->setCurrentRow(0);
    QVERIFY(!dialog.removeButton->isEnabled());
    // click() on a disabled button does nothing. The count stays at 2, the form's x and the added
    // 2*x, which shows that the disabled state really guards the form's curve.
    dialog.removeButton->click();
    QCOMPARE(dialog.curveList->count(), 2);
}

void curvesDialogTest::aFileGnuplotCannotPlotBesideIsRefusedWithTheDifference_data()
{
    QTest::addColumn<QString>("formFile");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("said");
    // The last column is a piece of the note the dialog must show, the difference that made it
    // refuse the file.
    QTest::newRow("datesBesideNumbers") << "two.dat"
                                        << "dates.dat"
                                        << "dates and times";
    QTest::newRow("decimalCommaBesideCommas") << "comma.csv"
                                              << "decimal.csv"
                                              << "decimal comma";
}

void curvesDialogTest::aFileGnuplotCannotPlotBesideIsRefusedWithTheDifference()
{
    QFETCH(QString, formFile);
    QFETCH(QString, added);
    QFETCH(QString, said);
    plotSettings s;
    s.plotFileFlag = 1;
    s.plotFilename = path(formFile.toLatin1()).toStdString();
    // No main window has looked at the file here, so its layout is worked out by hand. The added
    // file is measured against it: numbers beside dates, or a comma as separator beside a decimal
    // comma.
    s.dataLayout = dataFileSniffer::sniffFile(s.plotFilename);
    curvesDialog dialog;
    dialog.showCurves(s);
    const int before = dialog.curveList->count();
    // A refusal is reported twice, by the false returned to the caller and by the note for the
    // user, and the list must be left as it was.
    QVERIFY(!dialog.addFile(path(added.toLatin1())));
    QCOMPARE(dialog.curveList->count(), before);
    QVERIFY2(dialog.noteLabel->text().contains(said), qPrintable(dialog.noteLabel->text()));
    QVERIFY(dialog.noteLabel->text().contains(added));
    // A file that fits clears the note.
    QVERIFY(dialog.addFile(path(formFile.toLatin1())));
    QVERIFY(dialog.noteLabel->text().isEmpty());
}

void curvesDialogTest::aDecimalCommaFileAlwaysBreaksAtMissingValues()
{
    // Neither a file nor a function is set in the form, so the two curves of the result are
    // exactly the two files added below.
    plotSettings s;
    curvesDialog dialog;
    dialog.showCurves(s);
    QVERIFY(dialog.addFile(path("decimal.csv")));
    // For a file with decimal commas the box shows a fact rather than a choice: it is checked,
    // locked, and its tool tip gives the reason.
    QVERIFY(dialog.breakCheck->isChecked());
    QVERIFY(!dialog.breakCheck->isEnabled());
    QVERIFY(dialog.breakCheck->toolTip().contains("decimal commas"));
    QVERIFY(dialog.addFile(path("pressure.csv")));
    // Adding a file selects it, so the box now shows the new curve's own state, unlocked and
    // unchecked, and nothing of the forced check carries over.
    QVERIFY(!dialog.breakCheck->isChecked());
    QVERIFY(dialog.breakCheck->isEnabled());
    dialog.breakCheck->setChecked(true);
    const std::vector<plotCurve> curves = dialog.chosen(s).curves;
    QCOMPARE(curves.size(), std::size_t(2));
    // The forced check is display alone: the stored value of the decimal comma file stays false,
    // and just the choice made by hand for pressure.csv is kept.
    QVERIFY(!curves[0].breaksAtMissing);
    QVERIFY(curves[1].breaksAtMissing);
}

void curvesDialogTest::aComplaintMarksItsCurveUntilItIsEdited()
{
    plotSettings s;
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    plotCurve broken;
    broken.text = "cos(x";
    // Both curves hold the same faulty text, so the mark can be told to sit on the right one by
    // its position alone.
    s.curves = {broken, broken};
    curvesDialog dialog;
    // The 1 in the complaint leads to row 1, the first added curve; row 0 is the form's function
    // x.
    dialog.showCurves(s, {{1, "unexpected or unrecognized token"}});
    QListWidgetItem *item = dialog.curveList->item(1);
    QVERIFY(item->text().startsWith(QString::fromUtf8("\u26a0")));
    QCOMPARE(item->toolTip(), QString("unexpected or unrecognized token"));
    QVERIFY(!dialog.curveList->item(2)->text().startsWith(QString::fromUtf8("\u26a0")));
    dialog.curveList->setCurrentRow(1);
    // Showing it is no edit.
    QCOMPARE(dialog.stillMarked().size(), std::size_t(1));
    // The cursor stands behind the text, so the key turns cos(x into cos(x). The edit takes the
    // mark off both the row and the list of marked curves, and the tool tip goes back to the row's
    // text.
    QTest::keyClicks(dialog.functionEdit, ")");
    QVERIFY(dialog.stillMarked().empty());
    QVERIFY(!item->text().startsWith(QString::fromUtf8("\u26a0")));
    QCOMPARE(item->toolTip(), item->text());
}

void curvesDialogTest::cancelChangesNothing()
{
    windowFixture f;
    fillForm(*f.window, path("two.dat"));
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        // The first row is selected on opening, so this renames the first series. With the
        // function added next, there are changes of two sorts to throw away.
        dialog->titleEdit->setText("renamed");
        dialog->addFunction();
        dialog->cancelButton->click();
    });
    f.window->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    const plotSettings &s = f.window->bridge->settings();
    // Choices can end up in three places: the added curves, the looks of the form's series and the
    // look of its function. All three must be as they were.
    QVERIFY(s.curves.empty());
    QVERIFY(s.seriesLooks.empty());
    QVERIFY(s.functionLook == curveLook());
}

void curvesDialogTest::anotherFormFileStartsWithoutTheOldFilesLooks()
{
    windowFixture f;
    plotSettings s = f.window->bridge->settings();
    // Looks belong to series by position. Kept across a change of file, the title run 17 would
    // name the first series of an unrelated file.
    s.seriesLooks.assign(1, curveLook());
    s.seriesLooks[0].title = "run 17";
    s.functionLook.title = "model";
    plotCurve added;
    added.text = "2*x";
    s.curves = {added};
    f.window->bridge->setSettings(s);
    // The answer for the file dialog is prepared before dataFileOpen opens it.
    chooseFile(path("pressure.csv"));
    f.window->dataFileOpen();
    QVERIFY(modalHelperActed());
    QVERIFY(f.window->bridge->settings().seriesLooks.empty());
    // The function's look and the added curves are no file's.
    QCOMPARE(f.window->bridge->settings().functionLook.title, std::string("model"));
    QCOMPARE(f.window->bridge->settings().curves.size(), std::size_t(1));
}

void curvesDialogTest::theCurvesAreKeptWithTheForm()
{
    formStore::record kept;
    std::string plot;
    {
        // The window lives in a block of its own, so it is gone before the next one is filled from
        // what was kept.
        windowFixture f;
        fillForm(*f.window, path("two.dat"));
        // fillForm sets the widgets, while the copy of the settings below is taken from the
        // bridge; the file, the function and their flags are therefore set there as well.
        f.window->bridge->setPlotFilename(path("two.dat").toStdString());
        f.window->bridge->setPlotFileFlag(1);
        f.window->bridge->setPlotFuncFlag(1);
        f.window->bridge->setPlotFunction("sin(x)");
        plotSettings s = f.window->bridge->settings();
        curveLook look;
        // Semicolon, bar, equals sign, backslash and spaces could be taken for separators or
        // escapes when the form is written out; the title must come back unchanged.
        look.title = "a; b | c = d \\ e";
        look.y2 = true;
        look.yError = {errorColumns::kind::lowHigh, 0, 2, 3};
        // The place in the list names the series: the first keeps the default look and the second
        // gets the changed one.
        s.seriesLooks = {curveLook(), look};
        s.functionLook.colour = "#ff0000";
        s.fileBreaksAtMissing = true;
        plotCurve added;
        added.kind = plotCurve::source::file;
        added.text = path("pressure.csv").toStdString();
        added.yColumn = 3;
        added.breaksAtMissing = true;
        added.look.style = "linespoints";
        added.look.pointType = "7";
        s.curves = {added};
        s.axes.y2Label = "Pressure, hPa";
        s.axes.ticStepY2 = "5";
        s.colourSet = "grey";
        f.window->bridge->setSettings(s);
        plot = f.plotLines();
        // Both read the open window, so they come before the block ends. The record taken here
        // serves the session check below; keep stores the form for the next window.
        kept = formStore::take(*f.window, formStore::scope::plot);
        formStore::keep(*f.window);
    }
    windowFixture g;
    QStringList unusable;
    const formStore::record restored = formStore::kept(*g.window, unusable);
    // Entries that could not be read back are collected by name, so a failure lists them.
    QVERIFY2(unusable.isEmpty(), qPrintable(unusable.join(',')));
    formStore::put(*g.window, restored);
    // Comparing the whole plot text covers each setting that reaches gnuplot. As QString, the two
    // sides are printed when they differ.
    QCOMPARE(QString::fromStdString(g.plotLines()), QString::fromStdString(plot));
    // Two plots that had both lost the values would still be equal. These checks make sure the
    // first one held them to begin with.
    QVERIFY(plot.find("Pressure, hPa") != std::string::npos);
    QVERIFY(plot.find("'a; b | c = d \\ e'") != std::string::npos);
    QVERIFY(plot.find("set linetype 2 linecolor rgb '#595959'\n") != std::string::npos);
    // A session holds the same.
    const QString session = path("curves.tabor.gp");
    {
        windowFixture h;
        formStore::put(*h.window, kept);
        h.window->saveSessionFile(session);
    }
    windowFixture h;
    h.window->openSessionFile(session);
    QCOMPARE(QString::fromStdString(h.plotLines()), QString::fromStdString(plot));
}

void curvesDialogTest::aColourSetColoursEveryCurveAndStaysForNewFigures()
{
    windowFixture f;
    fillForm(*f.window, path("two.dat"));
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        auto *sets = dialog->findChild<QComboBox *>("colourSetCombo");
        QVERIFY(sets);
        QCOMPARE(sets->currentText(), QString("gnuplot's sequence"));
        QCOMPARE(sets->count(), 3);
        // Chosen by its mnemonic and its first letter, as a user would.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, 'q', Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sets));
        QTest::keyClick(sets, Qt::Key_O);
        QCOMPARE(sets->currentText(), QString("Okabe-Ito (colour-blind safe)"));
        // A curve without its own colour takes the set's, and says so.
        auto *colour = dialog->findChild<QComboBox *>("colourCombo");
        QVERIFY(colour);
        QCOMPARE(colour->itemText(0), QString("the sequence of Okabe-Ito (colour-blind safe)"));
        // Goes back to the first entry to see the colour box follow in both directions, then
        // chooses the set again so that accept() has something to keep.
        sets->setCurrentIndex(0);
        QCOMPARE(colour->itemText(0), QString("gnuplot's sequence"));
        sets->setCurrentIndex(1);
        dialog->accept();
    });
    f.window->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(f.window->bridge->settings().colourSet, std::string("okabeIto"));
    const std::string plot = f.plotLines();
    // The set is applied by redefining gnuplot's line types in order, so a curve without a colour
    // of its own picks up the colour of its place.
    QVERIFY2(plot.find("set linetype 1 linecolor rgb '#0072b2'\nset linetype 2 linecolor rgb '#d55e00'\n") !=
                 std::string::npos,
             plot.c_str());
    f.window->findChild<QAction *>("fileNewAction")->trigger();
    QCOMPARE(f.window->bridge->settings().colourSet, std::string("okabeIto"));
    // A new figure: the form's own fields back at their start.
    QCOMPARE(f.window->LineEdit_1->text(), QString());
    QVERIFY(!f.window->CheckBox_2->isChecked());
    // The dialog shows the set the form has.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        // The entry's data is the word stored in the settings, okabeIto, not the longer name the
        // user reads.
        QCOMPARE(dialog->findChild<QComboBox *>("colourSetCombo")->currentData().toString(), QString("okabeIto"));
        QCOMPARE(dialog->findChild<QComboBox *>("colourCombo")->itemText(0),
                 QString("the sequence of Okabe-Ito (colour-blind safe)"));
        dialog->reject();
    });
    f.window->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
}

void curvesDialogTest::addedFilesGnuplotWouldReadWrongArePlottedFromCopies()
{
    // Without the form an earlier case kept.
    QSettings().clear();
    windowFixture f;
    fillForm(*f.window, path("two.dat"));
    const QString mac = path("mac.dat");
    const QString cities = path("cities.dat");
    // Capturing by reference is sound because the callback runs inside trigger(), while the paths
    // are still in scope.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->addFile(mac));
        QVERIFY(dialog->addFile(cities));
        // The same file is added twice on purpose: the checks below want one copy and one message
        // for both curves.
        QVERIFY(dialog->addFile(cities));
        dialog->okButton->click();
    });
    f.window->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted/";
    const QString plot = QString::fromStdString(f.plotLines());
    // The folder is escaped because a path may hold characters with a meaning in a pattern. A
    // copy's name starts with twelve hex digits and a hyphen, followed by the name of the file.
    const QString copy = QRegularExpression::escape(folder) + "[0-9a-f]{12}-";
    // The group around the first cities path and the \1 after it demand that both curves read the
    // very same copy. The first column of cities.dat is text, so the row number (column 0) serves
    // as x and the names become tic labels through xtic(1).
    const QRegularExpression expected("sin\\(x\\) with lines, '" + copy +
                                      "mac\\.dat' skip 1 using 1:2 title 'v' noenhanced with points, '(" + copy +
                                      "cities\\.dat)' skip 1 using 0:2:xtic\\(1\\) title 'Wert' noenhanced "
                                      "with points, '\\1' skip 1 using 0:2:xtic\\(1\\) "
                                      "title 'Wert' noenhanced with points\n");
    QVERIFY2(expected.match(plot).hasMatch(), qPrintable(plot));
    QVERIFY(plot.contains("set encoding utf8\n"));
    // One copy of each, with line feeds and in UTF-8.
    const QStringList made = QDir(folder).entryList(QDir::Files);
    // Three curves were added but two files converted. The count takes in all files in the folder,
    // so a further copy of either would fail here.
    QCOMPARE(made.size(), 2);
    for (const QString &name : made) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // In mac.dat the carriage returns have become line feeds. In cities.dat ü has gone from
        // the single byte fc to the pair c3 bc, and ö from f6 to c3 b6.
        const char *converted =
            name.endsWith("mac.dat") ? "t v\n1 2\n2 4\n3 9\n" : "Stadt Wert\nM\xc3\xbcnchen 1\nK\xc3\xb6ln 2\n";
        QCOMPARE(file.readAll(), QByteArray(converted));
    }
    // Said once, in the Messages window.
    const QString said = f.window->findChild<messageConsole *>()->text();
    QCOMPARE(said.count(cities + " is not written in UTF-8: its text is read as Latin-1 (Windows-1252)"), 1);
    QCOMPARE(said.count("its copy with line feeds is plotted"), 1);
}

namespace {

// A form with a function drawn with lines and points, which take a width
// and a point size.
plotSettings functionForm()
{
    plotSettings s;
    s.funcPlotType = "plot";
    s.funcStyleType = "linespoints";
    s.plotFuncFlag = 1;
    s.plotFunction = "sin(x)";
    return s;
}

} // namespace

void curvesDialogTest::numbersTakeAPointOrACommaInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::string>("sent");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QString oneDigit = "At most one digit after the decimal sign.";
    // The option text starts and ends with a space and is exactly four characters long. The case
    // cuts these four off again to find the option in the plot line, so another box needs an
    // option of the same length.
    const struct {
        const char *name;
        const char *box;
        const char *option;
    } boxes[] = {{"width", "widthSpin", " lw "}, {"pointSize", "pointSizeSpin", " ps "}};
    // shown: the box's text once typing is done, in the window's language;
    // sent: the number on the plot line. In 1.000,5 the keys after 1.0 are refused.
    const struct {
        const char *name;
        QLocale language;
        const char *typed;
        QString why;
        const char *shownEnglish;
        const char *sent;
    } rows[] = {
        {"EnglishPoint", en, "1.5", "", "1.5", "1.5"},          {"EnglishComma", en, "1,5", "", "1.5", "1.5"},
        {"GermanPoint", de, "1.5", "", "1,5", "1.5"},           {"GermanComma", de, "1,5", "", "1,5", "1.5"},
        {"GermanTwoAndAHalf", de, "2,5", "", "2,5", "2.5"},     {"EnglishGrouped", en, "1.000,5", oneDigit, "1.0", "1"},
        {"GermanGrouped", de, "1.000,5", oneDigit, "1,0", "1"},
    };
    // Two boxes times seven rows make fourteen cases, with names such as widthGermanComma. The
    // last column joins option and number, for example " lw 1.5".
    for (const auto &b : boxes)
        for (const auto &r : rows)
            QTest::newRow((std::string(b.name) + r.name).c_str())
                << r.language << b.box << r.typed << r.why << r.shownEnglish << b.option + std::string(r.sent);
}

void curvesDialogTest::numbersTakeAPointOrACommaInEveryLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QFETCH(QString, shown);
    QFETCH(std::string, sent);
    // Made before the dialog, so that the dialog is built in this language, and kept in scope
    // until the case ends.
    const windowLocale locale(language);
    curvesDialog dialog;
    dialog.showCurves(functionForm());
    auto *spin = child<QAbstractSpinBox>(&dialog, box.toLatin1().constData());
    QVERIFY(spin);
    // Keys go to the line edit inside the spin box, where a user's typing lands and is checked key
    // by key.
    auto *edit = spin->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Checked before the text is interpreted, since it tells about the typing itself: empty when
    // each key was accepted, the reason when one was refused.
    QCOMPARE(spin->toolTip(), why);
    // Turns the typed text into the box's value and rewrites it in the window's language, so 1.5
    // in a German window now reads 1,5.
    spin->interpretText();
    QCOMPARE(spin->text(), shown);
    const std::string plot = commandComposer::plot(dialog.chosen(functionForm())).commands();
    QVERIFY2(plot.find("plot sin(x) with linespoints") != std::string::npos, plot.c_str());
    const std::string::size_type at = plot.find(sent.substr(0, 4));
    QVERIFY2(at != std::string::npos, plot.c_str());
    // The whole number, not the start of a longer one (1 of 15).
    QCOMPARE(plot.substr(at, plot.find_first_of(" \n", at + 4) - at), sent);
}

void curvesDialogTest::anEmptiedNumberIsNotChosen_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"widthSpin", "dashSpin", "pointTypeSpin", "pointSizeSpin", "xColumnSpin", "yColumnSpin"})
        QTest::newRow(box) << box;
}

// Every number whose lowest value stands for no choice: emptied, it is that.
void curvesDialogTest::anEmptiedNumberIsNotChosen()
{
    QFETCH(QString, box);
    const windowLocale locale(QLocale(QLocale::German, QLocale::Germany));
    curvesDialog dialog;
    plotSettings s = functionForm();
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = path("two.dat").toStdString();
    // An added file is needed because the column boxes are disabled for the form's own curves. The
    // form's function is row 0, so it is row 1.
    s.curves = {added};
    dialog.showCurves(s);
    dialog.curveList->setCurrentRow(1);
    auto *spin = child<QAbstractSpinBox>(&dialog, box.toLatin1().constData());
    QVERIFY(spin && spin->isEnabled());
    // Qt shows this text in place of the number while the box is at its lowest value, which is how
    // no choice is displayed.
    QVERIFY(!spin->specialValueText().isEmpty());
    auto *edit = spin->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, "3");
    spin->interpretText();
    // A box with decimals may add them behind the 3, so just the start is compared.
    QVERIFY(spin->text().startsWith("3"));
    const plotCurve three = dialog.chosen(s).curves.at(0);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Right after the key the field is really empty. The text for no choice comes back once the
    // box interprets it.
    QCOMPARE(edit->text(), QString());
    spin->interpretText();
    QCOMPARE(spin->text(), spin->specialValueText());
    QCOMPARE(spin->toolTip(), QString());
    const plotCurve none = dialog.chosen(s).curves.at(0);
    // Shows that the 3 had reached the curve. Otherwise the comparisons with the defaults below
    // would hold even for a box that changes nothing.
    QVERIFY(!(three == none));
    QVERIFY(none.look == curveLook());
    QCOMPARE(none.xColumn, plotCurve().xColumn);
    QCOMPARE(none.yColumn, plotCurve().yColumn);
}

void curvesDialogTest::aFigureIsChosenByItsFirstLettersAndShowsItsSettings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("field");
    QTest::newRow("histogram") << "hi"
                               << "histogram"
                               << "binsCombo";
    // The three letters have to lead past the box styles of gnuplot, which share the b, to the bar
    // chart.
    QTest::newRow("bars past boxes") << "bar"
                                     << "barchart"
                                     << "valuesEdit";
    // The letters are those of the name shown, Median box plot, while the style stored for it is
    // boxplot.
    QTest::newRow("box plot") << "med"
                              << "boxplot"
                              << "groupsSpin";
    QTest::newRow("heat map") << "hea"
                              << "heatmap"
                              << "paletteCombo";
    QTest::newRow("contour lines") << "con"
                                   << "contours"
                                   << "levelsEdit";
}

// Typed into the Style box, the first letters choose the figure; its note
// and button show only for it, and the button's dialog keeps its choices.
void curvesDialogTest::aFigureIsChosenByItsFirstLettersAndShowsItsSettings()
{
    QFETCH(QString, typed);
    QFETCH(QString, style);
    QFETCH(QString, field);
    {
        std::ofstream(path("groups.dat").toStdString()) << "name value other\nfirst 1 2\nsecond 3 4\n";
    }
    plotSettings s;
    // The types and styles are filled in by hand, as no form supplies them here.
    s.filePlotType = s.funcPlotType = "plot";
    s.fileStyleType = "points";
    s.funcStyleType = "lines";
    curvesDialog dialog;
    dialog.showCurves(s);
    QVERIFY(dialog.addFile(path("groups.dat")));
    // isVisible() is false for any widget in a window not yet shown, so the dialog has to be on
    // screen for the checks of the note and the button to mean anything.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.figureLabel->isVisible());
    QVERIFY(!dialog.figureButton->isVisible());
    dialog.styleCombo->setFocus();
    QTest::keyClicks(dialog.styleCombo, typed);
    QCOMPARE(dialog.styleCombo->currentData().toString(), style);
    QVERIFY(dialog.figureLabel->isVisible());
    QVERIFY(!dialog.figureLabel->text().isEmpty());
    QCOMPARE(dialog.figureButton->isVisible(), !field.isEmpty());
    if (!field.isEmpty()) {
        // Set by the callback while the button's click is still running, and checked after it.
        bool seen = false;
        whenModal([&seen, &field](QWidget *options) {
            seen = options->findChild<QWidget *>(field) != nullptr;
            // Only the chosen kind's fields are made.
            for (const char *other : {"binsCombo", "valuesEdit", "groupsSpin", "paletteCombo", "levelsEdit"})
                if (field != QLatin1String(other) && options->findChild<QWidget *>(QLatin1String(other)))
                    seen = false;
            // One callback serves all the figures: each field is set if the chosen figure's dialog
            // has it and skipped if not.
            if (auto *values = options->findChild<QLineEdit *>("valuesEdit"))
                values->setText("2 3");
            if (auto *groups = options->findChild<QSpinBox *>("groupsSpin"))
                groups->setValue(1);
            if (auto *bins = options->findChild<QComboBox *>("binsCombo"))
                bins->setCurrentIndex(1);
            if (auto *palette = options->findChild<QComboBox *>("paletteCombo"))
                palette->setCurrentIndex(1);
            // Where the point is the decimal sign, commas stand between levels.
            if (auto *levels = options->findChild<QLineEdit *>("levelsEdit"))
                levels->setText("-1, 0 2.5");
            if (auto *matrix = options->findChild<QCheckBox *>("matrixCheck"))
                matrix->setChecked(true);
            options->findChild<QPushButton *>("okButton")->click();
        });
        dialog.figureButton->click();
        QVERIFY(seen);
    }
    const plotSettings chosen = dialog.chosen(s);
    QCOMPARE(chosen.curves.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(chosen.curves[0].look.style), style);
    const figureOptions &f = chosen.curves[0].look.figure;
    if (style == "barchart")
        QCOMPARE(f.values, (std::vector<int>{2, 3}));
    if (style == "boxplot")
        QCOMPARE(f.groups, 1);
    if (style == "histogram")
        QCOMPARE(f.bins, figureOptions::binning::count);
    if (style == "heatmap")
        QCOMPARE(f.colours, figureOptions::palette::viridis);
    // The comma and the spaces typed between the levels come out as single spaces, "-1, 0 2.5" as
    // "-1 0 2.5".
    if (style == "contours")
        QCOMPARE(f.levels, std::string("-1 0 2.5"));
    // The other three figures must leave the matrix option off, so this compares for both
    // outcomes.
    QCOMPARE(f.matrix, style == "heatmap" || style == "contours");
    // Another style hides them again.
    dialog.styleCombo->setCurrentIndex(dialog.styleCombo->findData(QString("lines")));
    QVERIFY(!dialog.figureLabel->isVisible());
    QVERIFY(!dialog.figureButton->isVisible());
}

void curvesDialogTest::everyFiguresWholeNameTypedChoosesIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("own");
    const std::pair<const char *, const char *> kinds[] = {{"Histogram", "histogram"},
                                                           {"Bar chart", "barchart"},
                                                           {"Median box plot", "boxplot"},
                                                           {"Filled band", "band"}};
    for (const auto &[name, style] : kinds)
        for (bool own : {false, true})
            QTest::addRow("%s of %s", style, own ? "the form's file" : "an added file")
                << QString::fromLatin1(name) << QString::fromLatin1(style) << own;
}

// Letter by letter, spaces and all (a space would open the list), past
// "boxes", "filledcurves" and "fillsteps", for an added file and the form's.
void curvesDialogTest::everyFiguresWholeNameTypedChoosesIt()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QFETCH(bool, own);
    plotSettings s = plotSettings::defaults();
    // Without its own file the form has no series, and the added file is then the curve selected
    // in the dialog.
    if (own) {
        s.plotFileFlag = 1;
        s.plotFilename = path("two.dat").toStdString();
        s.dataLayout = dataFileSniffer::sniffFile(s.plotFilename);
    }
    curvesDialog dialog;
    dialog.showCurves(s);
    if (!own)
        QVERIFY(dialog.addFile(path("two.dat")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.styleCombo->setFocus();
    // The names are typed as they stand in the list. Bar chart holds a space in the middle, which
    // must be taken as a letter of the name.
    QTest::keyClicks(dialog.styleCombo, name);
    QCOMPARE(dialog.styleCombo->currentText(), name);
    QVERIFY(!dialog.styleCombo->view()->isVisible());
    // Its note has the lines it needs, none cut.
    const QLabel *note = dialog.figureLabel;
    // The label's height settles after the layout has run, so the check is repeated. The height
    // needed depends on the width, as the text wraps.
    QTRY_VERIFY2(note->height() >= note->heightForWidth(note->width()), qPrintable(note->text()));
    const plotSettings chosen = dialog.chosen(s);
    // The look of the form's series is kept in seriesLooks, that of an added file in its curve.
    // The reference points into chosen, which must outlive it.
    const curveLook &look = own ? chosen.seriesLooks.at(0) : chosen.curves.at(0).look;
    QCOMPARE(QString::fromStdString(look.style), style);
    // A space after no name's first letters still opens the list.
    QTest::keyClick(dialog.styleCombo, Qt::Key_Space);
    QTRY_VERIFY(dialog.styleCombo->view()->isVisible());
    dialog.styleCombo->hidePopup();
}

// The form's own file chooses a figure and its options as an added one
// does; in 3D it has none to choose.
void curvesDialogTest::theFormsOwnFileTakesAFigureIn2D()
{
    plotSettings s = plotSettings::defaults();
    s.plotFileFlag = 1;
    s.plotFilename = path("two.dat").toStdString();
    s.dataLayout = dataFileSniffer::sniffFile(s.plotFilename);
    curvesDialog dialog;
    dialog.showCurves(s);
    const int histogram = dialog.styleCombo->findData(QString("histogram"));
    // A combo box uses this model unless given another; its items can be enabled and disabled one
    // by one, which is how styles are blocked.
    auto *model = qobject_cast<QStandardItemModel *>(dialog.styleCombo->model());
    QVERIFY(model->item(histogram)->isEnabled());
    dialog.styleCombo->setCurrentIndex(histogram);
    // The dialog is not shown in this case, so isVisible() would be false. This asks whether the
    // button would be seen if the dialog were.
    QVERIFY(dialog.figureButton->isVisibleTo(&dialog));
    whenModal([](QWidget *options) {
        options->findChild<QComboBox *>("binsCombo")->setCurrentIndex(1);
        options->findChild<QPushButton *>("okButton")->click();
    });
    dialog.figureButton->click();
    const plotSettings chosen = dialog.chosen(s);
    QCOMPARE(chosen.seriesLooks.size(), std::size_t(1));
    QCOMPARE(chosen.seriesLooks[0].style, std::string("histogram"));
    QCOMPARE(chosen.seriesLooks[0].figure.bins, figureOptions::binning::count);

    // Every figure is offered for the form's own file, a grid's too.
    for (const figureKinds::row &kind : figureKinds::kinds())
        QVERIFY(model->item(dialog.styleCombo->findData(QString::fromLatin1(kind.word)))->isEnabled());
    s.filePlotType = "splot";
    // The same dialog is filled again for a 3D plot, and the model fetched above is read once more
    // to see which styles are now blocked.
    dialog.showCurves(s);
    for (const figureKinds::row &kind : figureKinds::kinds())
        if (figureKinds::only2D(kind.what))
            QVERIFY(!model->item(dialog.styleCombo->findData(QString::fromLatin1(kind.word)))->isEnabled());
    // Makes sure the loop above had at least the histogram to check; with no 2D figure it would
    // pass without testing anything.
    QVERIFY(figureKinds::only2D(figureKinds::kind::histogram));
}

// Supplies a main() with a QApplication, which widgets need, and runs the test object. The moc
// file is included below because a class with Q_OBJECT defined in a source file needs its
// generated code in the same file.
QTEST_MAIN(curvesDialogTest)
#include "curvesDialogTest.moc"
