// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges a wheel notch, a pan and a rectangle lead to, on linear and
// log axes and with Y2 beside Y, and the history gone back and forth.
#include "zoomHistory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using axis = zoomHistory::axis;
using ranges = zoomHistory::ranges;

const ranges linear{{0, 10, false}, {-1, 1, false}, std::nullopt};
const ranges logs{{1, 1000, true}, {0.01, 100, true}, std::nullopt};

void expectNear(const axis &a, double low, double high)
{
    EXPECT_NEAR(a.low, low, 1e-9 * std::max(1.0, std::fabs(low)));
    EXPECT_NEAR(a.high, high, 1e-9 * std::max(1.0, std::fabs(high)));
}

TEST(zoomHistory, aNotchKeepsThePointUnderThePointer)
{
    // At 30 % across and 75 % up: x 3, y 0.5.
    const ranges in = zoomHistory::wheel(linear, 0.3, 0.75, 1, true, true);
    expectNear(in.x, 3 - 3 * 0.8, 3 + 7 * 0.8);
    expectNear(in.y, 0.5 - 1.5 * 0.8, 0.5 + 0.5 * 0.8);
    // Turned back, the same ranges again.
    const ranges out = zoomHistory::wheel(in, 0.3, 0.75, -1, true, true);
    expectNear(out.x, 0, 10);
    expectNear(out.y, -1, 1);
    // Two notches at once are two notches.
    const ranges twice = zoomHistory::wheel(linear, 0.5, 0.5, 2, true, true);
    expectNear(twice.x, 5 - 5 * 0.64, 5 + 5 * 0.64);
}

TEST(zoomHistory, aNotchAlongOneAxisOnly)
{
    const ranges alongX = zoomHistory::wheel(linear, 0.5, 0.5, 1, true, false);
    expectNear(alongX.x, 1, 9);
    expectNear(alongX.y, -1, 1);
    const ranges alongY = zoomHistory::wheel(linear, 0.5, 0.5, 1, false, true);
    expectNear(alongY.x, 0, 10);
    expectNear(alongY.y, -0.8, 0.8);
}

TEST(zoomHistory, logAxesZoomInTheirLogarithms)
{
    // At the middle of 1 to 1000, in logs: 10^1.5.
    const ranges in = zoomHistory::wheel(logs, 0.5, 0.5, 1, true, true);
    expectNear(in.x, std::pow(10, 1.5 - 1.5 * 0.8), std::pow(10, 1.5 + 1.5 * 0.8));
    expectNear(in.y, std::pow(10, -2 * 0.8), std::pow(10, 2 * 0.8));
    EXPECT_TRUE(in.x.logarithmic);
    // A pan by a third of the width is a factor of 10.
    const ranges moved = zoomHistory::pan(logs, -1.0 / 3, 0);
    expectNear(moved.x, 10, 10000);
    expectNear(moved.y, 0.01, 100);
}

TEST(zoomHistory, y2FollowsYInProportion)
{
    ranges both = linear;
    both.y2 = axis{0, 100, false};
    const ranges in = zoomHistory::wheel(both, 0.5, 0.25, 1, false, true);
    // y -1 to 1 and y2 0 to 100 keep their relation y2 = 50 (y + 1).
    ASSERT_TRUE(in.y2);
    expectNear(*in.y2, 50 * (in.y.low + 1), 50 * (in.y.high + 1));
    const ranges moved = zoomHistory::pan(both, 0, 0.1);
    expectNear(moved.y, -1.2, 0.8);
    expectNear(*moved.y2, -10, 90);
    // A log Y2 beside a linear Y: the same fractions of its logarithms.
    both.y2 = axis{1, 10000, true};
    const ranges cut = zoomHistory::rectangle(both, 0.2, 0.4, 0.25, 0.75);
    expectNear(cut.x, 2, 4);
    expectNear(cut.y, -0.5, 0.5);
    expectNear(*cut.y2, 10, 1000);
}

TEST(zoomHistory, fractionsAndValuesAreInverse)
{
    for (const axis &a : {axis{-3, 5, false}, axis{0.1, 1e4, true}})
        for (double t : {0.0, 0.25, 0.9})
            EXPECT_NEAR(a.fraction(a.at(t)), t, 1e-12);
}

// One row: what is done, and the X range afterwards; nothing when the
// step does nothing.
struct historyRow {
    enum class act { take, back, forward, first } what;
    double low, high; // of the step taken; of the ranges landed on
    bool moves;
};

TEST(zoomHistory, goesBackAndForthStepByStep)
{
    using act = historyRow::act;
    auto xs = [](double low, double high) { return ranges{{low, high, false}, {-1, 1, false}, std::nullopt}; };
    const historyRow rows[] = {
        {act::back, 0, 0, false},
        {act::take, 2, 8, true},
        {act::take, 3, 7, true},
        {act::take, 4, 6, true},
        {act::back, 3, 7, true},
        {act::back, 2, 8, true},
        {act::forward, 3, 7, true},
        {act::back, 2, 8, true},
        {act::back, 0, 10, true},
        {act::back, 0, 0, false},
        {act::forward, 2, 8, true},
        {act::forward, 3, 7, true},
        {act::first, 0, 10, true},
        {act::first, 0, 0, false},
        {act::forward, 2, 8, true},
        // A step taken after going back drops the steps ahead.
        {act::take, 5, 6, true},
        {act::forward, 0, 0, false},
        {act::back, 2, 8, true},
    };
    zoomHistory h;
    ranges now = xs(0, 10);
    int row = 0;
    for (const historyRow &r : rows) {
        SCOPED_TRACE(row++);
        std::optional<zoomHistory::step> step;
        switch (r.what) {
        case act::take: step = h.take(now, xs(r.low, r.high)); break;
        case act::back: step = h.back(); break;
        case act::forward: step = h.forward(); break;
        case act::first: step = h.first(); break;
        }
        ASSERT_EQ(bool(step), r.moves);
        if (!step)
            continue;
        EXPECT_EQ(step->before, now);
        EXPECT_EQ(step->after, xs(r.low, r.high));
        EXPECT_EQ(h.current(), xs(r.low, r.high));
        EXPECT_EQ(h.atFirst(), r.low == 0);
        now = step->after;
    }
}

TEST(zoomHistory, aStepFromOtherRangesStartsThere)
{
    // The fields were typed over between two steps: going back leads there.
    zoomHistory h;
    const ranges a{{0, 10, false}, {-1, 1, false}, std::nullopt};
    const ranges typed{{100, 200, false}, {-1, 1, false}, std::nullopt};
    h.take(a, zoomHistory::wheel(a, 0.5, 0.5, 1, true, true));
    h.take(typed, zoomHistory::wheel(typed, 0.5, 0.5, 1, true, true));
    ASSERT_TRUE(h.back());
    EXPECT_EQ(h.current(), typed);
    ASSERT_TRUE(h.back());
    EXPECT_EQ(h.current(), a);
    EXPECT_TRUE(h.atFirst());
}

} // namespace
