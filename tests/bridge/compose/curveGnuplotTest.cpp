// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of the Curves dialog fed to Debian's gnuplot 5.4: every
// combination is taken without a word on standard error, and through
// set table each curve plots the columns it names.
#include "bridgeFixture.h"
#include "axesOptionTable.h"
#include "curveClause.h"
#include "figureKinds.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

using rows = std::vector<std::vector<double>>;

// What gnuplot tabulated of one curve: its first point and how many of
// its points are undefined (where a line breaks).
struct tabulated {
    // Holds only the fields of the row that read as numbers. A date on X is text and drops out, so
    // such a point starts with its Y.
    std::vector<double> first;
    // The row as gnuplot wrote it, kept because the date is missing from the numbers.
    std::string firstLine;
    // Counts the fields that are just "u", the letter gnuplot puts at the end of a row for an
    // undefined point.
    int undefined = 0;
};

// Owns a folder of sample files and runs gnuplot in it. A test takes form(), fills in its curves
// and calls run(). The folder is named after the process and removed by the destructor, so only
// one object may live at a time within a process.
class curveGnuplot
{
public:
    curveGnuplot() : dir(fs::temp_directory_path() / ("taborCurves" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
        write("a.dat", "x y e lo hi\n1 2 0.1 1.8 2.3\n2 3 0.2 2.7 3.4\n3 2.5 0.1 2.3 2.6\n");
        write("b.csv", "t,p,pe,plo,phi\n1,1013,1,1010,1015\n2,1012,2,1011,1014\n3,1015,1,1014,1016\n");
        write("dc.csv", "t;v\n1;2,5\n2;3,5\n3;1,5\n");
        // Of the five rows, three have no value: an empty field, NA and a dash. The empty one is
        // counted apart in emptyFields.
        write("miss.csv", "t,v\n1,2\n2,\n3,NA\n4,-\n5,7\n");
        write("dates.dat", "2024-03-01 00:00 3\n2024-03-01 06:00 5\n");
        write("dates2.csv", "when,v\n2024-03-01 03:00,4\n2024-03-01 09:00,6\n");
        write("dates3.dat", "2024-03-01 8\n2024-03-02 9\n");
        write("labels.dat", "name a b\nfirst 1 10\nsecond 2 20\n");
    }
    ~curveGnuplot() { fs::remove_all(dir); }

    // Replaces the file. The stream is a temporary and closes at the end of the statement, so
    // gnuplot finds the text complete.
    void write(const std::string &name, const std::string &text) const { std::ofstream(dir / name) << text; }
    std::string path(const std::string &name) const { return (dir / name).string(); }

    // The settings of a form that plots into a file with the dumb terminal.
    plotSettings form() const
    {
        plotSettings s = plotSettings::defaults();
        // With an output file the drawing stays off the test's own output, and the stream ends
        // with a line that closes it.
        s.terminal = "dumb";
        s.output = path("out.txt");
        return s;
    }

    // The layout is not set, so what the commands know of separator, header and dates has to come
    // from the file on disk; the tests pass full paths for that.
    static plotCurve file(const std::string &name, curveLook look = {})
    {
        plotCurve c;
        c.kind = plotCurve::source::file;
        c.text = name;
        c.look = std::move(look);
        return c;
    }

    // Runs what Plot would send to a new gnuplot, its plot line tabulated;
    // returns gnuplot's standard error.
    std::string run(const plotSettings &s, std::vector<tabulated> &curves) const
    {
        // A new bridge for each run, so that no settings of an earlier plot change what is sent.
        gnuBridge bridge;
        bridge.setSettings(s);
        const std::string commands = bridge.composeFirstPlot().commands();
        // The plot line is the last one but the closing of the output.
        const std::string::size_type plot = commands.rfind("\nplot ");
        EXPECT_NE(plot, std::string::npos) << commands;
        // The table is opened only here, after any data blocks have been filled through a set
        // table of their own, so it receives the curves and nothing else.
        std::string script = commands.substr(0, plot + 1) + "set table '" + path("table.txt") + "'\n" +
                             commands.substr(plot + 1) + "unset table\n";
        write("script.gp", script);
        const std::string command =
            "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " script.gp 2> errors.txt";
        // The shell returns the status of gnuplot, the last command in it; a script that gnuplot
        // gives up on fails here.
        EXPECT_EQ(std::system(command.c_str()), 0);
        curves = read(readFile(path("table.txt")));
        // Kept for the messages of failed checks, which print the script that was run.
        sent = script;
        return readFile(path("errors.txt"));
    }

    static std::vector<tabulated> read(const std::string &table)
    {
        std::vector<tabulated> curves;
        std::istringstream lines(table);
        std::string line;
        bool fresh = false;
        while (std::getline(lines, line)) {
            // The prefix is 8 characters long, so index 8 is the first one after it. Only a
            // curve's number opens a new entry; a comment line such as "# Curve title:" starts
            // alike and must not count as another curve.
            if (line.rfind("# Curve ", 0) == 0 && line.size() > 8 &&
                std::isdigit(static_cast<unsigned char>(line[8]))) {
                curves.emplace_back();
                fresh = true;
                continue;
            }
            // Until the first curve is open there is no back() to add to.
            if (line.empty() || line[0] == '#' || curves.empty())
                continue;
            std::istringstream fields(line);
            std::vector<double> numbers;
            std::string field;
            while (fields >> field) {
                // Each row is searched for the letter, not just the first, so the count covers the
                // whole curve.
                if (field == "u")
                    ++curves.back().undefined;
                // Fields that are no numbers are passed over, so the numbers after them move up: a
                // date followed by 3 leaves just 3.
                const auto value = axesOptionTable::parsed(field);
                if (value)
                    numbers.push_back(*value);
            }
            // Only the first row after a curve's heading is kept; later ones add to the undefined
            // points alone.
            if (fresh) {
                curves.back().first = numbers;
                curves.back().firstLine = line;
            }
            fresh = false;
        }
        return curves;
    }

    fs::path dir;
    // Mutable because run() is const, and has to be: the cases get the object as a const
    // reference.
    mutable std::string sent;
};

struct curveCase {
    const char *name;
    // Gets the object as well as the settings, since the paths of the sample files are known only
    // while it exists.
    std::function<void(const curveGnuplot &, plotSettings &)> fill;
    // One row for each curve, in the order of the plot line. A row may be shorter than what
    // gnuplot tabulates; only the columns it gives are compared.
    rows firstPoints;
    // May be shorter than the list of curves or empty; curves without an entry are not checked for
    // breaks.
    std::vector<int> undefined;
    // On a time axis gnuplot tabulates X as a date: how each first line starts.
    std::vector<std::string> dates = {};
    // Rows of a comma-separated file with an empty field, which gnuplot 6
    // skips before any using expression sees them: they bridge there.
    int emptyFields = 0;
};

void PrintTo(const curveCase &c, std::ostream *os) { *os << c.name; }

class curvePlots : public ::testing::TestWithParam<curveCase>
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running. A missing gnuplot is a failure,
    // not a skipped test.
    void SetUp() override { ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed"; }
};

TEST_P(curvePlots, eachCurvePlotsTheColumnsItNamesSilently)
{
    const curveCase &c = GetParam();
    curveGnuplot g;
    plotSettings s = g.form();
    c.fill(g, s);
    std::vector<tabulated> curves;
    EXPECT_EQ(g.run(s, curves), "") << g.sent;
    // Must stop the test, as the loop indexes the expected points by curve.
    ASSERT_EQ(curves.size(), c.firstPoints.size()) << g.sent;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::vector<double> &expected = c.firstPoints[i];
        ASSERT_GE(curves[i].first.size(), expected.size()) << "curve " << i << "\n" << g.sent;
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR(curves[i].first[k], expected[k], 1e-9) << "curve " << i << " column " << k << "\n" << g.sent;
        if (i < c.dates.size()) {
            // The date is expected at position 1 because one character stands before it in the
            // row.
            EXPECT_EQ(curves[i].firstLine.find(c.dates[i]), 1u) << curves[i].firstLine << "\n" << g.sent;
        }
        if (i < c.undefined.size()) {
            // From gnuplot 6 on, a row with an empty field no longer counts as undefined: for
            // miss.csv 3 becomes 3 - 1 = 2.
            const int skipped = testGnuplot::majorVersion() >= 6 ? c.emptyFields : 0;
            EXPECT_EQ(curves[i].undefined, c.undefined[i] - skipped) << "curve " << i << "\n" << g.sent;
        }
    }
}

errorColumns one(int column) { return {errorColumns::kind::one, column, 0, 0}; }
errorColumns lowHigh(int low, int high) { return {errorColumns::kind::lowHigh, 0, low, high}; }

// The form's data file a.dat (x y e lo hi, blanks between) with a look of its own.
std::function<void(const curveGnuplot &, plotSettings &)> formFile(curveLook look)
{
    // The look is moved into the function, which outlives the call that made it. The path is asked
    // for only when the case runs, as the table is built before the folder exists.
    return [look = std::move(look)](const curveGnuplot &g, plotSettings &s) {
        s.plotFileFlag = 1;
        s.plotFilename = g.path("a.dat");
        s.seriesLooks = {look};
    };
}

// Takes the errors of X before those of Y, and both have the same type, so a mix-up would compile.
curveLook withErrors(const char *style, errorColumns x, errorColumns y)
{
    curveLook look;
    look.style = style;
    look.xError = x;
    look.yError = y;
    return look;
}

// Error columns appear in the table as limits, those of X before those of Y. For a.dat the first
// row has x 1, y 2 and e 0.1, so one(3) on Y gives 1.9 and 2.1 and on X 0.9 and 1.1, whereas
// lowHigh(4, 5) gives 1.8 and 2.3 as they stand in the file.
const curveCase curveCases[] = {
    {"twoFilesOnY1AndY2WithErrorBars",
     [](const curveGnuplot &g, plotSettings &s) {
         formFile(withErrors("errorbars", {}, one(3)))(g, s);
         // The second curve takes its limits from plo and phi of b.csv, and is read from commas
         // beside a file with blanks.
         curveLook onY2 = withErrors("errorbars", {}, lowHigh(4, 5));
         onY2.y2 = true;
         s.curves = {curveGnuplot::file(g.path("b.csv"), onY2)};
     },
     {{1, 2, 1.9, 2.1}, {1, 1013, 1010, 1015}},
     {}},
    {"functionOverDataWithRenamedKey",
     [](const curveGnuplot &g, plotSettings &s) {
         curveLook run;
         run.title = "run 17";
         formFile(run)(g, s);
         s.plotFuncFlag = 1;
         // The function starts where the data does: X begins at 1 in a.dat, so its first point is
         // 1 and 0.5.
         s.plotFunction = "x/2";
         s.functionLook.title = "half of x";
     },
     {{1, 2}, {1, 0.5}},
     {}},
    {"xAndYErrorsOfOneColumn", formFile(withErrors("errorbars", one(3), one(3))), {{1, 2, 0.9, 1.1, 1.9, 2.1}}, {}},
    {"xLowHighBesideYOne", formFile(withErrors("errorbars", lowHigh(4, 5), one(3))), {{1, 2, 1.8, 2.3, 1.9, 2.1}}, {}},
    {"xErrorOfOneColumn", formFile(withErrors("points", one(3), {})), {{1, 2, 0.9, 1.1}}, {}},
    // gnuplot tabulates only X and Y of yerrorlines.
    {"linesWithYErrorDrawErrorLines", formFile(withErrors("lines", {}, one(3))), {{1, 2}}, {}},
    {"boxesWithYError", formFile(withErrors("boxes", {}, one(3))), {{1, 2, 1.9, 2.1}}, {}},
    {"filledBandBetweenLowAndHigh", formFile(withErrors("filledcurves", {}, lowHigh(4, 5))), {{1, 1.8, 2.3}}, {}},
    {"anAddedFileAlone",
     [](const curveGnuplot &g, plotSettings &s) { s.curves = {curveGnuplot::file(g.path("b.csv"))}; },
     {{1, 1013}},
     {}},
    {"aDecimalCommaFileBesideABlankSeparatedOne",
     [](const curveGnuplot &g, plotSettings &s) {
         formFile({})(g, s);
         // The field 2,5 has to arrive as 2.5 while the form's file keeps its decimal points.
         s.curves = {curveGnuplot::file(g.path("dc.csv"))};
     },
     {{1, 2}, {1, 2.5}},
     {}},
    {"missingValuesBreakTheLine",
     [](const curveGnuplot &g, plotSettings &s) {
         plotCurve c = curveGnuplot::file(g.path("miss.csv"));
         // The rows without a value must reach the table as undefined points, not be skipped.
         c.breaksAtMissing = true;
         s.curves = {c};
         s.fileStyleType = "lines";
     },
     {{1, 2}},
     {3},
     {},
     1},
    {"missingValuesAreBridged",
     [](const curveGnuplot &g, plotSettings &s) {
         // The same file without the choice: the three rows are left out, none is undefined and
         // the line runs from the first row to the fifth.
         s.curves = {curveGnuplot::file(g.path("miss.csv"))};
         s.fileStyleType = "lines";
     },
     {{1, 2}},
     {0}},
    {"theFormsFileBreaksAtMissingValues",
     [](const curveGnuplot &g, plotSettings &s) {
         s.plotFileFlag = 1;
         s.plotFilename = g.path("miss.csv");
         s.fileBreaksAtMissing = true;
     },
     {{1, 2}},
     {3},
     {},
     1},
    {"chosenColumnsOfAnAddedFile",
     [](const curveGnuplot &g, plotSettings &s) {
         plotCurve c = curveGnuplot::file(g.path("a.dat"));
         // X is y and Y is hi, so the first point is 2 and 2.3.
         c.xColumn = 2;
         c.yColumn = 5;
         c.breaksAtMissing = true;
         s.curves = {c};
     },
     {{2, 2.3}},
     {0}},
    {"theRowNumberAsX",
     [](const curveGnuplot &g, plotSettings &s) {
         plotCurve c = curveGnuplot::file(g.path("a.dat"));
         // Rows count from 0 and the header is not one of them, so the first point has X 0 and the
         // first lo, 1.8.
         c.xColumn = 0;
         c.yColumn = 4;
         s.curves = {c};
     },
     {{0, 1.8}},
     {}},
    {"datesBesideDatesOfAnotherSeparator",
     [](const curveGnuplot &g, plotSettings &s) {
         s.plotFileFlag = 1;
         s.plotFilename = g.path("dates.dat");
         // Each date is read from a file with another separator. X is text in the table, so the
         // points hold Y alone and the dates are compared apart.
         s.curves = {curveGnuplot::file(g.path("dates2.csv"))};
     },
     {{3}, {4}},
     {},
     {"2024-03-01 00:00", "2024-03-01 03:00"}},
    {"datesOfAnotherFormat",
     [](const curveGnuplot &g, plotSettings &s) {
         s.plotFileFlag = 1;
         s.plotFilename = g.path("dates.dat");
         // A date without a time is read as midnight on the same axis.
         s.curves = {curveGnuplot::file(g.path("dates3.dat"))};
     },
     {{3}, {8}},
     {},
     {"2024-03-01 00:00", "2024-03-01 00:00"}},
    {"textLabelsOfAnAddedFile",
     [](const curveGnuplot &g, plotSettings &s) {
         plotCurve c = curveGnuplot::file(g.path("labels.dat"));
         // The first column is text, so the row number becomes X. Column 2 serves as both value
         // and error: 1 - 1 = 0 and 1 + 1 = 2.
         c.look.yError = one(2);
         s.curves = {c};
     },
     {{0, 1, 0, 2}},
     {}},
    {"aSecondFunctionOnY2",
     [](const curveGnuplot &, plotSettings &s) {
         s.plotFuncFlag = 1;
         s.plotFunction = "x";
         // The kind is not set, so this also rests on a new plotCurve being a function. Without
         // data X starts at gnuplot's default of -10, which gives -20 here.
         plotCurve c;
         c.text = "2*x";
         c.look.y2 = true;
         c.look.colour = "#1f77b4";
         c.look.inKey = false;
         s.curves = {c};
     },
     {{-10, -10}, {-10, -20}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(gnuplot54, curvePlots, ::testing::ValuesIn(curveCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// Stands outside the unnamed namespace because gtest finds it by the argument's type, and that
// lookup does not reach into an unnamed namespace.
void PrintTo(const curveClause::style &s, std::ostream *os) { *os << s.word; }

namespace {

class curveStyles : public ::testing::TestWithParam<curveClause::style>
{
protected:
    void SetUp() override { ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed"; }
};

// Every style with every look option, on a file without and with each
// kind of error columns, and on a function where the style draws one.
TEST_P(curveStyles, takesEveryLookOptionSilently)
{
    curveGnuplot g;
    plotSettings s = g.form();
    // No option is left at its default, and the quote in the title has to be escaped for gnuplot
    // to read the line at all.
    curveLook look;
    look.style = GetParam().word;
    look.colour = "#ff8000";
    look.lineWidth = "2.5";
    look.dash = "2";
    look.pointType = "7";
    look.pointSize = "1.5";
    look.title = "it's";
    // The nine pairs are no error, one column and low with high on X, each with the same three on
    // Y. Columns 3 to 5 exist in both a.dat and b.csv.
    const std::pair<errorColumns, errorColumns> errors[] = {{{}, {}},
                                                            {{}, one(3)},
                                                            {{}, lowHigh(4, 5)},
                                                            {one(3), {}},
                                                            {lowHigh(4, 5), {}},
                                                            {one(3), one(3)},
                                                            {lowHigh(4, 5), one(3)},
                                                            {one(3), lowHigh(4, 5)},
                                                            {lowHigh(4, 5), lowHigh(4, 5)}};
    for (const auto &[x, y] : errors) {
        look.xError = x;
        look.yError = y;
        // The settings are reused from pair to pair; the looks of the series and the list of
        // curves are both replaced each time.
        formFile(look)(g, s);
        curveLook onY2 = look;
        // Puts the second file on the other Y axis, so that each style is tried on both.
        onY2.y2 = !onY2.y2;
        s.curves = {curveGnuplot::file(g.path("b.csv"), onY2)};
        if (!GetParam().dataOnly) {
            plotCurve function;
            function.text = "sin(x)+2";
            function.look = look;
            // A function has no columns to take errors from.
            function.look.xError = function.look.yError = {};
            s.curves.push_back(function);
        }
        std::vector<tabulated> curves;
        EXPECT_EQ(g.run(s, curves), "") << g.sent;
        // The one more is the form's own file. It makes two curves for a style that draws only
        // data and three otherwise.
        EXPECT_EQ(curves.size(), s.curves.size() + 1) << g.sent;
    }
}

// The figures, which draw from columns of their own, have tests of their own.
std::vector<curveClause::style> lineStyles()
{
    std::vector<curveClause::style> styles;
    // Taken from the composer's own list, so a style added there is tested here without a change.
    for (const curveClause::style &style : curveClause::styles())
        if (!figureKinds::find(style.word))
            styles.push_back(style);
    return styles;
}

// The style's word becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(gnuplot54, curveStyles, ::testing::ValuesIn(lineStyles()),
                         [](const auto &info) { return std::string(info.param.word); });

} // namespace
