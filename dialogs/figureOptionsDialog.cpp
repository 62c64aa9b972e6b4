// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureOptionsDialog.h"

#include "axesOptionTable.h"
#include "dialogWidgets.h"
#include "figureText.h"
#include "numberSpin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A column field whose 0 stands for what none means.
QSpinBox *columnSpin(const char *name, int value, const QString &none, QWidget *parent)
{
    auto *spin = dialogWidgets::named(new numberSpin<QSpinBox>(parent), name);
    spin->setRange(0, 999);
    spin->setSpecialValueText(none);
    spin->setValue(value);
    return spin;
}

QComboBox *choice(const char *name, const QStringList &items, int current, QWidget *parent)
{
    auto *combo = dialogWidgets::named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

} // namespace

figureOptionsDialog::figureOptionsDialog(figureKinds::kind kind, const figureOptions &given, QWidget *parent)
    : QDialog(parent), what(kind), options(given)
{
    setObjectName("figureOptionsDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto row = [form, this](const QString &caption, QWidget *field, const char *name) {
        form->addRow(dialogWidgets::buddyLabel(caption, field, name, this), field);
    };
    switch (kind) {
    case figureKinds::kind::histogram: {
        setWindowTitle(tr("Histogram Options"));
        binsCombo = choice("binsCombo",
                           {tr("Freedman\u2013Diaconis rule: width 2 IQR / n^(1/3), from gnuplot's statistics"),
                            tr("By count"), tr("By width")},
                           int(given.bins), this);
        row(tr("&Bins:"), binsCombo, "binsLabel");
        binCountSpin = dialogWidgets::named(new numberSpin<QSpinBox>(this), "binCountSpin");
        binCountSpin->setRange(1, 10000);
        binCountSpin->setValue(given.binCount);
        row(tr("&Count:"), binCountSpin, "binCountLabel");
        binWidthSpin = dialogWidgets::named(new numberSpin<QDoubleSpinBox>(this), "binWidthSpin");
        binWidthSpin->setDecimals(6);
        binWidthSpin->setRange(0, 1e12);
        binWidthSpin->setSpecialValueText(tr("not given"));
        binWidthSpin->setValue(axesOptionTable::parsed(given.binWidth).value_or(0));
        row(tr("&Width:"), binWidthSpin, "binWidthLabel");
        scaleCombo = choice("scaleCombo", {tr("Counts"), tr("Percent"), tr("Density")}, int(given.normalised), this);
        row(tr("&Normalised as:"), scaleCombo, "scaleLabel");
        weightsSpin = columnSpin("weightsSpin", given.weights, tr("none: each value counts once"), this);
        row(tr("W&eights column:"), weightsSpin, "weightsLabel");
        drawnCombo = choice("drawnCombo", {tr("Boxes"), tr("Steps")}, given.steps ? 1 : 0, this);
        row(tr("&Drawn as:"), drawnCombo, "drawnLabel");
        connect(binsCombo, &QComboBox::currentIndexChanged, this, &figureOptionsDialog::showBins);
        showBins();
        break;
    }
    case figureKinds::kind::bars:
        setWindowTitle(tr("Bar Chart Options"));
        labelsSpin = columnSpin("labelsSpin", given.labels, tr("the file's column of text"), this);
        row(tr("&Labels column:"), labelsSpin, "labelsLabel");
        valuesEdit = dialogWidgets::named(new QLineEdit(this), "valuesEdit");
        valuesEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]*"), valuesEdit));
        valuesEdit->setPlaceholderText(tr("the curve's Y column; or several: 2 3 4"));
        valuesEdit->setText(QString::fromStdString(figureText::ofColumns(given.values)));
        row(tr("&Value columns:"), valuesEdit, "valuesLabel");
        arrangementCombo = choice("arrangementCombo", {tr("Clustered"), tr("Stacked")}, given.stacked ? 1 : 0, this);
        row(tr("&Arrangement:"), arrangementCombo, "arrangementLabel");
        errorsSpin = columnSpin("errorsSpin", given.errors, tr("none"), this);
        errorsSpin->setToolTip(tr("Error bars are drawn on clustered bars only"));
        row(tr("&Error column:"), errorsSpin, "errorsLabel");
        break;
    case figureKinds::kind::boxPlot:
        setWindowTitle(tr("Box Plot Options"));
        groupsSpin = columnSpin("groupsSpin", given.groups, tr("none: one box of all values"), this);
        row(tr("&Groups from the labels of column:"), groupsSpin, "groupsLabel");
        break;
    case figureKinds::kind::band: setWindowTitle(tr("Band Options")); break;
    case figureKinds::kind::heatMap:
        setWindowTitle(tr("Heat Map Options"));
        addGridFields(row);
        paletteCombo = choice("paletteCombo",
                              {tr("gnuplot's default"), tr("Viridis"), tr("Blue, white, red: signed data, white at 0"),
                               tr("Grey")},
                              int(given.colours), this);
        row(tr("&Palette:"), paletteCombo, "paletteLabel");
        boxLabelEdit =
            dialogWidgets::named(new QLineEdit(QString::fromStdString(given.boxLabel), this), "boxLabelEdit");
        boxLabelEdit->setPlaceholderText(tr("none"));
        row(tr("Colour box &label:"), boxLabelEdit, "boxLabelLabel");
        break;
    case figureKinds::kind::contours: {
        setWindowTitle(tr("Contour Lines Options"));
        addGridFields(row);
        levelsEdit = dialogWidgets::named(new QLineEdit(this), "levelsEdit");
        levelsEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[-+0-9.,eE ]*"), levelsEdit));
        levelsEdit->setPlaceholderText(tr("gnuplot's choice; or levels: -1 0 2,5"));
        // Shown with the window's decimal sign; either sign is taken.
        levelsEdit->setText(QString::fromStdString(given.levels).replace('.', locale().decimalPoint()));
        row(tr("&Levels:"), levelsEdit, "levelsLabel");
        levelLabelsCheck =
            dialogWidgets::named(new QCheckBox(tr("La&bel each line with its level"), this), "levelLabelsCheck");
        levelLabelsCheck->setChecked(given.levelLabels);
        form->addRow(levelLabelsCheck);
        break;
    }
    }
    auto *buttons = dialogWidgets::named(new QDialogButtonBox(this), "buttonBox");
    auto *ok = dialogWidgets::named(buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole), "okButton");
    dialogWidgets::named(buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole), "cancelButton");
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void figureOptionsDialog::showBins()
{
    binCountSpin->setEnabled(binsCombo->currentIndex() == int(figureOptions::binning::count));
    binWidthSpin->setEnabled(binsCombo->currentIndex() == int(figureOptions::binning::width));
}

void figureOptionsDialog::addGridFields(const std::function<void(const QString &, QWidget *, const char *)> &row)
{
    matrixCheck = dialogWidgets::named(new QCheckBox(tr("Read as a &matrix of Z values"), this), "matrixCheck");
    matrixCheck->setToolTip(tr("Each line a row of the grid, each number a Z value; rows of numbers of equal "
                               "length are columns of x y z too, so only you can tell"));
    matrixCheck->setChecked(options.matrix);
    row(tr("Grid:"), matrixCheck, "matrixLabel");
    zColumnSpin = columnSpin("zColumnSpin", options.zColumn, tr("the column after Y"), this);
    row(tr("&Z column:"), zColumnSpin, "zColumnLabel");
    connect(matrixCheck, &QCheckBox::toggled, this, &figureOptionsDialog::showGrid);
    showGrid();
}

void figureOptionsDialog::showGrid() { zColumnSpin->setEnabled(!matrixCheck->isChecked()); }

figureOptions figureOptionsDialog::chosen() const
{
    figureOptions f = options;
    switch (what) {
    case figureKinds::kind::histogram:
        f.bins = figureOptions::binning(binsCombo->currentIndex());
        f.binCount = binCountSpin->value();
        f.binWidth = binWidthSpin->value() > 0 ? axesOptionTable::formatted(binWidthSpin->value()) : std::string();
        f.normalised = figureOptions::scale(scaleCombo->currentIndex());
        f.weights = weightsSpin->value();
        f.steps = drawnCombo->currentIndex() == 1;
        break;
    case figureKinds::kind::bars:
        f.labels = labelsSpin->value();
        if (!figureText::toColumns(valuesEdit->text().toStdString(), f.values))
            f.values.clear();
        f.stacked = arrangementCombo->currentIndex() == 1;
        f.errors = errorsSpin->value();
        break;
    case figureKinds::kind::boxPlot: f.groups = groupsSpin->value(); break;
    case figureKinds::kind::band: break;
    case figureKinds::kind::heatMap:
        f.matrix = matrixCheck->isChecked();
        f.zColumn = zColumnSpin->value();
        f.colours = figureOptions::palette(paletteCombo->currentIndex());
        f.boxLabel = boxLabelEdit->text().simplified().toStdString();
        break;
    case figureKinds::kind::contours: {
        f.matrix = matrixCheck->isChecked();
        f.zColumn = zColumnSpin->value();
        const std::string levels = levelsEdit->text().replace(',', '.').simplified().toStdString();
        f.levels = figureText::toLevels(levels) ? levels : std::string();
        f.levelLabels = levelLabelsCheck->isChecked();
        break;
    }
    }
    return f;
}
