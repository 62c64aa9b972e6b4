// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's standard error as Tabor's shows it: the same bytes however
// they are cut into pieces, and exactly the lines that do not start with
// the marker prefix, as a plain reading of whole lines finds them.
#include "fuzzProperty.h"
#include "markerLineFilter.h"
#include "workMarkers.h"

#include <string>
#include <string_view>

namespace {

std::string withoutMarkerLines(std::string_view text)
{
    std::string kept;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(start, next - start);
        if (line.substr(0, std::string_view(workMarkers::prefix).size()) != workMarkers::prefix)
            kept.append(line);
        start = next;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    markerLineFilter whole;
    const std::string shown = whole.pass(text) + whole.finish();
    holds(shown == withoutMarkerLines(text), "exactly the lines that are no markers are shown");
    // Cut where the bytes themselves say, as reads from a pipe fall.
    markerLineFilter cut;
    std::string pieces;
    for (std::size_t at = 0; at < size;) {
        const std::size_t length = 1 + std::size_t(data[at]) % 7;
        pieces += cut.pass(text.substr(at, length));
        at += length;
    }
    pieces += cut.finish();
    holds(pieces == shown, "the same bytes are shown however they are cut");
    return 0;
}
