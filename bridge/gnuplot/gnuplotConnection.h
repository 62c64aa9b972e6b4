// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuplotReaper.h"
#include "gnuplotSandbox.h"
#include "markerLineFilter.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>

// The one gnuplot child, started without a shell: its standard input is
// fed from an ordered queue, its standard error is read, copied to ours
// and handed on, and its end is noticed. Nothing here blocks: the owner
// watches inputChannel() for room while pending() is not zero and
// errorChannel() for text, and calls writeSome() and readErrors().
// Only flush() waits, for a bounded time; quit() hands gnuplot to a
// reaper that ends it on a thread of its own.
class gnuplotConnection
{
public:
    enum class event {
        errorText,   // text: what gnuplot wrote to its standard error (a piece, as read)
        ended,       // status: gnuplot's exit status; its queue is dropped
        started,     // a new gnuplot was started in place of one that ended
        startFailed, // a new gnuplot could not be started
        refused,     // text: a command that did not fit the queue, refused whole
    };
    struct happening {
        event what;
        std::string text;
        int status = 0;
        std::size_t dropped = 0; // bytes of queued commands lost with an ended gnuplot
    };
    using listener = std::function<void(const happening &)>;

    gnuplotConnection() = default;
    gnuplotConnection(const gnuplotConnection &) = delete;
    gnuplotConnection &operator=(const gnuplotConnection &) = delete;
    // Ends gnuplot as quit() does, without waiting.
    ~gnuplotConnection();

    using graces = gnuplotReaper::graces;
    using ending = gnuplotReaper::ending;
    using endingHandle = gnuplotReaper::endingHandle;
    // How long quit() lets gnuplot end by itself (2 s, then 200 ms after
    // SIGTERM, unless set).
    void setGraces(graces g) { grace = g; }
    // The graces of the connections made from now on.
    static void setDefaultGraces(graces g);

    // Finds program on PATH (a name with a slash is taken as it is) and
    // starts it; false when it cannot be found or started.
    bool start(const std::string &program = "gnuplot");
    // The program's path as start() finds it; empty when there is none.
    static std::string find(const std::string &program);
    // Each gnuplot started from now on runs in a sandbox of these rules;
    // one whose sandbox cannot be made or entered does not start.
    void setSandbox(const sandboxRules &rules);
    bool running() const;

    void setListener(listener l);
    // The most bytes that may wait for gnuplot; a command that would go
    // beyond it is refused whole. 64 MiB unless set.
    void setQueueLimit(std::size_t bytes);
    // Where gnuplot's standard error is copied to (ours unless set; -1:
    // nowhere), but for Tabor's marker lines. Copying never blocks: what
    // the descriptor does not take is dropped and counted.
    void setErrorCopy(int fd);
    std::uint64_t errorBytesNotCopied() const;

    // Queues data whole behind what waits and writes what fits at once.
    // A gnuplot that has ended is first reaped and started again.
    // False when data was refused (it does not fit the queue, or no
    // gnuplot could be started). Data that ends a piece of work (its last
    // byte ends a line) holds what follows back until resume(): gnuplot
    // gets nothing after a running command but what closes it.
    bool send(const std::string &data, bool endsWork = false);
    // gnuplot has finished the work it was given: what waits goes on.
    void resume();
    // Everything given to gnuplot is whole lines and it works on them.
    bool holding() const { return held; }
    // Drops what waits behind the running work; the bytes dropped.
    std::size_t dropWaiting();
    // The last piece queued has not begun to be written.
    bool lastWaiting() const { return queue.size() > (front > 0 ? 1u : 0u); }
    // Puts data in the place of that piece (only while lastWaiting()).
    void replaceLast(const std::string &data);
    // SIGINT, sent only while holding(), when every byte written ends a
    // line, followed by after (whole lines, in one write); false when it
    // could not be sent so.
    bool interrupt(const std::string &after);
    // Ends this gnuplot at once and starts a new one, which is told as
    // started; ended is not told. False when none could be started.
    bool restart();
    // Bytes queued and not yet taken by gnuplot.
    std::size_t pending() const;
    // Bytes gnuplot has taken since it (this one) started.
    std::uint64_t written() const;

    // gnuplot's standard input, to watch for room; -1 when none runs.
    int inputChannel() const;
    // gnuplot's standard error, to watch for text; -1 when none runs or
    // it was closed.
    int errorChannel() const;
    // Writes as much of the queue as gnuplot takes now.
    void writeSome();
    // Reads what gnuplot has written to its standard error, copies and
    // reports it; notices and reports gnuplot's end.
    void readErrors();

    // Waits up to timeoutMs for the queue to be taken; true when it was.
    bool flush(int timeoutMs);
    // Hands gnuplot to a reaper and returns at once; nothing more is told
    // of it. The reaper gives it what waits (what waits behind a running
    // work once gnuplot says that work is done), closes its input and lets
    // it end by itself within the input grace, then ends it (SIGTERM,
    // SIGKILL) and reaps it; its standard error is copied meanwhile. A
    // background program holding that open cannot hold the reaper. The
    // handle tells its end; the next send() starts a new gnuplot.
    endingHandle quit();
    // Waits until every gnuplot that quit() handed over has been ended and
    // reaped, within the longest of their graces.
    static void finishQuits() { gnuplotReaper::finishAll(); }

    pid_t processId() const { return pid; }

private:
    static graces &defaultGraces();
    void report(const happening &h);
    void closeInput();
    void closeErrors();
    // Reaps gnuplot when it has ended (without waiting); true if it had.
    bool reapIfEnded();
    void ended(int status);
    // Copies what of gnuplot's standard error Tabor's own shows.
    void copyErrors(const char *data, std::size_t size);
    void copyShown(const std::string &shown);
    // Keeps the start of the line being read, which a reaper carries on.
    void noteLineBegun(const char *data, std::size_t size);

    using timePoint = std::chrono::steady_clock::time_point;
    bool spawn();
    // Starts program with input and errors as its standard input and
    // error; the child's pid, or -1.
    pid_t spawnPlain(int input, int errors);
    // The same in the sandbox, by fork and exec.
    pid_t spawnSandboxed(int input, int errors);
    // Ends a gnuplot that takes no input (SIGKILL) and reaps it.
    void endNow();
    void writeQueue();
    void readErrorsNow();
    // Reads (and copies) one bounded piece of the standard error into
    // readBuffer.
    std::size_t readRaw(bool &atEnd);
    // Reads, copies and reports one bounded piece.
    std::size_t readPiece(bool &atEnd);
    // What is left on the standard error of a gnuplot that ended, bounded.
    std::string readLastWords();
    void reportText(const std::string &text);
    bool writeUntil(timePoint deadline);
    // Gives gnuplot, with what of the queue may still go to it (none
    // unless giveWaiting), to a reaper that ends it within g.
    endingHandle handOver(graces g, bool giveWaiting);

    std::string wanted = "gnuplot"; // the name start() was given
    std::string program;            // its path, found on PATH
    std::optional<sandboxRules> sandbox;
    graces grace = defaultGraces();
    pid_t pid = -1;
    int in = -1;
    int err = -1;
    struct piece {
        std::string data;
        bool endsWork;
    };
    std::deque<piece> queue;
    bool held = false;
    std::size_t front = 0; // bytes of queue.front() already written
    std::size_t queued = 0;
    std::size_t limit = std::size_t(64) << 20;
    std::uint64_t taken = 0;
    int errorCopy = 2;
    std::uint64_t notCopied = 0;
    listener onEvent;
    std::vector<char> readBuffer;
    markerLineFilter shownErrors;
    // The start of the line of gnuplot's standard error being read, as
    // much of it as tells whether it is a marker line.
    std::string lineBegun;
};
