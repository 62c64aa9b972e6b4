// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A session's names for the files of a plot line: a block keyed as the
// file it holds, a converted copy's key naming the user's file, a clause's
// own key kept, the output named from the session's folder, and what Tabor
// says of its copies left out.
#include "sessionFiles.h"

#include <gtest/gtest.h>

namespace {

// A plot line as the composer writes one: the spans of its names, the
// modifiers' and the keys'.
composedLine plotLine(const std::string &file, const std::string &modifiers, const std::string &key)
{
    // Text appended with a field is recorded as a span, and the data file's is the first, which
    // the test below relies on. The key goes in as plain text and must bring its own leading
    // space. The second clause names a file that the tests do not rename, so it has to come
    // through unchanged.
    composedLine line;
    line.append("plot ");
    line.append(file, formField::dataFile);
    if (modifiers == "skip") {
        line.append(" skip ");
        line.append("1", formField::dataHeader);
    }
    line.append(" using ");
    line.append("1:($2*3, 2)", formField::dataColumns);
    line.append(key);
    line.append(" with ");
    line.append("points", formField::fileStyle);
    line.append(", ");
    line.append("'/p/other.dat'", formField::curve, 0);
    line.append(" with lines\n");
    return line;
}

// In the rows below, the name holds the text to put into the plot line, then the file name its key
// should show, then the name an existing key uses for the file. With the text alone, as in
// plainNameLeavesTheKey, no key is added.
struct nameCase {
    const char *tag;
    sessionFiles::name name;
    std::string modifiers;
    std::string key;
    std::string expected;
};

void PrintTo(const nameCase &c, std::ostream *os) { *os << c.tag; }

class renamedLines : public ::testing::TestWithParam<nameCase>
{
};

TEST_P(renamedLines, readAndKeyedAsTheSessionNamesThem)
{
    const nameCase &c = GetParam();
    composition plot;
    plot.add(plotLine("'/cache/1-run.dat'", c.modifiers, c.key));
    // The lookup is by the name as it stands in the line, quotes included.
    const composition renamed = sessionFiles::renamed(plot, {{"'/cache/1-run.dat'", c.name}});
    EXPECT_EQ(renamed.commands(), c.expected);
    // The names keep their fields.
    const auto &line = std::get<composedLine>(renamed.steps.front());
    ASSERT_FALSE(line.spans.empty());
    // The spans must follow the new length: '/cache/1-run.dat' with its quotes covers 5 to 23
    // after "plot ", while $TaborData1 covers 5 to 16.
    EXPECT_EQ(line.text.substr(line.spans[0].begin, line.spans[0].end - line.spans[0].begin), c.name.text);
    EXPECT_EQ(line.spans[0].field, formField::dataFile);
}

// The comma inside 1:($2*3, 2) is part of the columns and must not end the clause. An added key
// repeats the file and its modifiers, and noenhanced keeps gnuplot from reading characters such as
// _ in them as markup. An existing title or notitle stays, except where it names the user's file
// by the name given for that.
INSTANTIATE_TEST_SUITE_P(
    sessionFiles, renamedLines,
    ::testing::Values(
        nameCase{"blockGetsTheFilesKey",
                 {"$TaborData1", "'run.dat'"},
                 "skip",
                 "",
                 "plot $TaborData1 skip 1 using 1:($2*3, 2) title \"'run.dat' skip 1 using 1:($2*3, 2)\" noenhanced "
                 "with points, '/p/other.dat' with lines\n"},
        nameCase{"blockKeepsItsOwnKey",
                 {"$TaborData1", "'run.dat'"},
                 "",
                 " title 'mine'",
                 "plot $TaborData1 using 1:($2*3, 2) title 'mine' with points, '/p/other.dat' with lines\n"},
        nameCase{"blockKeepsNoKey",
                 {"$TaborData1", "'run.dat'"},
                 "",
                 " notitle",
                 "plot $TaborData1 using 1:($2*3, 2) notitle with points, '/p/other.dat' with lines\n"},
        nameCase{"copyKeyedByTheUsersFile",
                 {"'run.dat'", "'run.dat'", "'/p/run.dat'"},
                 "",
                 " title \"'/p/run.dat' using 1:($2*3, 2)\" noenhanced",
                 "plot 'run.dat' using 1:($2*3, 2) title \"'run.dat' using 1:($2*3, 2)\" noenhanced with points, "
                 "'/p/other.dat' with lines\n"},
        nameCase{"plainNameLeavesTheKey",
                 {"'run.dat'"},
                 "",
                 "",
                 "plot 'run.dat' using 1:($2*3, 2) with points, '/p/other.dat' with lines\n"}),
    [](const ::testing::TestParamInfo<nameCase> &info) { return std::string(info.param.tag); });

// A figure's clause says notitle after its style; the next clause's key
// is not its own.
TEST(sessionFiles, aClauseKeyedAfterItsStyleKeepsItsKey)
{
    // One file is used by two clauses. The first has its notitle after the style, so the search
    // for a key must go past "with"; the second has none, so the search must stop at the comma
    // before 'x', or title 'other' would be taken for its own.
    composedLine line;
    line.append("splot ");
    line.append("'/cache/1-grid.dat'", formField::curve, 0);
    line.append(" using 1:2:3 with image notitle, ");
    line.append("'/cache/1-grid.dat'", formField::curve, 1);
    line.append(" using 1:2:3 with lines, 'x' title 'other'\n");
    composition plot;
    plot.add(line);
    const composition renamed =
        sessionFiles::renamed(plot, {{"'/cache/1-grid.dat'", sessionFiles::name{"$TaborData1", "'grid.dat'"}}});
    EXPECT_EQ(renamed.commands(), "splot $TaborData1 using 1:2:3 with image notitle, $TaborData1 title "
                                  "\"'grid.dat'\" noenhanced using 1:2:3 with lines, 'x' title 'other'\n");
}

TEST(sessionFiles, theOutputIsNamedAndTheCopiesAreNotSpokenOf)
{
    composition plot;
    composedLine output;
    output.append("set output ");
    output.append("'/p/out.png'", formField::output);
    output.append("\n");
    plot.add(output);
    plot.add(diagnostic{diagnostic::id::dataFileConverted, formField::none, "/cache/1-run.dat"});
    plot.add(diagnostic{diagnostic::id::dataFileReadAsLatin1, formField::none, "/p/run.dat"});
    plot.add(diagnostic{diagnostic::id::noFunctionToPlot, formField::none, {}});
    // The new text is a gnuplot expression that joins a variable and a string, so it goes in as it
    // is, without further quotes.
    const composition renamed = sessionFiles::renamed(plot, {{"'/p/out.png'", {"TaborSessionFolder.'out.png'"}}});
    EXPECT_EQ(renamed.commands(), "set output TaborSessionFolder.'out.png'\n");
    // Of the four steps two remain: the output line and the third diagnostic. The two about a
    // converted copy and its encoding are dropped.
    ASSERT_EQ(renamed.steps.size(), 2U);
    EXPECT_EQ(std::get<diagnostic>(renamed.steps[1]).what, diagnostic::id::noFunctionToPlot);
}

} // namespace
