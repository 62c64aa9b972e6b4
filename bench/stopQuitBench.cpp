// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long Stop and Quit take in the states where gnuplot is slowest to
// let go, through the real window and the real gnuplot on PATH: from the
// key to the answer of the next command, or to the end of every gnuplot;
// and how long the window's thread is held by ending a busy gnuplot.
//   stopQuitBench [runs]
#include "fitWindow.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "messageConsole.h"
#include "previewWindow.h"
#include "taborMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the event loop until done() or limitMs; the milliseconds it took,
// -1 when done() never came.
double runUntil(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    // Looked at every millisecond: the console's text is not cheap.
    qint64 looked = -1;
    for (;;) {
        if (clock.elapsed() != looked) {
            looked = clock.elapsed();
            if (done())
                return double(clock.nsecsElapsed()) / 1e6;
        }
        if (clock.elapsed() > limitMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

bool gone(pid_t pid)
{
    struct stat info;
    return pid <= 0 || stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0;
}

QString consoleText(taborMain &w) { return w.findChild<messageConsole *>()->text(); }

// From the stop to the answer of the command sent right after it, which
// gnuplot writes to a file of its own.
double nextAnswer(taborMain &w, const std::function<void()> &stop)
{
    static int serial = 0;
    const std::string answer =
        QDir::temp().filePath(QString("stopQuitBench-%1-%2").arg(getpid()).arg(++serial)).toStdString();
    stop();
    w.bridge->doRawCommand("set print '" + answer + "'; print 6*7; unset print");
    const double ms = runUntil([&answer] {
        QFile file(QString::fromStdString(answer));
        return file.open(QIODevice::ReadOnly) && file.readAll() == "42\n";
    });
    QFile::remove(QString::fromStdString(answer));
    return ms;
}

void writeRows(const QString &path, int rows)
{
    std::string all;
    all.reserve(std::size_t(rows) * 16);
    for (long i = 0; i < rows; ++i)
        all += std::to_string(i) + ' ' + std::to_string(3 * i + i * 7919 % 13) + '\n';
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(all.data(), qint64(all.size()));
}

struct timing {
    const char *what;
    std::vector<double> ms;
};

void print(const timing &t)
{
    std::vector<double> sorted = t.ms;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty())
        return;
    if (sorted.front() < 0) {
        const auto never = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms < 0; });
        std::printf("| %s | not within 60 s in %ld of %zu runs | | |\n", t.what, long(never), sorted.size());
        return;
    }
    std::printf("| %s | median %.0f ms | max %.0f ms | %zu runs |\n", t.what, sorted[sorted.size() / 2], sorted.back(),
                sorted.size());
}

double stopWhileAFitReads(const QString &data, bool fromFitWindow)
{
    taborMain w;
    w.show();
    if (!fromFitWindow) {
        w.bridge->doRawCommand("f(x) = a*x + b");
        w.bridge->doRawCommand("fit f(x) '" + data.toStdString() + "' via a,b");
        // Well inside its reading, which takes seconds.
        runUntil([] { return false; }, 300);
        return nextAnswer(w, [&w] { w.findChild<QAction *>("fileStopAction")->trigger(); });
    }
    w.Label_2->setText(data);
    w.CheckBox_1->setChecked(true);
    w.findChild<QAction *>("toolsFitAction")->trigger();
    auto *fit = w.findChild<fitWindow *>("fitWindow");
    auto *model = fit->findChild<QLineEdit *>("fitModelEdit");
    model->setText("a*x + b");
    QMetaObject::invokeMethod(model, "textEdited", Q_ARG(QString, "a*x + b"));
    fit->findChild<QPushButton *>("fitButton")->click();
    runUntil([] { return false; }, 300);
    auto *stop = fit->findChild<QPushButton *>("fitStopButton");
    return nextAnswer(w, [stop] { stop->click(); });
}

double stopALoadedPause(const QString &script)
{
    taborMain w;
    w.show();
    w.bridge->setLoadFilename(script.toStdString());
    w.bridge->doLoad();
    if (runUntil([&w] { return consoleText(w).contains("pausing now"); }) < 0)
        return -1;
    return nextAnswer(w, [&w] { w.findChild<QAction *>("fileStopAction")->trigger(); });
}

// Quit while the user's gnuplot fits and the preview's draws a slow
// function: until both gnuplots have ended; and how long the window's
// thread was held by it.
std::pair<double, double> quitWhileBothWork(const QString &data)
{
    auto *w = new taborMain;
    w->show();
    w->LineEdit_1->setText("sum [i=1:100000000] sin(i*x)");
    w->CheckBox_2->setChecked(true);
    w->findChild<QAction *>("toolsPreviewAction")->trigger();
    auto *preview = w->findChild<previewWindow *>();
    runUntil([preview] { return preview && preview->gnuplotProcess() > 0; });
    w->bridge->doRawCommand("f(x) = a*x + b");
    w->bridge->doRawCommand("fit f(x) '" + data.toStdString() + "' via a,b");
    runUntil([] { return false; }, 600);
    const pid_t user = w->bridge->connection().processId();
    const pid_t previews = preview ? preview->gnuplotProcess() : -1;
    QElapsedTimer clock;
    clock.start();
    w->endRun();
    const double held = double(clock.nsecsElapsed()) / 1e6;
    delete w;
    runUntil([&] { return gone(user) && gone(previews); });
    return {double(clock.nsecsElapsed()) / 1e6, held};
}

// What ending the preview's gnuplot in the middle of a slow render holds
// the caller.
double quitOfABusyGnuplot()
{
    gnuplotConnection gnuplot;
    gnuplot.setErrorCopy(-1);
    if (!gnuplot.start("gnuplot"))
        return -1;
    gnuplot.send("set terminal svg\nset output '/dev/null'\nplot sum [i=1:100000000] sin(i*x)\n");
    runUntil([] { return false; }, 200);
    QElapsedTimer clock;
    clock.start();
    gnuplot.quit();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString data = dir.filePath("rows.dat");
    writeRows(data, 2000000);
    const QString script = dir.filePath("pause.gp");
    QFile pause(script);
    if (pause.open(QIODevice::WriteOnly))
        pause.write("print 'pausing now'\npause 10\nprint 'after the pause'\n");
    pause.close();

    timing mainStop{"Stop while a fit reads 2 million rows, to the next answer", {}};
    timing fitStop{"the Fit window's Stop while its fit reads 2 million rows, to the next answer", {}};
    timing pauseStop{"Stop during a loaded pause 10, to the next answer", {}};
    timing quitBoth{"Quit while a fit and the preview work, to the end of both gnuplots", {}};
    timing quitHeld{"the window's thread held by that Quit", {}};
    timing busyQuit{"the caller held by quit() of a busy preview gnuplot", {}};
    for (int i = 0; i < runs; ++i) {
        mainStop.ms.push_back(stopWhileAFitReads(data, false));
        fitStop.ms.push_back(stopWhileAFitReads(data, true));
        pauseStop.ms.push_back(stopALoadedPause(script));
        const auto [ended, held] = quitWhileBothWork(data);
        quitBoth.ms.push_back(ended);
        quitHeld.ms.push_back(held);
        busyQuit.ms.push_back(quitOfABusyGnuplot());
    }
    for (const timing *t : {&mainStop, &fitStop, &pauseStop, &quitBoth, &quitHeld, &busyQuit})
        print(*t);
    return 0;
}
