// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composedLine.h"
#include "formField.h"
#include "gnuplotComplaint.h"

#include <deque>

// Leads a complaint of gnuplot's back to the part of the form that made
// the bytes under its caret, through the lines Tabor sent.
class complaintOrigin
{
public:
    // sent: the lines most recently sent, newest last. The echoed line is
    // matched to the newest sent line with the same bytes; the caret's
    // field is the one whose bytes it stands on, or else the nearest one
    // to its left. A menu's word (plot type, style) is always one gnuplot
    // knows, so a caret on it blames the field before it, which swallowed
    // it. None for a complaint without caret, a caret at or beyond the
    // line's end, a line Tabor did not send, and a raw command.
    // "Skipping data file with no valid points" carries no line: it is
    // the data file's of the newest line that has one.
    static formField of(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent);
    // The row of the Curves list whose bytes the caret stands on (or
    // nearest to its left), when of() leads to formField::curve; else -1.
    static int curveOf(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent);
};
