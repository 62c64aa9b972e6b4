// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "latexEmtexOpData.h"

#include <string>

// Builds "<terminal> <font> [<size>]" for latex or emtex and stores it
// as the bridge's terminal.
class latexEmtexOp : public latexEmtexOpData, public bridgeUser
{
    Q_OBJECT

public:
    explicit latexEmtexOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~latexEmtexOp() override;

    void setTermType(std::string name);

public slots:
    void setTerm() override;

private:
    std::string termType;
};
