// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "taborMainData.h"

#include "formBuilder.h"
#include "formUndo.h"
#include "startupClock.h"
#include "gnuBridge.h"
#include "terminalTable.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <future>
#include <string_view>

namespace {

using slot = void (taborMainData::*)();
using item = QAction *taborMainData::*;

// An item that the data file's popup and the function's popup both have;
// its object name is "file" or "func", then name, then "Action".
struct pairedRow {
    // For the row "StylePoints" the two names become fileStylePointsAction and
    // funcStylePointsAction; the row "2d" gives file2dAction and func2dAction.
    const char *name;
    const char *text;
    // Kept as the action's data, from which wordOf() reads it back, so it must stay the plain word
    // and is not translated.
    const char *word;
    // A pointer to the base class's virtual slot. A call through it is still dispatched virtually,
    // so the override in a derived window runs although the table names only taborMainData.
    slot fileSlot;
    // Says which member receives the finished action. buildPairedMenus() writes through it, so the
    // row names the place and not an action.
    item fileId;
    slot funcSlot;
    item funcId;
};

// Menu texts are translated where the items are made.
const pairedRow styles[] = {
    {"StylePoints", QT_TRANSLATE_NOOP("taborMainData", "&Points"), "points", &taborMainData::setFilePoints,
     &taborMainData::filePointsId, &taborMainData::setFuncPoints, &taborMainData::funcPointsId},
    {"StyleLines", QT_TRANSLATE_NOOP("taborMainData", "&Lines"), "lines", &taborMainData::setFileLines,
     &taborMainData::fileLinesId, &taborMainData::setFuncLines, &taborMainData::funcLinesId},
    {"StyleLinespoints", QT_TRANSLATE_NOOP("taborMainData", "Li&nespoints"), "linespoints",
     &taborMainData::setFileLinesPoints, &taborMainData::fileLinesPointsId, &taborMainData::setFuncLinesPoints,
     &taborMainData::funcLinesPointsId},
    {"StyleImpulses", QT_TRANSLATE_NOOP("taborMainData", "&Impulses"), "impulses", &taborMainData::setFileImpulses,
     &taborMainData::fileImpulsesId, &taborMainData::setFuncImpulses, &taborMainData::funcImpulsesId},
    {"StyleDots", QT_TRANSLATE_NOOP("taborMainData", "&Dots"), "dots", &taborMainData::setFileDots,
     &taborMainData::fileDotsId, &taborMainData::setFuncDots, &taborMainData::funcDotsId},
    {"StyleSteps", QT_TRANSLATE_NOOP("taborMainData", "S&teps"), "steps", &taborMainData::setFileSteps,
     &taborMainData::fileStepsId, &taborMainData::setFuncSteps, &taborMainData::funcStepsId},
    {"StyleErrorbars", QT_TRANSLATE_NOOP("taborMainData", "&Errorbars"), "errorbars", &taborMainData::setFileErrorbars,
     &taborMainData::fileErrorbarsId, &taborMainData::setFuncErrorbars, &taborMainData::funcErrorbarsId},
    {"StyleBoxes", QT_TRANSLATE_NOOP("taborMainData", "&Boxes"), "boxes", &taborMainData::setFileBoxes,
     &taborMainData::fileBoxesId, &taborMainData::setFuncBoxes, &taborMainData::funcBoxesId},
};

// The words differ from the menu texts here: 2D carries "plot" and 3D carries "splot".
const pairedRow plotTypes[] = {
    {"2d", QT_TRANSLATE_NOOP("taborMainData", "&2D"), "plot", &taborMainData::setFilePlotType2d,
     &taborMainData::file2dId, &taborMainData::setFuncPlotType2d, &taborMainData::func2dId},
    {"3d", QT_TRANSLATE_NOOP("taborMainData", "&3D"), "splot", &taborMainData::setFilePlotType3d,
     &taborMainData::file3dId, &taborMainData::setFuncPlotType3d, &taborMainData::func3dId},
};

// The terminals of the original menu keep a slot and an ...Id of their
// own; any other row of terminalTable needs neither.
struct namedTerminal {
    // Must equal the word of a row of terminalTable, character for character. Without a match the
    // member behind id stays null.
    const char *word;
    slot target;
    item id;
};

const namedTerminal namedTerminals[] = {
    {"bfig", &taborMainData::setTermBfig, &taborMainData::termBfigId},
    {"corel", &taborMainData::setTermCorel, &taborMainData::termCorelId},
    {"dxf", &taborMainData::setTermDxf, &taborMainData::termDxfId},
    {"eepic", &taborMainData::setTermEepic, &taborMainData::termEepicId},
    {"emtex", &taborMainData::setTermEmtex, &taborMainData::termEmtexId},
    {"fig", &taborMainData::setTermFig, &taborMainData::termFigId},
    {"latex", &taborMainData::setTermLatex, &taborMainData::termLatexId},
    {"pbm", &taborMainData::setTermPbm, &taborMainData::termPbmId},
    {"postscript", &taborMainData::setTermPostscript, &taborMainData::termPostscriptId},
    {"pslatex", &taborMainData::setTermPslatex, &taborMainData::termPslatexId},
    {"pstricks", &taborMainData::setTermPstricks, &taborMainData::termPstricksId},
    {"table", &taborMainData::setTermTable, &taborMainData::termTableId},
    {"texdraw", &taborMainData::setTermTexdraw, &taborMainData::termTexdrawId},
    {"tgif", &taborMainData::setTermTgif, &taborMainData::termTgifId},
    {"tpic", &taborMainData::setTermTpic, &taborMainData::termTpicId},
    {"x11", &taborMainData::setTermX11, &taborMainData::termX11Id},
};

// Compares the characters and not the pointers, as the two tables hold separate literals. Null is
// an ordinary answer: buildTerminalMenu() then connects the item to chooseTerminal() instead of a
// slot of its own.
const namedTerminal *namedTerminalOf(std::string_view word)
{
    for (const namedTerminal &named : namedTerminals)
        if (word == named.word)
            return &named;
    return nullptr;
}

// Turns "x11" into termX11Action and "postscript" into termPostscriptAction. Items are made and
// looked up through this one function, so both sides agree on the name. The word must not be
// empty, as its first character is replaced in place.
QString terminalItemName(const char *word)
{
    QString name = QString::fromUtf8(word);
    name[0] = name[0].toUpper();
    return "term" + name + "Action";
}

// CustomizeWindowHint switches off the title bar hints Qt would choose for a dialog, so each
// wanted part is listed here, among them the minimize and maximize buttons.
constexpr Qt::WindowFlags mainWindowStyle = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                            Qt::WindowCloseButtonHint;

// The item that opens a popup is named after it: fileMenu, fileMenuAction.
QMenu *titled(QMenu *popup, const QString &title)
{
    // The popup must already have its object name, which newMenu() gives it, because the action's
    // name is derived from it. Returning the popup lets the call stand inside addMenu().
    popup->setTitle(title);
    popup->menuAction()->setObjectName(popup->objectName() + "Action");
    return popup;
}

// Only shows the message and waits for it to be closed. Ending the program is left to the caller
// of the constructor, who learns of the failure from gnuplotStarted().
void reportNoGnuplot()
{
    QMessageBox box(QMessageBox::Critical, taborMainData::tr("Tabor"),
                    taborMainData::tr("Could not open pipe to Gnuplot!\nApplication will now exit"),
                    QMessageBox::NoButton, nullptr);
    // The box is made with NoButton and gets its own OK, so that the button's text comes from this
    // class's translations like the rest of the message.
    box.setDefaultButton(box.addButton(taborMainData::tr("OK"), QMessageBox::AcceptRole));
    box.exec();
}

} // namespace

// The bridge gets its settings before the start is launched, the form is built meanwhile, and only
// then is the result awaited. Moving a use of the bridge between the launch and get() would let
// two threads work on it at once.
taborMainData::taborMainData(QWidget *parent, const char *name) : QDialog(parent, mainWindowStyle)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    bridge = new gnuBridge;
    bridge->setSettings(plotSettings::defaults());
    // gnuplot starts beside the making of the form: waiting for its exec
    // is the longest single wait of start-up. The bridge is not touched
    // here until it has started.
    std::future<bool> starting =
        std::async(std::launch::async | std::launch::deferred, [this] { return bridge->openGnuPipe(); });
    buildWidgets();
    // Waits for the start to end. The launch policy also allows a deferred call, in which case
    // openGnuPipe() runs here, on this thread, and nothing is gained in time but the result is the
    // same.
    started = starting.get();
    startupClock::mark("gnuplot started");
    // Only direct children are deleted, since each takes its own children with it; a recursive
    // list would hold pointers that are already gone. The member pointers are not reset, so
    // gnuplotStarted() has to be asked before they are used.
    if (!started) {
        // No form without a gnuplot to draw it.
        qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
        reportNoGnuplot();
    }
}

// Looks the widget up by object name at every call, so the names given in buildWidgets() must
// match those in formFieldTable. Only direct children of the form are searched, which leaves out
// widgets nested in others.
QWidget *taborMainData::fieldWidget(const formFieldTable::row &row) const
{
    return row.objectName ? findChild<QWidget *>(QLatin1String(row.objectName), Qt::FindDirectChildrenOnly) : nullptr;
}

// Null both when the table has no row for the field and when the row has no widget.
QWidget *taborMainData::fieldWidget(formField field) const
{
    const formFieldTable::row *row = formFieldTable::find(field);
    return row ? fieldWidget(*row) : nullptr;
}

// A missing widget passes through both casts as null and gives an empty string, as does a widget
// of another kind such as a check box. A caller therefore cannot tell an empty line edit from a
// row without text.
QString taborMainData::fieldText(const formFieldTable::row &row) const
{
    QWidget *widget = fieldWidget(row);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label ? label->text() : QString();
}

// The bridge and its pipe outlive the window on purpose: only Quit
// closes the pipe, and the process end releases the rest.
taborMainData::~taborMainData() = default;

// Places everything on a fixed plan of 400 by 520, one row about every 40 units, and lets the form
// builder finish it at the end. The object names are what fieldWidget() searches for, so renaming
// one here also means changing its row in the table.
void taborMainData::buildWidgets()
{
    formBuilder form(this, nullptr);
    QPushButton *plotButton = form.pushButton("PushButton_1", {150, 480, 40, 27}, tr("Plot"), true);
    QPushButton *quitButton = form.pushButton("PushButton_3", {220, 480, 40, 27}, tr("Quit"), false);
    // The starting texts "none", "stdout" and "x11" are not passed through tr(), so they read the
    // same in each language; fieldText() hands this one on as it stands.
    Label_2 = form.displayLabel("Label_2", {100, 40, 28, 30}, "none");
    buildMenus(form.menuBar("MenuBar_2", {0, 0, 400, 30}));
    startupClock::mark("menus");
    CheckBox_1 = form.checkBox("CheckBox_1", {10, 30, 80, 30}, tr("Filename"));
    CheckBox_2 = form.checkBox("CheckBox_2", {10, 70, 80, 30}, tr("Function"));
    LineEdit_1 = form.lineEdit("LineEdit_1", {100, 70, 290, 30});
    form.label("Label_4", {10, 110, 60, 30}, tr("Variable X:"));
    LineEdit_2 = form.lineEdit("LineEdit_2", {80, 110, 40, 30});
    form.label("Label_5", {130, 110, 30, 30}, tr("Start:"));
    LineEdit_3 = form.lineEdit("LineEdit_3", {170, 110, 90, 30});
    form.label("Label_6", {270, 110, 30, 30}, tr("End:"));
    LineEdit_4 = form.lineEdit("LineEdit_4", {300, 110, 90, 30});
    form.label("Label_10", {10, 150, 60, 30}, tr("Variable Y:"));
    LineEdit_8 = form.lineEdit("LineEdit_8", {80, 150, 40, 30});
    form.label("Label_12", {130, 150, 30, 30}, tr("Start:"));
    LineEdit_9 = form.lineEdit("LineEdit_9", {170, 150, 90, 30});
    form.label("Label_13", {270, 150, 30, 30}, tr("End:"));
    LineEdit_10 = form.lineEdit("LineEdit_10", {300, 150, 90, 30});
    // The Z row has only a start and an end, without the field for a name that the X and Y rows
    // have at 80.
    form.label("Label_14", {10, 190, 60, 30}, tr("Variable Z:"));
    form.label("Label_15", {130, 190, 40, 30}, tr("Start:"));
    LineEdit_12 = form.lineEdit("LineEdit_12", {170, 190, 90, 30});
    form.label("Label_16", {270, 190, 30, 30}, tr("End:"));
    LineEdit_13 = form.lineEdit("LineEdit_13", {300, 190, 90, 30});
    // These two head the columns of narrow fields at 300 and 350, which the rows for the three
    // axis labels and the title share.
    form.label("Label_22", {320, 230, 20, 20}, tr("X"));
    form.label("Label_23", {370, 230, 20, 20}, tr("Y"));
    form.label("Label_7", {10, 260, 60, 30}, tr("X Label:"));
    LineEdit_7 = form.lineEdit("LineEdit_7", {70, 260, 220, 30});
    LineEdit_15 = form.lineEdit("LineEdit_15", {300, 260, 40, 30});
    LineEdit_16 = form.lineEdit("LineEdit_16", {350, 260, 40, 30});
    form.label("Label_8", {10, 300, 50, 30}, tr("Y Label:"));
    LineEdit_6 = form.lineEdit("LineEdit_6", {70, 300, 220, 30});
    LineEdit_17 = form.lineEdit("LineEdit_17", {300, 300, 40, 30});
    LineEdit_18 = form.lineEdit("LineEdit_18", {350, 300, 40, 30});
    form.label("Label_9", {10, 340, 50, 30}, tr("Z Label:"));
    LineEdit_5 = form.lineEdit("LineEdit_5", {70, 340, 220, 30});
    LineEdit_19 = form.lineEdit("LineEdit_19", {300, 340, 40, 30});
    LineEdit_20 = form.lineEdit("LineEdit_20", {350, 340, 40, 30});
    form.label("Label_21", {10, 380, 50, 30}, tr("Title:"));
    LineEdit_14 = form.lineEdit("LineEdit_14", {70, 380, 220, 30});
    LineEdit_21 = form.lineEdit("LineEdit_21", {300, 380, 40, 30});
    LineEdit_22 = form.lineEdit("LineEdit_22", {350, 380, 40, 30});
    form.label("Label_17", {10, 420, 50, 30}, tr("Output:"));
    Label_18 = form.displayLabel("Label_18", {70, 430, 33, 30}, "stdout");
    form.label("Label_19", {10, 450, 60, 30}, tr("Terminal:"));
    // Has to name the same terminal as the item that buildTerminalMenu() checks at the start, x11.
    Label_20 = form.displayLabel("Label_20", {70, 460, 23, 30}, "x11");

    // Comes after the fields and after buildMenus(), which creates editMenu; made any earlier, it
    // would be handed a null menu.
    undo = new formUndo(*this, editMenu);
    // Connected while only the base class is constructed, yet a later click reaches the derived
    // window's plot(), as the slot is virtual.
    connect(plotButton, &QPushButton::clicked, this, &taborMainData::plot);
    connect(quitButton, &QPushButton::clicked, this, &taborMainData::taborQuit);
    startupClock::mark("widgets");
    // Must stay behind the last widget, as it is given the size of the whole plan; the buttons at
    // 480 with height 27 end at 507, inside the 520.
    form.finish({400, 520});
    startupClock::mark("form scaled");
}

// The order on the menu bar comes from the addMenu() calls below, not from the order in which the
// popups are built. The popups must exist by then, with their object names set.
void taborMainData::buildMenus(QMenuBar *menuBar)
{
    buildFileMenu();
    QMenu *optionsMenu = buildOptionsMenu();
    // Undo and Redo, added once the fields are there.
    editMenu = newMenu("editMenu");
    buildToolsMenu();

    menuBar->addMenu(titled(fileMenu, tr("&File")));
    menuBar->addMenu(titled(editMenu, tr("&Edit")));
    menuBar->addMenu(titled(optionsMenu, tr("&Options")));
    menuBar->addMenu(titled(toolsMenu, tr("&Tools")));
}

void taborMainData::buildFileMenu()
{
    fileMenu = newMenu("fileMenu");
    addItem(fileMenu, "fileOpenAction", tr("&Open"), &taborMainData::dataFileOpen);
    addItem(fileMenu, "fileSaveAction", tr("&Save"), &taborMainData::save);
    addItem(fileMenu, "fileLoadAction", tr("&Load"), &taborMainData::load);
    addItem(fileMenu, "fileRawGnuAction", tr("&Raw Gnu"), &taborMainData::rawGnuInput);
    addItem(fileMenu, "filePlotAction", tr("&Plot"), &taborMainData::plot);
    // Kept in a member because its enabled state changes while the program runs.
    stopAction = addItem(fileMenu, "fileStopAction", tr("S&top gnuplot"), &taborMainData::stopGnuplot);
    addItem(fileMenu, "fileMessagesAction", tr("&Messages"), &taborMainData::showMessages);
    fileMenu->addSeparator()->setObjectName("fileSeparator");
    addItem(fileMenu, "fileExportAction", tr("&Export..."), &taborMainData::exportPlot);
    addItem(fileMenu, "fileNewAction", tr("&New"), &taborMainData::newForm);
    addItem(fileMenu, "fileOpenSessionAction", tr("Open Sess&ion..."), &taborMainData::openSession);
    addItem(fileMenu, "fileSaveSessionAction", tr("Sa&ve Session..."), &taborMainData::saveSession);
    addItem(fileMenu, "fileSaveSessionWithDataAction", tr("Save Session &with Data..."),
            &taborMainData::saveSessionWithData);
    // Left empty here; only its place among the File items is fixed.
    recentMenu = newMenu("fileRecentMenu");
    fileMenu->addMenu(titled(recentMenu, tr("Re&cent Sessions")));
    fileMenu->addSeparator()->setObjectName("fileQuitSeparator");
    addItem(fileMenu, "fileQuitAction", tr("&Quit"), &taborMainData::taborQuit);
}

// Fills the two popups it is given with a File and a Function submenu each, four checkable popups
// in all. The caller puts the two on the Options menu.
void taborMainData::buildPairedMenus(QMenu *styleMenu, QMenu *plotTypeMenu)
{
    // One popup from one column of a table of items: the data file's or
    // the function's, with the given item checked.
    auto pairedPopup = [this](const char *name, const auto &rows, const char *side, slot pairedRow::*slotColumn,
                              item pairedRow::*idColumn, item checked) {
        // The rows come in as a reference to the array itself, so the same code serves tables of
        // different length. The two column arguments choose between the file and the func half of
        // each row.
        QMenu *popup = newMenu(name);
        // There are two steps of indirection: with the column fileId, the first row yields a
        // pointer to filePointsId, and applying that to this form stores the new action in the
        // member filePointsId.
        for (const pairedRow &row : rows)
            this->*(row.*idColumn) =
                addItem(popup, side + QString::fromUtf8(row.name) + "Action", tr(row.text), row.*slotColumn, row.word);
        // The checked item is passed as a pointer to a member and read only now, because the
        // member is null until the loop has filled it.
        makeCheckable(popup, this->*checked);
        return popup;
    };
    // The form starts with points for the data file, lines for the function and 2D for both.
    // Checking an item this way does not trigger it, so nothing is sent to the bridge; the marks
    // have to agree with plotSettings::defaults(), which the bridge was given.
    fileStyleMenu = pairedPopup("fileStyleMenu", styles, "file", &pairedRow::fileSlot, &pairedRow::fileId,
                                &taborMainData::filePointsId);
    funcStyleMenu = pairedPopup("funcStyleMenu", styles, "func", &pairedRow::funcSlot, &pairedRow::funcId,
                                &taborMainData::funcLinesId);
    styleMenu->addMenu(titled(fileStyleMenu, tr("F&ile")));
    styleMenu->addMenu(titled(funcStyleMenu, tr("F&unction")));

    filePlotTypeMenu = pairedPopup("filePlotTypeMenu", plotTypes, "file", &pairedRow::fileSlot, &pairedRow::fileId,
                                   &taborMainData::file2dId);
    funcPlotTypeMenu = pairedPopup("funcPlotTypeMenu", plotTypes, "func", &pairedRow::funcSlot, &pairedRow::funcId,
                                   &taborMainData::func2dId);
    plotTypeMenu->addMenu(titled(filePlotTypeMenu, tr("F&ile")));
    plotTypeMenu->addMenu(titled(funcPlotTypeMenu, tr("F&unction")));
}

QMenu *taborMainData::buildOptionsMenu()
{
    QMenu *styleMenu = newMenu("styleMenu");
    QMenu *plotTypeMenu = newMenu("plotTypeMenu");
    buildPairedMenus(styleMenu, plotTypeMenu);
    // Creates termMenu, so it must run before the menu is added below.
    buildTerminalMenu();

    QMenu *optionsMenu = newMenu("optionsMenu");
    optionsMenu->addMenu(titled(styleMenu, tr("&Style")));
    optionsMenu->addMenu(titled(plotTypeMenu, tr("&Plot Type")));
    optionsMenu->addMenu(titled(termMenu, tr("&Terminal")));
    addItem(optionsMenu, "optionsOutputAction", tr("&Output"), &taborMainData::getOutput);
    addItem(optionsMenu, "optionsResetOutputAction", tr("&Reset Output"), &taborMainData::resetOutput);
    addItem(optionsMenu, "optionsPlotSizeAction", tr("Plot S&ize"), &taborMainData::setPlotSize);
    addItem(optionsMenu, "optionsResetSizeAction", tr("Reset Si&ze"), &taborMainData::resetSize);
    optionsMenu->addSeparator()->setObjectName("optionsDataSeparator");
    addItem(optionsMenu, "optionsDataFileAction", tr("&Data File..."), &taborMainData::chooseDataFileOptions);
    replotAction = addItem(optionsMenu, "optionsReplotAction", tr("Replot When File &Changes"),
                           &taborMainData::replotWhenFileChanges);
    // Set after the item was made, which works because the handler in newItem() asks isCheckable()
    // only when the item is triggered. A click thus leaves the mark as it was until
    // replotWhenFileChanges() sets it.
    replotAction->setCheckable(true);
    addItem(optionsMenu, "optionsAxesAction", tr("A&xes and Key..."), &taborMainData::setAxesAndKey);
    addItem(optionsMenu, "optionsCurvesAction", tr("C&urves..."), &taborMainData::chooseCurves);
    addItem(optionsMenu, "optionsPanelsAction", tr("Pa&nels..."), &taborMainData::choosePanels);
    return optionsMenu;
}

void taborMainData::buildToolsMenu()
{
    toolsMenu = newMenu("toolsMenu");
    addItem(toolsMenu, "toolsFitAction", tr("&Fit..."), &taborMainData::fitData);
    // Its mark is the window's state, toggled by Qt; a kept form sets it too.
    previewAction = toolsMenu->addAction(tr("&Preview"));
    previewAction->setObjectName("toolsPreviewAction");
    previewAction->setCheckable(true);
    // Made without newItem(), whose handler would take the toggle back and so fire this signal
    // twice, with true and then false. Unlike triggered, toggled also fires when the program sets
    // the mark, so the preview follows a restored form.
    connect(previewAction, &QAction::toggled, this, &taborMainData::togglePreview);
}

// Makes one item for each row of terminalTable, then the hidden Other submenu. The table must hold
// x11, as its item is the one checked at the start.
void taborMainData::buildTerminalMenu()
{
    termMenu = newMenu("termMenu");
    termMenu->setToolTipsVisible(true);
    bool separated = false;
    for (const terminalTable::row &row : terminalTable::rows()) {
        // Only the first row with the flag gets a separator before it; with flags off, off, on, on
        // there is a single line, above the third item.
        if (row.afterSeparator && !separated) {
            termMenu->addSeparator()->setObjectName("termSeparator");
            separated = true;
        }
        // Terminal names are gnuplot's own words.
        QAction *action = newItem(termMenu, terminalItemName(row.word), QString::fromUtf8(row.menuText), row.word);
        if (const namedTerminal *named = namedTerminalOf(row.word)) {
            // The inner arrow binds first: named->id picks the member, and the action is then
            // stored in that member of this form.
            this->*named->id = action;
            connect(action, &QAction::triggered, this, named->target);
        } else {
            // The action is captured because the shared handler has no other way to know which
            // terminal was chosen; a named slot knows it from its own name.
            connect(action, &QAction::triggered, this, [this, action] { chooseTerminal(action); });
        }
    }
    // Stands before the Other submenu is added, since makeCheckable() works on what the popup
    // holds at that moment and would otherwise make the submenu's own entry checkable.
    makeCheckable(termMenu, termX11Id);

    QAction *separator = termMenu->addSeparator();
    separator->setObjectName("termOtherSeparator");
    termOtherMenu = newMenu("termOtherMenu");
    termOtherMenu->setTitle(tr("&Other"));
    QAction *other = termMenu->addMenu(termOtherMenu);
    other->setObjectName("termOtherMenuAction");
    // An empty submenu is not offered: the line and the entry stay hidden until addOtherTerminal()
    // adds the first item.
    separator->setVisible(false);
    other->setVisible(false);
}

// The word serves as name, text and data at once: "abc" shows as abc and is named termAbcAction.
// Nothing here looks for an item already made, so a second call with the same word adds a second
// item.
QAction *taborMainData::addOtherTerminal(const QString &word)
{
    // Held in a local variable because the pointers taken from it must stay valid through the
    // whole call below.
    const QByteArray utf8 = word.toUtf8();
    QAction *action = newItem(termOtherMenu, terminalItemName(utf8.constData()), utf8.constData(), utf8.constData());
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, action] { chooseTerminal(action); });
    termOtherMenu->menuAction()->setVisible(true);
    // Found by the name that buildTerminalMenu() gave it and used without a test for null, so the
    // two names must be changed together. Showing it again for later items changes nothing.
    termMenu->findChild<QAction *>("termOtherSeparator", Qt::FindDirectChildrenOnly)->setVisible(true);
    return action;
}

// The form is the parent and so owns the popup; adding it to another menu or to the menu bar does
// not pass on ownership.
QMenu *taborMainData::newMenu(const char *name)
{
    auto *popup = new QMenu(this);
    popup->setObjectName(QString::fromLatin1(name));
    return popup;
}

QAction *taborMainData::newItem(QMenu *popup, const QString &name, const QString &text, const char *word)
{
    // The popup owns the action, which is why terminalItem() can find it among the popup's
    // children.
    QAction *action = popup->addAction(text);
    action->setObjectName(name);
    if (word)
        action->setData(QString::fromUtf8(word));
    // Marks change only through the actions themselves, so the toggle that
    // Qt applies to a checkable item before it triggers is undone first.
    connect(action, &QAction::triggered, action, [action](bool checked) {
        // Clicking an unchecked item makes Qt check it and send true; this sets it back to false,
        // and the item's own slot then decides. A cancelled dialog can so leave the old mark in
        // place.
        if (action->isCheckable())
            action->setChecked(!checked);
    });
    return action;
}

// The order matters: slots run in the order they were connected, so the handler from newItem() has
// restored the mark before the target sees it.
QAction *taborMainData::addItem(QMenu *popup, const QString &name, const QString &text, slot target, const char *word)
{
    QAction *action = newItem(popup, name, text, word);
    connect(action, &QAction::triggered, this, target);
    return action;
}

// The item to check must not be null and should belong to the popup. There is no action group, so
// Qt does not keep the marks exclusive; whoever sets a new mark has to clear the old one, as with
// uncheckAll().
void taborMainData::makeCheckable(QMenu *popup, QAction *checked)
{
    for (QAction *action : popup->actions())
        action->setCheckable(!action->isSeparator());
    checked->setChecked(true);
}

// Gives an empty string for an item made without a word.
std::string taborMainData::wordOf(const QAction *item) { return item->data().toString().toStdString(); }

// Searches the Terminal menu alone. Items of the Other submenu are children of that submenu and
// are not found here, so the result can be null for a terminal that gnuplot has.
QAction *taborMainData::terminalItem(const char *word) const
{
    return termMenu->findChild<QAction *>(terminalItemName(word), Qt::FindDirectChildrenOnly);
}

// Does not descend into submenus: clearing termMenu leaves the marks in termOtherMenu, which needs
// a call of its own.
void taborMainData::uncheckAll(QMenu *popup)
{
    for (QAction *action : popup->actions())
        action->setChecked(false);
}

void taborMainData::getOutput()
{
    const QString name = QFileDialog::getSaveFileName();
    // An empty name means the dialog was cancelled; the former output and its label then both
    // stay.
    if (name.isEmpty())
        return;
    bridge->setOutput(name.toStdString());
    formBuilder::showInDisplayLabel(Label_18, name);
}

// Label_18 shows "stdout" in place of an empty name, the same text that buildWidgets() starts it
// with.
void taborMainData::resetOutput()
{
    bridge->setOutput("");
    formBuilder::showInDisplayLabel(Label_18, "stdout");
}

// Both sizes are cleared together, so that no width is left without its height. No label is
// updated, unlike in resetOutput().
void taborMainData::resetSize()
{
    bridge->setHorizSize("");
    bridge->setVertSize("");
}
