/*
 * Gives a line edit the regular expression validator that belongs to a kind of number.
 */
#include "numericField.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace numericField {

void acceptOnly(QLineEdit *edit, kind what)
{
    struct pattern {
        kind what;
        const char *expression;
    };
    // The whole text must match: "10.5cm" passes as a length, while "." alone is only an
    // unfinished number.
    static const pattern patterns[] = {
        {kind::number, R"((\d+(\.\d*)?|\.\d+))"},
        {kind::pixels, R"(\d+)"},
        {kind::length, R"((\d+(\.\d*)?|\.\d+)(cm|in)?)"},
    };
    for (const pattern &p : patterns) {
        if (p.what == what)
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(p.expression)), edit));
    }
}

} // namespace numericField
