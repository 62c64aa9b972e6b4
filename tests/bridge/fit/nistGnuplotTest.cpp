// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Certified nonlinear least-squares problems fitted by the real gnuplot
// as Tabor composes the fit, then polished (or searched and polished)
// with the model evaluated by gnuplot: the digits of each coefficient and
// standard error, as the log relative error against the certified ones.
#include "fitBounds.h"
#include "fitComposer.h"
#include "fitEnding.h"
#include "fitEvaluation.h"
#include "fitPoissonCheck.h"
#include "fitPolish.h"
#include "fitReport.h"
#include "fitResult.h"
#include "gnuplotConnection.h"
#include "gnuplotPump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

const bool sigpipeIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

const std::string folder = std::string(TABOR_TEST_SOURCE_DIR) + "/bridge/fit/nist/";

struct certified {
    std::vector<std::string> names;
    std::vector<double> start[2];
    std::vector<double> values;
    std::vector<double> errors;
    int observations = 0;
};

// The file's own header: each parameter's two starts, certified value and
// standard deviation, and the number of observations.
certified readCertified(const std::string &file)
{
    certified c;
    std::ifstream in(folder + file);
    const std::regex parameter(R"(^\s*(b\d+)\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*$)");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (number < 61 && std::regex_match(line, m, parameter)) {
            c.names.push_back(m[1]);
            c.start[0].push_back(std::stod(m[2]));
            c.start[1].push_back(std::stod(m[3]));
            c.values.push_back(std::stod(m[4]));
            c.errors.push_back(std::stod(m[5]));
        }
        if (number >= 61 && line.find_first_not_of(" \t") != std::string::npos)
            ++c.observations;
    }
    return c;
}

double logRelativeError(double got, double wanted)
{
    if (got == wanted)
        return 11;
    return std::min(11.0, -std::log10(std::fabs(got - wanted) / std::fabs(wanted)));
}

class runner
{
public:
    runner()
    {
        started = connection.start();
        connection.setListener([this](const gnuplotConnection::happening &h) {
            if (h.what == gnuplotConnection::event::errorText)
                heard += h.text;
        });
    }
    ~runner() { connection.quit(); }

    bool started = false;

    // Sends lines and hands what gnuplot says to take until it says done.
    void exchange(const std::string &lines, const std::function<void(std::string &)> &take,
                  const std::function<bool()> &done)
    {
        connection.send(lines);
        pumpGnuplot(
            connection,
            [&] {
                take(heard);
                return done();
            },
            std::chrono::seconds(120));
    }

    gnuplotConnection connection;
    std::string heard;
};

struct problem {
    const char *file;
    const char *model;
};

// The gnuplot under test may see only the temporary folder and the current
// one (6.0's test wrapper does): each fit reads a copy there of its own.
struct fixtureCopy {
    explicit fixtureCopy(const std::string &name)
        : path(std::string(::testing::TempDir()) + "/taborNist-" + std::to_string(getpid()) + "-" + name)
    {
        std::ifstream in(folder + name, std::ios::binary);
        std::ofstream(path, std::ios::binary) << in.rdbuf();
    }
    ~fixtureCopy() { std::remove(path.c_str()); }
    fixtureCopy(const fixtureCopy &) = delete;
    fixtureCopy &operator=(const fixtureCopy &) = delete;
    std::string path;
};

void PrintTo(const problem &p, std::ostream *out) { *out << p.file; }

struct digits {
    double values = 11;
    double errors = 11;
    bool trusted = false;
    std::string said;
};

// gnuplot's fit of a request, read into report up to its results.
void gnuplotsFit(runner &gnuplot, const fitRequest &request, fitReport &report)
{
    std::string why;
    bool asked = false;
    gnuplot.exchange(
        fitComposer::fit(request, why).commands(),
        [&](std::string &heard) {
            report.feed(heard);
            heard.clear();
            if (!asked && report.ended() != fitReport::outcome::running) {
                gnuplot.connection.send(fitComposer::results(request).commands());
                asked = true;
            }
        },
        [&] { return report.done(); });
}

// gnuplot's fit from a start, then Tabor's polish, or its search and
// polish where gnuplot's fit did not converge.
digits fitted(const problem &p, int which, bool ownSearch)
{
    const certified c = readCertified(p.file);
    EXPECT_EQ(c.names.size(), c.values.size());
    runner gnuplot;
    EXPECT_TRUE(gnuplot.started) << "gnuplot could not be started";
    if (!gnuplot.started)
        return {0, 0, false, "no gnuplot"};
    const fixtureCopy data(p.file);
    fitRequest request;
    request.model = p.model;
    request.dataFile = data.path;
    request.columns = "2:1";
    request.skip = 60;
    request.serial = 1;
    for (std::size_t k = 0; k < c.names.size(); ++k)
        request.parameters.push_back({c.names[k], c.start[which][k], false});
    fitReport report(1);
    gnuplotsFit(gnuplot, request, report);
    EXPECT_TRUE(report.done());
    const bool converged = report.ended() == fitReport::outcome::converged && !ownSearch;
    std::vector<double> from;
    for (std::size_t k = 0; k < c.names.size(); ++k) {
        double v = c.start[which][k];
        if (converged)
            for (const auto &[name, value] : report.values())
                if (name == c.names[k])
                    v = value.fitted;
        from.push_back(v);
    }
    fitPolish polish(request, from, !converged, 100);
    while (polish.now() != fitPolish::stage::ended) {
        const composition lines = polish.next();
        if (lines.steps.empty())
            break;
        gnuplot.exchange(
            lines.commands(), [&](std::string &heard) { heard = polish.feed(heard); },
            [&] { return !polish.waiting(); });
        EXPECT_FALSE(polish.waiting());
        if (polish.waiting())
            break;
    }
    EXPECT_EQ(polish.failure(), "");
    const fitResult result = fitResult::of(polish, false);
    EXPECT_EQ(int(result.points), c.observations);
    fitEnding::facts facts;
    facts.gnuplot = report.ended();
    facts.gnuplotFailure = report.failure();
    facts.gnuplotIterations = report.iteration();
    facts.searched = !converged;
    facts.search = polish.searchEnded();
    facts.searchIterations = polish.searchIterations();
    facts.polish = polish.polishEnded();
    facts.polishFailure = polish.failure();
    const fitEnding ending = fitEnding::judge(facts, result);
    digits d;
    d.trusted = ending.what() == fitEnding::kind::trusted;
    std::ostringstream said;
    said << p.file << " from start " << which + 1 << (ownSearch ? " by Tabor's search: " : ": ") << ending.line()
         << ", polished in " << polish.polishIterations() << " steps; digits of value/error:";
    for (std::size_t k = 0; k < c.names.size() && k < result.parameters.size(); ++k) {
        const double v = logRelativeError(result.parameters[k].value, c.values[k]);
        const double e = logRelativeError(result.parameters[k].error, c.errors[k]);
        d.values = std::min(d.values, v);
        d.errors = std::min(d.errors, e);
        said << ' ' << c.names[k] << ' ' << std::setprecision(3) << v << '/' << e;
    }
    d.said = said.str();
    return d;
}

// A problem from one of its two starts.
using startedProblem = std::tuple<problem, int>;

class nist : public ::testing::TestWithParam<startedProblem>
{
};

// Each from both starts: a trusted result has every coefficient right to
// 6 significant digits and every standard error to 4; any other ending
// says so. gnuplot then the polish gives a trusted result on all of these.
TEST_P(nist, coefficientsToSixDigitsAndErrorsToFour)
{
    const auto &[p, which] = GetParam();
    const digits d = fitted(p, which, false);
    std::cout << d.said << '\n';
    EXPECT_TRUE(d.trusted) << d.said;
    EXPECT_GE(d.values, 6) << d.said;
    EXPECT_GE(d.errors, 4) << d.said;
}

// Where gnuplot's fit does not converge Tabor searches from the start
// itself: the same problems by that search alone. From BoxBOD's first
// start the search ends on a plateau where b2 is undetermined, and says so.
TEST_P(nist, taborsOwnSearchFromTheStartIsRightOrSaysItIsNot)
{
    const auto &[p, which] = GetParam();
    const digits d = fitted(p, which, true);
    std::cout << d.said << '\n';
    const bool plateau = std::string(p.file) == "BoxBOD.dat" && which == 0;
    EXPECT_EQ(d.trusted, !plateau) << d.said;
    if (d.trusted) {
        EXPECT_GE(d.values, 6) << d.said;
        EXPECT_GE(d.errors, 4) << d.said;
    }
}

INSTANTIATE_TEST_SUITE_P(
    certifiedProblems, nist,
    ::testing::Combine(
        ::testing::Values(problem{"Misra1a.dat", "b1*(1-exp(-b2*x))"},
                          problem{"Misra1b.dat", "b1*(1-(1+b2*x/2)**(-2))"},
                          problem{"Chwirut1.dat", "exp(-b1*x)/(b2+b3*x)"},
                          problem{"Chwirut2.dat", "exp(-b1*x)/(b2+b3*x)"}, problem{"DanWood.dat", "b1*x**b2"},
                          problem{"Gauss1.dat", "b1*exp(-b2*x) + b3*exp(-(x-b4)**2/b5**2) + b6*exp(-(x-b7)**2/b8**2)"},
                          problem{"Gauss2.dat", "b1*exp(-b2*x) + b3*exp(-(x-b4)**2/b5**2) + b6*exp(-(x-b7)**2/b8**2)"},
                          problem{"Lanczos3.dat", "b1*exp(-b2*x) + b3*exp(-b4*x) + b5*exp(-b6*x)"},
                          problem{"Rat42.dat", "b1/(1+exp(b2-b3*x))"}, problem{"BoxBOD.dat", "b1*(1-exp(-b2*x))"}),
        ::testing::Values(0, 1)),
    [](const ::testing::TestParamInfo<startedProblem> &info) {
        const std::string file = std::get<0>(info.param).file;
        return file.substr(0, file.find('.')) + "_start" + std::to_string(std::get<1>(info.param) + 1);
    });

// gnuplot's fit of a request that converges, then Tabor's polish of it;
// what gnuplot says besides is left in the runner's heard.
std::unique_ptr<fitPolish> fitAndPolish(runner &gnuplot, const fitRequest &request)
{
    fitReport report(1);
    gnuplotsFit(gnuplot, request, report);
    EXPECT_EQ(report.ended(), fitReport::outcome::converged);
    if (report.ended() != fitReport::outcome::converged)
        return nullptr;
    std::vector<double> from;
    for (const auto &[name, v] : report.values())
        from.push_back(v.fitted);
    auto polish = std::make_unique<fitPolish>(request, from, false, 10);
    while (polish->now() != fitPolish::stage::ended) {
        const composition lines = polish->next();
        if (lines.steps.empty())
            break;
        gnuplot.exchange(
            lines.commands(), [&](std::string &heard) { heard = polish->feed(heard); },
            [&] { return !polish->waiting(); });
    }
    EXPECT_EQ(polish->failure(), "");
    return polish->now() == fitPolish::stage::ended ? std::move(polish) : nullptr;
}

// The weighted least-squares line y = q + m x in closed form, with the
// errors scaled by the reduced chi-square as gnuplot scales them.
struct weightedLine {
    double q = 0, m = 0, qError = 0, mError = 0, chi = 0, squares = 0;
};

weightedLine closedForm(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &sigma)
{
    const std::size_t n = x.size();
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 1 / (sigma[i] * sigma[i]);
        sw += w, sx += w * x[i], sy += w * y[i], sxx += w * x[i] * x[i], sxy += w * x[i] * y[i];
    }
    weightedLine line;
    const double d = sw * sxx - sx * sx;
    line.m = (sw * sxy - sx * sy) / d;
    line.q = (sxx * sy - sx * sxy) / d;
    for (std::size_t i = 0; i < n; ++i) {
        const double r = y[i] - line.q - line.m * x[i];
        line.chi += r * r / (sigma[i] * sigma[i]);
        line.squares += r * r;
    }
    const double reduced = line.chi / double(n - 2);
    line.mError = std::sqrt(reduced * sw / d);
    line.qError = std::sqrt(reduced * sxx / d);
    return line;
}

bool nearTo(double got, double wanted, double digits)
{
    return std::fabs(got - wanted) <= std::pow(10.0, -digits) * std::fabs(wanted);
}

// The fit of a line q + m*x to columns of file, both starting at 1.
fitRequest lineRequest(const std::string &file, const std::string &columns, bool yErrors)
{
    fitRequest request;
    request.model = "q + m*x";
    request.dataFile = file;
    request.columns = columns;
    request.yErrors = yErrors;
    request.serial = 1;
    request.parameters = {{"q", 1, false}, {"m", 1, false}};
    return request;
}

// gnuplot's answer to the Poisson check of request, work serial, read
// by check.
void runCheck(runner &gnuplot, fitPoissonCheck &check, const fitRequest &request, int serial)
{
    gnuplot.exchange(
        fitPoissonCheck::lines(request, serial).commands(), [&](std::string &heard) { heard = check.feed(heard); },
        [&] { return check.done(); });
}

// A weighted straight line through gnuplot and the polish: every figure
// of the report against the closed form worked out here.
TEST(weightedReport, figuresAreTheClosedForms)
{
    const int n = 22;
    std::vector<double> x, y, sigma;
    const std::string file = std::string(::testing::TempDir()) + "/taborWeighted.dat";
    {
        std::ofstream out(file);
        out.precision(17);
        for (int i = 0; i < n; ++i) {
            x.push_back(0.5 * i);
            y.push_back(1.5 + 0.8 * x.back() + 0.2 * std::sin(3.3 * i));
            sigma.push_back(0.1 + 0.05 * (i % 4));
            out << x.back() << ' ' << y.back() << ' ' << sigma.back() << '\n';
        }
    }
    const weightedLine line = closedForm(x, y, sigma);
    const double slope = line.m, intercept = line.q, chi = line.chi, squares = line.squares;
    const double dof = n - 2, reduced = chi / dof;
    const double slopeError = line.mError, interceptError = line.qError;
    // Chi-square's upper tail for an even number of degrees of freedom.
    double term = 1, tail = 0;
    for (int j = 0; j < int(dof) / 2; ++j) {
        tail += term;
        term *= chi / 2 / (j + 1);
    }
    tail *= std::exp(-chi / 2);
    // t for 95 % by bisection on the t density integrated by Simpson's rule.
    const double norm = std::exp(std::lgamma((dof + 1) / 2) - std::lgamma(dof / 2)) / std::sqrt(dof * std::acos(-1.0));
    const auto share = [&](double t) {
        const int steps = 4000;
        double sum = 0;
        for (int i = 0; i <= steps; ++i) {
            const double u = t * i / steps;
            sum += (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2) * norm * std::pow(1 + u * u / dof, -(dof + 1) / 2);
        }
        return 0.5 + sum * t / steps / 3;
    };
    double low = 0, high = 10;
    for (int i = 0; i < 60; ++i)
        (share((low + high) / 2) < 0.975 ? low : high) = (low + high) / 2;
    const double t = (low + high) / 2;

    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    fitRequest request = lineRequest(file, "1:2:3", true);
    const std::unique_ptr<fitPolish> polished = fitAndPolish(gnuplot, request);
    ASSERT_TRUE(polished);
    const fitPolish &polish = *polished;
    const fitResult r = fitResult::of(polish, true);
    ASSERT_EQ(r.parameters.size(), 2u);
    const auto near = nearTo;
    EXPECT_TRUE(near(r.parameters[0].value, intercept, 9)) << r.parameters[0].value << " " << intercept;
    EXPECT_TRUE(near(r.parameters[1].value, slope, 9)) << r.parameters[1].value << " " << slope;
    EXPECT_TRUE(near(r.parameters[0].error, interceptError, 6));
    EXPECT_TRUE(near(r.parameters[1].error, slopeError, 6));
    EXPECT_EQ(r.points, std::size_t(n));
    EXPECT_TRUE(near(r.sumOfSquares, chi, 9));
    EXPECT_TRUE(near(r.reducedChiSquare, reduced, 9));
    EXPECT_TRUE(near(r.pValue, tail, 8)) << r.pValue << " " << tail;
    EXPECT_TRUE(near(r.residualRms, std::sqrt(squares / n), 8));
    EXPECT_TRUE(near(r.t, t, 8)) << r.t << " " << t;
    EXPECT_TRUE(near(r.parameters[1].high - r.parameters[1].low, 2 * t * slopeError, 6));
    std::remove(file.c_str());
}

// A file of x y sigma lines in the temporary folder, gone with it.
struct pointsFile {
    pointsFile(const std::string &name, const std::vector<double> &x, const std::vector<double> &y,
               const std::vector<double> &sigma)
        : path(std::string(::testing::TempDir()) + "/tabor-" + std::to_string(getpid()) + "-" + name)
    {
        std::ofstream out(path);
        out.precision(17);
        for (std::size_t i = 0; i < x.size(); ++i)
            out << x[i] << ' ' << y[i] << ' ' << sigma[i] << '\n';
    }
    ~pointsFile() { std::remove(path.c_str()); }
    pointsFile(const pointsFile &) = delete;
    pointsFile &operator=(const pointsFile &) = delete;
    std::string path;
};

// Counts on a line: Poisson weights fit them with sigma = sqrt(y), which
// the closed form of the weighted line gives too.
TEST(poissonWeights, fitAsTheClosedFormWithTheRootOfY)
{
    std::vector<double> x, y, sigma;
    for (int i = 0; i < 25; ++i) {
        x.push_back(i);
        y.push_back(std::round(20 + 3.0 * i + 4 * std::sin(1.3 * i)));
        sigma.push_back(std::sqrt(y.back()));
    }
    const pointsFile file("poisson.dat", x, y, std::vector<double>(x.size(), 1));
    const weightedLine want = closedForm(x, y, sigma);
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    fitRequest request = lineRequest(file.path, "1:2", false);
    fitPoissonCheck check(7);
    runCheck(gnuplot, check, request, 7);
    ASSERT_TRUE(check.done()) << gnuplot.heard;
    EXPECT_EQ(check.count(), 0);
    request.columns = fitPoissonCheck::poissonColumns(request.columns);
    request.yErrors = true;
    const std::unique_ptr<fitPolish> polish = fitAndPolish(gnuplot, request);
    ASSERT_TRUE(polish);
    const fitResult r = fitResult::of(*polish, true);
    ASSERT_EQ(r.parameters.size(), 2u);
    EXPECT_TRUE(nearTo(r.parameters[0].value, want.q, 9)) << r.parameters[0].value << " " << want.q;
    EXPECT_TRUE(nearTo(r.parameters[1].value, want.m, 9)) << r.parameters[1].value << " " << want.m;
    EXPECT_TRUE(nearTo(r.parameters[0].error, want.qError, 6));
    EXPECT_TRUE(nearTo(r.parameters[1].error, want.mError, 6));
    EXPECT_TRUE(nearTo(r.sumOfSquares, want.chi, 9));
    EXPECT_EQ(gnuplot.heard.find("line "), std::string::npos) << gnuplot.heard;
}

// y at or below 0 within the fit's range: the check counts those points
// and names the first; gnuplot's own fit would stop at the zero.
TEST(poissonWeights, pointsAtOrBelowZeroAreCountedAndTheFirstNamed)
{
    const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7}, y = {5, 4, 0, 3, -2, 0, 6};
    const pointsFile file("zeros.dat", x, y, std::vector<double>(x.size(), 1));
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    fitRequest request = lineRequest(file.path, "1:2", false);
    request.xEnd = "5.5";
    fitPoissonCheck check(3);
    runCheck(gnuplot, check, request, 3);
    ASSERT_TRUE(check.done()) << gnuplot.heard;
    // x = 6 lies beyond the range's end.
    EXPECT_EQ(check.count(), 2);
    EXPECT_EQ(check.firstPoint(), 3);
    EXPECT_EQ(check.firstX(), "3");
    EXPECT_EQ(check.firstY(), "0");
    EXPECT_EQ(check.failure(), "");

    request.columns = fitPoissonCheck::poissonColumns(request.columns);
    request.yErrors = true;
    fitReport report(1);
    gnuplotsFit(gnuplot, request, report);
    EXPECT_EQ(report.ended(), fitReport::outcome::failed);
    EXPECT_NE(report.failure().find("Zero error value in data file"), std::string::npos) << report.failure();
}

// Bounds that the answer lies within change nothing of it, whatever the
// change of variable; a bound that the answer lies beyond holds the
// parameter on its side.
TEST(fitBounds, keepTheParameterInsideAndTheAnswerWithin)
{
    std::vector<double> x, y, sigma;
    for (int i = 0; i < 20; ++i) {
        x.push_back(0.5 * i);
        y.push_back(1.5 + 0.8 * x.back() + 0.2 * std::sin(3.3 * i));
        sigma.push_back(0.1 + 0.05 * (i % 3));
    }
    const pointsFile file("bounded.dat", x, y, sigma);
    const weightedLine want = closedForm(x, y, sigma);
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    fitRequest request = lineRequest(file.path, "1:2:3", true);
    request.parameters = {{"q", 1, false, -10, HUGE_VAL}, {"m", 1, false, 0, 5}};
    const fitRequest inner = fitBounds::inner(request);
    EXPECT_EQ(inner.parameters[0].name, "tabor_bound_q");
    const std::unique_ptr<fitPolish> polish = fitAndPolish(gnuplot, inner);
    ASSERT_TRUE(polish);
    const fitResult r = fitBounds::outer(fitResult::of(*polish, true), request);
    ASSERT_EQ(r.parameters.size(), 2u);
    EXPECT_EQ(r.parameters[0].name, "q");
    EXPECT_TRUE(nearTo(r.parameters[0].value, want.q, 9)) << r.parameters[0].value << " " << want.q;
    EXPECT_TRUE(nearTo(r.parameters[1].value, want.m, 9)) << r.parameters[1].value << " " << want.m;
    EXPECT_TRUE(nearTo(r.parameters[0].error, want.qError, 6)) << r.parameters[0].error << " " << want.qError;
    EXPECT_TRUE(nearTo(r.parameters[1].error, want.mError, 6)) << r.parameters[1].error << " " << want.mError;

    // The slope held at or below 0.5, far under its answer of 0.8.
    request.serial = 2;
    request.parameters = {{"q", 1, false}, {"m", 0.2, false, -HUGE_VAL, 0.5}};
    const fitRequest held = fitBounds::inner(request);
    fitReport report(2);
    gnuplotsFit(gnuplot, held, report);
    ASSERT_NE(report.ended(), fitReport::outcome::running) << gnuplot.heard;
    const fitResult figures = fitBounds::outer(fitResult::of(report, true), request);
    ASSERT_EQ(figures.parameters.size(), 2u);
    EXPECT_LE(figures.parameters[1].value, 0.5);
    EXPECT_GT(figures.parameters[1].value, 0.49);
}

// Tabor fits with a tight limit of its own only where the user set none,
// and gives the user's back after.
TEST(fitLimit, theUsersOwnIsUsedAndKept)
{
    for (const std::string users : {"", "1e-3"}) {
        runner gnuplot;
        ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
        if (!users.empty())
            gnuplot.connection.send("set fit limit " + users + "\n");
        fitRequest request;
        request.model = "a*exp(-b*x)";
        request.dataFile = "unread.dat";
        request.serial = 1;
        request.parameters = {{"a", 1, false}, {"b", 0.5, false}};
        std::string why;
        // The fit's settings without the fit itself, twice, as a second fit
        // from the result sends them again.
        composition lines = fitComposer::fit(request, why);
        lines.steps.pop_back();
        const auto ended = [&] {
            const std::size_t at = gnuplot.heard.find("after ");
            return at != std::string::npos && gnuplot.heard.find('\n', at) != std::string::npos;
        };
        gnuplot.exchange(
            lines.commands() + lines.commands() + "printerr sprintf('during %g', FIT_LIMIT)\n" +
                fitComposer::restoreLimit().commands() +
                "printerr sprintf('after %g %d', exists('FIT_LIMIT') ? FIT_LIMIT : 0, "
                "exists('tabor_fit_user_limit'))\n",
            [](std::string &) {}, ended);
        EXPECT_NE(gnuplot.heard.find(users.empty() ? "during 1e-14\n" : "during 0.001\n"), std::string::npos)
            << gnuplot.heard;
        EXPECT_NE(gnuplot.heard.find(users.empty() ? "after 0 0\n" : "after 0.001 0\n"), std::string::npos)
            << gnuplot.heard;
    }
}

// After a polished fit gnuplot still holds the user's own: replot repeats
// the user's last plot, the user's STATS_ variables stand, nothing of the
// evaluation is left defined, and none of its lines reach the copy of
// gnuplot's standard error, which still shows what the user had printed.
TEST(polishedFit, leavesTheUsersPlotAndKeepsItsLinesOffTheErrorCopy)
{
    const std::string file = std::string(::testing::TempDir()) + "/taborReplot.dat";
    std::vector<std::pair<double, double>> points;
    {
        std::ofstream out(file);
        out.precision(17);
        for (int i = 0; i < 30; ++i) {
            points.emplace_back(0.5 * i, 2 - 0.3 * 0.5 * i + 0.1 * std::sin(1.7 * i));
            out << points.back().first << ' ' << points.back().second << '\n';
        }
    }
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    int copy[2];
    ASSERT_EQ(::pipe(copy), 0);
    // Room for all of it, so that nothing is lost for want of a reader.
    ASSERT_GT(::fcntl(copy[0], F_SETPIPE_SZ, 1 << 20), 0);
    ASSERT_EQ(::fcntl(copy[0], F_SETFL, O_NONBLOCK), 0);
    gnuplot.connection.setErrorCopy(copy[1]);
    const auto said = [&](const std::string &lines, const std::string &last) {
        gnuplot.exchange(
            lines, [](std::string &) {}, [&] { return gnuplot.heard.find(last) != std::string::npos; });
    };
    const std::string plotted = "plot '" + file + "' using 1:2 title 'mine'";
    said("set term unknown\n" + plotted + "\nSTATS_records = 7\nprinterr 'user ready'\n", "user ready\n");

    fitRequest request;
    request.model = "a + b*x";
    request.dataFile = file;
    request.columns = "1:2";
    request.xStart = "1";
    request.xEnd = "12";
    request.serial = 1;
    request.parameters = {{"a", 1, false}, {"b", 1, false}};
    const std::unique_ptr<fitPolish> polish = fitAndPolish(gnuplot, request);
    ASSERT_TRUE(polish);
    EXPECT_EQ(fitResult::of(*polish, false).points, 23u);

    gnuplot.heard.clear();
    said("show plot\nprint STATS_records, exists('tabor_fit_rows') + exists('tabor_fit_count') + "
         "exists('tabor_fit_index') + exists('tabor_fit_size_records') + exists('tabor_fit_data_records') + "
         "exists('tabor_fit_stats_records')\n"
         "set table $check\nreplot\nunset table\nprint |$check|\nprinterr 'checked'\n",
         "checked\n");
    EXPECT_NE(gnuplot.heard.find("last plot command was: " + plotted + "\n"), std::string::npos) << gnuplot.heard;
    EXPECT_NE(gnuplot.heard.find("\n7 0\n"), std::string::npos) << gnuplot.heard;
    // The user's 30 points as a table: a header of 4 lines, the points
    // and a blank line after them.
    EXPECT_NE(gnuplot.heard.find("\n35\nchecked\n"), std::string::npos) << gnuplot.heard;

    std::string copied;
    char buffer[65536];
    for (ssize_t n; (n = ::read(copy[0], buffer, sizeof buffer)) > 0;)
        copied.append(buffer, std::size_t(n));
    EXPECT_EQ(gnuplot.connection.errorBytesNotCopied(), 0u);
    EXPECT_NE(copied.find("user ready\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("last plot command was: " + plotted + "\n"), std::string::npos) << copied;
    // An evaluation's line holds a point's X and Y to full precision.
    std::istringstream lines(copied);
    int rows = 0;
    for (std::string line; std::getline(lines, line);)
        for (const auto &[x, y] : points) {
            char key[64];
            std::snprintf(key, sizeof key, "%.17g %.17g ", x, y);
            rows += line.rfind("tabor-", 0) == 0 || line.find(key) != std::string::npos;
        }
    EXPECT_EQ(rows, 0) << copied;
    gnuplot.connection.setErrorCopy(-1);
    ::close(copy[0]);
    ::close(copy[1]);
    std::remove(file.c_str());
}

// Points 1 to 5 that a fit to X 6 reads; a point beyond it, one without
// an X and one without a Y, which it does not.
std::string undefinedData()
{
    // One file a test, as tests run side by side.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    std::string file = std::string(::testing::TempDir()) + "/taborUndefined-" + name + ".dat";
    std::ofstream(file) << "1 2\n2 4\n3 6\nfoo 7\n2.5 foo\n4 8\n8 16\n5 10\n";
    return file;
}

fitRequest undefinedRequest(const std::string &model)
{
    fitRequest request;
    request.model = model;
    request.dataFile = undefinedData();
    request.columns = "1:2";
    request.xEnd = "6";
    request.parameters = {{"a", 1, false}, {"b", 1, false}};
    return request;
}

struct undefinedCase {
    const char *name;
    const char *model;
    std::vector<std::vector<double>> sets;
    // The model as computed here; none where it is undefined at a point
    // the fit reads for one of the sets.
    std::function<double(double, const std::vector<double> &)> value;
};

void PrintTo(const undefinedCase &c, std::ostream *out) { *out << c.name; }

class undefinedFitModel : public ::testing::TestWithParam<undefinedCase>
{
};

// The model's values where gnuplot has them, and an answer without any
// where gnuplot finds the model undefined at a point the fit reads at any
// set, never its placeholder 0 for that point.
TEST_P(undefinedFitModel, isNoValueNeverZero)
{
    const undefinedCase &c = GetParam();
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    const fitRequest request = undefinedRequest(c.model);
    fitEvaluation evaluation(3, c.sets.size());
    gnuplot.exchange(
        fitEvaluation::lines(request, c.sets, 3).commands(),
        [&](std::string &heard) { heard = evaluation.feed(heard); }, [&] { return evaluation.done(); });
    ASSERT_TRUE(evaluation.done());
    EXPECT_EQ(evaluation.failure(), "");
    EXPECT_EQ(evaluation.x(), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(evaluation.y(), (std::vector<double>{2, 4, 6, 8, 10}));
    ASSERT_EQ(evaluation.values().size(), c.sets.size());
    EXPECT_EQ(evaluation.undefined(), !c.value);
    for (std::size_t k = 0; k < c.sets.size(); ++k) {
        if (!c.value) {
            EXPECT_TRUE(evaluation.values()[k].empty()) << k;
            continue;
        }
        ASSERT_EQ(evaluation.values()[k].size(), evaluation.x().size()) << k;
        for (std::size_t i = 0; i < evaluation.x().size(); ++i)
            EXPECT_DOUBLE_EQ(evaluation.values()[k][i], c.value(evaluation.x()[i], c.sets[k])) << k << ' ' << i;
    }
    std::remove(request.dataFile.c_str());
}

const auto quotient = [](double x, const std::vector<double> &p) { return p[0] / (x - p[1]); };

INSTANTIATE_TEST_SUITE_P(gnuplot, undefinedFitModel,
                         ::testing::Values(undefinedCase{"defined", "a/(x-b)", {{1, 0.5}, {2, -1}}, quotient},
                                           undefinedCase{"atAPointForOneSet", "a/(x-b)", {{1, 0.5}, {1, 2}}, nullptr},
                                           undefinedCase{"parameterBelowX", "1/(b-x)", {{1, 3}}, nullptr},
                                           undefinedCase{"logOfZero", "a*log(x-b)", {{1, 0}, {1, 1}}, nullptr},
                                           undefinedCase{"everywhere", "x/(a-1)", {{1, 0}}, nullptr},
                                           // Undefined only where the fit reads nothing: beyond its range, or
                                           // where the data have no Y.
                                           undefinedCase{"beyondTheRange", "a/(x-b)", {{1, 8}}, quotient},
                                           undefinedCase{"whereYIsMissing", "a/(x-b)", {{3, 2.5}}, quotient}),
                         [](const ::testing::TestParamInfo<undefinedCase> &info) {
                             return std::string(info.param.name);
                         });

// A polish from where the model is undefined at a point ends there,
// honestly, without gnuplot's words: the model has no value at the start.
TEST(polishedFit, fromWhereTheModelIsUndefinedEndsWithoutValue)
{
    runner gnuplot;
    ASSERT_TRUE(gnuplot.started) << "gnuplot could not be started";
    const fitRequest request = undefinedRequest("a/(x-b)");
    fitPolish polish(request, {1, 2}, false, 20);
    while (polish.now() != fitPolish::stage::ended) {
        const composition lines = polish.next();
        ASSERT_FALSE(lines.steps.empty());
        gnuplot.exchange(
            lines.commands(), [&](std::string &heard) { heard = polish.feed(heard); },
            [&] { return !polish.waiting(); });
        ASSERT_FALSE(polish.waiting());
    }
    EXPECT_EQ(polish.failure(), "");
    EXPECT_EQ(polish.polishEnded(), levenbergMarquardt::state::notFinite);
    std::remove(request.dataFile.c_str());
}

} // namespace
