// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitReport.h"
#include "fitResult.h"
#include "levenbergMarquardt.h"

#include <string>
#include <vector>

// How a fit ended, told plainly: a result is trusted only when gnuplot's
// fit (or Tabor's own search where it did not converge) and the polish
// after it both ended at a minimum that the data determine.
class fitEnding
{
public:
    enum class kind {
        trusted,
        // Not results: the start values are put back.
        stoppedWithError,
        notConverged,
        stoppedByUser,
        // Results that are not trusted.
        notMinimum,
        undetermined,
        restartElsewhere,
        roundingLevel,
        polishFailed,
    };

    struct facts {
        fitReport::outcome gnuplot = fitReport::outcome::running;
        std::string gnuplotFailure;
        int gnuplotIterations = 0;
        // Tabor's own search ran from the start values, and how it ended.
        bool searched = false;
        levenbergMarquardt::state search = levenbergMarquardt::state::working;
        int searchIterations = 0;
        levenbergMarquardt::state polish = levenbergMarquardt::state::working;
        // gnuplot's words against the polish's lines.
        std::string polishFailure;
        // The user stopped it, and whether during the polish.
        bool stopped = false;
        bool stoppedInPolish = false;
        // A second fit from the result reached a clearly lower sum.
        bool restartLower = false;
    };

    static fitEnding judge(const facts &f, const fitResult &result);

    kind what() const { return how; }
    bool isResult() const
    {
        return how != kind::stoppedWithError && how != kind::notConverged && how != kind::stoppedByUser;
    }
    // The parameters the data do not determine, for undetermined.
    const std::vector<std::string> &names() const { return undetermined; }
    int iterations() const { return steps; }
    // gnuplot's words, for stoppedWithError and polishFailed.
    const std::string &words() const { return said; }
    bool duringPolish() const { return stoppedInPolish; }
    // The end of the result block's first line: "converged after N
    // iterations" for a trusted result, "not trusted: REASON" for one
    // that is not, what happened otherwise.
    std::string line() const;

    // An error larger than this many times its value: the data hardly
    // determine the parameter.
    static constexpr double largestRelativeError = 100;
    // Residuals below this part of the data's RMS are rounding.
    static constexpr double roundingResiduals = 1e-10;

private:
    kind how = kind::trusted;
    int steps = 0;
    std::vector<std::string> undetermined;
    std::string said;
    bool stoppedInPolish = false;
};
