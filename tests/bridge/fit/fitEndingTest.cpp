// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a fit ended, from what gnuplot's fit, Tabor's search and its polish
// did and from the figures of the result: one row an ending.
#include "fitEnding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using state = levenbergMarquardt::state;
using outcome = fitReport::outcome;

// A row pairs the facts of one run with the verdict they must lead to. The facts say how each
// stage ended. The two numbers after them go into a small result, because some verdicts, such as
// an undetermined parameter or residuals at the rounding level, depend on the figures and not on
// how a stage ended.
struct endingCase {
    const char *name;
    fitEnding::facts facts;
    // a = 2 +/- aError, b = 5 +/- 0.1; residuals' RMS beside the data's.
    double aError;
    // The test sets the data's RMS to 1, so this is also the ratio of the two: 0.1 in the ordinary
    // rows, 1e-14 in the one at the rounding level.
    double residualRms;
    fitEnding::kind kind;
    const char *line;
    // Being a result is not the same as being trusted: the rows whose line begins with "not
    // trusted" still expect true. False is for a fit that the user stopped or that neither gnuplot
    // nor the search brought to convergence.
    bool result;
};

void PrintTo(const endingCase &c, std::ostream *out) { *out << c.name; }

fitEnding::facts made(outcome gnuplot, const std::string &failure, bool searched, state search, state polish,
                      bool stopped = false, bool inPolish = false, bool restartLower = false)
{
    fitEnding::facts f;
    f.gnuplot = gnuplot;
    f.gnuplotFailure = failure;
    // This count differs from the search's 12, so the expected line shows which stage was counted:
    // 7 when gnuplot's own fit converged, 12 when the search did after gnuplot failed.
    f.gnuplotIterations = 7;
    f.searched = searched;
    f.search = search;
    f.searchIterations = 12;
    f.polish = polish;
    f.stopped = stopped;
    f.stoppedInPolish = inPolish;
    f.restartLower = restartLower;
    return f;
}

class endings : public ::testing::TestWithParam<endingCase>
{
};

TEST_P(endings, sayWhatHappened)
{
    const endingCase &c = GetParam();
    fitResult r;
    r.parameters = {{"a", 2, c.aError, 0, 0}, {"b", 5, 0.1, 0, 0}};
    r.residualRms = c.residualRms;
    r.dataRms = 1;
    const fitEnding e = fitEnding::judge(c.facts, r);
    EXPECT_EQ(e.what(), c.kind);
    EXPECT_EQ(e.line(), c.line);
    EXPECT_EQ(e.isResult(), c.result);
}

const state ok = state::converged;
// Fills the place of a stage that did not run or was cut short, such as the search in a row where
// gnuplot converged by itself.
const state none = state::working;

// The rows that start from the same facts as "trusted" change one thing each. With aError 2000 on
// a = 2 the error is a thousand times the value, while b keeps 0.1 on 5, so the line names a
// alone.
INSTANTIATE_TEST_SUITE_P(
    eachEnding, endings,
    ::testing::Values(
        endingCase{"trusted", made(outcome::converged, "", false, none, ok), 0.01, 0.1, fitEnding::kind::trusted,
                   "converged after 7 iterations", true},
        endingCase{"searchedAfterGnuplotFailed", made(outcome::failed, "Singular matrix", true, ok, ok), 0.01, 0.1,
                   fitEnding::kind::trusted, "converged after 12 iterations", true},
        endingCase{"stoppedWithAnError", made(outcome::failed, "Undefined value", true, state::notFinite, none), 0.01,
                   0.1, fitEnding::kind::stoppedWithError,
                   "stopped with an error: Undefined value; Tabor's own fit did not converge either", false},
        endingCase{"notConverged", made(outcome::maxIterations, "", true, state::iterationLimit, none), 0.01, 0.1,
                   fitEnding::kind::notConverged, "did not converge", false},
        endingCase{"notAMinimum", made(outcome::converged, "", false, none, state::noDescent), 0.01, 0.1,
                   fitEnding::kind::notMinimum,
                   "not trusted: the polish could not lower the sum of squares, yet it moved the parameters: "
                   "not a minimum",
                   true},
        endingCase{"undetermined", made(outcome::converged, "", false, none, ok), 2000, 0.1,
                   fitEnding::kind::undetermined, "not trusted: the data do not determine a", true},
        endingCase{"restartElsewhere", made(outcome::converged, "", false, none, ok, false, false, true), 0.01, 0.1,
                   fitEnding::kind::restartElsewhere, "not trusted: a fit restarted from the result lands elsewhere",
                   true},
        endingCase{"roundingLevel", made(outcome::converged, "", false, none, ok), 0.01, 1e-14,
                   fitEnding::kind::roundingLevel,
                   "not trusted: the residuals are at the rounding level, the standard errors are not trusted", true},
        endingCase{"stoppedInGnuplotsFit", made(outcome::stoppedByUser, "", false, none, none, true), 0.01, 0.1,
                   fitEnding::kind::stoppedByUser, "stopped by the user after 7 iterations", false},
        endingCase{"stoppedInThePolish", made(outcome::converged, "", false, none, none, true, true), 0.01, 0.1,
                   fitEnding::kind::stoppedByUser, "stopped by the user during the polish", false}),
    [](const ::testing::TestParamInfo<endingCase> &info) { return std::string(info.param.name); });

} // namespace
