// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportWatcher.h"

#include "exportComposer.h"

#include <algorithm>
#include <cctype>

namespace {

// Cuts gnuplot's error stream into lines, takes the marker lines out and gathers the text between
// a begin and a done marker into one outcome. Pieces may end anywhere, so read joins each to the
// line start kept from the last one and hands the lines to heard, which tells markers from text.
// The open serial and its text last from call to call, so pieces must come in the order they were
// written.
const std::string markerStart = "tabor-export-";

// gnuplot's warnings do not keep a plot from being drawn whole.
bool onlyWarnings(const std::string &text)
{
    std::string::size_type at = 0;
    while (at < text.size()) {
        std::string::size_type end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        bool blank = true;
        for (char &c : line) {
            blank = blank && std::isspace(static_cast<unsigned char>(c));
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        // Blank lines and an empty text pass; one other line without the word, in upper or lower
        // case, is enough to fail the export.
        if (!blank && line.find("warning:") == std::string::npos)
            return false;
        at = end + 1;
    }
    return true;
}

// The serial of a marker line of that kind, or -1.
int serialOf(const std::string &line, const std::string &kind)
{
    // Cuts off the kind's own number after its last blank, which leaves the words to compare.
    const std::string start = kind.substr(0, kind.rfind(' ') + 1);
    // At most nine digits are taken, so the largest serial, 999999999, fits a 32-bit int.
    if (line.compare(0, start.size(), start) != 0 || line.size() == start.size() || line.size() > start.size() + 9)
        return -1;
    int serial = 0;
    for (std::string::size_type i = start.size(); i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return -1;
        serial = serial * 10 + (line[i] - '0');
    }
    return serial;
}

} // namespace

std::string exportWatcher::read(const std::string &piece, std::vector<outcome> &finished)
{
    std::string text = kept + piece;
    kept.clear();
    std::string shown;
    std::string::size_type at = 0;
    while (at < text.size()) {
        const std::string::size_type end = text.find('\n', at);
        if (end == std::string::npos) {
            const std::string rest = text.substr(at);
            // A marker may be cut between two pieces; kept back, it
            // is read whole with the next one.
            if (!midLine && markerStart.compare(0, std::min(rest.size(), markerStart.size()), rest, 0,
                                                std::min(rest.size(), markerStart.size())) == 0) {
                kept = rest;
            } else {
                heard(rest, shown, finished);
                midLine = true;
            }
            break;
        }
        // heard needs midLine as it stood when this line began, so the flag is cleared only
        // afterwards.
        heard(text.substr(at, end + 1 - at), shown, finished);
        midLine = false;
        at = end + 1;
    }
    return shown;
}

void exportWatcher::heard(const std::string &line, std::string &shown, std::vector<outcome> &finished)
{
    const std::string bare = line.back() == '\n' ? line.substr(0, line.size() - 1) : line;
    // The rest of a line begun in an earlier piece is no marker.
    const int begun = midLine ? -1 : serialOf(bare, exportComposer::beginMarker(0));
    if (begun >= 0) {
        // A begin marker that comes while another export is open drops that one without an
        // outcome.
        open = begun;
        said.clear();
        return;
    }
    const int done = midLine ? -1 : serialOf(bare, exportComposer::doneMarker(0));
    if (done >= 0) {
        // A done marker with another serial than the open one reports nothing, yet still closes
        // what was open.
        if (done == open)
            finished.push_back({done, onlyWarnings(said), said});
        open = -1;
        said.clear();
        return;
    }
    if (open >= 0)
        said += line;
    shown += line;
}

std::string exportWatcher::ended()
{
    std::string rest;
    // The swap empties kept, so the held text is returned once and does not run into later output.
    rest.swap(kept);
    midLine = false;
    open = -1;
    said.clear();
    return rest;
}
