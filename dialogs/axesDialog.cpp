#include "axesDialog.h"

#include "axesOptionTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

using radio = QRadioButton *axesDialogData::*;

struct radioChoice {
    std::string axesOptions::*option;
    const char *word;
    radio button;
};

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
    const char *checked;
    const char *unchecked;
};

const checkChoice checkChoices[] = {
    {&axesOptions::key, &axesDialogData::keyShown, "shown", "hidden"},
    {&axesOptions::keyBox, &axesDialogData::keyBox, "yes", "no"},
    {&axesOptions::colourBox, &axesDialogData::colourBox, "shown", "hidden"},
};

struct logChoice {
    std::string axesOptions::*option;
    axesDialogData::logAxis axesDialogData::*axis;
};

const logChoice logChoices[] = {
    {&axesOptions::logScaleX, &axesDialogData::logX},
    {&axesOptions::logScaleY, &axesDialogData::logY},
    {&axesOptions::logScaleZ, &axesDialogData::logZ},
};

double numberOf(const std::string &text, double otherwise)
{
    return axesOptionTable::parsed(text).value_or(otherwise);
}

std::string textOf(double value)
{
    return axesOptionTable::formatted(value);
}

} // namespace

axesDialog::axesDialog(QWidget *parent)
    : axesDialogData(parent)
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
    const axesOptions defaults;
    for (const logChoice &choice : logChoices) {
        const logAxis &axis = this->*choice.axis;
        const std::string &value = options.*choice.option;
        const bool logarithmic = value != defaults.*choice.option;
        axis.logarithmic->setChecked(logarithmic);
        axis.base->setEnabled(logarithmic);
        axis.base->setValue(logarithmic ? numberOf(value, 10) : 10);
    }
    for (const radioChoice &choice : radioChoices)
        if (options.*choice.option == choice.word)
            (this->*choice.button)->setChecked(true);
    for (const checkChoice &choice : checkChoices)
        (this->*choice.box)->setChecked(options.*choice.option == choice.checked);
    keyPlace->setCurrentIndex(std::max(0, keyPlace->findData(QString::fromStdString(options.keyPlace))));
    keyPlace->setEnabled(keyShown->isChecked());
    keyBox->setEnabled(keyShown->isChecked());
    samples->setValue(int(numberOf(options.samples, samples->value())));
    isosamples->setValue(int(numberOf(options.isosamples, isosamples->value())));
    lineWidth->setValue(numberOf(options.lineWidth, lineWidth->value()));
}

axesOptions axesDialog::chosen() const
{
    axesOptions options;
    const axesOptions defaults;
    for (const logChoice &choice : logChoices) {
        const logAxis &axis = this->*choice.axis;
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
    return options;
}
