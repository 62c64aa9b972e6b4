// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the start of a data file costs no more for a file of 1 GiB than
// for its first 64 KiB, which is all that is ever read, and stays within
// a few times the cost of a file of 1 kB. The big one is
// sparse, made in the benchmark's own temporary folder.
#include "dataFileSniffer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

class dataFiles
{
public:
    dataFiles()
    {
        char name[] = "/tmp/tabor-detect-XXXXXX";
        if (!mkdtemp(name))
            std::abort();
        folder = name;
        std::string rows = "time,level,rate\n";
        for (int i = 0; rows.size() < 1000; ++i)
            rows += std::to_string(i) + "," + std::to_string(i * 0.25) + "," + std::to_string(i % 7) + "\n";
        write(small(), rows, 0);
        std::string start = rows;
        while (start.size() < 2 * dataFileSniffer::readLimit)
            start += rows.substr(rows.find('\n') + 1);
        write(big(), start, 1LL << 30);
        write(limit(), start.substr(0, dataFileSniffer::readLimit), 0);
        // Dates, a preamble and comments: the forms that cost the most to tell.
        std::string dated = "Daily values of a station\n% made by a logger\nstation,day,level\n";
        for (int i = 0; dated.size() < 2 * dataFileSniffer::readLimit; ++i)
            dated += "USW000" + std::to_string(i % 97) + "," + std::to_string(1 + i % 12) + "/" +
                     std::to_string(1 + i % 28) + "/2024," + std::to_string(i * 0.25) + "\n";
        write(dates(), dated, 1LL << 30);
    }
    ~dataFiles()
    {
        std::remove(small().c_str());
        std::remove(big().c_str());
        std::remove(limit().c_str());
        std::remove(dates().c_str());
        rmdir(folder.c_str());
    }
    std::string small() const { return folder + "/small.csv"; }
    std::string big() const { return folder + "/big.csv"; }
    // As much as is ever read of the big one.
    std::string limit() const { return folder + "/limit.csv"; }
    std::string dates() const { return folder + "/dates.csv"; }

private:
    static void write(const std::string &path, const std::string &text, long long size)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != ssize_t(text.size()) ||
            (size > 0 && ftruncate(fd, size) != 0))
            std::abort();
        ::close(fd);
    }
    std::string folder;
};

const dataFiles &files()
{
    static const dataFiles made;
    return made;
}

void detect(benchmark::State &state, const std::string &path)
{
    for (auto _ : state) {
        dataFileLayout layout = dataFileSniffer::sniffFile(path);
        benchmark::DoNotOptimize(layout);
    }
}

void BM_detect1kB(benchmark::State &state) { detect(state, files().small()); }
void BM_detect64KiB(benchmark::State &state) { detect(state, files().limit()); }
void BM_detect1GiB(benchmark::State &state) { detect(state, files().big()); }
void BM_detect1GiBOfDates(benchmark::State &state) { detect(state, files().dates()); }

} // namespace

BENCHMARK(BM_detect1kB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_detect64KiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_detect1GiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_detect1GiBOfDates)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
