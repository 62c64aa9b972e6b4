// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the real gnuplot runs of a code field's value in each place Tabor
// puts one: a value that does not stay in its place writes the marker in
// one of them, and one that does writes it in none.
#include "formCode.h"
#include "formCodeCases.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string replaced(std::string text, const std::string &marker)
{
    for (std::string::size_type at; (at = text.find('M')) != std::string::npos;)
        text.replace(at, 1, marker);
    return text;
}

std::string freshFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tabor-code-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs the lines in folder, between a dumb terminal and the end of its
// output, through standard input as Tabor sends them: a line that gnuplot
// refuses ends only that line, not the rest.
void runIn(const std::string &folder, const std::string &lines)
{
    std::ofstream(folder + "/script.gp") << "set terminal dumb\nset output 'out.txt'\n"
                                         << lines << "set title 'after'\nset output\n";
    const std::string command =
        "cd '" + folder + "' && " + testGnuplot::shellWord() + " < script.gp > stdout 2> stderr";
    std::system(command.c_str());
}

class formCodeInGnuplot : public ::testing::TestWithParam<formCodeCase>
{
};

TEST_P(formCodeInGnuplot, writesTheMarkerOnlyWhenItLeavesItsPlace)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the real gnuplot is needed";
    const std::string folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    // The string constants of the table hold no M but as the marker.
    const std::string value = replaced(GetParam().value, "marker");
    // Where Tabor writes a code field: the size, a range, the function,
    // an offset; each line as Tabor ends it.
    const std::string places[] = {
        "set size " + value + ",1\n",
        "plot [x=" + value + ":5] sin(x) title 'f'\n",
        "plot [x=0:5] " + value + " title 'f'\n",
        "set title 't' offset 0," + value + "\n",
    };
    std::string lines;
    for (const std::string &line : places)
        lines += line;
    runIn(folder, lines);
    EXPECT_EQ(fs::exists(folder + "/marker"), !GetParam().staysInPlace) << value;
    EXPECT_EQ(formCode::isOneExpression(GetParam().value), GetParam().staysInPlace);
    fs::remove_all(folder);
}

TEST(formCodeInGnuplot, aQuoteLeftOpenTakesInTheNextField)
{
    ASSERT_TRUE(testGnuplot::installed()) << "the real gnuplot is needed";
    const std::string folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    // The X offset's string ends in the Y offset, which holds a command.
    const std::string x = "strlen(\"", y = "\"); save 'marker'; a=(\"";
    runIn(folder, "set xlabel 'l' offset " + x + "," + y + "\n");
    EXPECT_TRUE(fs::exists(folder + "/marker"));
    EXPECT_FALSE(formCode::isOneExpression(x));
    EXPECT_TRUE(formCode::isOneExpression(y));
    fs::remove_all(folder);
}

// Only the values whose breaking out writes the marker: the rest make the
// line an error, or hold no command.
bool writes(const formCodeCase &c) { return std::string(c.value).find('M') != std::string::npos || c.staysInPlace; }

std::vector<formCodeCase> measured()
{
    std::vector<formCodeCase> cases;
    for (const formCodeCase &c : formCodeCases)
        if (writes(c))
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(table, formCodeInGnuplot, ::testing::ValuesIn(measured()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
