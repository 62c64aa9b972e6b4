// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> loadedFile::read(const std::string &path, std::size_t most)
{
    // O_NONBLOCK: opening a named pipe does not wait for its writer; what
    // the descriptor is, fstat tells before anything is read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<std::string> text;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::size_t(info.st_size) <= most) {
        // Read to its end, which may have moved since: a file that grew
        // beyond most meanwhile is refused all the same.
        std::string read;
        char piece[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, piece, sizeof piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || read.size() + std::size_t(n) > most)
                break;
            if (n == 0) {
                text = std::move(read);
                break;
            }
            read.append(piece, std::size_t(n));
        }
    }
    close(fd);
    return text;
}
