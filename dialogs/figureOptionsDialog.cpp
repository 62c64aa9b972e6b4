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
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A column field whose 0 stands for what none means.
QSpinBox *columnSpin(const char *name, int value, const QString &none, QWidget *parent)
{
    auto *spin = dialogWidgets::named(new numberSpin<QSpinBox>(parent), name);
    // The text in none is shown at the spin box's minimum, so the lower bound must stay 0 for "no
    // column" to read as words. setValue clamps a column above 999 to 999.
    spin->setRange(0, 999);
    spin->setSpecialValueText(none);
    spin->setValue(value);
    return spin;
}

// Callers pass an enum value or a flag as current, and chosen() casts the index back, so the order
// of items has to match the order of the values.
QComboBox *choice(const char *name, const QStringList &items, int current, QWidget *parent)
{
    auto *combo = dialogWidgets::named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

} // namespace

// Keeps a copy of the given options, which chosen() later starts from. Each kind makes its own
// fields and leaves the other kinds' pointers null, so code that touches a field must first know
// the kind.
figureOptionsDialog::figureOptionsDialog(figureKinds::kind kind, const figureOptions &given, QWidget *parent,
                                         std::optional<bool> matrixOfFile)
    : QDialog(parent), what(kind), options(given), fileMatrix(matrixOfFile)
{
    setObjectName("figureOptionsDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    form = new QFormLayout;
    layout->addLayout(form);
    switch (kind) {
    case figureKinds::kind::histogram: addHistogramFields(); break;
    case figureKinds::kind::bars: addBarFields(); break;
    case figureKinds::kind::boxPlot:
        setWindowTitle(tr("Box Plot Options"));
        groupsSpin = columnSpin("groupsSpin", given.groups, tr("none: one box of all values"), this);
        addRow(tr("&Groups from the labels of column:"), groupsSpin, "groupsLabel");
        break;
    // A band has nothing to set; its dialog has only the buttons.
    case figureKinds::kind::band: setWindowTitle(tr("Band Options")); break;
    case figureKinds::kind::heatMap: addHeatMapFields(); break;
    case figureKinds::kind::contours: addContourFields(); break;
    }
    addButtons();
    // Only contour lines have levelsEdit. The first check waits until here because checkLevels
    // switches okButton, which addButtons has just made.
    if (levelsEdit)
        checkLevels();
}

// The name goes to the caption label; the field got its own when it was made.
void figureOptionsDialog::addRow(const QString &caption, QWidget *field, const char *name)
{
    form->addRow(dialogWidgets::buddyLabel(caption, field, name, this), field);
}

void figureOptionsDialog::addHistogramFields()
{
    setWindowTitle(tr("Histogram Options"));
    binsCombo = choice("binsCombo",
                       {tr("Freedman\u2013Diaconis rule: width 2 IQR / n^(1/3), from gnuplot's statistics"),
                        tr("By count"), tr("By width")},
                       int(options.bins), this);
    addRow(tr("&Bins:"), binsCombo, "binsLabel");
    binCountSpin = dialogWidgets::named(new numberSpin<QSpinBox>(this), "binCountSpin");
    binCountSpin->setRange(1, 10000);
    binCountSpin->setValue(options.binCount);
    addRow(tr("&Count:"), binCountSpin, "binCountLabel");
    binWidthSpin = dialogWidgets::named(new numberSpin<QDoubleSpinBox>(this), "binWidthSpin");
    // Six decimals make 0.000001 the smallest width that can be entered; 0 is kept for "not
    // given".
    binWidthSpin->setDecimals(6);
    binWidthSpin->setRange(0, 1e12);
    binWidthSpin->setSpecialValueText(tr("not given"));
    // The option holds the width as text. A text that does not parse shows as 0, thus as "not
    // given", and chosen() turns 0 back into an empty text.
    binWidthSpin->setValue(axesOptionTable::parsed(options.binWidth).value_or(0));
    addRow(tr("&Width:"), binWidthSpin, "binWidthLabel");
    scaleCombo = choice("scaleCombo", {tr("Counts"), tr("Percent"), tr("Density")}, int(options.normalised), this);
    addRow(tr("&Normalised as:"), scaleCombo, "scaleLabel");
    weightsSpin = columnSpin("weightsSpin", options.weights, tr("none: each value counts once"), this);
    addRow(tr("W&eights column:"), weightsSpin, "weightsLabel");
    drawnCombo = choice("drawnCombo", {tr("Boxes"), tr("Steps")}, options.steps ? 1 : 0, this);
    addRow(tr("&Drawn as:"), drawnCombo, "drawnLabel");
    connect(binsCombo, &QComboBox::currentIndexChanged, this, &figureOptionsDialog::showBins);
    // The current index was set before the connection was made, so the first state has to be set
    // by hand.
    showBins();
}

void figureOptionsDialog::addBarFields()
{
    setWindowTitle(tr("Bar Chart Options"));
    labelsSpin = columnSpin("labelsSpin", options.labels, tr("the file's column of text"), this);
    addRow(tr("&Labels column:"), labelsSpin, "labelsLabel");
    valuesEdit = dialogWidgets::named(new QLineEdit(this), "valuesEdit");
    // Typing is limited to digits and blanks, but that alone does not make a valid list: chosen()
    // still lets figureText::toColumns decide.
    valuesEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]*"), valuesEdit));
    valuesEdit->setPlaceholderText(tr("the curve's Y column; or several: 2 3 4"));
    valuesEdit->setText(QString::fromStdString(figureText::ofColumns(options.values)));
    addRow(tr("&Value columns:"), valuesEdit, "valuesLabel");
    arrangementCombo = choice("arrangementCombo", {tr("Clustered"), tr("Stacked")}, options.stacked ? 1 : 0, this);
    addRow(tr("&Arrangement:"), arrangementCombo, "arrangementLabel");
    errorsSpin = columnSpin("errorsSpin", options.errors, tr("none"), this);
    errorsSpin->setToolTip(tr("Error bars are drawn on clustered bars only"));
    addRow(tr("&Error column:"), errorsSpin, "errorsLabel");
}

void figureOptionsDialog::addHeatMapFields()
{
    setWindowTitle(tr("Heat Map Options"));
    addGridFields();
    paletteCombo =
        choice("paletteCombo",
               {tr("gnuplot's default"), tr("Viridis"), tr("Blue, white, red: signed data, white at 0"), tr("Grey")},
               int(options.colours), this);
    addRow(tr("&Palette:"), paletteCombo, "paletteLabel");
    boxLabelEdit = dialogWidgets::named(new QLineEdit(QString::fromStdString(options.boxLabel), this), "boxLabelEdit");
    boxLabelEdit->setPlaceholderText(tr("none"));
    addRow(tr("Colour box &label:"), boxLabelEdit, "boxLabelLabel");
}

void figureOptionsDialog::addContourFields()
{
    setWindowTitle(tr("Contour Lines Options"));
    addGridFields();
    // The hints below must agree with levelsOf, which splits at semicolons when the decimal sign
    // is a comma, and at commas otherwise.
    const bool comma = locale().decimalPoint() == ',';
    levelsEdit = dialogWidgets::named(new QLineEdit(this), "levelsEdit");
    levelsEdit->setPlaceholderText(comma ? tr("gnuplot's choice; or levels: -1; 0; 2,5")
                                         : tr("gnuplot's choice; or levels: -1, 0, 2.5"));
    levelsEdit->setToolTip(comma ? tr("Numbers between blanks or semicolons, with a decimal comma or point")
                                 : tr("Numbers between blanks or commas, with a decimal point"));
    // Shown with the window's decimal sign.
    levelsEdit->setText(QString::fromStdString(options.levels).replace('.', locale().decimalPoint()));
    addRow(tr("&Levels:"), levelsEdit, "levelsLabel");
    levelsNote = dialogWidgets::named(new QLabel(this), "levelsNote");
    levelsNote->setWordWrap(true);
    // The note quotes what the user typed; as plain text, a word such as <b> is shown and not
    // taken for markup.
    levelsNote->setTextFormat(Qt::PlainText);
    // A red that reads on the window's ground, light or dark.
    levelsNote->setStyleSheet(palette().color(QPalette::Window).lightness() < 128 ? "color: #ff8080"
                                                                                  : "color: #c00000");
    // Added without a caption, the note spans both columns of the form.
    form->addRow(levelsNote);
    levelLabelsCheck =
        dialogWidgets::named(new QCheckBox(tr("La&bel each line with its level"), this), "levelLabelsCheck");
    levelLabelsCheck->setChecked(options.levelLabels);
    form->addRow(levelLabelsCheck);
    // Connected after setText above, which would otherwise run checkLevels while okButton is still
    // null.
    connect(levelsEdit, &QLineEdit::textChanged, this, &figureOptionsDialog::checkLevels);
}

void figureOptionsDialog::addGridFields()
{
    matrixCheck = dialogWidgets::named(new QCheckBox(tr("Read as a &matrix of Z values"), this), "matrixCheck");
    // A value in fileMatrix means the choice is made elsewhere: the box shows it but is locked.
    // Without one, the box is the user's to set and starts from the options.
    if (fileMatrix) {
        matrixCheck->setChecked(*fileMatrix);
        matrixCheck->setEnabled(false);
        matrixCheck->setToolTip(tr("The form's data file is read as a matrix when Options > Data File says so"));
    } else {
        matrixCheck->setToolTip(tr("Each line a row of the grid, each number a Z value; rows of numbers of equal "
                                   "length are columns of x y z too, so only you can tell"));
        matrixCheck->setChecked(options.matrix);
    }
    addRow(tr("Grid:"), matrixCheck, "matrixLabel");
    zColumnSpin = columnSpin("zColumnSpin", options.zColumn, tr("the column after Y"), this);
    addRow(tr("&Z column:"), zColumnSpin, "zColumnLabel");
    connect(matrixCheck, &QCheckBox::toggled, this, &figureOptionsDialog::showGrid);
    // toggled comes only when the state changes, and the box was set before the connection, so the
    // Z column is brought into line here.
    showGrid();
}

void figureOptionsDialog::addButtons()
{
    auto *buttons = dialogWidgets::named(new QDialogButtonBox(this), "buttonBox");
    okButton = dialogWidgets::named(buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole), "okButton");
    dialogWidgets::named(buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole), "cancelButton");
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The constructor's vertical layout already holds the form, so the buttons land below it.
    layout()->addWidget(buttons);
}

// The rule uses neither number, so both boxes are disabled for it. A disabled box keeps its value,
// and chosen() stores both numbers whichever is in use.
void figureOptionsDialog::showBins()
{
    binCountSpin->setEnabled(binsCombo->currentIndex() == int(figureOptions::binning::count));
    binWidthSpin->setEnabled(binsCombo->currentIndex() == int(figureOptions::binning::width));
}

// In a matrix each number is a Z value, so there is no column to choose.
void figureOptionsDialog::showGrid() { zColumnSpin->setEnabled(!matrixCheck->isChecked()); }

void figureOptionsDialog::checkLevels()
{
    QString bad;
    // An empty field reads too: levelsOf returns an empty text, which is still a value, so OK
    // stays enabled and gnuplot chooses the levels.
    const bool reads = levelsOf(levelsEdit->text(), locale().decimalPoint().at(0), &bad).has_value();
    const bool comma = locale().decimalPoint() == ',';
    levelsNote->setText(reads ? QString()
                        : comma
                            ? tr("\u201c%1\u201d is no number: type the levels as numbers between blanks or "
                                 "semicolons, such as -1; 0; 2,5.")
                                  .arg(bad)
                            : tr("\u201c%1\u201d is no number: type the levels as numbers between blanks or commas, "
                                 "such as -1, 0, 2.5.")
                                  .arg(bad));
    levelsNote->setVisible(!reads);
    okButton->setEnabled(reads);
}

// Splits the text into words, parses each and joins the numbers with single blanks. With a decimal
// comma, "-1; 0; 2,5" gives the words -1, 0 and 2,5, and the last is parsed as 2.5. With a decimal
// point, "2,5" is two levels, 2 and 5.
std::optional<std::string> figureOptionsDialog::levelsOf(const QString &typed, QChar decimal, QString *bad)
{
    const bool comma = decimal == ',';
    // Skipping empty parts lets a separator stand at either end, and makes a blank text a list of
    // no words.
    const QStringList words = typed.split(QRegularExpression(comma ? "[\\s;]+" : "[\\s,;]+"), Qt::SkipEmptyParts);
    std::string levels;
    for (const QString &word : words) {
        // Works on a copy, so that bad can quote the word as typed. "2,5" becomes "2.5", while
        // "1.2,5" with both signs and "1,2,5" with two commas go to the parser unchanged.
        QString number = word;
        // Either decimal sign, once.
        if (comma && !(word.contains(',') && word.contains('.')) && word.count(',') <= 1)
            number.replace(',', '.');
        const auto level = axesOptionTable::parsed(number.toStdString());
        // A word that parses to an infinity or NaN is turned down as well, since a level must be
        // finite.
        if (!level || !std::isfinite(*level)) {
            if (bad)
                *bad = word;
            return std::nullopt;
        }
        levels += (levels.empty() ? "" : " ") + axesOptionTable::formatted(*level);
    }
    return levels;
}

figureOptions figureOptionsDialog::chosen() const
{
    // Starting from the given options carries the settings of the other kinds through unchanged.
    figureOptions f = options;
    switch (what) {
    case figureKinds::kind::histogram:
        f.bins = figureOptions::binning(binsCombo->currentIndex());
        f.binCount = binCountSpin->value();
        // A width of 0 is the box's "not given" and is stored as an empty text.
        f.binWidth = binWidthSpin->value() > 0 ? axesOptionTable::formatted(binWidthSpin->value()) : std::string();
        f.normalised = figureOptions::scale(scaleCombo->currentIndex());
        f.weights = weightsSpin->value();
        f.steps = drawnCombo->currentIndex() == 1;
        break;
    case figureKinds::kind::bars:
        f.labels = labelsSpin->value();
        // A list that toColumns refuses counts as none, which stands for the curve's own Y column.
        if (!figureText::toColumns(valuesEdit->text().toStdString(), f.values))
            f.values.clear();
        f.stacked = arrangementCombo->currentIndex() == 1;
        f.errors = errorsSpin->value();
        break;
    case figureKinds::kind::boxPlot: f.groups = groupsSpin->value(); break;
    case figureKinds::kind::band: break;
    case figureKinds::kind::heatMap:
    case figureKinds::kind::contours:
        // The form's file keeps its matrix choice in the Data File dialog.
        if (!fileMatrix)
            f.matrix = matrixCheck->isChecked();
        f.zColumn = zColumnSpin->value();
        // The two kinds share the grid fields and part here: a heat map has to leave before the
        // lines below, as its levelsEdit and levelLabelsCheck are null.
        if (what == figureKinds::kind::heatMap) {
            f.colours = figureOptions::palette(paletteCombo->currentIndex());
            // Blanks at the ends are dropped and inner runs become one blank, so a label of blanks
            // alone is stored as empty.
            f.boxLabel = boxLabelEdit->text().simplified().toStdString();
            break;
        }
        // OK waits for levels that read.
        f.levels = levelsOf(levelsEdit->text(), locale().decimalPoint().at(0)).value_or(options.levels);
        f.levelLabels = levelLabelsCheck->isChecked();
        break;
    }
    return f;
}
