// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Follows the pieces of work given to gnuplot through what it writes to
// its standard error: each piece is numbered and followed by its marker
// (workMarkers), which gnuplot prints when it gets there. gnuplot works
// while a piece's marker has not come. Pure: it reads text and counts.
class busyTracker
{
public:
    struct heard {
        // The stop marker of this piece came; 0: none.
        int stopped = 0;
        // gnuplot took a marker line for a command it does not know:
        // something before it left gnuplot reading in another way.
        bool rejected = false;
    };

    // Numbers the next piece of work.
    int begin() { return ++sent; }
    bool busy() const { return done < sent; }
    // The piece gnuplot works on now; 0 when it is idle.
    int running() const { return busy() ? done + 1 : 0; }
    int lastBegun() const { return sent; }
    // The pieces after serial were dropped unsent.
    void dropBeyond(int serial) { sent = serial > done ? serial : done; }

    // A piece of standard error as read; returns it without the marker
    // lines. A line that may be the start of one is kept for the next piece.
    std::string read(const std::string &piece, heard &what);
    // Nothing is awaited any more (gnuplot ended, was replaced, or left
    // its markers behind); returns what was kept back.
    std::string forget();

private:
    void line(const std::string &text, std::string &shown, heard &what);

    int sent = 0;
    int done = 0;
    std::string kept;
    // The last lines gnuplot wrote quoted one of Tabor's markers.
    bool markerQuoted = false;
};
