// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileHead.h"
#include "dataFileLayout.h"
#include "dataFileOptions.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// The starts of the data files that renders draw, each read once and
// kept for as long as its file stays as it was, so that a render of
// unchanged files reads none of them: what the layout, the rows and the
// thinning need comes from what was kept.
class fileHeadCache
{
public:
    // Reads the start of a file, dataFileSniffer::readLimit + 1 bytes.
    using reader = std::function<dataFileHead(const std::string &path)>;

    fileHeadCache();
    explicit fileHeadCache(reader read);

    // How the file reads with choices.
    dataFileLayout layout(const std::string &path, const dataFileOptions &choices);
    // Every how many of the file's points a render draws.
    long thinning(const std::string &path);
    std::uintmax_t size(const std::string &path);
    // Forgets the files not asked about since the last call.
    void forgetUnused();

private:
    struct entry {
        dataFileHead head;
        std::uintmax_t headBytes = 0;
        std::uintmax_t headLines = 0;
        // The last layout asked for, with its choices.
        std::optional<std::pair<dataFileOptions, dataFileLayout>> sniffed;
        bool used = true;
    };
    entry &current(const std::string &path);

    reader read;
    std::map<std::string, entry> entries;
};
