// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the real gnuplot 5.4 runs of the commands and form settings that
// Tabor asks about before a session's commands reach it: each row is run
// in a folder of its own, where touch x leaves its trace.
#include "bridgeFixture.h"
#include "commandComposer.h"
#include "shellCases.h"
#include "shellReach.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool haveGnuplot() { return testGnuplot::installed(); }

std::string freshFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tabor-reach-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs script in folder; what gnuplot wrote to its standard error. The
// output and the print file are closed at the end, so that gnuplot waits
// for a command it writes to.
std::string runIn(const std::string &folder, const std::string &script)
{
    std::ofstream(folder + "/script.gp") << script << "set output\nset print\n";
    const std::string command =
        "cd '" + folder + "' && " + testGnuplot::shellWord() + " script.gp > stdout 2> stderr < /dev/null";
    std::system(command.c_str());
    return readFile(folder + "/stderr");
}

class commandInGnuplot : public ::testing::TestWithParam<commandCase>
{
};

TEST_P(commandInGnuplot, runsExactlyWhatWasMeasured)
{
    const commandCase &c = GetParam();
    ASSERT_TRUE(haveGnuplot()) << "gnuplot is not installed";
    const std::string folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    runIn(folder, std::string("set terminal dumb\nset output 'out.txt'\n") + c.command + "\n");
    const bool ran = fs::exists(folder + "/x");
    EXPECT_EQ(ran, c.measured == inGnuplot::runs);
    if (ran) {
        EXPECT_TRUE(shellReach::ofCommand(c.command));
    }
    fs::remove_all(folder);
}

// What a row that is not tried runs depends on another file or value.
std::vector<commandCase> measured()
{
    std::vector<commandCase> rows;
    for (const commandCase &c : commandCases)
        if (c.measured != inGnuplot::notTried)
            rows.push_back(c);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(table, commandInGnuplot, ::testing::ValuesIn(measured()));

// Where each setting of the table stands in what Plot sends.
const std::map<std::string, std::function<void(plotSettings &, const std::string &)>> fields = {
    {"dataFile", [](plotSettings &s, const std::string &v) { s.plotFileFlag = 1, s.plotFilename = v; }},
    {"title", [](plotSettings &s, const std::string &v) { s.title = v; }},
    {"xLabel", [](plotSettings &s, const std::string &v) { s.xLabel = v; }},
    {"yLabel", [](plotSettings &s, const std::string &v) { s.yLabel = v; }},
    {"zLabel", [](plotSettings &s, const std::string &v) { s.zLabel = v; }},
    {"output", [](plotSettings &s, const std::string &v) { s.output = v; }},
    {"function", [](plotSettings &s, const std::string &v) { s.plotFunction = v; }},
    {"xStart", [](plotSettings &s, const std::string &v) { s.xRangeStart = v; }},
    {"xEnd", [](plotSettings &s, const std::string &v) { s.xRangeEnd = v; }},
    {"yStart", [](plotSettings &s, const std::string &v) { s.yRangeStart = v; }},
    {"xLabelOffsetX", [](plotSettings &s, const std::string &v) { s.xLabelOffsetX = v; }},
    {"titleOffsetY", [](plotSettings &s, const std::string &v) { s.titleOffsetY = v; }},
    {"horizSize", [](plotSettings &s, const std::string &v) { s.horizSize = v; }},
    {"vertSize", [](plotSettings &s, const std::string &v) { s.vertSize = v; }},
    {"terminal", [](plotSettings &s, const std::string &v) { s.terminal = v; }},
};

class settingInGnuplot : public ::testing::TestWithParam<settingCase>
{
};

TEST_P(settingInGnuplot, plotRunsExactlyWhatWasMeasured)
{
    const settingCase &c = GetParam();
    ASSERT_TRUE(haveGnuplot()) << "gnuplot is not installed";
    const std::string folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    // Names of files and folders are made in the row's folder, so that
    // gnuplot finds the data and can write the output.
    std::string value = c.value;
    if (value.front() == '/')
        value = folder + value;
    const bool isPath = c.key == std::string("dataFile") || c.key == std::string("output");
    if (isPath)
        fs::create_directories(fs::path(folder) / fs::path(value).parent_path());
    if (c.key == std::string("dataFile"))
        std::ofstream(fs::path(folder) / value) << "1 2\n2 3\n";

    plotSettings s;
    s.plotFuncFlag = 1;
    s.plotFunction = "x";
    s.filePlotType = s.funcPlotType = "plot";
    s.fileStyleType = s.funcStyleType = "lines";
    s.xLabel = "x";
    s.title = "t";
    s.horizSize = s.vertSize = "1";
    s.terminal = "dumb";
    s.output = "out.txt";
    const auto field = fields.find(c.key);
    ASSERT_NE(field, fields.end()) << c.key;
    field->second(s, value);
    const std::string commands = commandComposer::plot(s).commands();
    ASSERT_NE(commands.find("\nplot "), std::string::npos) << commands;
    const std::string errors = runIn(folder, commands);
    const bool ran = fs::exists(folder + "/x");
    EXPECT_EQ(ran, c.measured == inGnuplot::runs) << commands;
    if (ran) {
        EXPECT_TRUE(shellReach::ofSetting(c.key, c.value));
    } else {
        EXPECT_EQ(errors, "") << commands;
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(table, settingInGnuplot, ::testing::ValuesIn(settingCases));

} // namespace
