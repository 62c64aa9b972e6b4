// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitComposer.h"

#include "gnuplotString.h"
#include "fitModel.h"
#include "numberText.h"

namespace {

// A variable's value, or NaN where gnuplot has none (an error before a
// fit's first success).
std::string orNaN(const std::string &name) { return "exists(\"" + name + "\") ? " + name + " : NaN"; }

// printerr 'mark words', sprintf(...): gnuplot joins the two with a blank.
std::string printed(const std::string &mark, const std::string &words, const std::string &format,
                    const std::string &values)
{
    // With mark M, words a and format %.17g this gives printerr 'M a', sprintf("%.17g", values).
    // The 17 digits the callers ask for are enough to read a double back unchanged.
    return "printerr '" + mark + (words.empty() ? "" : " " + words) + "', sprintf(\"" + format + "\", " + values + ")";
}

// An empty start with an end of 10 becomes [x=*:10], where gnuplot takes * as no limit.
std::string bound(const std::string &text) { return text.empty() ? "*" : text; }

std::vector<std::string> variedNames(const fitRequest &request)
{
    std::vector<std::string> varied;
    for (const fitRequest::parameter &p : request.parameters)
        if (!p.fixed)
            varied.push_back(p.name);
    return varied;
}

} // namespace

composition fitComposer::assign(const std::vector<fitRequest::parameter> &values)
{
    composition c;
    for (const fitRequest::parameter &p : values)
        c.add(lineOf(p.name + " = " + numberText::exact(p.start)));
    return c;
}

composition fitComposer::restoreLimit()
{
    composition c;
    // A limit of 0 is gnuplot's default again, FIT_LIMIT undefined.
    c.add(lineOf(std::string("if (exists(\"") + userLimit + "\")) { set fit limit " + userLimit + "; undefine " +
                 userLimit + " }"));
    return c;
}

std::string fitComposer::source(const fitRequest &request)
{
    return request.dataArray.empty() ? gnuplotString::quotedDataFile(request.dataFile) : request.dataArray;
}

composition fitComposer::fit(const fitRequest &request, std::string &why)
{
    composition c;
    const std::vector<std::string> varied = variedNames(request);
    if (request.model.empty())
        why = "no model";
    else if (request.dataFile.empty() && request.dataArray.empty())
        why = "no data";
    else if (varied.empty())
        why = "no parameter to vary";
    for (const fitRequest::parameter &p : request.parameters)
        if (!fitModel::isName(p.name))
            why = "not a name: " + p.name;
    if (!why.empty())
        return c;

    // No fit.log in the user's folder; the errors and covariances as
    // variables, read back below. A tight limit unless the user set one
    // (set fit limit and FIT_LIMIT are one variable): gnuplot's one-sided
    // differences cap its digits, but the closer it ends, the fewer steps
    // Tabor's polish takes after it. The user's limit is kept aside once,
    // whatever second fit follows, and put back by restoreLimit(). The
    // iteration cap stays the user's (none by default).
    c.add(lineOf("set fit nologfile errorvariables covariancevariables"));
    c.add(lineOf(std::string("if (!exists(\"") + userLimit + "\")) " + userLimit +
                 " = exists(\"FIT_LIMIT\") ? FIT_LIMIT : 0"));
    c.add(lineOf(std::string("set fit limit (") + userLimit + " > 0 ? " + userLimit + " : 1e-14)"));
    for (const composition::step &line : request.setup.steps)
        c.steps.push_back(line);
    composition starts = assign(request.parameters);
    for (composition::step &start : starts.steps)
        c.steps.push_back(std::move(start));
    const std::string x = request.xVariable.empty() ? "x" : request.xVariable;
    std::string via;
    for (const std::string &name : varied)
        via += (via.empty() ? "" : ",") + name;
    // The range names the variable: gnuplot fits against x otherwise.
    std::string line = "fit [" + x + "=" + bound(request.xStart) + ":" + bound(request.xEnd) + "] ";
    // Several curves: the second range names the curve's variable.
    if (!request.curveVariable.empty())
        line += "[" + request.curveVariable + "=*:*] ";
    line += request.model + " " + source(request);
    if (request.skip > 0)
        line += " skip " + std::to_string(request.skip);
    if (!request.columns.empty())
        line += " using " + request.columns;
    // Two independent variables read σ as the error of the third column,
    // which zerror says; without it gnuplot warns of its old syntax.
    if (!request.curveVariable.empty())
        line += " zerror";
    else if (request.yErrors)
        line += " yerror";
    line += " via " + via;
    c.add(lineOf(line));
    return c;
}

composition fitComposer::results(const fitRequest &request)
{
    composition c;
    const std::vector<std::string> varied = variedNames(request);
    for (const std::string &name : varied)
        c.add(lineOf(printed(valueMark, name, "%.17g %.17g", name + ", " + orNaN(name + "_err"))));
    for (std::size_t i = 0; i < varied.size(); ++i)
        for (std::size_t j = i + 1; j < varied.size(); ++j)
            c.add(lineOf(printed(covarianceMark, varied[i] + " " + varied[j], "%.17g",
                                 orNaN("FIT_COV_" + varied[i] + "_" + varied[j]))));
    c.add(lineOf(
        printed(statsMark, "", "%.17g %.17g %.17g %.17g",
                orNaN("FIT_WSSR") + ", " + orNaN("FIT_NDF") + ", " + orNaN("FIT_STDFIT") + ", " + orNaN("FIT_NITER"))));
    c.add(lineOf("printerr '" + std::string(doneMark) + " " + std::to_string(request.serial) + "'"));
    return c;
}
