// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPlainTextEdit;

// Form of the raw command dialog.
class rawGnuData : public QDialog
{
    Q_OBJECT

public:
    explicit rawGnuData(QWidget *parent = nullptr, const char *name = nullptr);

    QPlainTextEdit *MultiLineEdit_1;

public slots:
    virtual void doCommand() {}
};
