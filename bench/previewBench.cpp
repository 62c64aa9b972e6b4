// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's cost on the real gnuplot (first on PATH): from the last
// keystroke in the function field to the new picture at 800 x 600 (the
// pause included) and the longest stall of the main window's event loop
// while renders run back to back, each also beside a small data file with
// an added curve of 2 million rows; the render alone; and a render of 2
// million rows, thinned and in full, as the form's data file and as an
// added curve; and beside a form's file of 30 MB whose lines end in a
// carriage return alone, what a Plot and a render read and copy; and
// from a wheel notch on the picture to the new picture, drawn with lines
// from a file of 5000 points and from one of 50000 thinned to 5000.
#include "exportFormat.h"
#include "fileHeadCache.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "plotSettings.h"
#include "previewCanvas.h"
#include "previewComposer.h"
#include "previewWindow.h"
#include "taborMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <poll.h>

namespace {

// The benchmarks' data files, written once a run and removed at its end.
const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

// Waits for the next render of p to end.
void waitForPicture(previewWindow *p)
{
    QEventLoop loop;
    QObject::connect(p, &previewWindow::rendered, &loop, &QEventLoop::quit);
    loop.exec();
}

// 2 million rows of a saw tooth, 33 MB, written once.
std::string bigData()
{
    std::string data = folder().filePath("big.dat").toStdString();
    if (!std::ifstream(data)) {
        std::FILE *out = std::fopen(data.c_str(), "w");
        for (int i = 0; i < 2000000; ++i)
            std::fprintf(out, "%d %.6f\n", i, (i % 1000) * 0.001);
        std::fclose(out);
    }
    return data;
}

// 1.5 million rows, 30 MB, each line ended by a carriage return alone.
QString crOnlyData()
{
    QString data = folder().filePath("mac.dat");
    if (!QFile::exists(data)) {
        std::FILE *out = std::fopen(data.toLocal8Bit().constData(), "w");
        for (int i = 0; i < 1500000; ++i)
            std::fprintf(out, "%d %.6f\r", i, (i % 1000) * 0.001);
        std::fclose(out);
    }
    return data;
}

struct openPreview {
    // prepare: what the form holds beside the function.
    explicit openPreview(const std::function<void(taborMain &)> &prepare = {})
    {
        window.LineEdit_1->setText("sin(x)*exp(-x/5)");
        window.CheckBox_2->setChecked(true);
        if (prepare)
            prepare(window);
        window.show();
        window.findChild<QAction *>("toolsPreviewAction")->trigger();
        preview = window.findChild<previewWindow *>("previewWindow");
        // A canvas of 800 x 600, beside a notice that takes its room.
        auto *canvas = preview->findChild<previewCanvas *>("previewCanvas");
        const QSize wanted(800, 600);
        preview->resize(preview->size() + wanted - canvas->size());
        waitForPicture(preview);
        while (preview->picture().size() != wanted) {
            if (canvas->size() != wanted)
                preview->resize(preview->size() + wanted - canvas->size());
            else
                preview->changed();
            waitForPicture(preview);
        }
    }
    taborMain window;
    previewWindow *preview = nullptr;
};

void typeAndWait(benchmark::State &state, openPreview &o)
{
    bool extra = false;
    for (auto _ : state) {
        extra = !extra;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(o.window.LineEdit_1, extra ? Qt::Key_Space : Qt::Key_Backspace);
        waitForPicture(o.preview);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["pauseMs"] = previewWindow::pauseMs;
}

void keystrokeToPicture(benchmark::State &state)
{
    openPreview o;
    typeAndWait(state, o);
}
BENCHMARK(keystrokeToPicture)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The form's data file of 200 rows and, added in Curves, the file of 2 million.
void besideABigCurve(taborMain &w)
{
    const QString small = folder().filePath("small.dat");
    {
        std::ofstream out(small.toStdString());
        for (int i = 0; i < 200; ++i)
            out << i * 10000 << " " << (i % 7) * 0.1 << "\n";
    }
    w.Label_2->setText(small);
    w.CheckBox_1->setChecked(true);
    plotSettings s = w.bridge->settings();
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = bigData();
    s.curves.push_back(added);
    w.bridge->setSettings(s);
}

void keystrokeBesideABigCurve(benchmark::State &state)
{
    openPreview o(besideABigCurve);
    typeAndWait(state, o);
}
BENCHMARK(keystrokeBesideABigCurve)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// What Plot composes from the form, and what each preview render reads of
// it (the starts kept as the preview keeps them), the form's file read and
// copied as they read it.
void besideACrOnlyFile(benchmark::State &state)
{
    taborMain window;
    window.bridge->setPlotFunction("sin(x)*exp(-x/5)");
    window.bridge->setPlotFuncFlag(1);
    window.bridge->setPlotFilename(crOnlyData().toStdString());
    window.bridge->setPlotFileFlag(1);
    fileHeadCache heads;
    const auto previewReads = [&heads](const std::string &path, const dataFileOptions &choices) {
        return heads.layout(path, choices);
    };
    // The first reading, which makes the copy.
    window.bridge->settingsToPlot(previewReads);
    for (auto _ : state) {
        if (state.range(0))
            benchmark::DoNotOptimize(window.bridge->composePlot());
        else
            benchmark::DoNotOptimize(window.bridge->settingsToPlot(previewReads));
    }
    state.SetLabel(state.range(0) ? "per Plot" : "per preview render");
}
BENCHMARK(besideACrOnlyFile)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);

// The event loop's longest gap between 1 ms ticks while a key is typed
// every 200 ms for 3 s, just after each pause, so that renders follow
// one another.
void typeForThreeSeconds(benchmark::State &state, openPreview &o)
{
    for (auto _ : state) {
        qint64 longest = 0;
        QElapsedTimer clock, sinceTick;
        clock.start();
        sinceTick.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        QTimer typing;
        typing.setInterval(previewWindow::pauseMs + 50);
        bool extra = false;
        QObject::connect(&typing, &QTimer::timeout, [&] {
            extra = !extra;
            QTest::keyClick(o.window.LineEdit_1, extra ? Qt::Key_Space : Qt::Key_Backspace);
        });
        const int before = o.preview->finishedRenders();
        tick.start();
        typing.start();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["longestStallMs"] = double(longest) / 1e6;
        state.counters["renders"] = o.preview->finishedRenders() - before;
    }
}

void eventLoopWhileRendering(benchmark::State &state)
{
    openPreview o;
    typeForThreeSeconds(state, o);
}
BENCHMARK(eventLoopWhileRendering)->Iterations(1)->Unit(benchmark::kMillisecond);

void eventLoopBesideABigCurve(benchmark::State &state)
{
    openPreview o(besideABigCurve);
    typeForThreeSeconds(state, o);
}
BENCHMARK(eventLoopBesideABigCurve)->Iterations(1)->Unit(benchmark::kMillisecond);

// One render on a gnuplot of its own, from the first byte sent to the marker.
double renderSeconds(gnuplotConnection &gnuplot, const previewComposer::render &r)
{
    std::string heard;
    gnuplot.setListener([&heard](const gnuplotConnection::happening &h) {
        if (h.what == gnuplotConnection::event::errorText)
            heard += h.text;
    });
    const auto start = std::chrono::steady_clock::now();
    gnuplot.send(previewComposer::compose(r).commands());
    const std::string done = previewComposer::doneMarker(r.serial) + "\n";
    while (heard.find(done) == std::string::npos) {
        pollfd fds[] = {{gnuplot.errorChannel(), POLLIN, 0}, {gnuplot.inputChannel(), POLLOUT, 0}};
        poll(fds, gnuplot.pending() > 0 ? 2 : 1, 1000);
        gnuplot.writeSome();
        gnuplot.readErrors();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Renders form at 800 x 600 into picture once an iteration, drawing every
// Nth point of its data file and of each added curve's.
void renderEach(benchmark::State &state, const plotSettings &form, const char *picture, long every,
                const std::vector<long> &curveEvery = {})
{
    gnuplotConnection gnuplot;
    gnuplot.setErrorCopy(-1);
    gnuplot.start("gnuplot");
    exportRequest size;
    size.width = 800;
    size.height = 600;
    int serial = 0;
    for (auto _ : state) {
        const previewComposer::render r{&form,
                                        {},
                                        size,
                                        &exportFormat::byName("PNG")->drivers.front(),
                                        folder().filePath(picture).toStdString(),
                                        ++serial,
                                        every,
                                        curveEvery};
        state.SetIterationTime(renderSeconds(gnuplot, r));
    }
}

void renderAlone(benchmark::State &state)
{
    plotSettings form;
    form.plotFunction = "sin(x)*exp(-x/5)";
    form.plotFuncFlag = 1;
    form.funcPlotType = "plot";
    form.funcStyleType = "lines";
    renderEach(state, form, "alone.png", 1);
}
BENCHMARK(renderAlone)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// 2 million rows, 33 MB: drawn from every Nth point as the preview does, and in full.
void bigFile(benchmark::State &state)
{
    const std::string data = bigData();
    fileHeadCache heads;
    const long every = state.range(0) ? heads.thinning(data) : 1;
    plotSettings form;
    form.plotFilename = data;
    form.plotFileFlag = 1;
    form.filePlotType = "plot";
    form.fileStyleType = "lines";
    renderEach(state, form, "big.png", every);
    state.counters["every"] = double(every);
    state.counters["MB"] = double(heads.size(data)) / 1e6;
}
BENCHMARK(bigFile)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same rows as a curve added beside a form's file of 200: thinned by
// its own rows as the preview does, and in full.
void bigAddedCurve(benchmark::State &state)
{
    fileHeadCache heads;
    const QString small = folder().filePath("small.dat");
    {
        std::ofstream out(small.toStdString());
        for (int i = 0; i < 200; ++i)
            out << i * 10000 << " " << (i % 7) * 0.1 << "\n";
    }
    plotSettings form;
    form.plotFilename = small.toStdString();
    form.plotFileFlag = 1;
    form.filePlotType = "plot";
    form.fileStyleType = "lines";
    form.dataLayout = heads.layout(form.plotFilename, form.dataFile);
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = bigData();
    added.layout = heads.layout(added.text, dataFileOptions());
    form.curves = {added};
    const long every = state.range(0) ? heads.thinning(added.text) : 1;
    renderEach(state, form, "curve.png", heads.thinning(form.plotFilename), {every});
    state.counters["every"] = double(every);
}
BENCHMARK(bigAddedCurve)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A form's data file of rows rows of a saw tooth, drawn with lines.
void sawTooth(taborMain &w, int rows)
{
    const QString data = folder().filePath(QString("saw%1.dat").arg(rows));
    {
        std::ofstream out(data.toStdString());
        for (int i = 0; i < rows; ++i)
            out << i << " " << (i % 1000) * 0.001 << "\n";
    }
    w.Label_2->setText(data);
    w.CheckBox_1->setChecked(true);
    w.CheckBox_2->setChecked(false);
    w.setFileLines();
}

void wheelToPicture(benchmark::State &state)
{
    openPreview o([&state](taborMain &w) { sawTooth(w, int(state.range(0))); });
    auto *canvas = o.preview->findChild<previewCanvas *>("previewCanvas");
    const QPoint at(canvas->width() * 2 / 5, canvas->height() / 2);
    int notch = 1;
    for (auto _ : state) {
        // In and out by turns, so that every picture is as big.
        notch = -notch;
        QElapsedTimer clock;
        clock.start();
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        waitForPicture(o.preview);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["complaint"] = o.preview->complaint().isEmpty() ? 0 : 1;
}
BENCHMARK(wheelToPicture)->Arg(5000)->Arg(50000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: no form that an earlier run or the user kept is
    // restored, and no run keeps one for the next.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
