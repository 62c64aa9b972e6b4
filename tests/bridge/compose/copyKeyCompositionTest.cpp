// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A curve read from a converted copy is keyed as gnuplot keys the
// original: the original's name with the clause's skip and using, in
// plain text; a title of its own, the header's or none is left as it is.
#include "commandComposer.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds settings whose data file is read through a converted copy, composes the plot and compares
// the last line of the stream with the expected text. Each table row makes its settings in a
// lambda, mostly by way of copied(), which sets up the form's own file, or addedFile(), which
// makes a further curve. The title is taken from the name the user gave, while the file that is
// opened is the copy, so an expected line shows both. gnuplot is not run here: only the text is
// checked.
const char *const crOnly = "1 2 3 0.1\r2 4 5 0.2\r3 6 7 0.3\r";

// Fills a plain plotSettings instead of starting from defaults(), so the expected lines rest on
// the members set here. The contents are sniffed from the string and need no file on disk.
plotSettings copied(const std::string &name, const std::string &contents, const std::string &plotType = "plot",
                    const dataFileOptions &choices = {})
{
    plotSettings s;
    s.plotFilename = name;
    s.filePlotType = plotType;
    s.fileStyleType = "lines";
    s.terminal = "x11";
    s.plotFileFlag = 1;
    // The same choices go to the settings and to the sniffer below, so that the layout describes
    // the columns the form asks for.
    s.dataFile = choices;
    s.dataLayout = dataFileSniffer::sniff(contents, true, choices);
    // The folder and prefix are spelled out again in the constant copies further down, from which
    // the expected lines are built; the two must stay equal.
    s.dataCopy = "/home/eva/.cache/Tabor/copies/1f2e-" + name;
    return s;
}

// An empty copy stands for a file that is read under its own name.
plotCurve addedFile(const std::string &name, const std::string &contents, const std::string &copy)
{
    plotCurve c;
    c.kind = plotCurve::source::file;
    c.text = name;
    c.layout = dataFileSniffer::sniff(contents, true);
    c.copy = copy;
    return c;
}

curveLook errorBars(int column)
{
    curveLook look;
    // Only the single column counts for this kind; the two zeros are the places of a low and a
    // high column. With column 4 the clause becomes using 1:2:4.
    look.yError = {errorColumns::kind::one, column, 0, 0};
    return look;
}

struct keyCase {
    const char *name;
    std::function<plotSettings()> settings;
    // The plot line.
    std::string expected;
};

// gtest finds this by the argument's type and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const keyCase &c, std::ostream *os) { *os << c.name; }

class copyKey : public ::testing::TestWithParam<keyCase>
{
};

TEST_P(copyKey, isTheOriginalsWhereGnuplotWouldShowTheCopy)
{
    // The search for the line break starts at size() - 2 to pass over the one that ends the
    // stream. In "a\nb\n" it starts at the b, finds the break at 1 and leaves "b\n".
    const std::string all = commandComposer::plot(GetParam().settings()).commands();
    // Without an output the plot line is the last.
    EXPECT_EQ(all.substr(all.rfind('\n', all.size() - 2) + 1), GetParam().expected) << all;
}

// Must be defined above the table: the expected strings are joined from it while the table is
// initialised, and that runs in the order of definition within the file.
const std::string copies = "/home/eva/.cache/Tabor/copies/1f2e-";

const keyCase keyCases[] = {
    {"plainFile", [] { return copied("decay.dat", "1 2\r2 4\r"); },
     "plot '" + copies + "decay.dat' title \"'decay.dat'\" noenhanced with lines\n"},
    {"severalYColumnsKeyOnlyTheFirstClause",
     [] {
         // The lambda is called on the spot to give the options as one argument. The second clause
         // names its file as '', which shows nothing of the copy's path, so it needs no title.
         return copied("f.dat", crOnly, "plot", [] {
             dataFileOptions o;
             o.yColumns = {2, 3};
             return o;
         }());
     },
     "plot '" + copies + "f.dat' title \"'f.dat'\" noenhanced with lines, '' using 1:3 with lines\n"},
    {"rowNumbersOnX",
     [] {
         return copied("f.dat", crOnly, "plot", [] {
             dataFileOptions o;
             // Column 0 is gnuplot's row number. With X taken from there, Y falls on column 1, and
             // the title repeats that using.
             o.xColumn = dataFileOptions::rowNumber;
             return o;
         }());
     },
     "plot '" + copies + "f.dat' using 0:1 title \"'f.dat' using 0:1\" noenhanced with lines\n"},
    {"errorBarsOfTheForm",
     [] {
         plotSettings s = copied("f.dat", crOnly);
         s.seriesLooks = {errorBars(4)};
         return s;
     },
     "plot '" + copies + "f.dat' using 1:2:4 title \"'f.dat' using 1:2:4\" noenhanced with yerrorlines\n"},
    {"aLookWithoutTitle",
     [] {
         plotSettings s = copied("f.dat", crOnly);
         // A look that differs from the default makes the composer write out using 1:2, which
         // plainFile leaves to gnuplot; the title has to follow with the same using.
         s.seriesLooks = {curveLook()};
         s.seriesLooks[0].colour = "#ff0000";
         return s;
     },
     "plot '" + copies + "f.dat' using 1:2 title \"'f.dat' using 1:2\" noenhanced with lines lc rgb '#ff0000'\n"},
    {"aTitleOfItsOwnIsKept",
     [] {
         plotSettings s = copied("f.dat", crOnly);
         s.seriesLooks = {curveLook()};
         // A title of the user's goes without noenhanced, so its marks still work as enhanced
         // text.
         s.seriesLooks[0].title = "mine";
         return s;
     },
     "plot '" + copies + "f.dat' using 1:2 title 'mine' with lines\n"},
    {"leftOutOfTheKeyStaysOut",
     [] {
         plotSettings s = copied("f.dat", crOnly);
         s.seriesLooks = {curveLook()};
         s.seriesLooks[0].inKey = false;
         return s;
     },
     "plot '" + copies + "f.dat' using 1:2 notitle with lines\n"},
    {"theHeadersTitleIsKept", [] { return copied("f.dat", "x y\r1 2\r2 4\r"); },
     "plot '" + copies + "f.dat' skip 1 title 'y' noenhanced with lines\n"},
    {"latin1TextsLabelTheRows", [] { return copied("cities.dat", "K\xf6ln 2\nBonn 3\n"); },
     "plot '" + copies +
         "cities.dat' using 0:2:xtic(1) title \"'cities.dat' using 0:2:xtic(1)\" noenhanced "
         "with lines\n"},
    {"surface", [] { return copied("f.dat", crOnly, "splot"); },
     "splot '" + copies + "f.dat' title \"'f.dat'\" noenhanced with lines\n"},
    {"surfaceOfTooFewColumnsWithHeader", [] { return copied("f.dat", "a b\r1 2\r2 3\r", "splot"); },
     "splot '" + copies + "f.dat' skip 1 title \"'f.dat' skip 1\" noenhanced with lines\n"},
    {"enhancedMarksInTheName", [] { return copied("a_b^c.dat", "1 2\r2 4\r"); },
     "plot '" + copies + "a_b^c.dat' title \"'a_b^c.dat'\" noenhanced with lines\n"},
    {"quoteInTheName", [] { return copied("it's.dat", "1 2\r2 4\r"); },
     "plot '" + copies + "it''s.dat' title \"'it''s.dat'\" noenhanced with lines\n"},
    {"nameReadAsAFileAfterDotSlash", [] { return copied("<odd.dat", "1 2\r2 4\r"); },
     "plot '" + copies + "<odd.dat' title \"'./<odd.dat'\" noenhanced with lines\n"},
    {"addedFileBesideAFunction",
     [] {
         plotSettings s = plotSettings::defaults();
         s.plotFuncFlag = 1;
         s.plotFunction = "sin(x)";
         s.curves = {addedFile("b.dat", "1 2\r2 4\r", "/c/b.dat")};
         return s;
     },
     "plot sin(x) with lines, '/c/b.dat' using 1:2 title \"'b.dat' using 1:2\" noenhanced with points\n"},
    {"addedFileWithErrorBarsAndHeader",
     [] {
         plotSettings s = copied("a.dat", "1 2\n2 4\n");
         // With the copy cleared the form's file is named directly and gets no title; just the two
         // added files are read from copies.
         s.dataCopy.clear();
         // The first file has a header, which gives the title 'y'; the second has none and falls
         // back to its name and using.
         s.curves = {addedFile("b.dat", "x y e\r1 2 0.1\r2 4 0.2\r", "/c/b.dat"),
                     addedFile("c.dat", "1 2 0.1\r2 4 0.2\r", "/c/c.dat")};
         s.curves[0].look = errorBars(3);
         s.curves[1].look = errorBars(3);
         return s;
     },
     "plot 'a.dat' with lines, '/c/b.dat' skip 1 using 1:2:3 title 'y' noenhanced with yerrorlines, "
     "'/c/c.dat' using 1:2:3 title \"'c.dat' using 1:2:3\" noenhanced with yerrorlines\n"},
    {"addedFileWithoutCopyKeepsGnuplotsKey",
     [] {
         plotSettings s = copied("a.dat", "1 2\n2 4\n");
         // The empty copy leaves c.dat under its own name, so gnuplot's own key is already right
         // and no title is written.
         s.curves = {addedFile("c.dat", "1 2 0.1\n2 4 0.2\n", "")};
         return s;
     },
     "plot 'a.dat' with lines, 'c.dat' using 1:2 with lines\n"},
};

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(composer, copyKey, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<keyCase> &info) { return std::string(info.param.name); });

} // namespace
