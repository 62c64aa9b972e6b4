// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key the real gnuplot draws for a curve read from a converted copy:
// the texts of an svg picture are those of the same plot of the file
// written right (which needs no copy), with the original's name drawn
// literally and nothing of the copies' folder; standard error empty.
#include "bridgeFixture.h"
#include "dataFileText.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct keyCase {
    const char *name;
    // The file gnuplot would read wrong, and the same file written right.
    std::string wrong, right;
    std::function<void(plotSettings &)> fill;
    // What the key shows, literally, in one text of the picture.
    std::string key;
    // Sent before the plot, as a raw command would.
    std::string before = {};
};

void PrintTo(const keyCase &c, std::ostream *os) { *os << c.name; }

class copyKeyGnuplot : public ::testing::TestWithParam<keyCase>
{
protected:
    copyKeyGnuplot() : dir(fs::temp_directory_path() / ("taborCopyKey" + std::to_string(::getpid())))
    {
        for (const char *folder : {"wrong", "right", "copies"})
            fs::create_directories(dir / folder);
    }
    ~copyKeyGnuplot() override { fs::remove_all(dir); }

    // The texts of the picture gnuplot draws of what Plot sends, run in
    // folder; gnuplot's standard error goes to errors.
    std::vector<std::string> texts(const std::string &folder, bool withCopies, std::string &errors)
    {
        gnuBridge bridge;
        plotSettings s;
        s.plotFilename = "a_b^c.dat";
        s.filePlotType = "plot";
        s.fileStyleType = "points";
        s.terminal = "svg";
        s.output = (dir / "key.svg").string();
        s.plotFileFlag = 1;
        GetParam().fill(s);
        bridge.setSettings(s);
        const fs::path copies = dir / "copies";
        const fs::path from = dir / folder;
        if (withCopies)
            bridge.setDataFileCopier([copies, from](const std::string &file, const dataFileLayout::conversion &what) {
                std::string copy = (copies / fs::path(file).filename()).string();
                std::ofstream(copy, std::ios::binary)
                    << dataFileText::converted(readFile((from / file).string()), what);
                return copy;
            });
        // The files are named as the user gave them, from the folder they are in.
        const fs::path was = fs::current_path();
        fs::current_path(from);
        sent = bridge.composeFirstPlot().commands();
        fs::current_path(was);
        std::ofstream(dir / "script.gp") << GetParam().before << sent;
        const std::string command = "cd '" + from.string() + "' && " + testGnuplot::shellWord() + " '" +
                                    (dir / "script.gp").string() + "' 2> '" + (dir / "errors.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        errors = readFile((dir / "errors.txt").string());
        const std::string svg = readFile((dir / "key.svg").string());
        std::vector<std::string> found;
        const std::regex text("<text[^>]*>([^]*?)</text>");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        return found;
    }

    fs::path dir;
    std::string sent;
};

TEST_P(copyKeyGnuplot, isTheOriginals)
{
    for (const char *file : {"a_b^c.dat", "more.dat"}) {
        std::ofstream(dir / "wrong" / file, std::ios::binary) << GetParam().wrong;
        std::ofstream(dir / "right" / file, std::ios::binary) << GetParam().right;
    }
    std::string errors;
    const std::vector<std::string> right = texts("right", false, errors);
    EXPECT_EQ(errors, "") << sent;
    // Read as it is, the file is keyed by gnuplot itself.
    EXPECT_EQ(sent.find("title 'a_b^c.dat"), std::string::npos) << sent;
    const std::vector<std::string> copied = texts("wrong", true, errors);
    EXPECT_EQ(errors, "") << sent;
    ASSERT_NE(sent.find((dir / "copies").string()), std::string::npos) << sent;
    EXPECT_EQ(copied, right) << sent;
    // Enhanced text would split the name into pieces of other sizes.
    EXPECT_TRUE(std::any_of(copied.begin(), copied.end(), [](const std::string &t) {
        return t.find(GetParam().key) != std::string::npos;
    })) << sent;
    for (const std::string &t : copied)
        EXPECT_EQ(t.find("copies"), std::string::npos) << t;
}

const std::string crOnly = "1 2 3 0.1\r2 4 5 0.2\r3 6 7 0.3\r";
const std::string lineFeeds = "1 2 3 0.1\n2 4 5 0.2\n3 6 7 0.3\n";

const keyCase keyCases[] = {
    {"plainFile", crOnly, lineFeeds, [](plotSettings &) {}, "'a_b^c.dat'"},
    {"keyNotEnhanced", crOnly, lineFeeds, [](plotSettings &) {}, "'a_b^c.dat'", "set key noenhanced\n"},
    {"severalYColumns", crOnly, lineFeeds,
     [](plotSettings &s) {
         s.dataFile.yColumns = {2, 3};
     },
     "'a_b^c.dat'"},
    {"errorBars", crOnly, lineFeeds,
     [](plotSettings &s) {
         s.seriesLooks = {curveLook()};
         s.seriesLooks[0].yError = {errorColumns::kind::one, 4, 0, 0};
     },
     "'a_b^c.dat' using 1:2:4"},
    {"latin1RowLabels", "K\xf6ln 2\nBonn 3\n", "K\xc3\xb6ln 2\nBonn 3\n", [](plotSettings &) {},
     "'a_b^c.dat' using 0:2:xtic(1)"},
    {"latin1Header", "Stadt W\xe4rme\nK\xf6ln 2\nBonn 3\n", "Stadt W\xc3\xa4rme\nK\xc3\xb6ln 2\nBonn 3\n",
     [](plotSettings &) {}, "W\xc3\xa4rme"},
    {"surface", crOnly, lineFeeds, [](plotSettings &s) { s.filePlotType = "splot"; }, "'a_b^c.dat'"},
    {"addedFile", crOnly, lineFeeds,
     [](plotSettings &s) {
         plotCurve more;
         more.kind = plotCurve::source::file;
         more.text = "more.dat";
         more.look.yError = {errorColumns::kind::one, 4, 0, 0};
         s.curves = {more};
     },
     "'more.dat' using 1:2:4"},
};

INSTANTIATE_TEST_SUITE_P(gnuplot, copyKeyGnuplot, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<keyCase> &info) { return std::string(info.param.name); });

// An added file of another separator than the form's is read through a
// data block of its own; its key is the file's as gnuplot draws it when it reads the file
// itself, never the block's name.
TEST(copyKeyOfABlock, isTheFilesAsGnuplotKeysIt)
{
    const fs::path dir = fs::temp_directory_path() / ("taborBlockKey" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "semi.csv") << "1;2\n2;4\n3;9\n";
    std::ofstream(dir / "blanks.dat") << "1 1\n2 2\n";
    plotSettings s;
    s.plotFilename = "blanks.dat";
    s.filePlotType = "plot";
    s.fileStyleType = "points";
    s.terminal = "svg";
    s.output = (dir / "block.svg").string();
    s.plotFileFlag = 1;
    plotCurve semi;
    semi.kind = plotCurve::source::file;
    semi.text = "semi.csv";
    s.curves = {semi};
    gnuBridge bridge;
    bridge.setSettings(s);
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    const std::string sent = bridge.composeFirstPlot().commands();
    fs::current_path(was);
    ASSERT_NE(sent.find("$tabor_curve"), std::string::npos) << sent;
    std::ofstream(dir / "block.gp") << sent;
    std::ofstream(dir / "direct.gp") << "set terminal svg\nset output '" << (dir / "direct.svg").string()
                                     << "'\nset datafile separator ';'\nplot 'semi.csv' using 1:2\n";
    auto keys = [&](const char *script, const char *svg) {
        const std::string command = "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " " + script +
                                    " 2> '" + (dir / "errors.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(readFile((dir / "errors.txt").string()), "");
        const std::string picture = readFile((dir / svg).string());
        std::vector<std::string> found;
        const std::regex text("<text[^>]*>([^]*?)</text>");
        for (auto it = std::sregex_iterator(picture.begin(), picture.end(), text); it != std::sregex_iterator(); ++it)
            if (std::string((*it)[1]).find("semi") != std::string::npos ||
                std::string((*it)[1]).find("tabor") != std::string::npos)
                found.push_back((*it)[1]);
        return found;
    };
    const std::vector<std::string> direct = keys("direct.gp", "direct.svg");
    ASSERT_EQ(direct, std::vector<std::string>{"'semi.csv' using 1:2"});
    EXPECT_EQ(keys("block.gp", "block.svg"), direct) << sent;
    fs::remove_all(dir);
}

} // namespace
