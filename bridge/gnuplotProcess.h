#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <sys/types.h>

// One gnuplot child started without a shell: its standard input is our
// write pipe, its standard error a second pipe that we read, and its
// standard output stays ours.
class gnuplotProcess
{
public:
    gnuplotProcess() = default;
    gnuplotProcess(const gnuplotProcess &) = delete;
    gnuplotProcess &operator=(const gnuplotProcess &) = delete;
    // The pipes die with us; gnuplot then sees the end of its input.
    ~gnuplotProcess();

    // Starts program (a path); false when it cannot be started.
    bool start(const std::string &program);
    bool running() const { return pid > 0; }

    // The write end of gnuplot's standard input, null when not running.
    FILE *input() const { return in; }
    // The read end of gnuplot's standard error, -1 when not running.
    int errorChannel() const { return errorFd; }

    enum class writeResult { written, timedOut, ended };
    // Writes all of data unless gnuplot reads none of it for timeoutMs
    // (then written holds how much got through) or has closed its input.
    writeResult write(const std::string &data, int timeoutMs, size_t &written);

    // Appends what gnuplot has written to its standard error so far;
    // false once that has reached its end.
    bool readErrors(std::string &text);

    // Stops reading gnuplot's standard error, which it closed while running.
    void closeErrors();

    // The exit status once gnuplot has ended, waiting up to waitMs for it;
    // -1 while it runs. An ended gnuplot's pipes are closed.
    int reap(int waitMs);

    // Ends gnuplot's input, hands the rest of its standard error to
    // drain, and waits for it to exit; returns its exit status.
    int close(const std::function<void(const std::string &)> &drain);

private:
    void closeInput();
    void closePipes();

    pid_t pid = -1;
    FILE *in = nullptr;
    int errorFd = -1;
};
