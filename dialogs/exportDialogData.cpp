// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportDialogData.h"

#include "dialogWidgets.h"
#include "gnuBridge.h"
#include "numberSpin.h"
#include "numberValidator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the widgets of a modal form that asks for an export's file, format, size, unit,
// resolution and font size, and ties their signals to virtual slots. Those slots have empty bodies
// in this class, so a subclass supplies the behaviour by overriding them. The constructor calls
// makeFields first, because fieldRows puts the widgets it makes into rows and connectFields
// connects them. Most widgets are made without a parent and get the dialog as theirs once their
// layout is part of it.
exportDialogData::exportDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("exportDialog");
    setModal(true);
    makeFields();
    // Why the size cannot be exported, when it cannot.
    problemLabel = dialogWidgets::named(new QLabel, "exportProblemLabel");
    problemLabel->setWordWrap(true);
    // Hidden explicitly, so showing the dialog does not show it; while hidden it takes no room in
    // the layout.
    problemLabel->hide();
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(fieldRows());
    whole->addWidget(problemLabel);
    whole->addWidget(makeButtons());
    // Connected last, since filling the resolution list in makeFields already changes that box's
    // text. A signal during this constructor would reach only the empty slots of this class.
    connectFields();
    setTabOrder(fileEdit, browseButton);
}

void exportDialogData::makeFields()
{
    fileEdit = dialogWidgets::named(new QLineEdit, "exportFileEdit");
    // Forty average characters of the dialog's font, so the minimum follows the font size.
    fileEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    browseButton = dialogWidgets::named(new QPushButton(tr("&Browse...")), "exportBrowseButton");
    // Push buttons in a QDialog are auto-default; without this, Enter would press Browse while it
    // has the focus.
    browseButton->setAutoDefault(false);
    formatBox = dialogWidgets::named(new QComboBox, "exportFormatBox");
    widthBox = dialogWidgets::named(new numberSpin<QDoubleSpinBox>, "exportWidthBox");
    heightBox = dialogWidgets::named(new numberSpin<QDoubleSpinBox>, "exportHeightBox");
    unitBox = dialogWidgets::named(new QComboBox, "exportUnitBox");
    resolutionBox = dialogWidgets::named(new QComboBox, "exportResolutionBox");
    resolutionBox->setEditable(true);
    // A resolution typed by hand stays in the edit field and is not added to the list.
    resolutionBox->setInsertPolicy(QComboBox::NoInsert);
    // The validator belongs to the line edit, which exists only after setEditable(true), so that
    // call has to come first.
    resolutionBox->setValidator(new numberValidator(numericField::kind::pixels,
                                                    {exportFormat::smallestDpi, exportFormat::largestDpi},
                                                    resolutionBox->lineEdit()));
    // These are suggestions; another number the validator accepts can be typed.
    for (int dpi : {96, 150, 300, 600})
        resolutionBox->addItem(QString::number(dpi));
    fontSizeBox = dialogWidgets::named(new numberSpin<QDoubleSpinBox>, "exportFontSizeBox");
    fontSizeBox->setRange(1, 200);
    fontSizeBox->setDecimals(1);
    fontSizeBox->setSuffix(tr(" pt"));
}

QFormLayout *exportDialogData::fieldRows()
{
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);
    auto *resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(resolutionBox);
    resolutionRow->addWidget(dialogWidgets::named(new QLabel(tr("dpi")), "exportDpiLabel"));
    // The stretch takes up the spare width, so the box stays next to its unit.
    resolutionRow->addStretch();
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontSizeBox);
    fontRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(dialogWidgets::buddyLabel(tr("&File name:"), fileEdit, "exportFileLabel"), fileRow);
    form->addRow(dialogWidgets::buddyLabel(tr("F&ormat:"), formatBox, "exportFormatLabel"), formatBox);
    form->addRow(dialogWidgets::buddyLabel(tr("&Width:"), widthBox, "exportWidthLabel"), widthBox);
    form->addRow(dialogWidgets::buddyLabel(tr("&Height:"), heightBox, "exportHeightLabel"), heightBox);
    form->addRow(dialogWidgets::buddyLabel(tr("&Unit:"), unitBox, "exportUnitLabel"), unitBox);
    // Kept in a member, unlike the other captions, so that it can be reached together with its
    // box.
    resolutionLabel = dialogWidgets::buddyLabel(tr("&Resolution:"), resolutionBox, "exportResolutionLabel");
    form->addRow(resolutionLabel, resolutionRow);
    form->addRow(dialogWidgets::buddyLabel(tr("Font si&ze:"), fontSizeBox, "exportFontSizeLabel"), fontRow);
    return form;
}

QDialogButtonBox *exportDialogData::makeButtons()
{
    auto *buttons = dialogWidgets::named(new QDialogButtonBox, "exportButtons");
    exportButton =
        dialogWidgets::named(buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole), "exportButton");
    // Enter in a field exports.
    exportButton->setDefault(true);
    cancelButton = dialogWidgets::named(buttons->addButton(QDialogButtonBox::Cancel), "exportCancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void exportDialogData::connectFields()
{
    connect(browseButton, &QPushButton::clicked, this, &exportDialogData::browse);
    // textEdited comes from the user's typing only, textChanged also from setText. A file name set
    // by code therefore runs checkInput but not fileEdited.
    connect(fileEdit, &QLineEdit::textEdited, this, &exportDialogData::fileEdited);
    connect(fileEdit, &QLineEdit::textChanged, this, &exportDialogData::checkInput);
    connect(formatBox, &QComboBox::currentIndexChanged, this, &exportDialogData::formatChosen);
    connect(unitBox, &QComboBox::currentIndexChanged, this, &exportDialogData::unitChosen);
    connect(resolutionBox, &QComboBox::currentTextChanged, this, &exportDialogData::checkInput);
    // textChanged comes with each change of the text, also while a number is half typed.
    for (QDoubleSpinBox *box : {widthBox, heightBox, fontSizeBox})
        connect(box, &QDoubleSpinBox::textChanged, this, &exportDialogData::checkInput);
}
