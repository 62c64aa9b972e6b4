// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "noisyStart.h"

#include "testGnuplot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace {

// Gives gnuplot a temporary HOME with the start files a test asks for, and runs its terminal
// question through popen(). The constructor saves and changes the process environment, which
// run()'s children inherit, and the destructor puts it back. So plainQuestion() meets the noisy
// start while an object lives, whereas quietList() overrides HOME for its own command only. As the
// environment is shared by the whole process, objects that overlap must end in reverse order.
std::string newFolder()
{
    std::string pattern = "/tmp/tabor-noisy-home-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a home for the noisy gnuplot");
    return pattern;
}

noisyStart::answer run(const std::string &command)
{
    FILE *said = popen(command.c_str(), "r");
    if (!said)
        throw std::runtime_error("cannot run " + command);
    std::string text;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, said)) > 0;)
        text.append(chunk, got);
    const int status = pclose(said);
    // A shell ended by a signal gives -1, which no real exit status (0 to 255) can be.
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

} // namespace

noisyStart::noisyStart(const std::string &initFile, const std::string &configFile,
                       const std::vector<variable> &variables)
    : folder(newFolder())
{
    std::vector<variable> all = {{"HOME", folder}, {"XDG_CONFIG_HOME", folder + "/.config"}};
    all.insert(all.end(), variables.begin(), variables.end());
    for (const auto &[name, value] : all) {
        const char *before = std::getenv(name.c_str());
        // nullopt keeps a variable that was unset apart from one that was empty.
        saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::filesystem::create_directories(folder + "/.config/gnuplot");
    if (!initFile.empty())
        std::ofstream(folder + "/.gnuplot") << initFile;
    if (!configFile.empty())
        std::ofstream(folder + "/.config/gnuplot/gnuplotrc") << configFile;
}

noisyStart::~noisyStart()
{
    // Backwards, since a name may be saved twice: with HOME also in variables, its second entry
    // holds folder and only the first the old value.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

noisyStart::answer noisyStart::plainQuestion()
{
    return run(testGnuplot::shellWord() + " -e 'print GPVAL_TERMINALS' 2>&1 </dev/null");
}

std::string noisyStart::quietList()
{
    const std::string home = newFolder();
    // The order of the redirections matters: standard error takes the pipe first, then standard
    // output is dropped.
    const answer quiet = run("env -u GNUTERM HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config' " +
                             testGnuplot::shellWord() + " -e 'print GPVAL_TERMINALS' 2>&1 >/dev/null </dev/null");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return quiet.text;
}

std::vector<std::string> noisyStart::quietNames()
{
    std::istringstream list(quietList());
    std::vector<std::string> names;
    for (std::string name; list >> name;)
        names.push_back(name);
    return names;
}
