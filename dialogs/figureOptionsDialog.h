// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figureKinds.h"
#include "figureOptions.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// The settings of one curve's histogram, bar chart, box plot, heat map or
// contour lines, laid out
// by Qt layouts; only the chosen kind's fields are made.
class figureOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    figureOptionsDialog(figureKinds::kind kind, const figureOptions &options, QWidget *parent = nullptr);

    // The options shown, with the fields' choices.
    figureOptions chosen() const;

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
    QCheckBox *levelLabelsCheck = nullptr;

private:
    void showBins();
    // The grid's fields, shared by a heat map and contour lines.
    void addGridFields(const std::function<void(const QString &, QWidget *, const char *)> &row);
    void showGrid();

    figureKinds::kind what;
    figureOptions options;
};
