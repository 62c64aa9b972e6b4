// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourSets.h"
#include "commandComposer.h"

#include <gtest/gtest.h>

namespace {

plotSettings functionForm(const std::string &set)
{
    plotSettings s = plotSettings::defaults();
    s.plotFunction = "sin(x)";
    s.plotFuncFlag = 1;
    s.colourSet = set;
    return s;
}

std::vector<std::string> colourLines(const composition &c)
{
    std::vector<std::string> found;
    for (const composition::step &step : c.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            if (line->text.find("linetype") != std::string::npos ||
                line->text.find("colorsequence") != std::string::npos)
                found.push_back(line->text);
    return found;
}

TEST(colourSets, eachSetFillsGnuplotsEightLineTypesInTurn)
{
    for (const colourSets::row &set : colourSets::rows()) {
        if (set.colours.empty())
            continue;
        const std::vector<std::string> lines = colourSets::lines(set.key, colourSets::ownKey());
        ASSERT_EQ(lines.size(), 8u) << set.key;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], "set linetype " + std::to_string(i + 1) + " linecolor rgb '" +
                                    set.colours[i % set.colours.size()] + "'");
    }
    EXPECT_EQ(colourSets::lines("okabeIto", "okabeIto"), std::vector<std::string>{});
    EXPECT_EQ(colourSets::lines("gnuplot", "grey"), std::vector<std::string>{"set colorsequence default"});
    // A key of no set, as a foreign kept form might hold, sends nothing.
    EXPECT_EQ(colourSets::lines("rainbow", "gnuplot"), std::vector<std::string>{});
}

TEST(colourSets, okabeItoHasItsEightDistinctColours)
{
    const colourSets::row *set = colourSets::find("okabeIto");
    ASSERT_NE(set, nullptr);
    std::vector<std::string> colours(set->colours.begin(), set->colours.end());
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<std::string>{"#000000", "#0072b2", "#009e73", "#56b4e9", "#cc79a7", "#d55e00",
                                                 "#e69f00", "#f0e442"}));
}

TEST(colourSets, plotSendsASetOnceAndGnuplotsOwnOnlyToGoBack)
{
    // gnuplot's own on a new gnuplot: not a line more than before there were sets.
    EXPECT_EQ(colourLines(commandComposer::plot(functionForm("gnuplot"), std::nullopt)), std::vector<std::string>{});
    const plotSettings okabe = functionForm("okabeIto");
    const composition first = commandComposer::plot(okabe, std::nullopt);
    EXPECT_EQ(colourLines(first).size(), 8u);
    EXPECT_EQ(colourLines(first).front(), "set linetype 1 linecolor rgb '#0072b2'\n");
    // Before the plot line, which draws with them.
    const std::string text = first.commands();
    EXPECT_LT(text.find("set linetype 8"), text.find("plot sin(x)"));
    EXPECT_EQ(colourLines(commandComposer::plot(okabe, okabe)), std::vector<std::string>{});
    EXPECT_EQ(colourLines(commandComposer::plot(functionForm("gnuplot"), okabe)),
              std::vector<std::string>{"set colorsequence default\n"});
}

} // namespace
