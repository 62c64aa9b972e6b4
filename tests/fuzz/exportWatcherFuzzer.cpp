// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export markers read out of gnuplot's standard error, in pieces cut
// anywhere: what is shown and which exports finish how are the same
// however the text is cut.
#include "exportWatcher.h"
#include "fuzzProperty.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The result of one complete run: the text of successive reads joined together, and the outcomes
// in the order the watcher reported them.
struct heard {
    std::string shown;
    std::vector<exportWatcher::outcome> finished;

    bool operator==(const heard &other) const
    {
        // Passed to the four-iterator std::equal below, which also compares the lengths, so an
        // outcome missing at the end counts as a difference.
        auto same = [](const exportWatcher::outcome &a, const exportWatcher::outcome &b) {
            return a.serial == b.serial && a.written == b.written && a.said == b.said;
        };
        return shown == other.shown &&
               std::equal(finished.begin(), finished.end(), other.finished.begin(), other.finished.end(), same);
    }
};

// A new watcher for each call keeps one run's state out of the next. ended() has to follow the
// last piece, since its text goes at the end of what is shown.
heard watch(const std::vector<std::string> &pieces)
{
    exportWatcher watcher;
    heard all;
    for (const std::string &piece : pieces)
        all.shown += watcher.read(piece, all.finished);
    all.shown += watcher.ended();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<std::size_t> cuts;
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        cuts.push_back(in.ConsumeIntegralInRange<std::size_t>(1, 64));
    const std::string text = in.ConsumeRemainingBytesAsString();

    std::vector<std::string> pieces;
    std::size_t at = 0;
    // With 10 bytes of text and cuts of 4 and 64, the pieces are 4 and 6 bytes long and no tail is
    // left.
    for (std::size_t cut : cuts) {
        if (at >= text.size())
            break;
        pieces.push_back(text.substr(at, cut));
        at += cut;
    }
    if (at < text.size())
        pieces.push_back(text.substr(at));
    // For empty text the left side reads no piece at all and the right side reads one empty piece,
    // so an empty read must add nothing.
    holds(watch(pieces) == watch({text}), "the same is shown and finished however the text is cut");
    return 0;
}
