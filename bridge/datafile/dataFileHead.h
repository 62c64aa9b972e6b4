// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The start of a data file as read from disk, with the state of the file
// it was read from.
struct dataFileHead {
    // What tells one state of a file from another without reading it: a
    // file written again, replaced or made readable differs in one of them
    // (the mode too, as a change of it within one tick of the clock that
    // stamps the times leaves them as they were).
    struct stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::uint32_t mode = 0;

        bool operator==(const stamp &o) const
        {
            return exists == o.exists && size == o.size && modifiedNs == o.modifiedNs && changedNs == o.changedNs &&
                   device == o.device && inode == o.inode && mode == o.mode;
        }
        bool operator!=(const stamp &o) const { return !(*this == o); }
    };

    // ok, missing or unreadable (no regular file, or a failed read).
    dataFileLayout::state status = dataFileLayout::state::missing;
    // Taken before the bytes were read.
    stamp at;
    // At most the limit read.
    std::string bytes;

    static stamp stampOf(const std::string &path);
    // Reads at most limit bytes from the start of path, never waiting on
    // a pipe.
    static dataFileHead read(const std::string &path, std::size_t limit);
};
