// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's answer to the terminal probe read into the terminals' names.
#include "terminalTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace {

// Checks how terminalTable reads terminal names out of what gnuplot wrote to its standard error. A
// case pairs such a text with the names expected from it; the table near the end feeds the cases,
// one at a time, to a single parameterized test that calls namesIn. The gnuplot lists are written
// once and used twice: marked() wraps them into an answer, and wordsOf() splits them into the
// expected names. A separate test pins the arguments that make gnuplot give such an answer, so the
// markers there and in marked() must change together.
struct answerCase {
    const char *name;
    std::string answer;
    // Empty when the answer holds no complete list, as in cutShort, and also when the list between
    // the markers is blank, as in emptyList; the cases do not tell the two apart.
    std::vector<std::string> names;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// answerCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const answerCase &c, std::ostream *os) { *os << c.name; }

// Needs no members: it only ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class terminalAnswer : public ::testing::TestWithParam<answerCase>
{
};

TEST_P(terminalAnswer, readsTheNamesInOrder) { EXPECT_EQ(terminalTable::namesIn(GetParam().answer), GetParam().names); }

// The list as gnuplot 5.4 and 6.0 print it, each on one line.
const std::string list54 =
    " cairolatex canvas cgm context domterm dpu414 dumb dxf emf epscairo epslatex epson_180dpi epson_60dpi "
    "epson_lx800 fig gif hp500c hpdj hpgl hpljii hppj jpeg lua mf mp nec_cp6 okidata pbm pcl5 pdfcairo pict2e png "
    "pngcairo postscript pslatex pstex pstricks sixelgd sixeltek starc svg tandy_60dpi tek40xx tek410x texdraw tikz "
    "tkcanvas unknown vttek wxt x11 xlib xterm \n";
// Against the 5.4 list this one gains block, kittycairo, kittygd and webp and lacks mf and mp.
// Both begin with a blank and end with a blank and a line end, which must not yield empty names.
// They stand above answerCases because objects in one source file are initialized in order, and
// the table reads them.
const std::string list60 =
    " block cairolatex canvas cgm context domterm dpu414 dumb dxf emf epscairo epslatex epson_180dpi epson_60dpi "
    "epson_lx800 fig gif hp500c hpdj hpgl hpljii hppj jpeg kittycairo kittygd lua nec_cp6 okidata pbm pcl5 pdfcairo "
    "pict2e png pngcairo postscript pslatex pstex pstricks sixelgd sixeltek starc svg tandy_60dpi tek40xx tek410x "
    "texdraw tikz tkcanvas unknown vttek webp wxt x11 xlib xterm \n";

// Splits at any run of white space, so " canvas png \n" gives canvas and png, and a blank text
// gives nothing.
std::vector<std::string> wordsOf(const std::string &list)
{
    std::istringstream words(list);
    // The default-constructed iterator marks the end of the stream. The braces pick the vector's
    // range constructor, as stream iterators cannot become strings.
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// Between the probe's markers, as its command has gnuplot say them.
std::string marked(const std::string &list) { return "tabor-terminals-begin\n" + list + "tabor-terminals-end\n"; }

TEST(terminalProbe, asksWithItsMarkersOnStandardError)
{
    // The whole command is one argument after -e. The order of the three printerr calls is what
    // puts the list between the markers.
    EXPECT_EQ(terminalTable::probeArguments(),
              std::vector<std::string>({"-d", "-e",
                                        "printerr 'tabor-terminals-begin'; printerr GPVAL_TERMINALS; "
                                        "printerr 'tabor-terminals-end'"}));
}

// What gnuplot wrote to its standard error for the probe's question
// without -d, so that the start-up files could speak: a ~/.gnuplot that
// prints, that fails, that sets the encoding from a locale gnuplot cannot
// use (LANG=xx_YY.UTF-8), that plots on x11 without a display, or that
// says the markers; GNUTERM=nonsense. With -d, only GNUTERM still speaks.
const answerCase answerCases[] = {
    {"quiet54", marked(list54), wordsOf(list54)},
    {"quiet60", marked(list60), wordsOf(list60)},
    {"initFilePrints54", "hello\n" + marked(list54), wordsOf(list54)},
    {"initFilePrints60", "hello\n" + marked(list60), wordsOf(list60)},
    {"initFileSetsAnUnknownTerminal54",
     "\nset terminal nonsense\n             ^\n\"/tmp/tp-measure/home/.gnuplot\" line 1: unknown or ambiguous "
     "terminal type; type just 'set terminal' for a list\n\n" +
         marked(list54),
     wordsOf(list54)},
    {"initFileSetsAnUnknownTerminal60",
     "\nset terminal nonsense\n             ^\n\"/tmp/tp-measure/home/.gnuplot\" line 1: warning: unknown or "
     "ambiguous terminal type; type 'set terminal' for a list\n" +
         marked(list60),
     wordsOf(list60)},
    {"initFileSetsAnUnknownOption54",
     "\nset nonsenseoption\n    ^\n\"/tmp/tp-measure/home/.gnuplot\" line 1: unrecognized option - see 'help "
     "set'.\n\n" +
         marked(list54),
     wordsOf(list54)},
    {"initFileSetsAnUnknownOption60",
     "\nset nonsenseoption\n    ^\n\"/tmp/tp-measure/home/.gnuplot\" line 1: unrecognized option - see 'help "
     "set'.\n\n" +
         marked(list60),
     wordsOf(list60)},
    {"unknownGnuterm54",
     "\nset term nonsense\n         ^\nline 0: unknown or ambiguous terminal type; type just 'set terminal' for a "
     "list\n\nWARNING: Error during initialization\n\n" +
         marked(list54),
     wordsOf(list54)},
    {"unknownGnuterm60",
     "\nset term nonsense\n         ^\nline 0: warning: unknown or ambiguous terminal type; type 'set terminal' "
     "for a list\n" +
         marked(list60),
     wordsOf(list60)},
    {"localeGnuplotCannotUse54",
     "\"/tmp/tp-measure/home/.gnuplot\" line 1: warning: Error converting locale \"(null)\" to codepage number\n" +
         marked(list54),
     wordsOf(list54)},
    {"localeGnuplotCannotUse60",
     "\"/tmp/tp-measure/home/.gnuplot\" line 1: warning: Error converting locale \"(null)\" to codepage number\n" +
         marked(list60),
     wordsOf(list60)},
    {"x11CannotOpenTheDisplay54", "\ngnuplot: unable to open display ':97'\ngnuplot: X11 aborted.\n" + marked(list54),
     wordsOf(list54)},
    {"x11CannotOpenTheDisplay60", "\ngnuplot: unable to open display ':97'\ngnuplot: X11 aborted.\n" + marked(list60),
     wordsOf(list60)},
    {"initFileSaysTheMarkers54", "tabor-terminals-begin\nWelcome\ntabor-terminals-end\n" + marked(list54),
     wordsOf(list54)},
    {"initFileSaysTheMarkers60", "tabor-terminals-begin\nWelcome\ntabor-terminals-end\n" + marked(list60),
     wordsOf(list60)},
    // The answer to the plain "print GPVAL_TERMINALS" is no longer taken.
    {"unmarkedList", list54, {}},
    {"unmarkedNoise", "Warning: could not open font\n" + list54, {}},
    // A complaint that a child wrote between the markers is left out.
    {"complaintAmidTheList",
     "tabor-terminals-begin\ngnuplot: unable to open display ':97'\n" + list54 + "tabor-terminals-end\n",
     wordsOf(list54)},
    {"asPrinted", marked(" cairolatex canvas png x11 \n"), {"cairolatex", "canvas", "png", "x11"}},
    {"tabsAndLineEnds", "tabor-terminals-begin\r\ndumb\tpng\r\nsvg\n\ntabor-terminals-end\r\n", {"dumb", "png", "svg"}},
    {"noLineEnd", "tabor-terminals-begin\nx11\ntabor-terminals-end", {"x11"}},
    {"nothing", "", {}},
    {"onlyBlanks", " \t\r\n ", {}},
    {"emptyList", marked(" \n"), {}},
    {"cutShort", "tabor-terminals-begin\n" + list54, {}},
    {"endBeforeBegin", "tabor-terminals-end\n x11 \ntabor-terminals-begin\n", {}},
    {"laterListCutShort", marked(" x11 ") + "tabor-terminals-begin\n png \n", {}},
    {"markerAmidALine", " tabor-terminals-begin x11\n png \ntabor-terminals-end\n", {}},
};
// The case name becomes the end of the test's name, as in
// answers/terminalAnswer.readsTheNamesInOrder/quiet54. GoogleTest therefore needs each one to be
// unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(answers, terminalAnswer, ::testing::ValuesIn(answerCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
