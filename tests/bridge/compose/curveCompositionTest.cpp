// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Curves dialog's choices add to the stream, byte for byte.
#include "commandComposer.h"
#include "curveClause.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Composes plots from settings built in memory and compares the resulting commands, diagnostics
// and byte spans with what is expected; gnuplot is not run. form() gives a plot of one file with a
// header, added() a further curve, and each test changes just the members it is about. plotPart()
// cuts off the part of the stream before the plot's own lines. Where the composer is given second
// settings, they stand for the plot sent before, which decides what has to be undone.
const char *const blankFile = "x y e lo hi\n1 2 0.1 1.8 2.3\n2 3 0.2 2.7 3.4\n";
// Its separator differs from that of blankFile, so beside the form's file it cannot be read
// directly and goes through a data block.
const char *const commaFile = "t,p,pe\n1,1013,1\n2,1012,2\n";

// The layout comes from the string above, not from a file called a.dat. Its header accounts for
// the skip 1 and the title 'y' in the expected lines.
plotSettings form()
{
    plotSettings s = plotSettings::defaults();
    s.plotFileFlag = 1;
    s.plotFilename = "a.dat";
    s.dataLayout = dataFileSniffer::sniff(blankFile, true);
    return s;
}

// Without contents the layout stays as a new plotCurve has it, which suits functions and a file
// nothing is known about.
plotCurve added(plotCurve::source kind, const std::string &text, const char *contents = nullptr)
{
    plotCurve c;
    c.kind = kind;
    c.text = text;
    if (contents)
        c.layout = dataFileSniffer::sniff(contents, true);
    return c;
}

// The plot line and the lines between the title line and it.
std::string plotPart(const composition &steps)
{
    const std::string all = steps.commands();
    // The 10 is the length of "set title\n". The cut relies on the form having no title, since
    // only then is the line bare.
    return all.substr(all.find("set title\n") + 10);
}

TEST(curveComposition, defaultLooksSendTodaysStream)
{
    plotSettings plain = form();
    plain.plotFuncFlag = 1;
    plain.plotFunction = "sin(x)";
    plotSettings looked = plain;
    // There are two looks for one plotted series; neither the default look nor the one to spare
    // may change a byte.
    looked.seriesLooks = {curveLook(), curveLook()};
    looked.functionLook = curveLook();
    EXPECT_EQ(commandComposer::plot(looked).commands(), commandComposer::plot(plain).commands());
    EXPECT_EQ(plotPart(commandComposer::plot(plain)),
              "plot 'a.dat' skip 1 title 'y' noenhanced with points,  sin(x) with lines\n");
}

TEST(curveComposition, twoFilesOnY1AndY2WithErrorBars)
{
    plotSettings s = form();
    curveLook mine;
    // Column 3 of a.dat is e, so the clause reads 1:2:3. The title given below replaces the
    // header's 'y' and drops noenhanced with it.
    mine.yError = {errorColumns::kind::one, 3, 0, 0};
    mine.title = "run 17";
    s.seriesLooks = {mine};
    // The comma file is first written into $tabor_curve2 with blanks between the columns, an empty
    // field becoming "-" so that the columns after it keep their places. The separator is then set
    // back for a.dat. Having no title of its own, the curve is keyed by its header, 'p'.
    plotCurve pressure = added(plotCurve::source::file, "b.csv", commaFile);
    pressure.look.y2 = true;
    pressure.look.yError = {errorColumns::kind::one, 3, 0, 0};
    pressure.look.colour = "#d62728";
    s.curves = {pressure};
    EXPECT_EQ(plotPart(commandComposer::plot(s)),
              "set ytics nomirror\nset y2tics\n"
              "set datafile separator comma\n"
              "set table $tabor_curve2 separator whitespace\n"
              "plot 'b.csv' skip 1 using (strcol(1) eq \"\" ? \"-\" : strcol(1)):(strcol(2) eq \"\" ? \"-\" : "
              "strcol(2)):(strcol(3) eq \"\" ? \"-\" : strcol(3)) with table\n"
              "unset table\nset datafile separator whitespace\n"
              "plot 'a.dat' skip 1 using 1:2:3 title 'run 17' with yerrorbars, $tabor_curve2 using 1:2:3 "
              "title 'p' noenhanced "
              "axes x1y2 with yerrorbars lc rgb '#d62728'\n");
}

// Follows one Y2 axis through four plots: first used, used again, dropped, and still unused. The
// second argument of plot() is what was sent before.
TEST(curveComposition, y2IsSetOnceUsedAndUndoneOnceDropped)
{
    plotSettings s = form();
    s.axes.ticStepY2 = "50";
    plotSettings onY2 = s;
    onY2.seriesLooks = {curveLook()};
    onY2.seriesLooks[0].y2 = true;
    // Without a curve on Y2 its choices send nothing.
    EXPECT_EQ(commandComposer::plot(s).commands(), commandComposer::plot(form()).commands());
    // Everything ahead of "plot " is what the axes need, so an empty string there means that
    // nothing was sent for Y2.
    const std::string first = plotPart(commandComposer::plot(onY2));
    EXPECT_EQ(first.substr(0, first.find("plot ")), "set ytics nomirror\nset y2tics\nset y2tics 50\n");
    // The lines for Y2 are sent again in full even though the settings are the same as before.
    const std::string again = plotPart(commandComposer::plot(onY2, onY2));
    EXPECT_EQ(again.substr(0, again.find("plot ")), "set ytics nomirror\nset y2tics\nset y2tics 50\n");
    // Setting the step back with "set y2tics autofreq" also switches the tics on again, which is
    // why a second "unset y2tics" has to follow it.
    const std::string dropped = plotPart(commandComposer::plot(s, onY2));
    EXPECT_EQ(dropped.substr(0, dropped.find("plot ")),
              "set ytics mirror\nunset y2tics\nset y2tics autofreq\nunset y2tics\n");
    // Once neither the former plot nor this one uses Y2, there is nothing left to undo.
    const std::string later = plotPart(commandComposer::plot(s, s));
    EXPECT_EQ(later.substr(0, later.find("plot ")), "");
}

TEST(curveComposition, aFunctionAloneStartsThePlotLine)
{
    plotSettings s = form();
    // With the file switched off, the first added curve follows the plot word and the range
    // directly, without a comma before it.
    s.plotFileFlag = 0;
    s.xRangeStart = "0";
    s.xRangeEnd = "5";
    plotCurve f = added(plotCurve::source::function, "x**2");
    f.look.style = "linespoints";
    f.look.pointType = "7";
    f.look.lineWidth = "2";
    // Leaving the curve out of the key gives notitle. The second function has a default look and
    // is drawn with lines.
    f.look.inKey = false;
    s.curves = {f, added(plotCurve::source::function, "2*x")};
    EXPECT_EQ(plotPart(commandComposer::plot(s)),
              "plot [0:5]  x**2 notitle with linespoints lw 2 pt 7, 2*x with lines\n");
}

TEST(curveComposition, pointOptionsGoOnlyWithStylesThatDrawPoints)
{
    plotSettings s = form();
    curveLook look;
    look.style = "lines";
    // Type and size of the points are dropped since lines draws none; the dash belongs to the line
    // and stays as dt 3.
    look.pointType = "7";
    look.pointSize = "2";
    look.dash = "3";
    s.seriesLooks = {look};
    EXPECT_EQ(plotPart(commandComposer::plot(s)), "plot 'a.dat' skip 1 using 1:2 title 'y' noenhanced "
                                                  "with lines dt 3\n");
}

TEST(curveComposition, breakingAtMissingValuesReadsTheColumnThroughValid)
{
    plotSettings s = form();
    // Through valid() a missing value becomes NaN, an undefined point at which gnuplot breaks the
    // line. Read as a plain column, the row would be skipped and the line drawn across the gap.
    s.fileBreaksAtMissing = true;
    EXPECT_EQ(plotPart(commandComposer::plot(s)),
              "plot 'a.dat' skip 1 using 1:(valid(2)?column(2):NaN) title 'y' noenhanced with points\n");
}

TEST(curveComposition, theAxesLineWidthGoesToCurvesWithoutTheirOwn)
{
    plotSettings s = form();
    // The form's width reaches the file and sin(x) as lw 3, while cos(x) keeps its own 0.5.
    s.axes.lineWidth = "3";
    plotCurve mine = added(plotCurve::source::function, "cos(x)");
    mine.look.lineWidth = "0.5";
    s.curves = {added(plotCurve::source::function, "sin(x)"), mine};
    EXPECT_EQ(plotPart(commandComposer::plot(s)),
              "plot 'a.dat' skip 1 title 'y' noenhanced "
              "with points lw 3, sin(x) with lines lw 3, cos(x) with lines lw 0.5\n");
}

// The two contents are sniffed for the form's file and for the added one; it is their combination
// that is refused, not either file alone.
struct refusal {
    const char *name;
    const char *formFile;
    const char *addedFile;
    diagnostic::id said;
};

void PrintTo(const refusal &r, std::ostream *os) { *os << r.name; }

class curveRefusal : public ::testing::TestWithParam<refusal>
{
};

TEST_P(curveRefusal, leavesTheFileOutAndNamesTheDifference)
{
    plotSettings s = form();
    // Only the layout changes; the name stays a.dat, which the last check looks for.
    s.dataLayout = dataFileSniffer::sniff(GetParam().formFile, true);
    s.curves = {added(plotCurve::source::file, "other.txt", GetParam().addedFile)};
    const composition steps = commandComposer::plot(s);
    const auto said = steps.diagnostics();
    // This has to be an ASSERT, as the lines after it read the first element.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].what, GetParam().said);
    EXPECT_EQ(said[0].text, "other.txt");
    // Just the curve is dropped: the form's own file is still plotted.
    EXPECT_EQ(steps.commands().find("other.txt"), std::string::npos);
    EXPECT_NE(steps.commands().find("plot 'a.dat'"), std::string::npos);
}

// Dates and numbers cannot share X, whichever of the two the form's file has. In the last row the
// form's file is separated by commas and the added one writes its decimals with them.
const refusal refusals[] = {
    {"datesBesideNumbers", blankFile, "2024-01-01 3\n2024-01-02 4\n", diagnostic::id::curveDatesDiffer},
    {"numbersBesideDates", "2024-01-01 3\n2024-01-02 4\n", blankFile, diagnostic::id::curveDatesDiffer},
    {"decimalCommaInACommaPlot", "1,2\n2,3\n", "1;2,5\n2;3,5\n", diagnostic::id::curveDecimalComma},
};

INSTANTIATE_TEST_SUITE_P(curves, curveRefusal, ::testing::ValuesIn(refusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(curveComposition, anAddedFileNamedLikeACommandIsReadAsAFile)
{
    plotSettings s = form();
    // gnuplot runs a name that starts with < as a command and takes one that starts with $ for a
    // data block, so each gets ./ in front. The second file has commas and is named in the step
    // that fills its block; the third has no layout and therefore no skip.
    s.curves = {added(plotCurve::source::file, "<rm -rf x", blankFile),
                added(plotCurve::source::file, "<ls,x", commaFile), added(plotCurve::source::file, "$block")};
    const std::string commands = commandComposer::plot(s).commands();
    EXPECT_NE(commands.find("'./<rm -rf x' skip 1"), std::string::npos) << commands;
    EXPECT_NE(commands.find("plot './<ls,x' skip 1 using"), std::string::npos) << commands;
    EXPECT_NE(commands.find(", './$block' with points"), std::string::npos) << commands;
    // A quote directly followed by < or $ would mean that a name got through without the prefix,
    // in whichever step it stands.
    EXPECT_EQ(commands.find("'<"), std::string::npos) << commands;
    EXPECT_EQ(commands.find("'$"), std::string::npos) << commands;
}

TEST(curveComposition, addedCurvesBesideA3DPlotAreLeftOutWithAWord)
{
    // In 3D the function is left out and reported, and the text of it may not appear anywhere in
    // the stream.
    plotSettings s = form();
    s.filePlotType = "splot";
    s.curves = {added(plotCurve::source::function, "x*y")};
    const composition steps = commandComposer::plot(s);
    ASSERT_EQ(steps.diagnostics().size(), 1u);
    EXPECT_EQ(steps.diagnostics()[0].what, diagnostic::id::curvesOnlyIn2D);
    EXPECT_EQ(steps.commands().find("x*y"), std::string::npos);
}

TEST(curveComposition, theBytesOfACurvesChoicesCarryItsRow)
{
    plotSettings s = form();
    s.plotFuncFlag = 1;
    s.plotFunction = "sin(x)";
    // The first formula lacks its closing bracket and is composed as typed; its bytes must still
    // lead back to its row.
    s.curves = {added(plotCurve::source::function, "cos(x"), added(plotCurve::source::function, "tan(x)")};
    s.curves[1].look.title = "t";
    composedLine plot;
    // The loop may run over a member of the returned composition because binding to a data member
    // keeps the whole temporary alive. It is gone after the loop, so the line is copied out.
    for (const composition::step &step : commandComposer::plot(s).steps)
        if (const auto *line = std::get_if<composedLine>(&step); line && line->text.rfind("plot", 0) == 0)
            plot = *line;
    // Gives the field and row of the first span that holds the start of the piece. Spans are half
    // open: with begin 5 and end 9, the bytes 5 to 8 belong to it. A piece that is not in the line
    // gives none and -1.
    auto rowAt = [&plot](const std::string &piece) {
        const std::size_t at = plot.text.find(piece);
        for (const composedLine::span &span : plot.spans)
            if (span.begin <= at && at < span.end)
                return std::make_pair(span.field, span.curve);
        return std::make_pair(formField::none, -1);
    };
    // The form's file (one series) and function are rows 0 and 1.
    EXPECT_EQ(rowAt("cos(x"), std::make_pair(formField::curve, 2));
    // The title is written apart from the formula but belongs to the same row.
    EXPECT_EQ(rowAt("'t'"), std::make_pair(formField::curve, 3));
    // The form's own function is marked by its field, and its row number stays -1.
    EXPECT_EQ(rowAt("sin(x)"), std::make_pair(formField::function, -1));
}

} // namespace

namespace {

// The form's own file with three series (y, e and lo), the band on the second.
TEST(curveComposition, theFormsOwnBandGoesUnderItsOtherSeriesWhichNameTheFile)
{
    plotSettings s = form();
    // The band is the second series but is written first, since gnuplot paints in the order of the
    // line and the band would cover the others. It reads only its low and high columns, 4 and 5;
    // column 3 gives just the title 'e'. There are two looks for three series, so the third is
    // drawn by default.
    s.dataFile.yColumns = {2, 3, 4};
    curveLook band;
    band.style = "band";
    band.yError = {errorColumns::kind::lowHigh, 0, 4, 5};
    s.seriesLooks = {curveLook(), band};
    EXPECT_EQ(plotPart(commandComposer::plot(s)), "plot 'a.dat' skip 1 using 1:4:5 title 'e' noenhanced"
                                                  " with filledcurves fs transparent solid 0.25 noborder, "
                                                  "'a.dat' skip 1 title 'y' noenhanced with points, "
                                                  "'a.dat' skip 1 using 1:4 title 'lo' noenhanced with points\n");
}

// A figure of the form's own file in 3D, or of dates along X, sends nothing.
TEST(curveComposition, theFormsOwnFigureIn3DOrAlongDatesIsRefused)
{
    plotSettings s = form();
    curveLook histogram;
    histogram.style = "histogram";
    s.seriesLooks = {histogram};
    s.filePlotType = "splot";
    const composition in3D = commandComposer::plot(s);
    // Unlike an added curve, which is merely left out, a refused figure of the form's own file
    // leaves the whole stream empty.
    EXPECT_EQ(in3D.commands(), "");
    ASSERT_EQ(in3D.diagnostics().size(), 1u);
    EXPECT_EQ(in3D.diagnostics()[0].what, diagnostic::id::figureOnlyIn2D);
    EXPECT_EQ(in3D.diagnostics()[0].text, "a.dat");

    // Back to 2D, so that the dates along X are the one reason left to refuse the histogram.
    s.filePlotType = "plot";
    s.dataLayout = dataFileSniffer::sniff("day v\n2024-01-01 3\n2024-01-02 4\n", true);
    const composition dated = commandComposer::plot(s);
    EXPECT_EQ(dated.commands(), "");
    ASSERT_EQ(dated.diagnostics().size(), 1u);
    EXPECT_EQ(dated.diagnostics()[0].what, diagnostic::id::histogramOfDates);
    // The text names the column as well as the file.
    EXPECT_EQ(dated.diagnostics()[0].text, "column 2 of a.dat");
}

} // namespace
