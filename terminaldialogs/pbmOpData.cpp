// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pbmOpData.h"

#include "formBuilder.h"
#include "numericField.h"

#include <QPushButton>

// Builds the PBM form with a usable starting value in each field, and leaves the meaning of OK to
// the derived class through a virtual slot.
pbmOpData::pbmOpData(QWidget *parent, const char *name) : QDialog(parent, formBuilder::titleBarOnly)
{
    formBuilder form(this, name);
    form.label("Label_1", {10, 10, 60, 30}, tr("Font size:"));
    // The entries are gnuplot's own option words, sent unchanged, so they must stay untranslated.
    ComboBox_1 = form.comboBox("ComboBox_1", {80, 10, 100, 30}, {"small", "medium", "large"}, 3);
    form.label("Label_2", {10, 50, 70, 30}, tr("Colormode:"));
    ComboBox_2 = form.comboBox("ComboBox_2", {80, 50, 100, 30}, {"monochrome", "gray", "color"}, 3);
    form.label("Label_4", {210, 10, 100, 30}, tr("Horizontal Size:"));
    LineEdit_1 = form.lineEdit("LineEdit_1", {310, 10, 40, 30}, "640");
    form.label("Label_5", {210, 50, 80, 30}, tr("Vertical Size:"));
    LineEdit_2 = form.lineEdit("LineEdit_2", {310, 50, 40, 30}, "480");
    // Both sizes take the same kind, whole pixels for a bitmap, as they are sent together as one
    // canvas size.
    numericField::acceptOnly(LineEdit_1, numericField::kind::pixels);
    numericField::acceptOnly(LineEdit_2, numericField::kind::pixels);
    // The call is virtual: a click runs pbmOp's setTerm().
    connect(form.okButton({80, 90, 100, 30}), &QPushButton::clicked, this, &pbmOpData::setTerm);
    form.cancelButton({210, 90, 100, 30});
    form.finish({360, 130});
}
