// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "busyTracker.h"

#include "workMarkers.h"

#include <algorithm>
#include <cctype>

namespace {

// The serial of a marker line of kind ("done", "stopped"), or 0.
int serialOf(const std::string &line, const std::string &kind)
{
    const std::string start = workMarkers::prefix + kind + " ";
    // At most nine digits are accepted, so the largest serial, 999999999, fits an int without
    // overflow. A marker with no digits gives 0, the same answer as for a line that is no marker.
    if (line.compare(0, start.size(), start) != 0 || line.size() == start.size() || line.size() > start.size() + 9)
        return 0;
    int serial = 0;
    for (std::string::size_type i = start.size(); i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return 0;
        serial = serial * 10 + (line[i] - '0');
    }
    return serial;
}

// gnuplot's mark under a line it complains about: blanks and a caret.
bool isCaretLine(const std::string &line) { return line.find_first_not_of(" \t^\n") == std::string::npos; }

} // namespace

// Pieces may break anywhere, so an unfinished line that could still become a marker is held in
// kept and put before the next piece.
std::string busyTracker::read(const std::string &piece, heard &what)
{
    std::string text = kept + piece;
    kept.clear();
    std::string shown;
    std::string::size_type at = 0;
    const std::string prefix = workMarkers::prefix;
    while (at < text.size()) {
        const std::string::size_type end = text.find('\n', at);
        if (end == std::string::npos) {
            const std::string rest = text.substr(at);
            // Compares only as much as has arrived: a rest shorter than the prefix is held if it
            // matches so far. Other unfinished text is passed on at once.
            const std::size_t n = std::min(rest.size(), prefix.size());
            if (rest.compare(0, n, prefix, 0, n) == 0)
                kept = rest;
            else
                line(rest, shown, what);
            break;
        }
        line(text.substr(at, end + 1 - at), shown, what);
        at = end + 1;
    }
    return shown;
}

void busyTracker::line(const std::string &text, std::string &shown, heard &what)
{
    // text must not be empty, since back() is called on it; read() passes at least one character.
    const std::string bare = text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
    if (const int serial = serialOf(bare, "done")) {
        // done neither falls nor passes sent: with done 3 and sent 5, serial 2 leaves 3 and serial
        // 9 gives 5.
        done = std::clamp(serial, done, sent);
        markerQuoted = false;
        return;
    }
    if (const int serial = serialOf(bare, "stopped")) {
        what.stopped = serial;
        markerQuoted = false;
        return;
    }
    const std::string prefix = workMarkers::prefix;
    if (bare.compare(0, prefix.size(), prefix) == 0) {
        // Another kind of marker (an export's): not this class's to take.
    } else if (bare.find("'" + prefix) != std::string::npos) {
        // Remembered until a line with "invalid command" follows, which then counts as a rejected
        // marker. Blank and caret lines in between keep it; other text clears it.
        markerQuoted = true;
    } else if (markerQuoted && bare.find("invalid command") != std::string::npos) {
        what.rejected = true;
        markerQuoted = false;
    } else if (!isCaretLine(text)) {
        markerQuoted = false;
    }
    shown += text;
}

std::string busyTracker::forget()
{
    // Nothing sent so far counts as outstanding any more. The held partial line is handed back so
    // that its text is not lost.
    done = sent;
    markerQuoted = false;
    std::string rest;
    rest.swap(kept);
    return rest;
}
