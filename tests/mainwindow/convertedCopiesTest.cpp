// Data files whose lines end in a carriage return alone are plotted from
// a copy with line feeds in the cache location, one per file, removed
// when the copies end; the real gnuplot reads the copy's values.
#include "convertedCopies.h"
#include "dataFileLayout.h"
#include "gnuBridge.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <sstream>
#include <unistd.h>

class convertedCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesEndInLineFeedsInTheCopy_data();
    void linesEndInLineFeedsInTheCopy();
    void twoFilesOfOneNameHaveTwoCopies();
    void aFileAboveTheLimitOrMissingIsNotCopied();
    void gnuplotReadsTheCopysValues();

private:
    QTemporaryDir folder;
    QString write(const QString &name, const QByteArray &contents)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }
};

void convertedCopiesTest::initTestCase()
{
    // A cache beneath /tmp, which a gnuplot in a root of its own sees too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path() + "/cache"));
}

void convertedCopiesTest::linesEndInLineFeedsInTheCopy_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("copied");
    QTest::newRow("crOnly") << QByteArray("x y\r1 2\r2 4\r") << QByteArray("x y\n1 2\n2 4\n");
    QTest::newRow("noLastLineEnd") << QByteArray("1 2\r2 4") << QByteArray("1 2\n2 4");
    QTest::newRow("crLfLaterStaysOneLineEnd") << QByteArray("1 2\r2 4\r\n3 9\r") << QByteArray("1 2\n2 4\n3 9\n");
}

void convertedCopiesTest::linesEndInLineFeedsInTheCopy()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, copied);
    const QString path = write("old.dat", original);
    QString copy;
    {
        convertedCopies copies;
        copy = QString::fromStdString(copies.copyOf(path.toStdString()));
        QVERIFY(copy.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/"));
        QFile made(copy);
        QVERIFY(made.open(QIODevice::ReadOnly));
        QCOMPARE(made.readAll(), copied);
        // Made again, the copy follows the file.
        write("old.dat", original + "\r7 7\r");
        QCOMPARE(QString::fromStdString(copies.copyOf(path.toStdString())), copy);
        made.close();
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY(made.readAll().endsWith("\n7 7\n"));
    }
    QVERIFY(!QFile::exists(copy));
}

void convertedCopiesTest::twoFilesOfOneNameHaveTwoCopies()
{
    QVERIFY(QDir(folder.path()).mkpath("a") && QDir(folder.path()).mkpath("b"));
    convertedCopies copies;
    const std::string one = copies.copyOf(write("a/d.dat", "1 2\r").toStdString());
    const std::string two = copies.copyOf(write("b/d.dat", "3 4\r").toStdString());
    QVERIFY(!one.empty() && !two.empty());
    QVERIFY(one != two);
}

void convertedCopiesTest::aFileAboveTheLimitOrMissingIsNotCopied()
{
    const QString big = write("big.dat", "1 2\r");
    QCOMPARE(truncate(big.toLocal8Bit().constData(), off_t(dataFileLayout::copyLimit + 1)), 0);
    convertedCopies copies;
    QCOMPARE(copies.copyOf(big.toStdString()), std::string());
    QCOMPARE(copies.copyOf((folder.path() + "/none.dat").toStdString()), std::string());
}

void convertedCopiesTest::gnuplotReadsTheCopysValues()
{
    if (!testGnuplot::installed())
        QSKIP("gnuplot is not installed");
    const standInGnuplot gnuplot{standInGnuplot::real{}};
    const QString path = write("mac.csv", "x,y\r1,2.5\r2,4.5\r3,9.5\r");
    const std::string table = folder.path().toStdString() + "/table";
    convertedCopies copies;
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.setDataFileCopier([&copies](const std::string &file) { return copies.copyOf(file); });
    bridge.setTerminal("dumb");
    bridge.setOutput(folder.path().toStdString() + "/out");
    bridge.setFilePlotType("plot");
    bridge.setFileStyleType("lines");
    bridge.setPlotFilename(path.toStdString());
    bridge.setPlotFileFlag(1);
    QVERIFY(bridge.openGnuPipe());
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

QTEST_GUILESS_MAIN(convertedCopiesTest)
#include "convertedCopiesTest.moc"
