// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "pbmOpData.h"

// Builds "pbm <font size> <colour mode> [size <h>,<v>]" and stores it as
// the bridge's terminal.
class pbmOp : public pbmOpData, public bridgeUser
{
    Q_OBJECT

public:
    explicit pbmOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~pbmOp() override;

public slots:
    void setTerm() override;
};
