#include "exportDialogData.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exportFormat.h"

namespace {

template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *buddyLabel(const QString &text, QWidget *buddy, const char *name)
{
    auto *label = named(new QLabel(text), name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

exportDialogData::exportDialogData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("exportDialog");
    setModal(true);

    fileEdit = named(new QLineEdit, "exportFileEdit");
    fileEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    browseButton = named(new QPushButton(tr("&Browse...")), "exportBrowseButton");
    browseButton->setAutoDefault(false);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    formatBox = named(new QComboBox, "exportFormatBox");

    widthBox = named(new QDoubleSpinBox, "exportWidthBox");
    heightBox = named(new QDoubleSpinBox, "exportHeightBox");
    unitBox = named(new QComboBox, "exportUnitBox");

    resolutionBox = named(new QComboBox, "exportResolutionBox");
    resolutionBox->setEditable(true);
    resolutionBox->setInsertPolicy(QComboBox::NoInsert);
    resolutionBox->setValidator(new QIntValidator(exportFormat::smallestDpi, exportFormat::largestDpi, resolutionBox));
    for (int dpi : {96, 150, 300, 600})
        resolutionBox->addItem(QString::number(dpi));
    auto *resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(resolutionBox);
    resolutionRow->addWidget(named(new QLabel(tr("dpi")), "exportDpiLabel"));
    resolutionRow->addStretch();

    fontSizeBox = named(new QDoubleSpinBox, "exportFontSizeBox");
    fontSizeBox->setRange(1, 200);
    fontSizeBox->setDecimals(1);
    fontSizeBox->setSuffix(tr(" pt"));
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontSizeBox);
    fontRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(buddyLabel(tr("&File name:"), fileEdit, "exportFileLabel"), fileRow);
    form->addRow(buddyLabel(tr("F&ormat:"), formatBox, "exportFormatLabel"), formatBox);
    form->addRow(buddyLabel(tr("&Width:"), widthBox, "exportWidthLabel"), widthBox);
    form->addRow(buddyLabel(tr("&Height:"), heightBox, "exportHeightLabel"), heightBox);
    form->addRow(buddyLabel(tr("&Unit:"), unitBox, "exportUnitLabel"), unitBox);
    resolutionLabel = buddyLabel(tr("&Resolution:"), resolutionBox, "exportResolutionLabel");
    form->addRow(resolutionLabel, resolutionRow);
    form->addRow(buddyLabel(tr("Font si&ze:"), fontSizeBox, "exportFontSizeLabel"), fontRow);

    auto *buttons = named(new QDialogButtonBox, "exportButtons");
    exportButton = named(buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole), "exportButton");
    exportButton->setDefault(true);
    cancelButton = named(buttons->addButton(QDialogButtonBox::Cancel), "exportCancelButton");

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, &exportDialogData::browse);
    connect(fileEdit, &QLineEdit::textEdited, this, &exportDialogData::fileEdited);
    connect(fileEdit, &QLineEdit::textChanged, this, &exportDialogData::checkInput);
    connect(formatBox, &QComboBox::currentIndexChanged, this, &exportDialogData::formatChosen);
    connect(unitBox, &QComboBox::currentIndexChanged, this, &exportDialogData::unitChosen);
    connect(resolutionBox, &QComboBox::currentTextChanged, this, &exportDialogData::checkInput);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTabOrder(fileEdit, browseButton);
}
