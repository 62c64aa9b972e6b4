// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numericField.h"

#include "numberValidator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>
#include <QVariant>

namespace numericField {

namespace {

// Reads number fields while they are typed in. acceptOnly() installs a numberValidator, which
// calls read() for a state, a reason and the text with a point, then showWhy() to put the reason
// on the field. Invalid is for text to be refused, Intermediate for text that may still become a
// number. sent() later fetches the text for gnuplot, without validating it again.
QString tr(const char *text) { return QCoreApplication::translate("numericField", text); }

// A bound as the window's language writes it, without thousands separators.
QString shown(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

reading refused(const QString &why) { return {QValidator::Invalid, why, QString()}; }

reading notYet(const QString &plain, const QString &why = QString()) { return {QValidator::Intermediate, why, plain}; }

QString onlyDigits(kind what)
{
    switch (what) {
    case kind::pixels: return tr("Only digits are taken here: a whole number, without separators.");
    case kind::length: return tr("Only digits, one decimal sign (a point or a comma) and cm or in are taken here.");
    case kind::number: break;
    }
    return tr("Only digits and one decimal sign (a point or a comma) are taken here.");
}

} // namespace

reading read(const QString &text, kind what, const limits &bounds)
{
    const QString oneSign = tr("One decimal sign only, a point or a comma: thousands take no separator.");
    QString number; // with a point
    QString unit;
    int signs = 0;
    int decimals = 0;
    for (const QChar c : text) {
        // After the first letter everything belongs to the unit, so the 5 in "10c5" makes the unit
        // "c5", which is refused below.
        if (what == kind::length && (c.isLetter() || !unit.isEmpty())) {
            unit += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            // signs is 0 before the decimal sign and 1 after it, so 10.25 counts two decimals.
            decimals += signs;
        } else if ((c == '.' || c == ',' || QString(c) == QLocale().groupSeparator()) && what != kind::pixels) {
            // A point or comma is the decimal sign even where the language groups thousands with
            // it: 1.000 is one. Other group separators, such as a space, get here only to be
            // refused with the fitting reason.
            if (++signs > 1 || (c != '.' && c != ','))
                return refused(oneSign);
            number += '.';
        } else {
            return refused(onlyDigits(what));
        }
    }
    if (!unit.isEmpty()) {
        if (number.isEmpty())
            return refused(onlyDigits(what));
        const bool whole = unit == QLatin1String("cm") || unit == QLatin1String("in");
        // The start of a unit must pass, or it could not be typed: "10c" waits for its m, while
        // "10x" is refused.
        if (!whole && !QStringLiteral("cm").startsWith(unit) && !QStringLiteral("in").startsWith(unit))
            return refused(onlyDigits(what));
        if (!whole)
            return notYet(number + unit);
    }
    const QString plain = number + unit;
    if (number.isEmpty() || number == QLatin1String("."))
        return notYet(plain);
    if (bounds.decimals >= 0 && decimals > bounds.decimals)
        return refused(bounds.decimals == 1 ? tr("At most one digit after the decimal sign.")
                                            : tr("At most %1 digits after the decimal sign.").arg(bounds.decimals));
    const double value = QLocale::c().toDouble(number);
    // Further digits at the end cannot bring a number back under the maximum, so it is refused at
    // once.
    if (bounds.largest > 0 && value > bounds.largest)
        return refused(tr("At most %1.").arg(shown(bounds.largest)));
    // Too small is only unfinished: with a minimum of 10, the 1 of 12 has to be let through.
    if (value < bounds.smallest)
        return notYet(plain, tr("At least %1.").arg(shown(bounds.smallest)));
    return {QValidator::Acceptable, QString(), plain};
}

void acceptOnly(QLineEdit *edit, kind what, const limits &bounds)
{
    edit->setValidator(new numberValidator(what, bounds, edit));
}

// A unit stays in place, so 10,5cm becomes 10.5cm, and an empty edit gives the empty string that
// canvasSize() tests for.
std::string sent(const QLineEdit *edit) { return QString(edit->text()).replace(',', '.').toStdString(); }

void showWhy(QWidget *field, const reading &r, const QString &input, const QString &current)
{
    static const char *const refusedAt = "numericFieldRefusedAt";
    if (r.state == QValidator::Invalid) {
        // Kept as a property on the field, because the next call has to know which text the
        // refusal left there.
        field->setProperty(refusedAt, current);
    } else {
        const QVariant at = field->property(refusedAt);
        // This is the check of the text left after a refusal; going on would wipe the reason just
        // shown.
        if (at.isValid() && at.toString() == input)
            return;
        // Other text has been entered, so the refusal is over; an invalid QVariant removes the
        // property.
        field->setProperty(refusedAt, QVariant());
    }
    const QString &why = r.why;
    field->setToolTip(why);
    // What was said stays in sight for its while, past the next keystroke.
    if (!why.isEmpty() && field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), why, field);
}

} // namespace numericField
