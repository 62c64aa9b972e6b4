// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that gnuplot would read wrong are plotted from a converted
// copy in the cache location (line feeds for carriage returns alone,
// Latin-1 text in UTF-8), one per file and conversion, kept while the file
// and its copy stay as they were and made again once either changed,
// removed when the copies end; the real gnuplot reads the copy's values
// and draws its text, for the form's file and the added curves alike.
// The copies are the owner's alone whatever the umask, written through no
// link, in no folder that is unsafe; each Tabor sharing a cache keeps its
// own, clears those of one that ended, and tells how much the cache holds.
#include "convertedCopies.h"
#include "dataFileHead.h"
#include "dataFileLayout.h"
#include "dataFileText.h"
#include "gnuBridge.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Checks convertedCopies from outside, by what copyOf returns and by what it leaves on disk. A
// _data slot fills a table and the test of the same name runs once per row, writing a data file
// into the temporary folder, asking for its copy and comparing bytes, file stamps, modes or folder
// entries. The tests that involve the real gnuplot hand copyOf to a bridge as its copier and read
// back the table gnuplot wrote. The tests share the temporary folder and the process's
// XDG_CACHE_HOME; those that count or inspect cache entries move to a cache of their own through
// freshCache first.
class convertedCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase before the other slots and runs the rest in the order declared
    // here. A slot whose name ends in _data is no test itself: it supplies the rows for the slot
    // named without the ending, so the two names must stay matched.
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
    void copiesAndTheirFoldersAreTheOwnersAlone_data();
    void copiesAndTheirFoldersAreTheOwnersAlone();
    void aLinkAtACopysNameIsReplacedNotFollowed_data();
    void aLinkAtACopysNameIsReplacedNotFollowed();
    void anUnsafeCacheFolderIsRefusedWithWhy_data();
    void anUnsafeCacheFolderIsRefusedWithWhy();
    void aTaborThatQuitsLeavesTheOthersCopies();
    void anEndedTaborsCopiesGoWhenACopyIsMade();
    void theCacheSizeIsToldAsItPassesEachNoticeSize();

private:
    // Data files, caches, tables and plot output lie beneath this one folder, which is removed
    // with the test object. Names are shared between tests, so a test that needs its own file has
    // to pick its own name.
    QTemporaryDir folder;
    // Replaces whatever the file held, in place. The QFile goes out of scope on return, which
    // closes it, so its bytes are on disk before the caller uses the path. Folders within name
    // must exist already.
    QString write(const QString &name, const QByteArray &contents)
    {
        QString path = folder.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }
    // A file last written long before any copy of it.
    QString writeOld(const QString &name, const QByteArray &contents)
    {
        QString path = write(name, contents);
        // The time is set after write has closed the file, since writing would move it to the
        // present again. 1600000000 seconds fall in September 2020, so a copy made now is later by
        // far.
        setModified(path, 1600000000);
        return path;
    }
    // Sets access and modification time alike to a whole second, with no nanoseconds. The inode's
    // change time cannot be chosen this way: the system moves it to the present, so a file given
    // an old modification time still differs in that respect.
    static void setModified(const QString &path, time_t seconds)
    {
        const timespec times[] = {{seconds, 0}, {seconds, 0}};
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // A file that cannot be opened gives a text of its own instead of empty bytes, so a missing
    // copy is not mistaken for an empty one and the failed comparison shows what happened.
    static QByteArray contentsOf(const std::string &path)
    {
        QFile file(QFile::decodeName(path.c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    // A cache of its own, none of whose folders exist yet; its top.
    QString freshCache(const QString &name)
    {
        QString top = folder.path() + "/" + name;
        // The variable holds for the whole process and stays set after the test, so
        // convertedCopies::folder() must be asked after this call. Nothing is created here: a test
        // can then see which folders the copies make and with which modes.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(top + "/cache"));
        return top;
    }
    static mode_t modeOf(const QString &path)
    {
        // lstat looks at the name itself, so a symbolic link shows as a link and not as what it
        // points to. A missing name gives 0, which is neither a regular file nor a folder to
        // S_ISREG and S_ISDIR.
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
    }
    // Everything in a folder and beneath it, hidden names too.
    static QStringList entriesIn(const QString &path)
    {
        QStringList found;
        // Hidden and System bring in dot files and links to nothing, so a stray entry of either
        // kind is not overlooked. Links to folders are listed but not entered, as FollowSymlinks
        // is not asked for.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        // A folder gives its entries in no fixed order; sorting lets callers compare whole lists.
        found.sort();
        return found;
    }
};

namespace {

// The umask for as long as it lives.
struct umaskSet {
    // umask gives back the previous mask as it sets the new one, and that is what the destructor
    // restores. The mask belongs to the whole process, and a failed QVERIFY returns early from the
    // test, so restoring it by scope keeps later tests from inheriting it.
    explicit umaskSet(mode_t mask) : before(::umask(mask)) {}
    ~umaskSet() { ::umask(before); }
    mode_t before;
};

// A bridge that plots file from copies into a table, with lines.
void plotsFrom(gnuBridge &bridge, std::ostream &echo, convertedCopies &copies, const std::string &file,
               const std::string &out)
{
    bridge.setEchoStream(echo);
    // The lambda holds copies by reference, so copies must outlive each plot the bridge makes.
    // What copyOf returns is the path the bridge is given in place of the file's own.
    bridge.setDataFileCopier([&copies](const std::string &path, const dataFileLayout::conversion &what) {
        return copies.copyOf(path, what);
    });
    bridge.setTerminal("dumb");
    bridge.setOutput(out);
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("lines");
    bridge.setPlotFilename(file);
    bridge.setPlotFileFlag(1);
}

// The rows of the points that gnuplot wrote into a table.
std::vector<std::string> tableRows(const std::string &table)
{
    std::istringstream points(table);
    std::string line;
    std::vector<std::string> read;
    // gnuplot puts headings that start with # and blank lines around the points of a curve.
    // Dropping both leaves one entry for each point, in plot order, so the size of the result is
    // the number of points.
    while (std::getline(points, line))
        if (!line.empty() && line[0] != '#')
            read.push_back(line);
    return read;
}

} // namespace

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
    // A last row without a line end gets none in the copy.
    QTest::newRow("noLastLineEnd") << QByteArray("1 2\r2 4") << true << false << QByteArray("1 2\n2 4");
    // The carriage return before a line feed is dropped, not turned into a second line feed: 2 4
    // CR LF becomes 2 4 LF. A blank line there would split the data for gnuplot.
    QTest::newRow("crLfLaterStaysOneLineEnd")
        << QByteArray("1 2\r2 4\r\n3 9\r") << true << false << QByteArray("1 2\n2 4\n3 9\n");
    // With only UTF-8 asked for, CR LF pairs pass through untouched while the one byte e4 becomes
    // the two bytes c3 a4.
    QTest::newRow("latin1") << QByteArray("Ort W\xe4rme\r\nK\xf6ln 2\r\n") << false << true
                            << QByteArray("Ort W\xc3\xa4rme\r\nK\xc3\xb6ln 2\r\n");
    // Bytes 80 to 9f are control characters in Latin-1 but printable in Windows-1252, and the
    // latter is expected: 93 and 94 become the curly quotes U+201C and U+201D, and 80 becomes the
    // euro sign U+20AC.
    QTest::newRow("windows1252Quotes") << QByteArray("\x93K\xf6ln\x94 5\x80\n") << false << true
                                       << QByteArray("\xe2\x80\x9cK\xc3\xb6ln\xe2\x80\x9d 5\xe2\x82\xac\n");
    // The literal is split after b0 because a hexadecimal escape takes as many hex digits as
    // follow, and the C of the text is one.
    QTest::newRow("crOnlyAndLatin1InOnePass") << QByteArray("\xb0"
                                                            "C 1\r2 3\r")
                                              << true << true
                                              << QByteArray("\xc2\xb0"
                                                            "C 1\n2 3\n");
    // The mark ef bb bf is UTF-8 already and must come through as it is. Converted byte by byte
    // like the rest it would turn into six bytes of visible text, while the e9 after it does
    // become c3 a9.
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
        // A copy made again may be a new file under the old name, and the open handle would go on
        // reading the earlier one. Closing and opening again reads what the name stands for now.
        made.close();
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray again = made.readAll();
        // The appended text leads with a carriage return of its own, so the earlier rows are
        // looked for at the start and the new row at the end. The last byte of the expected text
        // is left out of this comparison.
        QVERIFY2(again.startsWith(copied.left(copied.size() - 1)), again.constData());
        // The row 7 7 and byte e9 must show both choices: with line feeds only it ends as LF, 7 7,
        // e9, LF; with UTF-8 only as CR, 7 7, c3 a9, CR.
        QVERIFY2(again.endsWith(QByteArray(lineFeeds ? "\n" : "\r") + "7 7" + (toUtf8 ? "\xc3\xa9" : "\xe9") +
                                (lineFeeds ? "\n" : "\r")),
                 again.constData());
    }
    // The copies object ended with the block above, and its copy has to go with it.
    QVERIFY(!QFile::exists(copy));
}

void convertedCopiesTest::twoFilesOfOneNameHaveTwoCopies()
{
    // QFile makes no folders, so both must stand before write puts a d.dat into each.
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
    // truncate lengthens the file with zero bytes to one byte above the limit. On most file
    // systems these take no disk space, so the test stays cheap to set up whatever the limit is.
    QCOMPARE(truncate(big.toLocal8Bit().constData(), off_t(dataFileLayout::copyLimit + 1)), 0);
    convertedCopies copies;
    QCOMPARE(copies.copyOf(big.toStdString(), {lineFeeds, toUtf8}), std::string());
    QCOMPARE(copies.copyOf((folder.path() + "/none.dat").toStdString(), {lineFeeds, toUtf8}), std::string());
    // Just at the limit it is copied.
    QCOMPARE(truncate(big.toLocal8Bit().constData(), off_t(dataFileLayout::copyLimit)), 0);
    // One byte less and the same file is taken: the limit itself is still allowed.
    QVERIFY(!copies.copyOf(big.toStdString(), {lineFeeds, toUtf8}).empty());
}

void convertedCopiesTest::anUnchangedFileIsCopiedOnce()
{
    // The file has to be stamped earlier than its copy for the copy to be kept. Written with the
    // present time it could count as too recent and be copied at each call, as the test with the
    // late stamp asks.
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
    // All three replacement texts that keep the size are eight bytes, like the original 1 2 CR 3 4
    // CR, so size alone cannot tell these files from the first one.
    QTest::newRow("rewrittenToTheSameSize") << "rewrite" << QByteArray("7 8\n9 0\n");
    QTest::newRow("replacedWithTheSameSizeAndTime") << "replace" << QByteArray("5 5\n6 6\n");
    // The contents stay the same here, so the expected bytes are those of the first copy; what
    // shows that the copy was made again is its new stamp.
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
    QVERIFY(written.exists);
    if (change == "append") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("5 6\r");
    } else if (change == "rewrite") {
        // In place, the inode and size as they were.
        QFile file(path);
        // ReadWrite does not empty the file, unlike WriteOnly, so the eight new bytes go over the
        // eight old ones.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("7 8\r9 0\r");
    } else if (change == "replace") {
        // As cp -p or rsync leave it: another file of the same size and time.
        setModified(write("other.dat", "5 5\r6 6\r"), 1600000000);
        // The rename puts another inode under the name and leaves its modification time alone.
        // With size and time equal to the old file's, a check of those two would find nothing
        // changed.
        QCOMPARE(::rename(QFile::encodeName(folder.path() + "/other.dat").constData(),
                          QFile::encodeName(path).constData()),
                 0);
    } else {
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Flipping the owner's execute bit changes the mode whatever it was, for example 0644 to
        // 0744; the mask first removes the file type bits that stat reports along with it. Neither
        // contents nor modification time move, only the change time.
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
    // 4000000000 seconds lie in 2096, so the file stays stamped later than any copy the test
    // makes, however slowly it runs.
    setModified(path, 4000000000);
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, false});
    const dataFileHead::stamp first = dataFileHead::stampOf(copy);
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), copy);
    // The file did not change between the two calls, yet the second must write the copy anew. This
    // is the opposite of what the test of an unchanged file asks, and the stamp's age is the
    // difference.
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
        // Append lengthens the copy by one byte. ReadWrite starts at the front, so B takes the
        // place of A and size and inode stay as they were.
        QVERIFY(file.open(change == "append" ? QIODevice::Append : QIODevice::ReadWrite));
        file.write("B");
        // Closing writes out what QFile still buffers. It must come before the time is set, or
        // that late write would move the modification time to the present again.
        file.close();
        // The edited copy now looks older than when it was made. A check that looks only for a
        // newer time would keep it, so the copy has to match what it was when written.
        if (change == "edit")
            setModified(copyPath, 1600000000);
    }
    QCOMPARE(copies.copyOf(path.toStdString(), {true, true}), copy);
    QCOMPARE(contentsOf(copy), copied);
}

void convertedCopiesTest::anotherConversionMakesAnotherCopy()
{
    const QString path = writeOld("both.dat", "\xb0"
                                              "C 1\r");
    convertedCopies copies;
    const std::string lineFeeds = copies.copyOf(path.toStdString(), {true, false});
    const dataFileHead::stamp written = dataFileHead::stampOf(lineFeeds);
    const std::string both = copies.copyOf(path.toStdString(), {true, true});
    QVERIFY(both != lineFeeds);
    QCOMPARE(contentsOf(both), QByteArray("\xc2\xb0"
                                          "C 1\n"));
    // Each kept beside the other.
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), lineFeeds);
    QVERIFY(dataFileHead::stampOf(lineFeeds) == written);
    // The copy with line feeds alone still holds the single byte b0: the second conversion neither
    // overwrote it nor changed it.
    QCOMPARE(contentsOf(lineFeeds), QByteArray("\xb0"
                                               "C 1\n"));
}

void convertedCopiesTest::gnuplotReadsTheCopysValues()
{
    QVERIFY2(testGnuplot::installed(), "no gnuplot was found when the build was configured");
    const standInGnuplot gnuplot{standInGnuplot::real{}};
    // With carriage returns alone gnuplot would take the whole file for one line. The converted
    // copy has a heading and three rows.
    const QString path = write("mac.csv", "x,y\r1,2.5\r2,4.5\r3,9.5\r");
    const std::string table = folder.path().toStdString() + "/table";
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
    // Between set table and unset table gnuplot writes the points of a plot as text instead of
    // drawing them, so both commands must enclose doPlot. The file is read after the pipe is
    // closed.
    bridge.doRawCommand("set table '" + table + "'");
    bridge.doPlot();
    bridge.doRawCommand("unset table");
    bridge.closeGnuPipe();
    QCOMPARE(QString::fromStdString(gnuplot.errors()), QString());
    const std::string said = echo.str();
    QVERIFY2(said.find("its copy with line feeds is plotted") != std::string::npos, said.c_str());
    const std::vector<std::string> read = tableRows(readFile(table));
    // Three rows of data give three points; the heading x,y must not count as one.
    QVERIFY2(read.size() == 3, said.c_str());
    std::istringstream first(read[0]);
    double x = 0, y = 0;
    // Only the first two numbers of the row are taken; gnuplot adds a further column to a table
    // that has no part in the check.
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
        // A heading reads like "# Curve 0 of 4, 2 points". Here " points" is found at 17 and the
        // last ", " before it at 14, so the one character at 16 is cut out and gives 2. Lines
        // without both parts, such as a curve's title, are passed over.
        const std::string::size_type of = line.find(" points");
        if (line.rfind("# Curve ", 0) != 0 || of == std::string::npos)
            continue;
        const std::string::size_type comma = line.rfind(", ", of);
        points.push_back(std::stoi(line.substr(comma + 2, of - comma - 2)));
    }
    return points;
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

void convertedCopiesTest::addedCurvesAreReadFromTheirCopies()
{
    QVERIFY2(testGnuplot::installed(), "no gnuplot was found when the build was configured");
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
        // Counted before copyOf answers, so a request is noted whether or not it yields a copy.
        // The final comparison of this map shows how often the bridge asks, not how often a file
        // is written.
        ++asked[file];
        return copies.copyOf(file, what);
    });
    bridge.setTerminal("dumb");
    bridge.setOutput(out + "/out");
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("lines");
    bridge.setPlotFilename(write("plain.dat", "1 1\n2 2\n").toStdString());
    bridge.setPlotFileFlag(1);
    plotSettings s = bridge.settings();
    // The form's own file, plain.dat, is the first curve. These three follow it, the last two
    // reading one file with different y columns, so the table should show 2, 4, 3 and 3 points.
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
    // The second Plot goes to a picture, with the table closed before it, so the labels can be
    // checked as drawn. It asks for the copies afresh, which is why each file is expected twice in
    // the counts below.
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
    // The original's name in quotes would mean that gnuplot was told to read it. The notice about
    // the copy may still name the file, without those quotes.
    QVERIFY2(said.find("'" + mac.toStdString() + "'") == std::string::npos, said.c_str());
    // The tic labels reach the picture as UTF-8.
    const std::string svg = readFile(out + "/cities.svg");
    QVERIFY(dataFileText::isUtf8(svg, false));
    // The angle brackets of the surrounding tags make this match a whole label, not a piece of a
    // longer text.
    QVERIFY2(svg.find(">M\xc3\xbcnchen<") != std::string::npos, svg.c_str());
    QVERIFY2(svg.find(">\xe2\x80\x9cK\xc3\xb6ln\xe2\x80\x9d<") != std::string::npos, svg.c_str());
}

void convertedCopiesTest::copiesAndTheirFoldersAreTheOwnersAlone_data()
{
    QTest::addColumn<int>("mask");
    // The converted folder as found; 0: none, made with all above it.
    QTest::addColumn<int>("found");
    QTest::newRow("umask022") << 022 << 0;
    QTest::newRow("umask000") << 0 << 0;
    QTest::newRow("umask077") << 077 << 0;
    // A folder others may read but not write to is taken and narrowed to 0700. One that others can
    // write to is refused instead, as the test of unsafe folders has it.
    QTest::newRow("anOpenFolderOfOnesOwn") << 022 << 0755;
}

void convertedCopiesTest::copiesAndTheirFoldersAreTheOwnersAlone()
{
    QFETCH(int, mask);
    QFETCH(int, found);
    QVERIFY2(testGnuplot::installed(), "no gnuplot was found when the build was configured");
    const QString top = freshCache(QTest::currentDataTag());
    const QString copies = convertedCopies::folder();
    if (found != 0) {
        QVERIFY(QDir().mkpath(copies));
        // mkpath makes folders as the umask allows, so chmod is needed to give the folder exactly
        // the mode of the row.
        QCOMPARE(::chmod(QFile::encodeName(copies).constData(), mode_t(found)), 0);
    }
    const QString path = write(QString(QTest::currentDataTag()) + "-salaries.dat", "n s\r1 4000\r2 5000\r");
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    // The table lies beside top, not in it: top must not exist until the copies make it, as its
    // mode is checked too.
    const std::string table = top.toStdString() + "-table";
    {
        // Set before gnuplot starts and before any copy is made, so that each folder and file
        // below comes into being under this mask. With mask 0, a mode left to the system's default
        // would be open to others.
        const umaskSet umask(mode_t(mask & 0777));
        const standInGnuplot gnuplot{standInGnuplot::real{}};
        convertedCopies made;
        gnuBridge bridge;
        std::ostringstream echo;
        plotsFrom(bridge, echo, made, path.toStdString(), top.toStdString() + "-out");
        QVERIFY(bridge.openGnuPipe());
        bridge.doRawCommand("set table '" + table + "'");
        bridge.doPlot();
        bridge.doRawCommand("unset table");
        bridge.closeGnuPipe();
        QCOMPARE(QString::fromStdString(gnuplot.errors()), QString());
        QCOMPARE(tableRows(readFile(table)).size(), std::size_t(2));
        // Every folder made for the copies, and the one found, the owner's alone.
        const QString firstMade = found != 0 ? copies : top;
        // Climbs from runs to the highest folder that the copies are answerable for. When the
        // converted folder was there before, its parents were made by the test itself with
        // ordinary modes, so the climb stops at that folder. firstMade must be one of the parents,
        // or the loop would not end.
        QStringList folders{copies + "/runs"};
        while (folders.last() != firstMade)
            folders << QFileInfo(folders.last()).path();
        for (const QString &at : folders)
            QVERIFY2((modeOf(at) & 07777) == 0700 && S_ISDIR(modeOf(at)), qPrintable(at));
        // The copy and whatever else is kept there.
        const QStringList entries = entriesIn(copies);
        // The three are the folder runs, the copy, and one record within runs. Both files must be
        // 0600.
        QVERIFY2(entries.size() == 3, qPrintable(entries.join(' ')));
        for (const QString &at : entries)
            if (at != copies + "/runs")
                QVERIFY2(S_ISREG(modeOf(at)) && (modeOf(at) & 07777) == 0600, qPrintable(at));
    }
    // The copies ended with the block and took their copy and record with them. The folder runs
    // stays for the next Tabor.
    QCOMPARE(entriesIn(copies), QStringList{copies + "/runs"});
}

void convertedCopiesTest::aLinkAtACopysNameIsReplacedNotFollowed_data()
{
    QTest::addColumn<bool>("dangling");
    // The link is planted while the copy stands, or once it went with its
    // file and before the file is back.
    QTest::addColumn<bool>("fileWasGone");
    QTest::newRow("toAFile") << false << false;
    QTest::newRow("toNothing") << true << false;
    QTest::newRow("toAFileWhileTheFileWasGone") << false << true;
    QTest::newRow("toNothingWhileTheFileWasGone") << true << true;
}

void convertedCopiesTest::aLinkAtACopysNameIsReplacedNotFollowed()
{
    QFETCH(bool, dangling);
    QFETCH(bool, fileWasGone);
    freshCache(QString("link-") + QTest::currentDataTag());
    const QString name = QString(QTest::currentDataTag()) + ".dat";
    const QString path = writeOld(name, "1 2\r3 4\r");
    const QString target = folder.path() + "/target-" + QTest::currentDataTag();
    // The target is made only when the link is to lead somewhere. Otherwise its name stays free,
    // and a file that turns up there shows that something was written through the link.
    if (!dangling)
        write("target-" + QString(QTest::currentDataTag()), "not the copy's\n");
    convertedCopies copies;
    const std::string copy = copies.copyOf(path.toStdString(), {true, false});
    QVERIFY(!copy.empty());
    if (fileWasGone) {
        QVERIFY(QFile::remove(path));
        // With its file gone there is nothing to copy, so the name returned is empty, even though
        // a copy had been made before.
        QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), std::string());
    }
    ::unlink(copy.c_str());
    // symlink fails when the name is taken, hence the unlink before it. The result of that unlink
    // is not looked at, since the copy may have gone along with its file.
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), copy.c_str()), 0);
    if (fileWasGone)
        writeOld(name, "5 6\r7 8\r");
    QCOMPARE(copies.copyOf(path.toStdString(), {true, false}), copy);
    const QString made = QFile::decodeName(copy.c_str());
    // modeOf does not follow links, so this fails if the link is still there, even one that leads
    // to a regular file.
    QVERIFY(S_ISREG(modeOf(made)));
    QCOMPARE(modeOf(made) & 07777, mode_t(0600));
    QCOMPARE(contentsOf(copy), QByteArray(fileWasGone ? "5 6\n7 8\n" : "1 2\n3 4\n"));
    if (dangling)
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(contentsOf(target.toStdString()), QByteArray("not the copy's\n"));
}

void convertedCopiesTest::anUnsafeCacheFolderIsRefusedWithWhy_data()
{
    QTest::addColumn<QString>("found");
    // The folder the message names, below the converted folder.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("why");
    QTest::newRow("aLink") << "link"
                           << ""
                           << "is a symbolic link";
    QTest::newRow("aLinkForTheRecords") << "runsLink"
                                        << "/runs"
                                        << "is a symbolic link";
    QTest::newRow("aFile") << "file"
                           << ""
                           << "is not a folder";
    QTest::newRow("othersMayWrite") << "0777"
                                    << ""
                                    << "Others may write to";
    // The group's write bit alone is enough for a refusal, with no rights given to the rest.
    QTest::newRow("theGroupMayWrite") << "0730"
                                      << ""
                                      << "Others may write to";
    // Only root makes a folder for another user.
    if (::geteuid() == 0)
        QTest::newRow("anotherUsers") << "nobody"
                                      << ""
                                      << "belongs to another user";
}

void convertedCopiesTest::anUnsafeCacheFolderIsRefusedWithWhy()
{
    QFETCH(QString, found);
    QFETCH(QString, named);
    QFETCH(QString, why);
    freshCache(QString("unsafe-") + QTest::currentDataTag());
    const QString copies = convertedCopies::folder();
    const QString elsewhere = folder.path() + "/elsewhere-" + QTest::currentDataTag();
    // Only the parent of the converted folder is made, so that each row can put a link, a file or
    // a folder of its own at the name itself.
    QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(QFileInfo(copies).path()));
    const QByteArray at = QFile::encodeName(copies + named);
    if (found == "link" || found == "runsLink") {
        if (found == "runsLink")
            QCOMPARE(::mkdir(QFile::encodeName(copies).constData(), 0700), 0);
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), at.constData()), 0);
    } else if (found == "file") {
        QFile file(copies);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine\n") == 5);
    } else {
        // The mode given to mkdir is cut down by the umask; the chmod below sets the bits of the
        // row exactly, reading a text such as 0730 as octal.
        QCOMPARE(::mkdir(at.constData(), 0700), 0);
        if (found == "nobody")
            QCOMPARE(::chown(at.constData(), 65534, 65534), 0);
        else
            QCOMPARE(::chmod(at.constData(), mode_t(found.toInt(nullptr, 8))), 0);
    }
    const mode_t before = modeOf(copies + named);
    const QString path = writeOld("refused.dat", "1 2\r3 4\r");
    convertedCopies made;
    // The spy records only what is emitted after it is made, so it must stand before the first
    // copyOf.
    QSignalSpy refused(&made, &convertedCopies::refused);
    QCOMPARE(made.copyOf(path.toStdString(), {true, false}), std::string());
    QCOMPARE(refused.count(), 1);
    const QString said = refused.at(0).at(0).toString();
    // The space or full stop after the path pins down which folder is meant. For the converted
    // folder itself, a message about its runs folder would continue with a slash and not match.
    QVERIFY2(said.contains(copies + named + " ") || said.contains(copies + named + "."), qPrintable(said));
    QVERIFY2(said.contains(why) && said.contains("plotted as they are"), qPrintable(said));
    // Said once, and nothing is written there or through it.
    QCOMPARE(made.copyOf(path.toStdString(), {true, false}), std::string());
    QCOMPARE(refused.count(), 1);
    QCOMPARE(entriesIn(elsewhere), QStringList());
    // A refused folder is left as found: its mode is not quietly put right, unlike that of a
    // folder which others can only read.
    QCOMPARE(modeOf(copies + named), before);
    if (found == "file")
        QCOMPARE(contentsOf(copies.toStdString()), QByteArray("mine\n"));
    else if (found != "link" && found != "runsLink")
        QCOMPARE(entriesIn(copies), QStringList());
    // Made sound, the folder takes copies again.
    if (S_ISDIR(modeOf(copies + named))) {
        QCOMPARE(::chown(at.constData(), ::geteuid(), ::getegid()), 0);
        QCOMPARE(::chmod(at.constData(), 0700), 0);
    } else {
        QCOMPARE(::unlink(at.constData()), 0);
    }
    // The same object is asked again: an earlier refusal must not outlast its cause, although it
    // was told only once.
    const std::string copy = made.copyOf(path.toStdString(), {true, false});
    QCOMPARE(contentsOf(copy), QByteArray("1 2\n3 4\n"));
    QCOMPARE(entriesIn(elsewhere), QStringList());
}

void convertedCopiesTest::aTaborThatQuitsLeavesTheOthersCopies()
{
    QVERIFY2(testGnuplot::installed(), "no gnuplot was found when the build was configured");
    const std::string top = freshCache("twoTabors").toStdString();
    const QString path = write("shared.csv", "x,y\r1,2.5\r2,4.5\r3,9.5\r");
    const standInGnuplot gnuplot{standInGnuplot::real{}};
    // Two Tabors of one user: each its own copies, bridge and gnuplot.
    auto first = std::make_unique<convertedCopies>();
    auto second = std::make_unique<convertedCopies>();
    gnuBridge one, two;
    std::ostringstream firstEcho, secondEcho;
    plotsFrom(one, firstEcho, *first, path.toStdString(), top + "-one");
    plotsFrom(two, secondEcho, *second, path.toStdString(), top + "-two");
    QVERIFY(one.openGnuPipe() && two.openGnuPipe());
    one.doPlot();
    two.doPlot();
    // The first quits, then the second plots again what it holds.
    one.closeGnuPipe();
    // Ends the first Tabor's copies while the second's gnuplot still runs with a plot of the same
    // file. If both shared one copy, it would be gone now.
    first.reset();
    two.doRawCommand("set table '" + top + "-table'");
    // replot repeats gnuplot's own last plot command, which names the second Tabor's copy, and
    // reads that file from disk again. The rows in the table therefore prove that the copy
    // outlived the first Tabor.
    two.doRawCommand("set output '" + top + "-again'; replot");
    two.doRawCommand("unset table");
    two.closeGnuPipe();
    QCOMPARE(QString::fromStdString(gnuplot.errors()), QString());
    const std::vector<std::string> rows = tableRows(readFile(top + "-table"));
    QVERIFY2(rows.size() == 3, secondEcho.str().c_str());
    std::istringstream last(rows[2]);
    double x = 0, y = 0;
    last >> x >> y;
    QCOMPARE(x, 3.0);
    QCOMPARE(y, 9.5);
    // Each removes its own, and nothing is left once both ended.
    second.reset();
    const QString copies = convertedCopies::folder();
    QCOMPARE(entriesIn(copies), QStringList{copies + "/runs"});
}

void convertedCopiesTest::anEndedTaborsCopiesGoWhenACopyIsMade()
{
    freshCache("ended");
    const QString path = writeOld("ended.dat", "1 2\r");
    const QString other = writeOld("other.dat", "3 4\r");
    convertedCopies running;
    const std::string inUse = running.copyOf(path.toStdString(), {true, false});
    QVERIFY(!inUse.empty());
    // A Tabor that ends without removing its copies, as one killed does.
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The object is never deleted and the child leaves through _exit, which runs no
        // destructors, so both copies and their record stay behind.
        auto *lost = new convertedCopies;
        const std::string left =
            lost->copyOf(path.toStdString(), {true, false}) + "\n" + lost->copyOf(other.toStdString(), {true, false});
        // The child cannot report through Qt Test, so its exit status tells the parent whether the
        // two names went into the pipe whole.
        const bool sent = ::write(channel[1], left.data(), left.size()) == ssize_t(left.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray heard;
    char piece[4096];
    // read gives 0 only when no write end is open any more. The parent closed its own before this
    // loop; left open, it would keep the loop waiting after the child had ended.
    for (ssize_t n; (n = ::read(channel[0], piece, sizeof piece)) > 0;)
        heard.append(piece, n);
    ::close(channel[0]);
    int status = 0;
    // Waiting takes the ended child out of the process table, so it is wholly gone before the next
    // copy is made.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QList<QByteArray> left = heard.split('\n');
    QCOMPARE(left.size(), 2);
    // An empty name, from a copy that failed, does not exist and is caught here too. The child's
    // copy of the shared file must also differ from the running Tabor's, or the later checks would
    // mean nothing.
    for (const QByteArray &copy : left)
        QVERIFY2(QFileInfo::exists(QFile::decodeName(copy)) && copy != QByteArray(inUse.c_str()), copy.constData());

    convertedCopies next;
    // Making a copy is what clears away the ended Tabor's files, those of ended.dat and other.dat
    // alike, though only the first is asked for here.
    const std::string made = next.copyOf(path.toStdString(), {true, false});
    QVERIFY(!made.empty() && made != inUse);
    // The ended Tabor's copies are gone; the running one's is kept whole.
    for (const QByteArray &copy : left)
        QVERIFY2(!QFileInfo::exists(QFile::decodeName(copy)), copy.constData());
    QCOMPARE(contentsOf(inUse), QByteArray("1 2\n"));
    QCOMPARE(contentsOf(made), QByteArray("1 2\n"));
    const QString copies = convertedCopies::folder();
    // One copy belongs to running and one to next; files within runs are not counted, as entryList
    // does not go into folders.
    QCOMPARE(QDir(copies).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // So is its record of them: one for each Tabor that runs.
    QCOMPARE(QDir(copies + "/runs").entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void convertedCopiesTest::theCacheSizeIsToldAsItPassesEachNoticeSize()
{
    freshCache("size");
    const QString copies = convertedCopies::folder();
    // Each copy 600 bytes.
    const QByteArray rows = QByteArray("1 2\r").repeated(150);
    // Adds up the files that lie directly in the converted folder. The records in runs are left
    // out, so the sum is a multiple of 600 as long as only copies are there.
    auto held = [&copies] {
        qint64 total = 0;
        for (const QFileInfo &file : QDir(copies).entryInfoList(QDir::Files | QDir::Hidden))
            total += file.size();
        return total;
    };
    convertedCopies other;
    QVERIFY(!other.copyOf(writeOld("a.dat", rows).toStdString(), {true, false}).empty());
    // A limit of 1000 bytes is crossed by this object's first copy: 600 from other and 600 of its
    // own make 1200. The size is thus that of the whole folder, not of one Tabor's share.
    convertedCopies mine(nullptr, 1000);
    QSignalSpy noticed(&mine, &convertedCopies::noticed);
    QVERIFY(!mine.copyOf(writeOld("b.dat", rows).toStdString(), {true, false}).empty());
    QCOMPARE(noticed.count(), 1);
    const QLocale locale;
    QCOMPARE(held(), qint64(1200));
    QString said = noticed.at(0).at(0).toString();
    QVERIFY2(said.contains(copies) && said.contains(locale.formattedDataSize(held()) + ",") &&
                 said.contains(locale.formattedDataSize(600) + " of them this Tabor's"),
             qPrintable(said));
    // Not again until it passes twice the size.
    QVERIFY(!mine.copyOf(writeOld("c.dat", rows).toStdString(), {true, false}).empty());
    QCOMPARE(noticed.count(), 1);
    // With c.dat the folder held 1800 bytes, short of twice 1000; d.dat brings it to 2400 and the
    // second notice is due. Three of the four copies are this object's, hence the 1800 looked for
    // below.
    QVERIFY(!mine.copyOf(writeOld("d.dat", rows).toStdString(), {true, false}).empty());
    QCOMPARE(noticed.count(), 2);
    said = noticed.at(1).at(0).toString();
    QCOMPARE(held(), qint64(2400));
    QVERIFY2(said.contains(locale.formattedDataSize(held()) + ",") &&
                 said.contains(locale.formattedDataSize(1800) + " of them this Tabor's"),
             qPrintable(said));
    // The default tells of a cache far larger than a few files.
    QSignalSpy quiet(&other, &convertedCopies::noticed);
    // The folder holds 3000 bytes after this, three times the limit given to mine, yet other was
    // made with the default and stays silent.
    QVERIFY(!other.copyOf(writeOld("e.dat", rows).toStdString(), {true, false}).empty());
    QCOMPARE(quiet.count(), 0);
}

// The macro's main sets up a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(convertedCopiesTest)
#include "convertedCopiesTest.moc"
