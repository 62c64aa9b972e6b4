#pragma once

#include <string>

// A program named gnuplot, put first on PATH for as long as the object
// lives. The script body runs under /bin/sh; the default one appends
// everything it reads to recording().
class standInGnuplot
{
public:
    explicit standInGnuplot(const std::string &body = std::string());
    // Leaves PATH without any gnuplot: only the stand-in's empty folder.
    struct noGnuplot {};
    explicit standInGnuplot(noGnuplot);
    ~standInGnuplot();
    standInGnuplot(const standInGnuplot &) = delete;
    standInGnuplot &operator=(const standInGnuplot &) = delete;

    std::string dir() const { return folder; }
    std::string recording() const { return folder + "/received"; }
    std::string received() const;

    // A script that hands its input to the real gnuplot and keeps what
    // gnuplot writes to its standard error in errors().
    static std::string realGnuplot();
    std::string errors() const;

private:
    std::string folder;
    std::string savedPath;
    bool hadPath = false;
};

std::string readFile(const std::string &path);
