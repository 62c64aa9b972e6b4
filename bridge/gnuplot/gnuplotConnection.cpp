// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotConnection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

extern char **environ;

namespace {

using clock_type = std::chrono::steady_clock;

// The most of gnuplot's standard error handed on by one readErrors().
constexpr std::size_t errorPiece = std::size_t(64) << 10;
// The most read from an ended gnuplot's standard error before it is
// closed: a background program could keep writing to it for ever.
constexpr std::size_t lastWordsLimit = std::size_t(1) << 20;
// How long readErrors() gives a gnuplot that closed its standard error
// to become reapable: exiting closes the descriptors just before it.
constexpr int exitingMs = 50;
// More than the start of any marker line.
constexpr std::size_t lineBegunLimit = 64;

bool isExecutableFile(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program's path as execvp would find it; empty if none.
std::string onSearchPath(const std::string &program)
{
    if (program.empty())
        return std::string();
    if (program.find('/') != std::string::npos)
        return isExecutableFile(program) ? program : std::string();
    std::string path;
    if (const char *variable = std::getenv("PATH")) {
        path = variable;
    } else {
        path.resize(confstr(_CS_PATH, nullptr, 0));
        confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::string::size_type begin = 0;
    for (;;) {
        const std::string::size_type end = path.find(':', begin);
        std::string file = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (file.empty())
            file = ".";
        file.append("/").append(program);
        if (isExecutableFile(file)) {
            // Started again later from the same program, wherever we are.
            if (file.front() != '/') {
                std::string here(PATH_MAX, '\0');
                if (getcwd(here.data(), here.size()))
                    file.insert(0, "/").insert(0, here.c_str());
            }
            return file;
        }
        if (end == std::string::npos)
            return std::string();
        begin = end + 1;
    }
}

int exitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

int msLeft(clock_type::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : int(left);
}

void pause1ms()
{
    const timespec step{0, 1000000};
    nanosleep(&step, nullptr);
}

// What the child of a sandboxed start needs, all made before the fork:
// after it, in a process of many threads, only async-signal-safe calls
// are sound.
struct childPlan {
    int input, errors;
    int report; // why gnuplot did not run is written here
    int lastFd;
    const char *path;
    char **argv;
    const gnuplotSandbox &walls;
};

// In the child: gnuplot's descriptors in place, ours closed, signals as a
// new program finds them, the sandbox entered, gnuplot run.
[[noreturn]] void becomeGnuplot(const childPlan &plan)
{
    int why = 0;
    if (dup2(plan.input, STDIN_FILENO) < 0 || dup2(plan.errors, STDERR_FILENO) < 0)
        why = errno;
    // Nothing of ours but the three standard descriptors and the
    // report reaches gnuplot.
    if (why == 0 && syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) != 0)
        for (int fd = 3; fd <= plan.lastFd; ++fd)
            if (fd != plan.report)
                ::close(fd);
    fcntl(plan.report, F_SETFD, FD_CLOEXEC);
    struct sigaction usual {
    };
    usual.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &usual, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (why == 0 && !plan.walls.enter())
        why = errno ? errno : EPERM;
    if (why == 0) {
        execve(plan.path, plan.argv, environ);
        why = errno;
    }
    while (::write(plan.report, &why, sizeof why) < 0 && errno == EINTR) {
    }
    _exit(127);
}

// True when the child wrote why it did not run gnuplot; closes report.
bool childFailed(int report)
{
    int why = 0;
    ssize_t n;
    while ((n = ::read(report, &why, sizeof why)) < 0 && errno == EINTR) {
    }
    ::close(report);
    return n > 0;
}

} // namespace

gnuplotConnection::graces &gnuplotConnection::defaultGraces()
{
    static graces all;
    return all;
}

void gnuplotConnection::setDefaultGraces(graces g) { defaultGraces() = g; }

gnuplotConnection::~gnuplotConnection() { quit(); }

bool gnuplotConnection::start(const std::string &name)
{
    if (pid > 0)
        return true;
    wanted = name;
    program = onSearchPath(name);
    return !program.empty() && spawn();
}

std::string gnuplotConnection::find(const std::string &name) { return onSearchPath(name); }

void gnuplotConnection::setSandbox(const sandboxRules &rules) { sandbox = rules; }

pid_t gnuplotConnection::spawnSandboxed(int input, int errors)
{
    const gnuplotSandbox walls(*sandbox);
    if (!walls.ready())
        return -1;
    // The child says through this why it did not run gnuplot; exec
    // closes it, so that nothing read means gnuplot runs.
    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0)
        return -1;
    char *argv[] = {const_cast<char *>("gnuplot"), nullptr};
    const long openMax = sysconf(_SC_OPEN_MAX);
    const int lastFd = openMax > 0 && openMax < INT_MAX ? int(openMax) - 1 : 1023;
    const childPlan plan{input, errors, told[1], lastFd, program.c_str(), argv, walls};
    const pid_t child = fork();
    if (child == 0)
        becomeGnuplot(plan);
    ::close(told[1]);
    const bool failed = childFailed(told[0]);
    if (child < 0)
        return -1;
    if (failed) {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return child;
}

pid_t gnuplotConnection::spawnPlain(int input, int errors)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing of ours but the three standard descriptors reaches gnuplot,
    // even what was opened without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    // We ignore SIGPIPE; gnuplot gets the usual disposition and no mask.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, mask;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char *argv[] = {const_cast<char *>("gnuplot"), nullptr};
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed ? -1 : child;
}

bool gnuplotConnection::spawn()
{
    int toGnuplot[2], errors[2];
    if (pipe2(toGnuplot, O_CLOEXEC) != 0)
        return false;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        ::close(toGnuplot[0]);
        ::close(toGnuplot[1]);
        return false;
    }
    const pid_t child = sandbox ? spawnSandboxed(toGnuplot[0], errors[1]) : spawnPlain(toGnuplot[0], errors[1]);
    ::close(toGnuplot[0]);
    ::close(errors[1]);
    if (child < 0) {
        ::close(toGnuplot[1]);
        ::close(errors[0]);
        return false;
    }
    fcntl(toGnuplot[1], F_SETFL, fcntl(toGnuplot[1], F_GETFL) | O_NONBLOCK);
    fcntl(errors[0], F_SETFL, fcntl(errors[0], F_GETFL) | O_NONBLOCK);
    pid = child;
    in = toGnuplot[1];
    err = errors[0];
    taken = 0;
    lineBegun.clear();
    return true;
}

bool gnuplotConnection::running() const { return pid > 0; }

void gnuplotConnection::setListener(listener l) { onEvent = std::move(l); }

void gnuplotConnection::setQueueLimit(std::size_t bytes) { limit = bytes; }

void gnuplotConnection::setErrorCopy(int fd) { errorCopy = fd; }

std::uint64_t gnuplotConnection::errorBytesNotCopied() const { return notCopied; }

std::size_t gnuplotConnection::pending() const { return queued; }

std::uint64_t gnuplotConnection::written() const { return taken; }

int gnuplotConnection::inputChannel() const { return pid > 0 && !held ? in : -1; }

int gnuplotConnection::errorChannel() const { return pid > 0 ? err : -1; }

void gnuplotConnection::report(const happening &h)
{
    // A copy: the listener may set another listener while it runs.
    const listener current = onEvent;
    if (current)
        current(h);
}

bool gnuplotConnection::send(const std::string &data, bool endsWork)
{
    if (pid > 0)
        reapIfEnded();
    if (data.size() > limit || queued > limit - data.size()) {
        report({event::refused, data});
        return false;
    }
    bool restarted = false;
    if (pid <= 0) {
        if (program.empty())
            program = onSearchPath(wanted);
        if (program.empty() || !spawn()) {
            report({event::startFailed, std::string()});
            return false;
        }
        restarted = true;
    }
    if (!data.empty()) {
        queue.push_back({data, endsWork});
        queued += data.size();
    }
    if (restarted)
        report({event::started, std::string()});
    writeQueue();
    return true;
}

void gnuplotConnection::writeSome() { writeQueue(); }

void gnuplotConnection::resume()
{
    held = false;
    writeSome();
}

std::size_t gnuplotConnection::dropWaiting()
{
    std::size_t dropped = 0;
    // The piece being written goes on: a cut line would be another command.
    while (queue.size() > (front > 0 ? 1u : 0u)) {
        dropped += queue.back().data.size();
        queue.pop_back();
    }
    queued -= dropped;
    return dropped;
}

void gnuplotConnection::replaceLast(const std::string &data)
{
    if (!lastWaiting())
        return;
    queued = queued - queue.back().data.size() + data.size();
    queue.back().data = data;
}

bool gnuplotConnection::interrupt(const std::string &after)
{
    if (!held || pid <= 0 || in < 0 || !queue.empty())
        return false;
    if (kill(pid, SIGINT) != 0)
        return false;
    // The lines after it go before anything else and are held behind.
    held = false;
    queue.push_back({after, true});
    queued += after.size();
    writeQueue();
    return true;
}

bool gnuplotConnection::restart()
{
    // The old one is ended at once, but not waited for here.
    if (pid > 0)
        handOver(graces{0, 0}, false);
    held = false;
    if (program.empty())
        program = onSearchPath(wanted);
    if (program.empty() || !spawn()) {
        report({event::startFailed, std::string()});
        return false;
    }
    report({event::started, std::string()});
    return true;
}

void gnuplotConnection::writeQueue()
{
    while (!queue.empty() && pid > 0 && in >= 0 && !held) {
        const piece &head = queue.front();
        const ssize_t n = ::write(in, head.data.data() + front, head.data.size() - front);
        if (n > 0) {
            front += std::size_t(n);
            queued -= std::size_t(n);
            taken += std::uint64_t(n);
            if (front == head.data.size()) {
                held = held || head.endsWork;
                queue.pop_front();
                front = 0;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // gnuplot takes no more input: it has ended, or it closed its
        // standard input and must be ended, since it would take nothing.
        if (!reapIfEnded())
            endNow();
        return;
    }
}

void gnuplotConnection::endNow()
{
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    int status = 0;
    pid_t done;
    while ((done = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    ended(done == pid ? exitStatus(status) : -1);
}

bool gnuplotConnection::reapIfEnded()
{
    if (pid <= 0)
        return false;
    int status = 0;
    pid_t done;
    while ((done = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (done == 0)
        return false;
    // done < 0: someone else reaped it; its status is not known.
    ended(done == pid ? exitStatus(status) : -1);
    return true;
}

void gnuplotConnection::ended(int status)
{
    // What gnuplot said last may tell why it ended.
    const std::string lastWords = readLastWords();
    copyShown(shownErrors.finish());
    const std::size_t dropped = queued;
    queue.clear();
    front = 0;
    queued = 0;
    held = false;
    pid = -1;
    closeInput();
    closeErrors();
    // Told once all is in order: the listener may send again at once.
    reportText(lastWords);
    report({event::ended, std::string(), status, dropped});
}

std::string gnuplotConnection::readLastWords()
{
    std::string words;
    while (err >= 0 && words.size() < lastWordsLimit) {
        bool atEnd = false;
        const std::size_t n = readRaw(atEnd);
        words.append(readBuffer.data(), n);
        if (atEnd)
            closeErrors();
        if (n == 0)
            break;
    }
    return words;
}

void gnuplotConnection::reportText(const std::string &text)
{
    for (std::size_t at = 0; at < text.size(); at += errorPiece)
        report({event::errorText, text.substr(at, errorPiece)});
}

std::size_t gnuplotConnection::readRaw(bool &atEnd)
{
    atEnd = false;
    if (err < 0) {
        atEnd = true;
        return 0;
    }
    // Made at the first read, not with every thread of the process.
    readBuffer.resize(errorPiece);
    char *buffer = readBuffer.data();
    const std::size_t size = readBuffer.size();
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(err, buffer + got, size - got);
        if (n > 0) {
            got += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno != EAGAIN)
            atEnd = true;
        break;
    }
    noteLineBegun(buffer, got);
    copyErrors(buffer, got);
    return got;
}

void gnuplotConnection::noteLineBegun(const char *data, std::size_t size)
{
    std::string_view piece(data, size);
    if (const std::string_view::size_type end = piece.rfind('\n'); end != std::string_view::npos) {
        lineBegun.clear();
        piece.remove_prefix(end + 1);
    }
    lineBegun.append(piece.substr(0, lineBegunLimit - std::min(lineBegunLimit, lineBegun.size())));
}

std::size_t gnuplotConnection::readPiece(bool &atEnd)
{
    const std::size_t got = readRaw(atEnd);
    if (got > 0)
        report({event::errorText, std::string(readBuffer.data(), got)});
    return got;
}

void gnuplotConnection::readErrors() { readErrorsNow(); }

void gnuplotConnection::readErrorsNow()
{
    if (pid <= 0)
        return;
    if (err < 0) {
        reapIfEnded();
        return;
    }
    const pid_t reading = pid;
    bool atEnd = false;
    readPiece(atEnd);
    if (!atEnd || pid != reading || err < 0)
        return;
    // The end of its standard error: gnuplot has ended, or is about to,
    // or closed it and runs on. Exiting closes the descriptors a moment
    // before the process can be reaped.
    for (int i = 0; i < exitingMs; ++i) {
        if (reapIfEnded())
            return;
        pause1ms();
    }
    closeErrors();
}

void gnuplotConnection::copyErrors(const char *data, std::size_t size)
{
    if (errorCopy >= 0)
        copyShown(shownErrors.pass(std::string_view(data, size)));
}

void gnuplotConnection::copyShown(const std::string &shown)
{
    if (errorCopy >= 0)
        notCopied += gnuplotReaper::copyWithoutBlocking(errorCopy, shown);
}

bool gnuplotConnection::flush(int timeoutMs)
{
    const auto deadline = clock_type::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    return writeUntil(deadline);
}

bool gnuplotConnection::writeUntil(timePoint deadline)
{
    const pid_t writing = pid;
    for (;;) {
        writeQueue();
        if (pid != writing)
            return false;
        if (queue.empty())
            return true;
        const int left = msLeft(deadline);
        if (left == 0 || pid <= 0 || in < 0)
            return false;
        // Read gnuplot's standard error meanwhile: a gnuplot that cannot
        // write it does not read its input either.
        // While gnuplot works, only its word that it is done lets more go.
        const bool waitForRoom = !held;
        if (!waitForRoom && err < 0)
            return false;
        pollfd ready[2] = {{err, POLLIN, 0}, {in, POLLOUT, 0}};
        const int count = poll(err >= 0 ? ready : ready + 1, nfds_t(err >= 0) + nfds_t(waitForRoom), left);
        if (count > 0 && err >= 0 && ready[0].revents)
            readErrorsNow();
    }
}

gnuplotConnection::endingHandle gnuplotConnection::quit() { return handOver(grace, true); }

gnuplotConnection::endingHandle gnuplotConnection::handOver(graces g, bool giveWaiting)
{
    gnuplotReaper::child c;
    if (pid > 0) {
        c.pid = pid;
        c.in = in;
        c.err = err;
        c.errorCopy = errorCopy;
        c.shown = shownErrors;
        c.lineBegun = lineBegun;
        // What goes at once, then what each finished work lets go.
        c.given.emplace_back();
        bool holds = held;
        for (std::size_t i = 0; giveWaiting && i < queue.size(); ++i) {
            if (holds)
                c.given.emplace_back();
            c.given.back() += queue[i].data.substr(i == 0 ? front : 0);
            holds = queue[i].endsWork;
        }
    } else {
        closeInput();
        closeErrors();
    }
    pid = -1;
    in = -1;
    err = -1;
    shownErrors = markerLineFilter();
    lineBegun.clear();
    queue.clear();
    front = 0;
    queued = 0;
    held = false;
    return gnuplotReaper::end(std::move(c), g);
}

void gnuplotConnection::closeInput()
{
    if (in >= 0) {
        ::close(in);
        in = -1;
    }
}

void gnuplotConnection::closeErrors()
{
    if (err >= 0) {
        ::close(err);
        err = -1;
    }
}
