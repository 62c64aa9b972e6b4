// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The ranges a preview explores and the steps taken through them. A step
// is a part of each axis by fractions of its length, counted in the
// axis's own space (its logarithm on a log axis): a wheel notch around the
// pointer, a pan, a rectangle. Y2 takes Y's fractions, so that it keeps
// its proportion to Y. Pure: knows no window and no gnuplot.
class zoomHistory
{
public:
    struct axis {
        double low = 0, high = 0;
        bool logarithmic = false;
        bool operator==(const axis &o) const { return low == o.low && high == o.high && logarithmic == o.logarithmic; }
        // The value at fraction t of the axis; 0 is low, 1 is high.
        double at(double t) const;
        // Where value lies on the axis, as a fraction of it.
        double fraction(double value) const;
        // The part from fraction from to fraction to.
        axis part(double from, double to) const;
    };
    struct ranges {
        axis x, y;
        std::optional<axis> y2;
        bool operator==(const ranges &o) const { return x == o.x && y == o.y && y2 == o.y2; }
        bool operator!=(const ranges &o) const { return !(*this == o); }
    };
    // What one step changed: an undo takes after back to before.
    struct step {
        ranges before, after;
    };

    // Each wheel notch narrows (notches > 0) or widens each axis chosen to
    // this share of its length, keeping the point at the fractions at.
    static constexpr double notchShare = 0.8;
    static ranges wheel(const ranges &now, double atX, double atY, int notches, bool alongX, bool alongY);
    // The picture moved by fractions of the plot area, right and up.
    static ranges pan(const ranges &now, double byX, double byY);
    // The rectangle between the fractions from and to on each axis.
    static ranges rectangle(const ranges &now, double fromX, double toX, double fromY, double toY);

    // Takes the step from now to next, dropping the steps gone back over;
    // now is the first ranges when nothing was taken.
    step take(const ranges &now, const ranges &next);
    // One step back or forward; nothing at either end.
    std::optional<step> back();
    std::optional<step> forward();
    // To the ranges before the first step, as one step back over all;
    // forward() then retraces the steps one by one. Nothing when there.
    std::optional<step> first();
    // Whether a step back leads to the ranges before the first.
    bool atFirst() const { return where == 0; }
    bool empty() const { return kept.empty(); }
    const ranges &current() const { return kept[where]; }
    void clear();

private:
    static ranges partOf(const ranges &now, double fromX, double toX, double fromY, double toY);
    std::optional<step> moveTo(std::size_t to);

    // The ranges before each step and after the last; where: the ranges now.
    std::vector<ranges> kept;
    std::size_t where = 0;
};
