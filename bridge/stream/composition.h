// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composedLine.h"
#include "diagnostic.h"

#include <string>
#include <variant>
#include <vector>

// What one operation would send and say, in order: command lines for
// gnuplot and Tabor's own diagnostics between them.
struct composition {
    using step = std::variant<composedLine, diagnostic>;
    std::vector<step> steps;

    void add(composedLine line) { steps.emplace_back(std::move(line)); }
    void add(diagnostic note) { steps.emplace_back(std::move(note)); }

    // The bytes gnuplot would receive.
    std::string commands() const;
    // What standard output would show.
    std::string echo() const;
    std::vector<diagnostic> diagnostics() const;
};
