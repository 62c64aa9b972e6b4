// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "axesDialog.h"

#include "axesOptionTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

using radio = QRadioButton *axesDialogData::*;

// Ties one word of an option to the radio button that stands for it. Several entries share an
// option, one per word it can take.
struct radioChoice {
    std::string axesOptions::*option;
    const char *word;
    radio button;
};

// Walked in both directions: showOptions checks the button whose word is stored, chosen stores the
// word of the button checked. A new radio button needs an entry here, or it is neither shown nor
// read.
const radioChoice radioChoices[] = {
    {&axesOptions::grid, "none", &axesDialogData::gridNone},
    {&axesOptions::grid, "major", &axesDialogData::gridMajor},
    {&axesOptions::grid, "minor", &axesDialogData::gridMinor},
    {&axesOptions::surface, "wireframe", &axesDialogData::wireframe},
    {&axesOptions::surface, "hidden", &axesDialogData::hiddenLines},
    {&axesOptions::surface, "pm3d", &axesDialogData::colourMap},
};

// A check box for an option of two words.
struct checkChoice {
    std::string axesOptions::*option;
    QCheckBox *axesDialogData::*box;
    // showOptions compares with this word alone, so any other stored word shows the box unchecked,
    // and chosen then gives back the unchecked word.
    const char *checked;
    const char *unchecked;
};

const checkChoice checkChoices[] = {
    {&axesOptions::key, &axesDialogData::keyShown, "shown", "hidden"},
    {&axesOptions::keyBox, &axesDialogData::keyBox, "yes", "no"},
    {&axesOptions::colourBox, &axesDialogData::colourBox, "shown", "hidden"},
};

// Pairs an axis's log scale option with its check box and base field. One string holds both facts:
// the default means linear, anything else is the base.
struct logChoice {
    std::string axesOptions::*option;
    axesDialogData::logAxis axesDialogData::*axis;
};

const logChoice logChoices[] = {
    {&axesOptions::logScaleX, &axesDialogData::logX},
    {&axesOptions::logScaleY, &axesDialogData::logY},
    {&axesOptions::logScaleY2, &axesDialogData::logY2},
    {&axesOptions::logScaleZ, &axesDialogData::logZ},
};

// The three tick options of an axis beside the struct of fields that edits them. The Z axis has no
// tick fields, so the table below has no entry for it.
struct tickChoice {
    std::string axesOptions::*step;
    std::string axesOptions::*minor;
    std::string axesOptions::*format;
    axesDialogData::ticks axesDialogData::*fields;
};

const tickChoice tickChoices[] = {
    {&axesOptions::ticStepX, &axesOptions::minorTicsX, &axesOptions::formatX, &axesDialogData::ticksX},
    {&axesOptions::ticStepY, &axesOptions::minorTicsY, &axesOptions::formatY, &axesDialogData::ticksY},
    {&axesOptions::ticStepY2, &axesOptions::minorTicsY2, &axesOptions::formatY2, &axesDialogData::ticksY2},
};

// An editable combo of formats: its first item is "auto".
void showFormat(QComboBox *combo, const std::string &format)
{
    // Looked up by the stored format, not by the label, since the label of the first item is
    // translated. A format the list lacks goes into the edit line as it is.
    const int found = combo->findData(QString::fromStdString(format));
    if (found >= 0)
        combo->setCurrentIndex(found);
    else
        combo->setEditText(QString::fromStdString(format));
}

std::string formatOf(const QComboBox *combo)
{
    const QString text = combo->currentText();
    // Typing into the combo leaves its current index alone, so index 0 means "auto" only while the
    // text is still that item's own. With "%.3f" typed over it the index is still 0, yet the typed
    // format counts.
    if (text.isEmpty() || (combo->currentIndex() == 0 && text == combo->itemText(0)))
        return "auto";
    // Text equal to an item's label gives that item's data, so the translated word for automatic,
    // typed by hand, still becomes "auto".
    const int found = combo->findText(text);
    return (found >= 0 ? combo->itemData(found).toString() : text).toStdString();
}

// A number of the table's or "auto": 0 in the field.
std::string autoOr(double value) { return value == 0 ? std::string("auto") : axesOptionTable::formatted(value); }

// An automatic bound is an empty field, which lets the placeholder text show through.
QString boundText(const std::string &bound) { return bound == "auto" ? QString() : QString::fromStdString(bound); }

std::string boundOf(const QLineEdit *edit)
{
    // A readable number is kept as typed, apart from the outer spaces. Empty or unreadable text
    // falls back to "auto".
    const std::string text = edit->text().trimmed().toStdString();
    return axesOptionTable::parsed(text) ? text : std::string("auto");
}

double numberOf(const std::string &text, double otherwise) { return axesOptionTable::parsed(text).value_or(otherwise); }

std::string textOf(double value) { return axesOptionTable::formatted(value); }

} // namespace

// The base class has built every control by now, so they can be connected. Showing default options
// last gives the fields a defined state before a caller brings its own.
axesDialog::axesDialog(QWidget *parent) : axesDialogData(parent)
{
    setWindowTitle(tr("Axes and Key"));
    for (const logChoice &choice : logChoices) {
        const logAxis &axis = this->*choice.axis;
        connect(axis.logarithmic, &QCheckBox::toggled, axis.base, &QWidget::setEnabled);
    }
    connect(keyShown, &QCheckBox::toggled, keyPlace, &QWidget::setEnabled);
    connect(keyShown, &QCheckBox::toggled, keyBox, &QWidget::setEnabled);
    showOptions(axesOptions());
}

void axesDialog::showOptions(const axesOptions &options)
{
    // A default set serves as the yardstick for the log scales: a value that differs from it is
    // taken as a base.
    const axesOptions defaults;
    for (const logChoice &choice : logChoices) {
        const logAxis &axis = this->*choice.axis;
        const std::string &value = options.*choice.option;
        const bool logarithmic = value != defaults.*choice.option;
        axis.logarithmic->setChecked(logarithmic);
        // Set here as well as through the connection, because toggled is not emitted when the
        // check state stays the same.
        axis.base->setEnabled(logarithmic);
        axis.base->setValue(logarithmic ? numberOf(value, 10) : 10);
    }
    for (const radioChoice &choice : radioChoices)
        if (options.*choice.option == choice.word)
            (this->*choice.button)->setChecked(true);
    for (const checkChoice &choice : checkChoices)
        (this->*choice.box)->setChecked(options.*choice.option == choice.checked);
    // findData gives -1 for an unknown word, and max turns that into 0, so the first place is
    // shown.
    keyPlace->setCurrentIndex(std::max(0, keyPlace->findData(QString::fromStdString(options.keyPlace))));
    keyPlace->setEnabled(keyShown->isChecked());
    keyBox->setEnabled(keyShown->isChecked());
    // A text that is no number leaves the field at the value it already shows.
    samples->setValue(int(numberOf(options.samples, samples->value())));
    isosamples->setValue(int(numberOf(options.isosamples, isosamples->value())));
    lineWidth->setValue(numberOf(options.lineWidth, lineWidth->value()));
    for (const tickChoice &choice : tickChoices) {
        const ticks &t = this->*choice.fields;
        t.step->setValue(numberOf(options.*choice.step, 0));
        t.minor->setValue(int(numberOf(options.*choice.minor, 0)));
        showFormat(t.format, options.*choice.format);
    }
    showFormat(dateFormatX, options.dateFormatX);
    rotateX->setCurrentIndex(std::max(0, rotateX->findData(QString::fromStdString(options.rotateX))));
    y2Low->setText(boundText(options.y2Low));
    y2High->setText(boundText(options.y2High));
    y2Label->setText(QString::fromStdString(options.y2Label));
}

// The reverse of showOptions, field by field. It starts from the defaults, so an option whose
// radio buttons are all unchecked keeps its default word.
axesOptions axesDialog::chosen() const
{
    axesOptions options;
    const axesOptions defaults;
    for (const logChoice &choice : logChoices) {
        const logAxis &axis = this->*choice.axis;
        // The base is stored only while the box is checked. A base left in the disabled field of a
        // linear axis is dropped.
        options.*choice.option = axis.logarithmic->isChecked() ? textOf(axis.base->value()) : defaults.*choice.option;
    }
    for (const radioChoice &choice : radioChoices)
        if ((this->*choice.button)->isChecked())
            options.*choice.option = choice.word;
    for (const checkChoice &choice : checkChoices)
        options.*choice.option = (this->*choice.box)->isChecked() ? choice.checked : choice.unchecked;
    options.keyPlace = keyPlace->currentData().toString().toStdString();
    options.samples = textOf(samples->value());
    options.isosamples = textOf(isosamples->value());
    options.lineWidth = textOf(lineWidth->value());
    for (const tickChoice &choice : tickChoices) {
        const ticks &t = this->*choice.fields;
        options.*choice.step = autoOr(t.step->value());
        options.*choice.minor = autoOr(t.minor->value());
        options.*choice.format = formatOf(t.format);
    }
    options.dateFormatX = formatOf(dateFormatX);
    options.rotateX = rotateX->currentData().toString().toStdString();
    options.y2Low = boundOf(y2Low);
    options.y2High = boundOf(y2High);
    options.y2Label = y2Label->text().toStdString();
    // A value no row takes (a format with a line break) stays gnuplot's.
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        if (!axesOptionTable::accepts(option, options.*option.member))
            options.*option.member = option.defaultValue;
    return options;
}
