// Whatever a user types into a quoted field reaches gnuplot as text:
// gnuplot reads it back exactly as typed, and nothing of it runs.
#include "gnuBridge.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A text to type into the fields. fitsAFileName is false where the text is longer than the 255
// bytes Linux file systems commonly allow for a name.
struct hostileCase {
    const char *name;
    std::string text;
    bool fitsAFileName;
};

void PrintTo(const hostileCase &c, std::ostream *os) { *os << c.name; }

// Several texts would create a file named sentinel if gnuplot or a shell ran them. A text marked
// true must hold no slash, since it is used as a plain file name. The literal before "C" is split
// because C is a hexadecimal digit and would otherwise be read as part of the escape.
const hostileCase hostileCases[] = {
    {"leadingQuoteWithBackquotes", "'`touch sentinel`", true},
    {"backquotes", "`touch sentinel`", true},
    {"leadingQuoteBackquotesAndQuotes", "'\"`touch sentinel`\"'", true},
    {"macro", "'@sentinel and @HOME", true},
    {"backslashesTypedAsText", "'a\\nb\\\\c\\", true},
    {"trailingBackslash", "ends in \\", true},
    {"dollar", "$HOME and ${HOME}", true},
    {"percent", "'%s %d %%", true},
    {"semicolonAndSystem", "'; system \"touch sentinel\"; print '", true},
    {"hash", "# not a comment", true},
    {"tab", "a\tb", true},
    {"utf8", "Temp\xc3\xa9rature \xc2\xb0" "C", true},
    {"long", std::string(10000, 'w') + "'`touch sentinel`", false},
};

// The text as gnuplot's show command writes it back.
std::string asShown(const std::string &text)
{
    std::string shown;
    // Unsigned, because a plain char may be negative for bytes from 0x80 on and would miss the
    // octal branch.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += char(c);
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c >= 0x80) {
            // Room for the backslash, three digits and the closing zero. The degree sign, bytes c2
            // b0, becomes \302\260.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            shown += octal;
        } else {
            shown += char(c);
        }
    }
    return shown;
}

class hostileText : public ::testing::TestWithParam<hostileCase>
{
protected:
    // Skipping leaves work empty, which is how TearDown() knows that nothing was set up.
    void SetUp() override
    {
        if (!fs::exists("/usr/bin/gnuplot"))
            GTEST_SKIP() << "gnuplot is not installed";
        work = gnuplot.dir() + "/work";
        fs::create_directory(work);
        oldDir = fs::current_path();
        // Anything that ran would leave its file here.
        fs::current_path(work);
        bridge.setEchoStream(echo);
        bridge.setFilePlotType("plot");
        bridge.setFuncPlotType("plot");
        bridge.setFileStyleType("points");
        bridge.setFuncStyleType("lines");
        bridge.setTerminal("dumb");
        // Started only after the change of directory, which the child process inherits: relative
        // names, the sentinel's among them, then land in work.
        ASSERT_TRUE(bridge.openGnuPipe());
    }

    void TearDown() override
    {
        // googletest calls TearDown() after a skip as well; oldDir would be empty then and
        // changing to it would throw.
        if (work.empty())
            return;
        // gnuplot has to end before the sentinel is looked for, or a command still running could
        // create it afterwards. Tests that called gnuplotsErrors() have closed the pipe already,
        // so a second close must do no harm.
        bridge.closeGnuPipe();
        EXPECT_FALSE(fs::exists(work + "/sentinel"));
        // The current directory belongs to the whole process and would carry over into later
        // tests.
        fs::current_path(oldDir);
    }

    std::string gnuplotsErrors()
    {
        // Closing first makes the error text complete.
        bridge.closeGnuPipe();
        return gnuplot.errors();
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
    gnuBridge bridge;
    std::ostringstream echo;
    std::string work;
    fs::path oldDir;
};

TEST_P(hostileText, labelsAndTitleReadBackAsTyped)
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
    // The search includes the quote and comma after the text, so anything added or cut off at its
    // end fails. For the text "ends in \" the title must read "ends in \\", with the backslash
    // doubled by asShown().
    for (const char *keyword : {"xlabel", "ylabel", "zlabel", "title"})
        EXPECT_NE(errors.find(std::string("\t") + keyword + " is \"" + asShown(text) + "\", "), std::string::npos)
            << keyword << " in " << errors.substr(0, 300);
}

TEST_P(hostileText, fileNamesNameExactlyTheseFiles)
{
    if (!GetParam().fitsAFileName)
        GTEST_SKIP() << "longer than a file name may be";
    // Each name starts as typed, so a leading quote stays leading.
    const std::string name = GetParam().text;
    std::ofstream(work + "/" + name) << "1 1\n2 4\n";
    std::ofstream(work + "/" + name + ".load") << "print \"loaded\"\n";
    bridge.setPlotFileFlag(1);
    bridge.setPlotFilename(name);
    bridge.setOutput(name + ".out");
    bridge.doPlot();
    // Without a name this closes the plot's output file, so the commands that follow no longer
    // concern it.
    bridge.doRawCommand("set output");
    bridge.setSaveFilename(name + ".save");
    bridge.doSave();
    bridge.setLoadFilename(name + ".load");
    bridge.doLoad();
    // Exactly this one line: the load file ran, and neither the plot nor the save drew a
    // complaint.
    EXPECT_EQ(gnuplotsErrors(), "loaded\n");
    // The sizes are asked for by the exact names; a file written under another name makes
    // file_size() throw and the test fail.
    EXPECT_GT(fs::file_size(work + "/" + name + ".out"), 0u);
    EXPECT_GT(fs::file_size(work + "/" + name + ".save"), 0u);
}

INSTANTIATE_TEST_SUITE_P(typed, hostileText, ::testing::ValuesIn(hostileCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
