// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Export composed, watched and finished without Qt: the lines gnuplot
// gets, the markers it prints back, and the PNG's resolution.
#include "bridgeFixture.h"
#include "exportCases.h"
#include "exportComposer.h"
#include "exportWatcher.h"
#include "pngResolution.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The composer tests start from this form and change their own copy. A function is drawn with
// linespoints, so the plot line has points to scale.
plotSettings sineOnScreen()
{
    plotSettings s = plotSettings::defaults();
    s.plotFunction = "sin(x)";
    s.funcStyleType = "linespoints";
    s.plotFuncFlag = 1;
    s.title = "Sine";
    // No expected export line holds this name. If the composer let the form's own output through,
    // the comparison in framesTheFormsPlot would fail.
    s.output = "screen.ps";
    return s;
}

// Each row brings a request and terminal with the text expected for them: the terminal line, what
// follows the style on the plot line, and the lines that restore the terminal afterwards.
class exportTerminalLine : public ::testing::TestWithParam<terminalCase>
{
};

// The export's lines in order; the form's output and terminal give way to the export's.
TEST_P(exportTerminalLine, framesTheFormsPlot)
{
    const terminalCase &c = GetParam();
    const exportFormat::driver &driver = driverNamed(c.request.format.c_str(), c.terminal);
    // The settings in force equal the form's, so no terminal change is pending and nothing follows
    // the done marker.
    plotSettings inForce = sineOnScreen();
    const composition steps = exportComposer::compose(sineOnScreen(), inForce, c.request, driver, "/d/.t", 7);
    // The whole text is compared because its order matters. The begin marker goes first, so that a
    // complaint about any later line falls between the markers, where exportWatcher counts it
    // against the export. The bare set output closes the file before the done marker, so that
    // marker comes only after gnuplot has finished with the file.
    EXPECT_EQ(steps.commands(), "printerr 'tabor-export-begin 7'\n"
                                "set terminal push\n"
                                "set xlabel\nset ylabel\nset zlabel\n"
                                "set output '/dev/null'\n"
                                "set output '/d/.t'\n" +
                                    c.line +
                                    "set size \n"
                                    "set title 'Sine' \n"
                                    "plot sin(x) with linespoints" +
                                    c.points +
                                    "\n"
                                    "set output\n" +
                                    c.restoring +
                                    "set terminal pop\n"
                                    "printerr 'tabor-export-done 7'\n");
}

INSTANTIATE_TEST_SUITE_P(export, exportTerminalLine, ::testing::ValuesIn(terminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The plot line of a composition.
std::string plotLineOf(const composition &steps)
{
    // A step may hold something other than a composedLine, and get_if passes over those. The
    // searches from position 0 are prefix tests, and the blank after the word keeps out other
    // commands that merely begin alike.
    for (const composition::step &step : steps.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            if (line->text.rfind("plot ", 0) == 0 || line->text.rfind("splot ", 0) == 0)
                return line->text;
    // Every expected line in the table has text, so a composition without a plot line fails the
    // comparison instead of passing unnoticed.
    return std::string();
}

struct pointsCase {
    // Googletest makes this part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *name;
    // Edits a fresh sineOnScreen() in place, so a row states only what differs from it and an
    // empty function tests that form as it is.
    std::function<void(plotSettings &)> form;
    // What Plot sends, and with it every export to a terminal that scales points itself.
    std::string plotted;
    // What an export to gd's png at 300 dpi sends: points 300/72 their size.
    std::string scaled;
};

// Googletest finds this by argument-dependent lookup and names the row in its messages; without it
// a failing parameter would be printed as raw bytes. It has to stay in the namespace of its type.
void PrintTo(const pointsCase &c, std::ostream *os) { *os << c.name; }

class exportPoints : public ::testing::TestWithParam<pointsCase>
{
};

// gd's png takes no pointscale: the export's plot line gives every clause
// that draws points its size, and gnuplot's own point size is left alone.
TEST_P(exportPoints, areSizedOnThePlotLineForATerminalWithoutPointscale)
{
    const pointsCase &c = GetParam();
    plotSettings form = sineOnScreen();
    c.form(form);
    // At 300 dpi the factor is 300/72 = 4.16667, which is gnuplot's size 1 in the scaled column.
    // An own size is multiplied by it: 2 gives 8.33333 and 0.5 gives 2.08333.
    const exportRequest r = asked("PNG", 9, 6, exportUnit::centimetres, 300);
    EXPECT_EQ(plotLineOf(commandComposer::plot(form, form)), c.plotted);
    // The same request to pngcairo must leave the plot line just as Plot sends it. A size added
    // here as well would scale the points twice.
    EXPECT_EQ(plotLineOf(exportComposer::compose(form, form, r, driverNamed("PNG", "pngcairo"), "/d/.t", 1)),
              c.plotted);
    const composition gd = exportComposer::compose(form, form, r, driverNamed("PNG", "png"), "/d/.t", 1);
    EXPECT_EQ(plotLineOf(gd), c.scaled);
    // set pointsize belongs to the gnuplot session and not to the terminal, so set terminal pop
    // would not undo it and the user's next plot would change.
    EXPECT_EQ(gd.commands().find("set pointsize"), std::string::npos) << gd.commands();
}

// A look's style wins over the form's: with funcStyleType at linespoints, sized("points", "2") is
// plotted with points.
curveLook sized(const char *style, const char *size)
{
    curveLook look;
    look.style = style;
    look.pointSize = size;
    return look;
}

void dataFile(plotSettings &s, const char *style)
{
    // Turns off the sine that sineOnScreen() switched on, so the data file is the only clause on
    // the line.
    s.plotFuncFlag = 0;
    s.plotFileFlag = 1;
    s.plotFilename = "/d/data.dat";
    s.fileStyleType = style;
}

// Both columns are compared to the letter, with factors written to six significant digits. Styles
// that draw no points, here lines and boxes, must come out the same in both, even when the look
// carries a size.
const pointsCase pointsCases[] = {
    {"functionWithLinespoints", [](plotSettings &) {}, "plot sin(x) with linespoints\n",
     "plot sin(x) with linespoints ps 4.16667\n"},
    {"linesDrawNoPoints", [](plotSettings &s) { s.funcStyleType = "lines"; }, "plot sin(x) with lines\n",
     "plot sin(x) with lines\n"},
    {"aCurvesOwnSizeIsScaled", [](plotSettings &s) { s.functionLook = sized("points", "2"); },
     "plot sin(x) with points ps 2\n", "plot sin(x) with points ps 8.33333\n"},
    {"anOwnSizeGoesOnlyWithPoints", [](plotSettings &s) { s.functionLook = sized("lines", "3"); },
     "plot sin(x) with lines\n", "plot sin(x) with lines\n"},
    {"afterTheFormsLineWidth",
     [](plotSettings &s) {
         // The form's line width is part of the same clause, and the size has to come after it.
         s.axes.lineWidth = "2";
         s.funcStyleType = "points";
     },
     "plot sin(x) with points lw 2\n", "plot sin(x) with points lw 2 ps 4.16667\n"},
    {"dataFileWithPoints", [](plotSettings &s) { dataFile(s, "points"); }, "plot '/d/data.dat' with points\n",
     "plot '/d/data.dat' with points ps 4.16667\n"},
    {"dataFileWithErrorbars", [](plotSettings &s) { dataFile(s, "errorbars"); }, "plot '/d/data.dat' with errorbars\n",
     "plot '/d/data.dat' with errorbars ps 4.16667\n"},
    {"dataFileWithBoxes", [](plotSettings &s) { dataFile(s, "boxes"); }, "plot '/d/data.dat' with boxes\n",
     "plot '/d/data.dat' with boxes\n"},
    {"aSeriesOwnSize",
     [](plotSettings &s) {
         // The form says lines but the series' look says points, and a size is sent. Whether a
         // clause takes one is thus decided by the style really drawn, not by the form's.
         dataFile(s, "lines");
         s.seriesLooks = {sized("points", "0.5")};
     },
     "plot '/d/data.dat' with points ps 0.5\n", "plot '/d/data.dat' with points ps 2.08333\n"},
    {"threeD",
     [](plotSettings &s) {
         // The line now starts with splot, the other beginning that plotLineOf accepts.
         s.funcPlotType = "splot";
         s.funcStyleType = "points";
     },
     "splot sin(x) with points\n", "splot sin(x) with points ps 4.16667\n"},
    {"addedCurves",
     [](plotSettings &s) {
         // Each clause is judged by itself: the sine drawn with lines gets no size, the curve with
         // its own 1.5 gets 1.5 * 300/72 = 6.25, and the plain one gets 4.16667.
         s.funcStyleType = "lines";
         plotCurve own;
         own.text = "cos(x)";
         own.look = sized("linespoints", "1.5");
         plotCurve plain;
         plain.text = "x";
         plain.look.style = "points";
         s.curves = {own, plain};
     },
     "plot sin(x) with lines, cos(x) with linespoints ps 1.5, x with points\n",
     "plot sin(x) with lines, cos(x) with linespoints ps 6.25, x with points ps 4.16667\n"},
};

INSTANTIATE_TEST_SUITE_P(export, exportPoints, ::testing::ValuesIn(pointsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// png's point size, on the plot line, leads to the resolution as pngcairo's pointscale does.
TEST(exportComposer, spansLeadToTheDialogsFields)
{
    // 9 cm at 300 dpi are 9 / 2.54 * 300 = 1062.99 pixels and 6 cm are 708.66, so the spans below
    // read 1063 and 709.
    const exportRequest r = asked("PNG", 9, 6, exportUnit::centimetres, 300);
    for (const char *terminal : {"pngcairo", "png"}) {
        const composition steps =
            exportComposer::compose(sineOnScreen(), sineOnScreen(), r, driverNamed("PNG", terminal), "/d/.t", 1);
        // Collects the text under each span by the field it leads to. The bar after each piece
        // keeps several spans of one field apart and in the order they are sent.
        std::map<formField, std::string> seen;
        for (const composition::step &step : steps.steps)
            if (const auto *line = std::get_if<composedLine>(&step))
                for (const composedLine::span &s : line->spans)
                    seen[s.field] += line->text.substr(s.begin, s.end - s.begin) + "|";
        EXPECT_EQ(seen[formField::exportFile], "'/d/.t'|") << terminal;
        EXPECT_EQ(seen[formField::exportWidth], "1063|") << terminal;
        EXPECT_EQ(seen[formField::exportHeight], "709|") << terminal;
        EXPECT_EQ(seen[formField::exportFontSize], "',10'|") << terminal;
        // One field may own several spans: the resolution is behind three numbers here. 4.16667 is
        // 300/72, the pointscale for pngcairo and the ps on the plot line for png.
        EXPECT_EQ(seen[formField::exportResolution], "3.125|2.08333|4.16667|") << terminal;
        EXPECT_EQ(seen[formField::function], "sin(x)|") << terminal;
        // Asked with count, since the brackets would themselves add an empty entry. The form's
        // output is not sent, so no span may lead to it.
        EXPECT_EQ(seen.count(formField::output), 0u) << terminal;
    }
}

TEST(exportComposer, aTerminalChosenSinceThePlotFollowsTheMarker)
{
    // The form now differs from the settings passed as being in force, which still have the
    // default terminal.
    plotSettings form = sineOnScreen();
    form.terminal = "wxt";
    const composition steps = exportComposer::compose(form, sineOnScreen(), asked("SVG", 640, 480, exportUnit::pixels),
                                                      driverNamed("SVG", "svg"), "/d/.t", 2);
    const std::string sent = steps.commands();
    // The new terminal has to follow the pop, which would otherwise replace it, and the done
    // marker, so that a complaint about it is not counted against an export that went well.
    EXPECT_NE(sent.find("set terminal pop\nprinterr 'tabor-export-done 2'\nset terminal wxt\n"), std::string::npos)
        << sent;
    // Sent as Plot sends it: a trailing backslash does not run on into the next line.
    form.terminal = "dumb\\";
    const std::string again = exportComposer::compose(form, sineOnScreen(), asked("SVG", 640, 480, exportUnit::pixels),
                                                      driverNamed("SVG", "svg"), "/d/.t", 3)
                                  .commands();
    // In gnuplot a backslash continues a line only as its very last character; the blank after it
    // is what keeps the next command separate.
    EXPECT_NE(again.find("printerr 'tabor-export-done 3'\nset terminal dumb\\ \n"), std::string::npos) << again;
}

TEST(exportComposer, nothingToPlotSendsNothing)
{
    plotSettings form = sineOnScreen();
    form.plotFuncFlag = 0;
    // Even the markers must be missing. A begin and a done with nothing between them would be
    // reported by exportWatcher as a written file.
    const composition steps =
        exportComposer::compose(form, plotSettings(), asked("PDF", 16, 12, exportUnit::centimetres),
                                driverNamed("PDF", "pdfcairo"), "/d/.t", 3);
    EXPECT_EQ(steps.commands(), "");
    ASSERT_EQ(steps.diagnostics().size(), 1u);
    EXPECT_EQ(steps.diagnostics()[0].what, diagnostic::id::nothingToPlot);
}

// The Curves dialog's curves alone are a plot too.
TEST(exportComposer, addedCurvesAloneAreExported)
{
    // The function's text stays in the form with its flag off, so finding "plot cos(x)" also shows
    // that the unused sine was not put before the curve.
    plotSettings form = sineOnScreen();
    form.plotFuncFlag = 0;
    plotCurve curve;
    curve.text = "cos(x)";
    form.curves = {curve};
    const std::string sent =
        exportComposer::compose(form, plotSettings(), asked("PDF", 16, 12, exportUnit::centimetres),
                                driverNamed("PDF", "pdfcairo"), "/d/.t", 3)
            .commands();
    EXPECT_NE(sent.find("set output '/d/.t'\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("plot cos(x)"), std::string::npos) << sent;
    EXPECT_NE(sent.find("printerr 'tabor-export-done 3'\n"), std::string::npos) << sent;
}

TEST(exportComposer, aFileNameWithALineBreakSendsNothing)
{
    // A line break would end the set output line, and gnuplot would take what follows it as a
    // command of its own. A carriage return is refused as well, and the whole export is dropped
    // rather than the name being altered.
    for (const char *name : {"/d/.a\nsystem 'touch f' #.pdf", "/d/.a\r.pdf"}) {
        const composition steps =
            exportComposer::compose(sineOnScreen(), plotSettings(), asked("PDF", 16, 12, exportUnit::centimetres),
                                    driverNamed("PDF", "pdfcairo"), name, 5);
        EXPECT_EQ(steps.commands(), "");
        ASSERT_EQ(steps.diagnostics().size(), 1u);
        EXPECT_EQ(steps.diagnostics()[0].english(), "Export file name holds a line break and is left out.\n");
    }
}

TEST(exportComposer, temporaryFileIsHiddenBesideTheTarget)
{
    // The folder is kept, the name gets a leading dot, and both numbers go at the end, so exports
    // that differ in either number do not share a temporary file.
    EXPECT_EQ(exportComposer::temporaryFor("/a/b/plot.png", 42, 3), "/a/b/.plot.png.tabor-42-3");
    // For a target in the root folder the single slash must be neither lost nor doubled.
    EXPECT_EQ(exportComposer::temporaryFor("/plot.pdf", 1, 1), "/.plot.pdf.tabor-1-1");
}

TEST(exportFormat, formatsFollowTheFileNamesExtensionInAnyCase)
{
    EXPECT_STREQ(exportFormat::byFileName("/x/Plot.PNG")->name, "PNG");
    EXPECT_STREQ(exportFormat::byFileName("a.b/fig.eps")->name, "EPS");
    // Only the last part of the path counts, so a dot in a folder's name gives no format. Nor does
    // a name that is nothing but a dot and letters. Callers have to expect nullptr.
    EXPECT_EQ(exportFormat::byFileName("/x.pdf/plot"), nullptr);
    EXPECT_EQ(exportFormat::byFileName("/x/.pdf"), nullptr);
    EXPECT_EQ(exportFormat::byFileName("/x/plot.ps"), nullptr);
}

TEST(exportFormat, aFormatNoInstalledTerminalWritesHasNoDriver)
{
    // The choice is confined to the terminals listed. PNG and EPS still find a driver here, while
    // nothing in the list writes PDF, so the result is nullptr and must be checked before use.
    const std::vector<std::string> withoutCairo = {"png", "svg", "postscript", "x11"};
    EXPECT_STREQ(exportFormat::driverFor(*exportFormat::byName("PNG"), withoutCairo)->terminal, "png");
    EXPECT_STREQ(exportFormat::driverFor(*exportFormat::byName("EPS"), withoutCairo)->terminal, "postscript");
    EXPECT_EQ(exportFormat::driverFor(*exportFormat::byName("PDF"), withoutCairo), nullptr);
}

TEST(exportWatcher, markersAreTakenOutAndEndTheirExport)
{
    exportWatcher watcher;
    std::vector<exportWatcher::outcome> done;
    // The piece stops inside a marker. "tabor-exp" is held back, as it may still become one, and
    // is not returned until the next read completes the line.
    EXPECT_EQ(watcher.read("before\ntabor-export-begin 4\ntabor-exp", done), "before\n");
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(watcher.read("ort-done 4\nafter\n", done), "after\n");
    // An ASSERT, because the lines after it index the vector.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].serial, 4);
    EXPECT_TRUE(done[0].written);
}

TEST(exportWatcher, aComplaintBetweenTheMarkersMeansNotWritten)
{
    exportWatcher watcher;
    std::vector<exportWatcher::outcome> done;
    const std::string complaint =
        "\ngnuplot> set output '/no/.x'\n         line 0: cannot open file; output not changed\n";
    // The complaint is both returned, so the user sees it, and kept in said for the outcome. The
    // marker lines appear in neither.
    EXPECT_EQ(watcher.read("tabor-export-begin 1\n" + complaint + "tabor-export-done 1\n", done), complaint);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0].written);
    EXPECT_EQ(done[0].said, complaint);
    // A warning does not keep the file from being whole.
    EXPECT_EQ(watcher.read("tabor-export-begin 2\nWarning: empty y range [1:1], adjusting to [0.99:1.01]\n"
                           "tabor-export-done 2\n",
                           done),
              "Warning: empty y range [1:1], adjusting to [0.99:1.01]\n");
    // read() adds to the vector it is given and does not clear it, so the second export's outcome
    // stands at index 1.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_TRUE(done[1].written);
}

TEST(exportWatcher, textLikeAMarkerIsShown)
{
    exportWatcher watcher;
    std::vector<exportWatcher::outcome> done;
    // A marker is a whole line: the fixed words, a number and nothing more. The first line has no
    // number, the second goes on after it, and the third shares only the beginning.
    EXPECT_EQ(watcher.read("tabor-export-done x\ntabor-export-begin 1 and more\ntabor\n", done),
              "tabor-export-done x\ntabor-export-begin 1 and more\ntabor\n");
    EXPECT_TRUE(done.empty());
    // A done marker without its begin ends nothing.
    EXPECT_EQ(watcher.read("tabor-export-done 9\n", done), "");
    // The stray marker is still swallowed, as the empty return value shows; it neither reaches the
    // user nor yields an outcome.
    EXPECT_TRUE(done.empty());
}

// Found by fuzzing: the rest of a line that was cut between two pieces
// was taken for a marker, which the whole text does not hold.
TEST(exportWatcher, theRestOfALineCutBetweenPiecesIsNoMarker)
{
    // The prompt ends without a line break, so the done marker printed after it lands on the same
    // line and is not a marker by the whole-line rule.
    const std::string prompt = "(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:  ";
    const std::string text = "tabor-export-begin 6\n" + prompt + "tabor-export-done 6\n";
    // "tabor-export-done 6" and its line break are 20 characters. Cutting 20 from the end makes
    // the second piece look exactly like a marker, cutting 25 leaves it the prompt's last five
    // characters, and 0 gives the whole text at once.
    for (std::size_t cut : {std::size_t(0), text.size() - 20, text.size() - 25}) {
        // A watcher remembers the open export and the unfinished line between reads, so each cut
        // needs a new one.
        exportWatcher watcher;
        std::vector<exportWatcher::outcome> done;
        std::string shown = watcher.read(text.substr(0, cut), done);
        shown += watcher.read(text.substr(cut), done);
        // ended() hands over whatever is still held back. Added to what was shown, the text must
        // be the same wherever the cut fell.
        EXPECT_EQ(shown + watcher.ended(), prompt + "tabor-export-done 6\n") << cut;
        EXPECT_TRUE(done.empty()) << cut;
    }
}

// Builds a PNG chunk: length, type, data and four bytes where the CRC goes. Those four are fixed
// whatever the data, so withResolution has to copy chunks without checking them.
std::string chunk(const std::string &type, const std::string &data)
{
    std::string bytes;
    // The length is written with its highest byte first and counts the data alone: "pixels" gives
    // 0 0 0 6, without the type or the CRC.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((data.size() >> shift) & 0xff);
    return bytes + type + data + "CRC!";
}

TEST(pngResolution, addsTheChunkAndKeepsTheImageData)
{
    const std::string header = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", std::string(13, '\1'));
    const std::string image = chunk("IDAT", "pixels") + chunk("IEND", "");
    const std::string marked = pngResolution::withResolution(header + image, 300);
    // The new chunk goes straight after IHDR, because PNG wants pHYs before the image data.
    EXPECT_EQ(marked.substr(0, header.size()), header);
    EXPECT_EQ(marked.substr(marked.size() - image.size()), image);
    // 300 dpi is 11811 dots per metre (0x2e23); the CRC as zlib computes it.
    EXPECT_EQ(marked.substr(header.size(), 21),
              std::string("\0\0\0\x09pHYs\0\0\x2e\x23\0\0\x2e\x23\x01\x78\xa5\x3f\x76", 21));
    // Reading back gives 11811 * 0.0254 = 299.9994 dpi, hence a tolerance instead of equality.
    EXPECT_NEAR(pngResolution::resolutionOf(marked), 300, 0.01);
    // Set again, it replaces the chunk it had.
    const std::string again = pngResolution::withResolution(marked, 96);
    // A second pHYs chunk would have made the file 21 bytes longer.
    EXPECT_EQ(again.size(), marked.size());
    // Whole dots per metre: 3780 are 96.01 dpi.
    EXPECT_NEAR(pngResolution::resolutionOf(again), 96, 0.05);
    // Data without the PNG signature gives an empty string, so a caller must test the result
    // before writing it over a file.
    EXPECT_EQ(pngResolution::withResolution("GIF89a", 300), "");
    // Zero means that the file states no resolution.
    EXPECT_EQ(pngResolution::resolutionOf(header + image), 0);
}

struct dotsCase {
    int dpi;
    std::uint32_t dotsPerMetre;
};

void PrintTo(const dotsCase &c, std::ostream *os) { *os << c.dpi << " dpi"; }

class pngDotsPerMetre : public ::testing::TestWithParam<dotsCase>
{
};

// The chunk holds whole dots per metre, the nearest to what was asked:
// 96 dpi are 3779.53 dots per metre, written as 3780 (3779 would be 95.99).
TEST_P(pngDotsPerMetre, areTheNearestWholeNumber)
{
    const dotsCase &c = GetParam();
    const std::string header = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", std::string(13, '\1'));
    const std::string marked = pngResolution::withResolution(header + chunk("IEND", ""), c.dpi);
    // Length, type, two axes of four bytes and the unit byte make 4 + 4 + 8 + 1 = 17, so the reads
    // below stay inside the string.
    ASSERT_GE(marked.size(), header.size() + 17);
    ASSERT_EQ(marked.substr(header.size() + 4, 4), "pHYs");
    for (std::size_t axis = 0; axis < 2; ++axis) {
        std::uint32_t dots = 0;
        // Puts the number together from its highest byte. The cast matters where char is signed:
        // 3780 is 0x0ec4, and 0xc4 would otherwise turn negative and set all the higher bits.
        for (std::size_t i = 0; i < 4; ++i)
            dots = dots << 8 | std::uint8_t(marked[header.size() + 8 + 4 * axis + i]);
        EXPECT_EQ(dots, c.dotsPerMetre) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(dpi, pngDotsPerMetre,
                         ::testing::Values(dotsCase{72, 2835}, dotsCase{96, 3780}, dotsCase{150, 5906},
                                           dotsCase{300, 11811}, dotsCase{600, 23622}, dotsCase{1200, 47244}),
                         [](const auto &info) { return std::to_string(info.param.dpi); });

struct rawCase {
    const char *name;
    std::string terminal;
    std::string output;
    std::string raw;
    // False expects two things: nothing reaches gnuplot, and the refusal is echoed.
    bool sent;
};

void PrintTo(const rawCase &c, std::ostream *os) { *os << c.name; }

class rawAfterAPlot : public ::testing::TestWithParam<rawCase>
{
};

// Measured: after a Plot into a file, a raw replot pours the file's bytes
// into standard output, as the output is closed.
TEST_P(rawAfterAPlot, aPlotThatWouldPourIsNotSent)
{
    const rawCase &c = GetParam();
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                             {"setPlotFunction", "x"},
                             {"setTerminal", c.terminal},
                             {"setOutput", c.output}});
    // The Plot comes first because the guard judges a raw command by the terminal and output that
    // the Plot left behind.
    f.bridge.doPlot();
    // Marks the end of what the Plot sent, so only the raw command's own bytes are compared.
    const std::size_t before = f.piped().size();
    f.bridge.doRawCommand(c.raw);
    EXPECT_EQ(f.piped().substr(before), c.sent ? c.raw + "\n" : "");
    const std::string refusal = "Terminal " + c.terminal + " would pour its plot into standard output";
    EXPECT_EQ(f.echoed().find(refusal) != std::string::npos, !c.sent) << f.echoed();
}

// A command is judged statement by statement, with gnuplot's abbreviations such as rep and sp
// known, and semicolons or plot words inside quotes ignored. Setting the output or terminal in the
// same command lets it pass. With an empty output svg is refused but fig is not.
const rawCase rawCases[] = {
    {"replot", "pdfcairo", "out.pdf", "replot", false},
    {"abbreviated", "pdfcairo", "out.pdf", "  rep", false},
    {"afterAnotherStatement", "postscript", "out.ps", "print 1; replot", false},
    {"splot", "pngcairo", "out.png", "sp x*y", false},
    {"fileOnlyTerminalWithoutOutput", "svg", "", "plot x", false},
    {"outputSetInTheSameCommand", "pdfcairo", "out.pdf", "set output 'again.pdf'; replot; set output", true},
    {"terminalSetInTheSameCommand", "pdfcairo", "out.pdf", "set term x11; replot", true},
    {"quotedSemicolon", "pdfcairo", "out.pdf", "set title 'a; replot'", true},
    {"printIsNoPlot", "pdfcairo", "out.pdf", "pr 'replot'", true},
    {"screenTerminal", "x11", "out.ps", "replot", true},
    {"pouringToStandardOutputAsAsked", "fig", "", "replot", true},
};

INSTANTIATE_TEST_SUITE_P(raw, rawAfterAPlot, ::testing::ValuesIn(rawCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(rawAfterAPlot, aRawCommandThatSetTheOutputLiftsTheGuardUntilTheNextPlot)
{
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                             {"setPlotFunction", "x"},
                             {"setTerminal", "pdfcairo"},
                             {"setOutput", "out.pdf"}});
    f.bridge.doPlot();
    // From here the output is the user's own choice, so a bare replot passes although the terminal
    // is still pdfcairo.
    f.bridge.doRawCommand("set output 'mine.pdf'");
    const std::size_t before = f.piped().size();
    f.bridge.doRawCommand("replot");
    EXPECT_EQ(f.piped().substr(before), "replot\n");
    // This Plot puts the form's output in force again and with it the guard: the same replot now
    // adds nothing to the pipe.
    f.bridge.doPlot();
    const std::size_t after = f.piped().size();
    f.bridge.doRawCommand("replot");
    EXPECT_EQ(f.piped().size(), after);
}

struct fitCase {
    const char *name;
    const char *terminal;
    const char *output;
    bool fits;
};

void PrintTo(const fitCase &c, std::ostream *os) { *os << c.name; }

class outputName : public ::testing::TestWithParam<fitCase>
{
};

TEST_P(outputName, thatDoesNotFitItsTerminalIsNamedAndPlotted)
{
    const fitCase &c = GetParam();
    bridgeFixture f;
    // One row puts its output in this folder, whose name has a dot while the file's has none;
    // "2/plot" must not be taken for an extension.
    std::filesystem::create_directory(f.gnuplot.dir() + "/v1.2");
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                             {"setPlotFunction", "x"},
                             {"setTerminal", c.terminal},
                             {"setOutput", f.gnuplot.dir() + "/" + c.output}});
    f.bridge.doPlot();
    // Checked for every row, since a name that does not fit is only remarked on and never stops
    // the plot.
    EXPECT_NE(f.piped().find("plot x with lines\n"), std::string::npos);
    const bool named = f.echoed().find("The output's name does not end in") != std::string::npos;
    EXPECT_EQ(named, !c.fits) << f.echoed();
}

// Only a file terminal with a differing extension is named. Case is ignored, options after the
// terminal's name do not disturb the match, a name without an extension passes, and x11 is not
// judged at all.
const fitCase fitCases[] = {
    {"postscriptAsPng", "postscript landscape", "big.png", false}, {"pngcairoAsPdf", "pngcairo", "a.pdf", false},
    {"postscriptAsEps", "postscript eps", "fig.EPS", true},        {"noExtension", "pdfcairo", "plot", true},
    {"dotInTheFolderOnly", "pdfcairo", "v1.2/plot", true},         {"screenTerminal", "x11", "plot.png", true},
};

INSTANTIATE_TEST_SUITE_P(fit, outputName, ::testing::ValuesIn(fitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(outputName, mismatchIsWorded)
{
    // The diagnostic carries only the terminal's name; english() adds the endings that belong to
    // it.
    const diagnostic note{diagnostic::id::outputDoesNotFitTerminal, formField::output, "postscript"};
    EXPECT_EQ(
        note.english(),
        "The output's name does not end in .ps or .eps, the files terminal postscript writes; it is plotted as asked.\n");
}

} // namespace
