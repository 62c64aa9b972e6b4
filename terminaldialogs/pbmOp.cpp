// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pbmOp.h"

#include "canvasSize.h"
#include "gnuBridge.h"

#include <QComboBox>
#include <QLineEdit>

// Joins the PBM choices into one terminal string for the bridge on OK.
pbmOp::pbmOp(QWidget *parent, const char *name) : pbmOpData(parent, name) { setWindowTitle(tr("PBM Options")); }

pbmOp::~pbmOp() = default;

void pbmOp::setTerm()
{
    // No space is put before canvasSize()'s text, so it must bring its own.
    bridge->setTerminal("pbm " + ComboBox_1->currentText().toStdString() + " " +
                        ComboBox_2->currentText().toStdString() + canvasSize(LineEdit_1, LineEdit_2));
    accept();
}
