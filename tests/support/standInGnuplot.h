// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A program named gnuplot, put first on PATH for as long as the object
// lives. Run with arguments (the question which terminals it has) it runs
// answer; run as the plotting pipe it runs body, under /bin/sh. The
// default body appends everything it reads to recording().
class standInGnuplot
{
public:
    explicit standInGnuplot(const std::string &body = std::string(), const std::string &answer = "exit 0");
    // Hands everything to the real gnuplot, keeping what the plotting
    // pipe's gnuplot writes to its standard error in errors().
    struct real {
    };
    explicit standInGnuplot(real);
    // As real, but what gnuplot writes to its standard error also reaches
    // the plotting pipe's reader, as from gnuplot itself.
    struct realHeard {
    };
    explicit standInGnuplot(realHeard);
    // Leaves PATH without any gnuplot: only the stand-in's empty folder.
    struct noGnuplot {
    };
    explicit standInGnuplot(noGnuplot);
    // A gnuplot that never reads its input and does not end by itself
    // while its test runs (only after ctest's limit of 300 s, should the
    // test die first); its standard output is not the test's, so it holds
    // no pipe of ctest's.
    struct neverReading {
    };
    explicit standInGnuplot(neverReading);
    ~standInGnuplot();
    standInGnuplot(const standInGnuplot &) = delete;
    standInGnuplot &operator=(const standInGnuplot &) = delete;

    // An answer to the terminal probe that lists names (blank-separated,
    // none holding a quote) as gnuplot does, then exits with exitCode.
    static std::string terminalList(const std::string &names, int exitCode = 0);
    // A body that appends what it reads to file (a shell word) and says
    // the work markers on standard error, as the default body does.
    static std::string recordingBody(const std::string &file);

    std::string dir() const { return folder; }
    std::string recording() const { return folder + "/received"; }
    // What the stand-in received, without the lines that follow each
    // piece of work for Tabor's own sake (their tests read them whole).
    std::string received() const;
    std::string receivedWhole() const;
    // The recording once it holds at least bytes (what the connection says
    // gnuplot has taken), or what it holds after ten seconds; without the
    // work markers.
    std::string receivedAtLeast(unsigned long long bytes) const;

    // What gnuplot wrote to its standard error, without the work markers.
    std::string errors() const;

    // Ends the neverReading stand-in (once it has started, within a few
    // seconds), so that its parent, the bridge, can reap it; does nothing
    // for the other kinds or a second time.
    void stop();

private:
    std::string folder;
    std::string savedPath;
    bool hadPath = false;
    bool stoppable = false;
};

std::string readFile(const std::string &path);
// A stream without the empty line, guard and marker after each work.
std::string withoutWorkMarkers(const std::string &stream);
