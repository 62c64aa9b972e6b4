// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The lines that follow each piece of work Tabor gives gnuplot, so that
// gnuplot says when it has got there: a marker line prints a text that
// starts with "tabor-" to its standard error. Before it stands a guard,
// a comment to gnuplot, whose "s" answers the question a fit asks when
// it is interrupted ("(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:"
// reads the characters that follow in the input until one of them is
// s, c or e; the "e" of printerr would run FIT_SCRIPT).
class workMarkers
{
public:
    // What follows work number serial: an empty line first, since a
    // loaded "pause -1" takes the first byte of the next line.
    static std::string after(int serial);
    // What follows an interrupt of work number serial.
    static std::string afterStop(int serial);

    static std::string doneText(int serial);
    static std::string stoppedText(int serial);

    // Every text a marker line prints starts so.
    static constexpr const char *prefix = "tabor-";
    // A line that prints a marker, this class's or another's.
    static bool isMarkerLine(const std::string &line);
};
