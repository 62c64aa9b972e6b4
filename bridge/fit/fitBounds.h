// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitRequest.h"
#include "fitResult.h"

#include <string>

// Bounds on parameters through a smooth change of variable: gnuplot's
// fit and the polish vary an inner variable u of each bounded parameter,
// and the model sets the parameter from it before it reads it, so that no
// value of u leaves the bounds. Between two bounds p = low + (high -
// low)(sin u + 1)/2; above one p = low - 1 + sqrt(u² + 1); below one
// p = high + 1 - sqrt(u² + 1). The figures are then given in p: its value
// through the change, its error by the change's derivative (the
// covariance in u is in p the same once scaled by dp/du, so nothing is
// fitted twice), which is 0 where p sits on a bound: the polish's
// Jacobian then says that the data do not determine it.
class fitBounds
{
public:
    static bool any(const fitRequest &request);
    // The request in the inner variables: the model sets each bounded
    // parameter first, and the starts are converted, a start on or beyond
    // a bound moved just inside it. The request as it is without bounds.
    static fitRequest inner(const fitRequest &request);
    // The figures of the inner request's fit in the user's parameters.
    static fitResult outer(const fitResult &figures, const fitRequest &request);
    // What leaves gnuplot's inner variables undefined after a fit.
    static composition forget(const fitRequest &request);

    static std::string innerName(const std::string &name) { return "tabor_bound_" + name; }
};
