// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levenbergMarquardt.h"

#include "fitCovariance.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A step is done with when each of its parts is this small beside the
// parameter or beside its standard error.
constexpr double relativeDone = 1e-13;
constexpr double errorDone = 1e-9;
// A step that cannot lower the sum of squares is no sign of a point that
// is not a minimum when it moves no parameter by more than this part of
// its standard error: the sum is then flat to rounding there.
constexpr double errorFlat = 1e-3;
// A last step this small beside every error is taken with the Jacobian
// where it starts.
constexpr double errorLast = 1e-7;
constexpr int mostHalvings = 30;
// Steps below what the sum of squares resolves are taken while the sum
// stays within its rounding, a few times, for the digits beyond it.
constexpr double flatRise = 1e-13;
constexpr int mostFlatSteps = 3;
constexpr double mostDamping = 1e20;

using vector = std::vector<double>;

} // namespace

levenbergMarquardt::levenbergMarquardt(vector start, settings chosen) : chosen(chosen), best(std::move(start))
{
    askJacobianAt(best);
}

void levenbergMarquardt::observe(vector observed, vector errors)
{
    y = std::move(observed);
    sigma = std::move(errors);
}

double levenbergMarquardt::sumAt(const vector &values) const
{
    if (values.size() != y.size())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double r = (y[i] - values[i]) / sigma[i];
        sum += r * r;
    }
    return sum;
}

void levenbergMarquardt::askJacobianAt(const vector &centre)
{
    asked.assign(1, centre);
    for (std::size_t k = 0; k < centre.size(); ++k)
        for (const double sign : {1.0, -1.0}) {
            vector moved = centre;
            const double h = chosen.relativeStep * (centre[k] != 0 ? std::fabs(centre[k]) : 1);
            moved[k] += sign * h;
            asked.push_back(std::move(moved));
        }
    jacobianAsked = true;
}

void levenbergMarquardt::takeJacobian(const std::vector<vector> &values)
{
    const std::size_t n = y.size(), p = best.size();
    bestJacobian.assign(n * p, 0);
    for (std::size_t k = 0; k < p; ++k) {
        // The step as the numbers hold it, not as it was meant.
        const double h = asked[1 + 2 * k][k] - asked[2 + 2 * k][k];
        const vector &up = values[1 + 2 * k], &down = values[2 + 2 * k];
        for (std::size_t i = 0; i < n; ++i)
            bestJacobian[k * n + i] = (up[i] - down[i]) / h;
    }
}

void levenbergMarquardt::end(state why)
{
    how = why;
    asked.clear();
}

std::vector<vector> levenbergMarquardt::complete(const std::vector<vector> &given) const
{
    // Values missing, for a set or a point, are values the model does not
    // have there: none of that answer is of use.
    bool whole = given.size() == asked.size();
    for (const vector &v : given)
        whole = whole && v.size() == y.size();
    return whole ? given
                 : std::vector<vector>(asked.size(), vector(y.size(), std::numeric_limits<double>::quiet_NaN()));
}

void levenbergMarquardt::give(const std::vector<vector> &given)
{
    if (how != state::working)
        return;
    if (y.empty() || sigma.size() != y.size()) {
        end(state::notFinite);
        return;
    }
    const std::vector<vector> values = complete(given);
    const double sum = sumAt(values[0]);
    if (finalStep) {
        takeFinal(sum, values[0]);
        return;
    }
    const bool refresh = jacobianAsked && started && asked[0] == best;
    if (!started) {
        if (!std::isfinite(sum)) {
            end(state::notFinite);
            return;
        }
        started = true;
    } else if (!refresh && !lowerEnough(sum)) {
        backOff();
        return;
    } else if (!refresh) {
        ++steps;
        damping = std::max(damping / 10, 1e-15);
    }
    accept(sum, values);
}

void levenbergMarquardt::takeFinal(double sum, const vector &values)
{
    if (sum <= bestSum * (1 + flatRise)) {
        best = asked[0];
        bestSum = std::min(sum, bestSum);
        bestValues = values;
        ++steps;
    }
    end(state::converged);
}

bool levenbergMarquardt::lowerEnough(double sum)
{
    // Lower, or a step too small for the sum of squares to tell.
    return sum < bestSum ||
           (negligible && jacobianAsked && sum <= bestSum * (1 + flatRise) && ++flatSteps <= mostFlatSteps);
}

void levenbergMarquardt::backOff()
{
    // A shorter step, or a more damped one.
    if (negligible) {
        end(state::converged);
        return;
    }
    if (chosen.how == method::polish) {
        if (++halvings > mostHalvings) {
            end(state::noDescent);
            return;
        }
        share /= 2;
        askValuesAlong(step, share);
        return;
    }
    damping *= 10;
    if (damping > mostDamping) {
        end(state::noDescent);
        return;
    }
    tryStep();
}

void levenbergMarquardt::accept(double sum, const std::vector<vector> &values)
{
    best = asked[0];
    bestSum = sum;
    bestValues = values[0];
    if (!jacobianAsked) {
        // A shorter step was taken: its Jacobian is wanted before the next.
        askJacobianAt(best);
        return;
    }
    takeJacobian(values);
    if (steps >= chosen.mostIterations) {
        end(state::iterationLimit);
        return;
    }
    tryStep();
}

void levenbergMarquardt::askValuesAlong(const vector &direction, double part)
{
    asked.assign(1, best);
    vector &trial = asked.front();
    for (std::size_t k = 0; k < trial.size(); ++k)
        trial[k] += part * direction[k];
    jacobianAsked = false;
}

namespace {

// The least-squares problem at the best point: the Jacobian and the
// residuals weighted, its columns scaled to unit length.
struct weightedProblem {
    Eigen::MatrixXd j;
    Eigen::VectorXd r;
    Eigen::VectorXd norms;
    Eigen::MatrixXd scaled;
};

weightedProblem weighted(const vector &jacobian, const vector &y, const vector &sigma, const vector &values,
                         std::size_t p)
{
    const std::size_t n = y.size();
    weightedProblem w;
    w.j = Eigen::Map<const Eigen::MatrixXd>(jacobian.data(), Eigen::Index(n), Eigen::Index(p));
    w.r.resize(static_cast<Eigen::Index>(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.j.row(Eigen::Index(i)) /= sigma[i];
        w.r[Eigen::Index(i)] = (y[i] - values[i]) / sigma[i];
    }
    w.norms = w.j.colwise().norm().transpose();
    for (Eigen::Index c = 0; c < w.norms.size(); ++c)
        if (!(w.norms[c] > 0) || !std::isfinite(w.norms[c]))
            w.norms[c] = 1;
    w.scaled = w.j * w.norms.cwiseInverse().asDiagonal();
    return w;
}

// Levenberg-Marquardt's step: least squares of the scaled Jacobian with
// the damping's rows below it.
Eigen::VectorXd dampedStep(const weightedProblem &w, double damping)
{
    const Eigen::Index n = w.scaled.rows(), p = w.scaled.cols();
    Eigen::MatrixXd augmented(n + p, p);
    augmented << w.scaled, std::sqrt(damping) * Eigen::MatrixXd::Identity(p, p);
    Eigen::VectorXd right = Eigen::VectorXd::Zero(n + p);
    right.head(n) = w.r;
    return augmented.colPivHouseholderQr().solve(right).cwiseQuotient(w.norms);
}

} // namespace

bool levenbergMarquardt::finished(const vector &gaussNewton, const vector &errors)
{
    bool done = true, flat = true, finite = true;
    for (std::size_t k = 0; k < gaussNewton.size(); ++k) {
        const double size = std::fabs(gaussNewton[k]);
        done = done && (size <= relativeDone * std::fabs(best[k]) || size <= errorDone * errors[k]);
        flat = flat && (size <= errorFlat * errors[k]);
        finite = finite && std::isfinite(gaussNewton[k]);
    }
    if (done || !finite) {
        end(finite ? state::converged : state::noDescent);
        return true;
    }
    negligible = flat;
    return false;
}

void levenbergMarquardt::tryStep()
{
    const std::size_t n = y.size(), p = best.size();
    const weightedProblem w = weighted(bestJacobian, y, sigma, bestValues, p);
    // The Gauss-Newton step, which says whether there is anything left to do.
    const Eigen::VectorXd solved = w.scaled.colPivHouseholderQr().solve(w.r).cwiseQuotient(w.norms);
    const vector gaussNewton(solved.data(), solved.data() + solved.size());
    const fitCovariance covariance(vector(w.j.data(), w.j.data() + w.j.size()), n,
                                   bestSum / (n > p ? double(n - p) : 1));
    vector errors(p);
    for (std::size_t k = 0; k < p; ++k)
        errors[k] = covariance.error(k);
    if (finished(gaussNewton, errors))
        return;
    bool last = steps > 0 && chosen.how == method::polish;
    for (std::size_t k = 0; k < p && last; ++k)
        last = std::fabs(gaussNewton[k]) <= errorLast * errors[k];
    if (last) {
        // So small a step after one that was taken changes the Jacobian by
        // less than the errors resolve: only the sum of squares at its end
        // is wanted, and the polish ends there.
        finalStep = true;
        askValuesAlong(gaussNewton, 1);
        return;
    }
    if (chosen.how == method::levenbergMarquardt) {
        const Eigen::VectorXd damped = dampedStep(w, damping);
        step.assign(damped.data(), damped.data() + damped.size());
    } else {
        step = gaussNewton;
    }
    share = 1;
    halvings = 0;
    vector trial = best;
    for (std::size_t k = 0; k < p; ++k)
        trial[k] += step[k];
    askJacobianAt(trial);
}
