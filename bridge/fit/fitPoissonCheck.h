// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "fitRequest.h"

#include <string>

// Poisson weights (sigma = sqrt(y)) need y > 0 at every point the fit
// reads: gnuplot stops at a y of 0 ("Zero error value in data file") and
// leaves out a negative one, whose root it cannot take. Before such a fit
// gnuplot counts those points, and the first of them, in the fit's range.
class fitPoissonCheck
{
public:
    // The request's columns are X and Y.
    static composition lines(const fitRequest &request, int serial);
    // The columns X:Y with sigma = sqrt(Y) beside them.
    static std::string poissonColumns(const std::string &columns);

    explicit fitPoissonCheck(int serial) : serial(serial) {}
    // Reads gnuplot's standard error; returns what follows the answer.
    std::string feed(const std::string &piece);
    bool done() const { return finished; }
    // gnuplot refused the lines.
    const std::string &failure() const { return failureText; }
    long count() const { return bad; }
    // The first such point: its number among the points read (from 1),
    // X and Y.
    long firstPoint() const { return point; }
    const std::string &firstX() const { return x; }
    const std::string &firstY() const { return y; }

    static constexpr const char *mark = "tabor-fit-poisson";

private:
    int serial;
    std::string partial;
    bool finished = false;
    std::string failureText;
    long bad = 0;
    long point = 0;
    std::string x, y;
};
