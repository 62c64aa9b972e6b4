// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Form of the Panels dialog, laid out by Qt layouts: the figure's layout,
// the shared X axis of stacked panels and the panels' letters.
class panelsDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit panelsDialogData(QWidget *parent = nullptr);

    QComboBox *layoutCombo = nullptr;
    QCheckBox *sharedXCheck = nullptr;
    QCheckBox *lettersCheck = nullptr;
    QLabel *noteLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
