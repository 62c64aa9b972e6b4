// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tickStep.h"

// The widths of the font gnuplot's cairo terminals draw an export in:
// fontconfig's Sans, as Qt measures it.
class exportFont
{
public:
    static tickStep::metrics metrics();
};
