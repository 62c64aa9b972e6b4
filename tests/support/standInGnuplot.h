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
    struct real {};
    explicit standInGnuplot(real);
    // As real, but what gnuplot writes to its standard error also reaches
    // the plotting pipe's reader, as from gnuplot itself.
    struct realHeard {};
    explicit standInGnuplot(realHeard);
    // Leaves PATH without any gnuplot: only the stand-in's empty folder.
    struct noGnuplot {};
    explicit standInGnuplot(noGnuplot);
    ~standInGnuplot();
    standInGnuplot(const standInGnuplot &) = delete;
    standInGnuplot &operator=(const standInGnuplot &) = delete;

    std::string dir() const { return folder; }
    std::string recording() const { return folder + "/received"; }
    std::string received() const;
    // The recording once it holds at least bytes (what the connection says
    // gnuplot has taken), or what it holds after ten seconds.
    std::string receivedAtLeast(unsigned long long bytes) const;

    std::string errors() const;

private:
    std::string folder;
    std::string savedPath;
    bool hadPath = false;
};

std::string readFile(const std::string &path);
