// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of a data file that gnuplot would read wrong: line feeds for
// carriage returns alone and Latin-1 text in UTF-8, in one pass, and
// nothing else changed, so that the copy reads as the original does.
#include "dataFileSniffer.h"
#include "dataFileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layout = dataFileLayout;

struct conversionCase {
    const char *name;
    std::string original;
    layout::conversion what;
    std::string copy;
};

void PrintTo(const conversionCase &c, std::ostream *os) { *os << c.name; }

class conversions : public ::testing::TestWithParam<conversionCase>
{
};

TEST_P(conversions, changeOnlyWhatIsAsked)
{
    EXPECT_EQ(dataFileText::converted(GetParam().original, GetParam().what), GetParam().copy);
}

const conversionCase conversionCases[] = {
    {"lineFeeds", "x y\r1 2\r2 4\r", {true, false}, "x y\n1 2\n2 4\n"},
    {"aCrLfStaysOneLineEnd", "1 2\r2 4\r\n3 9", {true, false}, "1 2\n2 4\n3 9"},
    {"lineFeedsLeaveLatin1", "K\xf6ln 1\r", {true, false}, "K\xf6ln 1\n"},
    {"utf8", "K\xf6ln;1,5\r\n\xb5m;2\r\n", {false, true}, "K\xc3\xb6ln;1,5\r\n\xc2\xb5m;2\r\n"},
    {"windows1252",
     "\x84"
     "a\x93 \x85 \x99\x9f",
     {false, true},
     "\xe2\x80\x9e"
     "a\xe2\x80\x9c \xe2\x80\xa6 \xe2\x84\xa2\xc5\xb8"},
    {"bothInOnePass",
     "\xb0"
     "C\r\xe9t\xe9\r\n1\r",
     {true, true},
     "\xc2\xb0"
     "C\n\xc3\xa9t\xc3\xa9\n1\n"},
    {"byteOrderMarkStays", "\xef\xbb\xbf\xe4 1\n", {false, true}, "\xef\xbb\xbf\xc3\xa4 1\n"},
    {"nothingAsked", "\xe4\r1\r\n", {false, false}, "\xe4\r1\r\n"},
};

INSTANTIATE_TEST_SUITE_P(files, conversions, ::testing::ValuesIn(conversionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The copy of each file reads as the file does: its separator, header,
// columns and rows; only what the copy mended is gone.
struct copyCase {
    const char *name;
    std::string original;
};

void PrintTo(const copyCase &c, std::ostream *os) { *os << c.name; }

class copiesRead : public ::testing::TestWithParam<copyCase>
{
};

TEST_P(copiesRead, asTheirOriginal)
{
    const std::string &file = GetParam().original;
    const layout original = dataFileSniffer::sniff(file, true);
    ASSERT_TRUE(original.copyNeeds().any());
    const std::string copy = dataFileText::converted(file, original.copyNeeds());
    ASSERT_TRUE(dataFileText::isUtf8(copy, false));
    layout read = dataFileSniffer::sniff(copy, true);
    EXPECT_FALSE(read.copyNeeds().any());
    read.crOnly = original.crOnly;
    read.text = original.text;
    EXPECT_EQ(read, original);
}

const copyCase copyCases[] = {
    {"semicolonsAndDecimalCommas", "Ort;Temp \xb0"
                                   "C;Druck\nK\xf6ln;12,5;1013\nM\xfcnchen;-3,25;990\n"},
    {"quotedFieldsAndSignsGlued", "\"Stra\xdf"
                                  "e, Nr\" W\xe4rme\n\"Hauptstra\xdf"
                                  "e, 1\" 48.86\xb0\n\"Ring, 2\" 49.1\xb0\n"},
    {"datesAndNoBreakSpaces", "Datum\tWert\n01.03.2024\t5\xa0\n02.03.2024\t6\xa0\n"},
    {"crOnlyAndWindows1252", "# Me\xdf"
                             "reihe\r\x93x\x94,\x93y\x94\r1,2\r2,4\r3,\r"},
    {"crOnly", "x y\r1 2\r2 4\r3 8"},
};

INSTANTIATE_TEST_SUITE_P(files, copiesRead, ::testing::ValuesIn(copyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(utf8Text, isToldStrictly)
{
    EXPECT_TRUE(dataFileText::isUtf8("", false));
    EXPECT_TRUE(dataFileText::isUtf8("\xc3\xa4\xe2\x82\xac\xf0\x9f\x8c\xa1\xf4\x8f\xbf\xbf", false));
    for (const char *text : {"\xc3", "\xc1\xbf", "\xe0\x9f\xbf", "\xed\xa0\x80", "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80",
                             "\xf5\x80\x80\x80", "\xff", "\x80", "\xc3\xa4\xa4"})
        EXPECT_FALSE(dataFileText::isUtf8(text, false)) << text;
    // Only a character cut at the end may go on beyond it.
    EXPECT_TRUE(dataFileText::isUtf8("a\xf0\x9f\x8c", true));
    EXPECT_FALSE(dataFileText::isUtf8("a\xf0\x9f\x8c", false));
    EXPECT_FALSE(dataFileText::isUtf8("a\xf0\x9f"
                                      "a",
                                      true));
}

} // namespace
