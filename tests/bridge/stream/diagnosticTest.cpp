// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The echo's words for each diagnostic, with its arguments filled in, and
// the name of each part of the form.
#include "diagnostic.h"
#include "formField.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(diagnosticWords, everyDiagnosticHasWordsWithItsArgumentsFilledIn)
{
    for (int i = 0; i <= int(diagnostic::id::waitingPlotReplaced); ++i) {
        const diagnostic note{diagnostic::id(i), formField::xLabelOffsetX, "/tmp/out"};
        const std::string said = note.english();
        EXPECT_FALSE(said.empty()) << i;
        EXPECT_EQ(said.find("%1"), std::string::npos) << said;
        EXPECT_EQ(said.find("%2"), std::string::npos) << said;
    }
}

TEST(diagnosticWords, aValueIsTakenAsItIs)
{
    // A %2 in the first value is no place for the second.
    EXPECT_EQ((diagnostic{diagnostic::id::unusableOption, formField::grid, "%2"}.english()),
              "Grid cannot be %2 and is left out.\n");
    EXPECT_EQ((diagnostic{diagnostic::id::logScaleRangeNotPositive, formField::yStart, "%2"}.english()),
              "The %2 axis has a log scale, but Y range start is zero or below: nothing is plotted.\n\n");
    EXPECT_EQ((diagnostic{diagnostic::id::outputDoesNotFitTerminal, formField::output, "svg"}.english()),
              "The output's name does not end in .svg, the files terminal svg writes; it is plotted as asked.\n");
}

TEST(fieldNames, everyPartOfTheFormHasANameOfItsOwn)
{
    EXPECT_STREQ(fieldName(formField::none), "");
    std::set<std::string> names;
    for (int i = int(formField::none) + 1; i <= int(formField::exportFontSize); ++i) {
        const std::string name = fieldName(formField(i));
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_STREQ(fieldName(formField::xLabelOffsetX), "X label X offset");
}

} // namespace
