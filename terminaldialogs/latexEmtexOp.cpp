// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "latexEmtexOp.h"

#include "gnuBridge.h"
#include "numericField.h"

#include <QComboBox>
#include <QLineEdit>

// Turns the form's choices into one terminal string and hands it to the bridge on OK.
// setTermType() must come first, since the string begins with that type.
latexEmtexOp::latexEmtexOp(QWidget *parent, const char *name) : latexEmtexOpData(parent, name)
{
    setWindowTitle(tr("LaTeX/EmTeX Options"));
}

latexEmtexOp::~latexEmtexOp() = default;

void latexEmtexOp::setTermType(std::string name) { termType = std::move(name); }

void latexEmtexOp::setTerm()
{
    const std::string font = ComboBox_1->currentText().toStdString();
    const std::string size = ComboBox_2->currentText().toStdString();
    const std::string other = numericField::sent(LineEdit_1);
    std::string terminal = termType + " " + font;
    // A size typed under Other wins over the listed one: courier with 11 listed and 14 typed ends
    // in "courier 14".
    if (font != "default")
        terminal += " " + (other.empty() ? size : other);
    bridge->setTerminal(terminal);
    accept();
}
