// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rawGnuData.h"

#include "formBuilder.h"

#include <QPushButton>

// Places a text editor above OK and Cancel and connects OK to the virtual doCommand(), so that a
// click runs the derived class's override.
rawGnuData::rawGnuData(QWidget *parent, const char *name) : QDialog(parent, formBuilder::titleBarOnly)
{
    formBuilder form(this, name);
    MultiLineEdit_1 = form.textEditor("MultiLineEdit_1", {10, 10, 380, 180});
    connect(form.okButton({70, 200, 100, 30}), &QPushButton::clicked, this, &rawGnuData::doCommand);
    form.cancelButton({230, 200, 100, 30});
    form.finish({400, 240});
}
