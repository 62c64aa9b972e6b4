// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "curveSpec.h"
#include "dataFileLayout.h"

#include <string>

// What gnuplot is told to read a data file by, the same for the form's
// file and for an added one: the separator's word and the file itself.
class dataSource
{
public:
    // The word gnuplot 5.4 takes after set datafile separator.
    static const char *separatorWord(dataFileLayout::separator split);
    // The file gnuplot reads for a file of that layout: its converted
    // copy (where it needs one and has one), or the file itself.
    static std::string fileRead(const dataFileLayout &layout, const std::string &copy, const std::string &name);
    static std::string fileRead(const plotCurve &curve);
};
