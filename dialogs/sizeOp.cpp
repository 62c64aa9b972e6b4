// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizeOp.h"

#include "gnuBridge.h"
#include "numericField.h"

#include <QLineEdit>

// Passes both sizes to the bridge as text, a comma turned into a point, then accepts; an empty
// field goes as an empty string.
sizeOp::sizeOp(QWidget *parent, const char *name) : sizeOpData(parent, name) { setWindowTitle(tr("Plot Size")); }

sizeOp::~sizeOp() = default;

void sizeOp::setSize()
{
    bridge->setHorizSize(numericField::sent(LineEdit_1));
    bridge->setVertSize(numericField::sent(LineEdit_2));
    accept();
}
