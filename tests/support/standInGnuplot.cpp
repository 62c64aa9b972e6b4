// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Says the markers of Tabor's work lines on standard error, as gnuplot
// does, so that what waits behind each piece of work goes on. grep finds
// them, since an unbuffered sed reads megabytes slowly, a byte at a time.
const std::string answeringMarkers = "grep --line-buffered \"^printerr 'tabor-[a-z]* [0-9]*'\\$\" | "
                                     "sed -u \"s/^printerr '\\(.*\\)'\\$/\\1/\" >&2";

// The whole line has to match: "tabor-done 12" is a marker, while "tabor-done " without a number
// and "tabor-done 12x" are not and so stay in errors().
bool isWorkMarker(const std::string &line)
{
    for (const std::string kind : {"tabor-done ", "tabor-stopped "})
        if (line.compare(0, kind.size(), kind) == 0 && line.size() > kind.size() &&
            line.find_first_not_of("0123456789", kind.size()) == std::string::npos)
            return true;
    return false;
}

std::string makeFolder()
{
    std::string pattern = "/tmp/tabor-standin-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder for the stand-in gnuplot");
    return pattern;
}

} // namespace

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

standInGnuplot::standInGnuplot(noGnuplot) : folder(makeFolder())
{
    // As Tabor's main does: a gnuplot that ended must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (const char *path = std::getenv("PATH")) {
        hadPath = true;
        savedPath = path;
    }
    setenv("PATH", folder.c_str(), 1);
}

standInGnuplot::standInGnuplot(const std::string &body, const std::string &answer) : standInGnuplot(noGnuplot{})
{
    const std::string script = folder + "/gnuplot";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\n"
            << "if [ $# -gt 0 ]; then\n"
            << answer << "\nexit 0\nfi\n"
            << (body.empty() ? recordingBody("\"" + recording() + "\"") : body);
    }
    chmod(script.c_str(), 0755);
    const std::string path = folder + (hadPath ? ":" + savedPath : std::string());
    setenv("PATH", path.c_str(), 1);
}

// $0 is the script, so its folder is the stand-in's folder.
// The work markers also reach the plotting pipe's reader.
standInGnuplot::standInGnuplot(real)
    : standInGnuplot("{ " + testGnuplot::shellWord() +
                         " 2>&1 >&3 3>&- | tee -a \"$(dirname \"$0\")/errors\" | "
                         "grep --line-buffered -E '^tabor-(done|stopped) [0-9]+$' >&2 3>&-; } 3>&1\n",
                     "exec " + testGnuplot::shellWord() + " \"$@\"")
{
}

// exec keeps the shell's process id, the one written down.
standInGnuplot::standInGnuplot(neverReading)
    : standInGnuplot("echo $$ >> \"$(dirname \"$0\")/pids\"\nexec sleep 300 >/dev/null\n")
{
    stoppable = true;
}

void standInGnuplot::stop()
{
    if (!stoppable)
        return;
    stoppable = false;
    const std::string pids = folder + "/pids";
    // Waits up to 2000 times 5 ms, about ten seconds, for the script to write its process id;
    // before that there is nothing to signal.
    for (int i = 0; i < 2000 && readFile(pids).empty(); ++i)
        usleep(5000);
    std::istringstream started(readFile(pids));
    for (pid_t pid; started >> pid;)
        kill(pid, SIGTERM);
}

standInGnuplot::standInGnuplot(realHeard)
    : standInGnuplot("{ " + testGnuplot::shellWord() +
                         " 2>&1 >&3 3>&- | tee -a \"$(dirname \"$0\")/errors\" >&2 3>&-; } 3>&1\n",
                     "exec " + testGnuplot::shellWord() + " \"$@\"")
{
}

std::string standInGnuplot::terminalList(const std::string &names, int exitCode)
{
    // gnuplot sets a blank before each name and after the last.
    return "printf 'tabor-terminals-begin\\n %s \\ntabor-terminals-end\\n' '" + names + "' >&2; exit " +
           std::to_string(exitCode);
}

std::string standInGnuplot::recordingBody(const std::string &file)
{
    return "tee -a " + file + " | " + answeringMarkers + "\n";
}

standInGnuplot::~standInGnuplot()
{
    if (hadPath)
        setenv("PATH", savedPath.c_str(), 1);
    else
        unsetenv("PATH");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string withoutWorkMarkers(const std::string &stream)
{
    // The match begins at the empty line's newline and leaves the one that ends the work: "plot
    // x\n\n#s\nprinterr 'tabor-done 3'\n" becomes "plot x\n".
    static const std::regex markers("\n#s\nprinterr 'tabor-(done|stopped) [0-9]+'\n");
    return std::regex_replace(stream, markers, "");
}

std::string standInGnuplot::received() const { return withoutWorkMarkers(receivedWhole()); }

std::string standInGnuplot::receivedWhole() const { return readFile(recording()); }

std::string standInGnuplot::receivedAtLeast(unsigned long long bytes) const
{
    // The stand-in appends what it reads, so the file only grows.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string seen = receivedWhole();
    // The size is compared with the markers still in, and they are taken out only from the result,
    // which can therefore be shorter than bytes.
    while (seen.size() < bytes && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = receivedWhole();
    }
    return withoutWorkMarkers(seen);
}

std::string standInGnuplot::errors() const
{
    std::istringstream all(readFile(folder + "/errors"));
    std::string said;
    // getline() sets eof on a last line that has no newline, so that line gets none added and the
    // text keeps its original ending.
    for (std::string line; std::getline(all, line);)
        if (!isWorkMarker(line))
            said += line + (all.eof() ? "" : "\n");
    return said;
}
