// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
        // There is no default: a new kind without its own case would add no letter, and the string
        // would be shorter than the list of columns.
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

// Joins the column names with '|', so n columns show n - 1 bars. "|" therefore stands for two
// columns without names, and "||" for three.
std::string names(const layout &file)
{
    std::string text;
    for (std::size_t i = 0; i < file.columns.size(); ++i)
        text += (i == 0 ? "" : "|") + file.columns[i].name;
    return text;
}

// A file's contents and the layout to be found in them. The kinds and names are written as
// kindLetters and names give them, so a column too many or too few shows in both.
struct detectionCase {
    const char *name;
    std::string contents;
    layout::separator split;
    bool header;
    std::string kinds;
    std::string names;
    // Counts up to the last preamble or header line, with the comments and blank lines in between.
    // Two comments above a header give 3, while two comments directly above the data give 0, as no
    // such line follows them.
    int skipLines = 0;
    bool decimalComma = false;
};

// GoogleTest finds this by the argument's type and prints the name of a failing case instead of
// the bytes of the struct.
void PrintTo(const detectionCase &c, std::ostream *os) { *os << c.name; }

class detection : public ::testing::TestWithParam<detectionCase>
{
};

TEST_P(detection, readsTheFileAsGnuplotDoes)
{
    const detectionCase &c = GetParam();
    const layout file = dataFileSniffer::sniff(c.contents, true);
    // Stops here when the contents were not taken as data, since comparing the remaining fields
    // would then only add noise.
    ASSERT_EQ(file.status, layout::state::ok);
    EXPECT_EQ(file.split, c.split);
    EXPECT_EQ(file.header, c.header);
    EXPECT_EQ(kindLetters(file), c.kinds);
    EXPECT_EQ(names(file), c.names);
    EXPECT_EQ(file.skipLines, c.skipLines);
    EXPECT_EQ(file.decimalComma, c.decimalComma);
}

using sep = layout::separator;

// Neighbouring cases mark where a decision turns. Tabs between plain numbers stay whitespace, but
// an empty field or a blank inside a text makes them separators. A lone "2" above rows of three
// numbers is a preamble, whereas "1 2" above "2 3 4" is data. Semicolon files have a decimal comma
// when "1,5" and "2,25" occur, but not when "2.5" stands beside "1,5". Changing one rule in the
// sniffer can move a case on the other side, so run the whole table.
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
    {"commentsAboveHeader", "# made by a logger\n  # second note\nx,y\n1,2\n2,3\n", sep::comma, true, "nn", "x|y", 3},
    {"quotedHeaderWithBlanks", "\"Air temp\" \"Water temp\"\n1 2\n3 4\n", sep::whitespace, true, "nn",
     "Air temp|Water temp", 1},
    {"quotedFieldsWithCommas", "\"Place\",\"Lat, deg\",Pop\n\"Paris, FR\",48.86°,2100\nRome,41.9°,2800\n", sep::comma,
     true, "tnn", "Place|Lat, deg|Pop", 1},
    {"monthsFirst", "Jan 5 6\nFeb 6 7\nMar 8 9\n", sep::whitespace, false, "tnn", "||"},
    {"monthsFirstWithHeader", "month,rain,sun\nJan,5,6\nFeb,6,7\n", sep::comma, true, "tnn", "month|rain|sun", 1},
    {"textBetweenNumbers", "1,abc,3\n2,def,4\n", sep::comma, false, "ntn", "||"},
    {"numbersWithSomethingGlued", "1891-1900 48.86°\n1901-1910 49.1°\n", sep::whitespace, false, "nn", "|"},
    {"isoDates", "date,v\n2024-03-01,1.5\n2024-03-02,2.5\n", sep::comma, true, "dn", "date|v", 1},
    {"isoDateTimes", "when,v\n2024-03-01T12:00,1\n2024-03-01T13:30,2\n", sep::comma, true, "Tn", "when|v", 1},
    {"dateAndTimeBetweenBlanks", "2024-03-01 12:00:00 1.5\n2024-03-01 13:30:00 2.5\n", sep::whitespace, false, "Tn",
     "|"},
    {"oneColumn", "1\n2\n3\n", sep::whitespace, false, "n", ""},
    {"oneColumnWithHeader", "level\n1\n2\n", sep::whitespace, true, "n", "level", 1},
    {"latin1HeaderBecomesUtf8", "\xe9t\xe9,y\n1,2\n2,3\n", sep::comma, true, "nn", "\xc3\xa9t\xc3\xa9|y", 1},
    {"mostlyNumbersWithMissingMarks", "1 2\n2 NA\n3 4\n4 5\n", sep::whitespace, false, "nn", "|"},
    {"pipes", "a|b\n1|2\n2|4\n", sep::pipe, true, "nn", "a|b", 1},
    {"aShortFirstLineOfNumbersIsData", "1 2\n2 3 4\n3 4 5\n", sep::whitespace, false, "nnn", "||"},
    {"aCountLineIsSkipped", "2\n1 2 3\n2 3 4\n", sep::whitespace, false, "nnn", "||", 1},
    {"blanksAndTabsMixed", "  1\t2\t\n 2 \t4\t\n", sep::whitespace, false, "nn", "|"},
    {"headerOfYears", "country 1990 1991\nDE 1.5 2.5\nFR 3.5 4.5\nIT 5.5 6.5\n", sep::whitespace, true, "tnn",
     "country|1990|1991", 1},
    {"zerosAboveFractionsAreData", "0 0\n0.5 1.5\n1.5 2.5\n2.5 3.5\n", sep::whitespace, false, "nn", "|"},
    {"wholeNumbersAboveFewRowsAreData", "1 2\n1.5 2.5\n", sep::whitespace, false, "nn", "|"},
    {"aMissingMarkFirstIsData", "1 NA 3\n2 5 6\n3 7 9\n", sep::whitespace, false, "nnn", "||"},
    {"oneTextAmongManyNumbersIsData", "1 x 3 4\n2 5 6 7\n3 7 9 8\n", sep::whitespace, false, "nnnn", "|||"},
    {"textPreamble",
     "Norris data, certified values\nfrom a reference file.\n\nData:   y     x\n  0.1  0.2\n 338.8 337.4\n",
     sep::whitespace, false, "nn", "|", 4},
    {"countLineAndHeaderAfterAPreamble", "Survey of three sites\n3\nsite,v\n1,2.5\n2,3.5\n3,4.5\n", sep::comma, true,
     "nn", "site|v", 3},
    {"twoHeaderLinesTheLastNames", "time,volt\ns,V\n0,1.5\n1,1.7\n", sep::comma, true, "nn", "s|V", 2},
    {"identifierColumn", "ID_REF\tGSM1\n1007_s_at\t5.5\n1053_at\t6.5\n117_at\t7.5\n", sep::whitespace, true, "tn",
     "ID_REF|GSM1", 1},
    {"quartersAreTexts", "q v\n2001Q1 5\n2001Q2 6\n", sep::whitespace, true, "tn", "q|v", 1},
    {"byteOrderMark",
     "\xEF\xBB\xBF"
     "1 2\n2 4\n",
     sep::whitespace, false, "nn", "|"},
    {"crOnlyLines", "x,y\r1,2\r2,4\r", sep::comma, true, "nn", "x|y", 1},
    {"usDates", "6/30/2000,1\n12/1/2000,2\n", sep::comma, false, "dn", "|"},
    {"dateBesideText", "sym,date,price\nAAPL,06/30/2000,52.4\nAAPL,07/31/2000,50.1\n", sep::comma, true, "tdn",
     "sym|date|price", 1},
    {"emptyLastField", "x,y,\n1,2,\n2,4,\n", sep::comma, true, "nne", "x|y|", 1},
    {"percentAndSlashComments", "% octave\n// logger\n1 2\n2 4\n", sep::whitespace, false, "nn", "|", 0},
    {"aShortLineOfWholeNumbersAboveSeparatedDataIsAPreamble", "0,4,6\n0,512,498,505\n1,515,497,505\n", sep::comma,
     false, "nnnn", "|||", 1},
    {"aShortLineOfWholeNumbersAboveFractionsIsAPreamble", "2 3\n0.5 1.5 2.5\n1.5 2.5 3.5\n", sep::whitespace, false,
     "nnn", "||", 1},
    {"aShortLineAboveAHeaderIsAPreamble", "0;4;6\nt;a;b;c\n0;512;498;505\n1;515;497;505\n", sep::semicolon, true,
     "nnnn", "t|a|b|c", 2},
    {"lastNamesWithBlanksInAlignedColumns",
     "id    value  station\n1     10.5   Oslo\n2     11.2   Bergen Airport\n3     9.8    Tromso Langnes\n",
     sep::whitespace, true, "nntt", "id|value|station|", 1},
    {"sixDigitDatesUnderADateHeader", "date price\n970501 12.5\n970502 12.7\n", sep::whitespace, true, "dn",
     "date|price", 1},
    {"sixDigitsUnderAnotherNameStayNumbers", "id price\n970501 12.5\n970502 12.7\n", sep::whitespace, true, "nn",
     "id|price", 1},
    {"sixDigitsAmongOtherNumbersStayNumbers", "date v\n970501 1\n9705 2\n971301 3\n", sep::whitespace, true, "nn",
     "date|v", 1},
    {"linesEndInTheirSeparatorButTheLast", "1,0.52,\n2,0.61,\n3,0.7,\n4,0.83\n", sep::comma, false, "nne", "||"},
};

INSTANTIATE_TEST_SUITE_P(files, detection, ::testing::ValuesIn(detectionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(detectionTimes, readsDatesWithTheirFormat)
{
    const layout dates = dataFileSniffer::sniff("date,v\n2024-03-01,1\n2024-03-02,2\n", true);
    EXPECT_EQ(dates.columns.at(0).timeFormat, "%Y-%m-%d");
    // The 'T' between date and time has to come back in the format, since gnuplot matches the
    // other characters of a format literally.
    const layout stamps = dataFileSniffer::sniff("t,v\n2024-03-01T12:00:05,1\n2024-03-01T13:00:00,2\n", true);
    EXPECT_EQ(stamps.columns.at(0).timeFormat, "%Y-%m-%dT%H:%M:%S");
    // Two forms in one column: gnuplot would read only the year of each,
    // so they are texts, and the line that shows it is kept.
    const layout mixed = dataFileSniffer::sniff("t,v\n2024-03-01T12:00:05,1\n2024-03-01T13:00,2\n", true);
    EXPECT_EQ(mixed.columns.at(0).contents, layout::kind::text);
    // Checked before the members are read, as mixedDates is empty when a column has one form
    // throughout.
    ASSERT_TRUE(mixed.mixedDates);
    EXPECT_EQ(mixed.mixedDates->column, 1);
    EXPECT_EQ(mixed.mixedDates->lineNumber, 3);
    EXPECT_EQ(mixed.mixedDates->line, "2024-03-01T13:00,2");
    EXPECT_FALSE(dates.mixedDates);
}

// A file whose first column holds times, and how that column must be read. The tests look at this
// column alone, so what follows it merely has to make the file a plausible one.
struct timeCase {
    const char *name;
    std::string contents;
    // How many fields of the file the value takes up: "10 Feb 2005" between blanks takes 3, but
    // "2010/01/01 00:00" in a comma file takes 1, as a blank does not split there.
    int width;
    std::string format;
    // True when no value tells day from month, as in 03/04/2002 and 05/06/2002. It stays true when
    // the header or a choice settles the order, because it speaks of the values and not of the
    // format picked.
    bool orderOpen = false;
    dataFileOptions::dateOrderChoice order = dataFileOptions::dateOrderChoice::detect;
};

void PrintTo(const timeCase &c, std::ostream *os) { *os << c.name; }

class timeFormats : public ::testing::TestWithParam<timeCase>
{
};

TEST_P(timeFormats, areReadWithTheirFormat)
{
    dataFileOptions choices;
    choices.dateOrder = GetParam().order;
    const layout file = dataFileSniffer::sniff(GetParam().contents, true, choices);
    // front() on an empty vector is undefined, so the test has to end here if no column was found.
    ASSERT_FALSE(file.columns.empty());
    const layout::column &first = file.columns.front();
    // Either kind will do, because the table holds dates with and without a time. The format
    // compared below is what tells them apart.
    EXPECT_TRUE(first.contents == layout::kind::date || first.contents == layout::kind::dateTime);
    EXPECT_EQ(first.width, GetParam().width);
    EXPECT_EQ(first.timeFormat, GetParam().format);
    EXPECT_EQ(first.orderOpen, GetParam().orderOpen);
}

using order = dataFileOptions::dateOrderChoice;

// A number above 12 settles the order: 30 in 6/30/2000 can only be a day, so the month is first,
// and 13 in 13/08/2002 makes the day first. With nothing above 12, slashes are taken as month
// first and dashes as day first. A header such as "date (dd/mm/yyyy)" or a chosen order overrides
// that. Dotted dates are day first and do not count as open. Names of months leave no doubt in any
// order.
const timeCase timeCases[] = {
    {"isoFraction", "2024-03-01T12:00:05.25,1\n2024-03-01T12:00:06.5,2\n", 1, "%Y-%m-%dT%H:%M:%S"},
    {"slashedYearFirst", "2012/01/01,1\n2012/01/02,2\n", 1, "%Y/%m/%d"},
    {"slashedWithTimeInOneField", "2010/01/01 00:00,1\n2010/01/01 06:00,2\n", 1, "%Y/%m/%d %H:%M"},
    {"dayMonthNameShortYear", "19-Sep-03 1\n20-Sep-03 2\n", 1, "%d-%b-%y"},
    {"monthNameDayYear", "Jan-1-1995,1\nfeb-12-1995,2\n", 1, "%b-%d-%Y"},
    {"fullMonthName", "January-1-1995,1\nMarch-12-1995,2\n", 1, "%B-%d-%Y"},
    {"dayMonthNameYearBetweenBlanks", "10 Feb 2005 1\n11 Feb 2005 2\n", 3, "%d %b %Y"},
    {"monthFirstByValues", "6/30/2000,1\n12/1/2000,2\n", 1, "%m/%d/%Y"},
    {"dayFirstByValues", "13/08/2002,1\n1/09/2002,2\n", 1, "%d/%m/%Y"},
    {"openOrderSlashesAreMonthFirst", "03/04/2002,1\n05/06/2002,2\n", 1, "%m/%d/%Y", true},
    {"openOrderChosenDayFirst", "03/04/2002,1\n05/06/2002,2\n", 1, "%d/%m/%Y", true, order::dayFirst},
    {"openOrderByTheHeader", "date (dd/mm/yyyy),v\n03/04/2002,1\n05/06/2002,2\n", 1, "%d/%m/%Y", true},
    {"dateWithADotAndTime", "12/08/2002.00:00,1\n12/09/2002.06:00,2\n", 1, "%m/%d/%Y.%H:%M", true},
    {"dotsAreDayFirst", "01.03.2024;5\n02.03.2024;6\n", 1, "%d.%m.%Y"},
    {"timeInTheNextCommaField", "2024-03-01,12:00,1\n2024-03-01,13:30,2\n", 2, "%Y-%m-%d,%H:%M"},
    {"compact", "20120101 1\n20120215 2\n", 1, "%Y%m%d"},
    {"timeOfDayAlone", "12:00 5\n12:30 6\n", 1, "%H:%M"},
    {"openOrderDashesAreDayFirst", "01-02-2023 14:05:00,21.4\n02-02-2023 14:10:00,21.6\n", 1, "%d-%m-%Y %H:%M:%S",
     true},
    {"openOrderDashesChosenMonthFirst", "01-02-2023 14:05:00,21.4\n02-02-2023 14:10:00,21.6\n", 1, "%m-%d-%Y %H:%M:%S",
     true, order::monthFirst},
    {"openOrderDashesByTheHeader", "when (mm-dd-yyyy),v\n01-02-2023,1\n02-03-2023,2\n", 1, "%m-%d-%Y", true},
    {"dashesMonthFirstByValues", "01-13-2023,1\n02-14-2023,2\n", 1, "%m-%d-%Y"},
    {"dashedDateAndTimeBetweenBlanks", "01-02-2023 14:05:00 21.4\n13-02-2023 14:10:00 21.6\n", 2, "%d-%m-%Y %H:%M:%S"},
    {"slashedShortYear", "3/1/24,1\n3/2/24,2\n", 1, "%m/%d/%y", true},
    {"sixDigitsUnderADateHeader", "Date;v\n970501;1\n970502;2\n", 1, "%y%m%d"},
};

INSTANTIATE_TEST_SUITE_P(files, timeFormats, ::testing::ValuesIn(timeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A value that fails as a date falls back to what its start gives: 13/13/2000 begins with a
// number, so the column is one of numbers, not of texts.
TEST(detectionTimes, numbersThatOnlyLookLikeDatesStayNumbers)
{
    // A thirteenth month, a year out of range, two numbers above twelve.
    for (const char *text : {"20121301 1\n20120101 2\n", "30000101 1\n30000102 2\n", "13/13/2000,1\n1/1/2000,2\n"})
        EXPECT_EQ(dataFileSniffer::sniff(text, true).columns.at(0).contents, layout::kind::number) << text;
}

TEST(detectionMarks, commentsMarksLineEndsAndOddLinesAreSaid)
{
    // Holds the first character of the comment marks other than '#', which gnuplot knows by
    // itself. So "//" adds '/', and a file with '#' comments alone gives an empty string.
    EXPECT_EQ(dataFileSniffer::sniff("% a\n// b\n1 2\n", true).commentMarks, "%/");
    EXPECT_EQ(dataFileSniffer::sniff("# a\n1 2\n", true).commentMarks, "");
    // A mark in mid-line is part of a field.
    EXPECT_EQ(dataFileSniffer::sniff("1 2 % x\n2 3 % y\n", true).commentMarks, "");
    EXPECT_TRUE(dataFileSniffer::sniff("\xEF\xBB\xBFx y\n1 2\n", true).byteOrderMark);
    EXPECT_FALSE(dataFileSniffer::sniff("x y\n1 2\n", true).byteOrderMark);
    // Means that a carriage return is the whole line break. In the "\r\n" file below, the line
    // feed already ends the line, so it must stay false.
    EXPECT_TRUE(dataFileSniffer::sniff("1 2\r2 3\r", true).crOnly);
    EXPECT_FALSE(dataFileSniffer::sniff("1 2\r\n2 3\r\n", true).crOnly);
    // Needs the field after the last separator to be empty throughout. In the tab file below, the
    // second row has a 5 there, which makes it a column with a gap.
    EXPECT_TRUE(dataFileSniffer::sniff("1,2,\n2,3,\n", true).emptyLastField);
    EXPECT_FALSE(dataFileSniffer::sniff("a\tb\n1\t\n2\t5\n", true).emptyLastField);
    // It is the first data line that matters: "NA" there leaves it with fewer numbers than the
    // rows below, while the same mark one line further down changes nothing. The plan tests expect
    // an explicit "1:2" for such a file.
    EXPECT_TRUE(dataFileSniffer::sniff("1 NA\n2 3\n", true).firstLineShort);
    EXPECT_FALSE(dataFileSniffer::sniff("1 2\n2 NA\n", true).firstLineShort);
}

TEST(detectionMarks, theLinesBeforeTheDataAreKeptWithWhatTheyAre)
{
    using role = layout::skippedLine::role;
    const layout file = dataFileSniffer::sniff("Norris data\n# note\n3\nx y\n1 2\n2 3\n", true);
    ASSERT_EQ(file.skipped.size(), 4u);
    EXPECT_EQ(file.skipped[0].what, role::preamble);
    EXPECT_EQ(file.skipped[0].text, "Norris data");
    EXPECT_EQ(file.skipped[1].what, role::comment);
    EXPECT_EQ(file.skipped[2].what, role::preamble);
    EXPECT_EQ(file.skipped[3].what, role::header);
    EXPECT_EQ(file.skipped[3].text, "x y");
    // Equals the number of skipped lines, as the header is the last of them and the data follow
    // directly.
    EXPECT_EQ(file.skipLines, 4);
    // Rows begin with the first line of data. The header is not among them, nor are the lines
    // above it.
    EXPECT_EQ(file.rows.at(0), (std::vector<std::string>{"1", "2"}));
}

TEST(detectionTimes, aDateAndATimeBetweenBlanksAreOneValueInTwoColumns)
{
    const layout file = dataFileSniffer::sniff("day time level\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    // Three fields on a line but two columns, because the date and the time were joined into one.
    ASSERT_EQ(file.columns.size(), 2u);
    EXPECT_EQ(file.columns[0].number, 1);
    EXPECT_EQ(file.columns[0].width, 2);
    EXPECT_EQ(file.columns[0].timeFormat, "%Y-%m-%d %H:%M");
    // number is the position in the file and not the index in columns. The joined value covers
    // fields 1 and 2, so the next column is 3, the number that gnuplot has to be asked for.
    EXPECT_EQ(file.columns[1].number, 3);
    // The header names each part: the value takes the name of its first.
    EXPECT_EQ(names(file), "day|level");
    // A first row without its time takes the format from the rows below.
    const layout gap = dataFileSniffer::sniff("2024-03-01\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    ASSERT_FALSE(gap.columns.empty());
    EXPECT_EQ(gap.columns[0].timeFormat, "%Y-%m-%d %H:%M");
    // Here the header has two names for three fields. They go to the values, not to the fields:
    // "when" to the joined date and time, and "level" to the third field instead of the second.
    const layout named = dataFileSniffer::sniff("when level\n2024-03-01 12:00 1.5\n2024-03-01 13:30 2.5\n", true);
    EXPECT_EQ(names(named), "when|level");
}

// How the text beyond ASCII of a file reads: its first 64 KiB decide, and
// one byte that cannot be UTF-8 makes it all Latin-1 (Windows-1252). The
// names are UTF-8 either way.
struct encodingCase {
    const char *name;
    std::string contents;
    layout::encoding text;
    std::string names;
};

void PrintTo(const encodingCase &c, std::ostream *os) { *os << c.name; }

class encodings : public ::testing::TestWithParam<encodingCase>
{
};

// Each case names the encoding found and the names after conversion. The expected names are UTF-8
// whatever the input, so a Latin-1 case fails if its bytes are passed through unchanged.
TEST_P(encodings, areToldFromTheBytes)
{
    const encodingCase &c = GetParam();
    const layout file = dataFileSniffer::sniff(c.contents, true);
    ASSERT_EQ(file.status, layout::state::ok);
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(names(file), c.names);
    // A copy in UTF-8 is needed for Latin-1 alone, since ASCII is valid UTF-8 already. The inputs
    // end their lines with line feeds, so the copy has no line breaks to change.
    EXPECT_EQ(file.copyNeeds().toUtf8, c.text == layout::encoding::latin1);
    EXPECT_FALSE(file.copyNeeds().lineFeeds);
}

using enc = layout::encoding;

// Some literals are split before an 'e' or an 'a' because a hex escape takes in every hex digit
// that follows: "\x9fe" would be one escape too large for a char. In the Windows-1252 case, byte
// 0x80 is the euro sign, e2 82 ac in UTF-8. The last cases look like UTF-8 but are not: c0 a0 is
// an overlong form, ed a0 80 a surrogate, and f4 90 80 80 lies one past U+10FFFF. One such
// sequence turns the whole file into Latin-1.
const encodingCase encodingCases[] = {
    {"ascii", "x;y\n1;2\n2;3\n", enc::ascii, "x|y"},
    {"utf8",
     "Gr\xc3\xb6\xc3\x9f"
     "e;W\xc3\xa4rme\n1;2\n2;3\n",
     enc::utf8,
     "Gr\xc3\xb6\xc3\x9f"
     "e|W\xc3\xa4rme"},
    {"utf8OfFourBytes", "\xf0\x9f\x8c\xa1;v\n1;2\n2;3\n", enc::utf8, "\xf0\x9f\x8c\xa1|v"},
    {"latin1",
     "Gr\xf6\xdf"
     "e;W\xe4rme\n1;2\n2;3\n",
     enc::latin1,
     "Gr\xc3\xb6\xc3\x9f"
     "e|W\xc3\xa4rme"},
    {"windows1252Quotes",
     "\x93"
     "a\x94;\x80 \x96 net\n1;2\n2;3\n",
     enc::latin1,
     "\xe2\x80\x9c"
     "a\xe2\x80\x9d|\xe2\x82\xac \xe2\x80\x93 net"},
    // Unused in Windows-1252: the control character it is in Latin-1.
    {"windows1252Unused", "a\x81;b\n1;2\n2;3\n", enc::latin1, "a\xc2\x81|b"},
    {"byteOrderMark",
     "\xEF\xBB\xBF"
     "Gr\xc3\xb6\xc3\x9f"
     "e;v\n1;2\n2;3\n",
     enc::utf8,
     "Gr\xc3\xb6\xc3\x9f"
     "e|v"},
    // The bytes decide, whatever the mark says.
    {"byteOrderMarkThenLatin1",
     "\xEF\xBB\xBF"
     "Gr\xf6\xdf"
     "e;v\n1;2\n2;3\n",
     enc::latin1,
     "Gr\xc3\xb6\xc3\x9f"
     "e|v"},
    // One file, one encoding: its UTF-8 reads as two Latin-1 characters.
    {"mixed",
     "Gr\xc3\xb6\xc3\x9f"
     "e;W\xe4rme\n1;2\n2;3\n",
     enc::latin1,
     "Gr\xc3\x83\xc2\xb6\xc3\x83\xc5\xb8"
     "e|W\xc3\xa4rme"},
    {"overlongIsNotUtf8", "\xc0\xa0x;y\n1;2\n2;3\n", enc::latin1, "\xc3\x80\xc2\xa0x|y"},
    {"surrogateIsNotUtf8", "\xed\xa0\x80x;y\n1;2\n2;3\n", enc::latin1, "\xc3\xad\xc2\xa0\xe2\x82\xacx|y"},
    {"beyondUnicodeIsNotUtf8", "\xf4\x90\x80\x80x;y\n1;2\n2;3\n", enc::latin1,
     "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xacx|y"},
    {"cutShortAtTheEndOfTheFile", "x;y\n1;2\n2;3\xc3", enc::latin1, "x|y"},
};

INSTANTIATE_TEST_SUITE_P(files, encodings, ::testing::ValuesIn(encodingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(detectionEncoding, everyTextOfALatin1FileIsShownInUtf8)
{
    // The column t has a date in two forms, so the file also fills mixedDates. That lets one input
    // check the three places where text of the file is kept: the skipped lines, the rows and the
    // line with the odd date.
    const layout file = dataFileSniffer::sniff("# Me\xdf"
                                               "daten\nOrt;t;W\xe4rme\nK\xf6ln;2024-03-01;1\nZ\xfcrich;03/02/2024;2\n",
                                               true);
    ASSERT_EQ(file.text, enc::latin1);
    ASSERT_FALSE(file.skipped.empty());
    EXPECT_EQ(file.skipped.front().text, "# Me\xc3\x9f"
                                         "daten");
    ASSERT_FALSE(file.rows.empty());
    EXPECT_EQ(file.rows[0].at(0), "K\xc3\xb6ln");
    ASSERT_TRUE(file.mixedDates);
    // The whole line is kept, separators included, and it has to be converted as the cells are.
    EXPECT_EQ(file.mixedDates->line, "Z\xc3\xbcrich;03/02/2024;2");
}

TEST(detectionEncoding, aLongCellIsCutAtAWholeCharacter)
{
    // 200 characters of two bytes make 400 bytes, well above the limit for a cell. Cut at 256
    // bytes, 128 whole characters remain.
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xc3\xa4";
    const layout file = dataFileSniffer::sniff("n v\n" + wide + " 1\nb 2\n", true);
    ASSERT_EQ(file.text, enc::utf8);
    ASSERT_FALSE(file.rows.empty());
    // 256 bytes at most, of whole characters.
    EXPECT_EQ(file.rows[0].at(0), wide.substr(0, 256));
    // The leading 'x' moves each character by one byte, so byte 256 is the first half of one. The
    // cut has to step back to 255 bytes: 'x' and 127 characters.
    std::string odd = "x" + wide;
    const layout shifted = dataFileSniffer::sniff("n v\n" + odd + " 1\nb 2\n", true);
    EXPECT_EQ(shifted.rows.at(0).at(0), odd.substr(0, 255));
}

TEST(detectionEncoding, onlyTheFirst64KiBDecide)
{
    // ASCII up to the limit, then Latin-1: the file is read as it is.
    std::string file = "x y\n";
    // Fills the part that is read to its end, so that the Latin-1 bytes of later start behind it.
    // Replacing the first line further down makes the text a byte longer, which keeps them there.
    while (file.size() < dataFileSniffer::readLimit)
        file += "1 2\n";
    const std::string later = "Gr\xf6\xdf"
                              "e 3\n";
    EXPECT_EQ(dataFileSniffer::sniff(file + later, true).text, enc::ascii);
    // UTF-8 in the head, invalid bytes after it: UTF-8.
    file.replace(0, 4, "\xc3\xa4 y\n");
    EXPECT_EQ(dataFileSniffer::sniff(file + later, true).text, enc::utf8);
    // A character that the limit cuts in two is no sign of Latin-1.
    std::string cut = "x y\n";
    // Stops one byte short of the limit. The first byte of the character added next is then the
    // last one read, and its second byte falls outside.
    while (cut.size() < dataFileSniffer::readLimit - 1)
        cut += "1";
    cut += "\xc3\xa4 2\n";
    // Guards the setup: if the character did not straddle the limit, the checks below would pass
    // or fail for another reason.
    ASSERT_EQ(cut.substr(dataFileSniffer::readLimit - 1, 1), "\xc3");
    EXPECT_EQ(dataFileSniffer::sniff(cut, true).text, enc::utf8);
    // A file that ends there ends in half a character.
    EXPECT_EQ(dataFileSniffer::sniff(cut.substr(0, dataFileSniffer::readLimit), true).text, enc::latin1);
}

TEST(detectionStates, emptyAndBinaryStartsAreSaidSo)
{
    EXPECT_EQ(dataFileSniffer::sniff("", true).status, layout::state::empty);
    // Comments and blank lines hold no data, so they count as an empty file and not as a header or
    // a preamble.
    EXPECT_EQ(dataFileSniffer::sniff("# only a note\n\n   \n", true).status, layout::state::empty);
    // The length is given because a string made from the literal alone would stop at the first
    // zero byte. The literal is split since 'E' is a hex digit and would be drawn into the escape
    // before it.
    EXPECT_EQ(dataFileSniffer::sniff(std::string("\x7f"
                                                 "ELF\x02\x01\x00\x00",
                                                 8),
                                     true)
                  .status,
              layout::state::binary);
}

TEST(detectionStates, aCutLastLineIsLeftOutUnlessItIsAll)
{
    // false says that the contents are only the start of a file. The last line, "3,", has no line
    // break and may be incomplete, so two rows remain. As a whole file it would have been kept.
    const layout cut = dataFileSniffer::sniff("x,y\n1,2\n2,3\n3,", false);
    EXPECT_EQ(cut.split, sep::comma);
    EXPECT_EQ(cut.rows.size(), 2u);
    // One line of a megabyte: its first 64 KiB are all there is to read.
    std::string line;
    while (line.size() < 1024 * 1024)
        line += "1.25 2.5 ";
    // No line break is within reach, so leaving out the cut line would leave nothing. It is kept
    // in that case, and the status is ok instead of empty.
    const layout huge = dataFileSniffer::sniff(std::string_view(line).substr(0, dataFileSniffer::readLimit), false);
    EXPECT_EQ(huge.status, layout::state::ok);
    EXPECT_EQ(huge.split, sep::whitespace);
    EXPECT_GT(huge.columns.size(), 1000u);
    ASSERT_EQ(huge.rows.size(), 1u);
    EXPECT_EQ(huge.rows[0].at(1), "2.5");
}

TEST(detectionChoices, chosenSeparatorHeaderAndDecimalSignWin)
{
    // Left to itself, the sniffer would take this as semicolons, a header and decimal commas. The
    // first choices go against what the file shows, so the checks cannot pass by detection alone.
    const std::string text = "a;b\n1,5;2\n2;3\n";
    dataFileOptions choices;
    choices.separator = dataFileOptions::separatorChoice::comma;
    choices.header = dataFileOptions::headerChoice::no;
    const layout file = dataFileSniffer::sniff(text, true, choices);
    EXPECT_EQ(file.split, sep::comma);
    EXPECT_FALSE(file.header);
    // The comma separates fields here, so it cannot be the decimal sign as well.
    EXPECT_FALSE(file.decimalComma);
    ASSERT_FALSE(file.rows.empty());
    // With no comma in it, the first line is a single field, and with the header refused it
    // becomes the first row.
    EXPECT_EQ(file.rows[0], (std::vector<std::string>{"a;b"}));

    // Starts again from the defaults. Otherwise the chosen comma and the refused header would
    // still apply to the next checks.
    choices = {};
    choices.decimal = dataFileOptions::decimalChoice::point;
    EXPECT_FALSE(dataFileSniffer::sniff(text, true, choices).decimalComma);
    choices.decimal = dataFileOptions::decimalChoice::comma;
    // No value has a comma, so only the choice can make this true.
    EXPECT_TRUE(dataFileSniffer::sniff("1;2\n3;4\n", true, choices).decimalComma);
    choices = {};
    choices.header = dataFileOptions::headerChoice::yes;
    // A line of numbers would be taken as data. The choice turns it into names, which are the
    // texts of its fields.
    EXPECT_EQ(names(dataFileSniffer::sniff("1 2\n3 4\n", true, choices)), "1|2");
}

TEST(detectionSplit, splitsAsGnuplotDoes)
{
    using fields = std::vector<std::string>;
    // Blanks and tabs in a row count as one separator, and those at either end give no field. The
    // other separators differ: two commas in a row enclose an empty field, and one at the end is
    // followed by another.
    EXPECT_EQ(dataFileSniffer::split("  1\t 2  3 ", sep::whitespace), (fields{"1", "2", "3"}));
    EXPECT_EQ(dataFileSniffer::split("\"a b\" 2", sep::whitespace), (fields{"a b", "2"}));
    EXPECT_EQ(dataFileSniffer::split("1,,3,", sep::comma), (fields{"1", "", "3", ""}));
    // Quotes protect the comma inside them and are dropped, as are the blanks around a field. A
    // quote that is never closed runs to the end of the line.
    EXPECT_EQ(dataFileSniffer::split("\"x, y\", 2 ,\"open", sep::comma), (fields{"x, y", "2", "open"}));
    EXPECT_EQ(dataFileSniffer::split("a\t\tb", sep::tab), (fields{"a", "", "b"}));
}

TEST(detectionNumbers, gnuplotReadsWhatStartsWithANumber)
{
    // A leading number is enough, whatever follows: "1891-1900" reads as 1891 and "48.86°" as
    // 48.86. "Info" counts because it begins with "inf", which strtod takes for infinity.
    for (const char *number : {"1", "-2.5", "+3", ".5", "1e3", "48.86°", "1891-1900", "Info", "nan", " 7 "})
        EXPECT_TRUE(dataFileSniffer::isNumber(number)) << number;
    // A sign, or an exponent as in "e5", is no number without digits before or after it as needed.
    // "++1" fails at its second sign.
    for (const char *text : {"", "abc", "+", "-", "Jan", "e5", "++1"})
        EXPECT_FALSE(dataFileSniffer::isNumber(text)) << text;
}

class detectionFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X in place, so this has to be an array of its
        // own and not a pointer to a literal.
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
    // A missing folder on the way counts like a missing file, while the existing folder below is
    // unreadable instead.
    EXPECT_EQ(dataFileSniffer::sniffFile(dir + "/none/x.csv").status, layout::state::missing);
    EXPECT_EQ(dataFileSniffer::sniffFile(dir).status, layout::state::unreadable);
}

TEST_F(detectionFiles, readsOnlyTheStartOfABigFile)
{
    const std::string path = dir + "/big.csv";
    {
        // The block ends the life of the stream, which writes out what it still buffers. Without
        // it, sniffFile could find a file shorter than the one meant.
        std::ofstream out(path);
        out << "t,v\n";
        // Goes on until the numbers reach the limit, so the lines of texts start beyond what is
        // read. Had any of them been counted, the kinds below would not be "nn".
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
    // Far more rows than this were read to tell the kinds, but the layout keeps only the first few
    // of them for display.
    EXPECT_EQ(file.rows.size(), dataFileSniffer::previewRows);
    EXPECT_EQ(file.rows[0], (std::vector<std::string>{"0", "0"}));
}

// Found by fuzzing: the file as read from disk against the whole file.
TEST_F(detectionFiles, aFileOfExactlyWhatIsReadKeepsItsLastLine)
{
    const std::string path = dir + "/full.dat";
    std::string contents = "x y\n";
    // The header takes 4 bytes, the comment limit - 9 dots with a '#' before them, and "\n1 2"
    // another 4, which makes the limit exactly. The last line has no break, so it survives only if
    // the file is known to end there.
    contents += "#" + std::string(dataFileSniffer::readLimit - contents.size() - 5, '.') + "\n1 2";
    ASSERT_EQ(contents.size(), dataFileSniffer::readLimit);
    std::ofstream(path) << contents;
    const layout file = dataFileSniffer::sniffFile(path);
    EXPECT_TRUE(file.header);
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0], (std::vector<std::string>{"1", "2"}));
    // Compares the complete layouts: reading from disk must not take a file that just fills the
    // limit for one that was cut.
    EXPECT_EQ(file, dataFileSniffer::sniff(contents, true));
}

TEST(detectionStates, aLongerHeadCountsOnlyAsFarAsIsRead)
{
    std::string line;
    while (line.size() < 2 * dataFileSniffer::readLimit)
        line += "1.25 2.5 ";
    // Passed as a whole file although it is twice the limit. With a limit of 65536 bytes, 7281
    // full pairs and 7 more bytes fit in, which gives 14562 + 2 columns.
    const layout whole = dataFileSniffer::sniff(line, true);
    // Two columns for every nine bytes, and the cut pair "1.25 2." at the end.
    EXPECT_EQ(whole.columns.size(), 2 * (dataFileSniffer::readLimit / 9) + 2);
    // The head was cut by the limit, so true has to give way: the result must be that of the first
    // part passed with false.
    EXPECT_EQ(whole, dataFileSniffer::sniff(std::string_view(line).substr(0, dataFileSniffer::readLimit), false));
}

} // namespace
