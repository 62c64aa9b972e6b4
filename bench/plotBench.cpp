// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plot's cost: composing the worked example alone ("what would Plot send
// now?"), the whole doPlot(), and the Plot slot from the form to the last
// byte of the plot line handed to a gnuplot that reads and discards.
#include "gnuBridge.h"
#include "taborMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts a script named gnuplot first on PATH. It has to run before any bridge or window starts its
// gnuplot, as a child process is looked up in the PATH of that moment.
void useDiscardingGnuplot()
{
    // An array, not a literal, since mkdtemp() writes the name it chose over the X's.
    static char folder[] = "/tmp/tabor-bench-XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    const std::string script = std::string(folder) + "/gnuplot";
    // Called with arguments, the script succeeds at once; without, it becomes a cat that swallows
    // its input until the pipe closes. The unnamed stream closes with this statement, so the
    // script is complete before it is run.
    std::ofstream(script) << "#!/bin/sh\n[ $# -gt 0 ] && exit 0\nexec cat > /dev/null\n";
    chmod(script.c_str(), 0755);
    setenv("PATH", (std::string(folder) + ":" + std::getenv("PATH")).c_str(), 1);
}

void workedExample(gnuBridge &bridge)
{
    // The defaults come first, as they replace the settings as a whole and would undo the setters
    // below.
    bridge.setSettings(plotSettings::defaults());
    bridge.setPlotFileFlag(1);
    bridge.setPlotFilename("data.dat");
    bridge.setPlotFuncFlag(1);
    bridge.setPlotFunction("sin(x)");
    bridge.setXRangeStart("0");
    bridge.setXRangeEnd("10");
    bridge.setXLabel("Time");
    bridge.setXLabelOffsetX("0");
    bridge.setXLabelOffsetY("-1");
}

// No pipe is opened here, so the time is that of composing alone.
void composeWorkedExample(benchmark::State &state)
{
    gnuBridge bridge;
    workedExample(bridge);
    for (auto _ : state)
        benchmark::DoNotOptimize(bridge.composePlot());
}
BENCHMARK(composeWorkedExample)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void doPlotWorkedExample(benchmark::State &state)
{
    gnuBridge bridge;
    std::ostringstream echo;
    // Keeps the echoed commands off the terminal, whose speed would otherwise be part of the
    // result.
    bridge.setEchoStream(echo);
    if (!bridge.openGnuPipe())
        std::abort();
    workedExample(bridge);
    for (auto _ : state) {
        bridge.doPlot();
        // Emptied in each pass, or the echo would grow with the number of iterations.
        echo.str(std::string());
    }
    bridge.closeGnuPipe();
}
BENCHMARK(doPlotWorkedExample)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Fills in the worked example through the window's widgets, so that each pass also pays for
// reading the form.
void plotSlotWorkedExample(benchmark::State &state)
{
    taborMain window;
    std::ostringstream echo;
    window.bridge->setEchoStream(echo);
    window.Label_2->setText("data.dat");
    window.CheckBox_1->setChecked(true);
    window.CheckBox_2->setChecked(true);
    window.LineEdit_1->setText("sin(x)");
    window.LineEdit_3->setText("0");
    window.LineEdit_4->setText("10");
    window.LineEdit_7->setText("Time");
    window.LineEdit_15->setText("0");
    window.LineEdit_16->setText("-1");
    for (auto _ : state) {
        window.plot();
        echo.str(std::string());
    }
    // The echo stream is destroyed before the window, which was declared earlier, so the pipe is
    // closed while the stream still exists.
    window.bridge->closeGnuPipe();
}
BENCHMARK(plotSlotWorkedExample)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    useDiscardingGnuplot();
    // Qt picks its platform when the QApplication is made, so this has to come before it; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
