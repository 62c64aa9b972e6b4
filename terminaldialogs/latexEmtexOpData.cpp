// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "latexEmtexOpData.h"

#include "formBuilder.h"
#include "numericField.h"

#include <QLineEdit>
#include <QPushButton>

// Places the fields at fixed positions and connects OK to a virtual slot, so that a derived class
// decides what becomes of the choices.
latexEmtexOpData::latexEmtexOpData(QWidget *parent, const char *name) : QDialog(parent)
{
    formBuilder form(this, name);
    form.label("Label_1", {10, 10, 30, 30}, tr("Font:"));
    // These words go into the terminal command as they stand, so unlike the labels they are not
    // translated.
    ComboBox_1 = form.comboBox("ComboBox_1", {50, 10, 70, 28}, {"default", "courier", "roman"}, 3);
    form.label("Label_2", {130, 10, 30, 30}, tr("Size:"));
    ComboBox_2 = form.comboBox("ComboBox_2", {170, 10, 50, 30}, {"10", "11", "12"}, 3);
    form.label("Label_3", {230, 10, 40, 30}, tr("Other:"));
    LineEdit_1 = form.lineEdit("LineEdit_1", {280, 10, 30, 30});
    numericField::acceptOnly(LineEdit_1, numericField::kind::number);
    // The slot is empty in this class; typing does something only where a derived class overrides
    // it.
    connect(LineEdit_1, &QLineEdit::textChanged, this, &latexEmtexOpData::setFontSize);
    connect(form.okButton({80, 50, 60, 30}), &QPushButton::clicked, this, &latexEmtexOpData::setTerm);
    form.cancelButton({180, 50, 60, 30});
    form.finish({320, 90});
}
