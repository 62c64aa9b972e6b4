// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuplotConnection.h"

#include <chrono>
#include <functional>

// Does what the window's event loop does for a fit, without one: writes
// what waits whenever gnuplot's input has room and reads what gnuplot says
// (the connection's listener hears it), asking done() before each wait,
// until done() holds, gnuplot has ended or longest has passed; done()'s
// last answer.
bool pumpGnuplot(gnuplotConnection &connection, const std::function<bool()> &done, std::chrono::seconds longest);
