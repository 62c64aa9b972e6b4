// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Form of the Axes and Key dialog, laid out by Qt layouts; every control
// has a mnemonic of its own.
class axesDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit axesDialogData(QWidget *parent = nullptr);

    struct logAxis {
        QCheckBox *logarithmic = nullptr;
        QDoubleSpinBox *base = nullptr;
    };
    logAxis logX;
    logAxis logY;
    logAxis logY2;
    logAxis logZ;
    // The ticks of one axis: its step and minor intervals (0 for
    // automatic), and its number format.
    struct ticks {
        QDoubleSpinBox *step = nullptr;
        QSpinBox *minor = nullptr;
        QComboBox *format = nullptr;
    };
    ticks ticksX;
    ticks ticksY;
    ticks ticksY2;
    // One page per axis, with the same mnemonics on each.
    QTabWidget *axisPages = nullptr;
    QComboBox *dateFormatX = nullptr;
    QComboBox *rotateX = nullptr;
    QLineEdit *y2Low = nullptr;
    QLineEdit *y2High = nullptr;
    QLineEdit *y2Label = nullptr;
    QRadioButton *gridNone = nullptr;
    QRadioButton *gridMajor = nullptr;
    QRadioButton *gridMinor = nullptr;
    QCheckBox *keyShown = nullptr;
    QComboBox *keyPlace = nullptr;
    QCheckBox *keyBox = nullptr;
    QSpinBox *samples = nullptr;
    QSpinBox *isosamples = nullptr;
    QRadioButton *wireframe = nullptr;
    QRadioButton *hiddenLines = nullptr;
    QRadioButton *colourMap = nullptr;
    QCheckBox *colourBox = nullptr;
    QDoubleSpinBox *lineWidth = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    // The parts of the form, top to bottom.
    QTabWidget *makeAxisPages();
    QGroupBox *makeGridGroup();
    QGroupBox *makeKeyGroup();
    QGroupBox *makeFunctionGroup();
    QGroupBox *makeSurfaceGroup();
    QDialogButtonBox *makeButtons();
    // The rows of an axis's page: its log scale (key: its option's), its
    // ticks, the X axis's dates and the Y2 axis's range and label.
    void addLogRow(QFormLayout *form, logAxis &axis, const char *prefix, const char *key);
    void addTickRows(QFormLayout *form, ticks &t, const char *prefix);
    void addDateRows(QFormLayout *form);
    void addY2Rows(QFormLayout *form);
};
