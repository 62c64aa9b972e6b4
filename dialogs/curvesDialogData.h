// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QKeyEvent;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// Form of the Curves dialog, laid out by Qt layouts: the list of curves
// with its buttons, and the chosen curve's choices; every control has a
// mnemonic of its own.
class curvesDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit curvesDialogData(QWidget *parent = nullptr);
    // The name the Style box shows for a figure's style word; empty for another word.
    static QString figureName(const QString &word);

    QListWidget *curveList = nullptr;
    QPushButton *addFileButton = nullptr;
    QPushButton *addFunctionButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    // What the dialog has to say about a file it did not add.
    QLabel *noteLabel = nullptr;

    QGroupBox *curveGroup = nullptr;
    QLineEdit *functionEdit = nullptr;
    QLineEdit *titleEdit = nullptr;
    QCheckBox *outOfKeyCheck = nullptr;
    QComboBox *styleCombo = nullptr;
    // What a figure style (a histogram, bars, a box plot, a band) draws,
    // and the button to its own settings; shown only for those styles.
    QLabel *figureCaption = nullptr;
    QLabel *figureLabel = nullptr;
    QPushButton *figureButton = nullptr;
    QLabel *columnsLabel = nullptr;
    QSpinBox *xColumnSpin = nullptr;
    QSpinBox *yColumnSpin = nullptr;
    QLineEdit *yErrorEdit = nullptr;
    QLineEdit *xErrorEdit = nullptr;
    QComboBox *axisCombo = nullptr;
    // The panel of a figure in panels that the curve is drawn in.
    QComboBox *panelCombo = nullptr;
    QComboBox *colourCombo = nullptr;
    // The colours every curve without its own takes in turn.
    QComboBox *colourSetCombo = nullptr;
    QDoubleSpinBox *widthSpin = nullptr;
    QSpinBox *dashSpin = nullptr;
    QSpinBox *pointTypeSpin = nullptr;
    QDoubleSpinBox *pointSizeSpin = nullptr;
    QCheckBox *breakCheck = nullptr;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A space typed within a style's name is the name's own, not the
    // opening of the list: "Median box plot" is chosen as it is typed.
    bool typedIntoStyle(const QKeyEvent *key);
    QString typed;
    QElapsedTimer sinceTyped;

    // One job each: the list with its buttons, then the chosen curve's rows
    // by what they choose (name and key, style and figure, columns and axis,
    // the look), then OK and Cancel.
    QVBoxLayout *makeListSide();
    void addNameRows(QFormLayout *form);
    void addStyleRows(QFormLayout *form);
    void addColumnRows(QFormLayout *form);
    void addLookRows(QFormLayout *form);
    QDialogButtonBox *makeButtons();
    // A captioned row of the chosen curve's group.
    void addCaptioned(QFormLayout *form, const QString &caption, QWidget *field, const char *name);
    // The colour set's box, one item of each row of colourSets.
    void addColourSetRow(QBoxLayout *listSide);
};
