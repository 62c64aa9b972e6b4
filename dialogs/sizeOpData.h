// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

// Form of the plot size dialog.
class sizeOpData : public QDialog
{
    Q_OBJECT

public:
    explicit sizeOpData(QWidget *parent = nullptr, const char *name = nullptr);

    QLineEdit *LineEdit_1;
    QLineEdit *LineEdit_2;

public slots:
    virtual void setSize() {}
};
