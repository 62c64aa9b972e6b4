// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewMap.h"

#include "fitFigurePlot.h"
#include "numberText.h"

#include <charconv>
#include <cmath>

namespace {

// The trailing space parts the prefix from the serial; read expects exactly what request prints,
// so both build on this one text.
const char *const prefix = "tabor-preview-map ";

double along(double from, double to, double t, bool logarithmic)
{
    // On a log axis equal steps are equal ratios: halfway from 1 to 100 is 10, where the linear
    // form gives 50.5. An end at or below zero has no logarithm, so the linear form serves then.
    if (logarithmic && from > 0 && to > 0)
        return std::exp(std::log(from) + t * (std::log(to) - std::log(from)));
    return from + t * (to - from);
}

} // namespace

std::string previewMap::request(int serial, bool upperPanel, int panel)
{
    // Full precision, whatever gnuplot's own printing of numbers.
    std::string format, values;
    // The names come in the order in which read fills its fields, so a change to either order must
    // be made in both.
    for (const std::string &name : fitFigurePlot::mapping()) {
        format += " %.17g";
        values += ", " + (upperPanel ? fitFigurePlot::upperPrefix : std::string("GPVAL_")) + name;
    }
    const std::string of = panel > 0 ? " panel " + std::to_string(panel) : std::string();
    return "printerr sprintf(\"" + std::string(prefix) + std::to_string(serial) + of + format + "\"" + values + ")";
}

std::optional<previewMap> previewMap::read(const std::string &line, int serial)
{
    // The space after the serial keeps a request for serial 1 from taking the line of serial 12.
    const std::string head = prefix + std::to_string(serial) + " ";
    if (line.rfind(head, 0) != 0)
        return std::nullopt;
    previewMap m;
    const char *at = line.data() + head.size();
    const char *const end = line.data() + line.size();
    if (const std::string word = "panel "; line.compare(head.size(), word.size(), word) == 0) {
        at += word.size();
        const auto [next, error] = std::from_chars(at, end, m.panel);
        if (error != std::errc() || m.panel < 1)
            return std::nullopt;
        at = next;
    }
    // from_chars skips no blanks, hence the loop before each number. It does accept inf and nan,
    // which isfinite then refuses.
    double *const fields[] = {&m.termXMin, &m.termXMax, &m.termYMin, &m.termYMax, &m.xMin,
                              &m.xMax,     &m.yMin,     &m.yMax,     &m.y2Min,    &m.y2Max};
    for (double *field : fields) {
        while (at < end && *at == ' ')
            ++at;
        const auto [next, error] = std::from_chars(at, end, *field);
        if (error != std::errc() || !std::isfinite(*field))
            return std::nullopt;
        at = next;
    }
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r'))
        ++at;
    // Anything left after the last number refuses the line, and so does a plot area without width
    // or height, by which the fractions divide.
    if (at != end || m.termXMax <= m.termXMin || m.termYMax <= m.termYMin)
        return std::nullopt;
    return m;
}

double previewMap::xAt(double pixelX, bool logarithmic) const
{
    // Nothing is clamped: a pixel outside the plot area gives a coordinate beyond the axis range,
    // so callers that care ask inside first.
    return along(xMin, xMax, fractionX(pixelX), logarithmic);
}

double previewMap::yAt(double pixelY, int height, bool logarithmic) const
{
    // gnuplot counts rows from the bottom, 0 to height - 1.
    return along(yMin, yMax, fractionY(pixelY, height), logarithmic);
}

double previewMap::fractionX(double pixelX) const { return (pixelX - termXMin) / (termXMax - termXMin); }

double previewMap::fractionY(double pixelY, int height) const
{
    // With height 600 and a plot area from 50 to 550, pixel row 49 is 550 from the bottom,
    // fraction 1, and row 549 is fraction 0.
    return ((height - 1) - pixelY - termYMin) / (termYMax - termYMin);
}

double previewMap::pixelX(double fraction) const { return termXMin + fraction * (termXMax - termXMin); }

double previewMap::pixelY(double fraction, int height) const
{
    return (height - 1) - (termYMin + fraction * (termYMax - termYMin));
}

bool previewMap::inside(double pixelX, double pixelY, int height) const
{
    const double fromBottom = (height - 1) - pixelY;
    return pixelX >= termXMin && pixelX <= termXMax && fromBottom >= termYMin && fromBottom <= termYMax;
}

std::string previewMap::rounded(double value, double span)
{
    span = std::fabs(span);
    // Written as a negation so that NaN also lands here; the value's own size then stands in for
    // the span, or 1 for a value of zero.
    if (!(span > 0) || !std::isfinite(span))
        span = std::fabs(value) > 0 ? std::fabs(value) : 1;
    // A thousandth of the span decides the last digit shown.
    const int exponent = int(std::floor(std::log10(span / 1000)));
    const double unit = std::pow(10.0, exponent);
    // For 3.14159 over a span of 20, a thousandth is 0.02, the exponent -2 and the unit 0.01,
    // which gives 3.14. Over 50000 the unit is 10, so 12344 becomes 12340 with no decimals.
    double kept = std::round(value / unit) * unit;
    if (kept == 0)
        kept = 0; // no "-0"
    return numberText::fixed(kept, exponent < 0 ? -exponent : 0);
}
