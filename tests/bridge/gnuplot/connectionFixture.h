// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuplotConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// A gnuplot connection whose happenings a test reads: what gnuplot wrote
// to its standard error in errors, everything else in events.
class connectionFixture : public ::testing::Test
{
protected:
    using event = gnuplotConnection::event;
    using happening = gnuplotConnection::happening;

    connectionFixture();

    int seen(event what) const;
    const happening *last(event what) const;

    // Does what the window's event loop does until done() holds: writes
    // when gnuplot's input has room, reads when its standard error has
    // text. False when there is nothing left to wait on, or after a
    // bound far beyond any normal run.
    bool pumpUntil(const std::function<bool()> &done, int boundMs = 20000);
    bool errorsHold(const std::string &text);

    static bool processExists(pid_t pid);

    gnuplotConnection connection;
    std::string errors;
    std::vector<happening> events;
};
