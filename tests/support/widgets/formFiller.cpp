// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formFiller.h"

#include "dataFileOptions.h"
#include "gnuBridge.h"
#include "modalHelper.h"
#include "taborMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Fills in the main window and turns its state into strings, so that a test can compare two
// states, such as before and after saving. fillEveryPart() works through widgets, menu actions and
// dialogs, and hands some choices straight to the bridge; describeForm() reads both the widgets
// and the bridge's settings back. Both take the line edits from this one list, whose order decides
// the number each edit gets.
QList<QLineEdit *> lineEdits(const taborMain &w)
{
    return {w.LineEdit_1,  w.LineEdit_2,  w.LineEdit_3,  w.LineEdit_4,  w.LineEdit_5,  w.LineEdit_6,  w.LineEdit_7,
            w.LineEdit_8,  w.LineEdit_9,  w.LineEdit_10, w.LineEdit_12, w.LineEdit_13, w.LineEdit_14, w.LineEdit_15,
            w.LineEdit_16, w.LineEdit_17, w.LineEdit_18, w.LineEdit_19, w.LineEdit_20, w.LineEdit_21, w.LineEdit_22};
}

// text with a number that tells the edits apart, within the edit's length.
QString numbered(const QString &text, int number, int longest)
{
    // The text gives way to the tag: "abcdef" with number 3 and a longest of 5 becomes "abc03".
    const QString tag = QString::number(number).rightJustified(2, '0');
    return text.left(longest - tag.size()) + tag;
}

} // namespace

void fillEveryPart(taborMain &w, const QString &text, const QString &folder)
{
    // Four modal actions are asked for in this function, each just before the trigger that opens
    // its window; a caller that wants to know whether they all acted asks modalHelperActed()
    // afterwards.
    w.CheckBox_1->setChecked(true);
    w.CheckBox_2->setChecked(true);
    const QString data = folder + "/data.dat";
    // Creates the file, empty, so that the chooser has an existing one to select.
    QFile(data).open(QIODevice::WriteOnly);
    chooseFile(data);
    w.findChild<QAction *>("fileOpenAction")->trigger();
    // What the Data File dialog hands the bridge when its choices are accepted.
    dataFileOptions options;
    options.separator = dataFileOptions::separatorChoice::semicolon;
    options.header = dataFileOptions::headerChoice::yes;
    options.decimal = dataFileOptions::decimalChoice::comma;
    options.xColumn = dataFileOptions::rowNumber;
    // Not in ascending order, and describeForm() keeps the order, so a list that came back sorted
    // would show as a difference.
    options.yColumns = {3, 2};
    options.zColumn = 4;
    w.bridge->setDataFileOptions(options);
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    int number = 0;
    // Counts from 01 to 21 by place in the list, not by object name: LineEdit_11 is not in it, so
    // LineEdit_12 gets 11.
    for (QLineEdit *edit : lineEdits(w))
        edit->setText(numbered(text, ++number, edit->maxLength()));
    w.findChild<QAction *>("fileStyleBoxesAction")->trigger();
    w.findChild<QAction *>("funcStyleStepsAction")->trigger();
    w.findChild<QAction *>("file3dAction")->trigger();
    w.findChild<QAction *>("func3dAction")->trigger();
    // Only queued here; it runs from the event loop of the dialog that the terminal's action opens
    // below.
    whenModal([](QWidget *dialog) {
        dialog->findChild<QComboBox *>("ComboBox_1")->setCurrentIndex(1);
        dialog->findChild<QLineEdit *>("LineEdit_1")->setText("Times 'Roman'");
        dialog->findChild<QPushButton *>("PushButton_1")->click();
    });
    w.termPostscriptId->trigger();
    chooseFile(folder + "/out.ps");
    w.findChild<QAction *>("optionsOutputAction")->trigger();
    whenModal([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>("LineEdit_1")->setText("0.5");
        dialog->findChild<QLineEdit *>("LineEdit_2")->setText("0.75");
        dialog->findChild<QPushButton *>("PushButton_1")->click();
    });
    w.findChild<QAction *>("optionsPlotSizeAction")->trigger();
    // What the Axes and Key dialog hands the bridge when its choices are accepted.
    plotSettings settings = w.bridge->settings();
    // A failed check returns from this function at once, leaving the settings and the window's
    // place as they were.
    QVERIFY(settings.axes.fromStrings({"logscaleY=2", "grid=minor", "keyPlace=below", "surface=pm3d", "lineWidth=2.5"})
                .empty());
    // The settings began as a copy of the bridge's own, so what the steps above set outside axes
    // goes back unchanged.
    w.bridge->setSettings(settings);
    w.move(123, 45);
}

QStringList describeForm(const taborMain &w)
{
    QStringList parts;
    for (const QLineEdit *edit : lineEdits(w))
        parts << edit->objectName() + "=" + edit->text();
    for (const QCheckBox *box : {w.CheckBox_1, w.CheckBox_2})
        parts << box->objectName() + (box->isChecked() ? " checked" : " unchecked");
    for (const QLabel *label : {w.Label_2, w.Label_18, w.Label_20})
        parts << label->objectName() + "=" + label->text();
    // Only checked items are listed, so a changed choice shows as one name in place of another.
    for (const QMenu *popup : {w.fileStyleMenu, w.funcStyleMenu, w.filePlotTypeMenu, w.funcPlotTypeMenu, w.termMenu})
        for (const QAction *item : popup->actions())
            if (item->isChecked())
                parts << item->objectName() + " checked";
    const plotSettings &s = w.bridge->settings();
    const dataFileOptions &o = s.dataFile;
    QStringList ys;
    for (int y : o.yColumns)
        ys << QString::number(y);
    // The choices are written as the numbers of their enumerators; after fillEveryPart() the
    // columns end in "y3,2 z4".
    parts << QString("data file options=%1 %2 %3 x%4 y%5 z%6")
                 .arg(int(o.separator))
                 .arg(int(o.header))
                 .arg(int(o.decimal))
                 .arg(o.xColumn)
                 .arg(ys.join(','))
                 .arg(o.zColumn)
          << QString("replot=%1").arg(w.replotAction->isChecked());
    for (const std::string &entry : s.axes.toStrings())
        parts << "axes " + QString::fromStdString(entry);
    parts << "terminal=" + QString::fromStdString(s.terminal) << "output=" + QString::fromStdString(s.output)
          << "size=" + QString::fromStdString(s.horizSize) + "," + QString::fromStdString(s.vertSize)
          << QString("position=%1,%2").arg(w.pos().x()).arg(w.pos().y());
    return parts;
}
