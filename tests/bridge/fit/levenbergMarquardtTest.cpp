// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver and the covariance alone, on models computed here, against
// least-squares answers that the tests work out in closed form.
#include "fitCovariance.h"
#include "levenbergMarquardt.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vector = std::vector<double>;
using model = std::function<double(double x, const vector &p)>;

struct solved {
    levenbergMarquardt::state ended;
    vector values;
    vector errors;
    double sum;
};

// Runs the solver to its end, computing each wanted set's values here.
solved run(const model &f, const vector &x, const vector &y, const vector &sigma, const vector &start,
           levenbergMarquardt::method how = levenbergMarquardt::method::polish)
{
    levenbergMarquardt::settings s;
    s.how = how;
    s.mostIterations = how == levenbergMarquardt::method::polish ? 40 : 500;
    levenbergMarquardt solver(start, s);
    solver.observe(y, sigma);
    for (int round = 0; round < 10000 && !solver.wanted().empty(); ++round) {
        std::vector<vector> values;
        for (const vector &p : solver.wanted()) {
            vector v;
            for (double xi : x)
                v.push_back(f(xi, p));
            values.push_back(v);
        }
        solver.give(values);
    }
    EXPECT_TRUE(solver.wanted().empty());
    vector weighted = solver.jacobian();
    const std::size_t n = y.size();
    for (std::size_t k = 0; k < weighted.size(); ++k)
        weighted[k] /= sigma[k % n];
    const auto dof = double(n - start.size());
    const fitCovariance covariance(weighted, n, solver.sumOfSquares() / dof);
    vector errors;
    for (std::size_t k = 0; k < start.size(); ++k)
        errors.push_back(covariance.error(k));
    return {solver.ended(), solver.parameters(), errors, solver.sumOfSquares()};
}

// The weighted linear least squares of y on the columns of a, in long
// double by the normal equations of centred, well-scaled columns: the
// closed form the tests hold the solver to.
struct linearAnswer {
    vector values;
    vector errors;
};

linearAnswer linearLeastSquares(const std::vector<vector> &columns, const vector &y, const vector &sigma)
{
    const std::size_t p = columns.size(), n = y.size();
    using longMatrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
    using longVector = Eigen::Matrix<long double, Eigen::Dynamic, 1>;
    longMatrix a(n, p);
    longVector b(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto row = Eigen::Index(i);
        for (std::size_t k = 0; k < p; ++k)
            a(row, Eigen::Index(k)) = columns[k][i] / sigma[i];
        b(row) = y[i] / sigma[i];
    }
    const longMatrix normal = a.transpose() * a;
    const longMatrix inverse = normal.inverse();
    const longVector solution = inverse * (a.transpose() * b);
    const long double sum = (a * solution - b).squaredNorm();
    linearAnswer answer;
    for (Eigen::Index k = 0; k < Eigen::Index(p); ++k) {
        answer.values.push_back(double(solution(k)));
        answer.errors.push_back(double(std::sqrt(sum / (n - p) * inverse(k, k))));
    }
    return answer;
}

// Digits in common: the log relative error.
double digits(double got, double wanted)
{
    if (got == wanted)
        return 17;
    return -std::log10(std::fabs(got - wanted) / std::fabs(wanted));
}

// A fixed, reproducible scatter in [-1, 1].
double scatter(int i) { return std::sin(12.9898 * i + 78.233 * i * i); }

struct linearCase {
    const char *name;
    int points;
    // The model in its own parameters, its start, and the columns and
    // the answer back in the model's parameters.
    model f;
    vector truth;
    vector start;
    std::function<std::vector<vector>(const vector &x)> columns;
    std::function<linearAnswer(const linearAnswer &)> toModel;
    std::function<double(double)> data;
    bool weighted;
};

void PrintTo(const linearCase &c, std::ostream *out) { *out << c.name; }

linearAnswer same(const linearAnswer &a) { return a; }

class linearProblems : public ::testing::TestWithParam<linearCase>
{
};

TEST_P(linearProblems, valuesToNineDigitsAndErrorsToSix)
{
    const linearCase &c = GetParam();
    vector x, y, sigma;
    for (int i = 0; i < c.points; ++i) {
        x.push_back(0.5 + 0.25 * i);
        y.push_back(c.data(x.back()) * (1 + 0.01 * scatter(i)) + 0.05 * scatter(i + 1000));
        sigma.push_back(c.weighted ? 0.02 + 0.01 * (i % 3) : 1);
    }
    vector transformedY = y;
    if (std::string(c.name) == "exponentialMadeLinear")
        for (double &v : transformedY)
            v = std::log(v);
    const linearAnswer wanted = c.toModel(linearLeastSquares(c.columns(x), transformedY, sigma));
    for (const auto how : {levenbergMarquardt::method::polish, levenbergMarquardt::method::levenbergMarquardt}) {
        const solved got = run(c.f, x, transformedY, sigma, c.start, how);
        EXPECT_EQ(got.ended, levenbergMarquardt::state::converged);
        for (std::size_t k = 0; k < wanted.values.size(); ++k) {
            EXPECT_GE(digits(got.values[k], wanted.values[k]), 9) << c.name << " value " << k << " method " << int(how)
                                                                  << " " << got.values[k] << " " << wanted.values[k];
            EXPECT_GE(digits(got.errors[k], wanted.errors[k]), 6) << c.name << " error " << k;
        }
    }
}

std::vector<vector> powers(const vector &x, int degree)
{
    std::vector<vector> columns(std::size_t(degree + 1));
    for (double xi : x)
        for (int k = 0; k <= degree; ++k)
            columns[std::size_t(k)].push_back(std::pow(xi, k));
    return columns;
}

INSTANTIATE_TEST_SUITE_P(
    closedForm, linearProblems,
    ::testing::Values(
        linearCase{"line",
                   40,
                   [](double x, const vector &p) { return p[0] * x + p[1]; },
                   {2.5, -1},
                   {1, 1},
                   [](const vector &x) {
                       std::vector<vector> c = powers(x, 1);
                       return std::vector<vector>{c[1], c[0]};
                   },
                   same,
                   [](double x) { return 2.5 * x - 1; },
                   false},
        linearCase{"quadraticWeighted",
                   30,
                   [](double x, const vector &p) { return p[0] + p[1] * x + p[2] * x * x; },
                   {3, -2, 0.5},
                   {1, 1, 1},
                   [](const vector &x) { return powers(x, 2); },
                   same,
                   [](double x) { return 3 - 2 * x + 0.5 * x * x; },
                   true},
        // log(A exp(b x)): nonlinear in A, linear in log A; the error of A
        // is A times that of log A, exactly, at the solution.
        linearCase{"exponentialMadeLinear",
                   25,
                   [](double x, const vector &p) { return std::log(p[0] * std::exp(p[1] * x)); },
                   {40, -0.3},
                   {10, -0.1},
                   [](const vector &x) {
                       std::vector<vector> c = powers(x, 1);
                       return std::vector<vector>{c[0], c[1]};
                   },
                   [](const linearAnswer &a) {
                       const double amplitude = std::exp(a.values[0]);
                       return linearAnswer{{amplitude, a.values[1]}, {amplitude * a.errors[0], a.errors[1]}};
                   },
                   [](double x) { return 40 * std::exp(-0.3 * x); },
                   true}),
    [](const ::testing::TestParamInfo<linearCase> &info) { return std::string(info.param.name); });

// A polynomial of degree 6 in monomials on [1, 2], data on it: its
// coefficients are the least-squares answer. The normal equations square
// a condition number near 1e7 and lose them; the QR of the Jacobian
// keeps them.
TEST(illConditioned, qrKeepsTheDigitsThatNormalEquationsLose)
{
    const int degree = 6;
    const vector truth = {1, -2, 3, -1.5, 0.75, -0.25, 0.05};
    vector x, y, sigma;
    for (int i = 0; i < 60; ++i) {
        x.push_back(1 + i / 59.0);
        double v = 0;
        for (int k = degree; k >= 0; --k)
            v = v * x.back() + truth[std::size_t(k)];
        y.push_back(v);
        sigma.push_back(1);
    }
    const model f = [](double xi, const vector &p) {
        double v = 0;
        for (int k = int(p.size()) - 1; k >= 0; --k)
            v = v * xi + p[std::size_t(k)];
        return v;
    };
    const solved got = run(f, x, y, sigma, vector(truth.size(), 0));
    // The same solve by the normal equations in double.
    Eigen::MatrixXd a(x.size(), truth.size());
    Eigen::VectorXd b(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t k = 0; k < truth.size(); ++k)
            a(Eigen::Index(i), Eigen::Index(k)) = std::pow(x[i], double(k));
        b(Eigen::Index(i)) = y[i];
    }
    const Eigen::VectorXd normal = (a.transpose() * a).ldlt().solve(a.transpose() * b);
    double worstQr = 17, worstNormal = 17;
    for (std::size_t k = 0; k < truth.size(); ++k) {
        worstQr = std::min(worstQr, digits(got.values[k], truth[k]));
        worstNormal = std::min(worstNormal, digits(normal(Eigen::Index(k)), truth[k]));
    }
    EXPECT_GE(worstQr, 6);
    EXPECT_LT(worstNormal, worstQr - 3) << "the normal equations were expected to lose digits here";
}

// A model that does not depend on one parameter: the covariance names it.
TEST(covariance, namesTheParameterTheDataDoNotDetermine)
{
    const std::size_t n = 20;
    vector j(3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        j[i] = 1;
        j[n + i] = double(i);
        j[2 * n + i] = 2.0 * double(i) - 3; // a mixture of the first two
    }
    const fitCovariance c(j, n, 1);
    ASSERT_EQ(c.undetermined().size(), 1u);
    EXPECT_FALSE(std::isfinite(c.error(c.undetermined().front())));
}

// From a start where the model cannot be computed the solver says so.
TEST(solver, saysWhenTheStartHasNoValue)
{
    const solved got =
        run([](double x, const vector &p) { return std::log(p[0]) * x; }, {1, 2, 3}, {1, 2, 3}, {1, 1, 1}, {-1});
    EXPECT_EQ(got.ended, levenbergMarquardt::state::notFinite);
}

} // namespace
