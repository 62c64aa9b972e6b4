// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fitted curve's X range and its figure as composed: the fit's X
// variable named where the form gives no bounds, the figure only with the
// fitted curve, and its numbers kept as text that reads back whole.
#include "commandComposer.h"
#include "compose/fittedDecay.h"
#include "fitFigureText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct rangeCase {
    const char *name;
    const char *variable;
    const char *start;
    bool fitted;
    const char *range;
    bool saysNoRange;
};

const rangeCase rangeCases[] = {
    {"fittedInTWithoutBounds", "t", "", true, "plot [t=*:*]  ", false},
    {"fittedInTWithOneBound", "t", "1", true, "plot [t=1:]  ", false},
    {"fittedInX", "", "", true, "plot ", false},
    // The form's own function keeps the form's rule.
    {"functionInTWithoutBounds", "t", "", false, "plot ", true},
};

class fittedRange : public ::testing::TestWithParam<rangeCase>
{
};

TEST_P(fittedRange, namesTheFitsVariable)
{
    const rangeCase &c = GetParam();
    plotSettings s = plotSettings::defaults();
    s.plotFuncFlag = 1;
    s.plotFunction = "m*t + q";
    s.xVariableName = c.variable;
    s.xRangeStart = c.start;
    if (c.fitted)
        s.functionValues = {{"m", 2}, {"q", 1}};
    const composition sent = commandComposer::plot(s);
    const std::string commands = sent.commands();
    EXPECT_NE(commands.find("\n" + std::string(c.range) + "m*t + q with lines"), std::string::npos) << commands;
    const std::vector<diagnostic> notes = sent.diagnostics();
    const bool said = std::any_of(notes.begin(), notes.end(),
                                  [](const diagnostic &d) { return d.what == diagnostic::id::xVariableWithoutRange; });
    EXPECT_EQ(said, c.saysNoRange);
}

INSTANTIATE_TEST_SUITE_P(forms, fittedRange, ::testing::ValuesIn(rangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The figure goes with the fitted curve alone: not with another function,
// nor without the function.
TEST(fitFigureComposition, isDrawnOnlyWithTheFittedCurve)
{
    const fittedDecay d;
    plotSettings s = d.form("decay.dat", fitFigure::band::confidence, true, false);
    // The data in the residuals' panel alone: the form's file unread.
    s.plotFileFlag = 0;
    s.terminal = "x11";
    EXPECT_NE(commandComposer::plot(s).commands().find("set multiplot"), std::string::npos)
        << commandComposer::plot(s).commands();
    plotSettings other = s;
    other.functionValues.clear();
    plotSettings noFunction = s;
    noFunction.plotFuncFlag = 0;
    for (const plotSettings &without : {other, noFunction}) {
        const std::string commands = commandComposer::plot(without).commands();
        for (const char *part : {"multiplot", "tabor_fit", "filledcurves", "set label"})
            EXPECT_EQ(commands.find(part), std::string::npos) << commands;
    }
}

TEST(fitFigureText, readsBackWhatItWrote)
{
    const fittedDecay d;
    fitFigure f = d.form("odd; name=|\\.dat", fitFigure::band::none, false, true).fitted;
    f.columns = {"($1*2)", "'a;b:c'", "3"};
    f.skip = 2;
    fitFigure read;
    ASSERT_TRUE(fitFigureText::take(fitFigureText::of(f), read)) << fitFigureText::of(f);
    EXPECT_EQ(read.xVariable, f.xVariable);
    EXPECT_EQ(read.names, f.names);
    EXPECT_EQ(read.values, f.values);
    EXPECT_EQ(read.covariance, f.covariance);
    EXPECT_EQ(read.t, f.t);
    EXPECT_EQ(read.scatter, f.scatter);
    EXPECT_EQ(read.xLow, f.xLow);
    EXPECT_EQ(read.xHigh, f.xHigh);
    EXPECT_EQ(read.dataFile, f.dataFile);
    EXPECT_EQ(read.skip, f.skip);
    EXPECT_EQ(read.columns, f.columns);
    EXPECT_TRUE(read.weighted);
}

TEST(fitFigureText, refusesATextThatDoesNotReadWhole)
{
    for (const char *text : {"names=a;values=1;covariance=1,2", "names=a,b;values=1;covariance=1,0,0,1",
                             "names=a;values=one;covariance=1", "names=a;values=1;covariance=1;colour=red",
                             "names=a;values=1;covariance=1;skip=-1", "names=a;values=1;covariance=1;weighted=2",
                             "names=a;values=1;covariance=1;range=5", "names=a,;values=1,2;covariance=1,0,0,1"}) {
        fitFigure f;
        f.t = 7;
        EXPECT_FALSE(fitFigureText::take(text, f)) << text;
        EXPECT_EQ(f.t, 7) << text;
    }
}

} // namespace
