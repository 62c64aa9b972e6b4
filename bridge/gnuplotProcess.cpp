/*
 * Starts gnuplot as a child process, feeds its input and collects its error output over two pipes,
 * and reports how it ended. After start, write and readErrors work on our non-blocking ends of
 * those pipes. reap notices the end of the child and close brings it about; both then leave pid,
 * in and errorFd in their unstarted state, which the other methods test before they act.
 */
#include "gnuplotProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

gnuplotProcess::~gnuplotProcess()
{
    closePipes();
}

bool gnuplotProcess::start(const std::string &program)
{
    int toGnuplot[2], errors[2];
    // Close-on-exec keeps our pipe ends out of gnuplot: if it held the write end of its own input,
    // it would never see that input end. The copies made by dup2 below lose the flag, so they
    // survive the exec.
    if (pipe2(toGnuplot, O_CLOEXEC) != 0)
        return false;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        ::close(toGnuplot[0]);
        ::close(toGnuplot[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGnuplot[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    // We ignore SIGPIPE; gnuplot gets the usual disposition.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    char *argv[] = {const_cast<char *>("gnuplot"), nullptr};
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(toGnuplot[0]);
    ::close(errors[1]);
    // posix_spawn returns the error number itself and may leave pid unspecified, hence the reset
    // that keeps running() false.
    if (failed) {
        pid = -1;
        ::close(toGnuplot[1]);
        ::close(errors[0]);
        return false;
    }
    // Only our ends become non-blocking; gnuplot's ends still block as it expects.
    fcntl(toGnuplot[1], F_SETFL, O_NONBLOCK);
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    in = fdopen(toGnuplot[1], "w");
    errorFd = errors[0];
    return true;
}

// Writes straight to the descriptor, past the buffer of in, so text printed through input() has to
// be flushed first to keep its order.
gnuplotProcess::writeResult gnuplotProcess::write(const std::string &data, int timeoutMs, size_t &written)
{
    written = 0;
    if (!in)
        return writeResult::ended;
    const int fd = fileno(in);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n > 0) {
            written += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN means the pipe is full; other errors, such as EPIPE, mean nobody reads it any
        // more.
        if (n < 0 && errno != EAGAIN)
            return writeResult::ended;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time is looked at only when the pipe is full, so even a timeoutMs of 0 sends what
        // fits.
        if (left.count() <= 0)
            return writeResult::timedOut;
        pollfd ready{fd, POLLOUT, 0};
        // The result is not needed: the next write and the deadline decide what happens.
        poll(&ready, 1, int(left.count()));
    }
    return writeResult::written;
}

// Text may have been appended even when this returns false, so callers use it before they act on
// the result.
bool gnuplotProcess::readErrors(std::string &text)
{
    if (errorFd < 0)
        return false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(errorFd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing more for now, or the end.
        return n < 0 && errno == EAGAIN;
    }
}

int gnuplotProcess::reap(int waitMs)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    pid_t done = 0;
    // A negative waitMs waits without limit, 0 looks once.
    if (waitMs < 0) {
        while ((done = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (done == 0)
        return -1;
    // Once waited for, the number may be given to another process, so it is dropped at once.
    // Closing the pipes discards unread errors; callers that want them read them first.
    pid = -1;
    closePipes();
    if (done < 0)
        return 0;
    // Death by a signal is told as a shell does: signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int gnuplotProcess::close(const std::function<void(const std::string &)> &drain)
{
    closeInput();
    // gnuplot may still have errors to write; read them so it can finish.
    std::string text;
    while (errorFd >= 0) {
        pollfd ready{errorFd, POLLIN, 0};
        // Sleeps until there is text or the other end closes; without it the non-blocking reads
        // would spin.
        poll(&ready, 1, -1);
        const bool more = readErrors(text);
        if (!text.empty())
            drain(text);
        text.clear();
        if (!more)
            break;
    }
    return reap(-1);
}

void gnuplotProcess::closeErrors()
{
    if (errorFd >= 0) {
        ::close(errorFd);
        // Prevents a second close, which could hit an unrelated file that has since got the same
        // number.
        errorFd = -1;
    }
}

void gnuplotProcess::closeInput()
{
    if (in) {
        std::fclose(in);
        in = nullptr;
    }
}

void gnuplotProcess::closePipes()
{
    closeInput();
    closeErrors();
}
