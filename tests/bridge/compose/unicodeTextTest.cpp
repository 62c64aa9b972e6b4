// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text beyond ASCII: the encoding line and x11's font, only where a text
// that gnuplot draws holds such a character.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Composes the commands for a plot's settings and compares the stretch from the output line to the
// size line with the text expected; no gnuplot is started. A case begins as the settings that
// sine() returns, which hold nothing beyond ASCII, and its change function then adds the text
// under test, through plotFile() where that text sits in a data file. An encoding line in the
// result can therefore come only from the change. The font is part of the expected terminal line
// where the terminal is a bare x11, and not where the user named a font or another terminal.
const std::string x11Font =
    " font 'mbfont:-misc-fixed-medium-r-semicondensed--13-*,*-medium-r-normal--14-*,*-medium-r-normal--16-*'";

// The function stays switched on in what this returns, so a case that adds a file or a curve draws
// it next to sin(x).
plotSettings sine(const std::string &terminal)
{
    plotSettings s;
    s.plotFunction = "sin(x)";
    s.funcPlotType = "plot";
    s.funcStyleType = "lines";
    s.plotFuncFlag = 1;
    s.terminal = terminal;
    return s;
}

// The form's data file read from the start head, from a copy.
void plotFile(plotSettings &s, const std::string &head)
{
    // The function's flag is left as it is, so the plot draws both the function and the file.
    s.plotFileFlag = 1;
    s.plotFilename = "cities.dat";
    s.filePlotType = "plot";
    s.fileStyleType = "points";
    s.dataLayout = dataFileSniffer::sniff(head, true);
    // The path is only named in the settings; no such file has to exist. It is set for ASCII data
    // too, so that a copy alone must not bring in the encoding line.
    s.dataCopy = "/cache/cities.dat";
}

struct unicodeCase {
    const char *name;
    // Runs after the terminal is set, on settings that are otherwise those of sine().
    std::function<void(plotSettings &)> change;
    std::string terminal;
    // The lines from the output line to the terminal line.
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it, a
// failing case would be shown as raw bytes.
void PrintTo(const unicodeCase &c, std::ostream *os) { *os << c.name; }

class unicodeText : public ::testing::TestWithParam<unicodeCase>
{
};

TEST_P(unicodeText, sendsTheEncodingOnlyForTextBeyondAscii)
{
    const unicodeCase &c = GetParam();
    plotSettings s = sine(c.terminal);
    c.change(s);
    const std::string sent = commandComposer::plot(s).commands();
    const std::string::size_type from = sent.find("set output");
    // The size line follows the terminal line directly, so the cut ends right after the terminal.
    // The label lines come before the output line and stay out of the comparison.
    const std::string::size_type to = sent.find("set size");
    ASSERT_NE(to, std::string::npos) << sent;
    EXPECT_EQ(sent.substr(from, to - from), c.expected);
}

const unicodeCase unicodeCases[] = {
    {"asciiIsTodaysStream", [](plotSettings &s) { s.yLabel = "Temperature (C)"; }, "x11",
     "set output\nset terminal x11\n"},
    {"degreeInTheYLabel", [](plotSettings &s) { s.yLabel = "Temperature (°C)"; }, "x11",
     "set output\nset encoding utf8\nset terminal x11" + x11Font + "\n"},
    {"umlautInTheTitleOnPostscript", [](plotSettings &s) { s.title = "Wärme"; }, "postscript eps",
     "set output\nset encoding utf8\nset terminal postscript eps\n"},
    {"greekInTheZLabelOnPngcairo", [](plotSettings &s) { s.zLabel = "Ω"; }, "pngcairo",
     "set output\nset encoding utf8\nset terminal pngcairo\n"},
    {"aFontTheUserChoseStays", [](plotSettings &s) { s.xLabel = "µm"; }, "x11 font 'helvetica,12'",
     "set output\nset encoding utf8\nset terminal x11 font 'helvetica,12'\n"},
    // The function and the file's name are the key's titles.
    {"theFunctionIsDrawnInTheKey", [](plotSettings &s) { s.plotFunction = "x title 'Länge'"; }, "x11",
     "set output\nset encoding utf8\nset terminal x11" + x11Font + "\n"},
    {"theFileNameIsDrawnInTheKey",
     [](plotSettings &s) {
         // The layout is left at its default, so the degree sign in the name is the only thing
         // that can call for the encoding.
         s.plotFileFlag = 1;
         s.plotFilename = "Messung-°C.dat";
         s.filePlotType = "plot";
         s.fileStyleType = "points";
     },
     "x11", "set output\nset encoding utf8\nset terminal x11" + x11Font + "\n"},
    // Tic labels that gnuplot reads from a file, a Latin-1 one from its
    // copy in UTF-8.
    {"ticLabelsOfALatin1File", [](plotSettings &s) { plotFile(s, "Stadt Wert\nM\xfcnchen 1\nK\xf6ln 2\n"); },
     "postscript", "set output\nset encoding utf8\nset terminal postscript\n"},
    {"ticLabelsOfAUtf8File", [](plotSettings &s) { plotFile(s, "Stadt Wert\nM\xc3\xbcnchen 1\nK\xc3\xb6ln 2\n"); },
     "dumb", "set output\nset encoding utf8\nset terminal dumb\n"},
    {"ticLabelsInAscii", [](plotSettings &s) { plotFile(s, "Stadt Wert\nBonn 1\nKoeln 2\n"); }, "dumb",
     "set output\nset terminal dumb\n"},
    {"aLatin1CommentIsNotDrawn",
     [](plotSettings &s) {
         // The byte beyond ASCII stands in the comment line only, and both columns are numbers, so
         // there are no tic labels to draw.
         plotFile(s, "# Me\xdf"
                     "ung\n1 2\n2 3\n");
     },
     "dumb", "set output\nset terminal dumb\n"},
    {"ticLabelsOfAnAddedFile",
     [](plotSettings &s) {
         // The form's own file stays unset here: the layout and the copy belong to the curve, so
         // the composer has to look through the added curves as well.
         plotCurve curve;
         curve.kind = plotCurve::source::file;
         curve.text = "cities.dat";
         curve.layout = dataFileSniffer::sniff("Stadt Wert\nM\xfcnchen 1\nK\xf6ln 2\n", true);
         curve.copy = "/cache/cities.dat";
         s.curves = {curve};
     },
     "pngcairo", "set output\nset encoding utf8\nset terminal pngcairo\n"},
    {"theTitleOfAnAddedCurve",
     [](plotSettings &s) {
         plotCurve curve;
         curve.text = "cos(x)";
         curve.look.title = "Länge";
         s.curves = {curve};
     },
     "x11", "set output\nset encoding utf8\nset terminal x11" + x11Font + "\n"},
    // The output's name is not drawn.
    {"anOutputNameIsNotText", [](plotSettings &s) { s.output = "/tmp/jürgen.ps"; }, "postscript",
     "set output '/tmp/jürgen.ps'\nset terminal postscript\n"},
};

// A case's name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(texts, unicodeText, ::testing::ValuesIn(unicodeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A header's names are the key's titles too.
TEST(unicodeText, aHeaderNameBeyondAsciiIsText)
{
    plotSettings s = sine("x11");
    // With the function off, the names from the file are the only texts left for the key.
    s.plotFuncFlag = 0;
    s.plotFileFlag = 1;
    s.plotFilename = "t.csv";
    s.filePlotType = "plot";
    s.fileStyleType = "lines";
    // The layout is filled in by hand, as the sniffer would for a comma file with one header line,
    // so the result rests on the column names alone.
    s.dataLayout.status = dataFileLayout::state::ok;
    s.dataLayout.split = dataFileLayout::separator::comma;
    s.dataLayout.header = true;
    s.dataLayout.skipLines = 1;
    s.dataLayout.columns = {{1, 1, "t", dataFileLayout::kind::number, {}},
                            {2, 1, "T/°C", dataFileLayout::kind::number, {}}};
    EXPECT_NE(commandComposer::plot(s).commands().find("set encoding utf8\nset terminal x11" + x11Font + "\n"),
              std::string::npos);
}

} // namespace
