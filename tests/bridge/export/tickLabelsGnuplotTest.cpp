// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exported PDFs read back as word boxes: every word on the page, no two
// tick labels of an axis drawn over each other, and the font's widths as
// gnuplot draws them.
#include "bridgeFixture.h"
#include "compose/fittedDecay.h"
#include "dataFileSniffer.h"
#include "exportCases.h"
#include "exportComposer.h"
#include "exportFont.h"
#include "gnuplotString.h"
#include "testGnuplot.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

namespace {

struct word {
    double x0, y0, x1, y1;
    std::string text;
};

struct page {
    double width = 0, height = 0;
    std::vector<word> words;
};

// What is plotted: a function over a range the form gives, or a data file
// that the test writes (its X range left to autoscaling).
// panels: the function over 100*x in two stacked panels.
enum class figure { function, rows, logRows, days, longName, panels };

struct labelCase {
    const char *name;
    double width, height; // millimetres
    figure drawn;
};

const labelCase labelCases[] = {
    {"small_range_0_1000", 85, 60, figure::function}, {"large_range_0_1000", 170, 100, figure::function},
    {"small_rows_0_999", 85, 60, figure::rows},       {"large_rows_0_999", 170, 100, figure::rows},
    {"small_log", 85, 60, figure::logRows},           {"large_log", 170, 100, figure::logRows},
    {"small_three_days", 85, 60, figure::days},       {"large_three_days", 170, 100, figure::days},
    {"small_long_key", 85, 60, figure::longName},     {"large_long_key", 170, 100, figure::longName},
    {"small_panels", 85, 60, figure::panels},         {"large_panels", 170, 100, figure::panels},
};

void PrintTo(const labelCase &c, std::ostream *os) { *os << c.name; }

// Qt's font metrics need an application: one offscreen, for a test.
std::unique_ptr<QGuiApplication> offscreenApp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tickLabels";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A PDF export of a size in millimetres, with the widths of its font.
exportRequest pdfOfTheFont(double width, double height)
{
    exportRequest r;
    r.format = "PDF";
    r.unit = exportUnit::millimetres;
    r.width = width;
    r.height = height;
    r.font = exportFont::metrics();
    return r;
}

std::string run(const std::string &command)
{
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    if (pipe)
        pclose(pipe);
    return out;
}

page pageOf(const std::string &pdf)
{
    page p;
    const std::string text = run("pdftotext -bbox '" + pdf + "' -");
    std::smatch m;
    const std::regex size("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
    if (std::regex_search(text, m, size)) {
        p.width = std::stod(m[1]);
        p.height = std::stod(m[2]);
    }
    const std::regex box("xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)<");
    for (auto i = std::sregex_iterator(text.begin(), text.end(), box); i != std::sregex_iterator(); ++i)
        p.words.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4]), (*i)[5]});
    return p;
}

void writeFile(const std::string &path, figure drawn)
{
    std::ofstream out(path);
    for (int i = 0; i < 1000; ++i) {
        if (drawn == figure::logRows)
            out << std::pow(10.0, i / 166.5) << ' ' << i << '\n';
        else if (drawn == figure::days && i <= 72)
            // Hourly over three days.
            out << "2026-03-0" << 1 + i / 24 << 'T' << (i % 24 < 10 ? "0" : "") << i % 24 << ":00:00 " << i % 7 << '\n';
        else if (drawn != figure::days)
            out << i << ' ' << i * i << '\n';
    }
}

plotSettings formFor(const labelCase &c, const std::string &dir)
{
    plotSettings s = plotSettings::defaults();
    s.terminal.clear();
    if (c.drawn == figure::function || c.drawn == figure::panels) {
        s.plotFunction = "x";
        s.plotFuncFlag = 1;
        s.xRangeStart = "0";
        s.xRangeEnd = "1000";
        if (c.drawn == figure::panels) {
            plotCurve steep;
            steep.text = "100*x";
            s.curves = {steep};
            s.panels.layout = panelLayout::arrangement::twoStacked;
        }
        return s;
    }
    const std::string name = c.drawn == figure::longName
                                 ? "measurements of the second run at the far station, corrected/rows.dat"
                                 : "rows.dat";
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    writeFile(dir + "/" + name, c.drawn);
    s.plotFilename = dir + "/" + name;
    s.plotFileFlag = 1;
    s.dataLayout = dataFileSniffer::sniffFile(s.plotFilename);
    if (c.drawn == figure::logRows)
        s.axes.logScaleX = "10";
    return s;
}

// Tick labels: the words on one row below the plot (X) or in one column
// left of it (Y), which no other word shares.
bool overlap(const word &a, const word &b)
{
    const double touch = 0.05; // a superscript touches its base
    return !(a.x1 <= b.x0 + touch || b.x1 <= a.x0 + touch || a.y1 <= b.y0 + touch || b.y1 <= a.y0 + touch);
}

class tickLabels : public ::testing::TestWithParam<labelCase>
{
};

TEST_P(tickLabels, fitThePageWithoutOverlapping)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const std::unique_ptr<QGuiApplication> app = offscreenApp();
    const labelCase &c = GetParam();
    const std::string dir = std::filesystem::temp_directory_path() / ("tickLabels-" + std::string(c.name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const plotSettings s = formFor(c, dir);
    const exportRequest r = pdfOfTheFont(c.width, c.height);
    const std::string pdf = dir + "/out.pdf";
    const composition steps = exportComposer::compose(s, std::nullopt, r, driverNamed("PDF", "pdfcairo"), pdf, 1);
    std::ofstream(dir + "/in.gp") << steps.commands();
    const std::string errors = run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null");
    EXPECT_EQ(errors, "tabor-export-begin 1\ntabor-export-done 1\n");
    const page p = pageOf(pdf);
    // The page is the size asked for, in points.
    EXPECT_NEAR(p.width, c.width / 25.4 * 72, 1);
    EXPECT_NEAR(p.height, c.height / 25.4 * 72, 1);
    ASSERT_GT(p.words.size(), 4u);
    for (const word &w : p.words) {
        EXPECT_GE(w.x0, 0) << w.text;
        EXPECT_LE(w.x1, p.width) << w.text;
        EXPECT_GE(w.y0, 0) << w.text;
        EXPECT_LE(w.y1, p.height) << w.text;
    }
    for (std::size_t i = 0; i < p.words.size(); ++i)
        for (std::size_t j = i + 1; j < p.words.size(); ++j)
            EXPECT_FALSE(overlap(p.words[i], p.words[j])) << p.words[i].text << " over " << p.words[j].text;
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(export, tickLabels, ::testing::ValuesIn(labelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Figures whose stream holds more than one plot line: a histogram counts
// its bins into a table first, a heat map sets its colour box label, a
// figure in panels or with a fit's residuals is a multiplot. Exported
// with the font's widths, each draws into one whole file, quietly.
enum class otherFigure { histogram, heatMap, panels, fitResiduals };

struct otherCase {
    const char *name;
    otherFigure drawn;
};

void PrintTo(const otherCase &c, std::ostream *os) { *os << c.name; }

plotSettings otherForm(otherFigure drawn, const std::string &dir)
{
    plotSettings s = plotSettings::defaults();
    s.terminal.clear();
    const std::string file = dir + "/data.dat";
    std::ofstream out(file);
    if (drawn == otherFigure::fitResiduals) {
        const fittedDecay decay;
        out << decay.data();
        out.close();
        s = decay.form(file, fitFigure::band::confidence, true, true);
        s.dataLayout = dataFileSniffer::sniffFile(file);
        return s;
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x)
            out << x << ' ' << y << ' ' << x * y * 100 << '\n';
        out << '\n';
    }
    out.close();
    plotCurve curve;
    curve.kind = plotCurve::source::file;
    curve.text = file;
    curve.layout = dataFileSniffer::sniffFile(file);
    switch (drawn) {
    case otherFigure::histogram:
        s.plotFilename = file;
        s.plotFileFlag = 1;
        s.dataLayout = curve.layout;
        s.seriesLooks = {curveLook()};
        s.seriesLooks[0].style = "histogram";
        break;
    case otherFigure::heatMap:
        curve.look.style = "heatmap";
        curve.look.figure.boxLabel = "z in K";
        s.curves = {curve};
        break;
    case otherFigure::panels:
        s.plotFunction = "x**2";
        s.plotFuncFlag = 1;
        s.xRangeStart = "0";
        s.xRangeEnd = "1000";
        s.curves = {curve};
        s.panels.layout = panelLayout::arrangement::twoStacked;
        break;
    case otherFigure::fitResiduals: break;
    }
    return s;
}

class otherFigures : public ::testing::TestWithParam<otherCase>
{
};

TEST_P(otherFigures, exportQuietlyWithTheFontsWidths)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const std::unique_ptr<QGuiApplication> app = offscreenApp();
    const otherCase &c = GetParam();
    const std::string dir = std::filesystem::temp_directory_path() / ("otherFigures-" + std::string(c.name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const plotSettings s = otherForm(c.drawn, dir);
    const exportRequest r = pdfOfTheFont(85, 60);
    const std::string pdf = dir + "/out.pdf";
    const composition steps = exportComposer::compose(s, std::nullopt, r, driverNamed("PDF", "pdfcairo"), pdf, 1);
    for (const diagnostic &note : steps.diagnostics())
        ASSERT_FALSE(note.isComplaint()) << note.english();
    std::ofstream(dir + "/in.gp") << steps.commands();
    EXPECT_EQ(run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null"),
              "tabor-export-begin 1\ntabor-export-done 1\n")
        << steps.commands();
    // One page, the size asked for, with words on it.
    const std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    const page p = pageOf(pdf);
    EXPECT_NEAR(p.width, 85 / 25.4 * 72, 1);
    EXPECT_FALSE(p.words.empty());
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

const otherCase otherCases[] = {{"histogram", otherFigure::histogram},
                                {"heatMap", otherFigure::heatMap},
                                {"panels", otherFigure::panels},
                                {"fitResiduals", otherFigure::fitResiduals}};

INSTANTIATE_TEST_SUITE_P(export, otherFigures, ::testing::ValuesIn(otherCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct givenCase {
    const char *name;
    const char *command; // the user's own, before the export
    const char *shown;   // what gnuplot shows of it after the export
    const char *shownWith;
    const char *neverSent; // what the export would otherwise choose and reset
};

void PrintTo(const givenCase &c, std::ostream *os) { *os << c.name; }

// 85 x 60 mm over 0 to 1000, where the export would choose X's step and
// move the long key below the plot.
const givenCase givenCases[] = {
    {"xTicsAbbreviated", "set xtic 300", "show xtics", "series by 300", "set xtics"},
    {"aFormatOfX", "set fo x '%.1f'", "show format", "x-axis: \"%.1f\"", "set xtics"},
    {"theKey", "set key left top", "show key", "position: top left", "set key"},
    {"theKeyAbbreviated", "set k box", "show key", "boxed", "set key"},
};

class givenLabels : public ::testing::TestWithParam<givenCase>
{
};

// What the user set by a command is neither chosen nor reset by an export.
TEST_P(givenLabels, areLeftAsTheUserSetThem)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const std::unique_ptr<QGuiApplication> app = offscreenApp();
    const givenCase &c = GetParam();
    const std::string dir = std::filesystem::temp_directory_path() / ("givenLabels-" + std::string(c.name));
    std::filesystem::create_directories(dir);
    plotSettings s = plotSettings::defaults();
    s.terminal.clear();
    s.plotFunction = "x";
    s.plotFuncFlag = 1;
    s.xRangeStart = "0";
    s.xRangeEnd = "1000";
    s.functionLook.title = "the measurements of the second run at the far station, corrected";
    exportRequest r = pdfOfTheFont(85, 60);
    r.given = givenSettings::of({c.command});
    const std::string pdf = dir + "/out.pdf";
    const composition steps = exportComposer::compose(s, std::nullopt, r, driverNamed("PDF", "pdfcairo"), pdf, 1);
    const std::string commands = steps.commands();
    EXPECT_EQ(commands.find(c.neverSent), std::string::npos) << commands;
    std::ofstream(dir + "/in.gp") << c.command << "\n" << commands << c.shown << "\n";
    const std::string errors = run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null");
    EXPECT_NE(errors.find(c.shownWith), std::string::npos) << errors;
    EXPECT_EQ(errors.find("line "), std::string::npos) << errors;
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(export, givenLabels, ::testing::ValuesIn(givenCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Qt's widths of the export's font are those of the words gnuplot draws.
TEST(exportFontWidths, areGnuplots)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const std::unique_ptr<QGuiApplication> app = offscreenApp();
    const std::string dir = std::filesystem::temp_directory_path() / "exportFontWidths";
    std::filesystem::create_directories(dir);
    const char *const texts[] = {"1000", "03/02", "12:00", "Wavelength", "-0.0125"};
    std::ofstream script(dir + "/in.gp");
    script << "set terminal pdfcairo size 20cm,10cm font ',10' fontscale 0.75\nset output '" << dir
           << "/out.pdf'\nunset border\nunset tics\nunset key\n";
    for (std::size_t i = 0; i < std::size(texts); ++i)
        script << "set label " << i + 1 << " '" << texts[i] << "' at graph 0.1, graph " << 0.1 + 0.15 * double(i)
               << " noenhanced\n";
    script << "plot [0:1] x notitle with dots\nset output\n";
    script.close();
    EXPECT_EQ(run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null"), "");
    const page p = pageOf(dir + "/out.pdf");
    const tickStep::metrics font = exportFont::metrics();
    for (const char *text : texts) {
        const auto w = std::find_if(p.words.begin(), p.words.end(), [text](const word &x) { return x.text == text; });
        ASSERT_NE(w, p.words.end()) << text;
        // The words of a 10 pt font, in ems.
        EXPECT_NEAR((w->x1 - w->x0) / 10, font.width(text), 0.02 * font.width(text)) << text;
    }
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// Wrapped key entries and two-line date formats: gnuplot reads the text back as it was.
TEST(gnuplotStringLines, readBackAsTheyWere)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the tests need gnuplot";
    const std::string text = "a \"b\" \\c `echo d`\n%d/%m\n'e'";
    const std::string dir = std::filesystem::temp_directory_path() / "gnuplotStringLines";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/in.gp") << "printerr " << gnuplotString::lines(text) << "\n";
    EXPECT_EQ(run(testGnuplot::shellWord() + " '" + dir + "/in.gp' 2>&1 >/dev/null"), text + "\n");
    std::filesystem::remove_all(dir);
}

} // namespace
