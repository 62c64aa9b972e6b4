// A render: gnuplot's defaults, the replayed commands, the export's
// lines into the picture, the mapping and the marker, in that order.
#include "exportComposer.h"
#include "previewCases.h"
#include "previewComposer.h"
#include "previewMap.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> linesOf(const composition &c)
{
    std::vector<std::string> lines;
    for (const composition::step &step : c.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            lines.push_back(line->text);
    return lines;
}

TEST(previewComposer, drawsWhatAnExportOfTheSameSizeDraws)
{
    const plotSettings form = functionForm("sin(x)*exp(-x/5)");
    const previewComposer::render r{&form, {"set grid"}, pixelsOf(800, 600), &pngDriver(), "/tmp/p/preview.png", 7, 1};
    const std::vector<std::string> lines = linesOf(previewComposer::compose(r));
    const std::vector<std::string> exported =
        linesOf(exportComposer::compose(form, std::nullopt, pixelsOf(800, 600), pngDriver(), "/tmp/p/preview.png", 7));

    ASSERT_GE(lines.size(), exported.size());
    EXPECT_EQ(lines[0], "reset\n");
    EXPECT_EQ(lines[1], "set output '/dev/null'\n");
    EXPECT_EQ(lines[2], "set terminal dumb\n");
    EXPECT_EQ(lines[3], "set grid\n");
    // The export's lines up to its end marker, all settings sent after a
    // replayed command; the screen's terminal after it is not set.
    const std::string done = "printerr 'tabor-export-done 7'\n";
    std::size_t i = 4;
    for (const std::string &line : exported) {
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i++], line);
        if (line == done)
            break;
    }
    EXPECT_EQ(lines[i - 1], done);
    ASSERT_EQ(lines.size(), i + 2);
    EXPECT_EQ(lines[i], previewMap::request(7) + "\n");
    EXPECT_EQ(lines[i + 1], "printerr 'tabor-preview-done 7'\n");
    for (const std::string &line : lines)
        EXPECT_EQ(line.find("x11"), std::string::npos) << line;
}

TEST(previewComposer, nothingToPlotEndsWithTheMarkerAlone)
{
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 2, 1};
    const composition c = previewComposer::compose(r);
    const std::vector<std::string> lines = linesOf(c);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "printerr 'tabor-preview-done 2'\n");
    ASSERT_FALSE(c.diagnostics().empty());
    EXPECT_EQ(c.diagnostics().front().what, diagnostic::id::nothingToPlot);
}

TEST(previewComposer, aBigFileIsDrawnFromEveryNthPoint)
{
    plotSettings form = functionForm("x");
    form.plotFileFlag = 1;
    form.plotFilename = "/tmp/big data.dat";
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), "/tmp/p.png", 3, 25};
    std::string plotLine;
    for (const std::string &line : linesOf(previewComposer::compose(r)))
        if (line.rfind("plot ", 0) == 0)
            plotLine = line;
    EXPECT_EQ(plotLine, "plot '/tmp/big data.dat' every 25 with points,  x with lines\n");
}

struct thinningCase {
    std::uintmax_t bytes;
    std::uintmax_t headBytes;
    std::uintmax_t headLines;
    long every;
};

void PrintTo(const thinningCase &c, std::ostream *os) { *os << c.bytes << " bytes"; }

class thinning : public ::testing::TestWithParam<thinningCase>
{
};

// By rows, not bytes: 2 million short rows cost as many points as long ones.
TEST_P(thinning, growsWithTheRowsOfTheFile)
{
    const thinningCase &c = GetParam();
    EXPECT_EQ(previewComposer::thinning(c.bytes, c.headBytes, c.headLines), c.every);
}

INSTANTIATE_TEST_SUITE_P(previewComposer, thinning,
                         ::testing::Values(thinningCase{0, 0, 0, 1}, thinningCase{80000, 65536, 4096, 1},
                                           thinningCase{80016, 65536, 4096, 2},
                                           thinningCase{32000000, 65536, 4096, 400},
                                           thinningCase{48000000, 65520, 2730, 400},
                                           thinningCase{48000000, 65536, 0, 1}));

TEST(previewComposer, ownLinesStartWithTabor)
{
    EXPECT_TRUE(previewComposer::isOwnLine("tabor-preview-done 3"));
    EXPECT_TRUE(previewComposer::isOwnLine("tabor-export-begin 3"));
    EXPECT_FALSE(previewComposer::isOwnLine("         line 0: undefined variable: tabor"));
    EXPECT_FALSE(previewComposer::isOwnLine(""));
}

} // namespace
