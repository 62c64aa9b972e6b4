// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizeOpData.h"

#include "formBuilder.h"
#include "numericField.h"

#include <QPushButton>

// Places two captioned number fields over OK and Cancel, and connects OK to the virtual setSize(),
// which a derived class overrides.
sizeOpData::sizeOpData(QWidget *parent, const char *name) : QDialog(parent, formBuilder::titleBarOnly)
{
    formBuilder form(this, name);
    form.label("Label_1", {10, 10, 95, 30}, tr("Horizontal Size:"));
    LineEdit_1 = form.lineEdit("LineEdit_1", {110, 10, 30, 30});
    form.label("Label_2", {150, 10, 90, 30}, tr("Vertical Size:"), 1);
    LineEdit_2 = form.lineEdit("LineEdit_2", {240, 10, 30, 30});
    // No bounds are given, so only the form of the number is checked: 0.5 and 0,5 both pass, a
    // minus sign does not.
    numericField::acceptOnly(LineEdit_1, numericField::kind::number);
    numericField::acceptOnly(LineEdit_2, numericField::kind::number);
    connect(form.okButton({10, 50, 100, 30}), &QPushButton::clicked, this, &sizeOpData::setSize);
    form.cancelButton({170, 50, 100, 30});
    form.finish({280, 90});
}
