// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The option dialogs: their forms, what OK stores in the bridge, Cancel,
// and the main window actions that open them.
#include "gnuBridge.h"
#include "latexEmtexOp.h"
#include "modalHelper.h"
#include "pbmOp.h"
#include "psOpt.h"
#include "rawGnu.h"
#include "sizeOp.h"
#include "standInGnuplot.h"
#include "widgetText.h"
#include "windowFixture.h"
#include "windowLocale.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Runs five Qt dialogs through tables of expected values, in two ways. Some tests build a dialog
// directly with makeDialog, fill its fields, click a button and read the result back from the
// gnuBridge held by a bridgeProbe. The others go through the main window of a windowFixture: they
// arm a callback with whenModal, trigger the action or slot that opens the dialog, then confirm
// with modalHelperActed that the callback ran. Qt Test pairs a slot with the _data slot of the
// same name and calls it once per row, so the two must be renamed together.
class dialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void dialogWindow_data();
    void dialogWindow();
    void terminalString_data();
    void terminalString();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void plotSize_data();
    void plotSize();
    void rawCommand_data();
    void rawCommand();
    void launchedTerminal_data();
    void launchedTerminal();
    void directTerminalDropsTheOptions();
    void secondOpeningStartsFromTheDefaults_data();
    void secondOpeningStartsFromTheDefaults();
    void dialogIsGoneOnceClosed();
    void numberFieldsTakeOnlyNumbers_data();
    void numberFieldsTakeOnlyNumbers();
    void decimalSignsInEveryLanguage_data();
    void decimalSignsInEveryLanguage();
};

namespace {

// The concrete type is needed to call setGnuBridge; callers then hold only a QDialog and find the
// fields by object name.
template <class Dialog>
std::unique_ptr<QDialog> make(gnuBridge *bridge)
{
    auto dialog = std::make_unique<Dialog>();
    dialog->setGnuBridge(bridge);
    return dialog;
}

// A name that matches none of the four tests yields rawGnu. The bridge may be left null only where
// no button is pressed, as in form and dialogWindow, which just look at the finished widgets.
std::unique_ptr<QDialog> makeDialog(const QString &kind, gnuBridge *bridge = nullptr)
{
    if (kind == "latexEmtexOp")
        return make<latexEmtexOp>(bridge);
    if (kind == "pbmOp")
        return make<pbmOp>(bridge);
    if (kind == "psOpt")
        return make<psOpt>(bridge);
    if (kind == "sizeOp")
        return make<sizeOp>(bridge);
    return make<rawGnu>(bridge);
}

// One expected widget of one dialog. form_data turns it into a test row named after the dialog and
// the widget, such as pbmOp.LineEdit_1.
struct formRow {
    const char *dialog;
    const char *name;
    const char *kind;
    // Position and size within the dialog. For labels and combo boxes the width is a lower bound,
    // as form lets them grow to their size hint.
    QRect geometry;
    // Items of a combo box are separated by |.
    const char *text;
    // Compared for combo boxes only, so the other rows carry 0. The value 10 for ComboBox_2 of
    // psOpt is Qt's own default.
    int maxVisibleItems;
};

const formRow formRows[] = {
    {"latexEmtexOp", "Label_1", "QLabel", {10, 10, 30, 30}, "Font:", 0},
    {"latexEmtexOp", "ComboBox_1", "QComboBox", {50, 10, 70, 28}, "default|courier|roman", 3},
    {"latexEmtexOp", "Label_2", "QLabel", {130, 10, 30, 30}, "Size:", 0},
    {"latexEmtexOp", "ComboBox_2", "QComboBox", {170, 10, 50, 30}, "10|11|12", 3},
    {"latexEmtexOp", "Label_3", "QLabel", {230, 10, 40, 30}, "Other:", 0},
    {"latexEmtexOp", "LineEdit_1", "QLineEdit", {280, 10, 30, 30}, "", 0},
    {"latexEmtexOp", "PushButton_1", "QPushButton", {80, 50, 60, 30}, "OK", 0},
    {"latexEmtexOp", "PushButton_2", "QPushButton", {180, 50, 60, 30}, "Cancel", 0},
    {"pbmOp", "Label_1", "QLabel", {10, 10, 60, 30}, "Font size:", 0},
    {"pbmOp", "ComboBox_1", "QComboBox", {80, 10, 100, 30}, "small|medium|large", 3},
    {"pbmOp", "Label_2", "QLabel", {10, 50, 70, 30}, "Colormode:", 0},
    {"pbmOp", "ComboBox_2", "QComboBox", {80, 50, 100, 30}, "monochrome|gray|color", 3},
    {"pbmOp", "Label_4", "QLabel", {210, 10, 100, 30}, "Horizontal Size:", 0},
    {"pbmOp", "LineEdit_1", "QLineEdit", {310, 10, 40, 30}, "640", 0},
    {"pbmOp", "Label_5", "QLabel", {210, 50, 80, 30}, "Vertical Size:", 0},
    {"pbmOp", "LineEdit_2", "QLineEdit", {310, 50, 40, 30}, "480", 0},
    {"pbmOp", "PushButton_1", "QPushButton", {80, 90, 100, 30}, "OK", 0},
    {"pbmOp", "PushButton_2", "QPushButton", {210, 90, 100, 30}, "Cancel", 0},
    {"psOpt", "Label_1", "QLabel", {10, 10, 40, 30}, "Mode:", 0},
    {"psOpt", "ComboBox_1", "QComboBox", {60, 10, 100, 30}, "default|landscape|portrait|eps", 4},
    {"psOpt", "Label_2", "QLabel", {10, 50, 40, 30}, "Color:", 0},
    {"psOpt", "ComboBox_2", "QComboBox", {60, 50, 100, 30}, "monochrome|color", 10},
    {"psOpt", "Label_3", "QLabel", {10, 90, 50, 30}, "Dashed:", 0},
    {"psOpt", "ComboBox_3", "QComboBox", {60, 90, 100, 30}, "dashed|solid", 2},
    {"psOpt", "Label_4", "QLabel", {180, 10, 70, 30}, "Font name:", 0},
    {"psOpt", "LineEdit_1", "QLineEdit", {250, 10, 80, 30}, "Helvetica", 0},
    {"psOpt", "Label_5", "QLabel", {180, 50, 60, 30}, "Font size:", 0},
    {"psOpt", "LineEdit_2", "QLineEdit", {250, 50, 30, 30}, "14", 0},
    {"psOpt", "Label_6", "QLabel", {10, 140, 100, 30}, "Horizontal Size:", 0},
    {"psOpt", "LineEdit_3", "QLineEdit", {130, 140, 30, 30}, "10", 0},
    {"psOpt", "Label_7", "QLabel", {180, 140, 80, 30}, "Vertical size:", 0},
    {"psOpt", "LineEdit_4", "QLineEdit", {280, 140, 30, 30}, "7", 0},
    {"psOpt", "PushButton_1", "QPushButton", {40, 190, 100, 30}, "OK", 0},
    {"psOpt", "PushButton_2", "QPushButton", {210, 190, 100, 30}, "Cancel", 0},
    {"sizeOp", "Label_1", "QLabel", {10, 10, 95, 30}, "Horizontal Size:", 0},
    {"sizeOp", "LineEdit_1", "QLineEdit", {110, 10, 30, 30}, "", 0},
    {"sizeOp", "Label_2", "QLabel", {150, 10, 90, 30}, "Vertical Size:", 0},
    {"sizeOp", "LineEdit_2", "QLineEdit", {240, 10, 30, 30}, "", 0},
    {"sizeOp", "PushButton_1", "QPushButton", {10, 50, 100, 30}, "OK", 0},
    {"sizeOp", "PushButton_2", "QPushButton", {170, 50, 100, 30}, "Cancel", 0},
    {"rawGnu", "MultiLineEdit_1", "QPlainTextEdit", {10, 10, 380, 180}, "", 0},
    {"rawGnu", "PushButton_1", "QPushButton", {70, 200, 100, 30}, "OK", 0},
    {"rawGnu", "PushButton_2", "QPushButton", {230, 200, 100, 30}, "Cancel", 0},
};

// Finds a child by both object name and type. Callers use the pointer unchecked, so a miss ends
// the whole test program through qFatal; QVERIFY would not compile here, because it returns
// without a value.
template <class Widget>
Widget *child(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<Widget *>(name);
    if (!widget)
        qFatal("no %s in %s", name, dialog->metaObject()->className());
    return widget;
}

// Sets the dialog's fields: combo boxes by item text, the rest by text.
void fill(QWidget *dialog, const QList<QPair<QString, QString>> &fields)
{
    // Fields are set in list order. The widget's real type decides how the value goes in, so one
    // list can mix combo boxes, line edits and the text editor.
    for (const auto &[name, value] : fields) {
        auto *widget = dialog->findChild<QWidget *>(name);
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // findText matches the whole item, case included, and gives -1 when there is none.
            // Passing -1 on would silently clear the selection, hence the check first.
            const int index = combo->findText(value);
            if (index < 0)
                qFatal("no item %s", qPrintable(value));
            combo->setCurrentIndex(index);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // setText puts the text in whole, without the filtering that keystrokes meet. That is
            // how plotSize can store an "x" in a size field and terminalString a size with a
            // leading blank.
            edit->setText(value);
        } else if (auto *editor = qobject_cast<QPlainTextEdit *>(widget)) {
            editor->setPlainText(value);
        } else {
            qFatal("no field %s", qPrintable(name));
        }
    }
}

using fieldList = QList<QPair<QString, QString>>;

// A bridge with sizes set beforehand, so that a dialog that must not
// touch them shows it.
struct bridgeProbe {
    // x11, 0.5 and 0.8 are the marks that later checks look for: cancelStoresNothing expects all
    // three to survive, terminalString the two sizes. Change them here and the expected strings in
    // those tests must follow.
    bridgeProbe()
    {
        bridge.setEchoStream(echo);
        bridge.setTerminal("x11");
        bridge.setHorizSize("0.5");
        bridge.setVertSize("0.8");
        bridge.openGnuPipe();
    }
    // Everything gnuplot has received, once it has it all.
    std::string piped()
    {
        // Flushing comes first, so that commands still queued on this side are on their way before
        // the wait below.
        bridge.connection().flush(10000);
        // What the connection counts as written sets how much to wait for. When nothing was sent
        // the result is expected to be empty, which cancelStoresNothing relies on.
        return gnuplot.receivedAtLeast(bridge.connection().written());
    }
    // The size line that Plot would send now.
    std::string sizeLine() const
    {
        const std::string lines = bridge.composePlot().commands();
        // If no line holds "set size", the position is npos and substr below throws
        // std::out_of_range instead of returning an empty string.
        const size_t at = lines.find("set size");
        // Cuts from the match up to, but not including, the line feed, so "set size 0.5,0.8\n"
        // gives "set size 0.5,0.8". Should the line feed be absent, the huge length is clipped to
        // the end of the text.
        return lines.substr(at, lines.find('\n', at) - at);
    }
    // Members are built in this order and destroyed in reverse, so the gnuplot end exists before
    // the bridge does and outlives it.
    standInGnuplot gnuplot;
    gnuBridge bridge;
    std::ostringstream echo;
};

} // namespace

void dialogsTest::form_data()
{
    // The columns must keep the order in which the loop below streams the values, and their names
    // and types must match the QFETCH lines in form. Qt Test turns the const char pointers into
    // QString, which is why the text columns have that type.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxVisibleItems");
    for (const formRow &row : formRows)
        QTest::addRow("%s.%s", row.dialog, row.name)
            << row.dialog << row.name << row.kind << row.geometry << row.text << row.maxVisibleItems;
}

void dialogsTest::form()
{
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, maxVisibleItems);
    const auto form = makeDialog(dialog);
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Positions are relative to the parent widget, so the table's coordinates hold only for direct
    // children of the dialog.
    QCOMPARE(widget->parentWidget(), form.get());
    // Compares the exact class name; a qobject_cast would let a subclass through as well.
    QCOMPARE(widget->metaObject()->className(), kind);
    // For a combo box the expected text is the full item list, such as "dashed|solid", so a
    // changed order of items fails here too.
    QCOMPARE(textOf(widget), text);
    QCOMPARE(widget->pos(), geometry.topLeft());
    QCOMPARE(widget->height(), geometry.height());
    // Labels and combo boxes widen where the font needs more than the design.
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QComboBox *>(widget))
        QCOMPARE(widget->width(), qMax(geometry.width(), widget->sizeHint().width()));
    else
        QCOMPARE(widget->width(), geometry.width());
    QCOMPARE(widget->minimumSize(), QSize(10, 10));
    // Neither limit is Qt's default, which is 0 by 0 and 16777215 by 16777215, so both have to be
    // set on the widget explicitly.
    QCOMPARE(widget->maximumSize(), QSize(32767, 32767));
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The first item is the preselected one, and the default strings in terminalString_data
        // follow from that: "small" and "monochrome" for pbmOp, for example.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->maxVisibleItems(), maxVisibleItems);
    }
    // A push button inside a QDialog is auto-default unless told otherwise, so Cancel has to
    // switch it off. That leaves OK as the button that Enter picks.
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->autoDefault(), name == "PushButton_1");
    // The table has no column for the margin. QLabel starts with 0, so this one label needs its
    // value set explicitly.
    if (name == "Label_2" && dialog == "sizeOp")
        QCOMPARE(qobject_cast<QLabel *>(widget)->margin(), 1);
}

void dialogsTest::dialogWindow_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // False for latexEmtexOp alone, which keeps the ordinary window buttons; dialogWindow then
    // skips the checks on the single hints.
    QTest::addColumn<bool>("titleBarOnly");
    QTest::addColumn<QString>("superClass");
    QTest::newRow("latexEmtexOp") << "latexEmtexOp"
                                  << "LaTeX/EmTeX Options" << QSize(320, 90) << false << "latexEmtexOpData";
    QTest::newRow("pbmOp") << "pbmOp"
                           << "PBM Options" << QSize(360, 130) << true << "pbmOpData";
    QTest::newRow("psOpt") << "psOpt"
                           << "Postscript Options" << QSize(340, 230) << true << "psOptData";
    QTest::newRow("sizeOp") << "sizeOp"
                            << "Plot Size" << QSize(280, 90) << true << "sizeOpData";
    QTest::newRow("rawGnu") << "rawGnu"
                            << "Raw Gnuplot Command" << QSize(400, 240) << true << "rawGnuData";
}

void dialogsTest::dialogWindow()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, titleBarOnly);
    QFETCH(QString, superClass);
    const auto form = makeDialog(dialog);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), size);
    QCOMPARE(form->minimumSize(), QSize(0, 0));
    QCOMPARE(form->maximumSize(), QSize(32767, 32767));
    QVERIFY(form->isModal());
    // The direct base class must be the matching Data class. The name comes from the meta object,
    // so both classes need Q_OBJECT: without it the nearest ancestor that has one would be
    // reported.
    QCOMPARE(form->metaObject()->superClass()->className(), superClass);
    const Qt::WindowFlags flags = form->windowFlags();
    // Qt::CustomizeWindowHint turns off the default window hints, so only those set by hand
    // remain.
    QCOMPARE(bool(flags & Qt::CustomizeWindowHint), titleBarOnly);
    if (titleBarOnly) {
        QVERIFY(flags & Qt::WindowTitleHint);
        // The hints are tested as one mask: a single one of them being set is enough to fail.
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
    }
    // The OK button sits first in the focus order of every dialog.
    QCOMPARE(form->findChildren<QPushButton *>().first()->objectName(), QString("PushButton_1"));
}

void dialogsTest::terminalString_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("termType");
    QTest::addColumn<fieldList>("fields");
    QTest::addColumn<QString>("terminal");
    // Fixes the dialog column and prefixes the row name, so the calls below give only what
    // differs. Here the terminal type is a parameter too, since one dialog serves both latex and
    // emtex.
    auto latex = [](const char *name, const char *termType, const fieldList &fields, const char *terminal) {
        QTest::addRow("latex.%s", name) << "latexEmtexOp" << termType << fields << terminal;
    };
    latex("defaults", "latex", {}, "latex default");
    latex("emtexDefaults", "emtex", {}, "emtex default");
    // ComboBox_2 is left at its first item, so the size 10 appears although the row never sets it.
    latex("courier10", "latex", {{"ComboBox_1", "courier"}}, "latex courier 10");
    latex("roman12", "emtex", {{"ComboBox_1", "roman"}, {"ComboBox_2", "12"}}, "emtex roman 12");
    // A size typed in LineEdit_1 beats the one in the combo box: 9 is sent, not the preselected
    // 10.
    latex("otherSizeWins", "latex", {{"ComboBox_1", "roman"}, {"LineEdit_1", "9"}}, "latex roman 9");
    // The typed blank is kept, and together with the separator it makes two blanks before the 8.
    latex("otherSizeAsTyped", "emtex", {{"ComboBox_1", "courier"}, {"LineEdit_1", " 8"}}, "emtex courier  8");
    // With the font at "default" no size is sent at all, whether chosen or typed.
    latex("defaultFontDropsSizes", "latex", {{"ComboBox_2", "12"}, {"LineEdit_1", "9"}}, "latex default");
    // An empty type makes terminalString skip setTermType, so the string starts with the separator
    // alone.
    latex("noTermType", "", {}, " default");
    // The canvas sizes go into the terminal string, never into set size.
    auto pbm = [](const char *name, const fieldList &fields, const char *terminal) {
        QTest::addRow("pbm.%s", name) << "pbmOp"
                                      << "" << fields << terminal;
    };
    pbm("defaults", {}, "pbm small monochrome size 640,480");
    pbm("largeColor", {{"ComboBox_1", "large"}, {"ComboBox_2", "color"}}, "pbm large color size 640,480");
    pbm("mediumGray", {{"ComboBox_1", "medium"}, {"ComboBox_2", "gray"}, {"LineEdit_1", "320"}, {"LineEdit_2", "200"}},
        "pbm medium gray size 320,200");
    // Both sizes are needed for the size clause. Only the vertical one is cleared here, yet the
    // 640 still standing in LineEdit_1 goes as well.
    pbm("clearedSize", {{"LineEdit_2", ""}}, "pbm small monochrome");
    auto postscript = [](const char *name, const fieldList &fields, const char *terminal) {
        QTest::addRow("postscript.%s", name) << "psOpt"
                                             << "" << fields << terminal;
    };
    postscript("defaults", {}, "postscript default");
    // In "default" mode every other field is ignored, so the colour, the dash style, the font and
    // the width set here leave no trace.
    postscript("defaultDropsTheRest",
               {{"ComboBox_2", "color"}, {"ComboBox_3", "solid"}, {"LineEdit_1", "Times"}, {"LineEdit_3", "5"}},
               "postscript default");
    postscript("landscape", {{"ComboBox_1", "landscape"}},
               "postscript landscape monochrome dashed 'Helvetica' 14 size 10,7");
    postscript("epsColorSolid", {{"ComboBox_1", "eps"}, {"ComboBox_2", "color"}, {"ComboBox_3", "solid"}},
               "postscript eps color solid 'Helvetica' 14 size 10,7");
    // An emptied font name still sends its quotes, followed by the separator that would precede
    // the font size. The width of 10 is left alone, but without a height there is no size clause,
    // so the string ends in that blank.
    postscript("emptyFontAndSizes",
               {{"ComboBox_1", "portrait"},
                {"ComboBox_3", "solid"},
                {"LineEdit_1", ""},
                {"LineEdit_2", ""},
                {"LineEdit_4", ""}},
               "postscript portrait monochrome solid '' ");
    // Inside single quotes gnuplot reads a doubled quote as one quote character. Sent singly, the
    // apostrophe would end the font name early.
    postscript("quoteInFontName", {{"ComboBox_1", "eps"}, {"LineEdit_1", "Bitstream's Sans"}},
               "postscript eps monochrome dashed 'Bitstream''s Sans' 14 size 10,7");
}

void dialogsTest::terminalString()
{
    QFETCH(QString, dialog);
    QFETCH(QString, termType);
    QFETCH(fieldList, fields);
    QFETCH(QString, terminal);
    bridgeProbe probe;
    const auto form = makeDialog(dialog, &probe.bridge);
    // Only latexEmtexOp has a terminal type; for the other dialogs the cast gives null and the
    // step is skipped.
    if (auto *latex = qobject_cast<latexEmtexOp *>(form.get()); latex && !termType.isEmpty())
        latex->setTermType(termType.toStdString());
    fill(form.get(), fields);
    // click() runs the connected slots before it returns, even on a dialog that was never shown,
    // so the result and the bridge can be read straight away.
    child<QPushButton>(form.get(), "PushButton_1")->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(probe.bridge.getTerminal()), terminal);
    // The scale that the plot size dialog sets stays as it was.
    QCOMPARE(probe.sizeLine(), std::string("set size 0.5,0.8"));
}

void dialogsTest::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<fieldList>("fields");
    // The rows change fields that OK would act on, so a Cancel that stored them would show in at
    // least one of the checks.
    QTest::newRow("latexEmtexOp") << "latexEmtexOp" << fieldList{{"ComboBox_1", "roman"}};
    QTest::newRow("pbmOp") << "pbmOp" << fieldList{{"ComboBox_2", "color"}};
    QTest::newRow("psOpt") << "psOpt" << fieldList{{"ComboBox_1", "eps"}};
    QTest::newRow("sizeOp") << "sizeOp" << fieldList{{"LineEdit_1", "2"}, {"LineEdit_2", "3"}};
    QTest::newRow("rawGnu") << "rawGnu" << fieldList{{"MultiLineEdit_1", "set grid"}};
}

void dialogsTest::cancelStoresNothing()
{
    QFETCH(QString, dialog);
    QFETCH(fieldList, fields);
    bridgeProbe probe;
    const auto form = makeDialog(dialog, &probe.bridge);
    fill(form.get(), fields);
    child<QPushButton>(form.get(), "PushButton_2")->click();
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(probe.bridge.getTerminal(), std::string("x11"));
    // Three checks cover the different targets: the terminal string for latexEmtexOp, pbmOp and
    // psOpt, the pipe for rawGnu, whose text would go straight to gnuplot, and the size line for
    // sizeOp.
    QCOMPARE(probe.piped(), std::string());
    QCOMPARE(probe.sizeLine(), std::string("set size 0.5,0.8"));
}

void dialogsTest::plotSize_data()
{
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("sizeLine");
    QTest::newRow("bothEmpty") << ""
                               << ""
                               << "set size ";
    // One size alone is not used: the 0.5 is dropped and the line is the same as with both fields
    // empty. In gnuplot a bare "set size" restores the default scale.
    QTest::newRow("onlyHorizontal") << "0.5"
                                    << ""
                                    << "set size ";
    QTest::newRow("onlyVertical") << ""
                                  << "0.8"
                                  << "set size ";
    QTest::newRow("both") << "0.5"
                          << "0.8"
                          << "set size 0.5,0.8";
    // Nothing is trimmed or checked on the way to the size line: the blank before the 1 is kept,
    // and so is the "x".
    QTest::newRow("asTyped") << " 1"
                             << "x"
                             << "set size  1,x";
}

void dialogsTest::plotSize()
{
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    QFETCH(QString, sizeLine);
    windowFixture f;
    // No row expects 3 or 4, so a size left over from before the dialog would show up in the size
    // line.
    f.window->bridge->setHorizSize("3");
    f.window->bridge->setVertSize("4");
    // The callback must be armed before the dialog opens, since the call that opens it is followed
    // directly by checks on the outcome. A failing QVERIFY inside leaves only the lambda, though
    // Qt Test still counts the row as failed.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<sizeOp *>(modal);
        QVERIFY(dialog);
        // The fields start empty even though the bridge already holds 3 and 4: the dialog does not
        // show the stored sizes.
        QCOMPARE(dialog->LineEdit_1->text(), QString());
        QCOMPARE(dialog->LineEdit_2->text(), QString());
        fill(dialog, {{"LineEdit_1", horizontal}, {"LineEdit_2", vertical}});
        child<QPushButton>(dialog, "PushButton_1")->click();
    });
    f.window->setPlotSize();
    // Had no dialog appeared, the checks in the callback would never have run and their absence
    // would go unnoticed.
    QVERIFY(modalHelperActed());
    const QString lines = QString::fromStdString(f.plotLines());
    // The line feeds on both sides force a match of the whole line. Without them the expected "set
    // size " of the empty rows would also match "set size 0.5,0.8".
    QVERIFY2(lines.contains("\n" + sizeLine + "\n"), qPrintable(lines));
}

void dialogsTest::rawCommand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QString>("echo");
    // One line feed is added after the last line, so that gnuplot runs "replot" as well.
    QTest::newRow("twoLines") << "set grid\nreplot"
                              << "set grid\nreplot\n"
                              << "set grid\nreplot\n";
    // A line feed that is already there is not counted as the closing one; another is added, which
    // sends an empty line.
    QTest::newRow("trailingLineFeed") << "print 1\n"
                                      << "print 1\n\n"
                                      << "print 1\n\n";
    // The text has to arrive character for character: the percent signs are not taken as a format,
    // and the backslash and the t stay two characters.
    QTest::newRow("quotesPercentBackslash") << "print '%s', \"a\\tb\" # 100% \\ x"
                                            << "print '%s', \"a\\tb\" # 100% \\ x\n"
                                            << "print '%s', \"a\\tb\" # 100% \\ x\n";
    // gnuplot would read the next command as the rest of this one.
    QTest::newRow("trailingBackslashEndsTheLine") << "print 1 \\"
                                                  << "print 1 \\ \n"
                                                  << "print 1 \\ \n";
    // Nothing is sent for an empty text, not even a line feed. The message goes to the echo stream
    // alone.
    QTest::newRow("empty") << ""
                           << ""
                           << "No command given to plot!\n";
}

void dialogsTest::rawCommand()
{
    QFETCH(QString, text);
    QFETCH(QString, pipe);
    QFETCH(QString, echo);
    windowFixture f;
    auto *raw = f.window->findChild<QAction *>("fileRawGnuAction");
    QVERIFY(raw);
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<rawGnu *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->MultiLineEdit_1->toPlainText(), QString());
        // An empty QTextDocument still has one block, so 1 is the count for a blank editor.
        QCOMPARE(dialog->MultiLineEdit_1->document()->blockCount(), 1);
        QVERIFY(!dialog->MultiLineEdit_1->isReadOnly());
        QVERIFY(!dialog->MultiLineEdit_1->overwriteMode());
        // Goes in at the cursor of an editor just found empty, so the command is the row's text
        // and nothing else.
        dialog->MultiLineEdit_1->insertPlainText(text);
        child<QPushButton>(dialog, "PushButton_1")->click();
    });
    raw->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(QString::fromStdString(f.piped()), pipe);
    QCOMPARE(QString::fromStdString(f.echoed()), echo);
}

namespace {

// One main window action that opens a terminal dialog, with what to fill in and what the window
// should show afterwards.
struct launchRow {
    const char *name;
    const char *action;
    // The menu item's text, expected to be the only one checked after OK.
    const char *text;
    fieldList fields;
    const char *terminal;
};

// latex and emtex share a dialog, so the emtex row also shows that the action hands over its own
// terminal type.
const launchRow launchRows[] = {
    {"latex", "termLatexAction", "latex", {{"ComboBox_1", "courier"}}, "latex courier 10"},
    {"emtex", "termEmtexAction", "emtex", {}, "emtex default"},
    {"pbm", "termPbmAction", "pbm", {{"ComboBox_2", "gray"}}, "pbm small gray size 640,480"},
    {"postscript",
     "termPostscriptAction",
     "postscript",
     {{"ComboBox_1", "eps"}},
     "postscript eps monochrome dashed 'Helvetica' 14 size 10,7"},
};

} // namespace

void dialogsTest::launchedTerminal_data()
{
    // An index into launchRows. Each entry is used twice, for example as latex.ok and
    // latex.cancel.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    for (int i = 0; i < int(std::size(launchRows)); ++i) {
        QTest::addRow("%s.ok", launchRows[i].name) << i << true;
        QTest::addRow("%s.cancel", launchRows[i].name) << i << false;
    }
}

void dialogsTest::launchedTerminal()
{
    QFETCH(int, row);
    QFETCH(bool, accepted);
    const launchRow &r = launchRows[row];
    windowFixture f;
    taborMain &w = *f.window;
    w.bridge->setHorizSize("0.5");
    w.bridge->setVertSize("0.8");
    auto *item = w.findChild<QAction *>(r.action);
    QVERIFY(item);
    whenModal([&](QWidget *modal) {
        fill(modal, r.fields);
        child<QPushButton>(modal, accepted ? "PushButton_1" : "PushButton_2")->click();
    });
    item->trigger();
    QVERIFY(modalHelperActed());
    // Accepted: the item and the whole string; cancelled: x11 as before.
    const QString terminal = accepted ? r.terminal : "x11";
    // Compares the whole list of checked items, so a second mark left behind fails too. Triggering
    // a checkable item changes its mark before the dialog is answered, so after Cancel the mark
    // has to be back on x11.
    QCOMPARE(windowFixture::checkedItems(w.termMenu), QStringList({accepted ? r.text : "x11"}));
    QCOMPARE(w.Label_20->text(), terminal);
    // The label has to grow with its text: a string such as the one for postscript is far longer
    // than "x11" and would otherwise be cut off.
    QVERIFY(w.Label_20->width() >= w.Label_20->sizeHint().width());
    QCOMPARE(QString::fromStdString(w.bridge->getTerminal()), terminal);
    const std::string lines = f.plotLines();
    // The closing line feed makes sure that nothing follows the expected string on its line.
    QVERIFY(lines.find("set terminal " + terminal.toStdString() + "\n") != std::string::npos);
    QVERIFY(lines.find("set size 0.5,0.8\n") != std::string::npos);
}

void dialogsTest::directTerminalDropsTheOptions()
{
    windowFixture f;
    taborMain &w = *f.window;
    whenModal([](QWidget *modal) {
        fill(modal, {{"ComboBox_1", "landscape"}});
        child<QPushButton>(modal, "PushButton_1")->click();
    });
    w.termPostscriptId->trigger();
    QVERIFY(modalHelperActed());
    // Makes sure that options are in place before the next step, as otherwise there would be
    // nothing to drop.
    QVERIFY(w.Label_20->text().startsWith("postscript landscape"));
    // This item opens no dialog, so no callback is armed for it.
    w.termFigId->trigger();
    QCOMPARE(w.bridge->getTerminal(), std::string("fig"));
    QCOMPARE(w.Label_20->text(), QString("fig"));
    QCOMPARE(windowFixture::checkedItems(w.termMenu), QStringList({"fig"}));
}

void dialogsTest::secondOpeningStartsFromTheDefaults_data()
{
    QTest::addColumn<QString>("menuItem");
    // Used twice: for the values to enter and for the fields to compare, so a field not listed
    // here is not looked at.
    QTest::addColumn<fieldList>("changes");
    QTest::newRow("latex") << "termLatexAction"
                           << fieldList{{"ComboBox_1", "roman"}, {"ComboBox_2", "12"}, {"LineEdit_1", "7"}};
    QTest::newRow("pbm") << "termPbmAction" << fieldList{{"ComboBox_1", "large"}, {"LineEdit_1", "1"}};
    QTest::newRow("postscript") << "termPostscriptAction" << fieldList{{"ComboBox_1", "eps"}, {"LineEdit_1", "Times"}};
    QTest::newRow("plotSize") << "optionsPlotSizeAction" << fieldList{{"LineEdit_1", "2"}, {"LineEdit_2", "3"}};
    QTest::newRow("raw") << "fileRawGnuAction" << fieldList{{"MultiLineEdit_1", "show version"}};
}

void dialogsTest::secondOpeningStartsFromTheDefaults()
{
    QFETCH(QString, menuItem);
    QFETCH(fieldList, changes);
    windowFixture f;
    auto *item = f.window->findChild<QAction *>(menuItem);
    QVERIFY(item);
    QStringList first, second;
    auto snapshot = [](QWidget *dialog, const fieldList &fields) {
        QStringList values;
        for (const auto &field : fields) {
            auto *widget = dialog->findChild<QWidget *>(field.first);
            auto *combo = qobject_cast<QComboBox *>(widget);
            // textOf gives a combo box's full item list, as form compares it, and that stays the
            // same whichever item is chosen. The current text is what shows a changed selection.
            values << (combo ? combo->currentText() : textOf(widget));
        }
        return values;
    };
    whenModal([&](QWidget *modal) {
        // Taken before fill, so it holds the defaults. OK then stores the changes, which gives the
        // second opening something it could wrongly pick up.
        first = snapshot(modal, changes);
        fill(modal, changes);
        child<QPushButton>(modal, "PushButton_1")->click();
    });
    item->trigger();
    QVERIFY(modalHelperActed());
    whenModal([&](QWidget *modal) {
        second = snapshot(modal, changes);
        child<QPushButton>(modal, "PushButton_2")->click();
    });
    item->trigger();
    QVERIFY(modalHelperActed());
    // Two empty lists would compare equal, so this makes sure the first snapshot really holds
    // values.
    QVERIFY(!first.isEmpty());
    QCOMPARE(second, first);
}

void dialogsTest::dialogIsGoneOnceClosed()
{
    windowFixture f;
    // Each round closes one dialog with Cancel and one with OK, so both ways out are covered many
    // times over.
    for (int i = 0; i < 20; ++i) {
        pressInModal("PushButton_2");
        f.window->termPbmId->trigger();
        QVERIFY(modalHelperActed());
        pressInModal("PushButton_1");
        f.window->setPlotSize();
        QVERIFY(modalHelperActed());
    }
    // Objects released with deleteLater() go away only when their event is delivered. No event
    // loop runs at this point, so the events are sent by hand; otherwise such dialogs would still
    // be listed below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // topLevelWidgets() includes hidden windows, so a dialog that was merely hidden on closing is
    // found too.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<pbmOp *>(top) && !qobject_cast<sizeOp *>(top), top->metaObject()->className());
}

void dialogsTest::numberFieldsTakeOnlyNumbers_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // In gnuplot a semicolon starts a new command and system runs a shell command, so this must
    // not reach the terminal string. Its only digits are 1 and 4, hence the "14" expected below.
    const QString hostile = "14; system \"touch f\" #";
    QTest::newRow("postscriptFontSize") << "psOpt"
                                        << "LineEdit_2" << hostile << "14";
    QTest::newRow("postscriptFontSizeDecimal") << "psOpt"
                                               << "LineEdit_2"
                                               << "10.5pt"
                                               << "10.5";
    // The paper sizes accept a unit, unlike the font size above, which loses its "pt".
    QTest::newRow("postscriptWidthInCentimetres") << "psOpt"
                                                  << "LineEdit_3"
                                                  << "10.5cm;x"
                                                  << "10.5cm";
    // A refused key is skipped and typing goes on: 7 stays, everything up to the bracket is
    // refused, the 1 is taken, and so are the i and n of the unit. The result is "71in".
    QTest::newRow("postscriptHeightInInches") << "psOpt"
                                              << "LineEdit_4"
                                              << "7; system(1) in"
                                              << "71in";
    // Pixels are whole numbers, so the point and the comma are skipped and the digits around them
    // close up to 64051.
    QTest::newRow("pbmWidthInPixels") << "pbmOp"
                                      << "LineEdit_1"
                                      << "640.5,1"
                                      << "64051";
    QTest::newRow("pbmHeight") << "pbmOp"
                               << "LineEdit_2" << hostile << "14";
    QTest::newRow("latexFontSize") << "latexEmtexOp"
                                   << "LineEdit_1" << hostile << "14";
}

void dialogsTest::numberFieldsTakeOnlyNumbers()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    bridgeProbe probe;
    const auto form = makeDialog(dialog, &probe.bridge);
    auto *edit = child<QLineEdit>(form.get(), field.toLatin1().constData());
    // Fields such as the font size start with a default, which would otherwise be mixed with the
    // typed text.
    edit->clear();
    // Sends one key event per character, so the field judges each of them as it would a user's;
    // setText would bypass that.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    child<QPushButton>(form.get(), "PushButton_1")->click();
    QVERIFY(!QString::fromStdString(probe.bridge.getTerminal()).contains(';'));
}

void dialogsTest::decimalSignsInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The tool tip expected on the field after typing; empty where all keys were taken.
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("sent");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // The messages are expected in this English wording in the German rows as well.
    const QString oneSign = "One decimal sign only, a point or a comma: thousands take no separator.";
    const QString whole = "Only digits are taken here: a whole number, without separators.";
    const QString digits = "Only digits and one decimal sign (a point or a comma) are taken here.";
    // sent: what the terminal string holds, or the size stored.
    QTest::newRow("postscriptFontEnglishPoint") << en << "psOpt"
                                                << "LineEdit_2"
                                                << "9.5"
                                                << "9.5"
                                                << ""
                                                << "' 9.5 size";
    // The field keeps the comma as typed, but a point is sent. The expected piece begins with the
    // quote that closes the font name, so it pins the number on both sides.
    QTest::newRow("postscriptFontEnglishComma") << en << "psOpt"
                                                << "LineEdit_2"
                                                << "9,5"
                                                << "9,5"
                                                << ""
                                                << "' 9.5 size";
    QTest::newRow("postscriptFontGermanPoint") << de << "psOpt"
                                               << "LineEdit_2"
                                               << "9.5"
                                               << "9.5"
                                               << ""
                                               << "' 9.5 size";
    QTest::newRow("postscriptFontGermanComma") << de << "psOpt"
                                               << "LineEdit_2"
                                               << "9,5"
                                               << "9,5"
                                               << ""
                                               << "' 9.5 size";
    // The second sign is the one refused. What is left is read as one with three decimals, not as
    // a thousand, and the message tells the user so.
    QTest::newRow("postscriptFontGermanGrouped") << de << "psOpt"
                                                 << "LineEdit_2"
                                                 << "1.000,"
                                                 << "1.000" << oneSign << "' 1.000 size";
    QTest::newRow("postscriptWidthGermanComma") << de << "psOpt"
                                                << "LineEdit_3"
                                                << "10,5cm"
                                                << "10,5cm"
                                                << ""
                                                << "size 10.5cm,7";
    // The same rule with the signs swapped: the comma counts as the decimal sign even in English,
    // so "1,000" is sent as 1.000. The 7 after it is the default height.
    QTest::newRow("postscriptWidthEnglishGrouped") << en << "psOpt"
                                                   << "LineEdit_3"
                                                   << "1,000."
                                                   << "1,000" << oneSign << "size 1.000,7";
    // A pixel field takes no decimal sign at all, so the very first point is refused and has a
    // message of its own.
    QTest::newRow("pbmWidthGermanMark") << de << "pbmOp"
                                        << "LineEdit_1"
                                        << "1."
                                        << "1" << whole << "size 1,480";
    QTest::newRow("pbmWidthEnglishMark") << en << "pbmOp"
                                         << "LineEdit_1"
                                         << "640,"
                                         << "640" << whole << "size 640,480";
    QTest::newRow("latexEnglishComma") << en << "latexEmtexOp"
                                       << "LineEdit_1"
                                       << "10,5"
                                       << "10,5"
                                       << ""
                                       << "courier 10.5";
    QTest::newRow("latexGermanLetter") << de << "latexEmtexOp"
                                       << "LineEdit_1"
                                       << "1x"
                                       << "1" << digits << "courier 1";
    QTest::newRow("sizeGermanComma") << de << "sizeOp"
                                     << "LineEdit_1"
                                     << "0,5"
                                     << "0,5"
                                     << ""
                                     << "0.5";
    QTest::newRow("sizeEnglishPoint") << en << "sizeOp"
                                      << "LineEdit_1"
                                      << "0.5"
                                      << "0.5"
                                      << ""
                                      << "0.5";
    // A blank is refused like a letter, although fill can still put one in.
    QTest::newRow("sizeEnglishBlank") << en << "sizeOp"
                                      << "LineEdit_1"
                                      << "0.5 "
                                      << "0.5" << digits << "0.5";
    QTest::newRow("sizeGermanGrouped") << de << "sizeOp"
                                       << "LineEdit_1"
                                       << "1.0,"
                                       << "1.0" << oneSign << "1.0";
}

void dialogsTest::decimalSignsInEveryLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, why);
    QFETCH(QString, sent);
    // Named, so that it lasts to the end of the test, and declared ahead of the dialog, which is
    // therefore built after it and destroyed before it.
    const windowLocale shown(language);
    bridgeProbe probe;
    const auto form = makeDialog(dialog, &probe.bridge);
    // With the default font, or the default mode of psOpt below, the string leaves out the very
    // number under test.
    if (dialog == "latexEmtexOp")
        fill(form.get(), {{"ComboBox_1", "courier"}});
    if (dialog == "psOpt")
        fill(form.get(), {{"ComboBox_1", "landscape"}});
    auto *edit = child<QLineEdit>(form.get(), field.toLatin1().constData());
    edit->clear();
    QTest::keyClicks(edit, typed);
    // A refused keystroke is said on the field, never dropped unseen.
    QCOMPARE(edit->text(), kept);
    // In the rows with a message the refused key is the last one typed, so no later key has had a
    // chance to change the tool tip.
    QCOMPARE(edit->toolTip(), why);
    child<QPushButton>(form.get(), "PushButton_1")->click();
    // sizeOp leaves the terminal alone. Its stored width is read directly, because the vertical
    // field stays empty here and the size line would then drop the width, as plotSize shows.
    const std::string stored = dialog == "sizeOp" ? probe.bridge.settings().horizSize : probe.bridge.getTerminal();
    QVERIFY2(QString::fromStdString(stored).contains(sent), stored.c_str());
}

// Supplies main() with the QApplication that widgets need. The moc output has to be included after
// it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(dialogsTest)
#include "dialogsTest.moc"
