// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotPump.h"

#include <poll.h>

// Feeds pending commands to gnuplot and reads its error channel in one poll loop, until done()
// holds (true) or gnuplot stops or the time runs out (false).
bool pumpGnuplot(gnuplotConnection &connection, const std::function<bool()> &done, std::chrono::seconds longest)
{
    const auto deadline = std::chrono::steady_clock::now() + longest;
    while (!done()) {
        if (!connection.running() || std::chrono::steady_clock::now() >= deadline)
            return false;
        pollfd ready[2] = {{connection.errorChannel(), POLLIN, 0}, {connection.inputChannel(), POLLOUT, 0}};
        // A pipe with room is writable at once, so watching it with nothing pending would make the
        // loop spin.
        const nfds_t count = connection.pending() > 0 && connection.inputChannel() >= 0 ? 2 : 1;
        if (poll(ready, count, 1000) <= 0)
            continue;
        if (ready[0].revents)
            connection.readErrors();
        if (count == 2 && ready[1].revents)
            connection.writeSome();
    }
    return true;
}
