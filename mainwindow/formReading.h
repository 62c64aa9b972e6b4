// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The values of the form's parts as a file holds them (a session, the kept
// form), read as the dialogs and fields that make them read them, with a
// point as the decimal sign. Each is true for every value that its dialog
// or field gives, and false for text that would be anything else once it
// stands in its command line.
namespace formReading {

// The plot size dialog's field: empty or a number, 0.8.
bool isSize(const QString &value);
// The Terminal menu's item with the options its dialog gives:
// "pngcairo", "pbm small color size 640,480", "latex roman 11",
// "postscript eps color solid 'Helvetica' 14 size 10cm,7cm"; a terminal of
// Other without options.
bool isTerminal(const QString &value);
// One gnuplot expression in its place: the function, a range's end, an offset.
bool isExpression(const QString &value);
// A range's variable: empty or a name gnuplot takes as a dummy.
bool isVariable(const QString &value);

} // namespace formReading
