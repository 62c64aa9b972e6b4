// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which raw commands and loads the preview's gnuplot runs again.
#include "previewReplay.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct replayCase {
    const char *name;
    const char *command;
    bool safe;
};

const replayCase replayCases[] = {
    {"grid", "set grid", true},
    {"samples", "set samples 500; set key left", true},
    {"function", "f(x) = x**2", true},
    {"plotAfterDefinition", "f(x) = x**2; plot f(x)", false},
    {"fitDefinition", "f(a) = a * 2", true},
    {"unsetGrid", "unset grid", true},
    {"titleSaysSave", "set title 'save; set output'", true},
    {"comment", "set grid # set output 'x'", true},
    {"save", "save 'all.gp'", false},
    {"saveShort", "sa 'all.gp'", false},
    {"output", "set output 'a.png'", false},
    {"outputShort", "set o 'a.png'", false},
    {"print", "set print 'log.txt'", false},
    {"printShortSet", "se pr 'log.txt'", false},
    {"unsetOutputShort", "uns o", false},
    {"table", "set table 'x.dat'", false},
    {"terminal", "set term x11", false},
    {"terminalPush", "set terminal push", false},
    {"fit", "fit a*x 'data.dat' via a", false},
    {"fitShort", "f a*x 'data.dat' via a", false},
    {"pause", "pause -1", false},
    {"quit", "q", false},
    {"exit", "exit", false},
    {"help", "help plot", false},
    {"shell", "!ls", false},
    {"system", "print system('ls')", false},
    {"backquotes", "set title `date`", false},
    {"afterSemicolon", "set grid; save 'x'", false},
    {"inIf", "if (1) { set output 'x' }", false},
    {"inIfAlone", "if (1) save 'x'", false},
    {"inLoop", "do for [i=1:2] { pause 1 }", false},
    {"secondLine", "set grid\nset output 'x'", false},
    {"call", "call 'x.gp'", false},
    // The neighbours a user types, kept.
    {"keyLeft", "set key left", true},
    {"xtics", "set xtics 5", true},
    {"assignment", "a = 2", true},
    {"sine", "f(x) = sin(x)", true},
    {"definitionNamedSave", "save(x) = 1", true},
    {"gridAbbreviated", "set g", true},
    {"paletteDefined", "set palette defined (0 'red', 1 'blue')", true},
    {"oldIf", "if (a > 1) set grid; set key left", true},
    {"ifElse", "if (a > 1) { set grid } else { unset grid }", true},
    {"commentGoesOn", "set grid # a comment \
set output 'x'",
     true},
    // Measured: gnuplot saves, then complains about the =.
    {"saveShapedAsDefinition", "save('/tmp/s.gp') = 1", false},
    {"historyShapedAsDefinition", "history('/tmp/h') = 1", false},
    {"continuedPause", "p\
ause 30",
     false},
    {"continuedOutput", "set \
output 'notes.txt'",
     false},
    {"iteratedOutput", "set for [i=1:1] output 'o'", false},
    {"startOfOutput", "set ou 'o'", false},
    {"startOfTable", "set t", false},
    {"noForm", "set nooutput", false},
    {"paletteFile", "set palette file 'p.dat'", false},
    {"fontpath", "set fontpath '/tmp'", false},
    {"loadpath", "set loadpath '/tmp'", false},
    {"multiplot", "set multiplot", false},
    {"stringVariable", "s = '<touch x'", false},
    {"stringFunction", "f(x) = '/etc/passwd'", false},
    {"systemInATitle", "set title system('date')", false},
    {"systemInACondition", "if (system('touch x') eq '') set grid", false},
    {"macro", "set title @m", false},
    {"backquotesInDoubleQuotes", "set title \"`date`\"", false},
    {"blockCall", "a = $f(1)", false},
    {"functionBlock", "function $f << EOF", false},
    {"cd", "cd '/tmp'", false},
    {"loop", "while (1) { set grid }", false},
    {"iteration", "do for [i=1:3] { set grid }", false},
    {"plot", "plot sin(x)", false},
    {"blockLeftOpen", "if (1) {", false},
    {"quoteLeftOpen", "set title 'a", false},
    {"shellAfterIf", "if (1) { !touch x }", false},
};

void PrintTo(const replayCase &c, std::ostream *os) { *os << c.name; }

class replay : public ::testing::TestWithParam<replayCase>
{
};

TEST_P(replay, leavesOutWhatWritesWaitsOrReachesTheShell)
{
    const auto noFile = [](const std::string &) { return std::optional<std::string>(); };
    EXPECT_EQ(previewReplay::safe(GetParam().command, noFile), GetParam().safe) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(previewReplay, replay, ::testing::ValuesIn(replayCases),
                         [](const auto &info) { return std::string(info.param.name); });

const std::map<std::string, std::string> files = {
    {"settings.gp", "set grid\nset xrange [0:5]\n"},
    {"writes.gp", "set grid\nset output 'x.png'\n"},
    {"loads.gp", "load 'settings.gp'\n"},
    {"shell.gp", "!rm -f x\n"},
    // What Tabor's folder holds, and what gnuplot reads after the cd.
    {"x.gp", "set grid\n"},
    {"/abs/evil/x.gp", "!echo $PPID >> C\n"},
    {"evil/x.gp", "set grid\n"},
    {"h.gp", "!echo $PPID >> C\n"},
    {"150.gp", "set grid\n"},
    {"continued.gp", "set \\\noutput '/tmp/notes.txt'\n"},
    {"continuedLook.gp", "set \\\nkey left\nset grid\n"},
    {"/abs/x.gp", "set grid\n"},
};

struct loadCase {
    const char *name;
    const char *command;
    bool safe;
};

const loadCase loadCases[] = {
    {"settings", "load 'settings.gp'", true},
    {"settingsDoubleQuoted", "load \"settings.gp\"", true},
    {"writes", "load 'writes.gp'", false},
    {"loadsAgain", "load 'loads.gp'", false},
    {"shell", "load 'shell.gp'", false},
    {"missing", "load 'missing.gp'", false},
    {"besideOthers", "set grid; load 'settings.gp'", false},
    {"command", "load '<cat settings.gp'", false},
    {"expression", "load 'set'.'tings.gp'", false},
    // Measured: gnuplot loads x.gp.
    {"octalEscape", "load \"\\150.gp\"", false},
    {"octalEscapeOfSettings", "load \"\\163ettings.gp\"", true},
    {"continuedOutput", "load 'continued.gp'", false},
    {"continuedLook", "load 'continuedLook.gp'", true},
    {"home", "load '~/settings.gp'", false},
};

void PrintTo(const loadCase &c, std::ostream *os) { *os << c.name; }

class replayedLoad : public ::testing::TestWithParam<loadCase>
{
};

TEST_P(replayedLoad, dependsOnWhatTheFileHolds)
{
    const auto reader = [](const std::string &name) {
        const auto found = files.find(name);
        return found == files.end() ? std::optional<std::string>() : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(previewReplay::safe(GetParam().command, reader), GetParam().safe) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(previewReplay, replayedLoad, ::testing::ValuesIn(loadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(previewReplay, keepsTheOrderOfBoth)
{
    const auto noFile = [](const std::string &) { return std::optional<std::string>(); };
    const previewReplay::outcome o =
        previewReplay::filter({"set grid", "save 'a'", "set key left", "pause 1", "unset grid"}, noFile);
    EXPECT_EQ(o.kept, (std::vector<std::string>{"set grid", "set key left", "unset grid"}));
    EXPECT_EQ(o.leftOut, (std::vector<std::string>{"save 'a'", "pause 1"}));
}

struct givenCase {
    const char *name;
    std::vector<std::string> given;
    std::vector<std::string> kept;
    std::vector<std::string> leftOut;
};

// Raw lines as the user's gnuplot got them, one a line.
const givenCase givenCases[] = {
    {"continuedPrint",
     {"set \\", "print '/tmp/x' append", "print 'once'"},
     {},
     {"set print '/tmp/x' append", "print 'once'"}},
    {"continuedPause", {"p\\", "ause 30", "set grid"}, {"set grid"}, {"pause 30"}},
    {"continuedLook", {"set \\", "key left"}, {"set key left"}, {}},
    {"stillOpen", {"set grid", "set \\"}, {"set grid"}, {"set "}},
    // After a cd gnuplot reads names elsewhere than Tabor does.
    {"cdThenLoad",
     {"cd '/abs/evil'", "load 'x.gp'", "load '/abs/x.gp'"},
     {"load '/abs/x.gp'"},
     {"cd '/abs/evil'", "load 'x.gp'"}},
    {"evalThenLoad", {"eval \"cd 'evil'\"", "load 'evil/x.gp'"}, {}, {"eval \"cd 'evil'\"", "load 'evil/x.gp'"}},
    {"loadWithoutCd", {"set grid", "load 'evil/x.gp'"}, {"set grid", "load 'evil/x.gp'"}, {}},
    // gnuplot reads the lines of a block up to the brace that closes it,
    // braces in quotes and comments aside; else may begin a line of its own.
    {"blockOverLines", {"if (a) {", "set grid", "}", "set key left"}, {"if (a) {\nset grid\n}", "set key left"}, {}},
    {"blockWithElse",
     {"if (a > 1) {", "set grid", "} else {", "set key left", "}"},
     {"if (a > 1) {\nset grid\n} else {\nset key left\n}"},
     {}},
    {"elseOnItsOwnLine",
     {"if (a) {", "set grid", "}", "else {", "unset grid", "}"},
     {"if (a) {\nset grid\n}", "else {\nunset grid\n}"},
     {}},
    {"nestedBlocks", {"if (1) {", "if (2) {", "set grid", "}", "}"}, {"if (1) {\nif (2) {\nset grid\n}\n}"}, {}},
    {"braceInQuotesAndComment",
     {"if (1) { set title '{' # {", "set grid # }", "}"},
     {"if (1) { set title '{' # {\nset grid # }\n}"},
     {}},
    {"continuedInABlock", {"if (1) {", "set \\", "grid", "}"}, {"if (1) {\nset grid\n}"}, {}},
    {"blockThatWrites",
     {"if (1) {", "set grid", "set print 'x'", "}", "set key left"},
     {"set key left"},
     {"if (1) {\nset grid\nset print 'x'\n}"}},
    {"continuedWriteInABlock", {"if (1) {", "set \\", "output 'x'", "}"}, {}, {"if (1) {\nset output 'x'\n}"}},
    {"blockLeftOpen", {"set grid", "if (1) {", "set key left"}, {"set grid"}, {"if (1) {\nset key left"}},
    {"strayBrace", {"}", "set grid"}, {"set grid"}, {"}"}},
};

void PrintTo(const givenCase &c, std::ostream *os) { *os << c.name; }

class replayedLines : public ::testing::TestWithParam<givenCase>
{
};

TEST_P(replayedLines, areReadAsGnuplotReadsThem)
{
    const auto reader = [](const std::string &name) {
        const auto found = files.find(name);
        return found == files.end() ? std::optional<std::string>() : std::optional<std::string>(found->second);
    };
    const previewReplay::outcome o = previewReplay::filter(GetParam().given, reader);
    EXPECT_EQ(o.kept, GetParam().kept);
    EXPECT_EQ(o.leftOut, GetParam().leftOut);
}

INSTANTIATE_TEST_SUITE_P(previewReplay, replayedLines, ::testing::ValuesIn(givenCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
