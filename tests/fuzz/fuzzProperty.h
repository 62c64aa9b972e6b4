// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

// A property the reader must keep beyond not crashing; a broken one
// aborts, so that libFuzzer keeps the input that broke it.
inline void holds(bool kept, const char *property)
{
    if (kept)
        return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}
