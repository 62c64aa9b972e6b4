// gnuplot's answer to the terminal probe read into the terminals' names.
#include "terminalTable.h"

#include <gtest/gtest.h>

namespace {

struct answerCase {
    const char *name;
    std::string answer;
    std::vector<std::string> names;
};

void PrintTo(const answerCase &c, std::ostream *os) { *os << c.name; }

class terminalAnswer : public ::testing::TestWithParam<answerCase>
{
};

TEST_P(terminalAnswer, readsTheNamesInOrder)
{
    EXPECT_EQ(terminalTable::namesIn(GetParam().answer), GetParam().names);
}

const answerCase answerCases[] = {
    // gnuplot 5.4 starts its answer with a blank.
    {"asPrinted", " cairolatex canvas png x11 \n", {"cairolatex", "canvas", "png", "x11"}},
    {"tabsAndLineEnds", "dumb\tpng\r\nsvg\n\n", {"dumb", "png", "svg"}},
    {"nothing", "", {}},
    {"onlyBlanks", " \t\r\n ", {}},
    {"noLineEnd", "x11", {"x11"}},
};
INSTANTIATE_TEST_SUITE_P(answers, terminalAnswer, ::testing::ValuesIn(answerCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
