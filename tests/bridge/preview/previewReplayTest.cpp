// Which raw commands and loads the preview's gnuplot runs again.
#include "previewReplay.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The flag is the expected verdict: true if the preview may run the command again.
struct replayCase {
    const char *name;
    const char *command;
    bool safe;
};

// gnuplot accepts shortened names, so "sa", "se pr" and "uns o" must be caught like the full
// words. "f(a) = a * 2" defines a function while "f a*x ..." is a shortened fit, so the first
// letter alone decides nothing. Words inside a quoted title or after # are not commands, but those
// after a semicolon, on a second line or within braces are.
const replayCase replayCases[] = {
    {"grid", "set grid", true},
    {"samples", "set samples 500; set key left", true},
    {"function", "f(x) = x**2; plot f(x)", true},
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
};

void PrintTo(const replayCase &c, std::ostream *os) { *os << c.name; }

class replay : public ::testing::TestWithParam<replayCase>
{
};

TEST_P(replay, leavesOutWhatWritesWaitsOrReachesTheShell)
{
    // This reader finds no file at all, so the verdicts in this table rest on the text of the
    // command alone.
    const auto noFile = [](const std::string &) { return std::optional<std::string>(); };
    EXPECT_EQ(previewReplay::safe(GetParam().command, noFile), GetParam().safe) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(previewReplay, replay, ::testing::ValuesIn(replayCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Stands in for the disk: the key is the name in the load command and the value is what the file
// holds. One refused line, as in writes.gp, is enough to refuse the whole load.
const std::map<std::string, std::string> files = {
    {"settings.gp", "set grid\nset xrange [0:5]\n"},
    {"writes.gp", "set grid\nset output 'x.png'\n"},
    {"loads.gp", "load 'settings.gp'\n"},
    {"shell.gp", "!rm -f x\n"},
};

struct loadCase {
    const char *name;
    const char *command;
    bool safe;
};

// A load is accepted only by itself and with one plain quoted name, so that the file can be read
// beforehand. A name that starts with < is a shell command to gnuplot, and a joined name is an
// expression. loads.gp is refused although the file it loads would pass, so loads are not followed
// a second level down.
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
};

void PrintTo(const loadCase &c, std::ostream *os) { *os << c.name; }

class replayedLoad : public ::testing::TestWithParam<loadCase>
{
};

TEST_P(replayedLoad, dependsOnWhatTheFileHolds)
{
    // An empty result means that there is no such file, and a load that cannot be looked into is
    // refused.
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
    // Each command ends up in one of the two lists, and both keep the order of the input. For the
    // kept ones this decides the picture: "unset grid" has to stay behind "set grid", or the grid
    // would be left on.
    const previewReplay::outcome o =
        previewReplay::filter({"set grid", "save 'a'", "set key left", "pause 1", "unset grid"}, noFile);
    EXPECT_EQ(o.kept, (std::vector<std::string>{"set grid", "set key left", "unset grid"}));
    EXPECT_EQ(o.leftOut, (std::vector<std::string>{"save 'a'", "pause 1"}));
}

} // namespace
