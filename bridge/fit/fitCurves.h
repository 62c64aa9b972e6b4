// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "dataReading.h"
#include "fitRequest.h"

#include <string>
#include <vector>

// Several data curves fitted at once, in one fit of gnuplot's: their
// points stacked by stats passes into arrays of Tabor's (X, the curve's
// number from 0, Y and σ), and one model of X and that number that reads
// each curve's own parameters. A parameter is shared by every curve or
// fitted per curve, as name_1, name_2, ... (1 the first curve). Pure.
class fitCurves
{
public:
    // The variable that the joined model reads the curve's number in.
    static constexpr const char *curveVariable = "tabor_fit_curve";

    // A per-curve parameter's name on curve k, from 0.
    static std::string perCurve(const std::string &name, std::size_t curve);
    // The model as curve k reads it: each per-curve parameter renamed.
    static std::string curveModel(const std::string &model, const std::string &xVariable,
                                  const std::vector<std::string> &perCurveNames, std::size_t curve);
    // The whole fit: one's model, X variable, range, weights and the
    // parameters by their fitted names; curves, each read as X:Y[:σ] (σ
    // when one.yErrors). Empty, with why, when it cannot be made.
    static fitRequest request(const fitRequest &one, const std::vector<dataReading> &curves,
                              const std::vector<std::string> &perCurveNames, std::string &why);
    // What the stacking leaves in gnuplot, undefined.
    static composition forget();
};
