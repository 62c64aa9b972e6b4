// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A figure in panels as the real gnuplot draws it: every layout accepted
// without a word, and an exported PDF of the figure's size that shows
// every panel's tick labels, the inner X tick labels of a shared axis left out.
#include "bridgeFixture.h"
#include "exportFormat.h"
#include "panelLayout.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>

namespace {

using arrangement = panelLayout::arrangement;

// A bridge to the real gnuplot with the form's function and two added
// curves, one of them a file of dates, laid out as asked.
class panelGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        bridge.setEchoStream(echo);
        bridge.setSettings(plotSettings::defaults());
        applySettings(bridge, {{"setPlotFuncFlag", "1"},
                               {"setPlotFunction", "x/10"},
                               {"setXLabel", "Time"},
                               {"setTitle", "Runs"},
                               {"setXRangeStart", "0"},
                               {"setXRangeEnd", "10"}});
        ASSERT_TRUE(bridge.openGnuPipe());
    }

    void layOut(arrangement layout, bool sharedX, bool letters, const std::vector<const char *> &added)
    {
        plotSettings s = bridge.settings();
        for (const char *function : added) {
            plotCurve curve;
            curve.text = function;
            s.curves.push_back(curve);
        }
        s.panels.layout = layout;
        s.panels.sharedX = sharedX;
        s.panels.letters = letters;
        bridge.setSettings(s);
    }

    std::string path(const std::string &name) const { return gnuplot.dir() + "/" + name; }

    std::string errors()
    {
        bridge.closeGnuPipe();
        return gnuplot.errors();
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
};

struct layoutCase {
    const char *name;
    arrangement layout;
    bool sharedX;
    bool letters;
    std::vector<int> chosen;
};

void PrintTo(const layoutCase &c, std::ostream *os) { *os << c.name; }

const layoutCase layoutCases[] = {
    {"twoStacked", arrangement::twoStacked, false, false, {}},
    {"twoSideBySideWithLetters", arrangement::twoSideBySide, true, true, {2, 1, 1}},
    {"twoByTwoOneLeftEmpty", arrangement::twoByTwo, false, true, {1, 2, 4}},
    {"threeStackedOnASharedX", arrangement::threeStacked, true, true, {}},
    {"twoStackedOnASharedXOneEmpty", arrangement::twoStacked, true, false, {2, 2, 2}},
};

class panelLayouts : public panelGnuplot, public ::testing::WithParamInterface<layoutCase>
{
};

// Twice, so that the second plot starts from what the first left; then a
// plot of one panel, which draws alone.
TEST_P(panelLayouts, areAcceptedWithoutAWord)
{
    const layoutCase &c = GetParam();
    applySettings(bridge, {{"setTerminal", "dumb"}, {"setOutput", path("out.txt")}});
    layOut(c.layout, c.sharedX, c.letters, {"x**2", "100*x"});
    plotSettings s = bridge.settings();
    s.panels.curvePanels = c.chosen;
    bridge.setSettings(s);
    bridge.doPlot();
    bridge.doPlot();
    s.panels = panelLayout();
    bridge.setSettings(s);
    bridge.doPlot();
    bridge.doRawCommand("show multiplot");
    // gnuplot's own answer, blank lines and tabs around it as each version has them.
    EXPECT_EQ(std::regex_replace(errors(), std::regex("^\\s+|\\s+$"), ""), "multiplot mode is off") << echo.str();
}

INSTANTIATE_TEST_SUITE_P(panels, panelLayouts, ::testing::ValuesIn(layoutCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A date axis shared by the panels, which take the first one's range.
TEST_F(panelGnuplot, aSharedDateAxisIsAccepted)
{
    std::ofstream(path("days.dat")) << "2027-01-01 1 5\n2027-01-02 2 7\n2027-01-04 3 1\n";
    applySettings(bridge, {{"setTerminal", "dumb"},
                           {"setOutput", path("out.txt")},
                           {"setPlotFuncFlag", "0"},
                           {"setXRangeStart", ""},
                           {"setXRangeEnd", ""}});
    plotSettings s = bridge.settings();
    s.plotFileFlag = 1;
    s.plotFilename = path("days.dat");
    s.dataFile.yColumns = {2, 3};
    s.panels.layout = arrangement::twoStacked;
    s.panels.sharedX = true;
    bridge.setSettings(s);
    bridge.doPlot();
    EXPECT_EQ(errors(), "") << echo.str();
}

// A word of pdftotext -bbox: its text and where it stands.
struct word {
    std::string text;
    double xMin, yMin;
};

std::vector<word> wordsOf(const std::string &pdf, double &width, double &height)
{
    const std::string command = "pdftotext -bbox '" + pdf + "' -";
    FILE *out = popen(command.c_str(), "r");
    std::string text;
    std::array<char, 4096> buffer{};
    for (std::size_t n; out && (n = fread(buffer.data(), 1, buffer.size(), out)) > 0;)
        text.append(buffer.data(), n);
    EXPECT_TRUE(out && pclose(out) == 0) << "pdftotext (poppler-utils) is needed";
    std::smatch m;
    if (std::regex_search(text, m, std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")))
        width = std::stod(m[1]), height = std::stod(m[2]);
    std::vector<word> words;
    const std::regex one("<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\"[^>]*>([^<]*)</word>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), one); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
    return words;
}

std::vector<word> named(const std::vector<word> &words, const std::string &text)
{
    std::vector<word> found;
    for (const word &w : words)
        if (w.text == text)
            found.push_back(w);
    return found;
}

// 85 x 60 mm: x/10 above (Y ticks 0 to 1), 100*x below (0 to 1000), X
// from 0 to 10 shared.
TEST_F(panelGnuplot, anExportedPdfIsTheFiguresSizeWithEveryPanelsTicks)
{
    applySettings(bridge, {{"setTerminal", "svg"}});
    layOut(arrangement::twoStacked, true, true, {"100*x"});
    exportRequest request;
    request.format = "PDF";
    request.unit = exportUnit::millimetres;
    request.width = 85;
    request.height = 60;
    const exportFormat::driver &driver = *exportFormat::driverFor(*exportFormat::byName("PDF"), {"pdfcairo"});
    const std::string pdf = path("figure.pdf");
    ASSERT_TRUE(bridge.doExport(request, driver, pdf, 1));
    EXPECT_EQ(errors(), "tabor-export-begin 1\ntabor-export-done 1\n") << echo.str();
    double width = 0, height = 0;
    const std::vector<word> words = wordsOf(pdf, width, height);
    // cairo's page is whole points.
    EXPECT_NEAR(width, 85 / 25.4 * 72, 1);
    EXPECT_NEAR(height, 60 / 25.4 * 72, 1);
    // Each panel's Y tick labels once, the upper panel's above the lower's.
    for (const char *upper : {"0.2", "0.4", "0.6", "0.8"}) {
        ASSERT_EQ(named(words, upper).size(), 1u) << upper;
        for (const char *lower : {"200", "400", "600", "800"}) {
            ASSERT_EQ(named(words, lower).size(), 1u) << lower;
            EXPECT_LT(named(words, upper).front().yMin, named(words, lower).front().yMin) << upper << lower;
        }
    }
    // The X tick labels and label once, below the bottom panel.
    const std::vector<word> eights = named(words, "8");
    ASSERT_EQ(eights.size(), 1u);
    EXPECT_GT(eights.front().yMin, named(words, "200").front().yMin);
    EXPECT_EQ(named(words, "Time").size(), 1u);
    EXPECT_EQ(named(words, "Runs").size(), 1u);
    EXPECT_EQ(named(words, "(a)").size(), 1u);
    EXPECT_EQ(named(words, "(b)").size(), 1u);
    for (const word &w : words)
        EXPECT_TRUE(w.xMin >= 0 && w.xMin < width && w.yMin >= 0 && w.yMin < height) << w.text;
}

} // namespace

namespace {

// The title over the panels moved by its offsets, in characters, as one plot's title is.
TEST_F(panelGnuplot, theTitleStandsWhereItsOffsetsPutIt)
{
    applySettings(bridge, {{"setTerminal", "svg"}});
    layOut(arrangement::twoStacked, false, false, {"100*x"});
    exportRequest request;
    request.format = "PDF";
    request.unit = exportUnit::millimetres;
    request.width = 85;
    request.height = 60;
    const exportFormat::driver &driver = *exportFormat::driverFor(*exportFormat::byName("PDF"), {"pdfcairo"});
    ASSERT_TRUE(bridge.doExport(request, driver, path("plain.pdf"), 1));
    applySettings(bridge, {{"setTitleOffsetX", "4"}, {"setTitleOffsetY", "-1"}});
    ASSERT_TRUE(bridge.doExport(request, driver, path("moved.pdf"), 2));
    EXPECT_EQ(errors(), "tabor-export-begin 1\ntabor-export-done 1\ntabor-export-begin 2\ntabor-export-done 2\n")
        << echo.str();
    double width = 0, height = 0;
    const std::vector<word> plain = named(wordsOf(path("plain.pdf"), width, height), "Runs");
    const std::vector<word> moved = named(wordsOf(path("moved.pdf"), width, height), "Runs");
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(moved.size(), 1u);
    // Right and down (pdftotext counts from the top), by about a character's width and a line.
    EXPECT_GT(moved.front().xMin - plain.front().xMin, 4 * 3.0);
    EXPECT_GT(moved.front().yMin - plain.front().yMin, 6.0);
}

} // namespace
