// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberValidator.h"

#include <QLineEdit>

// Judges text with numericField::read() and passes each result to showWhy(), accepted ones too,
// since those can clear an earlier reason. The edit is the validator's parent and deletes it.
numberValidator::numberValidator(numericField::kind what, const numericField::limits &bounds, QLineEdit *field)
    : QValidator(field), what(what), bounds(bounds), field(field)
{
}

QValidator::State numberValidator::validate(QString &input, int &) const
{
    const numericField::reading r = numericField::read(input, what, bounds);
    numericField::showWhy(field, r, input, field->text());
    return r.state;
}
