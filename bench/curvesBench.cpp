// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of many curves: composing a Plot of 20 curves with looks of
// their own (their files already read), and opening the Curves dialog on
// them, the files read by it.
#include "commandComposer.h"
#include "curvesDialog.h"
#include "dataFileSniffer.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const int curveCount = 20;

std::string folder()
{
    static std::string made = [] {
        char name[] = "/tmp/tabor-curves-XXXXXX";
        if (!mkdtemp(name))
            std::abort();
        return std::string(name);
    }();
    return made;
}

// Ten files (every other one comma separated, so read through a data
// block) and ten functions, each with its own look.
plotSettings twentyCurves(bool read)
{
    plotSettings s = plotSettings::defaults();
    for (int i = 0; i < curveCount; ++i) {
        plotCurve c;
        c.look.title = "curve " + std::to_string(i);
        c.look.colour = "#1f77b4";
        c.look.lineWidth = "2";
        c.look.y2 = i % 3 == 0;
        if (i % 2 == 0) {
            const bool comma = i % 4 == 0;
            c.kind = plotCurve::source::file;
            c.text = folder() + "/run" + std::to_string(i) + (comma ? ".csv" : ".dat");
            std::ofstream file(c.text);
            file << (comma ? "t,v,e\n" : "t v e\n");
            for (int row = 0; row < 2000; ++row)
                file << row << (comma ? "," : " ") << row * 0.5 << (comma ? "," : " ") << 0.1 << "\n";
            c.look.yError = {errorColumns::kind::one, 3, 0, 0};
            if (read)
                c.layout = dataFileSniffer::sniffFile(c.text);
        } else {
            c.text = "sin(x+" + std::to_string(i) + ")";
        }
        s.curves.push_back(c);
    }
    return s;
}

void composeTwentyCurves(benchmark::State &state)
{
    const plotSettings s = twentyCurves(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(commandComposer::plot(s));
}
BENCHMARK(composeTwentyCurves)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void openCurvesDialogOnTwentyCurves(benchmark::State &state)
{
    const plotSettings s = twentyCurves(false);
    for (auto _ : state) {
        curvesDialog dialog;
        dialog.showCurves(s);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.curveList->count());
    }
}
BENCHMARK(openCurvesDialogOnTwentyCurves)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
