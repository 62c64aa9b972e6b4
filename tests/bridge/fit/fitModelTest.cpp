// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pure parts of fitting: the parameters found in a model, the lines
// of a fit, and gnuplot's report read back in pieces of any size.
#include "fitCases.h"
#include "fitComposer.h"
#include "fitCurves.h"
#include "fitModel.h"
#include "fitReport.h"
#include "numberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Works on strings alone: models and requests go in and names or gnuplot command lines come out,
// while canned gnuplot output is fed to a report that is then asked for its state. The marker
// lines tie the two halves together: the composer tests fix how results are printed as
// tabor-fit-value, -cov, -stats and -done, and the report tests fix how these are read back.
// Expected commands are compared as text, so a change in the composer's wording must be made here
// too. The case tables share one pattern, a struct with a PrintTo and a parameterised test that
// runs once for each row.
struct modelCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters
    // and digits, as googletest demands.
    const char *name;
    std::string model;
    // Empty stands for x: "m*x+q" with an empty variable gives m and q, without x.
    std::string xVariable;
    std::vector<std::string> parameters;
};

// googletest finds this by the argument's namespace; without it a failing case is shown as raw
// bytes.
void PrintTo(const modelCase &c, std::ostream *os) { *os << c.name; }

class modelParameters : public ::testing::TestWithParam<modelCase>
{
};

// The vectors are compared element by element, so order counts and a repeated name may come only
// once: "a*x**2 + b*x + a" gives a, b.
TEST_P(modelParameters, areTheVariablesInOrderOfFirstUse)
{
    const modelCase &c = GetParam();
    EXPECT_EQ(fitModel::parameters(c.model, c.xVariable), c.parameters);
}

// Each row guards one way of mistaking text for a name. In "k*1e-3*x + 2.5E+2*c + .5e1" the
// exponent letters must be taken with their numbers, or e and E would appear as parameters. In "g
// (x, b)" the blank before the parenthesis still leaves g a function, while its argument b counts.
// A sum's dummy k is left out, but c in the same sum is kept.
const modelCase modelCases[] = {
    {"straightLine", "m*x+q", "", {"m", "q"}},
    {"repeatedNames", "a*x**2 + b*x + a", "", {"a", "b"}},
    {"functionsAreNoParameters", "A*exp(-x/tau) + sin (w*x)", "", {"A", "tau", "w"}},
    {"anotherXVariable", "m*t+q", "t", {"m", "q"}},
    {"xIsAParameterWhenXIsNotTheVariable", "x*t", "t", {"x"}},
    {"powers", "c*x**n", "", {"c", "n"}},
    {"namesWithDigitsAndUnderscores", "a_1*x + b2_x", "", {"a_1", "b2_x"}},
    {"exponentsAreNoNames", "k*1e-3*x + 2.5E+2*c + .5e1", "", {"k", "c"}},
    {"hexadecimalIsANumber", "0xff*a", "", {"a"}},
    {"gnuplotsConstants", "a*pi*x + NaN*0 + GPVAL_X_MIN", "", {"a"}},
    {"userFunction", "a*f(x) + g (x, b)", "", {"a", "b"}},
    {"textInQuotes", "a*x + strlen('b c') + strlen(\"d\\\"e\")", "", {"a"}},
    {"sumsDummy", "sum [k=1:3] c*k*x", "", {"c"}},
    {"ternary", "x < x0 ? a : a + s*(x-x0)", "", {"x0", "a", "s"}},
    {"gaussian", "a*exp(-(x-mu)**2/(2*sigma**2))", "", {"a", "mu", "sigma"}},
    {"nothing", "sin(x)", "", {}},
};

INSTANTIATE_TEST_SUITE_P(models, modelParameters, ::testing::ValuesIn(modelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A per-curve parameter renamed where gnuplot reads it as that variable
// alone: not in a longer name, a string, a function's name, the X
// variable or a sum's dummy.
TEST(fitCurves, aCurvesModelRenamesOnlyItsOwnParameters)
{
    // Curves count from 0 and suffixes from 1, so curve 1 turns tau into tau_2. Only the tau in
    // exp(-t/tau) changes; the one after the sum's bracket is the dummy and must keep its name.
    EXPECT_EQ(fitCurves::curveModel("a*exp(-t/tau) + tau2 + tau(t) + sum [tau=1:2] tau + \"tau\"", "t", {"tau"}, 1),
              "a*exp(-t/tau_2) + tau2 + tau(t) + sum [tau=1:2] tau + \"tau\"");
    // The names come in another order than in the model, which must not matter.
    EXPECT_EQ(fitCurves::curveModel("m*x + q", "", {"q", "m"}, 0), "m_1*x + q_1");
    EXPECT_EQ(fitCurves::curveModel("m*x + q", "", {}, 0), "m*x + q");
}

// The joined model chooses each curve's model by the curve's number, and
// refuses a per-curve name that the model holds already.
TEST(fitCurves, theJoinedModelChoosesByTheCurve)
{
    dataReading a, b;
    a.file = "a.dat";
    b.file = "b b.dat";
    b.columns = "1:3";
    b.skip = 2;
    // The parameters are those of the joined model already: m is shared, and q has one entry for
    // each curve. The data file stays empty because the curves bring their own.
    fitRequest one = asked("m*x + q", "", "", "", false, "", "", {{"m", 1}, {"q_1", 1}, {"q_2", 1}}, 1);
    std::string why;
    const fitRequest r = fitCurves::request(one, {a, b}, {"q"}, why);
    // An empty reason means the request was accepted; the checks below make sense only then.
    ASSERT_EQ(why, "");
    // The condition tests the number from 0 while the names count from 1, so curve 0 takes q_1 and
    // the other branch q_2.
    EXPECT_EQ(r.model, "(tabor_fit_curve == 0 ? (m*x + q_1) : (m*x + q_2))");
    EXPECT_EQ(r.curveVariable, "tabor_fit_curve");
    const std::string lines = fitComposer::fit(r, why).commands();
    // The curve's number is a second independent variable beside x. The shared m stands once after
    // via, so both curves determine it together. The points come from arrays indexed by $1, with
    // sigma as the error of the fitted value.
    EXPECT_NE(lines.find("fit [x=*:*] [tabor_fit_curve=*:*] (tabor_fit_curve == 0 ? (m*x + q_1) : (m*x + q_2)) "
                         "tabor_fit_stack_x using (tabor_fit_stack_x[$1]):(tabor_fit_stack_curve[$1]):"
                         "(tabor_fit_stack_y[$1]):(tabor_fit_stack_sigma[$1]) zerror via m,q_1,q_2\n"),
              std::string::npos)
        << lines;
    // Columns 1:3 become column(1) and column(3), and the error is set to 1 because they name no
    // error column, which weighs the points equally.
    EXPECT_NE(lines.find("stats [*:*][*:*] 'b b.dat' skip 2 using (tabor_fit_stack_a = column(1), "
                         "tabor_fit_stack_b = column(3), tabor_fit_stack_e = 1,"),
              std::string::npos)
        << lines;

    // Renaming q for the second curve would give q_2, and two different parameters would become
    // one.
    one.model = "m*x + q + q_2";
    EXPECT_EQ(fitCurves::request(one, {a, b}, {"q"}, why).model, "");
    EXPECT_EQ(why, "the model has a parameter named q_2 already");
    // The refusal above left its reason here; cleared so that the next check sees only its own.
    why.clear();
    // With no per-curve names the clash over q_2 cannot arise, so only the number of curves is
    // left to refuse.
    EXPECT_EQ(fitCurves::request(one, {a}, {}, why).model, "");
    EXPECT_EQ(why, "fewer than two curves");
}

TEST(fitComposer, fitsWithoutALogAndPrintsTheResultsToFullPrecision)
{
    fitRequest request;
    request.model = "a*exp(-t/b)";
    request.xVariable = "t";
    request.dataFile = "decay.dat";
    request.columns = "1:2:3";
    request.yErrors = true;
    // Only the end is given; the open start is written as *, giving [t=*:40].
    request.xEnd = "40";
    // The third member holds a parameter fixed: c is assigned its value like the others but is
    // missing from via a,b.
    request.parameters = {{"a", 4000, false}, {"b", 0.1, false}, {"c", 2, true}};
    request.serial = 7;
    std::string why;
    // The exists() guard stores the user's limit once, so later fits do not overwrite it. With no
    // FIT_LIMIT it stores 0, and the next line then falls back to 1e-14.
    EXPECT_EQ(fitComposer::fit(request, why).commands(),
              "set fit nologfile errorvariables covariancevariables\n"
              "if (!exists(\"tabor_fit_user_limit\")) tabor_fit_user_limit = exists(\"FIT_LIMIT\") ? FIT_LIMIT : 0\n"
              "set fit limit (tabor_fit_user_limit > 0 ? tabor_fit_user_limit : 1e-14)\n"
              "a = 4000\n"
              "b = 0.1\n"
              "c = 2\n"
              "fit [t=*:40] a*exp(-t/b) 'decay.dat' using 1:2:3 yerror via a,b\n");
    EXPECT_EQ(why, "");
    // Asked for once the fit has ended: nothing follows a running fit.
    EXPECT_EQ(fitComposer::results(request).commands(),
              "printerr 'tabor-fit-value a', sprintf(\"%.17g %.17g\", a, exists(\"a_err\") ? a_err : NaN)\n"
              "printerr 'tabor-fit-value b', sprintf(\"%.17g %.17g\", b, exists(\"b_err\") ? b_err : NaN)\n"
              "printerr 'tabor-fit-cov a b', sprintf(\"%.17g\", exists(\"FIT_COV_a_b\") ? FIT_COV_a_b : NaN)\n"
              "printerr 'tabor-fit-stats', sprintf(\"%.17g %.17g %.17g %.17g\", exists(\"FIT_WSSR\") ? "
              "FIT_WSSR : NaN, exists(\"FIT_NDF\") ? FIT_NDF : NaN, exists(\"FIT_STDFIT\") ? FIT_STDFIT : NaN, "
              "exists(\"FIT_NITER\") ? FIT_NITER : NaN)\n"
              "printerr 'tabor-fit-done 7'\n");
}

TEST(fitComposer, aFileThatLooksLikeACommandIsReadAsAFile)
{
    fitRequest request = asked("a*x", "", "<rm -rf x", "1:2", false, "", "", {{"a", 1, false}}, 1);
    std::string why;
    // gnuplot runs a data name that starts with < as a shell command; the ./ in front makes it a
    // plain path.
    EXPECT_NE(fitComposer::fit(request, why).commands().find(" './<rm -rf x' using 1:2 via a\n"), std::string::npos);
}

TEST(fitComposer, refusesWhatCannotBeFitted)
{
    // Each request breaks one rule: an empty model, no data, a sole parameter that is fixed, and a
    // name that would end the assignment at its semicolon and start another command.
    const std::vector<std::pair<fitRequest, std::string>> cases = {
        {asked("", "", "d", "", false, "", "", {{"a", 1, false}}, 1), "no model"},
        {asked("a*x", "", "", "", false, "", "", {{"a", 1, false}}, 1), "no data"},
        {asked("a*x", "", "d", "", false, "", "", {{"a", 1, true}}, 1), "no parameter to vary"},
        {asked("a*x", "", "d", "", false, "", "", {{"a;!ls", 1, false}}, 1), "not a name: a;!ls"},
    };
    for (const auto &[request, reason] : cases) {
        std::string why;
        // A refusal leaves no steps at all, so no part of a refused fit can be sent.
        EXPECT_TRUE(fitComposer::fit(request, why).steps.empty()) << reason;
        EXPECT_EQ(why, reason);
    }
}

TEST(fitComposer, numbersGoBackExactlyWhateverTheLocale)
{
    // Compared for equality, not nearness: the text must read back as the very same double, for
    // tiny and huge values too.
    for (double v : {1.0, 0.1, -3995.53990513794, 1e-300, 6.02214076e23})
        EXPECT_EQ(std::stod(numberText::exact(v)), v);
    // A fixed parameter is assigned as well.
    EXPECT_EQ(fitComposer::assign({{"a", 0.5, false}, {"b_2", -2, true}}).commands(), "a = 0.5\nb_2 = -2\n");
}

// What gnuplot 5.4 writes for a converged fit of two parameters, its own
// lines and the fit's marker lines, cut short in the middle.
const std::string convergedTranscript = "iter      chisq       delta/lim  lambda   a             b            \n"
                                        "   0 1.2329931429e+05   0.00e+00  2.42e-03    1.000000e+00   1.000000e+00\n"
                                        "   * 1.5137070266e+06   9.19e+04  2.42e-02    3.487909e+03   1.102477e+04\n"
                                        "   1 1.1891418218e+05  -3.69e+03  2.42e-02    4.480340e+01   2.814557e+01\n"
                                        "  62 3.4613477512e+01  -2.04e-08  2.42e-01    3.995540e+03   1.501476e+01\n"
                                        "iter      chisq       delta/lim  lambda   a             b            \n"
                                        "\n"
                                        "After 62 iterations the fit converged.\n"
                                        "final sum of squares of residuals : 34.6135\n"
                                        "Final set of parameters            Asymptotic Standard Error\n"
                                        "a               = 3995.54          +/- 15.37        (0.3847%)\n"
                                        "tabor-fit-value a 3995.53990513794 15.370627226506496\n"
                                        "tabor-fit-value b 15.014762254331981 0.050903098165025\n"
                                        "tabor-fit-cov a b -0.60842879150534601\n"
                                        "tabor-fit-stats 34.613477512422413 48 0.84918438212330203 62\n"
                                        "tabor-fit-done 3\n";

TEST(fitReport, readsTheSameWhereverThePiecesAreCut)
{
    // Size 1 cuts inside every line and marker; the last size feeds the transcript in one piece.
    for (std::size_t size : {std::size_t(1), std::size_t(7), std::size_t(64), convergedTranscript.size()}) {
        // Must match the number in the transcript's tabor-fit-done 3, or the report would never be
        // done.
        fitReport report(3);
        for (std::size_t at = 0; at < convergedTranscript.size(); at += size)
            report.feed(convergedTranscript.substr(at, size));
        ASSERT_TRUE(report.done()) << size;
        EXPECT_FALSE(report.iterating());
        EXPECT_EQ(report.ended(), fitReport::outcome::converged);
        EXPECT_EQ(report.iteration(), 62);
        ASSERT_EQ(report.values().size(), 2u);
        EXPECT_EQ(report.values()[0].first, "a");
        // The full digits show that the marker line is used, not gnuplot's own table, which has
        // 3995.54.
        EXPECT_DOUBLE_EQ(report.values()[0].second.fitted, 3995.53990513794);
        EXPECT_DOUBLE_EQ(report.values()[1].second.error, 0.050903098165025);
        EXPECT_DOUBLE_EQ(report.finalSumOfSquares(), 34.613477512422413);
        EXPECT_DOUBLE_EQ(report.ndf(), 48);
        // The covariance over both errors: -0.60843 / (15.3706 * 0.050903) = -0.7776.
        EXPECT_NEAR(report.correlation("a", "b"), -0.778, 5e-4);
        // Only the pair a b is in the transcript, so the lookup must work in either order.
        EXPECT_NEAR(report.correlation("b", "a"), -0.778, 5e-4);
    }
}

TEST(fitReport, followsTheIterationsWhileTheyCome)
{
    fitReport report(1);
    report.feed("iter      chisq       delta/lim  lambda   a             b            \n");
    EXPECT_FALSE(report.iterating());
    // Feeds the heading again and row 0, stopping just before the rejected step.
    report.feed(convergedTranscript.substr(0, convergedTranscript.find("   * ")));
    EXPECT_EQ(report.ended(), fitReport::outcome::running);
    // Row 0, the start, comes before the loop.
    EXPECT_FALSE(report.iterating());
    EXPECT_EQ(report.iteration(), 0);
    EXPECT_DOUBLE_EQ(report.sumOfSquares(), 1.2329931429e+05);
    // A rejected step is no iteration.
    report.feed("   * 1.5137070266e+06   9.19e+04  2.42e-02    3.487909e+03   1.102477e+04\n");
    EXPECT_DOUBLE_EQ(report.sumOfSquares(), 1.2329931429e+05);
    // Rows 1 to 11 never came: the iteration is read from the row, not counted.
    report.feed("  12 5.4562086884e+04  -3.40e+02  2.42e-01    7.104005e+02   1.258331e+02\n");
    EXPECT_EQ(report.iteration(), 12);
    EXPECT_TRUE(report.iterating());
    EXPECT_FALSE(report.done());
}

struct endCase {
    const char *name;
    std::string text;
    fitReport::outcome how;
    // Stays 0 where gnuplot's words give no count.
    int iterations;
    std::string failure;
};

void PrintTo(const endCase &c, std::ostream *os) { *os << c.name; }

class fitEnds : public ::testing::TestWithParam<endCase>
{
};

TEST_P(fitEnds, areReadFromGnuplotsWords)
{
    const endCase &c = GetParam();
    fitReport report(2);
    // The marker of fit 1 must be passed over; the one of fit 2 ends this report.
    report.feed(c.text + "tabor-fit-done 1\ntabor-fit-done 2\n");
    EXPECT_TRUE(report.done());
    EXPECT_EQ(report.ended(), c.how);
    EXPECT_EQ(report.iteration(), c.iterations);
    EXPECT_EQ(report.failure(), c.failure);
}

// The warning row shows that done() and ended() are separate: the marker has come, yet the outcome
// stays running, since no line told how the fit ended.
const endCase endCases[] = {
    {"converged", "After 62 iterations the fit converged.\n", fitReport::outcome::converged, 62, ""},
    {"maximum", "Maximum iteration count (3) reached. Fit stopped.\n", fitReport::outcome::maxIterations, 3, ""},
    {"byTheUser", "The fit was stopped by the user after 17 iterations.\n", fitReport::outcome::stoppedByUser, 17, ""},
    {"singular", "         line 0: Singular matrix in Invert_RtR\n\n", fitReport::outcome::failed, 0,
     "Singular matrix in Invert_RtR"},
    {"undefined", "Current set of parameters\n         line 0: Undefined value during function evaluation\n",
     fitReport::outcome::failed, 0, "Undefined value during function evaluation"},
    {"warningIsNoFailure", "         line 0: warning: Cannot find or open file \"d\"\n", fitReport::outcome::running, 0,
     ""},
    {"noData", "         line 0: Can't read data from\n", fitReport::outcome::failed, 0, "Can't read data from"},
};

INSTANTIATE_TEST_SUITE_P(ends, fitEnds, ::testing::ValuesIn(endCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(fitReport, seesTheQuestionAfterAnInterruptBeforeItsLineEnds)
{
    fitReport report(1);
    // gnuplot waits for the answer on the same line, so no line end follows the question; the
    // report has to look at an unfinished line, but half the question is not enough.
    report.feed("   4 5.5836044234e+04  -6.39e+03  2.42e-02    6.959673e+02   1.511350e+02\n(S)top fit, (C)ontin");
    EXPECT_FALSE(report.asksToStop());
    report.feed("ue, (E)xecute FIT_SCRIPT:  ");
    EXPECT_TRUE(report.asksToStop());
}

// Found by fuzzing: a cut inside such a line took it for the question.
TEST(fitReport, aMarkerLineThatHoldsTheQuestionAsksNothingWhereverItIsCut)
{
    const std::string text = "tabor-fit-value (S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT: 1 2\n";
    // The last four characters are "1 2" and the line end, so the middle cut leaves a piece that
    // ends just as the question does. The other two cuts make one of the pieces empty.
    for (std::size_t cut : {std::size_t(0), text.size() - 4, text.size()}) {
        fitReport report(1);
        report.feed(text.substr(0, cut));
        report.feed(text.substr(cut));
        EXPECT_FALSE(report.asksToStop()) << cut;
    }
}

TEST(fitReport, anotherFitsMarkerEndsNothingAndAFailedFitHasNoResult)
{
    fitReport report(5);
    report.feed("         line 0: Singular matrix in Invert_RtR\ntabor-fit-value a nan nan\ntabor-fit-done 4\n");
    EXPECT_FALSE(report.done());
    // What follows this fit's own marker is handed back to the caller and not read as part of the
    // fit, so the later complaint does not replace the failure.
    EXPECT_EQ(report.feed("tabor-fit-done 5\n   line 0: a plot's complaint\n"), "   line 0: a plot's complaint\n");
    EXPECT_TRUE(report.done());
    // The nan value fed for a is not listed after a failure.
    EXPECT_EQ(report.summary("a*x", "'d' using 1:2"),
              "Fit of a*x to 'd' using 1:2: failed: Singular matrix in Invert_RtR\n");
}

TEST(fitReport, theSummaryHasTenSignificantDigits)
{
    fitReport report(3);
    report.feed(convergedTranscript);
    // The reduced chi-square is WSSR over NDF: 34.61347751 / 48 = 0.7211141148.
    EXPECT_EQ(report.summary("a*exp(-x/b)", "'decay.dat' using 1:2:3"),
              "Fit of a*exp(-x/b) to 'decay.dat' using 1:2:3: converged after 62 iterations\n"
              "a = 3995.539905 +/- 15.37062723\n"
              "b = 15.01476225 +/- 0.05090309817\n"
              "WSSR = 34.61347751, NDF = 48, reduced chi-square = 0.7211141148\n");
}

struct roundCase {
    double value;
    double error;
    const char *shownValue;
    const char *shownError;
};

// These rows have no name, so the expected text identifies a failing one.
void PrintTo(const roundCase &c, std::ostream *os) { *os << c.shownValue << " +/- " << c.shownError; }

class roundedResults : public ::testing::TestWithParam<roundCase>
{
};

TEST_P(roundedResults, keepTheDigitsTheErrorSupports)
{
    const roundCase &c = GetParam();
    // The error keeps two significant digits and the value stops at the same place.
    const auto [value, error] = fitReport::rounded(c.value, c.error);
    EXPECT_EQ(value, c.shownValue);
    EXPECT_EQ(error, c.shownError);
}

INSTANTIATE_TEST_SUITE_P(values, roundedResults,
                         ::testing::Values(roundCase{3995.53990513794, 15.370627226506496, "3996", "15"},
                                           roundCase{15.014762254331981, 0.050903098165025, "15.015", "0.051"},
                                           roundCase{-0.00123456, 0.0000456, "-0.001235", "0.000046"},
                                           roundCase{123456.7, 1537, "123500", "1500"}, roundCase{2.5, 0, "2.5", "0"}));

} // namespace
