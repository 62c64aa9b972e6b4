// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of Tabor beside the floor that Qt sets, on the
// platform that QT_QPA_PLATFORM names.
//   startupBench PROBE_DIR [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000 + now.tv_nsec;
}

std::map<std::string, long long> readResults(const std::string &path)
{
    std::map<std::string, long long> results;
    std::ifstream in(path);
    std::string name;
    long long value;
    while (in >> name >> value)
        results[name] = value;
    return results;
}

// Where the probes live: never the user's home. Each run gets a new,
// empty home, as at a user's first start; keptConfig holds a form kept
// by a run before, copied into the run's home for a restored form.
std::string benchFolder;
std::string keptConfig;

std::string newHome(bool restored)
{
    static int count = 0;
    std::string home = benchFolder + "/home" + std::to_string(++count);
    std::filesystem::create_directories(home);
    if (restored)
        std::filesystem::copy(keptConfig, home + "/.config", std::filesystem::copy_options::recursive);
    return home;
}

// Runs a probe once in home, under wrapper if one is given; returns its
// results, with "startup_ns" from before the process was made to its
// first paint.
std::map<std::string, long long> runProbe(const std::vector<std::string> &command, const std::string &path,
                                          const std::string &home, const std::vector<std::string> &wrapper = {})
{
    const std::string results = "/tmp/tabor-probe-" + std::to_string(getpid());
    unlink(results.c_str());
    // The wrapper's words, the probe and its results file, the probe's own words, the end.
    std::vector<char *> argv;
    argv.reserve(wrapper.size() + command.size() + 2);
    for (const std::string &word : wrapper)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(const_cast<char *>(command[0].c_str()));
    argv.push_back(const_cast<char *>(results.c_str()));
    for (size_t i = 1; i < command.size(); ++i)
        argv.push_back(const_cast<char *>(command[i].c_str()));
    argv.push_back(nullptr);
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (!path.empty())
            setenv("PATH", path.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        if (!wrapper.empty())
            setenv("TABOR_PROBE_EXIT_AT_PAINT", "1", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    auto found = readResults(results);
    unlink(results.c_str());
    if (found.count("paint_ns"))
        found["startup_ns"] = found["paint_ns"] - start;
    found["start_ns"] = start;
    return found;
}

// The instructions a probe runs from its start to its first paint, as
// callgrind counts them: the same for the same binary and form whatever
// else the machine does; 0 without valgrind.
double instructionsToFirstPaint(const std::vector<std::string> &command, const std::string &home)
{
    const std::string log = benchFolder + "/callgrind.log";
    runProbe(command, "", home,
             {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", "--log-file=" + log});
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find("Collected : ");
        if (at != std::string::npos)
            return std::atof(line.c_str() + at + 12);
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A gnuplot that reads and discards, for the memory runs.
std::string discardingGnuplot()
{
    char folder[] = "/tmp/tabor-bench-XXXXXX";
    if (!mkdtemp(folder))
        return std::string();
    const std::string script = std::string(folder) + "/gnuplot";
    std::ofstream(script) << "#!/bin/sh\n[ $# -gt 0 ] && exit 0\nexec cat > /dev/null\n";
    chmod(script.c_str(), 0755);
    return std::string(folder) + ":" + std::getenv("PATH");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startupBench PROBE_DIR [RUNS]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 25;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string tabor = dir + "/taborProbe", floor = dir + "/floorProbe";

    char folder[] = "/tmp/tabor-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    benchFolder = folder;
    const char *shown = platform ? platform : "default";
    // Each phase of Tabor's start-up, from the one before (the first from
    // the making of the process), in the order of the runs' marks.
    std::vector<std::string> phaseNames;
    std::map<std::string, std::map<std::string, std::vector<double>>> phaseMs;
    auto notePhases = [&](const char *what, std::map<std::string, long long> &t) {
        long long before = t["start_ns"];
        for (auto &[key, ns] : t) {
            if (key.compare(0, 5, "phase") != 0)
                continue;
            const std::string name = key.substr(key.find(':') + 1);
            if (std::find(phaseNames.begin(), phaseNames.end(), name) == phaseNames.end())
                phaseNames.push_back(name);
            phaseMs[what][name].push_back((ns - before) / 1e6);
            before = ns;
        }
        phaseMs[what]["first_paint"].push_back((t["paint_ns"] - before) / 1e6);
    };
    // Alternating, so that both see the same machine; floorArguments are
    // what the floor shows in its line edits.
    auto startUp = [&](const char *what, bool restored, const std::vector<std::string> &floorArguments) {
        std::vector<double> taborMs, floorMs, ratios, taborHwm, floorHwm;
        std::vector<std::string> floorCommand = {floor};
        floorCommand.insert(floorCommand.end(), floorArguments.begin(), floorArguments.end());
        runProbe({tabor, "startup"}, "", newHome(restored));
        runProbe(floorCommand, "", newHome(false));
        for (int i = 0; i < runs; ++i) {
            auto t = runProbe({tabor, "startup"}, "", newHome(restored));
            auto f = runProbe(floorCommand, "", newHome(false));
            if (!t.count("startup_ns") || !f.count("startup_ns")) {
                std::fprintf(stderr, "a probe did not paint\n");
                return false;
            }
            taborMs.push_back(t["startup_ns"] / 1e6);
            floorMs.push_back(f["startup_ns"] / 1e6);
            ratios.push_back(taborMs.back() / floorMs.back());
            taborHwm.push_back(t["startup_hwm_kb"]);
            floorHwm.push_back(f["startup_hwm_kb"]);
            notePhases(what, t);
        }
        const double t = median(taborMs), f = median(floorMs);
        std::printf(
            "| start-up%s, %-9s | %8.1f ms | %8.1f ms | %5.2f | pairs' median %.2f; min %.1f / %.1f, max %.1f / "
            "%.1f ms | %d runs each |\n",
            what, shown, t, f, t / f, median(ratios), *std::min_element(taborMs.begin(), taborMs.end()),
            *std::min_element(floorMs.begin(), floorMs.end()), *std::max_element(taborMs.begin(), taborMs.end()),
            *std::max_element(floorMs.begin(), floorMs.end()), runs);
        std::printf("| peak memory after start-up%s, %-9s | %8.0f kB | %8.0f kB | %5.2f | | |\n", what, shown,
                    median(taborHwm), median(floorHwm), median(taborHwm) / median(floorHwm));
        const double taborIr = instructionsToFirstPaint({tabor, "startup"}, newHome(restored));
        const double floorIr = instructionsToFirstPaint(floorCommand, newHome(false));
        if (taborIr > 0 && floorIr > 0)
            std::printf(
                "| instructions to the first paint%s, %-9s | %8.1f M | %8.1f M | %5.2f | callgrind | once each |\n",
                what, shown, taborIr / 1e6, floorIr / 1e6, taborIr / floorIr);
        return true;
    };
    if (!startUp(" at a first start", false, {}))
        return 1;
    // The same again with a form kept by a run before, restored at start:
    // beside the floor showing the same text in its line edits, which is
    // Qt's own cost of showing that form, and beside the bare floor.
    const std::string keeping = newHome(false);
    const std::string keptText(200, 'k');
    runProbe({tabor, "keep", keptText}, "", keeping);
    keptConfig = keeping + "/.config";
    if (!startUp(" with a restored form", true, {keptText}))
        return 1;
    if (!startUp(" with a restored form beside the bare floor", true, {}))
        return 1;
    phaseNames.emplace_back("first_paint");
    std::printf("| phase of Tabor's start-up, %-9s | first start | restored form | | | medians |\n", shown);
    for (const std::string &name : phaseNames)
        std::printf("| - %s | %6.2f ms | %6.2f ms | | | |\n", name.c_str(), median(phaseMs[" at a first start"][name]),
                    median(phaseMs[" with a restored form"][name]));

    const std::string quietGnuplot = discardingGnuplot();
    for (const char *mode : {"plots", "dialogs"}) {
        auto m = runProbe({tabor, mode, "1000"}, quietGnuplot, newHome(false));
        std::printf(
            "| resident memory over 1000 %-7s | %8lld kB before | %8lld kB after | %+lld kB | peak %lld kB | |\n", mode,
            m["warm_rss_kb"], m["after_rss_kb"], m["after_rss_kb"] - m["warm_rss_kb"], m["after_hwm_kb"]);
    }
    std::filesystem::remove_all(benchFolder);
    return 0;
}
