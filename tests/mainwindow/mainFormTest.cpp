// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A new main window: its widgets, their places and order, its menus.
#include "gnuBridge.h"
#include "modalHelper.h"
#include "terminalTable.h"
#include "testHome.h"
#include "widgetText.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QtTest>

// Builds a new main window in nearly every test, or for each data row, and compares it with
// expectations written out by hand, so no test depends on what another left behind. One static
// table of widgets gives the expected creation order, places, texts and tab order; the menus are
// checked separately by text, by object name and against the terminal table. The later tests
// change a window, by choosing a terminal or resizing it, and the last builds one with no gnuplot
// to start, where the constructor itself brings up a message box.
class mainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void widgetsInCreationOrder();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added. The two names must stay in step.
    void geometry_data();
    void geometry();
    void initialState();
    void tabOrderFollowsTheTable();
    void windowSizeAndStyle();
    void menus_data();
    void menus();
    void itemNames_data();
    void itemNames();
    void everyItemHasItsOwnName();
    void terminalMenuFollowsTheTable();
    void displayLabelsAreRedAndGrow();
    void resizingMovesNothing();
    void noGnuplotShowsOnlyTheMessage();
};

namespace {

// One expected widget. The texts are plain C strings, which the data rows turn into QString when
// streamed, matching the QString columns.
struct widgetRow {
    const char *name;
    // Compared with the class name from the meta-object, so a subclass with its own Q_OBJECT would
    // not pass for its base.
    const char *kind;
    // Position and height are exact for every widget. The width is exact only for widgets that are
    // not labels, because a label may widen for the font.
    QRect geometry;
    const char *text;
};

// The form's widgets in creation order.
const widgetRow formRows[] = {
    {"PushButton_1", "QPushButton", {150, 480, 40, 27}, "Plot"},
    {"PushButton_3", "QPushButton", {220, 480, 40, 27}, "Quit"},
    {"Label_2", "QLabel", {100, 40, 28, 30}, "none"},
    {"MenuBar_2", "QMenuBar", {0, 0, 400, 30}, ""},
    {"CheckBox_1", "QCheckBox", {10, 30, 80, 30}, "Filename"},
    {"CheckBox_2", "QCheckBox", {10, 70, 80, 30}, "Function"},
    {"LineEdit_1", "QLineEdit", {100, 70, 290, 30}, ""},
    {"Label_4", "QLabel", {10, 110, 60, 30}, "Variable X:"},
    {"LineEdit_2", "QLineEdit", {80, 110, 40, 30}, ""},
    {"Label_5", "QLabel", {130, 110, 30, 30}, "Start:"},
    {"LineEdit_3", "QLineEdit", {170, 110, 90, 30}, ""},
    {"Label_6", "QLabel", {270, 110, 30, 30}, "End:"},
    {"LineEdit_4", "QLineEdit", {300, 110, 90, 30}, ""},
    {"Label_10", "QLabel", {10, 150, 60, 30}, "Variable Y:"},
    {"LineEdit_8", "QLineEdit", {80, 150, 40, 30}, ""},
    {"Label_12", "QLabel", {130, 150, 30, 30}, "Start:"},
    {"LineEdit_9", "QLineEdit", {170, 150, 90, 30}, ""},
    {"Label_13", "QLabel", {270, 150, 30, 30}, "End:"},
    {"LineEdit_10", "QLineEdit", {300, 150, 90, 30}, ""},
    {"Label_14", "QLabel", {10, 190, 60, 30}, "Variable Z:"},
    {"Label_15", "QLabel", {130, 190, 40, 30}, "Start:"},
    {"LineEdit_12", "QLineEdit", {170, 190, 90, 30}, ""},
    {"Label_16", "QLabel", {270, 190, 30, 30}, "End:"},
    {"LineEdit_13", "QLineEdit", {300, 190, 90, 30}, ""},
    {"Label_22", "QLabel", {320, 230, 20, 20}, "X"},
    {"Label_23", "QLabel", {370, 230, 20, 20}, "Y"},
    {"Label_7", "QLabel", {10, 260, 60, 30}, "X Label:"},
    {"LineEdit_7", "QLineEdit", {70, 260, 220, 30}, ""},
    {"LineEdit_15", "QLineEdit", {300, 260, 40, 30}, ""},
    {"LineEdit_16", "QLineEdit", {350, 260, 40, 30}, ""},
    {"Label_8", "QLabel", {10, 300, 50, 30}, "Y Label:"},
    {"LineEdit_6", "QLineEdit", {70, 300, 220, 30}, ""},
    {"LineEdit_17", "QLineEdit", {300, 300, 40, 30}, ""},
    {"LineEdit_18", "QLineEdit", {350, 300, 40, 30}, ""},
    {"Label_9", "QLabel", {10, 340, 50, 30}, "Z Label:"},
    {"LineEdit_5", "QLineEdit", {70, 340, 220, 30}, ""},
    {"LineEdit_19", "QLineEdit", {300, 340, 40, 30}, ""},
    {"LineEdit_20", "QLineEdit", {350, 340, 40, 30}, ""},
    {"Label_21", "QLabel", {10, 380, 50, 30}, "Title:"},
    {"LineEdit_14", "QLineEdit", {70, 380, 220, 30}, ""},
    {"LineEdit_21", "QLineEdit", {300, 380, 40, 30}, ""},
    {"LineEdit_22", "QLineEdit", {350, 380, 40, 30}, ""},
    {"Label_17", "QLabel", {10, 420, 50, 30}, "Output:"},
    {"Label_18", "QLabel", {70, 430, 33, 30}, "stdout"},
    {"Label_19", "QLabel", {10, 450, 60, 30}, "Terminal:"},
    {"Label_20", "QLabel", {70, 460, 23, 30}, "x11"},
};

// The form's own widgets, not the windows it owns (popups, the console).
QList<QWidget *> formWidgets(const QWidget *form)
{
    QList<QWidget *> widgets;
    // Children come back in the order the parent holds them, which is the order of creation unless
    // a widget has been raised or lowered. Looking at direct children only leaves out the parts a
    // widget makes for itself.
    for (QWidget *widget : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!widget->isWindow())
            widgets << widget;
    return widgets;
}

} // namespace

// Compares whole lists, so a missing, additional, misplaced or unnamed widget fails here, not only
// a wrong order. Tests that look widgets up by name in the table rely on this.
void mainFormTest::widgetsInCreationOrder()
{
    windowFixture f;
    QStringList names;
    for (const QWidget *widget : formWidgets(f.window.get()))
        names << widget->objectName();
    QStringList expected;
    for (const widgetRow &row : formRows)
        expected << row.name;
    QCOMPARE(names, expected);
}

void mainFormTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The values must be streamed in the order the columns were added. The widget's name doubles
    // as the row's tag, so a failure names the widget.
    for (const widgetRow &row : formRows)
        QTest::newRow(row.name) << row.name << row.kind << row.geometry << row.text;
}

// Checks one widget of a new window against its row. Position, height and width are compared one
// by one and not as a single rectangle, since the width follows another rule for labels.
void mainFormTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    windowFixture f;
    auto *widget = f.window->findChild<QWidget *>(name);
    // A failed QVERIFY returns from the test, so the lines below never use a null widget.
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(textOf(widget), text);
    QCOMPARE(widget->pos(), geometry.topLeft());
    QCOMPARE(widget->height(), geometry.height());
    QCOMPARE(widget->minimumSize(), QSize(10, 10));
    // Qt's own default maximum is 16777215 each way, so this passes only if the form sets the
    // limit itself.
    QCOMPARE(widget->maximumSize(), QSize(32767, 32767));
    auto *label = qobject_cast<QLabel *>(widget);
    if (label) {
        // A label is as wide as its design, or as its text needs where the
        // font is wider than the design's.
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(label->width() >= label->sizeHint().width());
        // The three display labels are left out because their width follows the text they show;
        // for them only the check above holds. Any other label must have the larger of two widths:
        // Label_17 is designed 50 wide, so a text needing 62 makes it 62, and one needing 38
        // leaves it at 50.
        if (label != f.window->Label_2 && label != f.window->Label_18 && label != f.window->Label_20)
            QCOMPARE(label->width(), qMax(geometry.width(), label->sizeHint().width()));
    } else {
        QCOMPARE(widget->width(), geometry.width());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->maxLength(), 32767);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QVERIFY(edit->hasFrame());
        QVERIFY(!edit->validator());
    }
}

void mainFormTest::initialState()
{
    windowFixture f;
    taborMain &w = *f.window;
    QCOMPARE(w.windowTitle(), QString("Tabor"));
    QVERIFY(w.gnuplotStarted());
    QVERIFY(!w.CheckBox_1->isChecked());
    QVERIFY(!w.CheckBox_2->isChecked());
    QCOMPARE(w.Label_2->text(), QString("none"));
    QCOMPARE(w.Label_18->text(), QString("stdout"));
    QCOMPARE(w.Label_20->text(), QString("x11"));
    // The bridge must hold the same terminal that Label_20 shows, or the first plot would go
    // elsewhere than the window says.
    QCOMPARE(w.bridge->getTerminal(), std::string("x11"));
    auto *plot = w.findChild<QPushButton *>("PushButton_1");
    auto *quit = w.findChild<QPushButton *>("PushButton_3");
    QVERIFY(plot->autoDefault());
    // A push button in a QDialog is autoDefault unless told otherwise, so Quit must have this
    // turned off. It keeps the Enter key from choosing Quit.
    QVERIFY(!quit->autoDefault());
    QVERIFY(!plot->autoRepeat() && !quit->autoRepeat());
    QVERIFY(!w.CheckBox_1->autoRepeat() && !w.CheckBox_2->autoRepeat());
    // Nothing reaches gnuplot before the first action.
    QCOMPARE(f.gnuplot.received(), std::string());
}

// Collects the table's widgets that take Tab focus, then walks the window's focus chain from the
// first of them and expects the same names in the same order.
void mainFormTest::tabOrderFollowsTheTable()
{
    windowFixture f;
    taborMain &w = *f.window;
    QStringList focusable;
    for (const widgetRow &row : formRows) {
        auto *widget = w.findChild<QWidget *>(row.name);
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable << row.name;
    }
    // Two buttons, two check boxes and 21 line edits. A fixed count catches a widget that lost its
    // Tab focus, which would otherwise drop out of both lists unnoticed.
    QCOMPARE(focusable.size(), 2 + 2 + 21);
    QStringList chain;
    auto *widget = w.findChild<QWidget *>(focusable.first());
    for (int i = 0; i < focusable.size(); ++i) {
        chain << widget->objectName();
        // The chain also links labels, the menu bar and widgets inside other widgets or popups.
        // The walk steps over whatever takes no Tab focus or is not a direct child of the window,
        // and it moves at least one step each time.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || widget->parentWidget() != &w);
    }
    QCOMPARE(chain, focusable);
    // After 25 stops the walk must be back at its start. One more focusable widget in the form
    // would leave it standing there instead.
    QCOMPARE(widget->objectName(), focusable.first());
}

void mainFormTest::windowSizeAndStyle()
{
    windowFixture f;
    taborMain &w = *f.window;
    QCOMPARE(w.size(), QSize(400, 520));
    QCOMPARE(w.minimumSize(), QSize(0, 0));
    QCOMPARE(w.maximumSize(), QSize(32767, 32767));
    QVERIFY(w.isModal());
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // The class between the window and QDialog needs its own Q_OBJECT; without it the meta-object
    // chain would skip it and both lines would fail.
    QCOMPARE(QString(w.metaObject()->superClass()->className()), QString("taborMainData"));
    QCOMPARE(QString(w.metaObject()->superClass()->superClass()->className()), QString("QDialog"));
}

namespace {

// A popup as its texts, submenus in brackets and separators as "-".
QString describe(const QMenu *popup)
{
    // Calls itself for submenus, so a whole tree becomes one string. A checked item ends in "*"
    // and one with a shortcut in "!", whatever the key: "&Points*", "&Undo!". A submenu without
    // items gives "[]". Whether an item is enabled is not recorded.
    QStringList items;
    for (const QAction *action : popup->actions()) {
        if (action->isSeparator())
            items << "-";
        else if (action->menu())
            items << action->text() + "[" + describe(action->menu()) + "]";
        else
            items << action->text() + (action->isChecked() ? "*" : "") + (action->shortcut().isEmpty() ? "" : "!");
    }
    return items.join(',');
}

} // namespace

void mainFormTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("items");
    const QString styles = "&Points,&Lines,Li&nespoints,&Impulses,&Dots,S&teps,&Errorbars,&Boxes";
    QString fileStyles = styles, funcStyles = styles;
    // The two style menus hold the same items but start with different ones checked: points for
    // files, lines for functions. The replacement is case-sensitive and includes the "&", so
    // "Li&nespoints" matches neither pattern and stays as it is.
    fileStyles.replace("&Points", "&Points*");
    funcStyles.replace("&Lines", "&Lines*");
    QTest::newRow("file")
        << "fileMenu"
        << "&File"
        << "&Open,&Save,&Load,&Raw Gnu,&Plot,S&top gnuplot,&Messages,-,&Export...,"
           "&New,Open Sess&ion...,Sa&ve Session...,Save Session &with Data...,Re&cent Sessions[],-,&Quit";
    // Nothing to undo yet: the items name no step.
    QTest::newRow("edit") << "editMenu"
                          << "&Edit"
                          << "&Undo!,&Redo!";
    // The style lists go inside the brackets of their submenus, and the "]]" after them closes
    // Function and then Style. The checked x11 agrees with the terminal a new window starts with.
    QTest::newRow("options")
        << "optionsMenu"
        << "&Options"
        << "&Style[F&ile[" + fileStyles + "],F&unction[" + funcStyles +
               "]],"
               "&Plot Type[F&ile[&2D*,&3D],F&unction[&2D*,&3D]],"
               "&Terminal[bfig,corel,dxf,eepic,emtex,fig,latex,pbm,postscript,pslatex,pstricks,"
               "table,texdraw,tgif,tpic,x11*,-,qt,wxt,pngcairo,pdfcairo,svg,epscairo,epslatex,cairolatex,"
               "pict2e,-,&Other[]],"
               "&Output,&Reset Output,Plot S&ize,Reset Si&ze,-,&Data File...,Replot When File &Changes,"
               "A&xes and Key...,C&urves...,Pa&nels...";
    QTest::newRow("tools") << "toolsMenu"
                           << "&Tools"
                           << "&Fit...,&Preview";
}

void mainFormTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, items);
    windowFixture f;
    auto *bar = f.window->findChild<QMenuBar *>("MenuBar_2");
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    // Compares the whole bar, so each data row also checks that no menu was added, lost or moved.
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Options", "&Tools"}));
    auto *popup = f.window->findChild<QMenu *>(menu);
    QVERIFY(popup);
    // Finding the popup by name shows only that it exists somewhere in the window; this shows that
    // it hangs on the bar.
    QVERIFY(bar->actions().contains(popup->menuAction()));
    QCOMPARE(popup->menuAction()->text(), title);
    QCOMPARE(describe(popup), items);
}

// Lists the object names of each popup's actions, separators included. Other code and tests find
// actions by these names, so renaming one breaks the lookup even where the visible text stays the
// same.
void mainFormTest::itemNames_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("names");
    const QStringList styles = {"Points", "Lines", "Linespoints", "Impulses", "Dots", "Steps", "Errorbars", "Boxes"};
    QStringList fileStyles, funcStyles;
    for (const QString &style : styles) {
        // "Points" becomes fileStylePointsAction here and funcStylePointsAction below, which keeps
        // the two equal menus apart.
        fileStyles << "fileStyle" + style + "Action";
        funcStyles << "funcStyle" + style + "Action";
    }
    QTest::newRow("file") << "fileMenu"
                          << QStringList{"fileOpenAction",
                                         "fileSaveAction",
                                         "fileLoadAction",
                                         "fileRawGnuAction",
                                         "filePlotAction",
                                         "fileStopAction",
                                         "fileMessagesAction",
                                         "fileSeparator",
                                         "fileExportAction",
                                         "fileNewAction",
                                         "fileOpenSessionAction",
                                         "fileSaveSessionAction",
                                         "fileSaveSessionWithDataAction",
                                         "fileRecentMenuAction",
                                         "fileQuitSeparator",
                                         "fileQuitAction"};
    QTest::newRow("edit") << "editMenu" << QStringList{"editUndoAction", "editRedoAction"};
    QTest::newRow("options") << "optionsMenu" << QStringList{"styleMenuAction",          "plotTypeMenuAction",
                                                             "termMenuAction",           "optionsOutputAction",
                                                             "optionsResetOutputAction", "optionsPlotSizeAction",
                                                             "optionsResetSizeAction",   "optionsDataSeparator",
                                                             "optionsDataFileAction",    "optionsReplotAction",
                                                             "optionsAxesAction",        "optionsCurvesAction",
                                                             "optionsPanelsAction"};
    QTest::newRow("tools") << "toolsMenu" << QStringList{"toolsFitAction", "toolsPreviewAction"};
    QTest::newRow("style") << "styleMenu" << QStringList{"fileStyleMenuAction", "funcStyleMenuAction"};
    QTest::newRow("fileStyle") << "fileStyleMenu" << fileStyles;
    QTest::newRow("funcStyle") << "funcStyleMenu" << funcStyles;
    QTest::newRow("plotType") << "plotTypeMenu" << QStringList{"filePlotTypeMenuAction", "funcPlotTypeMenuAction"};
    QTest::newRow("filePlotType") << "filePlotTypeMenu" << QStringList{"file2dAction", "file3dAction"};
    QTest::newRow("funcPlotType") << "funcPlotTypeMenu" << QStringList{"func2dAction", "func3dAction"};
    QTest::newRow("term") << "termMenu"
                          << QStringList{"termBfigAction",       "termCorelAction",    "termDxfAction",
                                         "termEepicAction",      "termEmtexAction",    "termFigAction",
                                         "termLatexAction",      "termPbmAction",      "termPostscriptAction",
                                         "termPslatexAction",    "termPstricksAction", "termTableAction",
                                         "termTexdrawAction",    "termTgifAction",     "termTpicAction",
                                         "termX11Action",        "termSeparator",      "termQtAction",
                                         "termWxtAction",        "termPngcairoAction", "termPdfcairoAction",
                                         "termSvgAction",        "termEpscairoAction", "termEpslatexAction",
                                         "termCairolatexAction", "termPict2eAction",   "termOtherSeparator",
                                         "termOtherMenuAction"};
}

void mainFormTest::itemNames()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    windowFixture f;
    auto *popup = f.window->findChild<QMenu *>(menu);
    QVERIFY(popup);
    // The action that opens a popup is named after it: fileMenu gives fileMenuAction. The same
    // names stand in the parent popup's list when the popup is a submenu.
    QCOMPARE(popup->menuAction()->objectName(), menu + "Action");
    QStringList found;
    for (const QAction *action : popup->actions())
        found << action->objectName();
    QCOMPARE(found, names);
}

void mainFormTest::everyItemHasItsOwnName()
{
    windowFixture f;
    const QList<QMenu *> popups = f.window->findChildren<QMenu *>();
    // The eleven popups with a row in itemNames_data, and the two submenus that are empty in a new
    // window: the recent sessions and the other terminals.
    QCOMPARE(popups.size(), 13);
    QSet<QString> names;
    int items = 0;
    for (const QAction *action : f.window->findChild<QMenuBar *>("MenuBar_2")->actions()) {
        QVERIFY2(!action->objectName().isEmpty(), qPrintable(action->text()));
        names << action->objectName();
        ++items;
    }
    for (const QMenu *popup : popups) {
        QVERIFY(!popup->objectName().isEmpty());
        for (const QAction *action : popup->actions()) {
            QVERIFY2(!action->objectName().isEmpty(), qPrintable(popup->objectName() + ": " + action->text()));
            names << action->objectName();
            ++items;
        }
    }
    // The set drops duplicates while the counter does not, so the two agree only if no name occurs
    // twice. With the lists above there are 89 items, the four on the bar included; one shared
    // name would leave 88 in the set.
    QCOMPARE(names.size(), items);
}

void mainFormTest::terminalMenuFollowsTheTable()
{
    windowFixture f;
    auto *popup = f.window->findChild<QMenu *>("termMenu");
    QVERIFY(popup);
    QStringList expected;
    bool separated = false;
    for (const terminalTable::row &row : terminalTable::rows()) {
        // One separator, before the first of the terminals in use today.
        if (row.afterSeparator && !separated) {
            expected << "-";
            separated = true;
        }
        // Once a row has the flag, every later row must have it too, so the table is two unbroken
        // blocks. A row without it after the separator would fail here with its own word as the
        // message.
        QVERIFY2(row.afterSeparator == separated, row.word);
        expected << windowFixture::terminalItemName(row.word) + " " + row.menuText;
    }
    // Without this, a table in which no row has the flag would pass the loop with no separator
    // expected.
    QVERIFY(separated);
    // At the end, the installed gnuplot's other terminals.
    expected << "-"
             << "termOtherMenuAction &Other";
    QStringList found;
    for (const QAction *action : popup->actions())
        found << (action->isSeparator() ? QString("-") : action->objectName() + " " + action->text());
    QCOMPARE(found, expected);
}

void mainFormTest::displayLabelsAreRedAndGrow()
{
    windowFixture f;
    for (QLabel *label : {f.window->Label_2, f.window->Label_18, f.window->Label_20}) {
        QCOMPARE(label->palette().color(QPalette::Active, label->foregroundRole()), QColor(0xFF0000));
        QCOMPARE(label->palette().color(QPalette::Inactive, label->foregroundRole()), QColor(0xFF0000));
        // Disabled text has a color of its own, so setting red for the whole palette at once would
        // fail here.
        QCOMPARE(label->palette().color(QPalette::Disabled, label->foregroundRole()), QColor(0x808080));
        // With plain text, a shown value containing something like "<b>" appears as it is written
        // and is not taken for markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // Captions keep the palette of the window.
    auto *caption = f.window->findChild<QLabel *>("Label_17");
    QVERIFY(caption->palette().color(caption->foregroundRole()) != QColor(0xFF0000));

    // Taken before the terminal changes, since "pstricks" needs more room than "x11". The label
    // must widen to the right only, with its upper left corner staying at 70, 460.
    const int before = f.window->Label_20->width();
    f.window->termPstricksId->trigger();
    QCOMPARE(f.window->Label_20->text(), QString("pstricks"));
    QVERIFY(f.window->Label_20->width() > before);
    QVERIFY(f.window->Label_20->width() >= f.window->Label_20->sizeHint().width());
    QCOMPARE(f.window->Label_20->pos(), QPoint(70, 460));
}

void mainFormTest::resizingMovesNothing()
{
    windowFixture f;
    taborMain &w = *f.window;
    QMap<QString, QRect> before;
    // Keyed by object name, so the names must be unique among the form's widgets. A name absent
    // from the map would give an empty rectangle and fail the comparison below.
    for (const QWidget *widget : formWidgets(&w))
        before[widget->objectName()] = widget->geometry();
    w.resize(700, 800);
    w.show();
    // A layout does its work at the latest when the window is shown, so the places are compared
    // only after it is on the screen. The menu bar counts as well: it keeps its width of 400 in a
    // window 700 wide.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const QWidget *widget : formWidgets(&w))
        QCOMPARE(widget->geometry(), before[widget->objectName()]);
    w.hide();
}

void mainFormTest::noGnuplotShowsOnlyTheMessage()
{
    // Must be in place before the window is built, because the constructor is what tries to start
    // gnuplot.
    standInGnuplot nowhere{standInGnuplot::noGnuplot{}};
    QString caption, text, buttons;
    // Starts as true, so the check at the end fails if the handler never gets as far as looking at
    // the windows.
    bool mainWindowShown = true;
    // Set up before the window exists: the constructor shows the box and does not return until it
    // is answered. The handler copies what it sees into the locals, because a failed check in a
    // lambda leaves only the lambda, not the test.
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        // Joins the labels of all the buttons, so one comparison with "OK" also proves there is no
        // second button.
        for (const QAbstractButton *button : box->buttons())
            buttons += button->text();
        QCOMPARE(box->defaultButton(), box->buttons().first());
        mainWindowShown = false;
        for (const QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<const taborMain *>(top) && top->isVisible())
                mainWindowShown = true;
        // Comes last, since answering the box lets the constructor go on and the box must be read
        // before that.
        box->buttons().first()->click();
    });
    taborMain w;
    QVERIFY(modalHelperActed());
    QVERIFY(!w.gnuplotStarted());
    QCOMPARE(caption, QString("Tabor"));
    QCOMPARE(text, QString("Could not open pipe to Gnuplot!\nApplication will now exit"));
    QCOMPARE(buttons, QString("OK"));
    QVERIFY(!mainWindowShown);
    // After the failed start the constructor has made none of the form's widgets, so code that
    // runs on such a window must not count on them.
    QVERIFY(formWidgets(&w).isEmpty());
}

TABOR_TEST_MAIN(mainFormTest)
#include "mainFormTest.moc"
