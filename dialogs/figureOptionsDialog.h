// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figureKinds.h"
#include "figureOptions.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings of one curve's histogram, bar chart, box plot, heat map or
// contour lines, laid out
// by Qt layouts; only the chosen kind's fields are made.
class figureOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // fileMatrix: for a series of the form's own file, whether the Data
    // File dialog reads it as a matrix, which is chosen there.
    figureOptionsDialog(figureKinds::kind kind, const figureOptions &options, QWidget *parent = nullptr,
                        std::optional<bool> fileMatrix = std::nullopt);

    // The options shown, with the fields' choices.
    figureOptions chosen() const;

    // Contour levels as typed with the decimal sign decimal: numbers
    // between blanks, and commas where the decimal sign is a point or
    // semicolons where it is a comma (either sign read in a number). In C
    // notation between blanks; empty for none typed; none for a text that
    // is no list of numbers, with its first word that is none in bad.
    static std::optional<std::string> levelsOf(const QString &typed, QChar decimal, QString *bad = nullptr);

    QComboBox *binsCombo = nullptr;
    QSpinBox *binCountSpin = nullptr;
    QDoubleSpinBox *binWidthSpin = nullptr;
    QComboBox *scaleCombo = nullptr;
    QSpinBox *weightsSpin = nullptr;
    QComboBox *drawnCombo = nullptr;
    QSpinBox *labelsSpin = nullptr;
    QLineEdit *valuesEdit = nullptr;
    QComboBox *arrangementCombo = nullptr;
    QSpinBox *errorsSpin = nullptr;
    QSpinBox *groupsSpin = nullptr;
    QCheckBox *matrixCheck = nullptr;
    QSpinBox *zColumnSpin = nullptr;
    QComboBox *paletteCombo = nullptr;
    QLineEdit *boxLabelEdit = nullptr;
    QLineEdit *levelsEdit = nullptr;
    // Why the levels typed cannot be read; hidden while they can.
    QLabel *levelsNote = nullptr;
    QCheckBox *levelLabelsCheck = nullptr;
    QPushButton *okButton = nullptr;

private:
    void addRow(const QString &caption, QWidget *field, const char *name);
    void addHistogramFields();
    void addBarFields();
    void addHeatMapFields();
    void addContourFields();
    // The grid's fields, shared by a heat map and contour lines.
    void addGridFields();
    void addButtons();
    void showBins();
    void showGrid();
    // The note under the levels, and OK only for levels that read.
    void checkLevels();

    figureKinds::kind what;
    figureOptions options;
    std::optional<bool> fileMatrix;
    QFormLayout *form = nullptr;
};
