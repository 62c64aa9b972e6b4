#include "dataFileSniffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using layout = dataFileLayout;

// Column kinds in one letter each: n number, t text, d date, T date-time, e empty.
std::string kindLetters(const layout &file)
{
    std::string letters;
    for (const layout::column &c : file.columns) {
        switch (c.contents) {
        case layout::kind::number: letters += 'n'; break;
        case layout::kind::text: letters += 't'; break;
        case layout::kind::date: letters += 'd'; break;
        case layout::kind::dateTime: letters += 'T'; break;
        case layout::kind::empty: letters += 'e'; break;
        }
    }
    return letters;
}

std::string names(const layout &file)
{
    std::string text;
    for (std::size_t i = 0; i < file.columns.size(); ++i)
        text += (i == 0 ? "" : "|") + file.columns[i].name;
    return text;
}

struct detectionCase
{
    const char *name;
    std::string contents;
    layout::separator split;
    bool header;
    std::string kinds;
    std::string names;
    int headerLines = 0;
    bool decimalComma = false;
};

void PrintTo(const detectionCase &c, std::ostream *os) { *os << c.name; }

class detection : public ::testing::TestWithParam<detectionCase>
{
};

TEST_P(detection, readsTheFileAsGnuplotDoes)
{
    const detectionCase &c = GetParam();
    const layout file = dataFileSniffer::sniff(c.contents, true);
    ASSERT_EQ(file.status, layout::state::ok);
    EXPECT_EQ(file.split, c.split);
    EXPECT_EQ(file.header, c.header);
    EXPECT_EQ(kindLetters(file), c.kinds);
    EXPECT_EQ(names(file), c.names);
    EXPECT_EQ(file.headerLines, c.header ? c.headerLines : 0);
    EXPECT_EQ(file.decimalComma, c.decimalComma);
}

using sep = layout::separator;

const detectionCase detectionCases[] = {
    {"plainWhitespace", "1 2\n2 3\n3 5\n", sep::whitespace, false, "nn", "|"},
    {"tabsBetweenNumbersNeedNoSeparator", "1\t2\n3\t4\n", sep::whitespace, false, "nn", "|"},
    {"csvWithHeader", "x,a,b\n1,2,3\n2,4,5\n", sep::comma, true, "nnn", "x|a|b", 1},
    {"csvWithoutHeader", "1,2,3\n2,4,5\n", sep::comma, false, "nnn", "||"},
    {"csvWithBlanksAfterCommas", "1, 2, 3\n2, 4, 5\n", sep::comma, false, "nnn", "||"},
    {"crlfLines", "x,y\r\n1,2\r\n2,3\r\n", sep::comma, true, "nn", "x|y", 1},
    {"tsvWithEmptyFields", "a\tb\tc\n1\t\t3\n2\t5\t6\n3\t7\t\n", sep::tab, true, "nnn", "a|b|c", 1},
    {"tsvWithBlanksInTexts", "New York\t5\nLos Angeles\t7\n", sep::tab, false, "tn", "|"},
    {"semicolonsAndDecimalCommas", "x;y\n1,5;2,25\n2;-3,5\n", sep::semicolon, true, "nn", "x|y", 1, true},
    {"semicolonsAndPoints", "x;y\n1.5;2\n2;3\n", sep::semicolon, true, "nn", "x|y", 1},
    {"everyValueWithADecimalComma", "1,5;2,5\n3,5;4,25\n5,5;6,75\n", sep::semicolon, false, "nn", "|", 0, true},
    {"semicolonsWithBothDecimalSigns", "1,5;2.5\n3.5;4,5\n5;6\n", sep::semicolon, false, "nn", "|", 0, false},
    {"tabsWithBothDecimalSigns", "1,5\t2.5\n3.5\t4,5\n5\t6\n", sep::whitespace, false, "nn", "|", 0, false},
    {"commentsAboveHeader", "# made by a logger\n  # second note\nx,y\n1,2\n2,3\n", sep::comma, true, "nn",
     "x|y", 3},
    {"quotedHeaderWithBlanks", "\"Air temp\" \"Water temp\"\n1 2\n3 4\n", sep::whitespace, true, "nn",
     "Air temp|Water temp", 1},
    {"quotedFieldsWithCommas", "\"Place\",\"Lat, deg\",Pop\n\"Paris, FR\",48.86°,2100\nRome,41.9°,2800\n",
     sep::comma, true, "tnn", "Place|Lat, deg|Pop", 1},
    {"monthsFirst", "Jan 5 6\nFeb 6 7\nMar 8 9\n", sep::whitespace, false, "tnn", "||"},
    {"monthsFirstWithHeader", "month,rain,sun\nJan,5,6\nFeb,6,7\n", sep::comma, true, "tnn", "month|rain|sun", 1},
    {"textBetweenNumbers", "1,abc,3\n2,def,4\n", sep::comma, false, "ntn", "||"},
    {"numbersWithSomethingGlued", "1891-1900 48.86°\n1901-1910 49.1°\n", sep::whitespace, false, "nn", "|"},
    {"isoDates", "date,v\n2024-03-01,1.5\n2024-03-02,2.5\n", sep::comma, true, "dn", "date|v", 1},
    {"isoDateTimes", "when,v\n2024-03-01T12:00,1\n2024-03-01T13:30,2\n", sep::comma, true, "Tn", "when|v", 1},
    {"dateAndTimeBetweenBlanks", "2024-03-01 12:00:00 1.5\n2024-03-01 13:30:00 2.5\n", sep::whitespace,
     false, "Tn", "|"},
    {"oneColumn", "1\n2\n3\n", sep::whitespace, false, "n", ""},
    {"oneColumnWithHeader", "level\n1\n2\n", sep::whitespace, true, "n", "level", 1},
    {"nonUtf8Header", "\xe9t\xe9,y\n1,2\n2,3\n", sep::comma, true, "nn", "\xe9t\xe9|y", 1},
    {"mostlyNumbersWithMissingMarks", "1 2\n2 NA\n3 4\n4 5\n", sep::whitespace, false, "nn", "|"},
};

INSTANTIATE_TEST_SUITE_P(files, detection, ::testing::ValuesIn(detectionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(detectionTimes, readsDatesWithTheirFormat)
{
    const layout dates = dataFileSniffer::sniff("date,v\n2024-03-01,1\n2024-03-02,2\n", true);
    EXPECT_EQ(dates.columns.at(0).timeFormat, "%Y-%m-%d");
    const layout stamps = dataFileSniffer::sniff("t,v\n2024-03-01T12:00:05,1\n2024-03-01T13:00:00,2\n", true);
    EXPECT_EQ(stamps.columns.at(0).timeFormat, "%Y-%m-%dT%H:%M:%S");
    // Two shapes in one column: gnuplot reads only the year of each.
    const layout mixed = dataFileSniffer::sniff("t,v\n2024-03-01T12:00:05,1\n2024-03-01T13:00,2\n", true);
    EXPECT_EQ(mixed.columns.at(0).contents, layout::kind::number);
}

TEST(detectionTimes, aDateAndATimeBetweenBlanksAreOneValueInTwoColumns)
{
    const layout file =
        dataFileSniffer::sniff("day time level\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    ASSERT_EQ(file.columns.size(), 2u);
    EXPECT_EQ(file.columns[0].number, 1);
    EXPECT_EQ(file.columns[0].width, 2);
    EXPECT_EQ(file.columns[0].timeFormat, "%Y-%m-%d %H:%M");
    EXPECT_EQ(file.columns[1].number, 3);
    // The header names each part: the value takes the name of its first.
    EXPECT_EQ(names(file), "day|level");
    // A first row without its time takes the format from the rows below.
    const layout gap = dataFileSniffer::sniff("2024-03-01\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    ASSERT_FALSE(gap.columns.empty());
    EXPECT_EQ(gap.columns[0].timeFormat, "%Y-%m-%d %H:%M");
    const layout named = dataFileSniffer::sniff("when level\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    EXPECT_EQ(names(named), "when|level");
}

TEST(detectionStates, emptyAndBinaryStartsAreSaidSo)
{
    EXPECT_EQ(dataFileSniffer::sniff("", true).status, layout::state::empty);
    EXPECT_EQ(dataFileSniffer::sniff("# only a note\n\n   \n", true).status, layout::state::empty);
    EXPECT_EQ(dataFileSniffer::sniff(std::string("\x7f" "ELF\x02\x01\x00\x00", 8), true).status,
              layout::state::binary);
}

TEST(detectionStates, aCutLastLineIsLeftOutUnlessItIsAll)
{
    const layout cut = dataFileSniffer::sniff("x,y\n1,2\n2,3\n3,", false);
    EXPECT_EQ(cut.split, sep::comma);
    EXPECT_EQ(cut.rows.size(), 2u);
    // One line of a megabyte: its first 64 KiB are all there is to read.
    std::string line;
    while (line.size() < 1024 * 1024)
        line += "1.25 2.5 ";
    const layout huge = dataFileSniffer::sniff(std::string_view(line).substr(0, dataFileSniffer::readLimit), false);
    EXPECT_EQ(huge.status, layout::state::ok);
    EXPECT_EQ(huge.split, sep::whitespace);
    EXPECT_GT(huge.columns.size(), 1000u);
    ASSERT_EQ(huge.rows.size(), 1u);
    EXPECT_EQ(huge.rows[0].at(1), "2.5");
}

TEST(detectionChoices, chosenSeparatorHeaderAndDecimalSignWin)
{
    const std::string text = "a;b\n1,5;2\n2;3\n";
    dataFileOptions choices;
    choices.separator = dataFileOptions::separatorChoice::comma;
    choices.header = dataFileOptions::headerChoice::no;
    const layout file = dataFileSniffer::sniff(text, true, choices);
    EXPECT_EQ(file.split, sep::comma);
    EXPECT_FALSE(file.header);
    EXPECT_FALSE(file.decimalComma);
    ASSERT_FALSE(file.rows.empty());
    EXPECT_EQ(file.rows[0], (std::vector<std::string>{"a;b"}));

    choices = {};
    choices.decimal = dataFileOptions::decimalChoice::point;
    EXPECT_FALSE(dataFileSniffer::sniff(text, true, choices).decimalComma);
    choices.decimal = dataFileOptions::decimalChoice::comma;
    EXPECT_TRUE(dataFileSniffer::sniff("1;2\n3;4\n", true, choices).decimalComma);
    choices = {};
    choices.header = dataFileOptions::headerChoice::yes;
    EXPECT_EQ(names(dataFileSniffer::sniff("1 2\n3 4\n", true, choices)), "1|2");
}

TEST(detectionSplit, splitsAsGnuplotDoes)
{
    using fields = std::vector<std::string>;
    EXPECT_EQ(dataFileSniffer::split("  1\t 2  3 ", sep::whitespace), (fields{"1", "2", "3"}));
    EXPECT_EQ(dataFileSniffer::split("\"a b\" 2", sep::whitespace), (fields{"a b", "2"}));
    EXPECT_EQ(dataFileSniffer::split("1,,3,", sep::comma), (fields{"1", "", "3", ""}));
    EXPECT_EQ(dataFileSniffer::split("\"x, y\", 2 ,\"open", sep::comma), (fields{"x, y", "2", "open"}));
    EXPECT_EQ(dataFileSniffer::split("a\t\tb", sep::tab), (fields{"a", "", "b"}));
}

TEST(detectionNumbers, gnuplotReadsWhatStartsWithANumber)
{
    for (const char *number : {"1", "-2.5", "+3", ".5", "1e3", "48.86°", "1891-1900", "Info", "nan", " 7 "})
        EXPECT_TRUE(dataFileSniffer::isNumber(number)) << number;
    for (const char *text : {"", "abc", "+", "-", "Jan", "e5", "++1"})
        EXPECT_FALSE(dataFileSniffer::isNumber(text)) << text;
}

class detectionFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/taborSnifferXXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(detectionFiles, missingAndUnreadableFilesAreSaidSo)
{
    EXPECT_EQ(dataFileSniffer::sniffFile(dir + "/none.csv").status, layout::state::missing);
    EXPECT_EQ(dataFileSniffer::sniffFile(dir + "/none/x.csv").status, layout::state::missing);
    EXPECT_EQ(dataFileSniffer::sniffFile(dir).status, layout::state::unreadable);
}

TEST_F(detectionFiles, readsOnlyTheStartOfABigFile)
{
    const std::string path = dir + "/big.csv";
    {
        std::ofstream out(path);
        out << "t,v\n";
        for (int i = 0; out.tellp() < std::streamoff(dataFileSniffer::readLimit); ++i)
            out << i << ',' << i * 2 << '\n';
        // Past what is read: more lines of texts than of numbers before.
        while (out.tellp() < 4 * std::streamoff(dataFileSniffer::readLimit))
            out << "abc,def\n";
    }
    const layout file = dataFileSniffer::sniffFile(path);
    EXPECT_EQ(file.status, layout::state::ok);
    EXPECT_EQ(file.split, sep::comma);
    EXPECT_TRUE(file.header);
    EXPECT_EQ(kindLetters(file), "nn");
    EXPECT_EQ(file.rows.size(), dataFileSniffer::previewRows);
    EXPECT_EQ(file.rows[0], (std::vector<std::string>{"0", "0"}));
}

} // namespace
