// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitCurves.h"

#include "fitEvaluation.h"
#include "fitFigurePlot.h"
#include "fitModel.h"
#include "gnuplotString.h"

#include <algorithm>
#include <map>

namespace {

// Composes the gnuplot lines and the request that fit several curves as one. request() refuses
// clashing names, joins the models into one chain of conditions on the curve's number, and fills
// the setup: a first stats pass per curve counts the points, the arrays are made to that size, and
// a second pass stores them. The names made by named() share one prefix, so forget() can undefine
// them by a wildcard, once nothing reads the arrays any more.
constexpr const char *prefix = "tabor_fit_stack_";
// The order is that of the request's columns, which fitEvaluation reads by position; the first
// array is also the data source.
const char *const arrays[] = {"x", "curve", "y", "sigma"};

std::string named(const std::string &what) { return prefix + what; }

// One stats pass over a curve: its X, Y and σ read once into variables,
// and, where all are numbers, then does what counts or stores the point.
std::string pass(const dataReading &curve, bool errors, const std::string &then)
{
    std::vector<std::string> columns = fitEvaluation::pieces(curve.columns.empty() ? "1:2" : curve.columns);
    if (columns.size() == 1)
        columns.insert(columns.begin(), "0");
    const std::string sigma = errors && columns.size() > 2 ? fitFigurePlot::columnValue(columns[2]) : "1";
    const std::string x = named("a"), y = named("b"), s = named("e");
    std::string line = "stats [*:*][*:*] " + gnuplotString::quotedDataFile(curve.file);
    if (curve.skip > 0)
        line += " skip " + std::to_string(curve.skip);
    // NaN is unequal to itself, so a point with a NaN in X, Y or σ is neither counted nor stored.
    // Both passes use this test and so agree on the count. The closing 0 is all that stats itself
    // is given.
    return line + " using (" + x + " = " + fitFigurePlot::columnValue(columns[0]) + ", " + y + " = " +
           fitFigurePlot::columnValue(columns[1]) + ", " + s + " = " + sigma + ", " + x + " == " + x + " && " + y +
           " == " + y + " && " + s + " == " + s + " ? (" + then + ") : 0, 0) name \"" + named("pass") + "\" nooutput";
}

std::string arrayLine(const char *what, const std::string &size) { return "array " + named(what) + "[" + size + "]"; }

// The point just read, stored as the count-th of the stack, of curve k.
std::string stored(const std::string &count, std::size_t k)
{
    const std::string at = "[" + count + "]";
    // gnuplot's arrays start at 1, so the count goes up before it serves as the index.
    return count + " = " + count + " + 1, " + named("x") + at + " = " + named("a") + ", " + named("curve") + at +
           " = " + std::to_string(k) + ", " + named("y") + at + " = " + named("b") + ", " + named("sigma") + at +
           " = " + named("e");
}

} // namespace

std::string fitCurves::perCurve(const std::string &name, std::size_t curve)
{
    return name + "_" + std::to_string(curve + 1);
}

std::string fitCurves::curveModel(const std::string &model, const std::string &xVariable,
                                  const std::vector<std::string> &perCurveNames, std::size_t curve)
{
    std::map<std::string, std::string> names;
    for (const std::string &name : perCurveNames)
        names[name] = perCurve(name, curve);
    return fitModel::renamed(model, xVariable, names);
}

fitRequest fitCurves::request(const fitRequest &one, const std::vector<dataReading> &curves,
                              const std::vector<std::string> &perCurveNames, std::string &why)
{
    fitRequest r = one;
    const std::vector<std::string> own = fitModel::parameters(one.model, one.xVariable);
    if (curves.size() < 2)
        why = "fewer than two curves";
    // With a fitted per curve, a model that already reads a_2 would have two meanings for one
    // name.
    for (const std::string &name : perCurveNames)
        for (std::size_t k = 0; k < curves.size(); ++k)
            if (std::find(own.begin(), own.end(), perCurve(name, k)) != own.end())
                why = "the model has a parameter named " + perCurve(name, k) + " already";
    if (fitModel::uses(one.model, curveVariable))
        why = std::string("the model reads ") + curveVariable;
    // why must come in empty: words already in it refuse the request too.
    if (!why.empty())
        return fitRequest();

    // curve == 0 ? model 1 : curve == 1 ? model 2 : ... model n
    std::string joined;
    for (std::size_t k = 0; k + 1 < curves.size(); ++k)
        joined += std::string(curveVariable) + " == " + std::to_string(k) + " ? (" +
                  curveModel(one.model, one.xVariable, perCurveNames, k) + ") : ";
    // The last curve needs no test. Three curves give (tabor_fit_curve == 0 ? (m1) :
    // tabor_fit_curve == 1 ? (m2) : (m3)).
    r.model = "(" + joined + "(" + curveModel(one.model, one.xVariable, perCurveNames, curves.size() - 1) + "))";
    r.curveVariable = curveVariable;
    r.dataFile.clear();
    r.dataArray = named(arrays[0]);
    // The curves' skips and columns are dealt with while stacking; $1 is now the index of an array
    // element, which picks the same point from each array.
    r.skip = 0;
    r.columns.clear();
    for (const char *a : arrays)
        r.columns += std::string(r.columns.empty() ? "" : ":") + "(" + named(a) + "[$1])";

    // The points counted, the arrays made to hold them, the points stored.
    const std::string n = named("count");
    const std::string counted = n + " = " + n + " + 1";
    composition &c = r.setup;
    c = composition();
    c.add(lineOf(n + " = 0"));
    for (const dataReading &curve : curves) {
        for (const composition::step &line : curve.setup.steps)
            c.steps.push_back(line);
        c.add(lineOf(pass(curve, one.yErrors, counted)));
    }
    for (const char *a : arrays)
        c.add(lineOf(arrayLine(a, n)));
    c.add(lineOf(n + " = 0"));
    for (std::size_t k = 0; k < curves.size(); ++k) {
        // Repeated, as the other curves' steps have run since this curve was counted.
        for (const composition::step &line : curves[k].setup.steps)
            c.steps.push_back(line);
        c.add(lineOf(pass(curves[k], one.yErrors, stored(n, k))));
    }
    // The arrays and the count stay, for the fit still has to read the arrays.
    c.add(lineOf("undefine " + named("a") + " " + named("b") + " " + named("e") + " " + named("pass_*")));
    return r;
}

composition fitCurves::forget()
{
    composition c;
    c.add(lineOf(std::string("undefine ") + prefix + "*"));
    return c;
}
