#pragma once

#include "composition.h"
#include "fitRequest.h"

#include <string>
#include <vector>

// The lines that run a fit in gnuplot and have it print what the fit
// found to full precision, between markers; pure, sends nothing.
class fitComposer
{
public:
    // Empty, with a diagnostic-free reason in why, when the request cannot
    // be fitted (no model, no data, nothing left to vary).
    static composition fit(const fitRequest &request, std::string &why);
    // The lines that give the parameters these values, as a fit's start
    // or a fitted curve's.
    static composition assign(const std::vector<fitRequest::parameter> &values);
    // value as gnuplot reads it back exactly.
    static std::string number(double value);

    // The words of the marker lines that gnuplot prints.
    static constexpr const char *valueMark = "tabor-fit-value";
    static constexpr const char *covarianceMark = "tabor-fit-cov";
    static constexpr const char *statsMark = "tabor-fit-stats";
    static constexpr const char *doneMark = "tabor-fit-done";
};
