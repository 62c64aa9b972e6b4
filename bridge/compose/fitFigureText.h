// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitFigure.h"

#include <string>

// The numbers and data a fit's figure is drawn from, as one line of
// key=value entries (escaped as a curve's text is), to keep them with the
// form and in sessions; the choices, the model and the words are kept
// apart. Reading is strict: a text that does not read back whole is
// refused.
class fitFigureText
{
public:
    static std::string of(const fitFigure &f);
    // Into f's numbers and data; false, f unchanged, for a text that does
    // not read.
    static bool take(const std::string &text, fitFigure &f);
};
