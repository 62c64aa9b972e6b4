// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu actions: what each hands to the bridge, and the
// marks and labels it keeps in step.
#include "gnuBridge.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "terminalTable.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

// Triggers the main window's actions and compares three results: the commands gnuplot would get,
// the labels in the window and the check marks in the menus. Most tests build a windowFixture, act
// on its window and then ask for plotLines(), since much of what an item changes shows in the next
// plot. Items that open a modal window return only after it closes, so the answer to it is
// arranged before the trigger and modalHelperActed() is asked afterwards. Saved settings are the
// state that outlives a window, and init() clears them before every test.
class mainActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from the form as built, not from the one the last
    // window kept.
    void init() { QSettings().clear(); }
    void action_data();
    void action();
    void terminal_data();
    void terminal();
    void originalTerminalsKeepTheirMembers();
    void choosingTheCheckedItemAgainKeepsIt();
    void openChecksTheFileAndShowsIt();
    void openCancelledChangesNothing();
    void saveAndLoadSendTheirCommand_data();
    void saveAndLoadSendTheirCommand();
    void saveAndLoadCancelledSendNothing_data();
    void saveAndLoadCancelledSendNothing();
    void outputThenResetOutput();
    void outputCancelledKeepsTheOutput();
    void resetSizeEmptiesBothSizes();
    void itemHasItsOwnEffect_data();
    void itemHasItsOwnEffect();
    void plotRoadFromWidgetsToGnuplot();
    void plotSendsUtf8();
};

namespace {

using item = QAction *taborMainData::*;

// Says which part of the plot line an item changes, and so which expected line action() compares
// with.
enum effect { fileStyle, funcStyle, filePlotType, funcPlotType };

// One menu item, described from every side the test can reach it: object name, member, menu,
// caption, and the word it puts into the plot line.
struct actionRow {
    const char *name;
    const char *action;
    // A pointer to a member of taborMainData, so that one table can serve a new window in every
    // test. It is applied as w.*r.id.
    item id;
    const char *menuName;
    const char *text;
    // For a style this is the word after "with"; for a plot type it is the command itself, plot or
    // splot.
    const char *word;
    effect what;
};

// The file and function menus repeat the same captions and words, so only the menu name, the
// member and the effect tell such rows apart. A new style or plot type needs a row here to be
// tested.
const actionRow actionRows[] = {
    {"filePoints", "fileStylePointsAction", &taborMainData::filePointsId, "fileStyleMenu", "&Points", "points",
     fileStyle},
    {"fileLines", "fileStyleLinesAction", &taborMainData::fileLinesId, "fileStyleMenu", "&Lines", "lines", fileStyle},
    {"fileLinesPoints", "fileStyleLinespointsAction", &taborMainData::fileLinesPointsId, "fileStyleMenu",
     "Li&nespoints", "linespoints", fileStyle},
    {"fileImpulses", "fileStyleImpulsesAction", &taborMainData::fileImpulsesId, "fileStyleMenu", "&Impulses",
     "impulses", fileStyle},
    {"fileDots", "fileStyleDotsAction", &taborMainData::fileDotsId, "fileStyleMenu", "&Dots", "dots", fileStyle},
    {"fileSteps", "fileStyleStepsAction", &taborMainData::fileStepsId, "fileStyleMenu", "S&teps", "steps", fileStyle},
    {"fileErrorbars", "fileStyleErrorbarsAction", &taborMainData::fileErrorbarsId, "fileStyleMenu", "&Errorbars",
     "errorbars", fileStyle},
    {"fileBoxes", "fileStyleBoxesAction", &taborMainData::fileBoxesId, "fileStyleMenu", "&Boxes", "boxes", fileStyle},
    {"funcPoints", "funcStylePointsAction", &taborMainData::funcPointsId, "funcStyleMenu", "&Points", "points",
     funcStyle},
    {"funcLines", "funcStyleLinesAction", &taborMainData::funcLinesId, "funcStyleMenu", "&Lines", "lines", funcStyle},
    {"funcLinesPoints", "funcStyleLinespointsAction", &taborMainData::funcLinesPointsId, "funcStyleMenu",
     "Li&nespoints", "linespoints", funcStyle},
    {"funcImpulses", "funcStyleImpulsesAction", &taborMainData::funcImpulsesId, "funcStyleMenu", "&Impulses",
     "impulses", funcStyle},
    {"funcDots", "funcStyleDotsAction", &taborMainData::funcDotsId, "funcStyleMenu", "&Dots", "dots", funcStyle},
    {"funcSteps", "funcStyleStepsAction", &taborMainData::funcStepsId, "funcStyleMenu", "S&teps", "steps", funcStyle},
    {"funcErrorbars", "funcStyleErrorbarsAction", &taborMainData::funcErrorbarsId, "funcStyleMenu", "&Errorbars",
     "errorbars", funcStyle},
    {"funcBoxes", "funcStyleBoxesAction", &taborMainData::funcBoxesId, "funcStyleMenu", "&Boxes", "boxes", funcStyle},
    {"file2d", "file2dAction", &taborMainData::file2dId, "filePlotTypeMenu", "&2D", "plot", filePlotType},
    {"file3d", "file3dAction", &taborMainData::file3dId, "filePlotTypeMenu", "&3D", "splot", filePlotType},
    {"func2d", "func2dAction", &taborMainData::func2dId, "funcPlotTypeMenu", "&2D", "plot", funcPlotType},
    {"func3d", "func3dAction", &taborMainData::func3dId, "funcPlotTypeMenu", "&3D", "splot", funcPlotType},
};

// Gives the class name expected of the dialog, in the form metaObject()->className() returns it.
// LaTeX and EmTeX share one dialog, and an empty string stands for a terminal that asks nothing.
const char *dialogClass(terminalTable::dialog kind)
{
    // The switch has no default, so a compiler can warn when a new kind of dialog is not handled.
    // The return after it covers a value outside the enumeration.
    switch (kind) {
    case terminalTable::dialog::none: return "";
    case terminalTable::dialog::latex:
    case terminalTable::dialog::emtex: return "latexEmtexOp";
    case terminalTable::dialog::pbm: return "pbmOp";
    case terminalTable::dialog::postscript: return "psOpt";
    }
    return "";
}

// Lines of a stream that start with prefix.
QStringList linesStarting(const std::string &stream, const QString &prefix)
{
    // The prefix has to stand at the start of the line, so "plot" does not find a "splot" line,
    // while "set output" finds both the bare command and one with a file name.
    QStringList found;
    for (const QString &line : QString::fromStdString(stream).split('\n'))
        if (line.startsWith(prefix))
            found << line;
    return found;
}

} // namespace

void mainActionsTest::action_data()
{
    QTest::addColumn<int>("row");
    // The rows carry an index into the table, since a test column takes only types known to Qt's
    // meta-type system and an int already is one.
    for (int i = 0; i < int(std::size(actionRows)); ++i)
        QTest::newRow(actionRows[i].name) << i;
}

void mainActionsTest::action()
{
    QFETCH(int, row);
    const actionRow &r = actionRows[row];
    windowFixture f;
    taborMain &w = *f.window;
    auto *menu = w.findChild<QMenu *>(r.menuName);
    auto *chosen = w.findChild<QAction *>(r.action);
    // Both pointers are used without further checks from here on, so a wrong name in the table has
    // to stop the test at this point.
    QVERIFY(menu && chosen);
    // The action found by name and the one held by the member have to be the same object, not
    // merely two with the same caption.
    QCOMPARE(chosen, w.*r.id);
    QCOMPARE(chosen->text(), QString(r.text));
    QVERIFY(menu->actions().contains(chosen));
    // Move the mark away first, so the action has to bring it back.
    for (QAction *other : menu->actions())
        if (other != chosen && !other->isSeparator()) {
            // The item under test may already be checked, as &Points is in a new window.
            // Triggering a neighbour first means that its mark has to come from its own trigger.
            other->trigger();
            break;
        }

    chosen->trigger();
    // The list must hold this one caption, so the neighbour has to have lost its mark as well.
    QCOMPARE(windowFixture::checkedItems(menu), QStringList({r.text}));

    w.Label_2->setText("data.dat");
    // With a file plotted, one command word covers both curves, and the rows for the file's plot
    // type show it coming from the file's menu. The function's type is therefore tested with the
    // file switched off.
    w.CheckBox_1->setChecked(r.what != funcPlotType);
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("f(x)");
    const std::string lines = f.plotLines();
    const QString word = r.word;
    // A line with splot does not begin with plot, so the prefix has to follow the expected word.
    const QStringList plotLine = linesStarting(lines, word == "splot" ? "splot" : "plot");
    switch (r.what) {
    // The other curve keeps its starting style: fileBoxes expects "plot 'data.dat' with boxes,
    // f(x) with lines", and funcBoxes expects points for the file and boxes for the function.
    case fileStyle: QCOMPARE(plotLine, QStringList({"plot 'data.dat' with " + word + ",  f(x) with lines"})); break;
    case funcStyle: QCOMPARE(plotLine, QStringList({"plot 'data.dat' with points,  f(x) with " + word})); break;
    case filePlotType: QCOMPARE(plotLine, QStringList({word + " 'data.dat' with points,  f(x) with lines"})); break;
    case funcPlotType: QCOMPARE(plotLine, QStringList({word + " f(x) with lines"})); break;
    }
    // Choosing a style or plot type must leave the terminal as it was.
    QCOMPARE(w.Label_20->text(), QString("x11"));
}

void mainActionsTest::terminal_data()
{
    QTest::addColumn<int>("row");
    // The rows come from the program's own table, so a terminal added there is tested without a
    // change here.
    for (size_t i = 0; i < terminalTable::rows().size(); ++i)
        QTest::newRow(terminalTable::rows()[i].word) << int(i);
}

void mainActionsTest::terminal()
{
    QFETCH(int, row);
    const terminalTable::row &r = terminalTable::rows()[row];
    const QString word = r.word;
    windowFixture f;
    taborMain &w = *f.window;
    auto *menu = w.findChild<QMenu *>("termMenu");
    auto *chosen = w.findChild<QAction *>(windowFixture::terminalItemName(word));
    QVERIFY(menu && chosen);
    QCOMPARE(chosen->text(), QString(r.menuText));
    QVERIFY(menu->actions().contains(chosen));
    QVERIFY(chosen->isCheckable());
    // A new window starts with x11 checked and no other terminal.
    QCOMPARE(chosen->isChecked(), word == "x11");
    // Move the mark away first, so the action has to bring it back.
    w.findChild<QAction *>(word == "bfig" ? "termCorelAction" : "termBfigAction")->trigger();

    // A terminal with options asks for them in its own dialog first.
    QString dialogShown;
    if (r.options != terminalTable::dialog::none)
        whenModal([&dialogShown](QWidget *modal) {
            dialogShown = modal->metaObject()->className();
            // PushButton_1 accepts the options as the dialog first shows them.
            modal->findChild<QPushButton *>("PushButton_1")->click();
        });
    chosen->trigger();
    if (r.options != terminalTable::dialog::none)
        QVERIFY(modalHelperActed());
    // For a terminal without options both sides are empty: no handler ran, and dialogClass()
    // returns "".
    QCOMPARE(dialogShown, QString(dialogClass(r.options)));
    QCOMPARE(windowFixture::checkedItems(menu), QStringList({r.menuText}));
    const QString shown = w.Label_20->text();
    // A terminal without options is shown by its word alone; one with options has them after a
    // space. The exact options are left open here.
    if (r.options == terminalTable::dialog::none)
        QCOMPARE(shown, word);
    else
        QVERIFY2(shown.startsWith(word + ' '), qPrintable(shown));
    // The label, the bridge and the line sent to gnuplot have to agree, options included.
    QCOMPARE(QString::fromStdString(w.bridge->getTerminal()), shown);

    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("f(x)");
    QCOMPARE(linesStarting(f.plotLines(), "set terminal"), QStringList({"set terminal " + shown}));
}

void mainActionsTest::originalTerminalsKeepTheirMembers()
{
    using item = QAction *taborMainData::*;
    const std::pair<const char *, item> named[] = {
        {"bfig", &taborMainData::termBfigId},
        {"corel", &taborMainData::termCorelId},
        {"dxf", &taborMainData::termDxfId},
        {"eepic", &taborMainData::termEepicId},
        {"emtex", &taborMainData::termEmtexId},
        {"fig", &taborMainData::termFigId},
        {"latex", &taborMainData::termLatexId},
        {"pbm", &taborMainData::termPbmId},
        {"postscript", &taborMainData::termPostscriptId},
        {"pslatex", &taborMainData::termPslatexId},
        {"pstricks", &taborMainData::termPstricksId},
        {"table", &taborMainData::termTableId},
        {"texdraw", &taborMainData::termTexdrawId},
        {"tgif", &taborMainData::termTgifId},
        {"tpic", &taborMainData::termTpicId},
        {"x11", &taborMainData::termX11Id},
    };
    windowFixture f;
    for (const auto &[word, id] : named) {
        QAction *action = (*f.window).*id;
        // Checked before the comparison, because a member left null would equal a failed
        // findChild(), which also returns null.
        QVERIFY2(action, word);
        QCOMPARE(action, f.window->findChild<QAction *>(windowFixture::terminalItemName(word)));
    }
}

void mainActionsTest::choosingTheCheckedItemAgainKeepsIt()
{
    windowFixture f;
    taborMain &w = *f.window;
    // A checkable action on its own would lose its mark when triggered a second time. In these
    // menus one item has to stay checked, so choosing it again must change nothing.
    w.termX11Id->trigger();
    w.filePointsId->trigger();
    w.file2dId->trigger();
    QCOMPARE(windowFixture::checkedItems(w.termMenu), QStringList({"x11"}));
    QCOMPARE(windowFixture::checkedItems(w.fileStyleMenu), QStringList({"&Points"}));
    QCOMPARE(windowFixture::checkedItems(w.filePlotTypeMenu), QStringList({"&2D"}));
}

void mainActionsTest::openChecksTheFileAndShowsIt()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    // The space in the name is deliberate: the path has to come through the label and gnuplot's
    // quotes in one piece.
    const QString path = dir.filePath("measured data.dat");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // chooser looks for it.
    std::ofstream(path.toStdString()) << "1 2\n";
    auto *open = w.findChild<QAction *>("fileOpenAction");
    QVERIFY(open);
    // The answer is arranged first, since trigger() does not return until the chooser has closed.
    chooseFile(path);
    open->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_2->text(), path);
    QVERIFY(w.CheckBox_1->isChecked());
    // The label has to grow with its text, or a long path would be cut off.
    QVERIFY(w.Label_2->width() >= w.Label_2->sizeHint().width());
    // Choosing a file sends nothing; the next Plot plots it.
    QCOMPARE(f.piped(), std::string());
    // This plot fills the pipe, so the check that choosing a file sent nothing had to come before
    // it.
    QCOMPARE(linesStarting(f.plotLines(), "plot"), QStringList({"plot '" + path + "' with points"}));
}

void mainActionsTest::openCancelledChangesNothing()
{
    windowFixture f;
    taborMain &w = *f.window;
    // Switched off first, so that a cancelled chooser which still switched the file on would be
    // noticed.
    w.CheckBox_1->setChecked(false);
    cancelChooser();
    w.dataFileOpen();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_2->text(), QString("none"));
    QVERIFY(!w.CheckBox_1->isChecked());
    // Switching the file on by hand while none is chosen brings out the diagnostic in the echo.
    // The lines sent to gnuplot are not looked at here.
    w.CheckBox_1->setChecked(true);
    f.plotLines();
    QVERIFY(f.echoed().find("File option selected, but no file to plot!\n") != std::string::npos);
}

void mainActionsTest::saveAndLoadSendTheirCommand_data()
{
    // In the command and the message %1 stands for the path, which is known only once the test has
    // made its temporary directory.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << "fileSaveAction"
                          << "save '%1'\n"
                          << "\nSaving to %1\n\n";
    QTest::newRow("load") << "fileLoadAction"
                          << "load '%1'\n"
                          << "\nLoading  %1\n\n";
}

void mainActionsTest::saveAndLoadSendTheirCommand()
{
    QFETCH(QString, item);
    QFETCH(QString, command);
    QFETCH(QString, message);
    windowFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.gp");
    // Load opens an existing file; save names a new one.
    if (command.startsWith("load"))
        std::ofstream(path.toStdString()) << "set grid\n";
    auto *action = f.window->findChild<QAction *>(item);
    QVERIFY(action);
    chooseFile(path);
    action->trigger();
    QVERIFY(modalHelperActed());
    // Saving and loading take effect at once, unlike opening a data file: the command has to be in
    // the pipe without any plot, and nothing else with it.
    QCOMPARE(QString::fromStdString(f.piped()), command.arg(path));
    QCOMPARE(QString::fromStdString(f.echoed()), message.arg(path));
}

void mainActionsTest::saveAndLoadCancelledSendNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("save") << "fileSaveAction";
    QTest::newRow("load") << "fileLoadAction";
}

void mainActionsTest::saveAndLoadCancelledSendNothing()
{
    QFETCH(QString, item);
    windowFixture f;
    auto *action = f.window->findChild<QAction *>(item);
    QVERIFY(action);
    cancelChooser();
    action->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(f.piped(), std::string());
    // A cancelled chooser must not announce a save or a load either, so the echo has to be empty
    // as well as the pipe.
    QCOMPARE(f.echoed(), std::string());
}

void mainActionsTest::outputThenResetOutput()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.ps");
    chooseFile(path);
    w.getOutput();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_18->text(), path);
    // The chosen path has to appear both in the label and, quoted, in the commands of the next
    // plot.
    QCOMPARE(linesStarting(f.plotLines(), "set output"), QStringList({"set output '" + path + "'"}));
    w.resetOutput();
    QCOMPARE(w.Label_18->text(), QString("stdout"));
    // After a reset the command is sent bare, which sets gnuplot's output back to its standard
    // output.
    QCOMPARE(linesStarting(f.plotLines(), "set output"), QStringList({"set output"}));
}

void mainActionsTest::outputCancelledKeepsTheOutput()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    // The first choice gives the cancelled second one something to lose; starting from stdout, a
    // chooser that cleared the output on cancel would go unnoticed.
    chooseFile(dir.filePath("first.ps"));
    w.getOutput();
    QVERIFY(modalHelperActed());
    cancelChooser();
    w.getOutput();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_18->text(), dir.filePath("first.ps"));
    QCOMPARE(linesStarting(f.plotLines(), "set output"),
             QStringList({"set output '" + dir.filePath("first.ps") + "'"}));
}

void mainActionsTest::resetSizeEmptiesBothSizes()
{
    windowFixture f;
    taborMain &w = *f.window;
    // The sizes are given straight to the bridge, so this test does not depend on the size dialog.
    w.bridge->setHorizSize("0.5");
    w.bridge->setVertSize("0.8");
    QCOMPARE(linesStarting(f.plotLines(), "set size"), QStringList({"set size 0.5,0.8"}));
    w.resetSize();
    // With both sizes empty the command is still sent, and the space after "size" stays.
    QCOMPARE(linesStarting(f.plotLines(), "set size"), QStringList({"set size "}));
}

// Each item of the File and Options menus, triggered as a user does,
// does its own job and not that of another item: the output and the size
// are set first, so that each reset shows which one it emptied.
enum class itemEffect {
    opensDataFile,
    opensRawGnu,
    plots,
    showsMessages,
    opensExport,
    renewsTheForm,
    asksForASessionToOpen,
    asksWhereToSaveTheSession,
    choosesTheOutput,
    resetsTheOutput,
    opensPlotSize,
    resetsTheSize,
    opensDataFileOptions,
    togglesReplotting,
    opensAxes,
};
// Test columns hold their values as Qt meta-types, so the enumeration has to be declared as one
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(itemEffect)

void mainActionsTest::itemHasItsOwnEffect_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<itemEffect>("effect");
    QTest::newRow("open") << "fileOpenAction" << itemEffect::opensDataFile;
    QTest::newRow("raw gnu") << "fileRawGnuAction" << itemEffect::opensRawGnu;
    QTest::newRow("plot") << "filePlotAction" << itemEffect::plots;
    QTest::newRow("messages") << "fileMessagesAction" << itemEffect::showsMessages;
    QTest::newRow("export") << "fileExportAction" << itemEffect::opensExport;
    QTest::newRow("new") << "fileNewAction" << itemEffect::renewsTheForm;
    QTest::newRow("open session") << "fileOpenSessionAction" << itemEffect::asksForASessionToOpen;
    QTest::newRow("save session") << "fileSaveSessionAction" << itemEffect::asksWhereToSaveTheSession;
    QTest::newRow("output") << "optionsOutputAction" << itemEffect::choosesTheOutput;
    QTest::newRow("reset output") << "optionsResetOutputAction" << itemEffect::resetsTheOutput;
    QTest::newRow("plot size") << "optionsPlotSizeAction" << itemEffect::opensPlotSize;
    QTest::newRow("reset size") << "optionsResetSizeAction" << itemEffect::resetsTheSize;
    QTest::newRow("data file") << "optionsDataFileAction" << itemEffect::opensDataFileOptions;
    QTest::newRow("replot") << "optionsReplotAction" << itemEffect::togglesReplotting;
    QTest::newRow("axes") << "optionsAxesAction" << itemEffect::opensAxes;
}

void mainActionsTest::itemHasItsOwnEffect()
{
    QFETCH(QString, item);
    QFETCH(itemEffect, effect);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString output = dir.filePath("before.ps");
    // Going past the chooser means setting the bridge and the label separately. Both need the
    // path, as the reset is checked in both.
    w.bridge->setOutput(output.toStdString());
    w.Label_18->setText(output);
    w.bridge->setHorizSize("0.5");
    w.bridge->setVertSize("0.8");
    // This 7 does two jobs: it shows as [7:] in the plot line, and it has to be gone after the
    // item for a new form.
    w.LineEdit_3->setText("7");
    w.LineEdit_1->setText("f(x)");
    w.CheckBox_2->setChecked(true);
    // The toggle is compared with the state found here, so the test does not depend on whether
    // replotting starts on or off.
    const bool replotting = w.replotAction->isChecked();
    auto *action = w.findChild<QAction *>(item);
    QVERIFY(action);

    // What the modal window that the item opened was, if any.
    QString opened;
    QString title;
    auto recordModal = [&] {
        whenModal([&](QWidget *modal) {
            opened = modal->metaObject()->className();
            title = modal->windowTitle();
        });
    };
    // A data file to open; an output that is not there yet, which the
    // chooser would ask about overwriting.
    const QString chosen = dir.filePath(effect == itemEffect::choosesTheOutput ? "chosen.ps" : "chosen.dat");
    // Opening needs a file that exists, while the name for the output has to stay unused.
    if (effect == itemEffect::opensDataFile)
        std::ofstream(chosen.toStdString()) << "1 2\n2 3\n";
    bool modal = true;
    // Prepares an answer to the window each item will open. Items that open none clear the flag,
    // so that no handler is left waiting and none is asked about. An effect not listed here counts
    // as opening a window.
    switch (effect) {
    case itemEffect::opensDataFile:
    case itemEffect::choosesTheOutput: chooseFile(chosen); break;
    case itemEffect::plots:
    case itemEffect::showsMessages:
    case itemEffect::renewsTheForm:
    case itemEffect::resetsTheOutput:
    case itemEffect::resetsTheSize:
    case itemEffect::togglesReplotting: modal = false; break;
    default: recordModal();
    }
    action->trigger();
    if (modal)
        QVERIFY(modalHelperActed());
    // Read before the plot below, which adds its own lines to the echo. For the Plot item this
    // text has to come from the item itself.
    const QString echoedByItem = QString::fromStdString(f.echoed());

    // Plotting after each item shows what has become of the output and the size, including for
    // items that should have touched neither.
    const std::string lines = f.plotLines();
    const QStringList outputLines = linesStarting(lines, "set output");
    const QStringList sizeLines = linesStarting(lines, "set size");
    // After its plot line, an output file is closed with a bare set output.
    const bool outputKept = outputLines.value(0) == "set output '" + output + "'";
    const bool sizeKept = sizeLines == QStringList({"set size 0.5,0.8"});
    switch (effect) {
    case itemEffect::opensDataFile:
        QCOMPARE(w.Label_2->text(), chosen);
        QVERIFY(w.CheckBox_1->isChecked());
        break;
    case itemEffect::opensRawGnu: QCOMPARE(opened, QString("rawGnu")); break;
    case itemEffect::plots:
        // A lower bound of 7 without an upper one gives [7:]. The number of spaces is left open,
        // and the line breaks at both ends make it a whole line, which keeps splot from matching.
        QVERIFY(echoedByItem.contains(QRegularExpression("\nplot \\[7:\\] +f\\(x\\) with lines\n")));
        break;
    case itemEffect::showsMessages: QVERIFY(w.findChild<messageConsole *>()->isVisible()); break;
    case itemEffect::opensExport: QCOMPARE(opened, QString("exportDialog")); break;
    case itemEffect::renewsTheForm: QCOMPARE(w.LineEdit_3->text(), QString()); break;
    // The two session items are told apart by the title of their window, not by its class.
    case itemEffect::asksForASessionToOpen: QCOMPARE(title, QString("Open Session")); break;
    case itemEffect::asksWhereToSaveTheSession: QCOMPARE(title, QString("Save Session")); break;
    case itemEffect::choosesTheOutput:
        QCOMPARE(w.Label_18->text(), chosen);
        QVERIFY(sizeKept);
        break;
    // The size set at the start has to survive, which shows that the item did not reset the size
    // as well or instead.
    case itemEffect::resetsTheOutput:
        QCOMPARE(w.Label_18->text(), QString("stdout"));
        QCOMPARE(outputLines, QStringList({"set output"}));
        QVERIFY(sizeKept);
        break;
    case itemEffect::opensPlotSize: QCOMPARE(opened, QString("sizeOp")); break;
    case itemEffect::resetsTheSize:
        QCOMPARE(sizeLines, QStringList({"set size "}));
        QVERIFY(outputKept);
        break;
    case itemEffect::opensDataFileOptions: QCOMPARE(opened, QString("dataFileDialog")); break;
    case itemEffect::togglesReplotting: QCOMPARE(w.replotAction->isChecked(), !replotting); break;
    case itemEffect::opensAxes: QCOMPARE(opened, QString("axesDialog")); break;
    }
    // Only the resets and the output's choice touch what they name.
    if (effect != itemEffect::resetsTheOutput && effect != itemEffect::choosesTheOutput &&
        effect != itemEffect::renewsTheForm)
        QVERIFY(outputKept);
    // A new form is left out of this check and the one before, as it is not expected to keep
    // either setting.
    if (effect != itemEffect::resetsTheSize && effect != itemEffect::renewsTheForm)
        QVERIFY(sizeKept);
}

void mainActionsTest::plotRoadFromWidgetsToGnuplot()
{
    // The window's own pipe to the stand-in this time.
    standInGnuplot gnuplot;
    // The gnuplot object is declared before the window and so destroyed after it, which means it
    // outlives the pipe the window writes to.
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    w.Label_2->setText("data.dat");
    w.CheckBox_1->setChecked(true);
    w.CheckBox_2->setChecked(true);
    // The fields are filled by key presses, as a user would do it. LineEdit_2 to LineEdit_4 become
    // [t=0:10], LineEdit_8 to LineEdit_10 become [u=-1:1], and LineEdit_12 and LineEdit_13 become
    // [-2:2].
    const std::pair<QLineEdit *, const char *> typed[] = {
        {w.LineEdit_1, "sin(t)"}, {w.LineEdit_2, "t"},    {w.LineEdit_3, "0"},    {w.LineEdit_4, "10"},
        {w.LineEdit_8, "u"},      {w.LineEdit_9, "-1"},   {w.LineEdit_10, "1"},   {w.LineEdit_12, "-2"},
        {w.LineEdit_13, "2"},     {w.LineEdit_7, "Time"}, {w.LineEdit_15, "0"},   {w.LineEdit_16, "-1"},
        {w.LineEdit_6, "Volts"},  {w.LineEdit_17, "2"},   {w.LineEdit_5, "Z"},    {w.LineEdit_20, "3"},
        {w.LineEdit_14, "Run"},   {w.LineEdit_21, "1"},   {w.LineEdit_22, "1.5"},
    };
    for (const auto &[edit, text] : typed)
        QTest::keyClicks(edit, text);
    // Lines for the file and points for the function are the reverse of what a new window starts
    // with, so the words in the plot line prove that both choices were used.
    w.fileLinesId->trigger();
    w.funcPointsId->trigger();
    w.findChild<QPushButton *>("PushButton_1")->click();
    // Closing the pipe sends off anything still buffered, so received() has to be read after it.
    w.bridge->closeGnuPipe();
    // The offsets cover the partial cases: the Y label has only a first number and gives "offset
    // 2", while the Z label has only a second one, so a 0 is put before it to give "offset 0,3".
    const std::string expected = "set xlabel 'Time' offset 0,-1\n"
                                 "set ylabel 'Volts' offset 2\n"
                                 "set zlabel 'Z' offset 0,3\n"
                                 "set output\n"
                                 "set terminal x11\n"
                                 "set size \n"
                                 "set title 'Run' offset 1,1.5\n"
                                 "plot [t=0:10] [u=-1:1] [-2:2] 'data.dat' with lines,  sin(t) with points\n";
    QCOMPARE(gnuplot.received(), expected);
    // Every offset has its text and every variable its range, so the echo holds no diagnostic,
    // just the commands and the blank line after a function's plot.
    QCOMPARE(echo.str(), expected + "\n");
}

void mainActionsTest::plotSendsUtf8()
{
    windowFixture f;
    f.window->LineEdit_7->setText(QString::fromUtf8("Température (°C)"));
    // Without an offset the label is followed by a single space, which is part of the expected
    // line.
    QCOMPARE(linesStarting(f.plotLines(), "set xlabel"),
             QStringList({QString::fromUtf8("set xlabel 'Température (°C)' ")}));
    // Here the bytes themselves are compared: é has to be sent as C3 A9 and ° as C2 B0. The
    // literal is split before the C because a hex escape takes in every hex digit that follows,
    // and would swallow that letter too.
    QVERIFY(f.piped().find("set xlabel 'Temp\xc3\xa9rature (\xc2\xb0"
                           "C)' \n") != std::string::npos);
}

// The class is declared in this .cpp, so moc's output has to be included after it for the signals
// and slots to be linked.
QTEST_MAIN(mainActionsTest)
#include "mainActionsTest.moc"
