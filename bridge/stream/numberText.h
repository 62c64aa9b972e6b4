// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Numbers as text for gnuplot and the windows, whatever the C library's
// locale says: always with a point.
class numberText
{
public:
    // The shortest text that reads back as value exactly.
    static std::string exact(double value);
    // To digits significant digits.
    static std::string significant(double value, int digits);
    // With decimals digits after the point.
    static std::string fixed(double value, int decimals);
};
