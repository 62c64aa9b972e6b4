// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// Form of the postscript terminal's options dialog.
class psOptData : public QDialog
{
    Q_OBJECT

public:
    explicit psOptData(QWidget *parent = nullptr, const char *name = nullptr);

    QComboBox *ComboBox_1;
    QComboBox *ComboBox_2;
    QComboBox *ComboBox_3;
    QLineEdit *LineEdit_1;
    QLineEdit *LineEdit_2;
    QLineEdit *LineEdit_3;
    QLineEdit *LineEdit_4;

public slots:
    virtual void setTerm() {}
};
