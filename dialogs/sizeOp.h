// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "sizeOpData.h"

// Stores the two sizes, as typed, as the scale of the next plot.
class sizeOp : public sizeOpData, public bridgeUser
{
    Q_OBJECT

public:
    explicit sizeOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~sizeOp() override;

public slots:
    void setSize() override;
};
