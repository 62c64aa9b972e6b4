// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds through a change of variable, Poisson's columns and whether a
// model reads its X variable: the pure parts, without gnuplot.
#include "fitBounds.h"
#include "fitModel.h"
#include "fitPoissonCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct usesCase {
    const char *name;
    std::string model;
    std::string variable;
    bool uses;
};

void PrintTo(const usesCase &c, std::ostream *os) { *os << c.name; }

class modelUses : public ::testing::TestWithParam<usesCase>
{
};

TEST_P(modelUses, theXVariableOnlyWhereItIsRead)
{
    const usesCase &c = GetParam();
    EXPECT_EQ(fitModel::uses(c.model, c.variable), c.uses);
}

INSTANTIATE_TEST_SUITE_P(models, modelUses,
                         ::testing::Values(usesCase{"inTWithXEmpty", "Ta + (T0-Ta)*exp(-t/tau)", "", false},
                                           usesCase{"inTWithT", "Ta + (T0-Ta)*exp(-t/tau)", "t", true},
                                           usesCase{"xByDefault", "a*sin(x)", "", true},
                                           usesCase{"asAFunctionsArgument", "a*f(x)", "", true},
                                           usesCase{"onlyInQuotes", "a*strlen('x')", "", false},
                                           usesCase{"aFunctionOfThatName", "a*t(2)", "t", false},
                                           usesCase{"theSumsOwnDummy", "sum [x=1:3] a*x", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

fitRequest bounded(double start, double low, double high)
{
    fitRequest r;
    r.model = "q + m*x";
    r.parameters = {{"q", 2, false}, {"m", start, false, low, high}};
    return r;
}

struct boundCase {
    const char *name;
    double start, low, high;
    // Where the start comes out in the user's parameter.
    double inside;
};

void PrintTo(const boundCase &c, std::ostream *os) { *os << c.name; }

class boundStarts : public ::testing::TestWithParam<boundCase>
{
};

// The inner start comes back as the start (or just inside the bound it
// was on or beyond), never at an inner 0, which gnuplot's fit cannot
// scale; its error in the user's parameter is the inner one times the
// change's slope there, which the test takes by differences.
TEST_P(boundStarts, comeBackAsTheStartWithTheErrorScaledByTheSlope)
{
    const boundCase &c = GetParam();
    const fitRequest request = bounded(c.start, c.low, c.high);
    const fitRequest inner = fitBounds::inner(request);
    ASSERT_EQ(inner.parameters.size(), 2u);
    EXPECT_EQ(inner.parameters[0].name, "q");
    EXPECT_EQ(inner.parameters[0].start, 2);
    const fitRequest::parameter &u = inner.parameters[1];
    EXPECT_EQ(u.name, "tabor_bound_m");
    EXPECT_NE(u.start, 0);
    const auto outerOf = [&](double value) {
        fitResult figures;
        figures.t = 2;
        figures.parameters = {{"q", 2, 0.5, 1, 3}, {"tabor_bound_m", value, 1e-3, 0, 0}};
        figures.correlations = {1, 0.5, 0.5, 1};
        return fitBounds::outer(figures, request);
    };
    const fitResult out = outerOf(u.start);
    ASSERT_EQ(out.parameters.size(), 2u);
    EXPECT_EQ(out.parameters[1].name, "m");
    EXPECT_NEAR(out.parameters[1].value, c.inside, 1e-9 * std::max(1.0, std::fabs(c.inside)));
    EXPECT_GT(out.parameters[1].value, c.low);
    EXPECT_LT(out.parameters[1].value, c.high);
    const double h = 1e-6;
    const double slope =
        (outerOf(u.start + h).parameters[1].value - outerOf(u.start - h).parameters[1].value) / (2 * h);
    EXPECT_NEAR(out.parameters[1].error, 1e-3 * std::fabs(slope), 1e-8);
    EXPECT_NEAR(out.parameters[1].high - out.parameters[1].low, 2 * 2 * out.parameters[1].error, 1e-12);
    // A change that falls turns the correlation's sign.
    EXPECT_EQ(out.correlation(0, 1), slope < 0 ? -0.5 : 0.5);
    EXPECT_EQ(out.parameters[0].value, 2);
    EXPECT_EQ(out.parameters[0].error, 0.5);
}

INSTANTIATE_TEST_SUITE_P(starts, boundStarts,
                         ::testing::Values(boundCase{"betweenBoth", 1.2, 0, 5, 1.2},
                                           boundCase{"inTheMiddle", 2.5, 0, 5, 2.5},
                                           boundCase{"aboveALowerOne", 7, 3, HUGE_VAL, 7},
                                           boundCase{"belowAnUpperOne", -4, -HUGE_VAL, 0.5, -4},
                                           boundCase{"onTheLowerOne", 0, 0, 5, 0.005},
                                           boundCase{"beyondTheUpperOne", 9, 0, 5, 4.995},
                                           boundCase{"belowALowerOneAlone", 1, 3, HUGE_VAL, 3.003}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(fitBounds, theModelSetsTheParameterFromItsInnerVariable)
{
    const fitRequest request = bounded(1, 0, 5);
    EXPECT_EQ(fitBounds::inner(request).model, "(m = (0) + ((5) - (0))*(sin(tabor_bound_m) + 1)/2, q + m*x)");
    EXPECT_EQ(fitBounds::forget(request).commands(), "undefine tabor_bound_m\n");
    // A fixed parameter keeps its value, bounds or none; no bounds leave
    // the request as it is.
    fitRequest fixed = request;
    fixed.parameters[1].fixed = true;
    EXPECT_FALSE(fitBounds::any(fixed));
    EXPECT_EQ(fitBounds::inner(fixed).model, "q + m*x");
    EXPECT_EQ(fitBounds::forget(fixed).commands(), "");
    const fitRequest upper = bounded(1, -HUGE_VAL, 2.5);
    EXPECT_EQ(fitBounds::inner(upper).model, "(m = (2.5) + 1 - sqrt(tabor_bound_m**2 + 1), q + m*x)");
}

TEST(fitPoissonCheck, sigmaIsTheRootOfTheYColumn)
{
    EXPECT_EQ(fitPoissonCheck::poissonColumns("1:2"), "1:2:(sqrt(column(2)))");
    EXPECT_EQ(fitPoissonCheck::poissonColumns("1:($3*2)"), "1:($3*2):(sqrt((($3*2))))");
    EXPECT_EQ(fitPoissonCheck::poissonColumns("3"), "0:3:(sqrt(column(3)))");
    // The answer read in pieces cut anywhere.
    const std::string said = "tabor-fit-poisson 4  2   5 1.5 -2\nafter\n";
    for (std::size_t cut = 0; cut < said.size(); ++cut) {
        fitPoissonCheck check(4);
        std::string rest = check.feed(said.substr(0, cut));
        rest += check.feed(said.substr(cut));
        ASSERT_TRUE(check.done());
        EXPECT_EQ(check.count(), 2);
        EXPECT_EQ(check.firstPoint(), 5);
        EXPECT_EQ(check.firstX(), "1.5");
        EXPECT_EQ(check.firstY(), "-2");
        EXPECT_EQ(rest, "after\n");
    }
}

} // namespace
