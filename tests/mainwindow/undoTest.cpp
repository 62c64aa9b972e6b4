// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo over the main window's form: every kind of step undone
// and redone, with the stream that Plot sends after each; typing merged
// into one step; Tabor's keys in a field; nothing sent by undo; the limit.
#include "axesDialog.h"
#include "curvesDialog.h"
#include "dataFileDialog.h"
#include "dataFileWatcher.h"
#include "exportDialog.h"
#include "exportSettings.h"
#include "fitWindow.h"
#include "formStore.h"
#include "formUndo.h"
#include "gnuBridge.h"
#include "inDialog.h"
#include "modalHelper.h"
#include "panelsDialog.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <fstream>
#include <functional>

// Works the main window's form through its fields, menus and dialogs and compares what it holds
// before a step, after it, after undo and after redo. Two measures serve for this: formNow() takes
// a record of the form, and plotStream() gives the commands of a first plot of it. A table of
// steps drives eachStepUndoesAndRedoes(), one row to a kind of step; the other slots look at
// merging, keys, the limit and what stays out of the steps. Tests that type show the window and
// wait until it is active, because merging depends on the keyboard focus.
class undoTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row. Settings kept by one would otherwise
    // reach the next; the export test, for one, needs to start with no remembered size.
    void init() { QSettings().clear(); }
    void eachStepUndoesAndRedoes_data();
    void eachStepUndoesAndRedoes();
    void typingIsOneStepUntilTheFocusLeaves();
    void ctrlZInAFieldIsTaborsUndo();
    void typingBackToTheStartLeavesNoStep();
    void theStackKeepsTheLast200Steps();
    void undoingReplottingRearmsTheWatcher();
    void exportsRememberedAnswersAreOneStep();
    void loadChangesNothingOfTheForm();
    void undoLeavesWhatChangedBesideTheSteps();
};

namespace {

// Made at the first call and removed when the program ends, so the tests and rows of one run share
// its files.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the file anew at each call, which drops lines that a test appended. The temporary stream
// closes at the end of its statement, so the file is complete before its path is returned.
QString dataFile(const char *name)
{
    QString path = folder().filePath(name);
    std::ofstream(path.toStdString()) << "1 2 3\n2 4 9\n3 6 27\n";
    return path;
}

using action = std::function<void(windowFixture &)>;

void trigger(windowFixture &f, const char *name)
{
    auto *item = f.window->findChild<QAction *>(name);
    QVERIFY2(item, name);
    item->trigger();
}

// Sends key events, since setText() would not count as typing. The focus is set first because it
// decides where one typing step ends and the next begins.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// The Panels dialog's layout at index, with letters.
void layOut(windowFixture &f, int index)
{
    // The lambda works the dialog while the action that opened it is still running; the OK click
    // at its end closes it and lets the test go on.
    inDialog<panelsDialog>(f, "optionsPanelsAction", [index](panelsDialog *d) {
        d->layoutCombo->setCurrentIndex(index);
        d->lettersCheck->click();
        d->okButton->click();
    });
}

// A form with a data file and a function to plot, as a user has made it.
void fillIn(windowFixture &f)
{
    // Leaves several steps on the undo stack, so callers that count steps take the depth
    // afterwards and compare with that, not with zero.
    chooseFile(dataFile("three.dat"));
    trigger(f, "fileOpenAction");
    QVERIFY(modalHelperActed());
    typeInto(f.window->LineEdit_1, "sin(x)");
    QTest::mouseClick(f.window->CheckBox_2, Qt::LeftButton);
    typeInto(f.window->LineEdit_3, "0");
    typeInto(f.window->LineEdit_4, "10");
}

// One case for eachStepUndoesAndRedoes(). A row without a prepare gets one that does nothing, so
// the caller can run it unasked.
struct stepRow {
    const char *tag;
    // What Undo names it.
    const char *undoText;
    // Has to change the form's record and to add exactly one step, however many widgets it
    // touches.
    action act;
    // What the form holds before, steps of its own.
    action prepare = [](windowFixture &) {};
};

// Built once and kept for the whole run, so the data slot can pass a plain index and the test can
// hold a reference to its row. The lambdas run only when a test calls them.
const std::vector<stepRow> &stepRows()
{
    static const std::vector<stepRow> rows = {
        {"field", "&Undo Title", [](windowFixture &f) { typeInto(f.window->LineEdit_14, "Waves"); }},
        {"checkBox", "&Undo Filename",
         [](windowFixture &f) { QTest::mouseClick(f.window->CheckBox_1, Qt::LeftButton); }},
        {"fileStyle", "&Undo File style", [](windowFixture &f) { trigger(f, "fileStyleLinesAction"); }},
        {"funcStyle", "&Undo Function style", [](windowFixture &f) { trigger(f, "funcStyleImpulsesAction"); }},
        {"filePlotType", "&Undo File plot type", [](windowFixture &f) { trigger(f, "file3dAction"); }},
        {"funcPlotType", "&Undo Function plot type", [](windowFixture &f) { trigger(f, "func3dAction"); }},
        {"terminal", "&Undo Terminal", [](windowFixture &f) { trigger(f, "termTableAction"); }},
        {"output", "&Undo Output",
         [](windowFixture &f) {
             chooseFile(folder().filePath("out.txt"));
             trigger(f, "optionsOutputAction");
             QVERIFY(modalHelperActed());
         }},
        {"resetOutput", "&Undo Reset Output", [](windowFixture &f) { trigger(f, "optionsResetOutputAction"); },
         [](windowFixture &f) {
             // An output must be there to be reset; without it the step would leave the record as
             // it was, and the test demands a change.
             chooseFile(folder().filePath("out.txt"));
             trigger(f, "optionsOutputAction");
             QVERIFY(modalHelperActed());
         }},
        {"plotSize", "&Undo Plot Size",
         [](windowFixture &f) {
             // Arranged before the action is triggered, because the modal dialog holds up
             // trigger() until this handler presses its button.
             whenModal([](QWidget *modal) {
                 // Searched from the dialog, not the window: both use names such as LineEdit_1 for
                 // widgets of their own.
                 modal->findChild<QLineEdit *>("LineEdit_1")->setText("0.5");
                 modal->findChild<QLineEdit *>("LineEdit_2")->setText("0.7");
                 modal->findChild<QPushButton *>("PushButton_1")->click();
             });
             trigger(f, "optionsPlotSizeAction");
             QVERIFY(modalHelperActed());
         }},
        {"resetSize", "&Undo Reset Size", [](windowFixture &f) { trigger(f, "optionsResetSizeAction"); },
         [](windowFixture &f) {
             // Gives the plot a size first, 0.5 and 0.7, so that Reset Size has something to take
             // back.
             whenModal([](QWidget *modal) {
                 modal->findChild<QLineEdit *>("LineEdit_1")->setText("0.5");
                 modal->findChild<QLineEdit *>("LineEdit_2")->setText("0.7");
                 modal->findChild<QPushButton *>("PushButton_1")->click();
             });
             trigger(f, "optionsPlotSizeAction");
             QVERIFY(modalHelperActed());
         }},
        {"dataFileOpen", "&Undo Open",
         [](windowFixture &f) {
             // Another name than the three.dat of fillIn(): opening the same file again could
             // leave the record equal.
             chooseFile(dataFile("other.dat"));
             trigger(f, "fileOpenAction");
             QVERIFY(modalHelperActed());
         }},
        {"dataFileDialog", "&Undo Data File",
         [](windowFixture &f) {
             inDialog<dataFileDialog>(f, "optionsDataFileAction", [](dataFileDialog *d) {
                 // Whatever the file holds, no longer detected.
                 d->separatorBox->setCurrentIndex(1);
                 d->findChild<QPushButton *>("okButton")->click();
             });
         }},
        {"axes", "&Undo Axes and Key",
         [](windowFixture &f) {
             inDialog<axesDialog>(f, "optionsAxesAction", [](axesDialog *d) {
                 // Two settings changed in one visit to the dialog: the test's count of one more
                 // step shows that they are undone together.
                 d->gridMajor->click();
                 d->samples->setValue(1000);
                 d->findChild<QPushButton *>("okButton")->click();
             });
         }},
        {"curves", "&Undo Curves",
         [](windowFixture &f) {
             inDialog<curvesDialog>(f, "optionsCurvesAction", [](curvesDialog *d) {
                 d->breakCheck->click();
                 d->okButton->click();
             });
         }},
        {"panels", "&Undo Panels", [](windowFixture &f) { layOut(f, 1); }},
        // A curve's panel, chosen in the Curves dialog once the figure has panels.
        {"curvePanel", "&Undo Curves",
         [](windowFixture &f) {
             inDialog<curvesDialog>(f, "optionsCurvesAction", [](curvesDialog *d) {
                 d->curveList->setCurrentRow(1);
                 d->panelCombo->setCurrentIndex(1);
                 // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the
                 // user, so it is emitted by hand.
                 emit d->panelCombo->activated(1);
                 d->okButton->click();
             });
         },
         [](windowFixture &f) { layOut(f, 1); }},
        {"replot", "&Undo Replot When File Changes", [](windowFixture &f) { trigger(f, "optionsReplotAction"); }},
        {"useInPlot", "&Undo Use in Plot",
         [](windowFixture &f) {
             trigger(f, "toolsFitAction");
             auto *fitter = f.window->findChild<fitWindow *>();
             QVERIFY(fitter);
             // Emitted directly, so that no fit has to run before its formula can be handed to the
             // plot.
             emit fitter->useInPlot("a*x+b");
             fitter->hide();
         }},
        {"new", "&Undo New", [](windowFixture &f) { trigger(f, "fileNewAction"); }},
        {"openSession", "&Undo Open Session",
         [](windowFixture &f) { f.window->openSessionFile(folder().filePath("saved.gp")); },
         [](windowFixture &f) {
             // Saves a form with a title and the steps style, then empties it with New. Without
             // New the form would already equal the file, and opening the session would change
             // nothing.
             typeInto(f.window->LineEdit_14, "Saved");
             trigger(f, "fileStyleStepsAction");
             f.window->saveSessionFile(folder().filePath("saved.gp"));
             trigger(f, "fileNewAction");
         }},
    };
    return rows;
}

// Records compare with == and !=, so one comparison covers all that the plot scope takes from the
// window, not only the field that a test touched.
formStore::record formNow(const windowFixture &f) { return formStore::take(*f.window, formStore::scope::plot); }

// Presses Plot, which draws the form on the stand-in, and gives the
// lines that the form is: what a gnuplot that holds nothing of ours gets.
std::string plotStream(windowFixture &f)
{
    // Matches "splot " as well, which the 3D rows need. A form that sends no plot line still gives
    // a text that can be compared, and one that shows in a failure what was sent.
    const std::string sent = f.plotLines();
    if (sent.find("plot ") == std::string::npos)
        return "no plot line in: " + sent;
    // Composed as a first plot rather than taken from what was just sent, so that streams from
    // different moments compare whatever gnuplot has been told in between.
    return f.window->bridge->composeFirstPlot().commands();
}

// The item's text names the step that it would undo, as in "&Undo Title", and is a bare "&Undo"
// when there is none.
QAction *undoItem(const windowFixture &f) { return f.window->findChild<QAction *>("editUndoAction"); }
QAction *redoItem(const windowFixture &f) { return f.window->findChild<QAction *>("editRedoAction"); }

} // namespace

void undoTest::eachStepUndoesAndRedoes_data()
{
    QTest::addColumn<int>("row");
    // The tag names the row in the test's output; only the index goes through the data table, as a
    // stepRow holds functions.
    for (int i = 0; i < int(stepRows().size()); ++i)
        QTest::newRow(stepRows()[i].tag) << i;
}

void undoTest::eachStepUndoesAndRedoes()
{
    QFETCH(int, row);
    const stepRow &step = stepRows()[row];
    windowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    fillIn(f);
    // Before the first record and the depth are taken, so that the steps made here belong to the
    // starting point.
    step.prepare(f);
    const formStore::record before = formNow(f);
    const std::string streamBefore = plotStream(f);
    const int depth = f.window->undo->stack()->count();

    step.act(f);
    const formStore::record after = formNow(f);
    // A step that changed nothing would make the comparisons after undo and redo pass without
    // meaning.
    QVERIFY(after != before);
    QCOMPARE(f.window->undo->stack()->count(), depth + 1);
    QCOMPARE(undoItem(f)->text(), QString(step.undoText));
    const std::string streamAfter = plotStream(f);

    // Nothing reaches gnuplot until Plot.
    const std::size_t sent = f.window->bridge->connection().written();
    // Undo changes the form alone. The count of what was written to the connection must stand
    // still until plotStream() presses Plot.
    undoItem(f)->trigger();
    QCOMPARE(f.window->bridge->connection().written(), sent);
    QCOMPARE(formNow(f), before);
    // The same step now waits in Redo under the same name: "&Undo Title" becomes "&Redo Title".
    QCOMPARE(redoItem(f)->text(), QString(step.undoText).replace("&Undo", "&Redo"));
    QCOMPARE(plotStream(f), streamBefore);

    // Counted anew, since the plot just above wrote to the connection. That plot must add no step
    // either: a new one would discard the step that is redone next.
    const std::size_t plotted = f.window->bridge->connection().written();
    redoItem(f)->trigger();
    QCOMPARE(f.window->bridge->connection().written(), plotted);
    QCOMPARE(formNow(f), after);
    QCOMPARE(plotStream(f), streamAfter);
    // Back at the top of the stack: the plots in between have added no step and left none to redo.
    QCOMPARE(f.window->undo->stack()->index(), depth + 1);
}

void undoTest::typingIsOneStepUntilTheFocusLeaves()
{
    windowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QUndoStack *stack = f.window->undo->stack();
    typeInto(f.window->LineEdit_14, "Wav");
    // On the stack at the first character.
    QCOMPARE(stack->count(), 1);
    // The focus has not left the title, so these two characters join "Wav" in the step that is
    // already there.
    QTest::keyClicks(f.window->LineEdit_14, "es");
    QCOMPARE(stack->count(), 1);
    // Moving to another field ends the title's step, and the first character here starts the
    // second.
    typeInto(f.window->LineEdit_7, "Time");
    QCOMPARE(stack->count(), 2);
    QCOMPARE(undoItem(f)->text(), QString("&Undo X label"));
    // Back in the title: a step of its own.
    typeInto(f.window->LineEdit_14, "!");
    QCOMPARE(stack->count(), 3);

    // Three undos take back three steps in reverse: the "!", then "Time", then "Waves" as a whole
    // although it was typed in two goes. The other field keeps its text meanwhile.
    undoItem(f)->trigger();
    QCOMPARE(f.window->LineEdit_14->text(), QString("Waves"));
    QCOMPARE(f.window->LineEdit_7->text(), QString("Time"));
    undoItem(f)->trigger();
    QCOMPARE(f.window->LineEdit_7->text(), QString());
    QCOMPARE(f.window->LineEdit_14->text(), QString("Waves"));
    undoItem(f)->trigger();
    QCOMPARE(f.window->LineEdit_14->text(), QString());
    QVERIFY(!undoItem(f)->isEnabled());
    QCOMPARE(undoItem(f)->text(), QString("&Undo"));
}

void undoTest::ctrlZInAFieldIsTaborsUndo()
{
    windowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    typeInto(f.window->LineEdit_14, "Waves");
    trigger(f, "fileStyleLinesAction");
    QLineEdit *title = f.window->LineEdit_14;
    // The menu action has left the focus in the title. That matters because a QLineEdit has an
    // undo of its own for Ctrl+Z, and it must not get the key.
    QCOMPARE(QApplication::focusWidget(), title);
    const std::size_t sent = f.window->bridge->connection().written();

    // The style's step, not the title's own undo.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    // Points is the style that was in force before Lines was chosen; the title is untouched,
    // although it has the focus.
    QCOMPARE(windowFixture::checkedItems(f.window->fileStyleMenu), QStringList{"&Points"});
    QCOMPARE(title->text(), QString("Waves"));
    // The second press reaches the typing step and empties the field at once, not character by
    // character.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), QString());
    // Nothing left to undo: the field keeps what it has.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), QString());
    // Redo goes the other way round: the title was undone last and so returns first, the style
    // with the next press.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(title->text(), QString("Waves"));
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(windowFixture::checkedItems(f.window->fileStyleMenu), QStringList{"&Lines"});
    QCOMPARE(f.window->bridge->connection().written(), sent);
    // The keys typed nothing.
    QCOMPARE(title->text(), QString("Waves"));
}

void undoTest::typingBackToTheStartLeavesNoStep()
{
    windowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    typeInto(f.window->LineEdit_14, "ab");
    // Two backspaces for the two letters. The merged step then ends where it began, and the stack
    // must drop it instead of offering an Undo that does nothing.
    QTest::keyClick(f.window->LineEdit_14, Qt::Key_Backspace);
    QTest::keyClick(f.window->LineEdit_14, Qt::Key_Backspace);
    QCOMPARE(f.window->undo->stack()->count(), 0);
    QVERIFY(!undoItem(f)->isEnabled());
}

void undoTest::theStackKeepsTheLast200Steps()
{
    windowFixture f;
    // A new form has Points, so beginning with Lines makes the first choice a change, and each
    // choice after it differs from the one before.
    const char *styles[] = {"fileStyleLinesAction", "fileStylePointsAction"};
    // Lines after the 1st, 3rd and 5th of 205 choices.
    for (int i = 0; i < 205; ++i)
        trigger(f, styles[i % 2]);
    QUndoStack *stack = f.window->undo->stack();
    // 205 steps were made, so the five oldest, i = 0 to 4, are gone from the stack.
    QCOMPARE(stack->count(), 200);
    while (stack->canUndo())
        stack->undo();
    // Undoing all 200 leads back to the state after the fifth choice, i = 4, and 4 % 2 picks
    // Lines. Had no step been dropped, it would be the Points of a new form.
    QCOMPARE(windowFixture::checkedItems(f.window->fileStyleMenu), QStringList{"&Lines"});
    // The bridge has to follow the menu: its settings are what the next plot is made from.
    QCOMPARE(f.window->bridge->settings().fileStyleType, std::string("lines"));
}

void undoTest::undoingReplottingRearmsTheWatcher()
{
    windowFixture f;
    const QString path = dataFile("watched.dat");
    chooseFile(path);
    trigger(f, "fileOpenAction");
    QVERIFY(modalHelperActed());
    trigger(f, "optionsReplotAction");
    QVERIFY(f.window->replotAction->isChecked());
    f.plotLines();
    auto *watcher = f.window->findChild<dataFileWatcher *>("dataFileWatcher");
    QVERIFY(watcher);
    // Shortened, so that the replot awaited at the end comes well within the time allowed for it.
    watcher->setReplotGap(20);
    QVERIFY(watcher->replots());

    // The check mark and the watcher are looked at separately: an undo that only cleared the mark
    // would leave the file being replotted.
    undoItem(f)->trigger();
    QVERIFY(!f.window->replotAction->isChecked());
    QVERIFY(!watcher->replots());
    redoItem(f)->trigger();
    QVERIFY(f.window->replotAction->isChecked());
    QVERIFY(watcher->replots());
    // Followed again: a change plots.
    const std::size_t sent = f.window->bridge->connection().written();
    // Appends a fourth row. The stream closes with the statement, so the change is on disk before
    // the wait begins.
    std::ofstream(path.toStdString(), std::ios::app) << "4 8 64\n";
    // Nothing presses Plot here, so more bytes on the connection can only come from the watcher's
    // own replot.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->bridge->connection().written() > sent, 5000);
}

void undoTest::exportsRememberedAnswersAreOneStep()
{
    windowFixture f;
    f.window->LineEdit_1->setText("sin(x)");
    f.window->CheckBox_2->setChecked(true);
    // Exports once with a given file name and width, through the dialog. The answers are put in by
    // the handler, which has to be waiting before the action opens the dialog.
    auto exportAt = [&f](const QString &file, double width) {
        whenModal([file, width](QWidget *modal) {
            auto *d = qobject_cast<exportDialog *>(modal);
            QVERIFY(d);
            d->fileEdit->setText(file);
            d->widthBox->setValue(width);
            d->exportButton->click();
        });
        trigger(f, "fileExportAction");
        QVERIFY(modalHelperActed());
    };
    // Never answered: the dialog's first answers, no size of its own.
    QVERIFY(!exportSettings::holdsSize());
    // Taken after the form is set up, so that only the exports count from here.
    const int depth = f.window->undo->stack()->count();
    exportAt(folder().filePath("first.png"), 640);
    QCOMPARE(f.window->undo->stack()->count(), depth + 1);
    QCOMPARE(undoItem(f)->text(), QString("&Undo Export Settings"));
    exportAt(folder().filePath("second.png"), 800);
    QCOMPARE(exportSettings::read().width, 800.0);

    const std::size_t sent = f.window->bridge->connection().written();
    // Each undo goes back one export: from 800 to the answers of the first, 640 and first.png,
    // then to none at all.
    undoItem(f)->trigger();
    QCOMPARE(exportSettings::read().width, 640.0);
    QCOMPARE(exportSettings::read().file, folder().filePath("first.png").toStdString());
    undoItem(f)->trigger();
    // Asks whether a size is held instead of comparing a width, since "never answered" must come
    // back and not merely some default value.
    QVERIFY(!exportSettings::holdsSize());
    QCOMPARE(exportSettings::read().file, std::string());
    // Two redos lead past the first export to the answers of the second.
    redoItem(f)->trigger();
    redoItem(f)->trigger();
    QCOMPARE(exportSettings::read().width, 800.0);
    QCOMPARE(f.window->bridge->connection().written(), sent);
    // The same answers again change nothing to undo.
    const int steps = f.window->undo->stack()->count();
    // Sets no answers, so the dialog exports with those it opened with, the remembered ones.
    whenModal([](QWidget *modal) {
        auto *d = qobject_cast<exportDialog *>(modal);
        QVERIFY(d);
        // A file that exists brings a question, opened while the click on Export is still running.
        // Its handler must therefore be in place before the click; without a file no question
        // comes and none is awaited.
        if (QFileInfo::exists(d->fileEdit->text()))
            whenModal([](QWidget *question) {
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                box->button(QMessageBox::Yes)->click();
            });
        d->exportButton->click();
    });
    trigger(f, "fileExportAction");
    QVERIFY(modalHelperActed());
    QCOMPARE(f.window->undo->stack()->count(), steps);
}

// gnuplot runs the file; the form holds what it held, and no step is
// there to undo what gnuplot was sent.
void undoTest::loadChangesNothingOfTheForm()
{
    windowFixture f;
    fillIn(f);
    const formStore::record before = formNow(f);
    const int depth = f.window->undo->stack()->count();
    const QString settings = folder().filePath("settings.gp");
    // Sets a title and a range, which the form has fields for as well: if Load copied them into
    // the form, the records below would differ.
    std::ofstream(settings.toStdString()) << "set title 'loaded'\nset xrange [5:6]\n";
    const std::size_t sent = f.window->bridge->connection().written();
    chooseFile(settings);
    trigger(f, "fileLoadAction");
    QVERIFY(modalHelperActed());
    // Proves that the file was really loaded; otherwise an unchanged form would say nothing.
    QVERIFY(f.window->bridge->connection().written() > sent);
    QCOMPARE(formNow(f), before);
    QCOMPARE(f.window->undo->stack()->count(), depth);
}

// The Fit window keeps its choices as they change, with no step of their
// own: undoing a step of the form leaves them as they are now.
void undoTest::undoLeavesWhatChangedBesideTheSteps()
{
    windowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    typeInto(f.window->LineEdit_14, "Waves");
    // Set after the typing step was made. An undo that put back everything as it was before the
    // typing would lose both values.
    f.window->fit.weights = "poisson";
    f.window->fit.model = "a*exp(-x/b)";
    undoItem(f)->trigger();
    QCOMPARE(f.window->LineEdit_14->text(), QString());
    QCOMPARE(f.window->fit.weights, QString("poisson"));
    QCOMPARE(f.window->fit.model, QString("a*exp(-x/b)"));
    // Redo has the same duty: the state after the typing was also older than "poisson", so only
    // the title may return.
    redoItem(f)->trigger();
    QCOMPARE(f.window->LineEdit_14->text(), QString("Waves"));
    QCOMPARE(f.window->fit.weights, QString("poisson"));
}

QTEST_MAIN(undoTest)
#include "undoTest.moc"
