// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An export leaves to the user's own commands the ticks and the key they set.
#include "bridgeFixture.h"
#include "exportFormat.h"

#include <gtest/gtest.h>

namespace {

struct givenCase {
    const char *name;
    const char *command;
    const char *chosen; // what the export sends when the user set nothing
};

void PrintTo(const givenCase &c, std::ostream *os) { *os << c.name; }

const givenCase givenCases[] = {
    {"xTics", "set xtic 300", "set xtics taborS"},
    {"yTics", "set ytics 0.5", "set ytics taborS"},
    {"theKey", "set key top left", "set key below"},
};

class exportGiven : public ::testing::TestWithParam<givenCase>
{
};

// An 85 x 60 mm PDF of what the form draws, with font widths: any widths
// will do, they only have to be there for the export to fit its ticks.
bool exportsAPdf(bridgeFixture &f)
{
    exportRequest request;
    request.format = "PDF";
    request.unit = exportUnit::millimetres;
    request.width = 85;
    request.height = 60;
    request.font.width = [](const std::string &text) { return 0.6 * double(text.size()); };
    request.font.lineHeight = 1.16;
    const exportFormat::driver &driver = *exportFormat::driverFor(*exportFormat::byName("PDF"), {"pdfcairo"});
    return f.bridge.doExport(request, driver, f.gnuplot.dir() + "/out.pdf", 1);
}

TEST_P(exportGiven, isNeitherChosenNorReset)
{
    const givenCase &c = GetParam();
    for (const bool given : {false, true}) {
        bridgeFixture f;
        applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                                 {"setPlotFunction", "x"},
                                 {"setXRangeStart", "0"},
                                 {"setXRangeEnd", "1000"}});
        plotSettings s = f.bridge.settings();
        s.functionLook.title = "the measurements of the second run at the far station, corrected";
        f.bridge.setSettings(s);
        if (given)
            f.bridge.doRawCommand(c.command);
        ASSERT_TRUE(exportsAPdf(f));
        EXPECT_EQ(f.piped().find(c.chosen) == std::string::npos, given) << f.piped();
    }
}

// A step the Axes dialog set is the export's too, and stays after it.
TEST(exportGivenByTheForm, aStepOfTheAxesDialogIsNeitherChosenNorReset)
{
    bridgeFixture f;
    applySettings(f.bridge, {{"setPlotFuncFlag", "1"},
                             {"setPlotFunction", "x"},
                             {"setXRangeStart", "0"},
                             {"setXRangeEnd", "1000"}});
    plotSettings s = f.bridge.settings();
    s.axes.ticStepX = "300";
    f.bridge.setSettings(s);
    ASSERT_TRUE(exportsAPdf(f));
    const std::string piped = f.piped();
    EXPECT_NE(piped.find("set xtics 300\n"), std::string::npos) << piped;
    EXPECT_EQ(piped.find("set xtics taborS"), std::string::npos) << piped;
    EXPECT_EQ(piped.find("set xtics autofreq"), std::string::npos) << piped;
    // Y, left to gnuplot, is the export's to choose.
    EXPECT_NE(piped.find("set ytics taborS"), std::string::npos) << piped;
}

INSTANTIATE_TEST_SUITE_P(export, exportGiven, ::testing::ValuesIn(givenCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
