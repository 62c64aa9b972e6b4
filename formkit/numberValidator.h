// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numericField.h"

#include <QValidator>

class QLineEdit;

// Takes the text of a number field as numericField reads it, and shows on
// the field why a keystroke is refused.
class numberValidator : public QValidator
{
    Q_OBJECT

public:
    numberValidator(numericField::kind what, const numericField::limits &bounds, QLineEdit *field);
    State validate(QString &input, int &position) const override;

private:
    numericField::kind what;
    numericField::limits bounds;
    QLineEdit *field;
};
