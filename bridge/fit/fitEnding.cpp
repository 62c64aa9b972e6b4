// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitEnding.h"

#include <algorithm>
#include <cmath>

namespace {

using state = levenbergMarquardt::state;

} // namespace

// The first reason found decides. result is read only once the polish has ended at a minimum, and
// where no check below objects, the kind stays at its default, trusted.
fitEnding fitEnding::judge(const facts &f, const fitResult &result)
{
    fitEnding e;
    e.steps = f.searched ? f.searchIterations : f.gnuplotIterations;
    e.said = f.gnuplotFailure;
    e.stoppedInPolish = f.stoppedInPolish;
    if (f.stopped) {
        e.how = kind::stoppedByUser;
        return e;
    }
    // A converged search makes up for a failure of gnuplot's own fit, so only one that did not
    // converge ends here.
    if (f.searched && f.search != state::converged) {
        // gnuplot's fit and Tabor's own from the start both failed.
        e.how = f.gnuplot == fitReport::outcome::failed && !f.gnuplotFailure.empty() ? kind::stoppedWithError
                                                                                     : kind::notConverged;
        return e;
    }
    // working means that the polish never reached an end, so the default in facts counts as a
    // failure too.
    if (!f.polishFailure.empty() || f.polish == state::notFinite || f.polish == state::working) {
        e.how = kind::polishFailed;
        // Without words from the polish, those of gnuplot's own fit stay in said.
        if (!f.polishFailure.empty())
            e.said = f.polishFailure;
        return e;
    }
    if (f.polish == state::noDescent || f.polish == state::iterationLimit) {
        e.how = kind::notMinimum;
        return e;
    }
    e.undetermined = result.undetermined;
    for (const fitResult::parameter &q : result.parameters) {
        const bool beyondRank = std::find(e.undetermined.begin(), e.undetermined.end(), q.name) != e.undetermined.end();
        // Written as a negation so that a NaN error counts too. A value of 0.02 allows an error up
        // to 2; a value of 0 allows only an error of 0.
        if (!beyondRank && !(q.error <= largestRelativeError * std::fabs(q.value)))
            e.undetermined.push_back(q.name);
    }
    // Where several hold, undetermined parameters win over the restart, and the restart over the
    // rounding level.
    if (!e.undetermined.empty())
        e.how = kind::undetermined;
    else if (f.restartLower)
        e.how = kind::restartElsewhere;
    else if (result.residualRms <= roundingResiduals * result.dataRms)
        e.how = kind::roundingLevel;
    return e;
}

std::string fitEnding::line() const
{
    const std::string after = " after " + std::to_string(steps) + " iterations";
    switch (how) {
    case kind::trusted: return "converged" + after;
    case kind::stoppedWithError: return "stopped with an error: " + said + "; Tabor's own fit did not converge either";
    case kind::notConverged: return "did not converge";
    // A stop in the polish is told without a count, since steps holds only the iterations of
    // gnuplot's fit or of the search.
    case kind::stoppedByUser:
        return stoppedInPolish ? "stopped by the user during the polish" : "stopped by the user" + after;
    case kind::notMinimum:
        return "not trusted: the polish could not lower the sum of squares, yet it moved the parameters: "
               "not a minimum";
    case kind::undetermined: {
        std::string names;
        for (const std::string &name : undetermined)
            names += (names.empty() ? "" : ", ") + name;
        return "not trusted: the data do not determine " + names;
    }
    case kind::restartElsewhere: return "not trusted: a fit restarted from the result lands elsewhere";
    case kind::roundingLevel:
        return "not trusted: the residuals are at the rounding level, the standard errors are not trusted";
    case kind::polishFailed:
        return "not trusted: the polish could not evaluate the model" + (said.empty() ? "" : ": " + said);
    }
    // Each kind returns above; this is reached only by a value outside the enum.
    return std::string();
}
