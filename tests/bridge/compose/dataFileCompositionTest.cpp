// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a plot of a data file sends for what the file holds and what the
// user chose, and which bytes of it came from which choice.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Makes a form for a file f.dat that is not written anywhere: the contents go straight to the
// sniffer and the layout it returns goes into the form. plotType is "plot" or, for three columns,
// "splot". No result has to be checked by running gnuplot, as the tests compare only the composed
// text.
plotSettings fileSettings(const std::string &contents, const dataFileOptions &choices = {},
                          const std::string &plotType = "plot")
{
    plotSettings s;
    s.plotFilename = "f.dat";
    s.filePlotType = plotType;
    s.fileStyleType = "lines";
    s.terminal = "x11";
    s.plotFileFlag = 1;
    s.dataFile = choices;
    // The sniffer gets the same choices that the form holds. A layout sniffed with other choices
    // could describe columns that the form does not ask for.
    s.dataLayout = dataFileSniffer::sniff(contents, true, choices);
    return s;
}

// Columns count from 1, as in gnuplot's using: of the header x,a,b the choice {3} is the column b.
dataFileOptions yColumns(std::vector<int> ys)
{
    dataFileOptions choices;
    choices.yColumns = std::move(ys);
    return choices;
}

struct streamCase {
    const char *name;
    plotSettings settings;
    // What follows the seven setting lines of a plain plot.
    std::string expected;
};

// GoogleTest finds this by the argument's type and prints the row's name when a case fails;
// without it the message would show the struct's raw bytes.
void PrintTo(const streamCase &c, std::ostream *os) { *os << c.name; }

class dataStream : public ::testing::TestWithParam<streamCase>
{
};

// Compares the whole command text, so a setting line too many fails a row just as a missing one
// does.
TEST_P(dataStream, sendsWhatTheFileNeeds)
{
    EXPECT_EQ(commandComposer::plot(GetParam().settings).commands(),
              std::string(plainSettingLines) + GetParam().expected);
}

// Stands above the table because objects at namespace scope are initialised in the order they are
// defined, and rows of the table read it while they are built.
const std::string csv = "x,a,b\n1,2,3\n2,4,5\n3,6,4\n";

// Only what differs from gnuplot's defaults is expected. In csvTwoYColumns column 2 needs no
// using, while column 3 needs 1:3, and skip 1 is repeated because it holds for one series alone.
// In byteOrderMarkBeforeData the octal 357 273 277 are the mark's bytes EF BB BF, and [4:] reads
// on after those three. Its literal is split before "1 2" since a hex escape would otherwise take
// the digit 1 as well.
const streamCase streamCases[] = {
    {"plainWhitespaceIsTodaysStream", fileSettings("1 2\n2 4\n"), "plot 'f.dat' with lines\n"},
    {"plainWhitespace3dIsTodaysStream", fileSettings("1 2 3\n2 4 5\n", {}, "splot"), "splot 'f.dat' with lines\n"},
    {"csvWithHeader", fileSettings(csv),
     "set datafile separator comma\nplot 'f.dat' skip 1 title 'a' noenhanced with lines\n"},
    {"csvTwoYColumns", fileSettings(csv, yColumns({2, 3})),
     "set datafile separator comma\n"
     "plot 'f.dat' skip 1 title 'a' noenhanced with lines, '' skip 1 using 1:3 title 'b' noenhanced with lines\n"},
    {"tsvWithEmptyFields", fileSettings("a\tb\n1\t\n2\t5\n"),
     "set datafile separator tab\nplot 'f.dat' skip 1 title 'b' noenhanced with lines\n"},
    {"semicolonWithoutHeader", fileSettings("1;2\n2;3\n"), "set datafile separator ';'\nplot 'f.dat' with lines\n"},
    {"monthsFirst", fileSettings("Jan 5\nFeb 6\n"), "plot 'f.dat' using 0:2:xtic(1) with lines\n"},
    {"headerNamesAreQuoted", fileSettings("x,it's \"so\"\n1,2\n2,3\n"),
     "set datafile separator comma\nplot 'f.dat' skip 1 title 'it''s \"so\"' noenhanced with lines\n"},
    {"isoDates", fileSettings("day,v\n2024-03-01,1\n2024-03-02,2\n"),
     "set datafile separator comma\nset xdata time\nset timefmt '%Y-%m-%d'\n"
     "plot 'f.dat' skip 1 using 1:2 title 'v' noenhanced with lines\n"},
    {"pipes", fileSettings("a|b\n1|2\n2|4\n"),
     "set datafile separator '|'\nplot 'f.dat' skip 1 title 'b' noenhanced "
     "with lines\n"},
    {"percentAndSlashComments", fileSettings("% a\n// b\n1 2\n2 4\n"),
     "set datafile commentschars '#%/'\nplot 'f.dat' with lines\n"},
    {"emptyLastFieldNamesTheColumns", fileSettings("1,2,\n2,4,\n"),
     "set datafile separator comma\nplot 'f.dat' using 1:2 with lines\n"},
    {"byteOrderMarkBeforeData",
     fileSettings("\xEF\xBB\xBF"
                  "1 2\n2 4\n"),
     "plot 'f.dat' using (strstrt(strcol(1),\"\\357\\273\\277\")==1?real(strcol(1)[4:]):$1):2 with lines\n"},
    {"byteOrderMarkBeforeAHeaderIsSkipped", fileSettings("\xEF\xBB\xBFx y\n1 2\n2 4\n"),
     "plot 'f.dat' skip 1 title 'y' noenhanced with lines\n"},
    {"dateAndTimeInTwoFields", fileSettings("2024-03-01,12:00,1\n2024-03-01,13:30,2\n"),
     "set datafile separator comma\nset xdata time\nset timefmt '%Y-%m-%d,%H:%M'\nplot 'f.dat' using 1:3 with lines\n"},
    {"preambleIsSkipped", fileSettings("Norris data set\n\n 1 2\n 2 3\n"), "plot 'f.dat' skip 1 with lines\n"},
    {"csv3dWithChosenZ",
     [] {
         // A lambda called on the spot, as the choice is set by assignment and the row's
         // initialiser takes only expressions.
         dataFileOptions choices;
         // x and y are not chosen and stay columns 1 and 2, so the line reads using 1:2:4 and
         // passes over column 3.
         choices.zColumn = 4;
         return fileSettings("1,2,3,4\n2,3,4,5\n", choices, "splot");
     }(),
     "set datafile separator comma\nsplot 'f.dat' using 1:2:4 with lines\n"},
    {"shortLineOfWholeNumbersIsSkipped", fileSettings("0,4,6\n0,512,498,505\n1,515,497,505\n"),
     "set datafile separator comma\nplot 'f.dat' skip 1 with lines\n"},
    {"dayFirstDashedDates", fileSettings("01-02-2023 14:05:00,21.4\n02-02-2023 14:10:00,21.6\n"),
     "set datafile separator comma\nset xdata time\nset timefmt '%d-%m-%Y %H:%M:%S'\n"
     "plot 'f.dat' using 1:2 with lines\n"},
    {"sixDigitDatesUnderADateHeader", fileSettings("date price\n970501 12.5\n970502 12.7\n"),
     "set xdata time\nset timefmt '%y%m%d'\nplot 'f.dat' skip 1 using 1:2 title 'price' noenhanced with lines\n"},
    {"datesAfterTheOnlyNumbersAreX", fileSettings("1.25,2010/01/01 00:00:00\n1.31,2010/01/01 01:00:00\n"),
     "set datafile separator comma\nset xdata time\nset timefmt '%Y/%m/%d %H:%M:%S'\n"
     "plot 'f.dat' using 2:1 with lines\n"},
    {"lastLineWithoutItsSeparator", fileSettings("1,0.52,\n2,0.61,\n3,0.7\n"),
     "set datafile separator comma\nplot 'f.dat' using 1:2 with lines\n"},
    {"namesWithBlanksEndTheLines",
     fileSettings("id value station\n1 10.5 Oslo\n2 11.2 Bergen Airport\n3 9.8 Tromso Langnes\n"),
     "plot 'f.dat' skip 1 using 1:2 title 'value' noenhanced with lines\n"},
    {"shortYearDatesBesideText", fileSettings("Station,Date,Precip\nOSLO,3/1/24,1.5\nOSLO,3/2/24,0.25\n"),
     "set datafile separator comma\nset xdata time\nset timefmt '%m/%d/%y'\n"
     "plot 'f.dat' skip 1 using 2:3 title 'Precip' noenhanced with lines\n"},
};

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(files, dataStream, ::testing::ValuesIn(streamCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The second argument of plot holds the settings already in force in gnuplot; only the difference
// between them and the new form is sent before the plot line.
TEST(dataStreamInForce, whatWentBackToTheDefaultIsUndoneOnce)
{
    const plotSettings dates = fileSettings("day,v\n2024-03-01,1\n2024-03-02,2\n");
    const plotSettings plain = fileSettings("1 2\n2 4\n");
    // Undoes the three lines that a CSV of dates sets: separator comma, xdata time and the
    // timefmt. With no argument, set xdata and set timefmt go back to gnuplot's defaults.
    const std::string undo = "set datafile separator whitespace\nset xdata\nset timefmt\n";
    EXPECT_EQ(commandComposer::plot(plain, dates).commands(),
              std::string(plainSettingLines) + undo + "plot 'f.dat' with lines\n");
    // With the plain form itself in force there is nothing left to undo, so the undo lines do not
    // come a second time.
    EXPECT_EQ(commandComposer::plot(plain, plain).commands(),
              std::string(plainSettingLines) + "plot 'f.dat' with lines\n");
    // Set once, the dates' lines are not sent again.
    EXPECT_EQ(commandComposer::plot(dates, dates).commands(),
              std::string(plainSettingLines) + "plot 'f.dat' skip 1 using 1:2 title 'v' noenhanced with lines\n");
    // A function alone needs none of them either.
    plotSettings function = plain;
    // The copy keeps the file's name and layout; the flag alone takes the file out of the plot
    // line.
    function.plotFileFlag = 0;
    function.plotFuncFlag = 1;
    function.plotFunction = "sin(x)";
    function.funcPlotType = "plot";
    function.funcStyleType = "lines";
    EXPECT_EQ(commandComposer::plot(function, dates).commands(),
              std::string(plainSettingLines) + undo + "plot sin(x) with lines\n");
}

// The same rule for comment marks: sent with neither plot if already in force, and put back to the
// default by the command without an argument.
TEST(dataStreamInForce, commentMarksAreSetOnceAndUndone)
{
    const plotSettings marked = fileSettings("% a\n1 2\n2 4\n");
    const plotSettings plain = fileSettings("1 2\n2 4\n");
    EXPECT_EQ(commandComposer::plot(marked, marked).commands(),
              std::string(plainSettingLines) + "plot 'f.dat' with lines\n");
    EXPECT_EQ(commandComposer::plot(plain, marked).commands(),
              std::string(plainSettingLines) + "set datafile commentschars\nplot 'f.dat' with lines\n");
}

// Each span of a composed line ties a range of its bytes to the form field they came from. Checked
// on the y column 3 alone, which gives skip 1, using 1:3 and the title 'b'.
TEST(dataStreamSpans, eachNewPieceLeadsToItsChoice)
{
    const composition c = commandComposer::plot(fileSettings(csv, yColumns({3})));
    std::vector<composedLine> lines;
    // Steps hold diagnostics as well as lines, so only those that are a composedLine are kept, in
    // their order.
    for (const auto &step : c.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            lines.push_back(*line);
    // Joins the bytes of a field's spans over all lines, end exclusive, with a bar after each
    // span. The bar keeps neighbours apart: two spans of 1 and 'b' give "1|'b'|", not "1'b'".
    auto bytesOf = [&lines](formField field) {
        std::string bytes;
        for (const composedLine &line : lines)
            for (const composedLine::span &s : line.spans)
                if (s.field == field)
                    bytes += line.text.substr(s.begin, s.end - s.begin) + "|";
        return bytes;
    };
    EXPECT_EQ(bytesOf(formField::dataSeparator), "comma|");
    // One field owns two pieces, the count after skip and the quoted title; the keywords
    // themselves lie outside both spans.
    EXPECT_EQ(bytesOf(formField::dataHeader), "1|'b'|");
    EXPECT_EQ(bytesOf(formField::dataColumns), "1:3|");
    const composition two = commandComposer::plot(fileSettings(csv, yColumns({2, 3})));
    // The plot line has to be the last step: std::get throws if that step is anything but a
    // composedLine.
    const auto &twoLine = std::get<composedLine>(two.steps.back());
    // The first pair of adjacent quotes is the second series' short form of the file name, which
    // leads back to the file's field.
    EXPECT_EQ(twoLine.fieldAt(twoLine.text.find("''")), formField::dataFile);
    const composedLine &plotLine = lines.back();
    // Adding 2 lands on the 3 of 1:3, the last byte of the span, so a span that ends too early
    // fails here.
    EXPECT_EQ(plotLine.fieldAt(plotLine.text.find("1:3") + 2), formField::dataColumns);
    EXPECT_EQ(plotLine.fieldAt(plotLine.text.find("'b'")), formField::dataHeader);
}

TEST(dataStreamUnreadable, aFileThatCannotBeReadGetsTodaysLine)
{
    plotSettings s = fileSettings("");
    // Chosen after the sniff, and still expected to leave no trace: with the file missing, the
    // line has no using for column 3.
    s.dataFile = yColumns({3});
    s.dataLayout.status = dataFileLayout::state::missing;
    EXPECT_EQ(commandComposer::plot(s).commands(), std::string(plainSettingLines) + "plot 'f.dat' with lines\n");
}

} // namespace

namespace {

// Where in the steps a diagnostic of the id, and the plot line, come.
struct said {
    // Signed, so that -1 can mean that no such step was found.
    std::ptrdiff_t note = -1, plotLine = -1;
    std::string text;
};

// Goes through all steps without stopping, so the last match counts if there are several. An splot
// line is not taken for the plot line, since the text must start with "plot ".
said whereSaid(const composition &c, diagnostic::id what)
{
    said found;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        if (const auto *note = std::get_if<diagnostic>(&c.steps[i]); note && note->what == what) {
            found.note = std::ptrdiff_t(i);
            found.text = note->text;
        }
        if (const auto *line = std::get_if<composedLine>(&c.steps[i]); line && line->text.rfind("plot ", 0) == 0)
            found.plotLine = std::ptrdiff_t(i);
    }
    return found;
}

TEST(dataStreamDoubts, datesInTwoFormsAreSaidWithTheirLineBeforeThePlotLine)
{
    const composition c = commandComposer::plot(fileSettings("t,v\n2024-03-01,1\n03/02/2024,2\n2024-03-03,3\n"));
    const said mixed = whereSaid(c, diagnostic::id::dataFileMixedDates);
    // Must stop the test here: a note that was not found is -1, and the comparison below would
    // pass with it.
    ASSERT_GE(mixed.note, 0);
    EXPECT_LT(mixed.note, mixed.plotLine);
    EXPECT_EQ(mixed.text, "3: 03/02/2024,2");
    // Not read as the number 3: the dates label the rows.
    EXPECT_NE(c.commands().find("using 0:2:xtic(1)"), std::string::npos) << c.commands();
}

TEST(dataStreamDoubts, aFileWithCarriageReturnsAloneIsPlottedFromItsCopy)
{
    plotSettings s = fileSettings("1 2\r2 4\r");
    // Without a copy the note names the original file, and the plot line is still sent for it.
    const said notMade = whereSaid(commandComposer::plot(s), diagnostic::id::dataFileNotConverted);
    EXPECT_GE(notMade.note, 0);
    EXPECT_EQ(notMade.text, "f.dat");
    EXPECT_NE(commandComposer::plot(s).commands().find("plot 'f.dat' with lines\n"), std::string::npos);
    // Only a path is set; the test makes no file there, as the composed text is all it looks at.
    s.dataCopy = "/cache/f.dat";
    const composition c = commandComposer::plot(s);
    const said made = whereSaid(c, diagnostic::id::dataFileConverted);
    ASSERT_GE(made.note, 0);
    EXPECT_LT(made.note, made.plotLine);
    EXPECT_EQ(made.text, "/cache/f.dat");
    // Keyed as gnuplot keys the original.
    EXPECT_EQ(c.commands(),
              std::string(plainSettingLines) + "plot '/cache/f.dat' title \"'f.dat'\" noenhanced with lines\n");
}

} // namespace
