// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <string>

// How gnuplot reads one series of a data file outside a plot line: the
// setting lines the file needs, defaults included, since gnuplot may hold
// anything by then, and the file with its columns. What the setup says
// of the file comes before its lines.
struct dataReading {
    composition setup;
    std::string file;
    int skip = 0;
    std::string columns;
};
