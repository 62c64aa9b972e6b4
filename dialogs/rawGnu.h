// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "rawGnuData.h"

// Hands the typed text, unchanged, to gnuplot.
class rawGnu : public rawGnuData, public bridgeUser
{
    Q_OBJECT

public:
    explicit rawGnu(QWidget *parent = nullptr, const char *name = nullptr);
    ~rawGnu() override;

public slots:
    void doCommand() override;
};
