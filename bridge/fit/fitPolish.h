// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "fitEvaluation.h"
#include "fitRequest.h"
#include "levenbergMarquardt.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Tabor's own least squares after gnuplot's fit, with the model evaluated
// by gnuplot: from gnuplot's answer a polish (Gauss-Newton with central
// differences), or, where gnuplot's fit did not converge, first a
// Levenberg-Marquardt search from the start values. One evaluation is
// sent at a time; its answer is fed back as gnuplot writes it.
class fitPolish
{
public:
    enum class stage { search, polish, ended };
    // Beyond so many points the polish is not begun: each evaluation
    // would pass tens of megabytes through gnuplot's standard error.
    static constexpr std::size_t mostPoints = 200000;

    // from: the varied parameters' values, in the request's order.
    fitPolish(fitRequest request, std::vector<double> from, bool search, int firstSerial);

    // The lines of the next evaluation, once the last one's answer has
    // come; empty while it waits and once it has ended.
    composition next();
    // Reads gnuplot's standard error; returns what is not the polish's.
    std::string feed(const std::string &piece);
    // An evaluation was sent and its answer has not all come.
    bool waiting() const { return evaluation != nullptr; }
    stage now() const { return current; }

    // How each part ended; working for a part that did not run.
    levenbergMarquardt::state searchEnded() const { return searchState; }
    levenbergMarquardt::state polishEnded() const { return polishState; }
    int searchIterations() const { return searchSteps; }
    int polishIterations() const { return polishSteps; }
    // gnuplot refused the evaluation's lines.
    const std::string &failure() const { return failureText; }

    // The last solver's best point, its data and Jacobian.
    const levenbergMarquardt *solver() const { return solving.get(); }
    const std::vector<double> &x() const { return xs; }
    // The varied parameters' names, in the order of the values.
    const std::vector<std::string> &names() const { return varied; }

private:
    void answered();
    void begin(levenbergMarquardt::method how, std::vector<double> from);

    fitRequest request;
    std::vector<std::string> varied;
    int serial;
    stage current;
    std::unique_ptr<levenbergMarquardt> solving;
    std::unique_ptr<fitEvaluation> evaluation;
    bool observed = false;
    fitEvaluation::sizes dataSizes;
    std::vector<double> xs;
    levenbergMarquardt::state searchState = levenbergMarquardt::state::working;
    levenbergMarquardt::state polishState = levenbergMarquardt::state::working;
    int searchSteps = 0;
    int polishSteps = 0;
    std::string failureText;
};
