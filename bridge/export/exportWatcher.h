// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Follows exports through what gnuplot writes to its standard error:
// each export is framed by a begin and a done marker line, and whatever
// gnuplot says between them is a complaint about it. The markers are
// taken out of the text, which goes on to be shown.
class exportWatcher
{
public:
    struct outcome {
        int serial;
        // gnuplot said nothing but warnings between the markers.
        bool written;
        std::string said;
    };

    // A piece of gnuplot's standard error as read; returns it without the
    // marker lines and adds the exports whose done marker it held. A line
    // that may be the start of a marker is kept back for the next piece.
    std::string read(const std::string &piece, std::vector<outcome> &finished);
    // gnuplot ended: what was kept back, and no export is open any more.
    std::string ended();

private:
    void heard(const std::string &line, std::string &shown, std::vector<outcome> &finished);

    std::string kept;
    // The last piece ended inside a line that was shown: its rest is no marker.
    bool midLine = false;
    int open = -1;
    std::string said;
};
