// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "psOptData.h"

// Builds "postscript default", or "postscript <mode> <colour> <dashes>
// '<font>' <font size> [size <h>,<v>]", and stores it as the bridge's
// terminal.
class psOpt : public psOptData, public bridgeUser
{
    Q_OBJECT

public:
    explicit psOpt(QWidget *parent = nullptr, const char *name = nullptr);
    ~psOpt() override;

public slots:
    void setTerm() override;
};
