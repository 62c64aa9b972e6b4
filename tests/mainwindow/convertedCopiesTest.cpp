// Data files that gnuplot would read wrong are plotted from a converted
// copy in the cache location (line feeds for carriage returns alone,
// Latin-1 text in UTF-8), one per file and conversion, kept while the file
// and its copy stay as they were and made again once either changed,
// removed when the copies end; the real gnuplot reads the copy's values
// and draws its text, for the form's file and the added curves alike.
#include "convertedCopies.h"
#include "dataFileHead.h"
#include "dataFileLayout.h"
#include "dataFileText.h"
#include "gnuBridge.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <map>
#include <sstream>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Writes small data files into a temporary folder, asks a convertedCopies for their copies and
// compares the path, the bytes and the stamp it gets. The path stays the same when a copy is made
// again, so it is the stamp that tells a kept copy from a new one. Tests that expect a copy to be
// kept start from writeOld, since a file must be older than its copy for that. The last two tests
// set a gnuBridge to fetch its copies through a callback, let gnuplot plot into a table, and read
// the points back from there.
class convertedCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theCopyIsConvertedAsAsked_data();
    void theCopyIsConvertedAsAsked();
    void twoFilesOfOneNameHaveTwoCopies();
    void aFileAboveTheLimitOrMissingIsNotCopied_data();
    void aFileAboveTheLimitOrMissingIsNotCopied();
    void anUnchangedFileIsCopiedOnce();
    void aChangedFileIsCopiedAgain_data();
    void aChangedFileIsCopiedAgain();
    void aFileStampedNoEarlierThanItsCopyIsCopiedEachTime();
    void aRemovedOrEditedCopyIsMadeAgain_data();
    void aRemovedOrEditedCopyIsMadeAgain();
    void anotherConversionMakesAnotherCopy();
    void gnuplotReadsTheCopysValues();
    void addedCurvesAreReadFromTheirCopies();

private:
    // Shared by all tests and their data rows: a name used again overwrites the earlier file, and
    // the cache set in initTestCase lies in here too.
    QTemporaryDir folder;
    // Creates no folders, so one named in name must exist already. The QFile closes as it goes out
    // of scope, and so the bytes are written out before the caller goes on.
    QString write(const QString &name, const QByteArray &contents)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }
    // A file last written long before any copy of it.
    QString writeOld(const QString &name, const QByteArray &contents)
    {
        const QString path = write(name, contents);
        // Set after the writing, which would itself stamp the file with the present time. The
        // value lies in September 2020.
        setModified(path, 1600000000);
        return path;
    }
    // Sets the access and the modification time alike, in whole seconds. The change time cannot be
    // chosen this way: the system moves it to the present.
    static void setModified(const QString &path, time_t seconds)
    {
        const timespec times[] = {{seconds, 0}, {seconds, 0}};
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    static QByteArray contentsOf(const std::string &path)
    {
        QFile file(QFile::decodeName(path.c_str()));
        // A text that no test expects, so that a missing copy fails the comparison and is not
        // taken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
};

// Qt Test runs this before the first test, so every convertedCopies made later finds its cache in
// the temporary folder and not in the user's own.
void convertedCopiesTest::initTestCase()
{
    // A cache beneath /tmp, which a gnuplot in a root of its own sees too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path() + "/cache"));
}

void convertedCopiesTest::theCopyIsConvertedAsAsked_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("lineFeeds");
    QTest::addColumn<bool>("toUtf8");
    QTest::addColumn<QByteArray>("copied");
    QTest::newRow("crOnly") << QByteArray("x y\r1 2\r2 4\r") << true << false << QByteArray("x y\n1 2\n2 4\n");
    QTest::newRow("noLastLineEnd") << QByteArray("1 2\r2 4") << true << false << QByteArray("1 2\n2 4");
    // Turning each carriage return into a line feed on its own would give 2 4, an empty line and 3
    // 9, and gnuplot breaks a curve at an empty line.
    QTest::newRow("crLfLaterStaysOneLineEnd")
        << QByteArray("1 2\r2 4\r\n3 9\r") << true << false << QByteArray("1 2\n2 4\n3 9\n");
    QTest::newRow("latin1") << QByteArray("Ort W\xe4rme\r\nK\xf6ln 2\r\n") << false << true
                            << QByteArray("Ort W\xc3\xa4rme\r\nK\xc3\xb6ln 2\r\n");
    // The bytes 93, 94 and 80 are control codes in ISO Latin-1 but curly quotes and the euro sign
    // in Windows-1252, which is the reading expected here.
    QTest::newRow("windows1252Quotes") << QByteArray("\x93K\xf6ln\x94 5\x80\n") << false << true
                                       << QByteArray("\xe2\x80\x9cK\xc3\xb6ln\xe2\x80\x9d 5\xe2\x82\xac\n");
    // The literals are split after b0 because C is a hex digit too and would be taken into the
    // escape.
    QTest::newRow("crOnlyAndLatin1InOnePass")
        << QByteArray("\xb0" "C 1\r2 3\r") << true << true << QByteArray("\xc2\xb0" "C 1\n2 3\n");
    // The mark's three bytes must pass as they are; converted one by one they would become six.
    // Only the e9 after them is turned into c3 a9.
    QTest::newRow("byteOrderMarkStays") << QByteArray("\xef\xbb\xbf\xe9 1\n") << false << true
                                        << QByteArray("\xef\xbb\xbf\xc3\xa9 1\n");
}

void convertedCopiesTest::theCopyIsConvertedAsAsked()
{
    QFETCH(QByteArray, original);
    QFETCH(bool, lineFeeds);
    QFETCH(bool, toUtf8);
    QFETCH(QByteArray, copied);
    const QString path = write("old.dat", original);
    // Declared outside the block, so that the path is still known once copies has ended and its
    // file must be gone.
    QString copy;
    {
        convertedCopies copies;
        copy = QString::fromStdString(copies.copyOf(path.toStdString(), {lineFeeds, toUtf8}));
        QVERIFY(copy.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/"));
        QFile made(copy);
        QVERIFY(made.open(QIODevice::ReadOnly));
        QCOMPARE(made.readAll(), copied);
        // Made again, the copy follows the file.
        write("old.dat", original + "\r7 7\xe9\r");
        QCOMPARE(QString::fromStdString(copies.copyOf(path.toStdString(), {lineFeeds, toUtf8})), copy);
        // Opened anew by its name: the open handle stands at the end of what it has read, and
        // would still show the old file if the copy was replaced by a new one.
        made.close();
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray again = made.readAll();
        // The last byte of the first copy is left out, as that is where the old end of the file
        // meets the appended text.
        QVERIFY2(again.startsWith(copied.left(copied.size() - 1)), again.constData());
        QVERIFY2(again.endsWith(QByteArray(lineFeeds ? "\n" : "\r") + "7 7" + (toUtf8 ? "\xc3\xa9" : "\xe9") +
                                (lineFeeds ? "\n" : "\r")),
                 again.constData());
    }
    QVERIFY(!QFile::exists(copy));
}

void convertedCopiesTest::twoFilesOfOneNameHaveTwoCopies()
{
    QVERIFY(QDir(folder.path()).mkpath("a") && QDir(folder.path()).mkpath("b"));
    convertedCopies copies;
    const std::string one = copies.copyOf(write("a/d.dat", "1 2\r").toStdString(), {true, false});
    const std::string two = copies.copyOf(write("b/d.dat", "3 4\xe9\r").toStdString(), {true, true});
    QVERIFY(!one.empty() && !two.empty());
    QVERIFY(one != two);
}

void convertedCopiesTest::aFileAboveTheLimitOrMissingIsNotCopied_data()
{
    QTest::addColumn<bool>("lineFeeds");
    QTest::addColumn<bool>("toUtf8");
    QTest::newRow("lineFeeds") << true << false;
    QTest::newRow("utf8") << false << true;
    QTest::newRow("both") << true << true;
}

void convertedCopiesTest::aFileAboveTheLimitOrMissingIsNotCopied()
{
    QFETCH(bool, lineFeeds);
    QFETCH(bool, toUtf8);
    const QString big = write("big.dat", "1 2\xe9\r");
    // Lengthens the file to one byte over the limit; truncate fills the gap with zero bytes, so
    // nothing that large has to be written. An empty string is the answer for no copy, here as for
    // the missing file below.
    QCOMPARE(truncate(big.toLocal8Bit().constData(), off_t(dataFileLayout::copyLimit + 1)), 0);
    convertedCopies copies;
    QCOMPARE(copies.copyOf(big.toStdString(), {lineFeeds, toUtf8}), std::string());
    QCOMPARE(copies.copyOf((folder.path() + "/none.dat").toStdString(), {lineFeeds, toUtf8}), std::string());
    // Just at the limit it is copied.
    QCOMPARE(truncate(big.toLocal8Bit().constData(), off_t(dataFileLayout::copyLimit)), 0);
    QVERIFY(!copies.copyOf(big.toStdString(), {lineFeeds, toUtf8}).empty());
}

void convertedCopiesTest::anUnchangedFileIsCopiedOnce()
{
    // The old date matters: a file stamped as late as its copy is copied at each call, and the
    // stamps compared below would then differ.
    const QString path = writeOld("once.dat", "1 2\r3 4\r");
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, false});
    QCOMPARE(contentsOf(copy), QByteArray("1 2\n3 4\n"));
    const dataFileHead::stamp written = dataFileHead::stampOf(copy);
    // A copy written again is a new file, its inode and times new.
    for (int call = 0; call < 3; ++call) {
        QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), copy);
        QVERIFY(dataFileHead::stampOf(copy) == written);
    }
    // Named otherwise, the same file is the same copy.
    QCOMPARE(copies.copyOf(folder.path().toStdString() + "/./once.dat", {true, false}), copy);
    QVERIFY(dataFileHead::stampOf(copy) == written);
}

void convertedCopiesTest::aChangedFileIsCopiedAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("copied");
    QTest::newRow("appended") << "append" << QByteArray("1 2\n3 4\n5 6\n");
    QTest::newRow("rewrittenToTheSameSize") << "rewrite" << QByteArray("7 8\n9 0\n");
    QTest::newRow("replacedWithTheSameSizeAndTime") << "replace" << QByteArray("5 5\n6 6\n");
    // The bytes stay the same here, so only the stamp can show that the copy was made again.
    QTest::newRow("modeChanged") << "chmod" << QByteArray("1 2\n3 4\n");
}

void convertedCopiesTest::aChangedFileIsCopiedAgain()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, copied);
    const QString path = writeOld("changed.dat", "1 2\r3 4\r");
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, false});
    const dataFileHead::stamp written = dataFileHead::stampOf(copy);
    // Had there been no copy at first, the comparison of stamps at the end would prove nothing.
    QVERIFY(written.exists);
    if (change == "append") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("5 6\r");
    } else if (change == "rewrite") {
        // In place, the inode and size as they were.
        QFile file(path);
        // ReadWrite does not empty the file as WriteOnly would. The eight bytes written cover
        // exactly the eight there, so the size stays and no old byte is left.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("7 8\r9 0\r");
    } else if (change == "replace") {
        // As cp -p or rsync leave it: another file of the same size and time.
        setModified(write("other.dat", "5 5\r6 6\r"), 1600000000);
        QCOMPARE(::rename(QFile::encodeName(folder.path() + "/other.dat").constData(),
                          QFile::encodeName(path).constData()),
                 0);
    } else {
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask drops the file type bits, and the exclusive or flips the owner's execute bit,
        // 0644 becoming 0744. That is a change whatever the mode was, and the owner can still read
        // the file.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), (info.st_mode & 07777) ^ S_IXUSR), 0);
    }
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), copy);
    QVERIFY(dataFileHead::stampOf(copy) != written);
    QCOMPARE(contentsOf(copy), copied);
}

void convertedCopiesTest::aFileStampedNoEarlierThanItsCopyIsCopiedEachTime()
{
    // Written again within the tick its copy was made in, a file could
    // keep its stamp: one stamped as late as its copy is never trusted.
    const QString path = write("late.dat", "1 2\r");
    // A time in 2096, later than any copy made while the test runs. The file itself is left alone
    // between the two calls, so its date alone causes the second copy.
    setModified(path, 4000000000);
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, false});
    const dataFileHead::stamp first = dataFileHead::stampOf(copy);
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), copy);
    QVERIFY(dataFileHead::stampOf(copy) != first);
    QCOMPARE(contentsOf(copy), QByteArray("1 2\n"));
}

void convertedCopiesTest::aRemovedOrEditedCopyIsMadeAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("removed") << "remove";
    QTest::newRow("appendedTo") << "append";
    QTest::newRow("editedInPlaceWithAnOldTime") << "edit";
}

void convertedCopiesTest::aRemovedOrEditedCopyIsMadeAgain()
{
    QFETCH(QString, change);
    const QString path = writeOld("kept.dat", "A \xe9t\xe9 1\r");
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, true});
    const QByteArray copied("A \xc3\xa9t\xc3\xa9 1\n");
    QCOMPARE(contentsOf(copy), copied);
    const QString copyPath = QFile::decodeName(copy.c_str());
    if (change == "remove") {
        QVERIFY(QFile::remove(copyPath));
    } else {
        QFile file(copyPath);
        // Append makes the copy one byte longer, while ReadWrite puts the B over the leading A and
        // keeps the size.
        QVERIFY(file.open(change == "append" ? QIODevice::Append : QIODevice::ReadWrite));
        file.write("B");
        // Closed before the time is set, since bytes written out later would move it to the
        // present again.
        file.close();
        if (change == "edit")
            setModified(copyPath, 1600000000);
    }
    QCOMPARE(copies.copyOf(path.toStdString(), {true, true}), copy);
    QCOMPARE(contentsOf(copy), copied);
}

void convertedCopiesTest::anotherConversionMakesAnotherCopy()
{
    const QString path = writeOld("both.dat", "\xb0" "C 1\r");
    convertedCopies copies;
    const std::string lineFeeds = copies.copyOf(path.toStdString(), {true, false});
    const dataFileHead::stamp written = dataFileHead::stampOf(lineFeeds);
    const std::string both = copies.copyOf(path.toStdString(), {true, true});
    QVERIFY(both != lineFeeds);
    QCOMPARE(contentsOf(both), QByteArray("\xc2\xb0" "C 1\n"));
    // Each kept beside the other.
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), lineFeeds);
    QVERIFY(dataFileHead::stampOf(lineFeeds) == written);
    // The Latin-1 byte is still there, so the second conversion did not write over the first one's
    // copy.
    QCOMPARE(contentsOf(lineFeeds), QByteArray("\xb0" "C 1\n"));
}

void convertedCopiesTest::gnuplotReadsTheCopysValues()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    const standInGnuplot gnuplot{standInGnuplot::real{}};
    const QString path = write("mac.csv", "x,y\r1,2.5\r2,4.5\r3,9.5\r");
    const std::string table = folder.path().toStdString() + "/table";
    // Declared before the bridge, and so destroyed after it: the callback given to the bridge
    // holds a reference to copies.
    convertedCopies copies;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setDataFileCopier([&copies](const std::string &file, const dataFileLayout::conversion &what) {
        return copies.copyOf(file, what);
    });
    bridge.setTerminal("dumb");
    bridge.setOutput(folder.path().toStdString() + "/out");
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("lines");
    bridge.setPlotFilename(path.toStdString());
    bridge.setPlotFileFlag(1);
    QVERIFY(bridge.openGnuPipe());
    // From here on gnuplot writes the points it plots into the file as text. The table is read
    // only after unset table has ended it and the pipe is closed.
    bridge.doRawCommand("set table '" + table + "'");
    bridge.doPlot();
    bridge.doRawCommand("unset table");
    bridge.closeGnuPipe();
    QCOMPARE(QString::fromStdString(gnuplot.errors()), QString());
    const std::string said = echo.str();
    QVERIFY2(said.find("its copy with line feeds is plotted") != std::string::npos, said.c_str());
    std::istringstream points(readFile(table));
    std::string line;
    std::vector<std::string> read;
    // Lines that start with # and empty ones are the table's own framing. What is left must be
    // three rows, as the x,y header gives no point.
    while (std::getline(points, line))
        if (!line.empty() && line[0] != '#')
            read.push_back(line);
    QVERIFY2(read.size() == 3, said.c_str());
    std::istringstream first(read[0]);
    double x = 0, y = 0;
    first >> x >> y;
    QCOMPARE(x, 1.0);
    QCOMPARE(y, 2.5);
}

namespace {

// The points of each curve that gnuplot wrote into a table, in plot order.
std::vector<int> pointsPerCurve(const std::string &table)
{
    std::vector<int> points;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string::size_type of = line.find(" points");
        // Searching backwards from position 0 can match only there, which makes this a test of how
        // the line begins.
        if (line.rfind("# Curve ", 0) != 0 || of == std::string::npos)
            continue;
        // The number stands between the last comma before the word and the word itself: "# Curve 1
        // of 4, 4 points" gives 4.
        const std::string::size_type comma = line.rfind(", ", of);
        points.push_back(std::stoi(line.substr(comma + 2, of - comma - 2)));
    }
    return points;
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    // The search goes on one character after the start of the last match, so overlapping ones
    // count too: aa is found twice in aaa.
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

void convertedCopiesTest::addedCurvesAreReadFromTheirCopies()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    const standInGnuplot gnuplot{standInGnuplot::real{}};
    const std::string out = folder.path().toStdString();
    const QString mac = write("mac.dat", "t v\r1 10\r2 20\r3 30\r4 40\r");
    // Latin-1 as Windows writes it, with its quotes, named by two curves.
    const QString cities = write("cities.dat", "Stadt Wert Zahl\nM\xfcnchen 1 4\n\x93K\xf6ln\x94 2 5\nZ\xfcrich 3 6\n");
    convertedCopies copies;
    std::map<std::string, int> asked;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setDataFileCopier([&](const std::string &file, const dataFileLayout::conversion &what) {
        // Counts the calls for each file, to show below that two curves of one file share one
        // request.
        ++asked[file];
        return copies.copyOf(file, what);
    });
    bridge.setTerminal("dumb");
    bridge.setOutput(out + "/out");
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("lines");
    bridge.setPlotFilename(write("plain.dat", "1 1\n2 2\n").toStdString());
    bridge.setPlotFileFlag(1);
    // Starts from what the setters above have stored, so that handing the settings back adds the
    // curves and leaves the rest as it was.
    plotSettings s = bridge.settings();
    for (const auto &[file, y] : {std::pair{mac, plotCurve::detected}, {cities, plotCurve::detected}, {cities, 3}}) {
        plotCurve curve;
        curve.kind = plotCurve::source::file;
        curve.text = file.toStdString();
        curve.yColumn = y;
        s.curves.push_back(curve);
    }
    bridge.setSettings(s);
    QVERIFY(bridge.openGnuPipe());
    bridge.doRawCommand("set table '" + out + "/table'");
    bridge.doPlot();
    bridge.doRawCommand("unset table");
    // The second plot comes after unset table and so is really drawn, this time as an SVG whose
    // labels can be searched as text.
    bridge.setTerminal("svg");
    bridge.setOutput(out + "/cities.svg");
    bridge.doPlot();
    bridge.closeGnuPipe();
    QCOMPARE(QString::fromStdString(gnuplot.errors()), QString());
    const std::string said = echo.str();
    // Every row of the carriage-return file, each curve of the other.
    QCOMPARE(pointsPerCurve(readFile(out + "/table")), (std::vector<int>{2, 4, 3, 3}));
    // One copy of each file for each Plot, and one word of it.
    QCOMPARE(asked, (std::map<std::string, int>{{mac.toStdString(), 2}, {cities.toStdString(), 2}}));
    QCOMPARE(occurrences(said, cities.toStdString() + " is not written in UTF-8"), std::size_t(2));
    QCOMPARE(occurrences(said, "its copy with line feeds is plotted"), std::size_t(2));
    QVERIFY2(said.find("set encoding utf8\nset terminal svg\n") != std::string::npos, said.c_str());
    // The path in quotes, as a plot command would name it, must be absent: gnuplot was given the
    // copy and not the original.
    QVERIFY2(said.find("'" + mac.toStdString() + "'") == std::string::npos, said.c_str());
    // The tic labels reach the picture as UTF-8.
    const std::string svg = readFile(out + "/cities.svg");
    QVERIFY(dataFileText::isUtf8(svg, false));
    // The angle brackets show that the label is the whole text of its element, with nothing lost
    // or added at either end.
    QVERIFY2(svg.find(">M\xc3\xbcnchen<") != std::string::npos, svg.c_str());
    QVERIFY2(svg.find(">\xe2\x80\x9cK\xc3\xb6ln\xe2\x80\x9d<") != std::string::npos, svg.c_str());
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(convertedCopiesTest)
#include "convertedCopiesTest.moc"
