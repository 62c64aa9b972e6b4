// A render, the replayed commands and the mapping, read by the real
// gnuplot: nothing on its standard error but the render's own lines.
#include "dataFileSniffer.h"
#include "previewCases.h"
#include "previewComposer.h"
#include "previewMap.h"
#include "previewReplay.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class previewGnuplot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        dir = std::filesystem::temp_directory_path() /
              ("tabor-preview-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // gnuplot's standard error for the commands.
    std::string run(const std::string &commands)
    {
        std::ofstream(dir / "in.gp") << commands;
        const std::string shell = "cd '" + dir.string() + "' && " + testGnuplot::shellWord() + " < in.gp 2> err.txt";
        // gnuplot reads on after a complaint and ends with status 1.
        std::system(shell.c_str());
        std::ifstream in(dir / "err.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string picture() const { return (dir / "preview.png").string(); }

    // The lines of err that are not the render's own.
    static std::string foreign(const std::string &err)
    {
        std::string result;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (!previewComposer::isOwnLine(line))
                result += line + "\n";
        return result;
    }

    static std::optional<previewMap> mapIn(const std::string &err, int serial)
    {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (auto m = previewMap::read(line, serial))
                return m;
        return std::nullopt;
    }

    // A PNG's width and height from its header.
    std::pair<int, int> pngSize() const
    {
        std::ifstream in(picture(), std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char *>(header), sizeof header);
        auto number = [&header](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        return {number(16), number(20)};
    }

    std::filesystem::path dir;
};

TEST_F(previewGnuplot, aRenderDrawsThePictureAndPrintsItsMapping)
{
    plotSettings form = functionForm("sin(x)*exp(-x/5)");
    const previewComposer::render r{&form, {"set grid"}, pixelsOf(800, 600), &pngDriver(), picture(), 5, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    EXPECT_NE(err.find("tabor-preview-done 5\n"), std::string::npos) << err;
    EXPECT_EQ(pngSize(), (std::pair<int, int>(800, 600)));
    const std::optional<previewMap> m = mapIn(err, 5);
    ASSERT_TRUE(m) << err;
    EXPECT_DOUBLE_EQ(m->xMin, -10);
    EXPECT_DOUBLE_EQ(m->xMax, 10);
    // The plot area lies inside the picture, counted from its bottom left.
    EXPECT_GT(m->termXMin, 20);
    EXPECT_LT(m->termXMax, 800);
    EXPECT_GT(m->termYMin, 20);
    EXPECT_LT(m->termYMax, 600);
}

// gnuplot's ranges are the values themselves on a log axis too.
TEST_F(previewGnuplot, theMappingOfFixedAndLogarithmicRanges)
{
    plotSettings form = functionForm("x");
    form.xRangeStart = "1";
    form.xRangeEnd = "1000";
    form.yRangeStart = "-2";
    form.yRangeEnd = "3";
    form.axes.logScaleX = "10";
    const previewComposer::render r{&form, {}, pixelsOf(640, 480), &pngDriver(), picture(), 2, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 2);
    ASSERT_TRUE(m) << err;
    EXPECT_DOUBLE_EQ(m->xMin, 1);
    EXPECT_NEAR(m->xMax, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(m->yMin, -2);
    EXPECT_DOUBLE_EQ(m->yMax, 3);
    EXPECT_NEAR(m->xAt((m->termXMin + m->termXMax) / 2, true), std::sqrt(1000.0), 1e-9);
}

TEST_F(previewGnuplot, aThinnedFileIsAccepted)
{
    {
        std::ofstream data(dir / "rows.dat");
        for (int i = 0; i < 5000; ++i)
            data << i << " " << (i % 17) << "\n";
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = (dir / "rows.dat").string();
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 9, 50};
    const std::string commands = previewComposer::compose(r).commands();
    ASSERT_NE(commands.find(" every 50 "), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 9);
    ASSERT_TRUE(m) << err;
    // Every 50th row from the first: 0 to 4950.
    EXPECT_DOUBLE_EQ(m->xMin, 0);
    EXPECT_DOUBLE_EQ(m->xMax, 5000);
}

// An added file of 5000 rows whose every 50th Y is 10 and the others 100,
// beside the form's file of four: read as it is, or copied into a data
// block for its other separator. Only the thinned rows reach the plot.
class thinnedCurve : public previewGnuplot, public ::testing::WithParamInterface<char>
{
};

TEST_P(thinnedCurve, isDrawnFromItsOwnRows)
{
    const char separator = GetParam();
    const std::string name = separator == ',' ? "rows.csv" : "rows.dat";
    {
        std::ofstream data(dir / name);
        data << "t" << separator << "v\n";
        for (int i = 0; i < 5000; ++i)
            data << i << separator << (i % 50 == 0 ? 10 : 100) << "\n";
        std::ofstream(dir / "small.dat") << "0 0\n1 1\n2 0\n3 1\n";
    }
    plotSettings form = functionForm("");
    form.plotFuncFlag = 0;
    form.plotFileFlag = 1;
    form.plotFilename = (dir / "small.dat").string();
    form.dataLayout = dataFileSniffer::sniffFile(form.plotFilename);
    plotCurve added;
    added.kind = plotCurve::source::file;
    added.text = (dir / name).string();
    added.layout = dataFileSniffer::sniffFile(added.text);
    form.curves = {added};
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 6, 1, {50}};
    const std::string commands = previewComposer::compose(r).commands();
    ASSERT_NE(commands.find(" every 50 "), std::string::npos) << commands;
    const std::string err = run(commands);
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 6);
    ASSERT_TRUE(m) << err;
    // Its rows 0 to 4950 are drawn beside the form's 0 to 3, none of them 100.
    EXPECT_DOUBLE_EQ(m->xMin, 0);
    EXPECT_DOUBLE_EQ(m->xMax, 5000);
    EXPECT_DOUBLE_EQ(m->yMax, 10);
}

INSTANTIATE_TEST_SUITE_P(previewGnuplot, thinnedCurve, ::testing::Values(' ', ','),
                         [](const ::testing::TestParamInfo<char> &info) {
                             return std::string(info.param == ',' ? "copiedIntoABlock" : "readAsItIs");
                         });

TEST_F(previewGnuplot, aComplaintStillEndsWithTheMarker)
{
    plotSettings form = functionForm("sin(x)+");
    const previewComposer::render r{&form, {}, pixelsOf(400, 300), &pngDriver(), picture(), 3, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_NE(foreign(err).find("sin(x)+"), std::string::npos) << err;
    EXPECT_NE(err.find("tabor-preview-done 3\n"), std::string::npos) << err;
}

// What the filter keeps runs without a word from gnuplot.
TEST_F(previewGnuplot, theKeptCommandsAreAccepted)
{
    std::ofstream(dir / "settings.gp") << "set grid\nset xrange [0:5]\n";
    const auto reader = [this](const std::string &name) -> std::optional<std::string> {
        std::ifstream in(dir / name);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const previewReplay::outcome o = previewReplay::filter(
        {"set grid", "set samples 500; set key left", "f(x) = x**2; plot f(x)", "load 'settings.gp'",
         "if (1) { set mxtics 5 }", "save 'all.gp'", "set output 'x.png'"},
        reader);
    ASSERT_EQ(o.leftOut, (std::vector<std::string>{"save 'all.gp'", "set output 'x.png'"}));
    plotSettings form = functionForm("f(x)");
    const previewComposer::render r{&form, o.kept, pixelsOf(400, 300), &pngDriver(), picture(), 4, 1};
    const std::string err = run(previewComposer::compose(r).commands());
    EXPECT_EQ(foreign(err), "");
    const std::optional<previewMap> m = mapIn(err, 4);
    ASSERT_TRUE(m) << err;
    // The loaded range reached the plot.
    EXPECT_DOUBLE_EQ(m->xMax, 5);
    EXPECT_FALSE(std::filesystem::exists(dir / "all.gp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

} // namespace
