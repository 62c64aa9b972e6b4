// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fit reads a data file exactly as Plot reads it: a file whose lines end
// in a carriage return alone, or whose text is Latin-1, from the copy that
// the bridge's copier makes, asked for once a fit, and said as Plot says
// it; a copy that cannot be made leaves the file as it is, with why.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "fitComposer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using conversion = dataFileLayout::conversion;

struct copyCase {
    const char *name;
    std::string file;
    std::string bytes;
    // The copier makes none.
    bool failing;
    conversion asked;
    // What gnuplot receives, with <dir> for the test's folder.
    std::string sent;
    // What is said once in the echo, with <dir> for the test's folder.
    std::string said;
};

void PrintTo(const copyCase &c, std::ostream *os) { *os << c.name; }

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

const std::string fitHead =
    "set fit nologfile errorvariables covariancevariables\n"
    "if (!exists(\"tabor_fit_user_limit\")) tabor_fit_user_limit = exists(\"FIT_LIMIT\") ? FIT_LIMIT : 0\n"
    "set fit limit (tabor_fit_user_limit > 0 ? tabor_fit_user_limit : 1e-14)\n"
    "set datafile separator whitespace\n"
    "set xdata\n"
    "m = 1\n"
    "q = 1\n";

const copyCase copyCases[] = {
    {"carriageReturnsAlone",
     "mac.dat",
     "x y\r0 1\r1 3\r2 5\r",
     false,
     {true, false},
     fitHead + "fit [x=*:*] m*x + q '/cache/mac.dat' skip 1 using 1:2 via m,q\n",
     "which gnuplot reads as one line: its copy with line feeds is plotted, /cache/mac.dat, removed when Tabor ends."},
    {"latin1Text",
     "gewicht.dat",
     "Gr\xf6\xdf"
     "e Gewicht\n0 1\n1 3\n2 5\n",
     false,
     {false, true},
     fitHead + "fit [x=*:*] m*x + q '/cache/gewicht.dat' skip 1 using 1:2 via m,q\n",
     "<dir>/gewicht.dat is not written in UTF-8: its text is read as Latin-1 (Windows-1252) and drawn from a copy "
     "in UTF-8"},
    {"latin1WithCarriageReturnsAlone",
     "alt.csv",
     "Gr\xf6\xdf"
     "e,v\r0,1\r1,3\r2,5\r",
     false,
     {true, true},
     "set fit nologfile errorvariables covariancevariables\n"
     "if (!exists(\"tabor_fit_user_limit\")) tabor_fit_user_limit = exists(\"FIT_LIMIT\") ? FIT_LIMIT : 0\n"
     "set fit limit (tabor_fit_user_limit > 0 ? tabor_fit_user_limit : 1e-14)\n"
     "set datafile separator comma\n"
     "set xdata\n"
     "m = 1\n"
     "q = 1\n"
     "fit [x=*:*] m*x + q '/cache/alt.csv' skip 1 using 1:2 via m,q\n",
     "its copy with line feeds is plotted, /cache/alt.csv, removed when Tabor ends."},
    {"noCopyOfCarriageReturns",
     "mac.dat",
     "x y\r0 1\r1 3\r2 5\r",
     true,
     {true, false},
     fitHead + "fit [x=*:*] m*x + q '<dir>/mac.dat' skip 1 using 1:2 via m,q\n",
     "<dir>/mac.dat's lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one "
     "line; it is larger than 64 MiB or no copy could be written, and is plotted as it is."},
    {"noCopyOfLatin1",
     "gewicht.dat",
     "Gr\xf6\xdf"
     "e Gewicht\n0 1\n1 3\n2 5\n",
     true,
     {false, true},
     fitHead + "fit [x=*:*] m*x + q '<dir>/gewicht.dat' skip 1 using 1:2 via m,q\n",
     "<dir>/gewicht.dat is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB or no "
     "copy in UTF-8 could be written"},
};

class fitCopies : public ::testing::TestWithParam<copyCase>
{
};

TEST_P(fitCopies, areReadAsPlotReadsThem)
{
    const copyCase &c = GetParam();
    bridgeFixture f;
    const std::string dir = f.gnuplot.dir();
    std::ofstream(dir + "/" + c.file, std::ios::binary) << c.bytes;
    std::vector<std::pair<std::string, conversion>> asked;
    f.bridge.setDataFileCopier([&](const std::string &path, const conversion &what) {
        asked.emplace_back(path, what);
        return c.failing ? std::string() : "/cache/" + path.substr(dir.size() + 1);
    });
    applySettings(f.bridge, {{"setPlotFileFlag", "1"}, {"setPlotFilename", dir + "/" + c.file}});
    const plotSettings read = f.bridge.filesRead(f.bridge.settings());
    const dataReading reading = commandComposer::reading(read, 0);
    fitRequest request;
    request.model = "m*x + q";
    request.dataFile = reading.file;
    request.columns = reading.columns;
    request.skip = reading.skip;
    request.setup = reading.setup;
    request.parameters = {{"m", 1, false}, {"q", 1, false}};
    request.serial = 1;
    std::string why;
    ASSERT_TRUE(f.bridge.doFit(request, why)) << why;

    EXPECT_EQ(asked, (std::vector<std::pair<std::string, conversion>>{{dir + "/" + c.file, c.asked}}));
    EXPECT_EQ(f.piped(), replaced(c.sent, "<dir>", dir));
    const std::string echoed = f.echoed();
    EXPECT_EQ(occurrences(echoed, replaced(c.said, "<dir>", dir)), 1u) << echoed;
    // Said before the fit's line, as Plot says it before its own.
    EXPECT_LT(echoed.find(replaced(c.said, "<dir>", dir)), echoed.find("fit [x="));
}

INSTANTIATE_TEST_SUITE_P(files, fitCopies, ::testing::ValuesIn(copyCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A file that gnuplot reads right asks for no copy and is fitted as it is,
// saying nothing of copies.
TEST(fitCopies, aPlainFileAsksForNoCopy)
{
    bridgeFixture f;
    const std::string path = f.gnuplot.dir() + "/plain.dat";
    std::ofstream(path, std::ios::binary) << "0 1\n1 3\n2 5\n";
    int asked = 0;
    f.bridge.setDataFileCopier([&asked](const std::string &, const conversion &) {
        ++asked;
        return std::string("/cache/plain.dat");
    });
    applySettings(f.bridge, {{"setPlotFileFlag", "1"}, {"setPlotFilename", path}});
    const dataReading reading = commandComposer::reading(f.bridge.filesRead(f.bridge.settings()), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(reading.file, path);
    EXPECT_TRUE(reading.setup.diagnostics().empty());
}

} // namespace
