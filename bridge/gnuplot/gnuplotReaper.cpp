// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotReaper.h"

#include "workMarkers.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using clock_type = std::chrono::steady_clock;

// The most read from an ended gnuplot's standard error: a program it
// started could keep writing to it for ever.
constexpr std::size_t lastWordsLimit = std::size_t(1) << 20;
constexpr std::size_t readPiece = std::size_t(64) << 10;
// How often the end of a gnuplot is looked for while its standard error
// says nothing: a program it started may hold that open after it.
constexpr int lookEveryMs = 5;

int msLeft(clock_type::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : int(left);
}

int exitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Every reaper thread, joined before the program ends.
struct registry {
    std::mutex lock;
    std::vector<std::pair<std::thread, gnuplotReaper::endingHandle>> threads;
    void joinAll()
    {
        std::vector<std::pair<std::thread, gnuplotReaper::endingHandle>> taken;
        {
            std::lock_guard<std::mutex> hold(lock);
            taken.swap(threads);
        }
        for (auto &entry : taken)
            entry.first.join();
    }
    ~registry() { joinAll(); }
};

registry &reapers()
{
    static registry all;
    return all;
}

bool isReady(const gnuplotReaper::endingHandle &handle)
{
    return handle.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// One child's end, on its own thread.
class reaping
{
public:
    reaping(gnuplotReaper::child handed, gnuplotReaper::graces g) : c(std::move(handed)), g(g)
    {
        countMarkers(c.lineBegun.data(), c.lineBegun.size());
    }
    gnuplotReaper::ending run();

private:
    void give(clock_type::time_point deadline);
    bool waitForEnd(clock_type::time_point deadline, int &status);
    // Waits for the end until deadline, then asks with SIGTERM and ends
    // it with SIGKILL; its exit status.
    int ended(clock_type::time_point deadline);
    // What gnuplot wrote last, read to its end or the limit.
    void readLastWords();
    // Reads what is there now; false at its end.
    bool readSome();
    void heard(const char *data, std::size_t size);
    // Follows the marker lines in what gnuplot wrote.
    void countMarkers(const char *data, std::size_t size);
    void closeErrors();
    std::size_t left() const;

    gnuplotReaper::child c;
    gnuplotReaper::graces g;
    std::size_t next = 0;     // the piece of c.given being written
    std::size_t at = 0;       // its bytes written
    std::size_t released = 1; // pieces that may go
    std::size_t matched = 0;  // bytes of the marker prefix at the line's start
    bool lineStart = true;
    bool candidate = false;
    bool broken = false; // gnuplot takes no more input
    std::string said;
};

gnuplotReaper::ending reaping::run()
{
    const auto deadline = clock_type::now() + std::chrono::milliseconds(std::max(g.inputMs, 0));
    give(deadline);
    gnuplotReaper::ending result;
    result.dropped = left();
    ::close(c.in);
    c.in = -1;
    result.status = ended(deadline);
    readLastWords();
    closeErrors();
    if (c.errorCopy >= 0)
        gnuplotReaper::copyWithoutBlocking(c.errorCopy, c.shown.finish());
    result.said = std::move(said);
    return result;
}

int reaping::ended(clock_type::time_point deadline)
{
    int status = -1;
    if (waitForEnd(deadline, status))
        return status;
    kill(c.pid, SIGTERM);
    if (waitForEnd(clock_type::now() + std::chrono::milliseconds(std::max(g.termMs, 0)), status))
        return status;
    kill(c.pid, SIGKILL);
    int raw = 0;
    pid_t done;
    while ((done = waitpid(c.pid, &raw, 0)) < 0 && errno == EINTR) {
    }
    return done == c.pid ? exitStatus(raw) : -1;
}

void reaping::readLastWords()
{
    std::size_t words = 0;
    char buffer[4096];
    while (c.err >= 0 && words < lastWordsLimit) {
        const ssize_t n = read(c.err, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        words += std::size_t(n);
        heard(buffer, std::size_t(n));
    }
}

std::size_t reaping::left() const
{
    std::size_t bytes = 0;
    for (std::size_t i = next; i < c.given.size(); ++i)
        bytes += c.given[i].size();
    return bytes - std::min(bytes, at);
}

void reaping::give(clock_type::time_point deadline)
{
    for (;;) {
        while (!broken && next < c.given.size() && next < released) {
            const std::string &piece = c.given[next];
            if (at == piece.size()) {
                ++next;
                at = 0;
                continue;
            }
            const ssize_t n = ::write(c.in, piece.data() + at, piece.size() - at);
            if (n > 0)
                at += std::size_t(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && errno == EAGAIN)
                break;
            else
                broken = true;
        }
        if (broken || next >= c.given.size())
            return;
        const int wait = msLeft(deadline);
        const bool room = next < released;
        // Waiting for a marker that cannot come any more.
        if (wait == 0 || (!room && c.err < 0))
            return;
        pollfd ready[2] = {{c.err, POLLIN, 0}, {c.in, POLLOUT, 0}};
        const nfds_t count = room ? 2 : 1;
        if (poll(c.err >= 0 ? ready : ready + 1, c.err >= 0 ? count : count - 1, wait) > 0 && c.err >= 0 &&
            ready[0].revents && !readSome())
            closeErrors();
    }
}

bool reaping::waitForEnd(clock_type::time_point deadline, int &status)
{
    for (;;) {
        int raw = 0;
        pid_t done;
        while ((done = waitpid(c.pid, &raw, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (done != 0) {
            status = done == c.pid ? exitStatus(raw) : -1;
            return true;
        }
        const int wait = msLeft(deadline);
        if (wait == 0)
            return false;
        pollfd ready{c.err, POLLIN, 0};
        if (poll(&ready, c.err >= 0 ? 1 : 0, std::min(wait, lookEveryMs)) > 0 && c.err >= 0 && !readSome())
            closeErrors();
    }
}

bool reaping::readSome()
{
    char buffer[4096];
    std::size_t got = 0;
    while (got < readPiece) {
        const ssize_t n = read(c.err, buffer, sizeof buffer);
        if (n > 0) {
            got += std::size_t(n);
            heard(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
    return true;
}

void reaping::heard(const char *data, std::size_t size)
{
    said.append(data, std::min(size, lastWordsLimit - std::min(lastWordsLimit, said.size())));
    if (c.errorCopy >= 0)
        gnuplotReaper::copyWithoutBlocking(c.errorCopy, c.shown.pass(std::string_view(data, size)));
    countMarkers(data, size);
}

void reaping::countMarkers(const char *data, std::size_t size)
{
    // Each marker line says that gnuplot has finished a work: the next may go.
    static const std::size_t prefixSize = std::strlen(workMarkers::prefix);
    for (std::size_t i = 0; i < size; ++i) {
        const char byte = data[i];
        if (lineStart) {
            lineStart = false;
            candidate = true;
            matched = 0;
        }
        if (byte == '\n') {
            if (candidate && matched == prefixSize)
                ++released;
            lineStart = true;
            continue;
        }
        if (candidate && matched < prefixSize) {
            candidate = byte == workMarkers::prefix[matched];
            ++matched;
        }
    }
}

void reaping::closeErrors()
{
    if (c.err >= 0)
        ::close(c.err);
    c.err = -1;
}

} // namespace

gnuplotReaper::endingHandle gnuplotReaper::end(child c, graces g)
{
    if (c.pid <= 0) {
        if (c.in >= 0)
            ::close(c.in);
        if (c.err >= 0)
            ::close(c.err);
        std::promise<ending> none;
        none.set_value({});
        return none.get_future().share();
    }
    auto work = std::make_shared<std::packaged_task<ending()>>(
        [r = std::make_shared<reaping>(std::move(c), g)] { return r->run(); });
    endingHandle handle = work->get_future().share();
    registry &all = reapers();
    std::lock_guard<std::mutex> hold(all.lock);
    // Those that are done are joined now, so that the list stays short.
    auto done = std::stable_partition(all.threads.begin(), all.threads.end(),
                                      [](const auto &entry) { return !isReady(entry.second); });
    for (auto it = done; it != all.threads.end(); ++it)
        it->first.join();
    all.threads.erase(done, all.threads.end());
    try {
        all.threads.emplace_back(std::thread([work] { (*work)(); }), handle);
    } catch (const std::system_error &) {
        // No thread to be had: it is ended here and now.
        (*work)();
    }
    return handle;
}

void gnuplotReaper::finishAll() { reapers().joinAll(); }

std::size_t gnuplotReaper::unfinished()
{
    registry &all = reapers();
    std::lock_guard<std::mutex> hold(all.lock);
    return std::size_t(std::count_if(all.threads.begin(), all.threads.end(),
                                     [](const auto &entry) { return !isReady(entry.second); }));
}

std::size_t gnuplotReaper::copyWithoutBlocking(int fd, const std::string &text)
{
    const char *data = text.data();
    const std::size_t size = text.size();
    std::size_t done = 0;
    while (done < size) {
        const std::size_t left = size - done;
        ssize_t n = ::send(fd, data + done, left, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) {
            // Not a socket: write only what the descriptor says it takes
            // now. Its flags stay as they are, since others write to it.
            pollfd room{fd, POLLOUT, 0};
            int ready;
            while ((ready = poll(&room, 1, 0)) < 0 && errno == EINTR) {
            }
            if (ready <= 0 || !(room.revents & POLLOUT) || (room.revents & (POLLERR | POLLHUP | POLLNVAL)))
                break;
            n = ::write(fd, data + done, std::min<std::size_t>(left, PIPE_BUF));
        }
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return size - done;
}
