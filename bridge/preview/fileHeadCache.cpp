// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileHeadCache.h"

#include "dataFileSniffer.h"
#include "previewComposer.h"

#include <algorithm>

// Answers questions about a data file from one kept read of its start. Each query goes through
// current(), which rereads when the file's stamp differs from the kept one, and marks the entry
// used. forgetUnused() drops unmarked entries and clears the other marks, so it belongs after a
// round of queries.
fileHeadCache::fileHeadCache()
    : fileHeadCache([](const std::string &path) { return dataFileHead::read(path, dataFileSniffer::readLimit + 1); })
{
}

fileHeadCache::fileHeadCache(reader read) : read(std::move(read)) {}

fileHeadCache::entry &fileHeadCache::current(const std::string &path)
{
    const auto found = entries.find(path);
    if (found != entries.end() && found->second.head.at == dataFileHead::stampOf(path)) {
        found->second.used = true;
        return found->second;
    }
    entry fresh;
    fresh.head = read(path);
    // The rows are counted as far as detection reads.
    const std::string_view counted =
        std::string_view(fresh.head.bytes).substr(0, std::min(fresh.head.bytes.size(), dataFileSniffer::readLimit));
    fresh.headBytes = counted.size();
    fresh.headLines = std::uintmax_t(std::count(counted.begin(), counted.end(), '\n'));
    // Lines that end in a carriage return alone, as its copy will read.
    if (fresh.headLines == 0)
        fresh.headLines = std::uintmax_t(std::count(counted.begin(), counted.end(), '\r'));
    // Replacing the whole entry also discards the layout sniffed from the old bytes; the fresh one
    // starts out used.
    return entries.insert_or_assign(path, std::move(fresh)).first->second;
}

dataFileLayout fileHeadCache::layout(const std::string &path, const dataFileOptions &choices)
{
    entry &e = current(path);
    // Only one set of choices is kept per file, so alternating between two sniffs each time.
    if (!e.sniffed || e.sniffed->first != choices)
        e.sniffed.emplace(choices, dataFileSniffer::sniffHead(e.head, choices));
    return e.sniffed->second;
}

long fileHeadCache::thinning(const std::string &path)
{
    const entry &e = current(path);
    // Scales the head's lines to the whole file: 5 lines in the first 100 of 1000 bytes count as
    // 50 rows.
    return previewComposer::thinning(e.head.at.size, e.headBytes, e.headLines);
}

std::uintmax_t fileHeadCache::size(const std::string &path) { return current(path).head.at.size; }

void fileHeadCache::forgetUnused()
{
    for (auto e = entries.begin(); e != entries.end();) {
        if (!e->second.used) {
            e = entries.erase(e);
        } else {
            // Survives this call, but goes at the next unless queried before it.
            e->second.used = false;
            ++e;
        }
    }
}
