// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge's setters store what they are given, each in the setting its
// row of the form's field table names, and the table's rows are each one
// field of their own.
#include "formFieldTable.h"
#include "gnuBridge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The listed gnuBridge setters are called through member pointers, and their effect is compared
// with the row that formFieldTable holds under the same name, so the two cannot drift apart
// unnoticed. Further tests check that the table's rows do not overlap and that
// plotSettings::defaults() and threeD() give fixed results. Rows reach into plotSettings through
// their own member pointer, which lets one loop compare the table's text fields; the integer flags
// lie outside it.
struct setterCase {
    const char *name;
    void (gnuBridge::*setter)(std::string);
};

class setterTest : public testing::TestWithParam<setterCase>
{
};

TEST_P(setterTest, storesItsTextUnchangedInItsRowAlone)
{
    const formFieldTable::row *row = formFieldTable::findSetter(GetParam().name);
    ASSERT_NE(row, nullptr) << GetParam().name << " has no row";
    gnuBridge bridge;
    bridge.setSettings(plotSettings::defaults());
    // Taken after the defaults are set, so a setter that also clears another field shows up where
    // that field starts non-empty, such as terminal with x11.
    const plotSettings before = bridge.settings();
    // Nothing is trimmed, checked or converted.
    const std::string given = " a;b 'c\" \\d\n ";
    (bridge.*GetParam().setter)(given);
    EXPECT_EQ(bridge.settings().*row->member, given);
    for (const formFieldTable::row &other : formFieldTable::rows()) {
        // Rows are told apart by address, so findSetter has to return a pointer into rows()
        // itself; a pointer to a copy would make the changed row fail this comparison.
        if (&other != row) {
            EXPECT_EQ(bridge.settings().*other.member, before.*other.member) << other.key;
        }
    }
}

// The list is kept by hand: a new setter is tested only once it is added. Name and pointer must
// belong together, or the text lands in another row's member. The last argument makes the name the
// test's suffix, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    bridge, setterTest,
    testing::Values(
        setterCase{"setPlotFilename", &gnuBridge::setPlotFilename},
        setterCase{"setPlotFunction", &gnuBridge::setPlotFunction},
        setterCase{"setFilePlotType", &gnuBridge::setFilePlotType},
        setterCase{"setFileStyleType", &gnuBridge::setFileStyleType},
        setterCase{"setFuncPlotType", &gnuBridge::setFuncPlotType},
        setterCase{"setFuncStyleType", &gnuBridge::setFuncStyleType},
        setterCase{"setXVariableName", &gnuBridge::setXVariableName},
        setterCase{"setXRangeStart", &gnuBridge::setXRangeStart}, setterCase{"setXRangeEnd", &gnuBridge::setXRangeEnd},
        setterCase{"setYVariableName", &gnuBridge::setYVariableName},
        setterCase{"setYRangeStart", &gnuBridge::setYRangeStart}, setterCase{"setYRangeEnd", &gnuBridge::setYRangeEnd},
        setterCase{"setZRangeStart", &gnuBridge::setZRangeStart}, setterCase{"setZRangeEnd", &gnuBridge::setZRangeEnd},
        setterCase{"setXLabel", &gnuBridge::setXLabel}, setterCase{"setXLabelOffsetX", &gnuBridge::setXLabelOffsetX},
        setterCase{"setXLabelOffsetY", &gnuBridge::setXLabelOffsetY}, setterCase{"setYLabel", &gnuBridge::setYLabel},
        setterCase{"setYLabelOffsetX", &gnuBridge::setYLabelOffsetX},
        setterCase{"setYLabelOffsetY", &gnuBridge::setYLabelOffsetY}, setterCase{"setZLabel", &gnuBridge::setZLabel},
        setterCase{"setZLabelOffsetX", &gnuBridge::setZLabelOffsetX},
        setterCase{"setZLabelOffsetY", &gnuBridge::setZLabelOffsetY}, setterCase{"setTitle", &gnuBridge::setTitle},
        setterCase{"setTitleOffsetX", &gnuBridge::setTitleOffsetX},
        setterCase{"setTitleOffsetY", &gnuBridge::setTitleOffsetY}, setterCase{"setTerminal", &gnuBridge::setTerminal},
        setterCase{"setOutput", &gnuBridge::setOutput}, setterCase{"setHorizSize", &gnuBridge::setHorizSize},
        setterCase{"setVertSize", &gnuBridge::setVertSize}),
    [](const testing::TestParamInfo<setterCase> &info) { return std::string(info.param.name); });

TEST(formFieldTable, eachRowIsAFieldOfItsOwn)
{
    std::set<std::string> widgets, setters, keys;
    std::set<formField> fields;
    // Each row writes its key into its member: a member of two rows keeps one key only.
    plotSettings keyed;
    for (const formFieldTable::row &row : formFieldTable::rows())
        keyed.*row.member = row.key;
    // A second pass is needed because overwriting shows only after the keys are all written: if
    // two rows shared a member, the later key would replace the earlier one and the check on the
    // earlier row would fail.
    for (const formFieldTable::row &row : formFieldTable::rows()) {
        EXPECT_EQ(keyed.*row.member, row.key);
        // A row may have no widget name, and several such rows are no duplicates of each other.
        if (row.objectName) {
            EXPECT_TRUE(widgets.insert(row.objectName).second) << row.objectName;
        }
        EXPECT_TRUE(setters.insert(row.setter).second) << row.setter;
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(fields.insert(row.field).second) << row.key;
        // Diagnostics name every field.
        EXPECT_STRNE(fieldName(row.field), "") << row.key;
    }
    // Plot reads the data file's label and the 21 line edits.
    EXPECT_EQ(formFieldTable::typed().size(), 22u);
    EXPECT_EQ(formFieldTable::find(formField::xStart)->objectName, std::string("LineEdit_3"));
    EXPECT_EQ(formFieldTable::find(formField::dataFile)->objectName, std::string("Label_2"));
}

TEST(plotSettings, theDefaultFormIsTheFiveStartingValues)
{
    // Fields not set below keep what a fresh plotSettings holds, so defaults() may differ from it
    // in these five alone.
    plotSettings expected;
    expected.filePlotType = "plot";
    expected.funcPlotType = "plot";
    expected.fileStyleType = "points";
    expected.funcStyleType = "lines";
    expected.terminal = "x11";
    const plotSettings given = plotSettings::defaults();
    for (const formFieldTable::row &row : formFieldTable::rows())
        EXPECT_EQ(given.*row.member, expected.*row.member) << row.key;
    // The flags are no rows of the table, so the loop above does not cover them.
    EXPECT_EQ(given.plotFileFlag, 0);
    EXPECT_EQ(given.plotFuncFlag, 0);
}

TEST(plotSettings, onlySplotDrawsIn3D)
{
    EXPECT_TRUE(plotSettings::threeD("splot"));
    // The word must match exactly: upper case or a trailing blank is enough to make the answer
    // false.
    for (const char *word : {"plot", "", "SPLOT", "splot "})
        EXPECT_FALSE(plotSettings::threeD(word)) << word;
}

} // namespace
