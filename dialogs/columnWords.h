// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuBridge.h"

#include <QString>

// How the windows name a column of a data file.
class columnWords
{
public:
    // Its number and, when the header gives one, its name.
    static QString of(const dataFileLayout::column &column);
};
