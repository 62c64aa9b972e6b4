// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "psOptData.h"

#include "formBuilder.h"
#include "numericField.h"

#include <QPushButton>

// Builds the PostScript form, limits what its numeric fields accept, and connects OK to a virtual
// slot that the derived class fills in. The starting values make a complete set of options as they
// stand.
psOptData::psOptData(QWidget *parent, const char *name) : QDialog(parent, formBuilder::titleBarOnly)
{
    formBuilder form(this, name);
    form.label("Label_1", {10, 10, 40, 30}, tr("Mode:"));
    // While "default" is chosen, psOpt::setTerm() sends none of the fields below.
    ComboBox_1 = form.comboBox("ComboBox_1", {60, 10, 100, 30}, {"default", "landscape", "portrait", "eps"}, 4);
    form.label("Label_2", {10, 50, 40, 30}, tr("Color:"));
    ComboBox_2 = form.comboBox("ComboBox_2", {60, 50, 100, 30}, {"monochrome", "color"}, 10);
    form.label("Label_3", {10, 90, 50, 30}, tr("Dashed:"));
    ComboBox_3 = form.comboBox("ComboBox_3", {60, 90, 100, 30}, {"dashed", "solid"}, 2);
    form.label("Label_4", {180, 10, 70, 30}, tr("Font name:"));
    // A font name is free text with no input filter, which is why psOpt quotes it before sending.
    LineEdit_1 = form.lineEdit("LineEdit_1", {250, 10, 80, 30}, "Helvetica");
    form.label("Label_5", {180, 50, 60, 30}, tr("Font size:"));
    LineEdit_2 = form.lineEdit("LineEdit_2", {250, 50, 30, 30}, "14");
    form.label("Label_6", {10, 140, 100, 30}, tr("Horizontal Size:"));
    // gnuplot reads a bare PostScript size as inches, so 10 by 7 is a page and not a bitmap; hence
    // the length kind below instead of pixels.
    LineEdit_3 = form.lineEdit("LineEdit_3", {130, 140, 30, 30}, "10");
    form.label("Label_7", {180, 140, 80, 30}, tr("Vertical size:"));
    LineEdit_4 = form.lineEdit("LineEdit_4", {280, 140, 30, 30}, "7");
    numericField::acceptOnly(LineEdit_2, numericField::kind::number);
    numericField::acceptOnly(LineEdit_3, numericField::kind::length);
    numericField::acceptOnly(LineEdit_4, numericField::kind::length);
    connect(form.okButton({40, 190, 100, 30}), &QPushButton::clicked, this, &psOptData::setTerm);
    form.cancelButton({210, 190, 100, 30});
    form.finish({340, 230});
}
