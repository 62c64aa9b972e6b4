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

// Where the probes keep their settings: never the user's.
std::string configHome;

// Runs a probe once; returns its results, with "startup_ns" from before
// the process was made to its first paint.
std::map<std::string, long long> runProbe(const std::vector<std::string> &command, const std::string &path)
{
    const std::string results = "/tmp/tabor-probe-" + std::to_string(getpid());
    unlink(results.c_str());
    std::vector<char *> argv;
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
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    auto found = readResults(results);
    unlink(results.c_str());
    if (found.count("paint_ns"))
        found["startup_ns"] = found["paint_ns"] - start;
    return found;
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

    char folder[] = "/tmp/tabor-bench-config-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    configHome = folder;
    const char *shown = platform ? platform : "default";
    // Alternating, so that both see the same machine.
    auto startUp = [&](const char *what) {
        std::vector<double> taborMs, floorMs, taborHwm, floorHwm;
        runProbe({tabor, "startup"}, "");
        runProbe({floor}, "");
        for (int i = 0; i < runs; ++i) {
            auto t = runProbe({tabor, "startup"}, "");
            auto f = runProbe({floor}, "");
            if (!t.count("startup_ns") || !f.count("startup_ns")) {
                std::fprintf(stderr, "a probe did not paint\n");
                return false;
            }
            taborMs.push_back(t["startup_ns"] / 1e6);
            floorMs.push_back(f["startup_ns"] / 1e6);
            taborHwm.push_back(t["startup_hwm_kb"]);
            floorHwm.push_back(f["startup_hwm_kb"]);
        }
        const double t = median(taborMs), f = median(floorMs);
        std::printf("| start-up%s, %-9s | %8.1f ms | %8.1f ms | %5.2f | min %.1f / %.1f, max %.1f / %.1f ms | %d runs each |\n",
                    what, shown, t, f, t / f, *std::min_element(taborMs.begin(), taborMs.end()),
                    *std::min_element(floorMs.begin(), floorMs.end()), *std::max_element(taborMs.begin(), taborMs.end()),
                    *std::max_element(floorMs.begin(), floorMs.end()), runs);
        std::printf("| peak memory after start-up%s, %-9s | %8.0f kB | %8.0f kB | %5.2f | | |\n", what, shown,
                    median(taborHwm), median(floorHwm), median(taborHwm) / median(floorHwm));
        return true;
    };
    if (!startUp(""))
        return 1;
    // The same again with a form kept by a run before, restored at start.
    runProbe({tabor, "keep"}, "");
    if (!startUp(" with a restored form"))
        return 1;

    const std::string quietGnuplot = discardingGnuplot();
    for (const char *mode : {"plots", "dialogs"}) {
        auto m = runProbe({tabor, mode, "1000"}, quietGnuplot);
        std::printf("| resident memory over 1000 %-7s | %8lld kB before | %8lld kB after | %+lld kB | peak %lld kB | |\n",
                    mode, m["warm_rss_kb"], m["after_rss_kb"], m["after_rss_kb"] - m["warm_rss_kb"],
                    m["after_hwm_kb"]);
    }
    std::filesystem::remove_all(configHome);
    return 0;
}
