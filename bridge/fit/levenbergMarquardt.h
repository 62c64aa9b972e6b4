// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Weighted least squares of a model whose values someone else computes:
// the solver says at which parameter sets it wants the model's values at
// the data points, is given them, and says what it wants next, until it
// has ended. Derivatives by central differences; each step solved by a
// column-pivoting QR of the weighted Jacobian itself, never by the normal
// equations. As a polish (Gauss-Newton) a step is halved while the sum
// of squares does not fall; otherwise (Levenberg-Marquardt) the damping
// grows instead.
class levenbergMarquardt
{
public:
    enum class method { polish, levenbergMarquardt };
    enum class state {
        working,
        // The steps became small beside the parameters or their errors.
        converged,
        // No step along the solution lowers the sum of squares, though
        // the solution says the parameters should move: not a minimum.
        noDescent,
        iterationLimit,
        // No data, or the model has no finite value at the start.
        notFinite,
    };

    struct settings {
        method how = method::polish;
        int mostIterations = 40;
        // Of each parameter (or 1 where it is 0), for the differences.
        double relativeStep = 1e-6;
    };

    levenbergMarquardt(std::vector<double> start, settings chosen);
    // y and sigma (1 each where unweighted) of the data points, before
    // the first values are given: they may come with them.
    void observe(std::vector<double> observed, std::vector<double> errors);

    // The parameter sets whose model values are wanted next; none once
    // it has ended.
    const std::vector<std::vector<double>> &wanted() const { return asked; }
    // The model's values at every data point, one vector per wanted set;
    // an answer short of any is taken as the model having no value there.
    void give(const std::vector<std::vector<double>> &given);

    state ended() const { return how; }
    int iterations() const { return steps; }
    // At the best point found.
    const std::vector<double> &parameters() const { return best; }
    double sumOfSquares() const { return bestSum; }
    // The model's values there, and the Jacobian of the model (not
    // weighted), column by column.
    const std::vector<double> &modelValues() const { return bestValues; }
    const std::vector<double> &jacobian() const { return bestJacobian; }
    const std::vector<double> &observations() const { return y; }
    const std::vector<double> &errors() const { return sigma; }

private:
    void askJacobianAt(const std::vector<double> &centre);
    void takeJacobian(const std::vector<std::vector<double>> &values);
    void end(state why);
    // The answer, or one without values where any is missing.
    std::vector<std::vector<double>> complete(const std::vector<std::vector<double>> &given) const;
    // The last step's sum of squares, taken where it did not rise.
    void takeFinal(double sum, const std::vector<double> &values);
    bool lowerEnough(double sum);
    void backOff();
    void accept(double sum, const std::vector<std::vector<double>> &values);
    // Asks for the model's values alone at best plus part of direction.
    void askValuesAlong(const std::vector<double> &direction, double part);
    // Whether the Gauss-Newton step says that the search has ended.
    bool finished(const std::vector<double> &gaussNewton, const std::vector<double> &errors);
    void tryStep();
    double sumAt(const std::vector<double> &values) const;

    std::vector<double> y;
    std::vector<double> sigma;
    settings chosen;
    state how = state::working;
    int steps = 0;
    std::vector<std::vector<double>> asked;
    bool jacobianAsked = false;
    std::vector<double> best;
    std::vector<double> bestValues;
    std::vector<double> bestJacobian;
    double bestSum = 0;
    bool started = false;
    // The step from best solved last, how much of it is tried, and the
    // damping.
    std::vector<double> step;
    double share = 1;
    double damping = 1e-3;
    int halvings = 0;
    // The step is below what the data can tell: a failure to lower the
    // sum of squares with it is no failure.
    bool negligible = false;
    int flatSteps = 0;
    // Only the sum of squares at the end of the last step is asked for.
    bool finalStep = false;
};
