// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "curvesDialogData.h"

#include "colourSets.h"
#include "curveClause.h"
#include "dialogWidgets.h"
#include "figureKinds.h"
#include "numberSpin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A number field whose lowest value, or an emptied field, stands for "not
// chosen"; it reads and shows numbers as every dialog's number fields do.
template <class Spin>
Spin *optionalNumber(const char *name, double low, double high, const QString &unset, QWidget *parent)
{
    auto *spin = dialogWidgets::named(new numberSpin<Spin>(parent), name);
    spin->setRange(low, high);
    spin->setSpecialValueText(unset);
    return spin;
}

// "", "3" or "3:4": no error, one column, or low and high.
QLineEdit *errorField(const char *name, QWidget *parent)
{
    auto *edit = dialogWidgets::named(new QLineEdit(parent), name);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("([1-9][0-9]{0,2}(:[1-9][0-9]{0,2})?)?"), edit));
    edit->setPlaceholderText(curvesDialogData::tr("none, 3, or low:high 3:4"));
    return edit;
}

} // namespace

namespace {

// The names of colourSets, for the translation.
[[maybe_unused]] const char *const colourSetNames[] = {QT_TRANSLATE_NOOP("curvesDialogData", "gnuplot's sequence"),
                                                       QT_TRANSLATE_NOOP("curvesDialogData",
                                                                         "Okabe-Ito (colour-blind safe)"),
                                                       QT_TRANSLATE_NOOP("curvesDialogData", "Greys (for print)")};

} // namespace

QString curvesDialogData::figureName(const QString &word)
{
    const figureKinds::row *kind = figureKinds::find(word.toStdString());
    if (!kind)
        return QString();
    switch (kind->what) {
    case figureKinds::kind::histogram: return tr("Histogram");
    case figureKinds::kind::bars: return tr("Bar chart");
    case figureKinds::kind::boxPlot: return tr("Median box plot");
    case figureKinds::kind::band: return tr("Filled band");
    }
    return QString();
}

void curvesDialogData::addColourSetRow(QBoxLayout *listSide)
{
    colourSetCombo = dialogWidgets::named(new QComboBox(this), "colourSetCombo");
    // Each set's colours side by side, a square each.
    const int side = fontMetrics().height() * 2 / 3;
    std::size_t most = 1;
    for (const colourSets::row &set : colourSets::rows())
        most = std::max(most, set.colours.size());
    colourSetCombo->setIconSize(QSize(side * int(most), side));
    for (const colourSets::row &set : colourSets::rows()) {
        QPixmap swatches(colourSetCombo->iconSize());
        swatches.fill(Qt::transparent);
        QPainter paint(&swatches);
        for (std::size_t i = 0; i < set.colours.size(); ++i)
            paint.fillRect(side * int(i), 0, side - 1, side, QColor(QString::fromLatin1(set.colours[i])));
        paint.end();
        colourSetCombo->addItem(QIcon(swatches), tr(set.name), QString::fromLatin1(set.key));
    }
    colourSetCombo->setToolTip(tr("The colours the curves take in turn, each curve without a colour of its own"));
    auto *setRow = new QFormLayout;
    setRow->addRow(dialogWidgets::buddyLabel(tr("Colour se&quence:"), colourSetCombo, "colourSetLabel", this),
                   colourSetCombo);
    listSide->addLayout(setRow);
}

curvesDialogData::curvesDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("curvesDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto *listSide = new QVBoxLayout;
    curveList = dialogWidgets::named(new QListWidget(this), "curveList");
    curveList->setMinimumWidth(curveList->fontMetrics().averageCharWidth() * 48);
    listSide->addWidget(dialogWidgets::buddyLabel(tr("Cur&ves:"), curveList, "curveListLabel", this));
    listSide->addWidget(curveList);
    auto *listButtons = new QGridLayout;
    addFileButton = dialogWidgets::named(new QPushButton(tr("Add &File..."), this), "addFileButton");
    addFunctionButton = dialogWidgets::named(new QPushButton(tr("Add F&unction"), this), "addFunctionButton");
    removeButton = dialogWidgets::named(new QPushButton(tr("&Remove"), this), "removeButton");
    upButton = dialogWidgets::named(new QPushButton(tr("Move U&p"), this), "upButton");
    downButton = dialogWidgets::named(new QPushButton(tr("Move &Down"), this), "downButton");
    listButtons->addWidget(addFileButton, 0, 0);
    listButtons->addWidget(addFunctionButton, 0, 1);
    listButtons->addWidget(removeButton, 1, 0);
    listButtons->addWidget(upButton, 2, 0);
    listButtons->addWidget(downButton, 2, 1);
    for (QPushButton *button : {addFileButton, addFunctionButton, removeButton, upButton, downButton})
        button->setAutoDefault(false);
    listSide->addLayout(listButtons);
    addColourSetRow(listSide);
    noteLabel = dialogWidgets::named(new QLabel(this), "noteLabel");
    noteLabel->setWordWrap(true);
    listSide->addWidget(noteLabel);
    columns->addLayout(listSide, 3);

    curveGroup = dialogWidgets::named(new QGroupBox(tr("The chosen curve"), this), "curveGroup");
    auto *form = new QFormLayout(curveGroup);
    auto row = [form, this](const QString &caption, QWidget *field, const char *name) {
        form->addRow(dialogWidgets::buddyLabel(caption, field, name, curveGroup), field);
    };
    functionEdit = dialogWidgets::named(new QLineEdit(curveGroup), "functionEdit");
    row(tr("Fu&nction:"), functionEdit, "functionLabel");
    titleEdit = dialogWidgets::named(new QLineEdit(curveGroup), "titleEdit");
    titleEdit->setPlaceholderText(tr("gnuplot's own"));
    row(tr("&Title:"), titleEdit, "titleLabel");
    outOfKeyCheck = dialogWidgets::named(new QCheckBox(tr("Leave out of the &key"), curveGroup), "outOfKeyCheck");
    form->addRow(QString(), outOfKeyCheck);
    styleCombo = dialogWidgets::named(new QComboBox(curveGroup), "styleCombo");
    styleCombo->addItem(tr("The form's style"), QString());
    for (const curveClause::style &s : curveClause::styles()) {
        const QString word = QString::fromLatin1(s.word);
        const QString name = figureName(word);
        styleCombo->addItem(name.isEmpty() ? word : name, word);
    }
    row(tr("&Style:"), styleCombo, "styleLabel");
    figureLabel = dialogWidgets::named(new QLabel(curveGroup), "figureLabel");
    figureLabel->setWordWrap(true);
    figureButton = dialogWidgets::named(new QPushButton(tr("Style options..."), curveGroup), "figureButton");
    figureButton->setAutoDefault(false);
    // The note below the button: a wrapped label beside it takes the
    // height of its narrowest width and cuts its text.
    auto *figureRow = new QVBoxLayout;
    figureRow->addWidget(figureButton, 0, Qt::AlignLeft);
    figureRow->addWidget(figureLabel);
    figureCaption = dialogWidgets::buddyLabel(tr("Fi&gure:"), figureButton, "figureCaption", curveGroup);
    form->addRow(figureCaption, figureRow);
    columnsLabel = dialogWidgets::named(new QLabel(curveGroup), "columnsLabel");
    columnsLabel->setWordWrap(true);
    form->addRow(QString(), columnsLabel);
    xColumnSpin = optionalNumber<QSpinBox>("xColumnSpin", -1, 999, tr("as detected"), curveGroup);
    xColumnSpin->setToolTip(tr("0 is the row number"));
    row(tr("X colu&mn:"), xColumnSpin, "xColumnLabel");
    yColumnSpin = optionalNumber<QSpinBox>("yColumnSpin", 0, 999, tr("as detected"), curveGroup);
    row(tr("&Y column:"), yColumnSpin, "yColumnLabel");
    yErrorEdit = errorField("yErrorEdit", curveGroup);
    row(tr("Y &error columns:"), yErrorEdit, "yErrorLabel");
    xErrorEdit = errorField("xErrorEdit", curveGroup);
    row(tr("&X error columns:"), xErrorEdit, "xErrorLabel");
    axisCombo = dialogWidgets::named(new QComboBox(curveGroup), "axisCombo");
    axisCombo->addItem(tr("Y1 (left)"));
    axisCombo->addItem(tr("Y2 (right)"));
    row(tr("&Axis:"), axisCombo, "axisLabel");
    colourCombo = dialogWidgets::named(new QComboBox(curveGroup), "colourCombo");
    row(tr("Co&lour:"), colourCombo, "colourLabel");
    widthSpin = optionalNumber<QDoubleSpinBox>("widthSpin", 0, 50, tr("the Axes and Key width"), curveGroup);
    widthSpin->setDecimals(1);
    widthSpin->setSingleStep(0.5);
    row(tr("Line &width:"), widthSpin, "widthLabel");
    dashSpin = optionalNumber<QSpinBox>("dashSpin", 0, 20, tr("solid"), curveGroup);
    row(tr("Das&h type:"), dashSpin, "dashLabel");
    pointTypeSpin = optionalNumber<QSpinBox>("pointTypeSpin", -1, 100, tr("gnuplot's sequence"), curveGroup);
    row(tr("Po&int type:"), pointTypeSpin, "pointTypeLabel");
    pointSizeSpin = optionalNumber<QDoubleSpinBox>("pointSizeSpin", 0, 20, tr("gnuplot's own"), curveGroup);
    pointSizeSpin->setDecimals(1);
    pointSizeSpin->setSingleStep(0.5);
    row(tr("Point si&ze:"), pointSizeSpin, "pointSizeLabel");
    breakCheck = dialogWidgets::named(new QCheckBox(tr("&Break the line at missing values"), curveGroup), "breakCheck");
    breakCheck->setToolTip(tr("An empty field, NA, NaN or - ends the line; otherwise the line goes on over it "
                              "(NaN always ends it)"));
    form->addRow(QString(), breakCheck);
    columns->addWidget(curveGroup, 2);

    auto *buttons = dialogWidgets::named(new QDialogButtonBox(this), "buttonBox");
    okButton = dialogWidgets::named(buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole), "okButton");
    cancelButton =
        dialogWidgets::named(buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole), "cancelButton");
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
