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

void levenbergMarquardt::give(const std::vector<vector> &given)
{
    if (how != state::working)
        return;
    if (y.empty() || sigma.size() != y.size()) {
        how = state::notFinite;
        asked.clear();
        return;
    }
    // Values missing, for a set or a point, are values the model does not
    // have there: none of that answer is of use.
    std::vector<vector> values = given;
    bool whole = values.size() == asked.size();
    for (const vector &v : values)
        whole = whole && v.size() == y.size();
    if (!whole)
        values.assign(asked.size(), vector(y.size(), std::numeric_limits<double>::quiet_NaN()));
    const double sum = sumAt(values[0]);
    if (finalStep) {
        if (sum <= bestSum * (1 + flatRise)) {
            best = asked[0];
            bestSum = std::min(sum, bestSum);
            bestValues = values[0];
            ++steps;
        }
        how = state::converged;
        asked.clear();
        return;
    }
    const bool refresh = jacobianAsked && started && asked[0] == best;
    if (!started) {
        if (!std::isfinite(sum)) {
            how = state::notFinite;
            asked.clear();
            return;
        }
        started = true;
    } else if (!refresh && !(sum < bestSum) &&
               !(negligible && jacobianAsked && sum <= bestSum * (1 + flatRise) && ++flatSteps <= mostFlatSteps)) {
        // Not lower, nor a step too small for the sum of squares to tell:
        // a shorter step, or a more damped one.
        if (negligible) {
            how = state::converged;
            asked.clear();
            return;
        }
        if (chosen.how == method::polish) {
            if (++halvings > mostHalvings) {
                how = state::noDescent;
                asked.clear();
                return;
            }
            share /= 2;
        } else {
            damping *= 10;
            if (damping > mostDamping) {
                how = state::noDescent;
                asked.clear();
                return;
            }
            tryStep();
            return;
        }
        asked.assign(1, best);
        vector &trial = asked.front();
        for (std::size_t k = 0; k < trial.size(); ++k)
            trial[k] += share * step[k];
        jacobianAsked = false;
        return;
    } else if (!refresh) {
        ++steps;
        damping = std::max(damping / 10, 1e-15);
    }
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
        how = state::iterationLimit;
        asked.clear();
        return;
    }
    tryStep();
}

void levenbergMarquardt::tryStep()
{
    const std::size_t n = y.size(), p = best.size();
    Eigen::MatrixXd j = Eigen::Map<const Eigen::MatrixXd>(bestJacobian.data(), Eigen::Index(n), Eigen::Index(p));
    Eigen::VectorXd r(static_cast<Eigen::Index>(n));
    for (std::size_t i = 0; i < n; ++i) {
        j.row(Eigen::Index(i)) /= sigma[i];
        r[Eigen::Index(i)] = (y[i] - bestValues[i]) / sigma[i];
    }
    Eigen::VectorXd norms = j.colwise().norm().transpose();
    for (Eigen::Index c = 0; c < norms.size(); ++c)
        if (!(norms[c] > 0) || !std::isfinite(norms[c]))
            norms[c] = 1;
    const Eigen::MatrixXd scaled = j * norms.cwiseInverse().asDiagonal();
    // The Gauss-Newton step, which says whether there is anything left to do.
    const Eigen::VectorXd gaussNewton = scaled.colPivHouseholderQr().solve(r).cwiseQuotient(norms);
    const std::vector<double> weighted(j.data(), j.data() + j.size());
    const double dof = n > p ? double(n - p) : 1;
    const fitCovariance covariance(weighted, n, bestSum / dof);
    bool done = true, flat = true;
    for (std::size_t k = 0; k < p; ++k) {
        const double size = std::fabs(gaussNewton[Eigen::Index(k)]);
        const double error = covariance.error(k);
        done = done && (size <= relativeDone * std::fabs(best[k]) || size <= errorDone * error);
        flat = flat && (size <= errorFlat * error);
    }
    if (done || !gaussNewton.allFinite()) {
        how = gaussNewton.allFinite() ? state::converged : state::noDescent;
        asked.clear();
        return;
    }
    negligible = flat;
    bool last = steps > 0 && chosen.how == method::polish;
    for (std::size_t k = 0; k < p && last; ++k)
        last = std::fabs(gaussNewton[Eigen::Index(k)]) <= errorLast * covariance.error(k);
    if (last) {
        // So small a step after one that was taken changes the Jacobian by
        // less than the errors resolve: only the sum of squares at its end
        // is wanted, and the polish ends there.
        finalStep = true;
        asked.assign(1, best);
        vector &trial = asked.front();
        for (std::size_t k = 0; k < p; ++k)
            trial[k] += gaussNewton[Eigen::Index(k)];
        jacobianAsked = false;
        return;
    }
    Eigen::VectorXd chosenStep = gaussNewton;
    if (chosen.how == method::levenbergMarquardt) {
        Eigen::MatrixXd augmented(Eigen::Index(n + p), Eigen::Index(p));
        augmented << scaled, std::sqrt(damping) * Eigen::MatrixXd::Identity(Eigen::Index(p), Eigen::Index(p));
        Eigen::VectorXd right = Eigen::VectorXd::Zero(Eigen::Index(n + p));
        right.head(Eigen::Index(n)) = r;
        chosenStep = augmented.colPivHouseholderQr().solve(right).cwiseQuotient(norms);
    }
    step.assign(chosenStep.data(), chosenStep.data() + chosenStep.size());
    share = 1;
    halvings = 0;
    vector trial = best;
    for (std::size_t k = 0; k < p; ++k)
        trial[k] += step[k];
    askJacobianAt(trial);
}
