// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionFixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>

#include <poll.h>

// Drives one connection from a test without a window. The listener set here sorts what the
// connection reports into errors and events, while pumpUntil polls the connection's descriptors
// and calls readErrors or writeSome when one is ready. A test states a condition over those
// records, and the loop asks it again after each round of calls.
connectionFixture::connectionFixture()
{
    // Tabor's main ignores SIGPIPE before anything else; so do these tests.
    std::signal(SIGPIPE, SIG_IGN);
    connection.setErrorCopy(-1);
    connection.setListener([this](const happening &h) {
        if (h.what == event::errorText)
            errors += h.text;
        else
            events.push_back(h);
    });
}

int connectionFixture::seen(event what) const
{
    return int(std::count_if(events.begin(), events.end(), [what](const happening &h) { return h.what == what; }));
}

const connectionFixture::happening *connectionFixture::last(event what) const
{
    // Newest first. The pointer leads into events, so a later push_back may leave it dangling: use
    // it before pumping again.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->what == what)
            return &*it;
    return nullptr;
}

bool connectionFixture::pumpUntil(const std::function<bool()> &done, int boundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done()) {
        const int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        // Also keeps a negative timeout from poll, which would wait without end.
        if (left <= 0)
            return false;
        pollfd ready[2];
        nfds_t count = 0;
        if (connection.errorChannel() >= 0)
            ready[count++] = {connection.errorChannel(), POLLIN, 0};
        // A pipe with room is ready at once, so asking for POLLOUT with nothing pending would make
        // the loop spin.
        if (connection.inputChannel() >= 0 && connection.pending() > 0)
            ready[count++] = {connection.inputChannel(), POLLOUT, 0};
        if (count == 0)
            return done();
        if (poll(ready, count, left) <= 0)
            continue;
        for (nfds_t i = 0; i < count; ++i) {
            // Any bit counts, not only the one asked for: the end of standard error can come as
            // POLLHUP alone, and readErrors must run to notice it.
            if (!ready[i].revents)
                continue;
            // Tells the channels apart by what was asked, since the input takes slot 0 when there
            // is no error channel.
            if (ready[i].events == POLLIN)
                connection.readErrors();
            else
                connection.writeSome();
        }
    }
    return true;
}

bool connectionFixture::errorsHold(const std::string &text)
{
    // Searches everything collected so far, so text split over several reads is found, but so is
    // text from an earlier round unless errors was cleared.
    return pumpUntil([&] { return errors.find(text) != std::string::npos; });
}

bool connectionFixture::processExists(pid_t pid)
{
    // A zombie still has its /proc entry, so false means that the process was reaped, not merely
    // that it exited.
    return pid > 0 && std::filesystem::exists("/proc/" + std::to_string(pid));
}
