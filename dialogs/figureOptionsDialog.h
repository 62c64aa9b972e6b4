// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figureKinds.h"
#include "figureOptions.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// The settings of one curve's histogram, bar chart or box plot, laid out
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

private:
    void showBins();

    figureKinds::kind what;
    figureOptions options;
};
