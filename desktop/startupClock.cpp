// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupClock.h"

#include <ctime>

namespace {

bool on = false;

std::vector<std::pair<const char *, long long>> &kept()
{
    static std::vector<std::pair<const char *, long long>> all;
    return all;
}

} // namespace

void startupClock::switchOn() { on = true; }

void startupClock::mark(const char *phase)
{
    if (!on)
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Only the pointer is kept, so phase must outlive the list. The seconds are widened before
    // multiplying: 2 s and 5 ns give 2000000005.
    kept().emplace_back(phase, (long long)now.tv_sec * 1000000000 + now.tv_nsec);
}

// This is the live list: a later mark can invalidate iterators into it.
const std::vector<std::pair<const char *, long long>> &startupClock::marks() { return kept(); }
