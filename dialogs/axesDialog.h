// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axesDialogData.h"
#include "gnuBridge.h"

// The Axes and Key dialog: shows a set of choices and, once accepted,
// gives the choices as the user left them.
class axesDialog : public axesDialogData
{
    Q_OBJECT

public:
    explicit axesDialog(QWidget *parent = nullptr);

    void showOptions(const axesOptions &options);
    // The choices shown now; only an accepted dialog's are meant to be kept.
    axesOptions chosen() const;
};
