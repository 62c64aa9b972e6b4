// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rawGnu.h"

#include "gnuBridge.h"

#include <QPlainTextEdit>

// Sends the editor's whole text through the bridge, then accepts the dialog; the bridge must be
// set before doCommand() runs.
rawGnu::rawGnu(QWidget *parent, const char *name) : rawGnuData(parent, name)
{
    setWindowTitle(tr("Raw Gnuplot Command"));
}

rawGnu::~rawGnu() = default;

void rawGnu::doCommand()
{
    bridge->doRawCommand(MultiLineEdit_1->toPlainText().toStdString());
    accept();
}
