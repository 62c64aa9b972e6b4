// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Fetches one line by loading a bounded start of the file, counting line feeds up to the wanted
// line and copying it out, while the guard closes the descriptor on every return.
struct descriptor {
    int fd;
    ~descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<dataFileLine::found> dataFileLine::read(const std::string &path, std::size_t number)
{
    if (number == 0)
        return std::nullopt;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before fstat could reject
    // it.
    const descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status;
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // The extra byte shows whether a line of kept bytes goes on, even one starting at offset
    // 65535.
    std::vector<char> buffer(searched + kept + 1);
    std::size_t size = 0;
    while (size < buffer.size()) {
        const ssize_t got = ::read(file.fd, buffer.data() + size, buffer.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += std::size_t(got);
    }
    std::size_t start = 0;
    for (std::size_t line = 1; line < number; ++line) {
        while (start < size && start < searched && buffer[start] != '\n')
            ++start;
        if (start >= size || start >= searched)
            return std::nullopt;
        ++start;
    }
    if (start >= searched || start >= size)
        return std::nullopt;
    std::size_t end = start;
    while (end < size && end - start < kept && buffer[end] != '\n')
        ++end;
    found line;
    line.cut = end - start == kept && end < size && buffer[end] != '\n';
    line.text.assign(buffer.data() + start, end - start);
    // In a cut line, a last '\r' is content, not part of the break.
    if (!line.text.empty() && line.text.back() == '\r' && !line.cut)
        line.text.pop_back();
    return line;
}
