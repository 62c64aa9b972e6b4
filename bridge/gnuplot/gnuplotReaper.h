// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markerLineFilter.h"

#include <cstddef>
#include <future>
#include <string>
#include <vector>
#include <sys/types.h>

// Ends gnuplots that are no longer wanted, each on a thread of its own,
// so that no caller waits out a grace period and several end side by
// side: what may still go to gnuplot goes, its input is closed, it gets
// time to end by itself, then SIGTERM, then SIGKILL, and it is reaped.
// Its standard error is copied meanwhile, without its marker lines.
class gnuplotReaper
{
public:
    // How long a gnuplot is let end by itself: inputMs for what waits to
    // be taken and, after its input is closed, for its end; then termMs
    // after SIGTERM before SIGKILL.
    struct graces {
        int inputMs = 2000;
        int termMs = 200;
    };
    struct child {
        pid_t pid = -1;
        int in = -1;
        int err = -1;
        // What goes to gnuplot: the first at once, each further one once
        // gnuplot has printed one more marker line (it has finished the
        // work before it).
        std::vector<std::string> given;
        // The start of the line of its standard error that was being read
        // when it was handed over (a marker's text may have come without
        // its line feed, which gnuplot writes apart).
        std::string lineBegun;
        int errorCopy = -1; // -1: nowhere
        markerLineFilter shown;
    };
    struct ending {
        int status = -1;         // its exit status; -1 when none ran or someone else reaped it
        std::size_t dropped = 0; // bytes it was not given
        std::string said;        // what it wrote to its standard error meanwhile, at most 1 MiB
    };
    using endingHandle = std::shared_future<ending>;

    // Takes over the child and its descriptors; returns at once.
    static endingHandle end(child c, graces g);
    // Waits for every child handed over so far to be ended and reaped:
    // at most the longest of their bounds, since they end side by side.
    // Also done when the program ends.
    static void finishAll();
    // Children handed over that have not been reaped yet.
    static std::size_t unfinished();

    // Writes text to fd as far as fd takes it now, never blocking; the
    // bytes it did not take.
    static std::size_t copyWithoutBlocking(int fd, const std::string &text);
};
