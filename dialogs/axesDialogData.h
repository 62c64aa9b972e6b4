#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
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
    logAxis logZ;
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
};
