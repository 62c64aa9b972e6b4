// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every line form an export sends, read by Debian's gnuplot 5.4.
#include "bridgeFixture.h"
#include "compose/fittedDecay.h"
#include "curveClause.h"
#include "figureKinds.h"
#include "exportCases.h"
#include "gnuplotString.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// Nothing on gnuplot's standard error but the markers, and the file made.
class realExport : public ::testing::TestWithParam<terminalCase>
{
};

TEST_P(realExport, isAcceptedAndMakesTheFile)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    const terminalCase &c = GetParam();
    std::ofstream(gnuplot.dir() + "/data.dat") << "1 1\n2 4\n3 9\n";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setSettings(plotSettings::defaults());
    applySettings(bridge, {{"setTerminal", "svg"},
                           {"setPlotFileFlag", "1"},
                           {"setPlotFilename", gnuplot.dir() + "/data.dat"},
                           {"setPlotFuncFlag", "1"},
                           {"setPlotFunction", "x**2"},
                           {"setTitle", "Squares"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string temporary = gnuplot.dir() + "/.out.tabor-1-1";
    ASSERT_TRUE(bridge.doExport(c.request, driverNamed(c.request.format.c_str(), c.terminal), temporary, 1));
    bridge.doRawCommand("print GPVAL_TERM");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\nsvg\n");
    EXPECT_GT(std::filesystem::file_size(temporary), 1000u);
    // gnuplot 5.4's finished file ends as the driver's row says; cut short, it does not.
    const std::string made = readFile(temporary);
    const exportFormat::driver &driver = driverNamed(c.request.format.c_str(), c.terminal);
    EXPECT_TRUE(exportFormat::isFinished(driver, made));
    EXPECT_FALSE(exportFormat::isFinished(driver, made.substr(0, made.size() / 2)));
}

INSTANTIATE_TEST_SUITE_P(export, realExport, ::testing::ValuesIn(terminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A fitted curve with its band, residuals' panel and results: every
// format takes the multiplot quietly and makes its file.
class realExportOfAFit : public ::testing::TestWithParam<terminalCase>
{
};

TEST_P(realExportOfAFit, isAcceptedWithItsFigure)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    const terminalCase &c = GetParam();
    const fittedDecay decay;
    std::ofstream(gnuplot.dir() + "/decay.dat") << decay.data();
    plotSettings s = decay.form(gnuplot.dir() + "/decay.dat", fitFigure::band::prediction, true, true);
    s.terminal = "svg";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setSettings(s);
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string temporary = gnuplot.dir() + "/.out.tabor-1-1";
    ASSERT_TRUE(bridge.doExport(c.request, driverNamed(c.request.format.c_str(), c.terminal), temporary, 1));
    bridge.doRawCommand("print GPVAL_TERM");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\nsvg\n") << echo.str();
    EXPECT_NE(echo.str().find("unset multiplot"), std::string::npos) << echo.str();
    EXPECT_TRUE(exportFormat::isFinished(driverNamed(c.request.format.c_str(), c.terminal), readFile(temporary)));
}

INSTANTIATE_TEST_SUITE_P(export, realExportOfAFit, ::testing::ValuesIn(terminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Why millimetres are sent as centimetres.
TEST(realExportUnits, gnuplotTakesNoMillimetres)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set terminal pdfcairo size 85mm,60mm");
    bridge.closeGnuPipe();
    EXPECT_NE(gnuplot.errors().find("size requires two numbers"), std::string::npos) << gnuplot.errors();
}

// A print file that a raw command chose stays the user's: the markers
// reach standard error without it.
TEST(realExportMarkers, leaveTheUsersPrintFileAlone)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFuncPlotType", "plot"},
                           {"setFuncStyleType", "lines"},
                           {"setTerminal", "svg"},
                           {"setPlotFuncFlag", "1"},
                           {"setPlotFunction", "sin(x)"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string printed = gnuplot.dir() + "/printed.txt";
    bridge.doRawCommand("set print " + gnuplotString::quoted(printed));
    bridge.doRawCommand("print 'before'");
    const exportRequest request = asked("SVG", 400, 300, exportUnit::pixels);
    ASSERT_TRUE(bridge.doExport(request, driverNamed("SVG", "svg"), gnuplot.dir() + "/.a.svg.tabor-1-1", 1));
    bridge.doRawCommand("print 'after'");
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\n");
    EXPECT_EQ(readFile(printed), "before\nafter\n");
}

// A user's own point size, as gnuplot tells it, before an export.
struct keptCase {
    const char *name;
    const char *raw;
    const char *shown;
    exportRequest request;
    const char *terminal;
};

void PrintTo(const keptCase &c, std::ostream *os) { *os << c.name; }

class aUsersPointSize : public ::testing::TestWithParam<keptCase>
{
};

// Measured on gnuplot 5.4: an export to png, which then took its points
// from set pointsize and set it to 1 after, left the next Plot drawing
// them smaller than before.
TEST_P(aUsersPointSize, drawsTheNextPlotAsBeforeTheExport)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const keptCase &c = GetParam();
    standInGnuplot gnuplot{standInGnuplot::real{}};
    std::ofstream(gnuplot.dir() + "/data.dat") << "1 1\n2 4\n3 9\n";
    const std::string next = gnuplot.dir() + "/next.pbm";
    std::string drawn[2];
    for (int exported = 0; exported < 2; ++exported) {
        gnuBridge bridge;
        std::ostringstream echo;
        bridge.setEchoStream(echo);
        applySettings(bridge, {{"setFilePlotType", "plot"},
                               {"setFileStyleType", "points"},
                               {"setPlotFileFlag", "1"},
                               {"setPlotFilename", gnuplot.dir() + "/data.dat"},
                               {"setTerminal", "pbm"},
                               {"setOutput", next}});
        ASSERT_TRUE(bridge.openGnuPipe());
        bridge.doRawCommand(c.raw);
        if (exported) {
            ASSERT_TRUE(bridge.doExport(c.request, driverNamed("PNG", c.terminal), gnuplot.dir() + "/.t", 1));
        }
        bridge.doPlot();
        bridge.doRawCommand("show pointsize");
        bridge.closeGnuPipe();
        drawn[exported] = readFile(next);
    }
    EXPECT_GT(drawn[0].size(), 1000u);
    EXPECT_TRUE(drawn[0] == drawn[1]);
    const std::string shown = std::string("\n\tpointsize is ") + c.shown + "\n\n";
    EXPECT_EQ(gnuplot.errors(), shown + "tabor-export-begin 1\ntabor-export-done 1\n" + shown);
}

const keptCase keptCases[] = {
    {"pngAtPrintResolution", "set pointsize 3", "3", asked("PNG", 9, 6, exportUnit::centimetres, 300), "png"},
    {"pngInPixels", "set pointsize 0.5", "0.5", asked("PNG", 1024, 768, exportUnit::pixels), "png"},
    {"pngcairo", "set pointsize 2.25", "2.25", asked("PNG", 9, 6, exportUnit::centimetres, 300), "pngcairo"},
};

INSTANTIATE_TEST_SUITE_P(export, aUsersPointSize, ::testing::ValuesIn(keptCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Why a curve's own size is multiplied on the plot line: measured on
// gnuplot 5.4 and 6.0, a clause's ps replaces set pointsize rather than
// scaling it, and png takes no pointscale.
TEST(realPngPoints, aClausesSizeReplacesTheSettingAndPngTakesNoPointscale)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    ASSERT_TRUE(bridge.openGnuPipe());
    auto draw = [&](const std::string &name, const char *setting, const char *clause) {
        std::string file = gnuplot.dir() + "/" + name + ".png";
        bridge.doRawCommand("set terminal png size 160,120; set output " + gnuplotString::quoted(file) +
                            "; set pointsize " + setting + "; plot '+' using 1:1 with points pt 7" + clause +
                            "; set output");
        return file;
    };
    const std::string ownTwo = draw("ownTwo", "1", " ps 2");
    const std::string ownTwoBesideThree = draw("ownTwoBesideThree", "3", " ps 2");
    const std::string settingTwo = draw("settingTwo", "2", "");
    const std::string settingThree = draw("settingThree", "3", "");
    bridge.closeGnuPipe();
    ASSERT_EQ(gnuplot.errors(), "");
    EXPECT_TRUE(readFile(ownTwo) == readFile(ownTwoBesideThree));
    EXPECT_TRUE(readFile(ownTwo) == readFile(settingTwo));
    EXPECT_FALSE(readFile(settingTwo) == readFile(settingThree));

    standInGnuplot refusing{standInGnuplot::real{}};
    gnuBridge again;
    again.setEchoStream(echo);
    ASSERT_TRUE(again.openGnuPipe());
    again.doRawCommand("set terminal png pointscale 2");
    again.closeGnuPipe();
    EXPECT_NE(refusing.errors().find("unrecognized terminal option"), std::string::npos) << refusing.errors();
}

class realExportPoints : public ::testing::TestWithParam<curveClause::style>
{
};

// Every style a curve may choose, with a size of its own and without,
// on the form's data file and a function, exported by png with the sizes
// on its plot line: accepted without a word.
TEST_P(realExportPoints, everyStyleTakesItsSizeSilently)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const curveClause::style &style = GetParam();
    standInGnuplot gnuplot{standInGnuplot::real{}};
    std::ofstream(gnuplot.dir() + "/data.dat") << "1 1\n2 4\n3 9\n";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setSettings(plotSettings::defaults());
    applySettings(bridge, {{"setTerminal", "svg"},
                           {"setPlotFileFlag", "1"},
                           {"setPlotFilename", gnuplot.dir() + "/data.dat"},
                           {"setPlotFuncFlag", style.dataOnly ? "0" : "1"},
                           {"setPlotFunction", "x+2"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    std::string expected;
    int serial = 0;
    for (const char *size : {"", "1.5"}) {
        plotSettings s = bridge.settings();
        curveLook look;
        look.style = style.word;
        look.pointSize = size;
        s.seriesLooks = {look};
        s.functionLook = look;
        bridge.setSettings(s);
        ++serial;
        const std::string made = gnuplot.dir() + "/.t" + std::to_string(serial);
        ASSERT_TRUE(
            bridge.doExport(asked("PNG", 9, 6, exportUnit::centimetres, 300), driverNamed("PNG", "png"), made, serial));
        expected +=
            "tabor-export-begin " + std::to_string(serial) + "\ntabor-export-done " + std::to_string(serial) + "\n";
    }
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), expected) << echo.str();
    for (int made = 1; made <= serial; ++made) {
        EXPECT_TRUE(exportFormat::isFinished(driverNamed("PNG", "png"),
                                             readFile(gnuplot.dir() + "/.t" + std::to_string(made))));
    }
    // 1.5 points at 300 dpi; a style without points takes no size.
    EXPECT_EQ(echo.str().find(" ps 6.25") != std::string::npos, style.points) << echo.str();
}

// The figures, which draw from columns of their own, have tests of their own.
std::vector<curveClause::style> lineStyles()
{
    std::vector<curveClause::style> styles;
    for (const curveClause::style &style : curveClause::styles())
        if (!figureKinds::find(style.word))
            styles.push_back(style);
    return styles;
}

INSTANTIATE_TEST_SUITE_P(export, realExportPoints, ::testing::ValuesIn(lineStyles()),
                         [](const auto &info) { return std::string(info.param.word); });

class realExportFigures : public ::testing::TestWithParam<figureKinds::row>
{
};

// The form's own data file drawn as each figure, exported as a PDF:
// accepted without a word, the file finished.
TEST_P(realExportFigures, theFormsOwnFigureExportsSilently)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    // A grid of x y z rows for a heat map or contour lines.
    std::ofstream(gnuplot.dir() + "/data.dat")
        << (figureKinds::fromGrid(GetParam().what) ? "0 0 1\n1 0 2\n\n0 1 3\n1 1 4\n"
                                                   : "name low high\nfirst 1 2\nsecond 2 3\nthird 3 5\nfourth 2 4\n");
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setSettings(plotSettings::defaults());
    applySettings(bridge,
                  {{"setTerminal", "svg"}, {"setPlotFileFlag", "1"}, {"setPlotFilename", gnuplot.dir() + "/data.dat"}});
    plotSettings s = bridge.settings();
    curveLook look;
    look.style = GetParam().word;
    look.yError = {errorColumns::kind::lowHigh, 0, 2, 3};
    s.seriesLooks = {look};
    bridge.setSettings(s);
    ASSERT_TRUE(bridge.openGnuPipe());
    const std::string made = gnuplot.dir() + "/.figure.pdf";
    ASSERT_TRUE(bridge.doExport(asked("PDF", 9, 6, exportUnit::centimetres), driverNamed("PDF", "pdfcairo"), made, 1));
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\n") << echo.str();
    EXPECT_NE(echo.str().find(GetParam().what == figureKinds::kind::histogram ? "boxxyerror" : "with "),
              std::string::npos);
    if (figureKinds::fromGrid(GetParam().what)) {
        EXPECT_NE(echo.str().find("splot '" + gnuplot.dir() + "/data.dat' using 1:2:3 with "), std::string::npos)
            << echo.str();
    }
    EXPECT_TRUE(exportFormat::isFinished(driverNamed("PDF", "pdfcairo"), readFile(made)));
}

INSTANTIATE_TEST_SUITE_P(export, realExportFigures, ::testing::ValuesIn(figureKinds::kinds()),
                         [](const auto &info) { return std::string(info.param.word); });

// Why an export leaves the output closed rather than opening again the
// one a raw command had set: measured on gnuplot 5.4 and 6.0, setting an
// output again empties the file, and the export's closing has finished it.
TEST(realExportOutput, aUsersOutputIsLeftWholeAndClosed)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    standInGnuplot gnuplot{standInGnuplot::real{}};
    const std::string mine = gnuplot.dir() + "/mine.txt";
    const std::string alone = gnuplot.dir() + "/alone.txt";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFuncPlotType", "plot"},
                           {"setFuncStyleType", "lines"},
                           {"setTerminal", "svg"},
                           {"setPlotFuncFlag", "1"},
                           {"setPlotFunction", "sin(x)"}});
    ASSERT_TRUE(bridge.openGnuPipe());
    bridge.doRawCommand("set terminal dumb; set output " + gnuplotString::quoted(alone) + "; plot x; set output");
    bridge.doRawCommand("set terminal dumb; set output " + gnuplotString::quoted(mine) + "; plot x");
    ASSERT_TRUE(bridge.doExport(asked("SVG", 400, 300, exportUnit::pixels), driverNamed("SVG", "svg"),
                                gnuplot.dir() + "/.a.svg.tabor-1-1", 1));
    bridge.doRawCommand("print GPVAL_OUTPUT");
    const std::string kept = gnuplot.dir() + "/kept.txt";
    bridge.doRawCommand("set terminal dumb; set output " + gnuplotString::quoted(kept) + "; plot x");
    bridge.doRawCommand("set output " + gnuplotString::quoted(kept));
    bridge.closeGnuPipe();
    EXPECT_EQ(gnuplot.errors(), "tabor-export-begin 1\ntabor-export-done 1\n\n");
    EXPECT_GT(readFile(alone).size(), 500u);
    EXPECT_EQ(readFile(mine), readFile(alone));
    EXPECT_EQ(readFile(kept), "");
}

bool hasTool(const char *tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// How much ink a picture holds: the darkness of all its pixels added up,
// so that a line drawn with smoothed edges counts as what it covers.
double inkOf(const std::string &png)
{
    const std::string result = png + ".ink";
    std::system(
        ("convert '" + png + "' -colorspace gray -format '%[fx:w*h*(1-mean)]' info: > '" + result + "'").c_str());
    return std::atof(readFile(result).c_str());
}

struct lookCase {
    const char *name;
    const char *pngTerminal;
    const char *style;
    // The curve's own point size from the Curves dialog; empty for gnuplot's.
    const char *pointSize = "";
};

void PrintTo(const lookCase &c, std::ostream *os) { *os << c.name; }

class pngAndPdf : public ::testing::TestWithParam<lookCase>
{
};

// Measured on gnuplot 5.4: a PNG's markers were a third of the PDF's and
// its lines half as thick again.
TEST_P(pngAndPdf, drawTheSameInkAtTheSameResolution)
{
    ASSERT_TRUE(testGnuplot::installed() && hasTool("pdftoppm") && hasTool("convert"))
        << "the test needs gnuplot, pdftoppm and ImageMagick";
    const lookCase &c = GetParam();
    standInGnuplot gnuplot{standInGnuplot::real{}};
    std::ofstream(gnuplot.dir() + "/data.dat") << "1 2 0.5\n2 3 0.4\n3 2.5 0.6\n4 4 0.3\n5 3.5 0.5\n6 5 0.4\n";
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    applySettings(bridge, {{"setFilePlotType", "plot"},
                           {"setFileStyleType", c.style},
                           {"setTerminal", "svg"},
                           {"setPlotFileFlag", "1"},
                           {"setPlotFilename", gnuplot.dir() + "/data.dat"},
                           {"setXRangeStart", "0"},
                           {"setXRangeEnd", "7"},
                           {"setYRangeStart", "0"},
                           {"setYRangeEnd", "6"}});
    plotSettings sized = bridge.settings();
    if (*c.pointSize) {
        sized.seriesLooks = {curveLook()};
        sized.seriesLooks[0].pointSize = c.pointSize;
    }
    bridge.setSettings(sized);
    ASSERT_TRUE(bridge.openGnuPipe());
    // Only the curve's ink.
    bridge.doRawCommand("unset border; unset tics; unset key");
    const std::string pdf = gnuplot.dir() + "/a.pdf";
    const std::string png = gnuplot.dir() + "/a.png";
    ASSERT_TRUE(bridge.doExport(asked("PDF", 8.5, 6, exportUnit::centimetres), driverNamed("PDF", "pdfcairo"), pdf, 1));
    ASSERT_TRUE(
        bridge.doExport(asked("PNG", 8.5, 6, exportUnit::centimetres, 300), driverNamed("PNG", c.pngTerminal), png, 2));
    bridge.closeGnuPipe();
    ASSERT_EQ(gnuplot.errors(),
              "tabor-export-begin 1\ntabor-export-done 1\ntabor-export-begin 2\ntabor-export-done 2\n");
    ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile '" + pdf + "' '" + gnuplot.dir() + "/pdf'").c_str()), 0);
    const double inPdf = inkOf(gnuplot.dir() + "/pdf.png");
    const double inPng = inkOf(png);
    ASSERT_GT(inPdf, 300);
    EXPECT_NEAR(inPng / inPdf, 1.0, 0.1) << "PDF " << inPdf << ", PNG " << inPng;
}

// png draws error bars' caps and tics by the canvas's size, whatever the
// resolution, and lines whole pixels wide (measured at 300 dpi: 10 % more
// ink than the PDF's with 5.4, 27 % less with 6.0): only its points are
// compared.
const lookCase lookCases[] = {
    {"cairoPoints", "pngcairo", "points"},
    {"cairoLines", "pngcairo", "lines"},
    {"cairoErrorbars", "pngcairo", "errorbars"},
    {"gdPoints", "png", "points"},
    // A size of its own replaces gnuplot's on the plot line: png scales it there.
    {"cairoOwnPointSize", "pngcairo", "points", "2.5"},
    {"gdOwnPointSize", "png", "points", "2.5"},
};

INSTANTIATE_TEST_SUITE_P(export, pngAndPdf, ::testing::ValuesIn(lookCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What a file draws, without the moment it was made at: a PDF as its
// page rendered, since cairo 1.18 (gnuplot 6.0 of Debian 13) keeps the
// date in a compressed object; other files with their date lines left out.
std::string drawing(const std::string &file)
{
    const std::string text = readFile(file);
    if (text.rfind("%PDF", 0) == 0 &&
        std::system(("pdftoppm -r 72 -png -singlefile '" + file + "' '" + file + "-page'").c_str()) == 0)
        return readFile(file + "-page.png");
    static const std::regex date("CreationDate[^\n]*");
    return std::regex_replace(text, date, "");
}

class afterAnExport : public ::testing::TestWithParam<terminalCase>
{
};

// Measured on gnuplot 5.4: pngcairo kept the export's line width, point
// scale and font for its next use, whatever terminal was in force.
TEST_P(afterAnExport, theExportsTerminalDrawsAsBefore)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const terminalCase &c = GetParam();
    standInGnuplot gnuplot{standInGnuplot::real{}};
    const std::string later = gnuplot.dir() + "/later";
    // The form's terminal at the export: the export's own, or another.
    for (const char *atExport : {c.terminal, "svg"}) {
        std::string drawn[2];
        for (int exported = 0; exported < 2; ++exported) {
            gnuBridge bridge;
            std::ostringstream echo;
            bridge.setEchoStream(echo);
            applySettings(bridge, {{"setFuncPlotType", "plot"},
                                   {"setFuncStyleType", "linespoints"},
                                   {"setPlotFuncFlag", "1"},
                                   {"setPlotFunction", "sin(x)"},
                                   {"setTitle", "Sine"},
                                   {"setTerminal", atExport},
                                   {"setOutput", gnuplot.dir() + "/first"}});
            ASSERT_TRUE(bridge.openGnuPipe());
            bridge.doPlot();
            if (exported) {
                ASSERT_TRUE(bridge.doExport(c.request, driverNamed(c.request.format.c_str(), c.terminal),
                                            gnuplot.dir() + "/.t", 1));
            }
            applySettings(bridge, {{"setTerminal", c.terminal}, {"setOutput", later}});
            bridge.doPlot();
            bridge.closeGnuPipe();
            drawn[exported] = drawing(later);
        }
        EXPECT_GT(drawn[0].size(), 1000u) << atExport;
        EXPECT_TRUE(drawn[0] == drawn[1]) << "the form's terminal at the export: " << atExport;
    }
}

INSTANTIATE_TEST_SUITE_P(export, afterAnExport, ::testing::ValuesIn(terminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
