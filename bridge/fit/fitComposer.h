// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "fitRequest.h"

#include <string>
#include <vector>

// The lines that run a fit in gnuplot and have it print what the fit
// found to full precision, between markers; pure, sends nothing. Nothing
// may follow a fit in gnuplot's input while it runs: interrupted, gnuplot
// reads its answer from there, and an e in any later line would run
// FIT_SCRIPT. So the results are asked for apart, once the fit has ended.
class fitComposer
{
public:
    // Empty, with a diagnostic-free reason in why, when the request cannot
    // be fitted (no model, no data, nothing left to vary).
    static composition fit(const fitRequest &request, std::string &why);
    // What prints the values, errors, covariances and statistics of the
    // fit that has ended, and then its marker.
    static composition results(const fitRequest &request);
    // The lines that give the parameters these values, as a fit's start
    // or a fitted curve's.
    static composition assign(const std::vector<fitRequest::parameter> &values);

    // What gnuplot reads the data from: the file, or the array of the
    // curves stacked.
    static std::string source(const fitRequest &request);

    // The user's own fit limit back, once a fit and its polish are done.
    static composition restoreLimit();

    // The words of the marker lines that gnuplot prints.
    static constexpr const char *valueMark = "tabor-fit-value";
    static constexpr const char *covarianceMark = "tabor-fit-cov";
    static constexpr const char *statsMark = "tabor-fit-stats";
    static constexpr const char *doneMark = "tabor-fit-done";
    // Where the user's FIT_LIMIT waits while Tabor's fit runs.
    static constexpr const char *userLimit = "tabor_fit_user_limit";
};
