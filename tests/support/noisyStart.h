// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A start of gnuplot that speaks, for as long as the object lives: a HOME
// of its own under /tmp (which the gnuplot 6.0 wrapper also sees) with
// initFile as ~/.gnuplot and configFile as $XDG_CONFIG_HOME/gnuplot/gnuplotrc
// (each only when not empty), and the variables set; what these were
// before comes back at the end.
class noisyStart
{
public:
    using variable = std::pair<std::string, std::string>;
    noisyStart(const std::string &initFile, const std::string &configFile, const std::vector<variable> &variables);
    ~noisyStart();
    noisyStart(const noisyStart &) = delete;
    noisyStart &operator=(const noisyStart &) = delete;

    // The test's gnuplot asked plainly, "-e 'print GPVAL_TERMINALS'" with
    // both its streams read as one, in the environment as it is now.
    struct answer {
        std::string text;
        int exitCode;
    };
    static answer plainQuestion();
    // Its standard error asked so in a new, empty HOME and without GNUTERM:
    // the list as gnuplot prints it, on one line.
    static std::string quietList();
    // The words of quietList().
    static std::vector<std::string> quietNames();

private:
    std::string folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
