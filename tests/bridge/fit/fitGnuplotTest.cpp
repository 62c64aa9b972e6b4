// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fits run by the real gnuplot as Tabor composes them: the results of
// problems whose least-squares answer the test computes itself, weights,
// fixed parameters, each way a fit fails, and no fit.log left behind.
#include "commandComposer.h"
#include "dataFileSniffer.h"
#include "fitCases.h"
#include "fitComposer.h"
#include "fitCurves.h"
#include "fitPolish.h"
#include "fitReport.h"
#include "fitResult.h"
#include "gnuplotConnection.h"
#include "gnuplotPump.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The initialiser runs before main, so it holds for all the tests here. Writing to a pipe whose
// reader has gone raises SIGPIPE, which by default ends the process; ignored, the write returns an
// error instead and a gnuplot that died costs one test, not the whole run.
const bool sigpipeIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

// The error goes into the third column of a written file whether or not the fit reads it; a
// request for columns 1:2 leaves it unused.
struct point {
    double x, y, error;
};

// Each test gets its own gnuplot and an empty folder to work in. What gnuplot says on its error
// stream reaches the listener, which hands it to whichever reader is set at that moment: the
// report during run(), the polish during polished().
class fitGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("taborFit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        before = std::filesystem::current_path();
        // Entered before gnuplot starts, so that gnuplot works in this folder too and a fit.log it
        // wrote would land where the first test looks for it.
        std::filesystem::current_path(folder);
        ASSERT_TRUE(connection.start()) << "gnuplot is not installed";
        connection.setListener([this](const gnuplotConnection::happening &h) {
            if (h.what == gnuplotConnection::event::errorText) {
                // Kept whole, across all the fits of a test, to be shown when an expectation fails
                // and to be searched for warnings.
                heard += h.text;
                if (report)
                    report->feed(h.text);
                if (polishing)
                    polishing->feed(h.text);
            }
        });
    }
    void TearDown() override
    {
        // gnuplot ends first, then the process leaves the folder, and only then is the folder
        // deleted, as both were working in it.
        connection.quit();
        std::filesystem::current_path(before);
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string &name, const std::vector<point> &points)
    {
        std::ofstream out(folder / name);
        // Seventeen significant digits bring a double back unchanged. The stream's default of six
        // would round the data, and the fit would then answer for slightly different points than
        // the test's own sums.
        out.precision(17);
        for (const point &p : points)
            out << p.x << ' ' << p.y << ' ' << p.error << '\n';
        return (folder / name).string();
    }

    // Sends the lines and reads gnuplot's answer until the fit's marker.
    fitReport run(const fitRequest &request)
    {
        std::string why;
        const composition lines = fitComposer::fit(request, why);
        EXPECT_EQ(why, "");
        fitReport result(request.serial);
        // The listener writes through this pointer to a local object, so it is set before the
        // lines are sent and cleared before the function returns.
        report = &result;
        connection.send(lines.commands());
        bool asked = false;
        pumpGnuplot(
            connection,
            [&] {
                // The condition also does a step of the work: the first time it finds the fit
                // ended, however it ended, it asks for the results. The flag keeps later calls
                // from asking again, and the pump goes on until the report has that second answer
                // as well.
                if (!asked && result.ended() != fitReport::outcome::running) {
                    connection.send(fitComposer::results(request).commands());
                    asked = true;
                }
                return result.done();
            },
            std::chrono::seconds(60));
        report = nullptr;
        EXPECT_TRUE(result.done()) << heard;
        return result;
    }

    // Tabor's polish of a converged fit, the model evaluated by gnuplot.
    fitResult polished(const fitRequest &request, const fitReport &fitted)
    {
        // Only free parameters, in the request's order. gnuplot's report has no entry for a fixed
        // one, so looking it up would fail the test.
        std::vector<double> from;
        for (const fitRequest::parameter &p : request.parameters)
            if (!p.fixed)
                from.push_back(valueOf(fitted, p.name));
        fitPolish polish(request, from, false, 100);
        polishing = &polish;
        // The polish and gnuplot take turns: next() gives the lines of one step, and the following
        // step is asked for once the answer to this one has been read. A step without lines ends
        // the loop.
        for (composition lines = polish.next(); !lines.steps.empty(); lines = polish.next()) {
            connection.send(lines.commands());
            pumpGnuplot(
                connection, [&] { return !polish.waiting(); }, std::chrono::seconds(60));
            // Still waiting here means that the minute ran out; the loop stops instead of asking
            // for a step that would build on a missing answer.
            if (polish.waiting())
                break;
        }
        polishing = nullptr;
        EXPECT_EQ(polish.failure(), "");
        EXPECT_EQ(polish.polishEnded(), levenbergMarquardt::state::converged);
        return fitResult::of(polish, request.yErrors);
    }

    // A missing name is recorded as a failure and gives NAN, which also fails any comparison
    // within a tolerance, so the test runs on without mistaking it for a number.
    double valueOf(const fitReport &r, const std::string &name, bool error = false) const
    {
        for (const auto &[n, v] : r.values())
            if (n == name)
                return error ? v.error : v.fitted;
        ADD_FAILURE() << name << " was not reported";
        return NAN;
    }

    std::filesystem::path folder;
    std::filesystem::path before;
    gnuplotConnection connection;
    // Both readers are null outside run() and polished(), and text that arrives then is only added
    // to what was heard.
    fitReport *report = nullptr;
    fitPolish *polishing = nullptr;
    std::string heard;
};

// y = m x + q by least squares, with the standard errors as gnuplot
// scales them (by the reduced chi-square).
struct lineFit {
    double m, q, mError, qError;
};

// Unweighted: the points' errors are not read. It needs more than two points, for the division by
// n - 2, and at least two different x, or d is 0. For the five points of the semicolon file below,
// sx = 10, sy = 27.75, sxx = 30 and sxy = 76, so d = 50, m = (380 - 277.5) / 50 = 2.05 and q =
// (27.75 - 20.5) / 5 = 1.45.
lineFit leastSquares(const std::vector<point> &points)
{
    const auto n = double(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const point &p : points) {
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    const double d = n * sxx - sx * sx;
    const double m = (n * sxy - sx * sy) / d;
    const double q = (sy - m * sx) / n;
    double wssr = 0;
    for (const point &p : points)
        wssr += (p.y - m * p.x - q) * (p.y - m * p.x - q);
    const double variance = wssr / (n - 2);
    return {m, q, std::sqrt(variance * n / d), std::sqrt(variance * sxx / d)};
}

// The tolerance is relative: 5 digits on a wanted 2 allow 2e-5. A wanted 0 would allow no
// difference at all.
void expectDigits(double got, double want, int digits, const char *what)
{
    EXPECT_NEAR(got, want, std::fabs(want) * std::pow(10.0, -digits)) << what;
}

TEST_F(fitGnuplot, aStraightLineHasTheLeastSquaresAnswer)
{
    std::vector<point> points;
    points.reserve(40);
    // The remainder gives a scatter between -0.6 and 0.6 that is the same on every run, so the
    // residuals are not zero and the standard errors have something to measure.
    for (int i = 0; i < 40; ++i)
        points.push_back({0.25 * i, 3.7 * 0.25 * i - 1.2 + ((i * 7) % 5 - 2) * 0.3, 1});
    const lineFit want = leastSquares(points);
    fitRequest request =
        asked("m*t+q", "t", write("line.dat", points), "1:2", false, "", "", {{"m", 1, false}, {"q", 1, false}}, 1);
    const fitReport got = run(request);
    EXPECT_EQ(got.ended(), fitReport::outcome::converged) << heard;
    expectDigits(valueOf(got, "m"), want.m, 6, "m");
    expectDigits(valueOf(got, "q"), want.q, 6, "q");
    // The errors are held to fewer digits than the values.
    expectDigits(valueOf(got, "m", true), want.mError, 3, "m's error");
    expectDigits(valueOf(got, "q", true), want.qError, 3, "q's error");
    // 40 points less 2 free parameters.
    EXPECT_EQ(got.ndf(), 38);
    EXPECT_FALSE(std::filesystem::exists(folder / "fit.log"));
}

TEST_F(fitGnuplot, aQuadraticHasTheAnswerOfItsNormalEquations)
{
    // y = 2 - 0.5 x + 0.125 x^2 plus a wobble; the normal equations solved
    // by Cramer's rule.
    std::vector<point> points;
    for (int i = 0; i < 30; ++i) {
        const double x = -3 + 0.3 * i;
        points.push_back({x, 2 - 0.5 * x + 0.125 * x * x + ((i * 3) % 7 - 3) * 0.05, 1});
    }
    // s[k] sums the powers x^k and t[k] the products y x^k. The normal matrix has s[row + column]
    // in each place, which is why five sums fill its nine entries.
    double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
    for (const point &p : points) {
        for (int k = 0; k < 5; ++k)
            s[k] += std::pow(p.x, k);
        for (int k = 0; k < 3; ++k)
            t[k] += p.y * std::pow(p.x, k);
    }
    auto det = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    // Cramer's rule: the column of the wanted coefficient is replaced by t, here the first one,
    // then the second and the third.
    const double c0 = det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
    const double c1 = det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
    const double c2 = det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
    fitRequest request = asked("a + b*x + c*x**2", "", write("quad.dat", points), "1:2", false, "", "",
                               {{"a", 1, false}, {"b", 1, false}, {"c", 1, false}}, 2);
    const fitReport got = run(request);
    EXPECT_EQ(got.ended(), fitReport::outcome::converged) << heard;
    expectDigits(valueOf(got, "a"), c0, 6, "a");
    expectDigits(valueOf(got, "b"), c1, 6, "b");
    expectDigits(valueOf(got, "c"), c2, 6, "c");
}

TEST_F(fitGnuplot, anErrorColumnWeightsAndAFixedParameterKeepsItsValue)
{
    // Exact points on y = 2x + 1 but one far off with a huge error: the
    // weighted fit all but ignores it.
    std::vector<point> points;
    points.reserve(11);
    for (int i = 0; i < 10; ++i)
        points.push_back({double(i), 2.0 * i + 1, 0.1});
    // The line would give 21 at x = 10, not 100. Weights go as one over the error squared, so this
    // point counts (0.1 / 1e6)^2 = 1e-14 as much as each of the others, too little to show in five
    // digits.
    points.push_back({10, 100, 1e6});
    const std::string file = write("weighted.dat", points);
    fitRequest weighted = asked("m*x+q", "", file, "1:2:3", true, "", "", {{"m", 1, false}, {"q", 1, false}}, 3);
    const fitReport got = run(weighted);
    EXPECT_EQ(got.ended(), fitReport::outcome::converged) << heard;
    expectDigits(valueOf(got, "m"), 2, 5, "m");
    expectDigits(valueOf(got, "q"), 1, 5, "q");

    // The range ends at 9 and so leaves out the far point at x = 10; the slope expected below is
    // summed over the other ten alone.
    fitRequest fixed = asked("m*x+q", "", file, "1:2:3", true, "", "9", {{"m", 1, false}, {"q", 3, true}}, 4);
    const fitReport withFixed = run(fixed);
    EXPECT_EQ(withFixed.ended(), fitReport::outcome::converged) << heard;
    // A fixed parameter is not among the reported values.
    ASSERT_EQ(withFixed.values().size(), 1u);
    EXPECT_EQ(withFixed.values()[0].first, "m");
    // Through (x, 2x + 1) with q held at 3: the least-squares slope of
    // y - 3 against x.
    double sxy = 0, sxx = 0;
    // The ten errors are equal and cancel out of the slope, so plain sums do: 480 / 285, about
    // 1.684, well away from the 2 that a free q gives.
    for (int i = 0; i < 10; ++i) {
        sxy += i * (2.0 * i + 1 - 3);
        sxx += double(i) * i;
    }
    expectDigits(valueOf(withFixed, "m"), sxy / sxx, 6, "m with q fixed");
}

// The fit reads the form's file as Plot does: a header, semicolons and
// decimal commas, whatever separator gnuplot held before.
TEST_F(fitGnuplot, readsTheFormsDataFileAsPlotReadsIt)
{
    // The last value is 9.75 where the line through the others has 9.5, so the fit is not exact
    // and the answer depends on every row being read.
    std::ofstream(folder / "eu.csv") << "Zeit;Wert;Fehler\n0;1,5;0,1\n1;3,5;0,1\n2;5,5;0,1\n3;7,5;0,1\n4;9,75;0,1\n";
    plotSettings settings;
    settings.plotFilename = (folder / "eu.csv").string();
    settings.plotFileFlag = 1;
    settings.filePlotType = "plot";
    settings.dataLayout = dataFileSniffer::sniffFile(settings.plotFilename);
    const dataReading read = commandComposer::reading(settings, 0, 3);
    // The wrong separator for this file, set beforehand: the fit comes out right only if the
    // reading's own setup, sent with the request, replaces it.
    connection.send("set datafile separator comma\n");
    fitRequest request =
        asked("m*x+q", "", read.file, read.columns, true, "", "", {{"m", 1, false}, {"q", 1, false}}, 6);
    // The helper that builds the request does not take these two, so they are copied by hand;
    // without them the header and the semicolons would be read with whatever gnuplot has set.
    request.skip = read.skip;
    request.setup = read.setup;
    const fitReport got = run(request);
    EXPECT_EQ(got.ended(), fitReport::outcome::converged) << heard;
    // The same numbers as in the file. The error of 1 is not used, and since the file's errors are
    // all 0.1 the weighted fit has the unweighted values.
    std::vector<point> points = {{0, 1.5, 1}, {1, 3.5, 1}, {2, 5.5, 1}, {3, 7.5, 1}, {4, 9.75, 1}};
    const lineFit want = leastSquares(points);
    expectDigits(valueOf(got, "m"), want.m, 6, "m");
    expectDigits(valueOf(got, "q"), want.q, 6, "q");
    EXPECT_EQ(got.ndf(), 3);
}

// Two lines with a shared slope and their own intercepts, in two files
// of their own layout, fitted at once: the least squares of the stacked
// points, m = Σ(x - x̄ₖ)(y - ȳₖ) / Σ(x - x̄ₖ)² and qₖ = ȳₖ - m x̄ₖ, the
// errors from s² (AᵀA)⁻¹ with s² the sum of squares over N - 3.
// Weighted, every σ is 2 in each file's own error column: the same
// values and errors, and a chi-square of a quarter of the sum of squares.
class twoCurves : public fitGnuplot, public ::testing::WithParamInterface<bool>
{
};

TEST_P(twoCurves, sharingTheSlopeHaveTheStackedLeastSquaresAnswer)
{
    const bool weighted = GetParam();
    std::vector<point> curves[2];
    for (int i = 0; i < 12; ++i)
        curves[0].push_back({0.5 * i, 1.75 * 0.5 * i + 2.5 + ((i * 5) % 7 - 3) * 0.11, 2});
    for (int i = 0; i < 9; ++i)
        curves[1].push_back({1.0 + 0.8 * i, 1.75 * (1.0 + 0.8 * i) - 4 + ((i * 3) % 5 - 2) * 0.17, 1});
    // The first index of mean is the curve, the second 0 for x and 1 for y. Both sums run over the
    // two curves together, each point measured from its own curve's mean, which takes the
    // intercepts out and leaves the shared slope.
    double sxy = 0, sxx = 0, mean[2][2] = {{0, 0}, {0, 0}};
    for (int k = 0; k < 2; ++k) {
        for (const point &p : curves[k]) {
            mean[k][0] += p.x / double(curves[k].size());
            mean[k][1] += p.y / double(curves[k].size());
        }
        for (const point &p : curves[k]) {
            sxy += (p.x - mean[k][0]) * (p.y - mean[k][1]);
            sxx += (p.x - mean[k][0]) * (p.x - mean[k][0]);
        }
    }
    const double m = sxy / sxx;
    const double q[2] = {mean[0][1] - m * mean[0][0], mean[1][1] - m * mean[1][0]};
    double ssr = 0;
    for (int k = 0; k < 2; ++k)
        for (const point &p : curves[k])
            ssr += (p.y - m * p.x - q[k]) * (p.y - m * p.x - q[k]);
    // 12 and 9 points less the slope and two intercepts: 18 degrees of freedom.
    const double s2 = ssr / double(curves[0].size() + curves[1].size() - 3);
    const double mError = std::sqrt(s2 / sxx);
    double qError[2];
    // The error of the curve's mean and that of the slope carried back from the mean x to 0, added
    // as squares.
    for (int k = 0; k < 2; ++k)
        qError[k] = std::sqrt(s2 * (1 / double(curves[k].size()) + mean[k][0] * mean[k][0] / sxx));

    // The second file has a comment and a row without a number, which the
    // stacking leaves out as gnuplot's fit would; its Y is in column 3,
    // its σ in column 2.
    write("first.dat", curves[0]);
    {
        std::ofstream out(folder / "second.dat");
        out.precision(17);
        // The row "1 0 x" has no number in column 3, where Y is read. Were it kept, the 21 points
        // and 18 degrees of freedom expected below would not come out.
        out << "# x unused y\n1 0 x\n";
        for (const point &p : curves[1])
            out << p.x << " 2 " << p.y << '\n';
    }
    dataReading first, second;
    first.file = (folder / "first.dat").string();
    first.columns = weighted ? "1:2:3" : "1:2";
    second.file = (folder / "second.dat").string();
    second.columns = weighted ? "1:3:2" : "1:3";
    fitRequest one =
        asked("m*t + q", "t", "", "", weighted, "", "", {{"m", 1, false}, {"q_1", 1, false}, {"q_2", 1, false}}, 7);
    std::string why;
    // The model names a single q while the parameters are q_1 and q_2: listing q as a curve's own
    // parameter lets the stacked request use one intercept for each file.
    const fitRequest request = fitCurves::request(one, {first, second}, {"q"}, why);
    ASSERT_EQ(why, "");
    const fitReport got = run(request);
    EXPECT_EQ(got.ended(), fitReport::outcome::converged) << heard;
    EXPECT_EQ(got.ndf(), 18);
    // The values are compared to nine digits after the polish, against six where the tests take
    // them straight from gnuplot's report.
    const fitResult result = polished(request, got);
    ASSERT_EQ(result.parameters.size(), 3u);
    EXPECT_EQ(result.points, 21u);
    // With every error 2, each squared residual is divided by 4. The standard errors below stay
    // the same in both runs, because scaling by the reduced chi-square cancels a common error.
    expectDigits(result.sumOfSquares, weighted ? ssr / 4 : ssr, 9, "the sum of squares");
    const double want[3] = {m, q[0], q[1]}, wantError[3] = {mError, qError[0], qError[1]};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(result.parameters[k].name, request.parameters[k].name);
        expectDigits(result.parameters[k].value, want[k], 9, result.parameters[k].name.c_str());
        expectDigits(result.parameters[k].error, wantError[k], 6, "an error");
    }
    // gnuplot took every line without a word.
    EXPECT_EQ(heard.find("line "), std::string::npos) << heard;
    EXPECT_EQ(heard.find("warning"), std::string::npos) << heard;
}

INSTANTIATE_TEST_SUITE_P(weights, twoCurves, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "weighted" : "unweighted"); });

struct failureCase {
    const char *name;
    std::string model;
    std::vector<fitRequest::parameter> parameters;
    // A line sent to gnuplot ahead of the fit; empty sends nothing.
    std::string before;
    fitReport::outcome how;
};

void PrintTo(const failureCase &c, std::ostream *os) { *os << c.name; }

class fitFailures : public fitGnuplot, public ::testing::WithParamInterface<failureCase>
{
};

TEST_P(fitFailures, areToldAsTheyEnded)
{
    const failureCase &c = GetParam();
    std::vector<point> points;
    points.reserve(50);
    for (int i = 0; i < 50; ++i)
        points.push_back({double(i), 4000 * std::exp(-i / 15.0) + (i % 5 - 2) * 10, 10});
    const std::string file = write("decay.dat", points);
    if (!c.before.empty())
        connection.send(c.before + "\n");
    const fitReport got = run(asked(c.model, "", file, "1:2", false, "", "", c.parameters, 5));
    EXPECT_EQ(got.ended(), c.how) << heard;
    // A reason is expected exactly when the fit failed; running out of iterations leaves it empty.
    EXPECT_EQ(got.failure().empty(), c.how != fitReport::outcome::failed) << got.failure();
}

// In the first row b is multiplied by 0, so the data say nothing about it and the matrix is
// singular. In the second b starts at 1 and the point at x = 1 asks for log(0). In the third a and
// b start at 1, far from the 4000 and 15 that made the data, and three iterations are too few to
// get there.
INSTANTIATE_TEST_SUITE_P(
    ends, fitFailures,
    ::testing::Values(
        failureCase{"singular", "a+0*b", {{"a", 1, false}, {"b", 1, false}}, "", fitReport::outcome::failed},
        failureCase{"undefinedValue", "a*log(b-x)", {{"a", 1, false}, {"b", 1, false}}, "", fitReport::outcome::failed},
        failureCase{"mostIterations",
                    "a*exp(-x/b)",
                    {{"a", 1, false}, {"b", 1, false}},
                    "set fit maxiter 3",
                    fitReport::outcome::maxIterations}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
