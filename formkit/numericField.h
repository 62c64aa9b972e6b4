// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

#include <string>

class QLineEdit;
class QWidget;

// The number fields of the dialogs, alike in every language: a point or a
// comma is the decimal sign (9.5 and 9,5 are nine and a half), thousands
// take no separator, and what is refused is refused visibly, the field
// saying why. What gnuplot gets has a point.
namespace numericField {

enum class kind {
    number, // a font size: 14, 10.5, .5, 9,5
    pixels, // a whole number of pixels: 640
    length, // a number with gnuplot's optional unit: 10, 10.5cm, 7in
};

// Bounds of a field; none where largest is 0. decimals, when not -1, is
// how many digits may follow the decimal sign.
struct limits {
    double smallest = 0;
    double largest = 0;
    int decimals = -1;
};

struct reading {
    QValidator::State state = QValidator::Intermediate;
    // Why the text is refused or not yet whole, in the window's language.
    QString why;
    // The text with a point as its decimal sign.
    QString plain;
};

reading read(const QString &text, kind what, const limits &bounds = {});

// Lets the edit take only text of that kind while the user types.
void acceptOnly(QLineEdit *edit, kind what, const limits &bounds = {});
// The edit's text as gnuplot reads it.
std::string sent(const QLineEdit *edit);
// Shows on the field why the input was refused or is not yet a number,
// or nothing where r has no why; current is the field's text now. A
// refusal stays while the field checks again the text it left.
void showWhy(QWidget *field, const reading &r, const QString &input, const QString &current);

} // namespace numericField
