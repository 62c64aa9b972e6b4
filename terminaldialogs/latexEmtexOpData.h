// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// Form of the options dialog shared by the latex and emtex terminals.
class latexEmtexOpData : public QDialog
{
    Q_OBJECT

public:
    explicit latexEmtexOpData(QWidget *parent = nullptr, const char *name = nullptr);

    QComboBox *ComboBox_1;
    QComboBox *ComboBox_2;
    QLineEdit *LineEdit_1;

public slots:
    virtual void setTerm() {}
    virtual void setFontSize(const QString &) {}
};
