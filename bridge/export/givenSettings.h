// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the user's own commands set of the ticks and the key, which an
// export leaves as they are rather than choosing and resetting them: an
// axis's tics or its labels' format, and the key.
struct givenSettings {
    bool xTics = false;
    bool yTics = false;
    bool key = false;

    // Read from the commands given, in their order, as gnuplot reads
    // them (abbreviated words too); a reset forgets what came before.
    static givenSettings of(const std::vector<std::string> &commands);
};
