// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Data files as people keep them, plotted by the real gnuplot with
// what Tabor detects and sends: gnuplot must read every line without a
// word on its standard error, and read the values that are in the file.
#include "bridgeFixture.h"
#include "dataFileText.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Writes small data files into a directory of its own, lets a gnuBridge detect their layout and
// drive the real gnuplot over them, and checks what gnuplot complained of, drew or read. A test
// calls write(), then plot(), which returns gnuplot's standard error and leaves the bridge's echo
// in sent. To see the values gnuplot read, plot() is given a "set table" command to send first,
// and tablePoints() then takes the points from the table. The derived classes run this over lists
// of files: one asks only for silence and some output, the others compare points with written,
// computed or earlier ones.
class dataGnuplot : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test's body from running, so a missing gnuplot gives this
    // one message.
    void SetUp() override
    {
        // Without gnuplot these tests fail: they cannot be passed unrun.
        ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed: " << testGnuplot::path();
    }

    std::string path(const std::string &name) const { return gnuplot.dir() + "/" + name; }

    void write(const std::string &name, const std::string &contents) const
    {
        // The stream is a temporary, closed at the end of the statement, so the contents are in
        // the file before gnuplot opens it. Binary mode keeps carriage returns and Latin-1 bytes
        // as given.
        std::ofstream(path(name), std::ios::binary) << contents;
    }

    // Plots each file in turn with one bridge, so that what one plot set
    // is in force for the next; returns gnuplot's standard error.
    std::string plot(const std::vector<std::string> &files, const dataFileOptions &choices = {},
                     const std::string &terminal = "pbm", const std::string &plotType = "plot",
                     const std::string &before = std::string())
    {
        // Each call has a new bridge and a new gnuplot; settings carry over only between the files
        // of one call.
        gnuBridge bridge;
        std::ostringstream echo;
        bridge.setEchoStream(echo);
        bridge.setDataFileCopier(copier);
        applySettings(bridge, {{"setFilePlotType", plotType},
                               {"setFileStyleType", "lines"},
                               {"setTerminal", terminal},
                               {"setOutput", path("out")},
                               {"setPlotFileFlag", "1"}});
        bridge.setDataFileOptions(choices);
        const auto oldDir = std::filesystem::current_path();
        // Done before gnuplot is started, since a child process takes over the current directory.
        // Thus a bare name such as "data" means the same file to the bridge and to gnuplot.
        std::filesystem::current_path(gnuplot.dir());
        // ASSERT_TRUE cannot be used in a function that returns a value, and leaving early would
        // also skip the way back to the old directory.
        EXPECT_TRUE(bridge.openGnuPipe());
        // Sent ahead of the first plot, so that a table opened here takes in the points of the
        // files that follow.
        if (!before.empty())
            bridge.doRawCommand(before);
        for (const std::string &file : files) {
            bridge.setPlotFilename(file);
            bridge.doPlot();
        }
        // Ends the table; the callers that pass a command in before use it to open one.
        if (!before.empty())
            bridge.doRawCommand("unset table");
        // The pipe is closed before the errors are read, so that complaints about the last plot
        // are among them.
        bridge.closeGnuPipe();
        std::filesystem::current_path(oldDir);
        sent = echo.str();
        return gnuplot.errors();
    }

    // The x and y of each point of a table gnuplot wrote, curve after curve.
    std::vector<std::pair<std::string, std::string>> tablePoints(const std::string &name) const
    {
        std::vector<std::pair<std::string, std::string>> points;
        std::istringstream table(readFile(path(name)));
        std::string line;
        while (std::getline(table, line)) {
            // Blank lines part the curves and lines with # head them; neither holds a point.
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string x, y;
            // A time is written in quotes and may hold blanks, so it is cut out between the quotes
            // and the y is read from what follows: "10 Feb 2005" 1.5 gives 10 Feb 2005 and 1.5.
            // Splitting at blanks would give 10 and Feb.
            if (line.find('"') != std::string::npos) {
                const auto close = line.find('"', line.find('"') + 1);
                x = line.substr(line.find('"') + 1, close - line.find('"') - 1);
                std::istringstream(line.substr(close + 1)) >> y;
            } else {
                // Fields after the first two are ignored.
                fields >> x >> y;
            }
            points.emplace_back(x, y);
        }
        return points;
    }

    standInGnuplot gnuplot{standInGnuplot::real{}};
    // Overwritten by each call of plot(). The tests print it when a check fails, as it shows which
    // commands led there.
    std::string sent;
    // Stays unset unless a test assigns it before calling plot(); the bridge of the next call then
    // gets it.
    gnuBridge::copier copier;
};

struct keptFile {
    const char *name;
    std::string contents;
    // Either plot or splot; the files with three coordinates need the latter.
    const char *plotType;
};

void PrintTo(const keptFile &c, std::ostream *os) { *os << c.name; }

class keptFiles : public dataGnuplot, public ::testing::WithParamInterface<keptFile>
{
};

TEST_P(keptFiles, plotWithTheDefaultsWithoutAComplaint)
{
    write("data", GetParam().contents);
    EXPECT_EQ(plot({"data"}, {}, "pbm", GetParam().plotType), "") << sent;
    // Silence alone would also fit a gnuplot that drew nothing, so the output has to hold
    // something.
    EXPECT_GT(std::filesystem::file_size(path("out")), 0u);
}

// These cases say nothing about the values read, only that gnuplot takes the files without a word.
// No copier is set, so the Latin-1 header is plotted from the file as it is.
const keptFile keptFileCases[] = {
    {"plainWhitespace", "1 2\n2 4\n3 9\n", "plot"},
    {"csvWithHeader", "x,a,b\n1,2,3\n2,4,5\n", "plot"},
    {"crlfCsv", "x,a\r\n1,2\r\n2,4\r\n", "plot"},
    {"tsvWithEmptyFields", "a\tb\tc\n1\t\t3\n2\t5\t6\n3\t7\t\n4\t8\t9\n", "plot"},
    {"semicolonDecimalCommas", "x;y\n1,5;2,25\n2;-3,5\n3,25;\n4;n/a\n", "plot"},
    {"commentsAboveHeader", "# logger 3\n# units: s, V\ntime,volt\n0,1.5\n1,1.7\n", "plot"},
    {"quotedHeaderWithBlanks", "\"Air temp\" \"Water temp\"\n1 2\n3 4\n", "plot"},
    {"quotedFieldsWithCommas", "\"Place\",\"Lat, deg\",Pop\n\"Paris, FR\",48.86°,2100\nRome,41.9°,2800\n", "plot"},
    {"monthsFirst", "month rain\nJan 5\nFeb 6\nMar 8\n", "plot"},
    {"textBetweenNumbers", "id,place,v\n1,Oslo,3\n2,Bergen,4\n", "plot"},
    {"numbersWithSomethingGlued", "1891-1900 48.86°\n1901-1910 49.1°\n", "plot"},
    {"isoDates", "day,v\n2024-03-01,1\n2024-03-02,2\n", "plot"},
    {"isoDateTimes", "when,v\n2024-03-01T12:00,1\n2024-03-01T13:30,2\n", "plot"},
    {"dateAndTimeBetweenBlanks", "2024-03-01 12:00:00 1.5\n2024-03-01 13:30:00 2.5\n", "plot"},
    {"oneColumnWithHeader", "level\n1\n2\n3\n", "plot"},
    {"headerWithQuotes", "x,it's \"so\",'lead\n1,2,3\n2,3,4\n", "plot"},
    {"nonUtf8Header", "\xe9t\xe9,y\n1,2\n2,3\n", "plot"},
    {"csv3d", "x,y,z\n1,2,3\n2,3,5\n3,1,4\n", "splot"},
    {"whitespace3d", "1 2 3\n2 3 5\n3 1 4\n", "splot"},
};

INSTANTIATE_TEST_SUITE_P(files, keptFiles, ::testing::ValuesIn(keptFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Files as people have them, plotted with the defaults into a table:
// the first points gnuplot read must be the values in the file (a
// table writes a time as its timefmt reads it).
struct fileAsRead {
    const char *name;
    std::string contents;
    // Only the start of the table is compared, so this may list fewer points than the file has.
    std::vector<std::pair<std::string, std::string>> firstPoints;
};

void PrintTo(const fileAsRead &c, std::ostream *os) { *os << c.name; }

class readFiles : public dataGnuplot, public ::testing::WithParamInterface<fileAsRead>
{
};

TEST_P(readFiles, plotTheValuesInTheFile)
{
    write("data", GetParam().contents);
    // The plot has to succeed before the table is worth reading, so a complaint from gnuplot ends
    // the test here.
    ASSERT_EQ(plot({"data"}, {}, "dumb", "plot", "set table '" + path("table") + "'"), "") << sent;
    const auto points = tablePoints("table");
    const auto &expected = GetParam().firstPoints;
    // Must come before the next comparison, which steps that many points into the list and would
    // run past the end of a shorter one.
    ASSERT_GE(points.size(), expected.size()) << sent;
    EXPECT_EQ(std::vector(points.begin(), points.begin() + std::ptrdiff_t(expected.size())), expected) << sent;
}

// The expected x is what gnuplot writes back, not always the file's own spelling: 6/30/2000 comes
// back as 06/30/2000, and 12:00:05.25 without its fraction. A date and time from two fields keep
// the separator between them, as in 2024-03-01,12:00. Where the first column is text, such as
// 2001Q1, the points are numbered from 0. Decimal commas come back as points, so 12,5 is expected
// as 12.5.
const fileAsRead readFileCases[] = {
    {"isoWithFractionalSeconds",
     "t,v\n2024-03-01T12:00:05.25,1.5\n2024-03-01T12:00:06.5,2.5\n",
     {{"2024-03-01T12:00:05", "1.5"}, {"2024-03-01T12:00:06", "2.5"}}},
    {"isoWithZone",
     "t v\n2024-03-01T12:00:05Z 1.5\n2024-03-01T13:00:00Z 2.5\n",
     {{"2024-03-01T12:00:05Z", "1.5"}, {"2024-03-01T13:00:00Z", "2.5"}}},
    {"slashedDateTimeInOneField",
     "when,v\n2012/01/01 00:00,1\n2012/01/02 12:30,2\n",
     {{"2012/01/01 00:00", "1"}, {"2012/01/02 12:30", "2"}}},
    {"slashedDateAndTimeBetweenBlanks",
     "2010/01/01 00:00 5\n2010/01/01 06:00 6\n",
     {{"2010/01/01 00:00", "5"}, {"2010/01/01 06:00", "6"}}},
    {"slashedDate", "2012/01/01 5\n2012/01/02 6\n", {{"2012/01/01", "5"}, {"2012/01/02", "6"}}},
    {"dayMonthNameShortYear", "19-Sep-03 1\n20-Sep-03 2\n", {{"19-Sep-03", "1"}, {"20-Sep-03", "2"}}},
    {"monthNameDayYear", "Jan-1-1995,3\nFeb-12-1995,4\n", {{"Jan-01-1995", "3"}, {"Feb-12-1995", "4"}}},
    {"dayMonthNameYearBetweenBlanks",
     "10 Feb 2005 1.5\n11 Mar 2005 2.5\n",
     {{"10 Feb 2005", "1.5"}, {"11 Mar 2005", "2.5"}}},
    {"monthFirstByItsValues", "6/30/2000,1\n12/1/2000,2\n", {{"06/30/2000", "1"}, {"12/01/2000", "2"}}},
    {"dayFirstByItsValues", "13/08/2002,1\n14/08/2002,2\n", {{"13/08/2002", "1"}, {"14/08/2002", "2"}}},
    {"dateAndTimeWithADot",
     "12/08/2002.00:00,1\n13/08/2002.06:00,2\n",
     {{"12/08/2002.00:00", "1"}, {"13/08/2002.06:00", "2"}}},
    {"dateAndTimeInTwoCommaFields",
     "d,t,v\n2024-03-01,12:00,1\n2024-03-01,13:30,2\n",
     {{"2024-03-01,12:00", "1"}, {"2024-03-01,13:30", "2"}}},
    {"dateAndTimeInTwoTabFields",
     "d\tt\tv\tplace\n2024-03-01\t12:00\t1\tNew York\n2024-03-02\t13:30\t3\tOslo\n",
     {{"2024-03-01\t12:00", "1"}, {"2024-03-02\t13:30", "3"}}},
    {"dottedDayFirst", "01.03.2024;5\n02.03.2024;6\n", {{"01.03.2024", "5"}, {"02.03.2024", "6"}}},
    {"timesOfDay", "12:00 5\n12:30 6\n13:15 7\n", {{"12:00", "5"}, {"12:30", "6"}}},
    {"timesOfDayWithSeconds", "t;v\n12:00:05;5\n12:30:10;6\n", {{"12:00:05", "5"}, {"12:30:10", "6"}}},
    {"dottedDatesAndDecimalCommas",
     "Datum;Wert\n01.03.2024;12,5\n02.03.2024;-3,25\n",
     {{"01.03.2024", "12.5"}, {"02.03.2024", "-3.25"}}},
    {"stationDateValue",
     "STATION,DATE,TMAX\nUSW00094728,2024-01-01,50\nUSW00094728,2024-01-02,47\n",
     {{"2024-01-01", "50"}, {"2024-01-02", "47"}}},
    {"pipesWithTexts", "id|name|value\n1|foo bar|2.5\n2|baz|3.5\n", {{"1", "2.5"}, {"2", "3.5"}}},
    {"compactDates", "date value\n20120101 1\n20120215 2\n", {{"20120101", "1"}, {"20120215", "2"}}},
    {"quartersAreLabels", "q v\n2001Q1 5\n2001Q2 6\n2001Q3 7\n", {{"0", "5"}, {"1", "6"}, {"2", "7"}}},
    {"dateBesideATextFirstColumn",
     "sym,date,price\nAAPL,06/30/2000,52.4\nAAPL,07/31/2000,50.1\n",
     {{"06/30/2000", "52.4"}, {"07/31/2000", "50.1"}}},
    {"headerOfYears",
     "country 1990 1991\nDE 1.5 2.5\nFR 3.5 4.5\nIT 5.5 6.5\n",
     {{"0", "1.5"}, {"1", "3.5"}, {"2", "5.5"}}},
    // gnuplot leaves out the point without its y.
    {"aSingleMissingMarkIsData", "1 NA 3\n2 5 6\n3 7 9\n", {{"2", "5"}, {"3", "7"}}},
    {"textPreamble",
     "Norris data, certified values\nfrom a reference file.\n\nData:   y     x\n  0.1  0.2\n 338.8 337.4\n 118.2 118.1\n",
     {{"0.1", "0.2"}, {"338.8", "337.4"}}},
    {"countLineAndHeaderAfterAPreamble",
     "Survey of three sites\n3\nsite,v\n1,2.5\n2,3.5\n3,4.5\n",
     {{"1", "2.5"}, {"2", "3.5"}}},
    {"percentComments", "% made by a lab program\n1 2\n% a note\n2 4\n", {{"1", "2"}, {"2", "4"}}},
    {"slashComments", "// logger 2\n1,2\n2,4\n", {{"1", "2"}, {"2", "4"}}},
    {"pipes", "a|b\n1|2\n2|4\n", {{"1", "2"}, {"2", "4"}}},
    {"identifierColumn",
     "ID_REF\tGSM1\n1007_s_at\t5.5\n1053_at\t6.5\n117_at\t7.5\n",
     {{"0", "5.5"}, {"1", "6.5"}, {"2", "7.5"}}},
    {"emptyLastField", "x,y,\n1,2,\n2,4,\n3,9,\n", {{"1", "2"}, {"2", "4"}}},
    {"blanksAndTabsMixed", "  1\t2\t\n 2 \t4\t\n3\t9\n", {{"1", "2"}, {"2", "4"}, {"3", "9"}}},
    {"byteOrderMarkBeforeNumbers",
     "\xEF\xBB\xBF"
     "1 2\n2 4\n",
     {{"1", "2"}, {"2", "4"}}},
    {"byteOrderMarkBeforeAHeader", "\xEF\xBB\xBFx,y\n1,2\n2,4\n", {{"1", "2"}, {"2", "4"}}},
};

INSTANTIATE_TEST_SUITE_P(files, readFiles, ::testing::ValuesIn(readFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Files that were misread, plotted with the defaults into a table: the
// points gnuplot read must be those the user meant, which the test reads
// from the fixture itself: from a data line on, X from some of its fields
// (a time through strptime, in seconds, as the table writes it under
// "%s"), Y from one field.
struct fileAsMeant {
    const char *name;
    std::string contents;
    // How the user reads the file: ' ' splits at blanks.
    char separator;
    // Counted from 1, so 2 skips a single line above the data.
    int firstDataLine;
    // Counted from 0. Several fields are joined with the separator again, for a date and its time
    // that stand in two columns.
    std::vector<std::size_t> xFields;
    // A strptime format that has to match the whole joined text, or an empty string when X is a
    // plain number.
    const char *xTime;
    // Counted from 0 like the X fields, and free to stand before them, as in the files whose value
    // comes ahead of its time.
    std::size_t yField;
};

void PrintTo(const fileAsMeant &c, std::ostream *os) { *os << c.name; }

std::vector<std::string> fieldsOf(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Reading with >> takes a run of blanks as one separator and ignores those at the start, which
    // suits aligned columns.
    if (separator == ' ') {
        for (std::string field; in >> field;)
            fields.push_back(field);
        return fields;
    }
    // Here an empty field between two separators is kept, so later fields hold their places.
    // Nothing is added for a separator at the line's end: "1,0.52," gives two fields.
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    return fields;
}

// Works the points out from the text and the case's description alone, without Tabor's detection,
// so that a mistake there cannot hide in the expected values.
std::vector<std::pair<double, double>> meantPoints(const fileAsMeant &c)
{
    std::vector<std::pair<double, double>> points;
    std::istringstream lines(c.contents);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (++number < c.firstDataLine)
            continue;
        const auto fields = fieldsOf(line, c.separator);
        std::string x;
        // Fields 0 and 1 of "01-02-2023 14:05:00 21.4" become "01-02-2023 14:05:00", which is the
        // form the time format describes. A line that is too short makes at() throw instead of
        // giving a wrong point.
        for (std::size_t f : c.xFields)
            x += (x.empty() ? "" : std::string(1, c.separator)) + fields.at(f);
        double xValue = 0;
        if (c.xTime[0] != '\0') {
            // Starts from zeros because strptime fills in only what the format names; a date
            // without a time thus means midnight.
            std::tm read{};
            const char *end = strptime(x.c_str(), c.xTime, &read);
            // strptime returns null when the text does not fit and otherwise where it stopped, so
            // the second condition catches text left over after the time.
            EXPECT_TRUE(end && *end == '\0') << x;
            // timegm takes the time as UTC, so the result does not depend on the machine's time
            // zone. For example, 970501 read with %y%m%d is 1 May 1997, or 862444800 seconds.
            xValue = double(timegm(&read));
        } else {
            xValue = std::stod(x);
        }
        points.emplace_back(xValue, std::stod(fields.at(c.yField)));
    }
    return points;
}

class meantFiles : public dataGnuplot, public ::testing::WithParamInterface<fileAsMeant>
{
};

TEST_P(meantFiles, plotThePointsTheUserMeant)
{
    const fileAsMeant &c = GetParam();
    write("data", c.contents);
    // Makes the table write times as seconds since 1970, the unit of meantPoints(). It is sent
    // only for files with times, so plain numbers keep their usual format.
    const std::string timeTable = c.xTime[0] != '\0' ? "set format x '%s' timedate; " : "";
    ASSERT_EQ(plot({"data"}, {}, "dumb", "plot", timeTable + "set table '" + path("table") + "'"), "") << sent;
    std::vector<std::pair<double, double>> read;
    for (const auto &[x, y] : tablePoints("table")) {
        std::size_t xEnd = 0, yEnd = 0;
        read.emplace_back(std::stod(x, &xEnd), std::stod(y, &yEnd));
        // stod stops at the first character that is no part of a number and reports where. An x of
        // 2024-03-01 would pass as 2024 with 4 of 10 characters used, and this check catches it.
        EXPECT_EQ(xEnd, x.size()) << "x read as a time, not a number: " << x << "\n" << sent;
        EXPECT_EQ(yEnd, y.size()) << y << "\n" << sent;
    }
    const auto meant = meantPoints(c);
    // All points count here, not just the first: a header taken for data or a line left out
    // changes the number. The check also guards the indexing below.
    ASSERT_EQ(read.size(), meant.size()) << sent;
    for (std::size_t i = 0; i < meant.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].first, meant[i].first) << "point " << i << "\n" << sent;
        EXPECT_DOUBLE_EQ(read[i].second, meant[i].second) << "point " << i << "\n" << sent;
    }
}

std::string loggerWithAVersionLine()
{
    // A line of version, channels and digits, then a dozen samples of counts.
    std::string text = "0,4,6\n";
    // The first sample is 0,512,498,505,0 and the last 11,545,487,505,1: five fields each, against
    // three in the line above them. The points meant are therefore the twelve from (0, 512) to
    // (11, 545).
    for (int i = 0; i < 12; ++i)
        text += std::to_string(i) + "," + std::to_string(512 + 3 * i) + "," + std::to_string(498 - i) + ",505," +
                std::to_string(i % 2) + "\n";
    return text;
}

// Several of these files can be read in more than one way, and the description settles which is
// meant. In 01-02-2023 the day comes first, even in the file where no day above 12 proves it,
// while 3/2/24 is the second of March. Under a header that says date, 970501 is a day and not a
// number near a million. Where a value stands before its time, the time is still X, so the Y field
// is 0.
const fileAsMeant meantFileCases[] = {
    {"aShortLineOfWholeNumbersBeforeTheData", loggerWithAVersionLine(), ',', 2, {0}, "", 1},
    {"dayFirstDashedDateAndTime",
     "Timestamp,Temperature\n01-02-2023 14:05:00,21.4\n01-02-2023 14:10:00,21.6\n13-02-2023 08:00:00,19.9\n",
     ',',
     2,
     {0},
     "%d-%m-%Y %H:%M:%S",
     1},
    {"dayFirstDashedDateAndTimeBetweenBlanks",
     "date time value\n01-02-2023 14:05:00 21.4\n01-02-2023 14:10:00 21.6\n02-02-2023 09:00:00 19.2\n",
     ' ',
     2,
     {0, 1},
     "%d-%m-%Y %H:%M:%S",
     2},
    {"sixDigitDatesUnderADateHeader",
     "date price\n970501 12.5\n970502 12.7\n970505 12.9\n970602 13.1\n",
     ' ',
     2,
     {0},
     "%y%m%d",
     1},
    {"slashedDateTimeAfterTheOnlyNumbers",
     "level time\n1.25 2010/01/01 00:00:00\n1.31 2010/01/01 01:00:00\n1.4 2010/01/01 02:30:00\n",
     ' ',
     2,
     {1, 2},
     "%Y/%m/%d %H:%M:%S",
     0},
    {"slashedDateTimeInTheSecondCommaField",
     "1.25,2010/01/01 00:00:00\n1.31,2010/01/01 01:00:00\n1.4,2010/01/01 02:30:00\n",
     ',',
     1,
     {1},
     "%Y/%m/%d %H:%M:%S",
     0},
    {"linesEndInTheirSeparatorButTheLast", "1,0.52,\n2,0.61,\n3,0.7,\n4,0.83\n", ',', 1, {0}, "", 1},
    {"alignedColumnsEndingInNamesWithBlanks",
     "id    value  station\n1     10.5   Oslo\n2     11.2   Bergen Airport\n3     9.8    Tromso Langnes\n"
     "4     12.1   Stavanger Sola\n",
     ' ',
     2,
     {0},
     "",
     1},
    {"shortYearDatesBesideText",
     "Station,Date,Precip\nOSLO,3/1/24,1.5\nOSLO,3/2/24,0.25\nOSLO,3/4/24,4.2\n",
     ',',
     2,
     {1},
     "%m/%d/%y",
     2},
};

INSTANTIATE_TEST_SUITE_P(files, meantFiles, ::testing::ValuesIn(meantFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Latin-1 files as older programs write them: gnuplot reads the same
// values from their copy in UTF-8 as from the file itself.
struct latin1File {
    const char *name;
    std::string contents;
};

void PrintTo(const latin1File &c, std::ostream *os) { *os << c.name; }

class latin1Files : public dataGnuplot, public ::testing::WithParamInterface<latin1File>
{
};

TEST_P(latin1Files, readAsTheirCopies)
{
    write("data", GetParam().contents);
    const std::string table = "set table '" + path("table") + "'";
    ASSERT_EQ(plot({"data"}, {}, "dumb", "plot", table), "") << sent;
    // Taken out now, because the second run writes its table to the same file.
    const auto original = tablePoints("table");
    // Without this, two empty tables would count as equal.
    ASSERT_GE(original.size(), 2u) << sent;
    // Writes a real copy next to the file and returns its name, which is what the bridge then has
    // to plot. The conversion it is handed says what to change, and dataFileText does the work.
    copier = [](const std::string &file, const dataFileLayout::conversion &what) {
        std::ofstream(file + ".copy", std::ios::binary) << dataFileText::converted(readFile(file), what);
        return file + ".copy";
    };
    ASSERT_EQ(plot({"data"}, {}, "dumb", "plot", table), "") << sent;
    // Proves that the second run read the copy; otherwise the comparison below would only set the
    // file against itself.
    EXPECT_NE(sent.find("'data.copy'"), std::string::npos) << sent;
    EXPECT_EQ(tablePoints("table"), original) << sent;
}

// Some literals are broken in two after a byte such as \xb0, because a hex escape takes in every
// hex digit that follows: with the C of the next word attached, it would be another number.
const latin1File latin1FileCases[] = {
    {"semicolonsAndDecimalCommas", "Ort;Temp \xb0"
                                   "C;Druck\nK\xf6ln;12,5;1013\nM\xfcnchen;-3,25;990\n"},
    {"noBreakSpacesGluedToNumbers", "Datum\tWert\n01.03.2024\t5\xa0\n02.03.2024\t6\xa0\n"},
    {"quotedFieldsBetweenBlanks", "\"Stra\xdf"
                                  "e, Nr\" W\xe4rme\n\"Hauptstra\xdf"
                                  "e, 1\" 48.86\xb0\n\"Ring, 2\" 49.1\xb0\n"},
    {"windowsQuotesInTheHeader", "\x93x\x94,\x93y\x94\n1,2\n2,4\n"},
    {"textBetweenPipes", "id|Name|v\n1|G\xe9rard|2.5\n2|Zo\xeb|3.5\n"},
};

INSTANTIATE_TEST_SUITE_P(files, latin1Files, ::testing::ValuesIn(latin1FileCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(dataGnuplot, aLatin1HeaderIsATitleThatCairoCanDraw)
{
    // gnuplot ends with an error when it does not know the terminal, so the exit status tells
    // whether this build has it.
    if (std::system((testGnuplot::shellWord() + " -e 'set terminal pngcairo' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "gnuplot has no pngcairo";
    // As it is, the title would make pngcairo say "Unable to convert".
    write("latin1.csv", "temp\xe9rature,d\xe9"
                        "bit\n1,2\n2,3\n");
    EXPECT_EQ(plot({"latin1.csv"}, {}, "pngcairo"), "") << sent;
    EXPECT_GT(std::filesystem::file_size(path("out")), 0u);
    // The header's byte e9 has to arrive as the two bytes c3 a9, its UTF-8 form. No copier is set,
    // so the title is converted even though the file is read as it is.
    EXPECT_NE(sent.find("title 'd\xc3\xa9"
                        "bit'"),
              std::string::npos)
        << sent;
}

using colour = std::array<int, 3>; // red, green, blue

// The pixels of ImageMagick's histogram that are at least half the line's
// colour on the white ground: gnuplot 6.0 draws lines smoothed, so that
// few are the colour itself.
long pixelsOf(const colour &line, const std::string &histogram)
{
    // The channel furthest from white tells how much of the colour a pixel has.
    const auto strongest = std::min_element(line.begin(), line.end()) - line.begin();
    long pixels = 0;
    std::istringstream lines(histogram);
    for (std::string text; std::getline(lines, text);) {
        long count = 0;
        colour seen{};
        // Expects lines such as "120: (148,0,211". A line that does not yield all four numbers is
        // passed over.
        if (std::sscanf(text.c_str(), " %ld: (%d,%d,%d", &count, &seen[0], &seen[1], &seen[2]) != 4)
            continue;
        // The share is 0 for white and 1 for the full colour. With the line (148,0,211) the
        // strongest channel is green, so a pixel whose green is 102 has a share of 153 / 255 =
        // 0.6. The line's colour must not be white, or this would divide by zero.
        const double share = double(255 - seen[strongest]) / (255 - line[strongest]);
        // Half the colour or more counts; the little above 1 leaves room for rounding.
        bool blend = share >= 0.5 && share <= 1.01;
        // Each channel has to fit the same mixture within 12 steps. For a share of 0.6 of
        // (148,0,211) that means about (191,102,229), so a pixel of another hue with the same
        // green is not counted.
        for (std::size_t c = 0; c < 3 && blend; ++c)
            blend = std::abs(255 + share * (line[c] - 255) - seen[c]) <= 12;
        if (blend)
            pixels += count;
    }
    return pixels;
}

TEST_F(dataGnuplot, twoYColumnsAreTwoCurves)
{
    if (std::system("convert -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    for (const char *name : {"d.csv", "d.tsv", "d.ssv"}) {
        std::string text = "x,a,b\n1,2,3\n2,4,5\n3,6,4\n4,8,2\n";
        const char mark = name[3] == 't' ? '\t' : name[3] == 's' ? ';' : ',';
        std::replace(text.begin(), text.end(), ',', mark);
        write(name, text);
        dataFileOptions choices;
        // Columns are counted from 1, so these are a and b, with x left as the first.
        choices.yColumns = {2, 3};
        ASSERT_EQ(plot({name}, choices, "png size 400,300"), "") << sent;
        // gnuplot's first two line colours, each far more than its key's sample.
        const std::string histogram = path("histogram");
        // The histogram lists each colour of the picture with the number of its pixels, which is
        // the text that pixelsOf() reads.
        ASSERT_EQ(std::system(
                      ("convert '" + path("out") + "' -format %c histogram:info:- > '" + histogram + "'").c_str()),
                  0);
        const std::string colours = readFile(histogram);
        for (const colour &line : {colour{0x94, 0x00, 0xd3}, colour{0x00, 0x9e, 0x73}})
            EXPECT_GT(pixelsOf(line, colours), 150) << name << " " << line[0] << "," << line[1] << "," << line[2];
    }
}

TEST_F(dataGnuplot, decimalCommasAreReadAsTheFileMeansThem)
{
    // The lines mix whole and fractional numbers, so the semicolon has to be found as the
    // separator although there are commas in it too.
    write("eu.csv", "Zeit;Wert\n1,5;2,25\n2;-3,5\n3,25;10\n");
    ASSERT_EQ(plot({"eu.csv"}, {}, "dumb", "plot", "set table '" + path("table") + "'"), "") << sent;
    const std::vector<std::pair<std::string, std::string>> expected = {{"1.5", "2.25"}, {"2", "-3.5"}, {"3.25", "10"}};
    EXPECT_EQ(tablePoints("table"), expected) << sent;
}

TEST_F(dataGnuplot, isoDatesAreReadAsTheirDates)
{
    write("days.csv", "day,v\n2024-03-01,1.5\n2024-03-02,2.5\n2024-03-05,-1\n");
    // Without a header, and with the date and the time in two fields between blanks, so the value
    // is the third field and not the second.
    write("stamps.dat", "2024-03-01 12:00:00 1.5\n2024-03-01 13:30:00 2.5\n");
    ASSERT_EQ(plot({"days.csv"}, {}, "dumb", "plot", "set table '" + path("table") + "'"), "") << sent;
    const std::vector<std::pair<std::string, std::string>> days = {{"2024-03-01", "1.5"},
                                                                   {"2024-03-02", "2.5"},
                                                                   {"2024-03-05", "-1"}};
    // Compared before the next plot, which writes its table under the same name.
    EXPECT_EQ(tablePoints("table"), days);
    ASSERT_EQ(plot({"stamps.dat"}, {}, "dumb", "plot", "set table '" + path("table") + "'"), "") << sent;
    // A table writes times as they were read.
    const std::vector<std::pair<std::string, std::string>> stamps = {{"2024-03-01 12:00:00", "1.5"},
                                                                     {"2024-03-01 13:30:00", "2.5"}};
    EXPECT_EQ(tablePoints("table"), stamps);
}

TEST_F(dataGnuplot, aPlainFileAfterOthersIsReadWithGnuplotsDefaultsAgain)
{
    // Without the undoing a plain file would be split at commas and read as dates.
    write("days.csv", "day,v\n2024-03-01,1.5\n2024-03-02,2.5\n");
    write("plain.dat", "1 2\n2 4\n");
    write("eu.csv", "1,5;2\n2;3\n");
    // All five files go through one bridge, so each plot starts with what the last one set. The
    // plain file comes once after dates and once after decimal commas, and the dates come again at
    // the end to show that they can be set anew.
    EXPECT_EQ(plot({"days.csv", "plain.dat", "eu.csv", "plain.dat", "days.csv"}), "") << sent;
    // Without an argument these two commands restore gnuplot's defaults, so that X is a number
    // again.
    EXPECT_NE(sent.find("set xdata\nset timefmt\n"), std::string::npos) << sent;
}

} // namespace
