// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitBounds.h"

#include "numberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a fit with bounded parameters into one without bounds, and its figures back. inner()
// renames each varied parameter that has a finite bound, converts its start and sets the original
// name ahead of the model. outer() finds those figures by the inner names, so it needs the request
// given to inner(), not the one returned. The helpers for start, value, text and derivative must
// share one formula per case.
bool bounded(const fitRequest::parameter &p) { return !p.fixed && (std::isfinite(p.low) || std::isfinite(p.high)); }

// A start this part of the room (or of the bound's size) inside a bound
// it was on or beyond.
constexpr double inside = 1e-3;

double innerStart(const fitRequest::parameter &p)
{
    const double low = p.low, high = p.high;
    if (std::isfinite(low) && std::isfinite(high)) {
        const double room = high - low;
        // On a bound the slope is 0, which gives a fit nothing to follow. With bounds 0 and 10 a
        // start of 10 becomes 9.99, u about 1.634.
        const double v = std::clamp(p.start, low + inside * room, high - inside * room);
        // pi - asin keeps u off 0, which gnuplot's fit cannot scale from.
        return M_PI - std::asin(std::clamp(2 * (v - low) / room - 1, -1.0, 1.0));
    }
    const double edge = std::isfinite(low) ? low : high;
    const double gap = std::isfinite(low) ? p.start - low : high - p.start;
    // Here q is the root in outerValue(). With low 0 a start of 3 gives q = 4, u about 3.87; a
    // start of -2 counts as 0.001, u about 0.045.
    const double q = 1 + std::max(gap, inside * std::max(std::fabs(edge), 1.0));
    return std::sqrt(q * q - 1);
}

double outerValue(const fitRequest::parameter &p, double u)
{
    if (std::isfinite(p.low) && std::isfinite(p.high))
        return p.low + (p.high - p.low) * (std::sin(u) + 1) / 2;
    return std::isfinite(p.low) ? p.low - 1 + std::sqrt(u * u + 1) : p.high + 1 - std::sqrt(u * u + 1);
}

double derivative(const fitRequest::parameter &p, double u)
{
    if (std::isfinite(p.low) && std::isfinite(p.high))
        return (p.high - p.low) * std::cos(u) / 2;
    const double d = u / std::sqrt(u * u + 1);
    return std::isfinite(p.low) ? d : -d;
}

// The change of variable in gnuplot's words.
std::string outerText(const fitRequest::parameter &p)
{
    const std::string u = fitBounds::innerName(p.name);
    const std::string low = "(" + numberText::exact(p.low) + ")", high = "(" + numberText::exact(p.high) + ")";
    if (std::isfinite(p.low) && std::isfinite(p.high))
        return low + " + (" + high + " - " + low + ")*(sin(" + u + ") + 1)/2";
    return std::isfinite(p.low) ? low + " - 1 + sqrt(" + u + "**2 + 1)" : high + " + 1 - sqrt(" + u + "**2 + 1)";
}

} // namespace

bool fitBounds::any(const fitRequest &request)
{
    return std::any_of(request.parameters.begin(), request.parameters.end(), bounded);
}

fitRequest fitBounds::inner(const fitRequest &request)
{
    if (!any(request))
        return request;
    fitRequest in = request;
    std::string sets;
    for (fitRequest::parameter &p : in.parameters) {
        if (!bounded(p))
            continue;
        // Built before p.name changes, since outerText() derives the inner name from it.
        sets += p.name + " = " + outerText(p) + ", ";
        p.start = innerStart(p);
        p.name = innerName(p.name);
    }
    in.model = "(" + sets + request.model + ")";
    return in;
}

fitResult fitBounds::outer(const fitResult &figures, const fitRequest &request)
{
    fitResult out = figures;
    std::vector<double> signs;
    for (fitResult::parameter &q : out.parameters) {
        double sign = 1;
        for (const fitRequest::parameter &p : request.parameters)
            if (bounded(p) && innerName(p.name) == q.name) {
                // The slope is taken at the inner value, so before q.value is overwritten.
                const double d = derivative(p, q.value);
                q.name = p.name;
                q.value = outerValue(p, q.value);
                q.error *= std::fabs(d);
                q.low = q.value - out.t * q.error;
                q.high = q.value + out.t * q.error;
                // The error took only the size of the slope, so its sign goes to the correlations:
                // where p falls as u grows, the correlation with an unbounded parameter flips, and
                // two such flips cancel.
                sign = d < 0 ? -1 : 1;
            }
        signs.push_back(sign);
    }
    const std::size_t n = signs.size();
    // The signs follow the order of the figures; a matrix of another size is left as it is.
    if (out.correlations.size() == n * n)
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                out.correlations[i * n + j] *= signs[i] * signs[j];
    for (std::string &name : out.undetermined)
        for (const fitRequest::parameter &p : request.parameters)
            if (innerName(p.name) == name)
                name = p.name;
    return out;
}

composition fitBounds::forget(const fitRequest &request)
{
    composition c;
    std::string names;
    for (const fitRequest::parameter &p : request.parameters)
        if (bounded(p))
            names += " " + innerName(p.name);
    if (!names.empty()) {
        composedLine line;
        line.append("undefine" + names + "\n");
        c.add(line);
    }
    return c;
}
