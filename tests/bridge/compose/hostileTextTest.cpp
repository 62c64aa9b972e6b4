// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a user types into a quoted field reaches gnuplot as text:
// gnuplot reads it back exactly as typed, and nothing of it runs.
#include "gnuBridge.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The text is a std::string because the long case is put together at run time.
struct hostileCase {
    const char *name;
    std::string text;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would dump the
// raw bytes of the struct.
void PrintTo(const hostileCase &c, std::ostream *os) { *os << c.name; }

const hostileCase hostileCases[] = {
    {"leadingQuoteWithBackquotes", "'`touch sentinel`"},
    {"backquotes", "`touch sentinel`"},
    {"leadingQuoteBackquotesAndQuotes", "'\"`touch sentinel`\"'"},
    {"macro", "'@sentinel and @HOME"},
    {"backslashesTypedAsText", "'a\\nb\\\\c\\"},
    {"trailingBackslash", "ends in \\"},
    {"dollar", "$HOME and ${HOME}"},
    {"percent", "'%s %d %%"},
    {"semicolonAndSystem", "'; system \"touch sentinel\"; print '"},
    {"hash", "# not a comment"},
    {"tab", "a\tb"},
    {"utf8", "Temp\xc3\xa9rature \xc2\xb0"
             "C"},
};

// Longer than any file name may be.
const hostileCase longCase = {"long", std::string(10000, 'w') + "'`touch sentinel`"};

// The text as gnuplot's show command writes it back: under set encoding
// utf8, which a text beyond ASCII brings, such bytes as they are.
std::string asShown(const std::string &text)
{
    // Three characters change: typed a, tab, b comes back as a\tb, and "ends in \" as "ends in
    // \\". The rest is copied byte by byte, so both bytes of an é pass unchanged.
    std::string shown;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += char(c);
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            shown += char(c);
        }
    }
    return shown;
}

class hostileFixture : public ::testing::TestWithParam<hostileCase>
{
protected:
    void SetUp() override
    {
        // A failure here leaves work empty, which tells TearDown that no directory was changed and
        // no pipe opened.
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
        work = gnuplot.dir() + "/work";
        fs::create_directory(work);
        // Kept before the change of directory and restored in TearDown, since the working
        // directory belongs to the whole process and would carry over into the next test. The
        // change comes before the pipe is opened so that gnuplot starts in work.
        oldDir = fs::current_path();
        // Anything that ran would leave its file here.
        fs::current_path(work);
        bridge.setEchoStream(echo);
        bridge.setSettings(plotSettings::defaults());
        bridge.setTerminal("dumb");
        ASSERT_TRUE(bridge.openGnuPipe());
    }

    void TearDown() override
    {
        if (work.empty())
            return;
        bridge.closeGnuPipe();
        EXPECT_FALSE(fs::exists(work + "/sentinel"));
        fs::current_path(oldDir);
    }

    // Closes the pipe before reading what gnuplot wrote, so a test calls this after its last
    // command.
    std::string gnuplotsErrors()
    {
        bridge.closeGnuPipe();
        return gnuplot.errors();
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    std::string work;
    fs::path oldDir;
};

// Two empty classes give labels and file names suites of their own, so that the long case can be
// run for labels alone.
class hostileLabel : public hostileFixture
{
};

class hostileFileName : public hostileFixture
{
};

TEST_P(hostileLabel, readsBackAsTyped)
{
    const std::string &text = GetParam().text;
    bridge.setXLabel(text);
    bridge.setYLabel(text);
    bridge.setZLabel(text);
    bridge.setTitle(text);
    bridge.doPlot();
    bridge.doRawCommand("show xlabel");
    bridge.doRawCommand("show ylabel");
    bridge.doRawCommand("show zlabel");
    bridge.doRawCommand("show title");
    const std::string errors = gnuplotsErrors();
    // gnuplot's show answers on its error stream. The closing quote and comma are part of the
    // search, so a text cut short or with something added does not match.
    for (const char *keyword : {"xlabel", "ylabel", "zlabel", "title"})
        EXPECT_NE(errors.find(std::string("\t") + keyword + " is \"" + asShown(text) + "\", "), std::string::npos)
            << keyword << " in " << errors.substr(0, 300);
}

TEST_P(hostileFileName, namesExactlyThatFile)
{
    // Each name starts as typed, so a leading quote stays leading.
    const std::string name = GetParam().text;
    // The test writes by full path while gnuplot gets the bare name, which it resolves in work,
    // its current directory.
    std::ofstream(work + "/" + name) << "1 1\n2 4\n";
    std::ofstream(work + "/" + name + ".load") << "print \"loaded\"\n";
    bridge.setPlotFileFlag(1);
    bridge.setPlotFilename(name);
    bridge.setOutput(name + ".out");
    bridge.doPlot();
    // A bare set output closes the file, so its contents are written out before its size is
    // checked.
    bridge.doRawCommand("set output");
    bridge.setSaveFilename(name + ".save");
    bridge.doSave();
    bridge.setLoadFilename(name + ".load");
    bridge.doLoad();
    // print writes to the error stream by default, so this one comparison shows that the load file
    // ran and that no step before it drew a warning.
    EXPECT_EQ(gnuplotsErrors(), "loaded\n");
    EXPECT_GT(fs::file_size(work + "/" + name + ".out"), 0u);
    EXPECT_GT(fs::file_size(work + "/" + name + ".save"), 0u);
}

const auto caseName = [](const auto &info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(typed, hostileLabel, ::testing::ValuesIn(hostileCases), caseName);
// The same suite is instantiated twice, which needs a different prefix each time.
INSTANTIATE_TEST_SUITE_P(typedLong, hostileLabel, ::testing::Values(longCase), caseName);
INSTANTIATE_TEST_SUITE_P(typed, hostileFileName, ::testing::ValuesIn(hostileCases), caseName);

} // namespace
