// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key the real gnuplot draws for a curve titled by its column's name
// in the file's header: the name as it stands, never read as enhanced
// text (temp_C is not "temp" with a subscript C), while a title the user
// gave keeps gnuplot's enhanced text. Measured in the texts of an svg.
#include "bridgeFixture.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One text of the picture: its letters without the markup, and whether
// gnuplot drew it in pieces raised or lowered (enhanced text).
struct drawnText {
    std::string letters;
    bool shifted;
};

struct headerCase {
    const char *name;
    std::function<void(plotSettings &, const fs::path &)> fill;
    // The texts the key must hold, and whether each is drawn shifted.
    std::vector<std::pair<std::string, bool>> keys;
};

void PrintTo(const headerCase &c, std::ostream *os) { *os << c.name; }

class headerKeyGnuplot : public ::testing::TestWithParam<headerCase>
{
protected:
    headerKeyGnuplot() : dir(fs::temp_directory_path() / ("taborHeaderKey" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
        std::ofstream(dir / "weather.dat") << "time temp_C rh_pct\n1 20 50\n2 21 55\n3 19 60\n";
        std::ofstream(dir / "flow.csv") << "t,flow_in\n1,5\n2,6\n3,4\n";
    }
    ~headerKeyGnuplot() override { fs::remove_all(dir); }

    fs::path dir;
};

std::vector<drawnText> textsOf(const std::string &svg)
{
    std::vector<drawnText> found;
    const std::regex text("<text[^>]*>([^]*?)</text>");
    const std::regex tag("<[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const std::string inner = (*it)[1];
        found.push_back({std::regex_replace(inner, tag, ""), inner.find("dy=") != std::string::npos});
    }
    return found;
}

TEST_P(headerKeyGnuplot, isTheNameAsItStands)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    plotSettings s;
    s.plotFilename = (dir / "weather.dat").string();
    s.filePlotType = "plot";
    s.fileStyleType = "points";
    s.terminal = "svg enhanced";
    s.output = (dir / "key.svg").string();
    s.plotFileFlag = 1;
    GetParam().fill(s, dir);
    gnuBridge bridge;
    bridge.setSettings(s);
    const std::string sent = bridge.composeFirstPlot().commands();
    std::ofstream(dir / "plot.gp") << sent;
    const std::string command =
        testGnuplot::shellWord() + " '" + (dir / "plot.gp").string() + "' 2> '" + (dir / "errors.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile((dir / "errors.txt").string()), "") << sent;
    const std::vector<drawnText> texts = textsOf(readFile((dir / "key.svg").string()));
    for (const auto &[letters, shifted] : GetParam().keys) {
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&letters = letters](const drawnText &t) { return t.letters == letters; });
        ASSERT_NE(it, texts.end()) << letters << " is not in the key of\n" << sent;
        EXPECT_EQ(it->shifted, shifted) << letters << "\n" << sent;
    }
}

const headerCase headerCases[] = {
    {"formsSeries",
     [](plotSettings &s, const fs::path &) {
         s.dataFile.yColumns = {2, 3};
     },
     {{"temp_C", false}, {"rh_pct", false}}},
    {"seriesWithALookOfItsOwn",
     [](plotSettings &s, const fs::path &) {
         s.seriesLooks = {curveLook()};
         s.seriesLooks[0].colour = "#d62728";
     },
     {{"temp_C", false}}},
    {"addedFile",
     [](plotSettings &s, const fs::path &dir) {
         plotCurve flow;
         flow.kind = plotCurve::source::file;
         flow.text = (dir / "flow.csv").string();
         s.curves = {flow};
     },
     {{"temp_C", false}, {"flow_in", false}}},
    // The user's own title is the user's enhanced text: T with a subscript in.
    {"usersOwnTitle",
     [](plotSettings &s, const fs::path &) {
         s.seriesLooks = {curveLook()};
         s.seriesLooks[0].title = "T_{in}";
     },
     {{"Tin", true}}},
};

INSTANTIATE_TEST_SUITE_P(gnuplot, headerKeyGnuplot, ::testing::ValuesIn(headerCases),
                         [](const ::testing::TestParamInfo<headerCase> &info) { return std::string(info.param.name); });

} // namespace
