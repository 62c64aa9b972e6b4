// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickStep.h"

#include "axesOptionTable.h"
#include "gnuplotString.h"

#include <algorithm>
#include <cmath>

namespace {

using table = axesOptionTable;

// Time steps in seconds, as a clock and a calendar count them.
const char *const timeSteps = "1 2 5 10 15 30 60 120 300 600 900 1800 3600 7200 10800 21600 43200 "
                              "86400 172800 432000 604800 1209600 2592000 7776000 15552000 31557600";

std::string axisName(const tickStep::axis &a) { return std::string(1, a.name); }

std::string upper(const tickStep::axis &a) { return std::string(1, char(a.name - 'a' + 'A')); }

// Set once the export chose the axis's step, for the step to go back.
std::string changed(const tickStep::axis &a) { return "taborChanged" + axisName(a); }

// The step chosen for a panel of a figure in panels.
std::string kept(const tickStep::axis &a, int panel) { return "taborKept" + axisName(a) + std::to_string(panel); }

} // namespace

const std::string &tickStep::alphabet()
{
    static const std::string letters = "0123456789.,:;/-+x*()[]%<>=|!?&#$@_~ "
                                       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return letters;
}

std::vector<std::string> tickStep::measuringLines(const metrics &font)
{
    std::string widths;
    double widest = 0;
    for (char c : alphabet()) {
        const double w = font.width(std::string(1, c));
        widest = std::max(widest, w);
        widths += (widths.empty() ? "" : " ") + table::formatted(w);
    }
    // gnuplot's enhanced text shows no braces or carets of ^{...}; its
    // superscripts are smaller, so counting them whole errs on the safe side.
    return {
        "taborChars = " + gnuplotString::quoted(alphabet() + "^{}"),
        "taborWidths = " + gnuplotString::quoted(widths + " 0 0 0"),
        "taborWidest = " + table::formatted(widest),
        "taborMax(a, b) = a > b ? a : b",
        "taborCw(c) = strstrt(taborChars, c) ? real(word(taborWidths, strstrt(taborChars, c))) : taborWidest",
        "taborTw(s) = strlen(s) ? taborCw(s[1:1]) + taborTw(s[2:]) : 0",
        // The widest line of a label, in ems.
        std::string("taborLw(s) = strstrt(s, \"\\n\") ? taborMax(taborTw(s[1:strstrt(s, \"\\n\") - 1]), ") +
            "taborLw(s[strstrt(s, \"\\n\") + 1:])) : taborTw(s)",
        "taborLines(s) = strstrt(s, \"\\n\") ? 1 + taborLines(s[strstrt(s, \"\\n\") + 1:]) : 1",
        // An em of the terminal's font in its units, as GPVAL_TERM_XMIN counts them.
        "taborEm = GPVAL_TERM_VCHAR / GPVAL_TERM_SCALE / " + table::formatted(font.lineHeight),
        "taborLineEm = " + table::formatted(font.lineHeight),
        "taborTimes = '" + std::string(timeSteps) + "'",
        std::string("taborNext(s) = (taborM = s / 10**floor(log10(s) + 1e-9), taborM < 1.5 ? 2 : taborM < 3.5 ? 5 : ") +
            "10) * 10**floor(log10(s) + 1e-9)",
        // The first time step above s.
        std::string("taborNextTime(s) = s >= 31557600 ? taborNext(s) : real(word(taborTimes, 1 + sum [taborJ = ") +
            "1:words(taborTimes)] (real(word(taborTimes, taborJ)) <= s ? 1 : 0)))",
        // gnuplot's own step for a span with no step given.
        std::string("taborOwn(r) = (taborP = 10**floor(log10(r)), taborN = 20 / (r / taborP), ") +
            "taborP * (taborN > 40 ? 0.05 : taborN > 20 ? 0.1 : taborN > 10 ? 0.2 : taborN > 4 ? 0.5 : " +
            "taborN > 2 ? 1 : taborN > 0.5 ? 2 : ceil(r / taborP)))",
    };
}

namespace {

// The ends of the span from which gnuplot chose its own step: of the data
// where the form leaves an end to autoscaling and the data are known, else
// of the axis.
std::vector<std::string> spanLines(const tickStep::axis &a)
{
    const std::string n = upper(a);
    const bool log = a.kind == tickStep::scale::log;
    const auto lg = [log](const std::string &v) { return log ? "log10(" + v + ")" : v; };
    const std::string low = "GPVAL_" + n + "_MIN", high = "GPVAL_" + n + "_MAX";
    const std::string dataLow = "GPVAL_DATA_" + n + "_MIN", dataHigh = "GPVAL_DATA_" + n + "_MAX";
    const std::string known = "(" + dataLow + " <= " + dataHigh + ")";
    const auto end = [&](bool fixed, const std::string &axisEnd, const std::string &dataEnd) {
        return fixed ? lg(axisEnd) : "(" + known + " ? " + lg(dataEnd) + " : " + lg(axisEnd) + ")";
    };
    return {
        "taborLo = " + lg(low) + " < " + lg(high) + " ? " + lg(low) + " : " + lg(high),
        "taborHi = " + lg(low) + " < " + lg(high) + " ? " + lg(high) + " : " + lg(low),
        "taborDataLo = " + end(a.fixedLow, low, dataLow),
        "taborDataHi = " + end(a.fixedHigh, high, dataHigh),
        "taborSpan = abs(taborDataHi - taborDataLo)",
    };
}

} // namespace

std::vector<std::string> tickStep::choosingLines(const axis &a)
{
    const std::string n = upper(a);
    const bool log = a.kind == scale::log;
    const std::string format = gnuplotString::lines(a.format);
    const std::string value = log ? "10**(taborK * taborS)" : "taborK * taborS";
    const std::string label =
        a.kind == scale::time ? "strftime(" + format + ", " + value + ")" : "gprintf(" + format + ", " + value + ")";
    // Across, a label takes its widest line; upwards, its lines.
    const std::string size = a.name == 'x' ? "taborLw(" + label + ")" : "taborLines(" + label + ") * taborLineEm";
    // A log axis steps by whole decades, and only where gnuplot's own are.
    const std::string own = log                     ? "taborHi - taborLo >= 2 ? 1 : 0"
                            : a.kind == scale::time ? "taborSpan > 0 ? taborNextTime(taborOwn(taborSpan) * 0.999) : 0"
                                                    : "taborSpan > 0 ? taborOwn(taborSpan) : 0";
    const std::string next = a.kind == scale::time ? "taborNextTime(taborS)" : "taborNext(taborS)";
    std::vector<std::string> lines = spanLines(a);
    const std::vector<std::string> choosing = {
        "taborRoom = abs(GPVAL_TERM_" + n + "MAX - GPVAL_TERM_" + n + "MIN)",
        "taborS = " + own,
        "taborFits = taborS <= 0",
        "taborTries = 0",
        // Two neighbours share the space between their ticks, each taking
        // half of its size, with a gap of half an em between them. An
        // autoscaled range grows to whole steps: the steps counted cover that.
        "while (!taborFits) { taborFrom = floor(taborLo / taborS + 1e-9); taborTo = ceil(taborHi / taborS - 1e-9); "
        "taborW = 0; if (taborTo - taborFrom > 100) { taborW = 1e9 } else { "
        "do for [taborK = int(taborFrom) : int(taborTo)] { taborL = " +
            size +
            "; if (taborK > taborFrom) { taborW = taborMax(taborW, (taborL + taborPrev) / 2) }; taborPrev = taborL } }; "
            "taborFits = (taborW + 0.5) * taborEm * (taborTo - taborFrom) <= taborRoom; "
            "taborTries = taborTries + 1; if (!taborFits) { taborS = " +
            next +
            " }; "
            // However long a label, a step as wide as the range leaves two at most.
            "taborFits = taborFits || taborTries > 40 || taborS > 2 * (taborHi - taborLo) }",
        // gnuplot's own step stays where its labels fit; a time axis's
        // own is gnuplot's secret, so the step found is always set there.
        "if (taborTries > " + std::string(a.kind == scale::time ? "0" : "1") + ") { set " + axisName(a) + "tics " +
            (log ? "10**taborS" : "taborS") + "; " + changed(a) + " = 1 }",
    };
    lines.insert(lines.end(), choosing.begin(), choosing.end());
    return lines;
}

std::string tickStep::keepingLine(const axis &a, int panel)
{
    return "if (exists(\"" + changed(a) + "\")) { " + kept(a, panel) + " = " +
           (a.kind == scale::log ? "10**taborS" : "taborS") + "; set " + axisName(a) + "tics autofreq; undefine " +
           changed(a) + " }";
}

std::string tickStep::keptLine(const axis &a, int panel)
{
    return "if (exists(\"" + kept(a, panel) + "\")) { set " + axisName(a) + "tics " + kept(a, panel) + " }";
}

std::string tickStep::unkeptLine(const axis &a, int panel)
{
    return "if (exists(\"" + kept(a, panel) + "\")) { set " + axisName(a) + "tics autofreq }";
}

std::string tickStep::restoringLine(const axis &a)
{
    return "if (exists(\"" + changed(a) + "\")) { set " + axisName(a) + "tics autofreq }";
}
