// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panelLayout.h"
#include "panelsDialogData.h"

#include <QString>

// The Panels dialog: shows a layout of the figure and, once accepted,
// gives it as the user left it; the curves' panels are the Curves dialog's.
class panelsDialog : public panelsDialogData
{
    Q_OBJECT

public:
    explicit panelsDialog(QWidget *parent = nullptr);
    // The name the Layout box shows for an arrangement.
    static QString nameOf(panelLayout::arrangement what);

    void showLayout(const panelLayout &layout);
    // base with the dialog's choices.
    panelLayout chosen(panelLayout base) const;

private:
    // A shared X axis is for stacked panels only.
    void layoutChanged();
};
