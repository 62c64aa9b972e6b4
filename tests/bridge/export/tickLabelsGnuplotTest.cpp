// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exported PDFs read back as word boxes: every word on the page and no
// two words of the tick labels drawn over each other.
#include "bridgeFixture.h"
#include "exportCases.h"
#include "exportComposer.h"
#include "exportFont.h"
#include "testGnuplot.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

struct word {
    double x0, y0, x1, y1;
    std::string text;
};

struct labelCase {
    const char *name;
    double width, height; // millimetres
    const char *low, *high;
    const char *logScale;
    const char *ticStep;
};

const labelCase labelCases[] = {
    {"small_0_1000", 85, 60, "0", "1000", "off", "auto"},
    {"large_0_1000", 170, 100, "0", "1000", "off", "auto"},
    {"small_log", 85, 60, "1", "1e6", "10", "auto"},
    {"large_log", 170, 100, "1", "1e6", "10", "auto"},
    {"small_fine_range", 85, 60, "-0.0123", "0.0456", "off", "auto"},
};

std::string run(const std::string &command)
{
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    if (pipe)
        pclose(pipe);
    return out;
}

std::vector<word> wordsOf(const std::string &pdf, double &pageWidth, double &pageHeight)
{
    const std::string text = run("pdftotext -bbox '" + pdf + "' -");
    std::smatch m;
    const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
    if (std::regex_search(text, m, page)) {
        pageWidth = std::stod(m[1]);
        pageHeight = std::stod(m[2]);
    }
    const std::regex box("xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)<");
    std::vector<word> words;
    for (auto i = std::sregex_iterator(text.begin(), text.end(), box); i != std::sregex_iterator(); ++i)
        words.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4]), (*i)[5]});
    return words;
}

class tickLabels : public ::testing::TestWithParam<labelCase>
{
};

TEST_P(tickLabels, fitThePageWithoutOverlapping)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tickLabels";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const labelCase &c = GetParam();
    plotSettings s = plotSettings::defaults();
    s.plotFunction = "x";
    s.funcStyleType = "lines";
    s.terminal.clear();
    s.plotFuncFlag = 1;
    s.xRangeStart = c.low;
    s.xRangeEnd = c.high;
    s.axes.logScaleX = c.logScale;
    s.axes.ticStepX = c.ticStep;
    exportRequest r;
    r.format = "PDF";
    r.unit = exportUnit::millimetres;
    r.width = c.width;
    r.height = c.height;
    r.font = exportFont::metrics();
    const std::string dir = std::filesystem::temp_directory_path() / ("tickLabels-" + std::string(c.name));
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/out.pdf";
    const composition steps = exportComposer::compose(s, std::nullopt, r, driverNamed("PDF", "pdfcairo"), pdf, 1);
    std::ofstream(dir + "/in.gp") << steps.commands();
    const std::string errors = run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null");
    EXPECT_EQ(errors, "tabor-export-begin 1\ntabor-export-done 1\n");
    double pageWidth = 0, pageHeight = 0;
    const std::vector<word> words = wordsOf(pdf, pageWidth, pageHeight);
    // The page is the size asked for, in points.
    EXPECT_NEAR(pageWidth, c.width / 25.4 * 72, 1);
    ASSERT_GT(words.size(), 4u);
    for (const word &w : words) {
        EXPECT_GE(w.x0, 0) << w.text;
        EXPECT_LE(w.x1, pageWidth) << w.text;
        EXPECT_GE(w.y0, 0) << w.text;
        EXPECT_LE(w.y1, pageHeight) << w.text;
    }
    // A superscript touches its base; anything more is an overlap.
    const double touch = 0.05;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const word &a = words[i];
            const word &b = words[j];
            const bool apart = a.x1 <= b.x0 + touch || b.x1 <= a.x0 + touch || a.y1 <= b.y0 + touch ||
                               b.y1 <= a.y0 + touch;
            EXPECT_TRUE(apart) << a.text << " over " << b.text;
        }
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(export, tickLabels, ::testing::ValuesIn(labelCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
