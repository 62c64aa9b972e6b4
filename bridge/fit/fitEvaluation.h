// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "fitRequest.h"

#include <string>
#include <string_view>
#include <vector>

// The model's values at the data points that a fit reads, computed by
// gnuplot at parameter sets of Tabor's, so that the model is gnuplot's
// whatever it calls: the lines that have gnuplot print, for each point,
// X, Y, its error and the model at each set, to full precision between
// markers, and the reading of what it prints. The values are gathered
// by stats, so that the user's last plot stays the one replot repeats.
// Points outside the fit's X range or without a number gnuplot's fit
// would read are left out as the fit leaves them out; a point where the
// model is undefined makes the whole answer one without values.
class fitEvaluation
{
public:
    // The lines; the sets give the varied parameters' values in the
    // order of the request's varied parameters. They leave those
    // parameters at the last set's values.
    // What one evaluation finds of the data, which the next of the same
    // fit need not count again: the rows, and those invalid without the
    // model.
    struct sizes {
        long rows = -1;
        long dataInvalid = 0;
        bool known() const { return rows >= 0; }
    };
    static composition lines(const fitRequest &request, const std::vector<std::vector<double>> &sets, int serial,
                             const sizes &before);
    static composition lines(const fitRequest &request, const std::vector<std::vector<double>> &sets, int serial)
    {
        return lines(request, sets, serial, sizes());
    }
    // The request's using text in its columns, split where gnuplot
    // splits it.
    static std::vector<std::string> pieces(const std::string &columns);

    fitEvaluation(int serial, std::size_t sets);
    // Reads a piece of gnuplot's standard error; returns what follows the
    // end marker, which is no longer this evaluation's.
    std::string feed(const std::string &piece);
    bool done() const { return finished; }
    // What gnuplot said against the lines, if anything.
    const std::string &failure() const { return failureText; }

    const std::vector<double> &x() const { return xs; }
    const std::vector<double> &y() const { return ys; }
    const std::vector<double> &sigma() const { return sigmas; }
    // One vector a set, one value a point; every vector empty where the
    // model is undefined at any point at any of the sets.
    const std::vector<std::vector<double>> &values() const { return modelValues; }
    bool undefined() const { return undefinedPoints; }
    const sizes &measured() const { return counted; }

    static constexpr const char *beginMark = "tabor-fit-eval";
    static constexpr const char *endMark = "tabor-fit-eval-done";
    // The line of every point's values starts so; like the markers, it is
    // one of the lines Tabor has gnuplot print for itself, kept off the
    // copy of gnuplot's standard error.
    static constexpr const char *valueMark = "tabor-fit-value";
    // Followed by the number of points where the model is undefined.
    static constexpr const char *undefinedMark = "tabor-fit-undefined";
    // Followed by the rows and the data's invalid ones.
    static constexpr const char *sizesMark = "tabor-fit-sizes";

private:
    void line(const std::string &text);
    void point(std::string_view text, std::vector<double> &numbers);

    int serial;
    std::size_t sets;
    std::string partial;
    bool begun = false;
    bool finished = false;
    bool undefinedPoints = false;
    std::string failureText;
    std::vector<double> xs, ys, sigmas;
    std::vector<std::vector<double>> modelValues;
    sizes counted;
};
