// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileDialogData.h"

#include "dialogWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the data file dialog's form and leaves it without data: the boxes, lists and table are
// created empty, set in captioned rows between the status text and the buttons, and filled by the
// derived class. Sizes are reckoned from the font, so the form scales with it. OK and Cancel lead
// to the dialog's virtual accept and reject, so an override in a derived class runs.
dataFileDialogData::dataFileDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("dataFileDialog");
    fileStatusLabel = dialogWidgets::named(new QLabel(this), "fileStatusLabel");
    fileStatusLabel->setWordWrap(true);
    // The status text quotes file names and a line of the file, which must appear as they are and
    // not be read as markup.
    fileStatusLabel->setTextFormat(Qt::PlainText);
    separatorBox = dialogWidgets::named(new QComboBox(this), "separatorBox");
    headerBox = dialogWidgets::named(new QComboBox(this), "headerBox");
    decimalBox = dialogWidgets::named(new QComboBox(this), "decimalBox");
    dateOrderBox = dialogWidgets::named(new QComboBox(this), "dateOrderBox");
    xColumnBox = dialogWidgets::named(new QComboBox(this), "xColumnBox");
    yColumnList = dialogWidgets::named(new QListWidget(this), "yColumnList");
    // Limits the list to about seven lines of text, so that a file with many columns makes it
    // scroll and not push the form taller.
    yColumnList->setMaximumHeight(fontMetrics().height() * 7);
    zColumnBox = dialogWidgets::named(new QComboBox(this), "zColumnBox");
    matrixCheck = dialogWidgets::named(new QCheckBox(tr("Read as a &matrix of Z values"), this), "matrixCheck");
    matrixCheck->setToolTip(tr("For a heat map or contour lines of this file: each line a row of the grid, each "
                               "number a Z value. Rows of numbers of equal length are columns too, so only you can "
                               "tell; a plot of its columns reads them as ever."));
    skippedList = dialogWidgets::named(new QListWidget(this), "skippedList");
    skippedList->setMaximumHeight(fontMetrics().height() * 5);
    previewTable = dialogWidgets::named(new QTableWidget(this), "previewTable");
    // The cells only show what was read; typing in them would not change the file.
    previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    previewTable->setWordWrap(false);
    // Room for a few columns of a typical file, with rows of one text line.
    previewTable->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    // A font 16 pixels high gives rows of 22.
    previewTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto *choices = new QFormLayout;
    // The label is made by hand to carry an object name of its own. The buddy makes the caption's
    // mnemonic move the focus to the field; each letter after an & is used once in this form, so a
    // new row needs a free one.
    auto row = [this, choices](const QString &text, QWidget *field, const char *labelName) {
        auto *label = dialogWidgets::named(new QLabel(text, this), labelName);
        label->setBuddy(field);
        choices->addRow(label, field);
    };
    row(tr("&Separator:"), separatorBox, "separatorLabel");
    row(tr("&Header line:"), headerBox, "headerLabel");
    row(tr("&Decimal sign:"), decimalBox, "decimalLabel");
    row(tr("Date o&rder:"), dateOrderBox, "dateOrderLabel");
    row(tr("&X column:"), xColumnBox, "xColumnLabel");
    row(tr("&Y columns:"), yColumnList, "yColumnLabel");
    row(tr("&Z column:"), zColumnBox, "zColumnLabel");
    // This caption has no mnemonic because the check box has its own, on the m of matrix.
    row(tr("Grid:"), matrixCheck, "matrixLabel");
    row(tr("Lines &before the data:"), skippedList, "skippedLabel");
    row(tr("&Preview:"), previewTable, "previewLabel");

    buttons =
        dialogWidgets::named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
    // The button box makes these two itself, so their names and texts are set afterwards; the
    // texts carry the form's own mnemonics.
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The choices layout has no parent until addLayout hands it to this one.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileStatusLabel);
    layout->addLayout(choices);
    layout->addWidget(buttons);
}
