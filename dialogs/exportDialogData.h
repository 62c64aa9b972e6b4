// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Form of the Export Plot dialog, laid out by Qt's layouts.
class exportDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit exportDialogData(QWidget *parent = nullptr);

    QLineEdit *fileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QComboBox *formatBox = nullptr;
    QDoubleSpinBox *widthBox = nullptr;
    QDoubleSpinBox *heightBox = nullptr;
    QComboBox *unitBox = nullptr;
    QLabel *resolutionLabel = nullptr;
    QComboBox *resolutionBox = nullptr;
    QDoubleSpinBox *fontSizeBox = nullptr;
    QLabel *problemLabel = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *cancelButton = nullptr;

public slots:
    // Being virtual, these slots can be connected by their names in this class and still run a
    // subclass's override.
    virtual void browse() {}
    virtual void fileEdited(const QString &) {}
    virtual void formatChosen(int) {}
    virtual void unitChosen(int) {}
    virtual void checkInput() {}

private:
    void makeFields();
    // The fields with their captions, in the focus order.
    QFormLayout *fieldRows();
    QDialogButtonBox *makeButtons();
    void connectFields();
};
