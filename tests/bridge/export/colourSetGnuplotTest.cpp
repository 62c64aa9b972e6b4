// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour sets as the real gnuplot draws them: every kind of curve
// without a colour of its own takes the set's colours in turn, in an
// export (which draws what Plot draws), and gnuplot's own come back when
// the form goes back to them. Measured in the colours of an svg's curves.
#include "colourSets.h"
#include "exportCases.h"
#include "exportComposer.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// gnuplot's own first two colours, on 5.4 and 6.0.
const char *const ownColours[] = {"#9400d3", "#009e73"};

// The colours drawn in the svg's group of curve n (from 1), as #rrggbb.
std::vector<std::string> coloursOfCurve(const std::string &svg, int n)
{
    // The closing quote belongs to the search, so that curve 1 does not match the group of curve
    // 10.
    const std::string open = "id=\"gnuplot_plot_" + std::to_string(n) + "\"";
    const std::size_t from = svg.find(open);
    // A curve that was not drawn gives no colours, so holds() is false and the test fails on it.
    if (from == std::string::npos)
        return {};
    // The group ends where the next curve's begins. The last curve has no next one, so its part
    // runs to the end of the svg and takes in whatever follows.
    const std::size_t to = svg.find("id=\"gnuplot_plot_" + std::to_string(n + 1) + "\"", from);
    const std::string group = svg.substr(from, to == std::string::npos ? std::string::npos : to - from);
    std::vector<std::string> found;
    const std::regex rgb(R"(rgb\(\s*(\d+),\s*(\d+),\s*(\d+)\))");
    for (auto it = std::sregex_iterator(group.begin(), group.end(), rgb); it != std::sregex_iterator(); ++it) {
        char hex[8];
        // Two lower-case digits for each part, as the expected colours are compared as text:
        // rgb(148, 0, 211) becomes #9400d3. Seven characters and the closing null fill hex
        // exactly.
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]));
        found.emplace_back(hex);
    }
    return found;
}

// One exact match is enough, since a curve's part of the svg may hold other colours too.
bool holds(const std::vector<std::string> &colours, const std::string &colour)
{
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

struct setCase {
    std::string set;
    std::string style;
};

void PrintTo(const setCase &c, std::ostream *os) { *os << c.set << "_" << c.style; }

class colourSetGnuplot : public ::testing::TestWithParam<setCase>
{
protected:
    // The process id keeps test programs running side by side apart. Cases within one process use
    // the same path, one after another.
    colourSetGnuplot() : dir(fs::temp_directory_path() / ("taborColourSet" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT as well, so the script is gone by then; the failure messages
    // print it instead.
    ~colourSetGnuplot() override { fs::remove_all(dir); }

    fs::path dir;
};

// The first curve comes from plotFunction, the second from curves. Both get the same style and no
// colour here.
plotSettings twoCurves(const std::string &set, const std::string &style)
{
    plotSettings s = plotSettings::defaults();
    s.terminal.clear();
    s.plotFunction = "x";
    s.plotFuncFlag = 1;
    s.funcStyleType = style;
    s.xRangeStart = "0";
    s.xRangeEnd = "3";
    plotCurve second;
    second.text = "x + 1";
    second.look.style = style;
    s.curves = {second};
    s.colourSet = set;
    return s;
}

TEST_P(colourSetGnuplot, colourTheCurvesAndGiveGnuplotsOwnBack)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const setCase &c = GetParam();
    const colourSets::row &set = *colourSets::find(c.set);
    exportRequest r;
    r.format = "SVG";
    const exportFormat::driver &svg = driverNamed("SVG", "svg");
    const plotSettings chosen = twoCurves(c.set, c.style);
    const plotSettings own = twoCurves(colourSets::ownKey(), c.style);
    // The set, then gnuplot's own again in the same gnuplot.
    const std::string sent =
        exportComposer::compose(chosen, std::nullopt, r, svg, (dir / "set.svg").string(), 1).commands() +
        exportComposer::compose(own, chosen, r, svg, (dir / "own.svg").string(), 2).commands();
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before gnuplot reads it.
    std::ofstream(dir / "plot.gp") << sent;
    const std::string command =
        testGnuplot::shellWord() + " '" + (dir / "plot.gp").string() + "' 2> '" + (dir / "errors.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // An exact comparison: a warning on stderr fails the test even when gnuplot exits with 0.
    EXPECT_EQ(readFile((dir / "errors.txt").string()),
              "tabor-export-begin 1\ntabor-export-done 1\ntabor-export-begin 2\ntabor-export-done 2\n")
        << sent;
    const std::string drawn = readFile((dir / "set.svg").string());
    const std::string after = readFile((dir / "own.svg").string());
    for (int n = 1; n <= 2; ++n) {
        // Colours start over when the set runs out: with a single colour, curve 2 takes index 1 %
        // 1 = 0, the first again. A set without colours expects gnuplot's own.
        const std::string expected =
            set.colours.empty() ? ownColours[n - 1] : set.colours[std::size_t(n - 1) % set.colours.size()];
        EXPECT_TRUE(holds(coloursOfCurve(drawn, n), expected)) << "curve " << n << " is not " << expected << "\n"
                                                               << sent;
        EXPECT_TRUE(holds(coloursOfCurve(after, n), ownColours[n - 1])) << "curve " << n << "\n" << sent;
    }
}

std::vector<setCase> setCases()
{
    std::vector<setCase> cases;
    for (const colourSets::row &set : colourSets::rows())
        for (const char *style : {"lines", "points", "linespoints", "impulses", "steps", "boxes", "filledcurves"})
            cases.push_back({set.key, style});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(gnuplot, colourSetGnuplot, ::testing::ValuesIn(setCases()),
                         [](const ::testing::TestParamInfo<setCase> &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each just once, so a set's key must keep to them.
                             return info.param.set + "_" + info.param.style;
                         });

} // namespace
