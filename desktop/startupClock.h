// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

// Marks the moments of start-up on the monotonic clock, for the start-up
// benchmark: nothing is kept unless it was switched on.
class startupClock
{
public:
    static void switchOn();
    // The moment a phase of start-up ends, named by a literal.
    static void mark(const char *phase);
    // Every mark in order, with its moment in nanoseconds.
    static const std::vector<std::pair<const char *, long long>> &marks();
};
