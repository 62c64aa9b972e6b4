// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long gnuplot's own fit of a five-parameter model takes, and Tabor's
// polish after it (the model evaluated by gnuplot), for 10^2, 10^4 and
// 10^6 points (or the counts given); one markdown row each. Beyond fitPolish::mostPoints the
// polish is skipped, as the Fit window skips it.
#include "fitComposer.h"
#include "fitPolish.h"
#include "fitReport.h"
#include "gnuplotConnection.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace {

using clock_type = std::chrono::steady_clock;

// Sends lines, then serves gnuplot's pipes until done() holds or gnuplot no longer runs. A return
// therefore doesn't prove success: the caller has to look at what its listener was fed, which is
// also what makes done() turn true.
void exchange(gnuplotConnection &g, const std::string &lines, const std::function<bool()> &done)
{
    g.send(lines);
    while (!done() && g.running()) {
        // The input pipe is polled only while bytes wait to be sent. An idle pipe is nearly always
        // writable, so poll() would otherwise return at once and the loop would spin.
        pollfd ready[2] = {{g.errorChannel(), POLLIN, 0}, {g.inputChannel(), POLLOUT, 0}};
        const nfds_t count = g.pending() > 0 && g.inputChannel() >= 0 ? 2 : 1;
        // A timeout or an interrupted wait only leads back to the loop's test, so an ended gnuplot
        // is noticed within about a second.
        if (poll(ready, count, 1000) <= 0)
            continue;
        // Any event counts, not just POLLIN: poll() reports a hang-up or an error unasked, and
        // that too has to reach the reader.
        if (ready[0].revents)
            g.readErrors();
        if (count == 2 && ready[1].revents)
            g.writeSome();
    }
}

double seconds(clock_type::time_point since)
{
    return std::chrono::duration<double>(clock_type::now() - since).count();
}

} // namespace

int main(int argc, char **argv)
{
    // The point counts may be given, for a profile of one of them.
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {100, 10000, 1000000};
    char folder[] = "/tmp/taborFitBench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::printf("| points | gnuplot's fit | Tabor's polish | polish / fit | steps |\n|---|---|---|---|---|\n");
    for (const int points : counts) {
        const std::string file = std::string(folder) + "/data.dat";
        {
            // The stream closes at the end of this block, so every row is written out before
            // gnuplot opens the file.
            std::ofstream out(file);
            // 17 significant digits bring a double back unchanged.
            out.precision(17);
            for (int i = 0; i < points; ++i) {
                const double x = 10.0 * i / points;
                // The model with a=5, b=2, c=1, d=0.3 and e=-0.02, plus a sine of the row number
                // as scatter. Nothing is random, so each run fits the same data.
                out << x << ' ' << 5 * std::exp(-x / 2) + 1 + 0.3 * x - 0.02 * x * x + 0.05 * std::sin(7.7 * i) << '\n';
            }
        }
        fitRequest request;
        request.model = "a*exp(-x/b) + c + d*x + e*x**2";
        request.dataFile = file;
        request.columns = "1:2";
        request.serial = 1;
        // Starting values near those behind the data but off them, such as 4 for 5, so that the
        // fit has steps to make.
        request.parameters = {
            {"a", 4, false}, {"b", 1.5, false}, {"c", 0.5, false}, {"d", 0.1, false}, {"e", -0.01, false}};
        // Each count gets a fresh gnuplot, so no variables of the fit before carry over.
        gnuplotConnection g;
        if (!g.start()) {
            std::fprintf(stderr, "fitPolishBench: gnuplot could not be started\n");
            return 1;
        }
        std::string heard;
        fitReport report(1);
        // Decides who hears gnuplot's error text: the report while this is null, the polish
        // afterwards.
        fitPolish *polish = nullptr;
        g.setListener([&](const gnuplotConnection::happening &h) {
            if (h.what != gnuplotConnection::event::errorText)
                return;
            if (polish)
                polish->feed(h.text);
            else
                report.feed(h.text);
        });
        std::string why;
        bool asked = false;
        const auto fitStart = clock_type::now();
        exchange(g, fitComposer::fit(request, why).commands(), [&] {
            // Once the fit has ended, well or badly, its results are asked for from inside the
            // test, and the same exchange goes on until they are read. The flag keeps later passes
            // from asking again.
            if (!asked && report.ended() != fitReport::outcome::running) {
                g.send(fitComposer::results(request).commands());
                asked = true;
            }
            return report.done();
        });
        // Covers gnuplot's reading of the data and the results request, but not the start of
        // gnuplot or the writing of the file.
        const double fitTime = seconds(fitStart);
        std::vector<double> from;
        for (const auto &[name, v] : report.values())
            from.push_back(v.fitted);
        std::string polished = "skipped";
        std::string share = "-";
        std::string steps = "-";
        // Each evaluation's parameter sets and milliseconds.
        std::string evaluations;
        if (std::size_t(points) <= fitPolish::mostPoints && report.ended() == fitReport::outcome::converged) {
            fitPolish p(request, from, false, 10);
            polish = &p;
            const auto polishStart = clock_type::now();
            while (p.now() != fitPolish::stage::ended) {
                // Counted before next() is called, to go with the evaluation that it composes;
                // zero while there is no solver.
                const std::size_t sets = p.solver() ? p.solver()->wanted().size() : 0;
                const composition lines = p.next();
                if (lines.steps.empty())
                    break;
                const auto evaluationStart = clock_type::now();
                // The listener feeds the answers to p, which stops waiting when it has what it
                // needs.
                exchange(g, lines.commands(), [&] { return !p.waiting(); });
                // Three sets in 12.9 ms are noted as "3:12", the fraction being cut off.
                evaluations += " " + std::to_string(sets) + ":" + std::to_string(int(1000 * seconds(evaluationStart)));
            }
            const double polishTime = seconds(polishStart);
            // The listener outlives p, so its pointer is cleared before p goes out of scope.
            polish = nullptr;
            polished = std::to_string(polishTime) + " s";
            // A polish of 0.5 s after a fit of 2 s gives 0.250000.
            share = std::to_string(polishTime / fitTime);
            steps = std::to_string(p.polishIterations()) + " (sets:ms" + evaluations + ")";
        }
        std::printf("| %d | %.3f s (%d iterations) | %s | %s | %s |\n", points, fitTime, report.iteration(),
                    polished.c_str(), share.c_str(), steps.c_str());
        g.quit();
        std::remove(file.c_str());
    }
    // rmdir() takes only an empty folder, which is why each round removes its data file.
    rmdir(folder);
    return 0;
}
