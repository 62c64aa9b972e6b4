// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A session as a gnuplot script: what gnuplot runs, and what Tabor reads back.
#include "bridgeFixture.h"
#include "outputFolder.h"
#include "sessionScript.h"
#include "standInGnuplot.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using id = sessionScript::problem::id;

// The settings that the reader is told to accept. A well-formed setting outside this list, such as
// colour, is reported as left out and is no error.
const std::vector<std::string> keys = {"function", "title", "xLabel", "terminal"};

// Texts that would break a line, a string or a comment if written as they are.
const std::vector<std::pair<std::string, std::string>> hostileForm = {
    {"function", "sin(x) \"q\" 'q'"},
    {"title", "ends in a backslash \\"},
    {"xLabel", std::string("two\nlines\r\tand \x01 \x7f") + "\\\\\""},
    {"terminal", std::string(32767, 'w')},
};

sessionScript hostileSession()
{
    sessionScript session;
    for (const auto &[key, value] : hostileForm)
        session.form.push_back({key, value});
    // The third command looks just like the caption the session writes above a raw command, so the
    // reader must go by the caption's line count and not by how a line looks. The fourth ends in a
    // backslash and a space, since gnuplot joins a line that ends in a bare backslash to the next.
    session.rawCommands = {"set grid", "set key left\nset border 3", "# raw command, 1 line:", "set title 'a' \\ "};
    return session;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(sessionScript, formAndRawCommandsComeBackExactly)
{
    const sessionScript written = hostileSession();
    const sessionReading back = sessionScript::read(written.text(composition()), keys);
    // The message is evaluated only when the assertion fails, so trouble is not dereferenced when
    // there is none.
    ASSERT_FALSE(back.trouble) << back.trouble->line;
    ASSERT_EQ(back.session.form.size(), hostileForm.size());
    for (std::size_t i = 0; i < hostileForm.size(); ++i) {
        EXPECT_EQ(back.session.form[i].key, hostileForm[i].first);
        EXPECT_EQ(back.session.form[i].value, hostileForm[i].second);
        EXPECT_EQ(back.session.form[i].line, i + 6);
    }
    EXPECT_EQ(back.session.rawCommands, written.rawCommands);
}

// gnuplot joins lines at a trailing backslash in comments too, so such a comment would swallow the
// command below it.
TEST(sessionScript, noCommentLineEndsInABackslash)
{
    plotSettings settings;
    settings.plotFuncFlag = 1;
    settings.plotFunction = "x";
    settings.funcPlotType = "plot";
    settings.funcStyleType = "lines";
    settings.terminal = "pbm";
    // Its diagnostic names the folder, backslash and all.
    settings.output = "/no/such/folder\\/out.pbm";
    settings.outputAccess = outputFolder::look(settings.output);
    const std::string text = hostileSession().text(commandComposer::plot(settings));
    // Makes sure the diagnostic is there, as otherwise the loop would pass without having checked
    // one.
    ASSERT_NE(text.find("# Tabor says: "), std::string::npos);
    for (const std::string &line : linesOf(text)) {
        if (!line.empty() && line.front() == '#') {
            EXPECT_NE(line.back(), '\\') << line;
        }
    }
}

TEST(sessionScript, theScriptEndsWithWhatPlotSends)
{
    plotSettings settings;
    settings.plotFuncFlag = 1;
    settings.plotFunction = "cos(x)";
    settings.funcPlotType = "plot";
    settings.funcStyleType = "lines";
    settings.terminal = "x11";
    const composition plot = commandComposer::plot(settings);
    const std::string text = hostileSession().text(plot);
    const std::string tail = "# What Plot sends:\n" + plot.commands() + "# End of the Tabor session.\n";
    // Without this check a shorter text would make the unsigned subtraction wrap round, and substr
    // would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The line is the one at which reading stops, counted from 1. The detail is the setting's key for
// a repeated or badly written setting, the format number for a later format, and otherwise empty.
struct damagedCase {
    const char *name;
    std::string text;
    id what;
    std::size_t line;
    std::string detail;
};

void PrintTo(const damagedCase &c, std::ostream *os) { *os << c.name; }

// Built during static initialization from hostileForm above, and used by damagedCases below;
// objects in one file are initialized from top to bottom, so these definitions must keep their
// order.
const std::string good = hostileSession().text(composition());
const std::string head = "# Tabor session, format 1\n"
                         "# gnuplot draws this plot: gnuplot -persist FILE. Tabor opens it: File, Open Session.\n"
                         "# The form, one setting a line:\n";
const std::string tail = "# The raw commands of the session, in the order they were sent:\n"
                         "# What Plot sends:\n"
                         "# End of the Tabor session.\n";

class damagedSession : public ::testing::TestWithParam<damagedCase>
{
};

TEST_P(damagedSession, isRefusedNamingTheLine)
{
    const sessionReading reading = sessionScript::read(GetParam().text, keys);
    ASSERT_TRUE(reading.trouble);
    // Compared as int so that a failure prints the two numbers.
    EXPECT_EQ(int(reading.trouble->what), int(GetParam().what));
    EXPECT_EQ(reading.trouble->line, GetParam().line);
    EXPECT_EQ(reading.trouble->text, GetParam().detail);
}

const damagedCase damagedCases[] = {
    {"empty", "", id::empty, 1, ""},
    {"shellScript", "#!/bin/sh\necho hello\n", id::notASession, 1, ""},
    {"plainGnuplotScript", "set grid\nplot sin(x)\n", id::notASession, 1, ""},
    {"laterFormat", "# Tabor session, format 3\n" + head.substr(head.find('\n') + 1) + tail, id::laterFormat, 1, "3"},
    {"formatNotANumber", "# Tabor session, format one\n", id::malformed, 1, ""},
    {"truncatedAfterVersion", head.substr(0, head.find('\n') + 1), id::endsEarly, 2, ""},
    {"truncatedInTheForm", good.substr(0, good.find("# form title")), id::endsEarly, 7, ""},
    {"truncatedInARawCommand", good.substr(0, good.find("set border 3")), id::endsEarly, 15, ""},
    {"truncatedBeforeItsEnd", good.substr(0, good.find("# End of")), id::endsEarly, 21, ""},
    {"unknownSettingTwice", head + "# form colour = \"red\"\n# form colour = \"blue\"\n" + tail, id::repeatedSetting, 5,
     "colour"},
    {"unknownSettingWithBadValue", head + "# form colour = red\n" + tail, id::badValue, 4, "colour"},
    {"repeatedSetting", head + "# form title = \"a\"\n# form title = \"b\"\n" + tail, id::repeatedSetting, 5, "title"},
    {"unquotedValue", head + "# form title = plain\n" + tail, id::badValue, 4, "title"},
    {"unknownEscape", head + "# form title = \"a\\qb\"\n" + tail, id::badValue, 4, "title"},
    {"shortHexEscape", head + "# form title = \"a\\x4\"\n" + tail, id::badValue, 4, "title"},
    {"quoteInside", head + "# form title = \"a\"b\"\n" + tail, id::badValue, 4, "title"},
    {"missingEquals", head + "# form title \"a\"\n" + tail, id::malformed, 4, ""},
    {"strangeLineInTheForm", head + "set grid\n" + tail, id::malformed, 4, ""},
    {"rawCaptionWithoutCount",
     head + tail.substr(0, tail.find('\n') + 1) + "# raw command, lines:\nset grid\n" +
         tail.substr(tail.find('\n') + 1),
     id::malformed, 5, ""},
    {"textAfterTheEnd", good + "plot x\n", id::textAfterEnd, 22, ""},
    {"editedHeading", head + "# The raw commands:\n" + tail.substr(tail.find('\n') + 1), id::malformed, 4, ""},
};

INSTANTIATE_TEST_SUITE_P(table, damagedSession, ::testing::ValuesIn(damagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(sessionScript, settingsOfALaterTaborAreLeftOutAndNamed)
{
    const sessionReading reading = sessionScript::read(
        head + "# form function = \"x\"\n# form colour = \"red\"\n# form title = \"t\"\n# form glow = \"\"\n" + tail,
        keys);
    ASSERT_FALSE(reading.trouble) << reading.trouble->line;
    ASSERT_EQ(reading.session.form.size(), 2u);
    EXPECT_EQ(reading.session.form[0].key, "function");
    EXPECT_EQ(reading.session.form[1].key, "title");
    // Settings left out still count as lines: function is on 4, colour on 5, title on 6 and glow
    // on 7.
    EXPECT_EQ(reading.session.form[1].line, 6u);
    ASSERT_EQ(reading.leftOut.size(), 2u);
    EXPECT_EQ(reading.leftOut[0].key, "colour");
    EXPECT_EQ(reading.leftOut[0].value, "red");
    EXPECT_EQ(reading.leftOut[0].line, 5u);
    EXPECT_EQ(reading.leftOut[1].key, "glow");
    EXPECT_EQ(reading.leftOut[1].line, 7u);
}

TEST(sessionScript, everyCutOfASessionIsRefusedOrWhole)
{
    // Cut anywhere, a session never reads back as a different one.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const sessionReading reading = sessionScript::read(good.substr(0, length), keys);
        if (!reading.trouble) {
            // The one cut that may read back without trouble lacks just the final line break,
            // since the end line is then still complete.
            EXPECT_EQ(good.substr(0, length) + "\n", good);
            EXPECT_EQ(reading.session.rawCommands, hostileSession().rawCommands);
        }
    }
}

TEST(sessionBridge, rawCommandsAreRecordedAsSentAndNewForgetsThem)
{
    bridgeFixture f;
    f.bridge.doRawCommand("set grid");
    f.bridge.doRawCommand("");
    f.bridge.doRawCommand("set key left\nset title 'a' \\");
    // The empty command is not recorded, and two lines sent together stay one entry. The bridge
    // adds a space after the trailing backslash, so that gnuplot does not join the next command to
    // this one.
    EXPECT_EQ(f.bridge.rawCommands(), (std::vector<std::string>{"set grid", "set key left\nset title 'a' \\ "}));
    f.bridge.setPlotFuncFlag(1);
    f.bridge.setPlotFunction("x");
    f.bridge.doPlot();
    // Shows that the plot put the function in force, so that the empty value after doReset means
    // something.
    ASSERT_EQ(f.bridge.settingsInForce().plotFunction, "x");
    f.bridge.doReset();
    EXPECT_TRUE(f.bridge.rawCommands().empty());
    EXPECT_EQ(f.bridge.settingsInForce().plotFunction, "");
    const std::string piped = f.piped();
    // "reset\n" is six characters long, so this checks that nothing was sent after it.
    EXPECT_EQ(piped.substr(piped.size() - 6), "reset\n");
}

} // namespace
