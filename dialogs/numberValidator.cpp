/*
 * Judges a field's text through numericField::read() and passes the reason to the field whatever
 * the state.
 */
#include "numberValidator.h"

#include <QWidget>

// The field is also the QObject parent, so it deletes the validator.
numberValidator::numberValidator(numericField::kind what, const numericField::limits &bounds, QWidget *field)
    : QValidator(static_cast<QObject *>(field)), what(what), bounds(bounds), field(field)
{
}

QValidator::State numberValidator::validate(QString &input, int &) const
{
    const numericField::reading r = numericField::read(input, what, bounds);
    numericField::showWhy(field, r.why);
    return r.state;
}
