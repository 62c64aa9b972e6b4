// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomHistory.h"

#include <cmath>

namespace {

// Turns every gesture, a wheel notch, a pan or a rectangle, into a pair of fractions per axis,
// from which partOf() makes new ranges without touching the history. take() then stores those
// ranges in kept and moves where onto them, while back(), forward() and first() only move where
// along kept. An axis is measured in logarithms only when it is marked so and both its ends are
// above zero; otherwise it is measured linearly.
bool inLogs(const zoomHistory::axis &a) { return a.logarithmic && a.low > 0 && a.high > 0; }

} // namespace

double zoomHistory::axis::at(double t) const
{
    if (inLogs(*this))
        return std::exp(std::log(low) + t * (std::log(high) - std::log(low)));
    return low + t * (high - low);
}

double zoomHistory::axis::fraction(double value) const
{
    // A value at or below zero has no logarithm and is placed at 0, the low end.
    if (inLogs(*this))
        return value > 0 ? (std::log(value) - std::log(low)) / (std::log(high) - std::log(low)) : 0;
    return (value - low) / (high - low);
}

zoomHistory::axis zoomHistory::axis::part(double from, double to) const { return {at(from), at(to), logarithmic}; }

zoomHistory::ranges zoomHistory::partOf(const ranges &now, double fromX, double toX, double fromY, double toY)
{
    ranges next{now.x.part(fromX, toX), now.y.part(fromY, toY), std::nullopt};
    if (now.y2)
        next.y2 = now.y2->part(fromY, toY);
    return next;
}

zoomHistory::ranges zoomHistory::wheel(const ranges &now, double atX, double atY, int notches, bool alongX, bool alongY)
{
    const double share = std::pow(notchShare, notches);
    const double keptX = alongX ? share : 1, keptY = alongY ? share : 1;
    // One notch at 0.5 keeps the part from 0.1 to 0.9; one notch back has share 1.25 and takes
    // -0.125 to 1.125.
    return partOf(now, atX * (1 - keptX), atX + (1 - atX) * keptX, atY * (1 - keptY), atY + (1 - atY) * keptY);
}

zoomHistory::ranges zoomHistory::pan(const ranges &now, double byX, double byY)
{
    return partOf(now, -byX, 1 - byX, -byY, 1 - byY);
}

zoomHistory::ranges zoomHistory::rectangle(const ranges &now, double fromX, double toX, double fromY, double toY)
{
    return partOf(now, fromX, toX, fromY, toY);
}

zoomHistory::step zoomHistory::take(const ranges &now, const ranges &next)
{
    // The entry is overwritten with now, so that a step back returns to the ranges the step really
    // started from.
    if (kept.empty())
        kept.push_back(now);
    else
        kept[where] = now;
    kept.resize(where + 1);
    kept.push_back(next);
    where = kept.size() - 1;
    return {now, next};
}

std::optional<zoomHistory::step> zoomHistory::moveTo(std::size_t to)
{
    if (kept.empty() || to == where || to >= kept.size())
        return std::nullopt;
    const step s{kept[where], kept[to]};
    where = to;
    return s;
}

std::optional<zoomHistory::step> zoomHistory::back() { return where == 0 ? std::nullopt : moveTo(where - 1); }

std::optional<zoomHistory::step> zoomHistory::forward() { return moveTo(where + 1); }

std::optional<zoomHistory::step> zoomHistory::first() { return moveTo(0); }

void zoomHistory::clear()
{
    kept.clear();
    where = 0;
}
