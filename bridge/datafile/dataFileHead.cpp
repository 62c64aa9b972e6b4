// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileHead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::int64_t nanoseconds(const timespec &t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

dataFileHead::stamp stampFrom(const struct stat &info)
{
    dataFileHead::stamp s;
    s.exists = true;
    s.size = std::uintmax_t(info.st_size);
    s.modifiedNs = nanoseconds(info.st_mtim);
    s.changedNs = nanoseconds(info.st_ctim);
    s.device = std::uintmax_t(info.st_dev);
    s.inode = std::uintmax_t(info.st_ino);
    s.mode = std::uint32_t(info.st_mode);
    return s;
}

} // namespace

dataFileHead::stamp dataFileHead::stampOf(const std::string &path)
{
    struct stat info;
    // A failed stat gives the default stamp, whose exists is false.
    return ::stat(path.c_str(), &info) == 0 ? stampFrom(info) : stamp();
}

dataFileHead dataFileHead::read(const std::string &path, std::size_t limit)
{
    using state = dataFileLayout::state;
    dataFileHead head;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the check for
    // a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is read before stampOf, whose own stat could overwrite it. ENOTDIR means that a
        // parent in the path is no folder, so the file cannot exist.
        head.status = errno == ENOENT || errno == ENOTDIR ? state::missing : state::unreadable;
        // A file there that cannot be opened is read again once it changes.
        head.at = stampOf(path);
        return head;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        ::close(fd);
        head.status = state::unreadable;
        return head;
    }
    // Taken from the open descriptor, so the stamp and the bytes belong to one file even if the
    // path is replaced meanwhile.
    head.at = stampFrom(info);
    // A folder can be opened for reading too, so a successful open does not settle this.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        head.status = state::unreadable;
        return head;
    }
    head.bytes.resize(limit);
    std::size_t got = 0;
    // One read may return less than asked, so it repeats until the limit or the end of the file.
    while (got < limit) {
        const ssize_t n = ::read(fd, head.bytes.data() + got, limit - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            head.status = state::unreadable;
            head.bytes.clear();
            return head;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    // Cuts off the unread rest of the buffer, which was sized to the limit.
    head.bytes.resize(got);
    head.status = state::ok;
    return head;
}
