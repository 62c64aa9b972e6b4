// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "psOpt.h"

#include "canvasSize.h"
#include "gnuBridge.h"
#include "gnuplotString.h"
#include "numericField.h"

#include <QComboBox>
#include <QLineEdit>

// Joins the PostScript choices into one terminal string for the bridge on OK; in default mode the
// other fields are ignored.
psOpt::psOpt(QWidget *parent, const char *name) : psOptData(parent, name) { setWindowTitle(tr("Postscript Options")); }

psOpt::~psOpt() = default;

void psOpt::setTerm()
{
    const std::string mode = ComboBox_1->currentText().toStdString();
    std::string terminal = "postscript " + mode;
    // gnuplot takes no further option after "default".
    if (mode != "default") {
        // The order is fixed by gnuplot's syntax. Landscape with the form's font and size, color
        // and solid gives "postscript landscape color solid 'Helvetica' 14", then the canvas size.
        terminal += " " + ComboBox_2->currentText().toStdString() + " " + ComboBox_3->currentText().toStdString() +
                    " " + gnuplotString::quoted(LineEdit_1->text().toStdString()) + " " +
                    numericField::sent(LineEdit_2) + canvasSize(LineEdit_3, LineEdit_4);
    }
    // Stored before accept(), so whoever reacts to the closing dialog finds the new terminal.
    bridge->setTerminal(terminal);
    accept();
}
