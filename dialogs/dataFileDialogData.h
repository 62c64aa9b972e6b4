// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QTableWidget;

// Form of the data file dialog: how the file is split, which columns are
// plotted, and a preview of its first rows. Laid out, unlike the older
// fixed forms, so that it grows with its contents and its font.
class dataFileDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit dataFileDialogData(QWidget *parent = nullptr);

    QLabel *fileStatusLabel;
    QComboBox *separatorBox;
    QComboBox *headerBox;
    QComboBox *decimalBox;
    QComboBox *dateOrderBox;
    QComboBox *xColumnBox;
    QListWidget *yColumnList;
    QComboBox *zColumnBox;
    // A heat map's or contour lines' reading of the file.
    QCheckBox *matrixCheck;
    QTableWidget *previewTable;
    // The lines before the data: comments, a preamble, the header.
    QListWidget *skippedList;
    QDialogButtonBox *buttons;
};
