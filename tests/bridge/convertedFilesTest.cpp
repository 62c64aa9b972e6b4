// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every data file of a plot that gnuplot would read wrong, the form's and
// each added curve's, is read from one converted copy: asked for once a
// file and Plot with what it changes, named in the plot line wherever the
// file is read, and said once; a copy that could not be made leaves the
// file as it is, with why.
#include "bridgeFixture.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <utility>

namespace {

struct copiesFixture : bridgeFixture {
    copiesFixture()
    {
        write("mac.dat", "t v\r1 2\r2 4\r");
        // Windows' Latin-1, its first column the tic labels.
        write("cities.dat", "Stadt Wert Zahl\nM\xfcnchen 1 4\n\x93K\xf6ln\x94 2 5\n");
        write("old.csv", "Gr\xf6\xdf"
                         "e,v\r1,2\r2,3\r");
        write("plain.dat", "1 1\n2 2\n");
        bridge.setDataFileCopier([this](const std::string &path, const dataFileLayout::conversion &what) {
            asked.emplace_back(relative(path), what);
            return failing ? std::string() : "/cache/" + relative(path);
        });
        applySettings(bridge, {{"setPlotFileFlag", "1"}, {"setPlotFilename", gnuplot.dir() + "/mac.dat"}});
    }
    void write(const std::string &name, const std::string &contents) const
    {
        std::ofstream(gnuplot.dir() + "/" + name, std::ios::binary) << contents;
    }
    std::string relative(std::string text) const
    {
        for (std::string::size_type at; (at = text.find(gnuplot.dir() + "/")) != std::string::npos;)
            text.erase(at, gnuplot.dir().size() + 1);
        return text;
    }
    void addFile(const std::string &name, int y = plotCurve::detected)
    {
        plotSettings s = bridge.settings();
        plotCurve curve;
        curve.kind = plotCurve::source::file;
        curve.text = gnuplot.dir() + "/" + name;
        curve.yColumn = y;
        s.curves.push_back(curve);
        bridge.setSettings(s);
    }
    // What one Plot sends.
    std::string plotted()
    {
        const std::size_t before = piped().size();
        bridge.doPlot();
        return relative(piped().substr(before));
    }

    std::vector<std::pair<std::string, dataFileLayout::conversion>> asked;
    bool failing = false;
};

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

using conversion = dataFileLayout::conversion;

TEST(convertedFiles, everyFileCurveIsReadFromItsCopy)
{
    copiesFixture f;
    f.addFile("mac.dat");
    f.addFile("cities.dat");
    f.addFile("cities.dat", 3);
    f.addFile("old.csv");
    f.addFile("plain.dat");
    const std::string sent = f.plotted();
    // Its tic labels are drawn from the copy in UTF-8, which x11 draws
    // only with a font of many character sets.
    EXPECT_EQ(sent, "set xlabel\nset ylabel\nset zlabel\nset output\nset encoding utf8\n"
                    "set terminal x11 font 'mbfont:-misc-fixed-medium-r-semicondensed--13-*,*-medium-r-normal--14-*,"
                    "*-medium-r-normal--16-*'\nset size \nset title\nset datafile separator comma\n"
                    "set table $tabor_curve5 separator whitespace\n"
                    "plot '/cache/old.csv' skip 1 using (strcol(1) eq \"\" ? \"-\" : strcol(1)):"
                    "(strcol(2) eq \"\" ? \"-\" : strcol(2)) with table\nunset table\n"
                    "set datafile separator whitespace\n"
                    "plot '/cache/mac.dat' skip 1 title 'v' noenhanced with points, "
                    "'/cache/mac.dat' skip 1 using 1:2 title 'v' noenhanced with points, "
                    "'/cache/cities.dat' skip 1 using 0:2:xtic(1) title 'Wert' noenhanced with points, "
                    "'/cache/cities.dat' skip 1 using 0:3:xtic(1) title 'Zahl' noenhanced with points, "
                    "$tabor_curve5 using 1:2 title 'v' noenhanced with points, "
                    "'plain.dat' using 1:2 with points\n");
    // One copy a file, with what it changes; none of a file read right.
    EXPECT_EQ(f.asked, (std::vector<std::pair<std::string, conversion>>{{"mac.dat", {true, false}},
                                                                        {"cities.dat", {false, true}},
                                                                        {"old.csv", {true, true}}}));
    const std::string said = f.relative(f.echoed());
    EXPECT_EQ(occurrences(said, "its copy with line feeds is plotted, /cache/mac.dat,"), 1u) << said;
    EXPECT_EQ(occurrences(said, "its copy with line feeds is plotted, /cache/old.csv,"), 1u) << said;
    EXPECT_EQ(occurrences(said, "cities.dat is not written in UTF-8: its text is read as Latin-1"), 1u) << said;
    EXPECT_EQ(occurrences(said, "old.csv is not written in UTF-8"), 1u) << said;
    EXPECT_EQ(occurrences(said, "not written in UTF-8"), 2u) << said;
    // Asked again at the next Plot, so that the copies follow the files.
    f.plotted();
    EXPECT_EQ(f.asked.size(), 6u);
}

TEST(convertedFiles, aCopyThatCannotBeMadeLeavesTheFileWithWhy)
{
    copiesFixture f;
    f.failing = true;
    applySettings(f.bridge, {{"setPlotFilename", f.gnuplot.dir() + "/plain.dat"}});
    f.addFile("cities.dat");
    f.addFile("mac.dat");
    const std::string sent = f.plotted();
    EXPECT_NE(sent.find("plot 'plain.dat' with points, 'cities.dat' skip 1 using 0:2:xtic(1) title 'Wert' noenhanced "
                        "with "
                        "points, 'mac.dat' skip 1 using 1:2 title 'v' noenhanced with points\n"),
              std::string::npos)
        << sent;
    const std::string said = f.relative(f.echoed());
    EXPECT_NE(said.find("cities.dat is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("mac.dat's lines end in a carriage return alone"), std::string::npos) << said;
    EXPECT_EQ(f.asked.size(), 2u);
}

TEST(convertedFiles, aFileReadRightAsksForNoCopy)
{
    copiesFixture f;
    applySettings(f.bridge, {{"setPlotFilename", f.gnuplot.dir() + "/plain.dat"}});
    f.write("utf8.dat", "Stadt Wert\nM\xc3\xbcnchen 1\n");
    f.addFile("utf8.dat");
    const std::string sent = f.plotted();
    EXPECT_TRUE(f.asked.empty());
    // UTF-8 tic labels need the encoding all the same.
    EXPECT_NE(sent.find("set encoding utf8\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find(", 'utf8.dat' skip 1 using 0:2:xtic(1) title 'Wert' noenhanced "
                        "with points\n"),
              std::string::npos)
        << sent;
}

} // namespace
