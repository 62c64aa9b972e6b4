// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileDialog.h"

#include "columnWords.h"
#include "dataFilePlan.h"
#include "dataFileSniffer.h"
#include "gnuBridge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

using options = dataFileOptions;

// Fills the data file form from the bridge's settings and the start of the file, and turns the
// controls back into options. start loads the stored options; after that a change in one of the
// four reading boxes goes through reread, where chosen collects the controls, the sniffer reads
// the file anew, and the columns and the preview are rebuilt from the shared file member. chosen
// compares the column controls with a plan made without column choices, so a pick equal to the
// default stays detected. The bridge is written only in accept, and it must be there before start
// runs.
template <class Choice>
struct choiceRow {
    Choice choice;
    const char *text;
};

// Detect stands first in each of these tables: the first item added to an empty QComboBox becomes
// current, so a box shows Detect when no row matches the choice it is given.
const choiceRow<options::separatorChoice> separatorRows[] = {
    {options::separatorChoice::detect, QT_TRANSLATE_NOOP("dataFileDialog", "Detect")},
    {options::separatorChoice::whitespace, QT_TRANSLATE_NOOP("dataFileDialog", "Whitespace")},
    {options::separatorChoice::comma, QT_TRANSLATE_NOOP("dataFileDialog", "Comma")},
    {options::separatorChoice::semicolon, QT_TRANSLATE_NOOP("dataFileDialog", "Semicolon")},
    {options::separatorChoice::tab, QT_TRANSLATE_NOOP("dataFileDialog", "Tab")},
    {options::separatorChoice::pipe, QT_TRANSLATE_NOOP("dataFileDialog", "Pipe (|)")},
};
const choiceRow<options::headerChoice> headerRows[] = {
    {options::headerChoice::detect, QT_TRANSLATE_NOOP("dataFileDialog", "Detect")},
    {options::headerChoice::yes, QT_TRANSLATE_NOOP("dataFileDialog", "Yes")},
    {options::headerChoice::no, QT_TRANSLATE_NOOP("dataFileDialog", "No")},
};
const choiceRow<options::decimalChoice> decimalRows[] = {
    {options::decimalChoice::detect, QT_TRANSLATE_NOOP("dataFileDialog", "Detect")},
    {options::decimalChoice::point, QT_TRANSLATE_NOOP("dataFileDialog", "Point")},
    {options::decimalChoice::comma, QT_TRANSLATE_NOOP("dataFileDialog", "Comma")},
};
const choiceRow<options::dateOrderChoice> dateOrderRows[] = {
    {options::dateOrderChoice::detect, QT_TRANSLATE_NOOP("dataFileDialog", "Detect")},
    {options::dateOrderChoice::monthFirst, QT_TRANSLATE_NOOP("dataFileDialog", "Month first")},
    {options::dateOrderChoice::dayFirst, QT_TRANSLATE_NOOP("dataFileDialog", "Day first")},
};
// In the order of dataFileLayout::skippedLine::role.
const char *const roleWords[] = {
    QT_TRANSLATE_NOOP("dataFileDialog", "comment"),
    QT_TRANSLATE_NOOP("dataFileDialog", "skipped"),
    QT_TRANSLATE_NOOP("dataFileDialog", "header"),
};

// Keeps each choice as an int in its item's data, where choiceOf finds it again whatever the
// language of the text. Items are added to those already in the box, so start is to run once for a
// dialog.
template <class Choice, std::size_t n>
void fill(QComboBox *box, const choiceRow<Choice> (&rows)[n], Choice current)
{
    for (const choiceRow<Choice> &row : rows) {
        // QT_TRANSLATE_NOOP only marks the text in the table; it is translated here, in the same
        // dataFileDialog context.
        box->addItem(dataFileDialog::tr(row.text), int(row.choice));
        if (row.choice == current)
            box->setCurrentIndex(box->count() - 1);
    }
}

// The box needs a current item: without one the data is invalid and toInt gives 0.
template <class Choice>
Choice choiceOf(const QComboBox *box)
{
    return Choice(box->currentData().toInt());
}

// A value the box does not hold leaves its current item alone. After a refill that is the first
// item: the row number for X, the first column of numbers for Z.
void select(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// The X the plan plots: a column of labels stands for the row number with them.
int shownX(const dataFilePlan &plan) { return plan.xTicLabels > 0 ? plan.xTicLabels : plan.x; }

} // namespace

dataFileDialog::dataFileDialog(QWidget *parent) : dataFileDialogData(parent)
{
    setWindowTitle(tr("Data File Options"));
}

// The plot type is looked up once here, and threeD then serves each later plan and decides whether
// Z can be chosen.
void dataFileDialog::start()
{
    const plotSettings &settings = bridge->settings();
    fileName = settings.plotFilename;
    threeD = plotSettings::threeD(settings.filePlotType);
    const dataFileOptions current = bridge->getDataFileOptions();
    fill(separatorBox, separatorRows, current.separator);
    fill(headerBox, headerRows, current.header);
    fill(decimalBox, decimalRows, current.decimal);
    fill(dateOrderBox, dateOrderRows, current.dateOrder);
    matrixCheck->setChecked(current.matrix);
    file = dataFileSniffer::sniffFile(fileName, current);
    fillColumns(current);
    fillPreview();
    // Connected only after the boxes are filled; otherwise filling them would already read the
    // file again. X, Y and Z are not connected, as they do not change how the file is split:
    // chosen reads them when it is called.
    for (QComboBox *box : {separatorBox, headerBox, decimalBox, dateOrderBox})
        connect(box, &QComboBox::currentIndexChanged, this, &dataFileDialog::reread);
}

void dataFileDialog::reread()
{
    // Taken first, while file is still the reading that the column controls were filled from:
    // chosen measures them against a plan of that file, and fillColumns clears them.
    const dataFileOptions choices = chosen();
    file = dataFileSniffer::sniffFile(fileName, choices);
    fillColumns(choices);
    fillPreview();
}

void dataFileDialog::fillColumns(const dataFileOptions &choices)
{
    const dataFilePlan plan = dataFilePlan::make(choices, file, threeD);
    xColumnBox->clear();
    yColumnList->clear();
    zColumnBox->clear();
    xColumnBox->addItem(tr("Row number"), options::rowNumber);
    for (const dataFileLayout::column &column : file.columns) {
        // Empty columns are not offered. The others can all be X, but only numbers go on to Y and
        // Z: a column of dates, one of numbers and one of text give X three entries after the row
        // number, and Y and Z one each.
        if (column.contents == dataFileLayout::kind::empty)
            continue;
        xColumnBox->addItem(columnWords::of(column), column.number);
        if (column.contents != dataFileLayout::kind::number)
            continue;
        auto *item = new QListWidgetItem(columnWords::of(column), yColumnList);
        item->setData(Qt::UserRole, column.number);
        // Not selectable, so that the tick is the only mark an item can carry; chosen reads
        // nothing else.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool plotted = std::find(plan.ys.begin(), plan.ys.end(), column.number) != plan.ys.end();
        item->setCheckState(plotted ? Qt::Checked : Qt::Unchecked);
        zColumnBox->addItem(columnWords::of(column), column.number);
    }
    select(xColumnBox, shownX(plan));
    select(zColumnBox, plan.z);
    // When the file could not be read these controls are switched off, and chosen passes over
    // them. The matrix box stays on, since its answer is kept in every state.
    const bool readable = file.status == dataFileLayout::state::ok;
    for (QWidget *control : {static_cast<QWidget *>(separatorBox), static_cast<QWidget *>(headerBox),
                             static_cast<QWidget *>(decimalBox), static_cast<QWidget *>(dateOrderBox),
                             static_cast<QWidget *>(xColumnBox), static_cast<QWidget *>(yColumnList)})
        control->setEnabled(readable);
    zColumnBox->setEnabled(readable && threeD);
    fileStatusLabel->setText(statusText());
}

void dataFileDialog::fillPreview()
{
    // Rows may differ in length, and the widest sets the table: rows of 2 and 4 cells give 4
    // columns, and the short row's last two cells get no item.
    int width = 0;
    for (const auto &row : file.rows)
        width = std::max(width, int(row.size()));
    // clear drops the items and headings but keeps the table's size, so the size is set anew, and
    // before the items, which need a cell to go into.
    previewTable->clear();
    previewTable->setRowCount(int(file.rows.size()));
    previewTable->setColumnCount(width);
    QStringList heads;
    for (int i = 0; i < width; ++i) {
        // Column numbers count from 1, the table's from 0. A column the layout does not know is
        // headed by its number.
        const dataFileLayout::column *column = file.find(i + 1);
        heads << (column ? columnWords::of(*column) : QString::number(i + 1));
    }
    previewTable->setHorizontalHeaderLabels(heads);
    skippedList->clear();
    for (const dataFileLayout::skippedLine &line : file.skipped)
        skippedList->addItem(tr(roleWords[int(line.what)]) + ": " + QString::fromStdString(line.text));
    for (int r = 0; r < int(file.rows.size()); ++r)
        for (int c = 0; c < int(file.rows[r].size()); ++c)
            previewTable->setItem(r, c, new QTableWidgetItem(QString::fromStdString(file.rows[r][c])));
}

QString dataFileDialog::statusText() const
{
    const QString name = QString::fromStdString(fileName);
    // The file name "none" counts as no file, like an empty one.
    if (name.isEmpty() || name == "none")
        return tr("No data file is chosen yet: choose one with File, Open.");
    switch (file.status) {
    case dataFileLayout::state::ok: {
        QStringList said{tr("The first rows of %1, split into columns as gnuplot will read them.").arg(name)};
        if (file.crOnly)
            said << tr("Its lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as "
                       "one line: Plot plots a copy with line feeds.");
        if (file.text == dataFileLayout::encoding::latin1)
            said << tr("It is not written in UTF-8: its text is read as Latin-1 (Windows-1252), and Plot plots a "
                       "copy in UTF-8.");
        if (!file.commentMarks.empty()) {
            // gnuplot's mark / stands for the file's //.
            QStringList marks{"#"};
            for (char mark : file.commentMarks)
                marks << (mark == '/' ? QString("//") : QString(QChar(mark)));
            said << tr("Lines that start with %1 are comments.").arg(marks.join(", "));
        }
        // The file's own line is put in by the last arg, so that a % and digit within it are not
        // taken for a place still to be filled.
        if (file.mixedDates)
            said << tr("Column %1 holds dates in more than one form, which no one time format reads, as on line "
                       "%2: %3. It is taken as text.")
                        .arg(file.mixedDates->column)
                        .arg(file.mixedDates->lineNumber)
                        .arg(QString::fromStdString(file.mixedDates->line));
        for (const dataFileLayout::column &column : file.columns)
            if (column.orderOpen) {
                // Whichever mark comes first in the format tells the order: in %m/%d/%Y they stand
                // at 0 and 3, so month first; in %d/%m/%Y at 3 and 0, so day first.
                const bool monthFirst = column.timeFormat.find("%m") < column.timeFormat.find("%d");
                said << (monthFirst ? tr("The dates of column %1 could be read either way round: they are read "
                                         "month first. Date order changes it.")
                                    : tr("The dates of column %1 could be read either way round: they are read "
                                         "day first. Date order changes it."))
                            .arg(column.number);
            }
        return said.join("\n");
    }
    case dataFileLayout::state::missing: return tr("%1 does not exist. Plot will use gnuplot's defaults.").arg(name);
    case dataFileLayout::state::unreadable: return tr("%1 cannot be read. Plot will use gnuplot's defaults.").arg(name);
    case dataFileLayout::state::empty: return tr("%1 holds no data lines. Plot will use gnuplot's defaults.").arg(name);
    case dataFileLayout::state::binary: return tr("%1 is not a text file. Plot will use gnuplot's defaults.").arg(name);
    }
    return QString();
}

dataFileOptions dataFileDialog::chosen() const
{
    dataFileOptions choices;
    // Kept whatever the file's state: it says how the file is meant.
    choices.matrix = matrixCheck->isChecked();
    // The remaining controls say nothing about a file that was not read, so those options keep
    // their initial values.
    if (file.status != dataFileLayout::state::ok)
        return choices;
    choices.separator = choiceOf<options::separatorChoice>(separatorBox);
    choices.header = choiceOf<options::headerChoice>(headerBox);
    choices.decimal = choiceOf<options::decimalChoice>(decimalBox);
    choices.dateOrder = choiceOf<options::dateOrderChoice>(dateOrderBox);
    // What the file would get by itself stays "detected", so that it follows the file.
    const dataFilePlan defaults = dataFilePlan::make(choices, file, threeD);
    // The defaults were planned before any column was set in choices, so they are the file's own.
    // With a default X of 1, picking 2 is stored and leaving 1 is not. The index check keeps the 0
    // of an empty box from passing for a column.
    const int x = xColumnBox->currentData().toInt();
    if (xColumnBox->currentIndex() >= 0 && x != shownX(defaults))
        choices.xColumn = x;
    // Collected in the order of the list, which is that of the file's columns, and compared as a
    // sequence: with defaults 2 and 3, unticking 3 leaves 2 alone, which differs and is stored.
    std::vector<int> ys;
    for (int i = 0; i < yColumnList->count(); ++i)
        if (yColumnList->item(i)->checkState() == Qt::Checked)
            ys.push_back(yColumnList->item(i)->data(Qt::UserRole).toInt());
    // Y follows the file only while X does.
    if (ys != defaults.ys || choices.xColumn != options::detected)
        choices.yColumns = ys;
    const int z = zColumnBox->currentData().toInt();
    if (threeD && zColumnBox->currentIndex() >= 0 && z != defaults.z)
        choices.zColumn = z;
    return choices;
}

void dataFileDialog::accept()
{
    // Stored before the base class closes the dialog, so the options are in place when its
    // finishing signals go out.
    bridge->setDataFileOptions(chosen());
    dataFileDialogData::accept();
}
