// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions that travel: saved beside their data and opened from another
// place, run by gnuplot alone from another folder, saved with their data
// and opened once the files are gone, written by a later Tabor, and
// naming a data file that is not there.
#include "curveText.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "pbmImage.h"
#include "sessionScript.h"
#include "sessions.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>
#include <vector>

class sessionTravelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aMovedSessionPlotsFromItsNewPlace();
    void withDataOpensOnceItsFilesAreGone_data();
    void withDataOpensOnceItsFilesAreGone();
    void aSessionOfALaterTaborSaysSo();
    void aMissingDataFileIsSaidOnceAndKept();
    void tooMuchDataIsRefusedWithTheReason();
    void withDataKeysItsCurveAsThePlainSessionDoes();
    void aConvertedFileIsNamedAsTheUsersOwn_data();
    void aConvertedFileIsNamedAsTheUsersOwn();
    void anOutputInTheSessionsFolderIsNamedFromIt();
    void aSessionOpenedFromItsBlocksIsSavedWithThem_data();
    void aSessionOpenedFromItsBlocksIsSavedWithThem();
    void aHeatMapSavedWithDataDrawsAlone();
    void theFormsOwnHistogramTravelsWithItsData();
};

namespace {

using points = std::vector<std::pair<double, double>>;

messageConsole *consoleOf(const taborMain &w) { return w.findChild<messageConsole *>("MessageConsole"); }

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// The data lines of text that are two numbers.
points pointsOf(const QByteArray &text)
{
    points found;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        bool x = false, y = false;
        if (words.size() >= 2) {
            const double a = words[0].toDouble(&x), b = words[1].toDouble(&y);
            if (x && y)
                found.emplace_back(a, b);
        }
    }
    return found;
}

// The form plots file to a pbm image at image, Plot is pressed, and the
// session is saved at session.
// chosen: what the Curves dialog chose for the file's series, if anything.
void plotAndSave(windowFixture &f, const QString &file, const QString &image, const QString &session, bool withData,
                 const std::vector<curveLook> &chosen = {})
{
    taborMain &w = *f.window;
    w.CheckBox_1->setChecked(true);
    chooseFile(file);
    w.findChild<QAction *>("fileOpenAction")->trigger();
    if (!chosen.empty()) {
        plotSettings settings = w.bridge->settings();
        settings.seriesLooks = chosen;
        w.bridge->setSettings(settings);
    }
    pressInModal("PushButton_1");
    w.termPbmId->trigger();
    chooseFile(image);
    w.findChild<QAction *>("optionsOutputAction")->trigger();
    f.plotLines();
    w.saveSessionFile(session, withData);
}

// A window of its own plots file, holding data, to image and saves the
// session at session, then closes.
void saveSession(const QString &file, const QByteArray &data, const QString &image, const QString &session,
                 bool withData, const std::vector<curveLook> &chosen = {})
{
    write(file, data);
    windowFixture f;
    plotAndSave(f, file, image, session, withData, chosen);
}

// What gnuplot alone, run from folder, writes of the session's plot to a
// table: empty when it said anything on its standard error.
QByteArray tableAlone(const QString &session, const QString &folder)
{
    const QString table = folder + "/table.txt";
    QFile::remove(table);
    QProcess gnuplot;
    gnuplot.setWorkingDirectory(folder);
    gnuplot.start(QString::fromStdString(testGnuplot::path()), {"-e", "set table '" + table + "'", session});
    if (!gnuplot.waitForFinished(30000))
        return {};
    const QByteArray errors = gnuplot.readAllStandardError();
    if (!errors.isEmpty() || gnuplot.exitCode() != 0) {
        qWarning("%s", errors.constData());
        return {};
    }
    return contentOf(table);
}

// The points the session draws when gnuplot alone runs it from folder.
points drawnAlone(const QString &session, const QString &folder) { return pointsOf(tableAlone(session, folder)); }

// The keys of the curves of a table.
QStringList keysOf(const QByteArray &table)
{
    QStringList keys;
    const QByteArray head = "# Curve title: \"";
    for (const QByteArray &line : table.split('\n'))
        if (line.startsWith(head) && line.endsWith('"'))
            keys << QString::fromUtf8(line.mid(head.size(), line.size() - head.size() - 1));
    return keys;
}

// Opens session in a window whose gnuplot is the real one; true when its
// figure was drawn, with nothing on gnuplot's standard error. dataFile gets
// the form's data file and read what it held while the window was open.
bool drawnOnOpening(const QString &session, const QString &image, QString &dataFile, QByteArray &read)
{
    standInGnuplot gnuplot{standInGnuplot::real{}};
    taborMain w;
    QFile::remove(image);
    w.openSessionFile(session);
    dataFile = w.Label_2->text();
    read = contentOf(dataFile);
    // gnuplot has done everything it was sent once it has ended.
    w.endRun();
    gnuplotConnection::finishQuits();
    if (!gnuplot.errors().empty())
        qWarning("%s", gnuplot.errors().c_str());
    const pbmImage drawn(image.toStdString());
    return gnuplot.errors().empty() && drawn.valid() && drawn.inkedPixels() > 500;
}

const QByteArray squares = "0 0\n1 1\n2 4\n3 9\n";

} // namespace

void sessionTravelTest::init() { QFile::remove(testHome::settingsFile()); }

void sessionTravelTest::aMovedSessionPlotsFromItsNewPlace()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project", moved = top.path() + "/moved", elsewhere = top.path() + "/else";
    QVERIFY(QDir().mkpath(project + "/runs") && QDir().mkpath(elsewhere));
    saveSession(project + "/runs/run.dat", squares, elsewhere + "/out.pbm", project + "/s.gp", false);
    const QByteArray script = contentOf(project + "/s.gp");
    QVERIFY(script.contains("\n# form dataFile = \"runs/run.dat\"\n"));
    QVERIFY(!script.contains(project.toUtf8() + "/runs"));
    QVERIFY(script.contains("\n# The figure was plotted when the session was saved.\n"));
    QVERIFY(QDir().rename(project, moved));

    QCOMPARE(drawnAlone(moved + "/s.gp", elsewhere), pointsOf(squares));
    QString dataFile;
    QByteArray read;
    QVERIFY(drawnOnOpening(moved + "/s.gp", elsewhere + "/out.pbm", dataFile, read));
    QCOMPARE(dataFile, moved + "/runs/run.dat");
}

void sessionTravelTest::withDataOpensOnceItsFilesAreGone_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("end");
    QTest::newRow("plain") << squares << "EOD";
    // gnuplot ends a block at a line that begins with its word.
    QTest::newRow("endWordInside") << QByteArray("0 0\nEOD\n1 1\nEODX 7\n2 4\nEOD_1\n3 9\n") << "EOD_2";
    QTest::newRow("noLastLineFeed") << QByteArray("0 0\n1 1\n2 4\n3 9") << "EOD";
}

void sessionTravelTest::withDataOpensOnceItsFilesAreGone()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, end);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project", elsewhere = top.path() + "/else";
    QVERIFY(QDir().mkpath(project) && QDir().mkpath(elsewhere));
    saveSession(project + "/run.dat", data, elsewhere + "/out.pbm", elsewhere + "/s.gp", true);
    QVERIFY(QFile::remove(project + "/run.dat"));
    const QByteArray script = contentOf(elsewhere + "/s.gp");
    QVERIFY2(script.contains("\n$TaborData1 << " + end.toUtf8() + "\n"), script.constData());

    QCOMPARE(drawnAlone(elsewhere + "/s.gp", top.path()), pointsOf(squares));
    QString dataFile;
    QByteArray read;
    QVERIFY(drawnOnOpening(elsewhere + "/s.gp", elsewhere + "/out.pbm", dataFile, read));
    // Read from a copy of the block, which holds the file's lines.
    QVERIFY(dataFile != project + "/run.dat");
    QByteArray held = data;
    if (!held.endsWith('\n'))
        held += '\n';
    QCOMPARE(read, held);
}

void sessionTravelTest::aSessionOfALaterTaborSaysSo()
{
    QTemporaryDir folder;
    sessionScript later;
    later.taborVersion = "99.1";
    later.gnuplotVersion = "7.2 patchlevel 0";
    later.form = {{"title", "from later"}, {"glow", "much"}};
    const QString path = folder.path() + "/later.gp";
    write(path, QByteArray::fromStdString(later.text(composition())));
    windowFixture f;
    f.window->openSessionFile(path);
    QCOMPARE(f.window->LineEdit_14->text(), QString("from later"));
    const QString said = consoleOf(*f.window)->text();
    QVERIFY2(said.contains(path + " was written by Tabor 99.1, a later version than this one"), qPrintable(said));
    QVERIFY(said.contains("line 7: glow is not a setting of this Tabor's sessions"));

    // A known key's value it cannot take still refuses the whole session.
    later.form = {{"title", "refused"}, {"glow", "much"}, {"fileStyle", "sparkles"}};
    write(path, QByteArray::fromStdString(later.text(composition())));
    f.window->openSessionFile(path);
    QCOMPARE(f.window->LineEdit_14->text(), QString("from later"));
    QVERIFY(consoleOf(*f.window)->text().contains("line 8: the form cannot take this value of fileStyle"));
}

void sessionTravelTest::aMissingDataFileIsSaidOnceAndKept()
{
    QTemporaryDir folder;
    plotCurve curve;
    curve.kind = plotCurve::source::file;
    curve.text = (folder.path() + "/runs/gone.dat").toStdString();
    sessionScript gone;
    gone.plotted = true;
    // The same file twice, by a relative and by its whole name.
    gone.form = {{"dataFile", "runs/gone.dat"}, {"plotFile", "1"}, {"curves", curveText::ofCurves({curve})}};
    const QString path = folder.path() + "/gone.gp";
    write(path, QByteArray::fromStdString(gone.text(composition())));
    windowFixture f;
    f.window->openSessionFile(path);
    const QString place = folder.path() + "/runs/gone.dat";
    QCOMPARE(f.window->Label_2->text(), place);
    const QString said = consoleOf(*f.window)->text();
    QVERIFY2(said.contains("the data file runs/gone.dat is not there; it was looked for at " + place),
             qPrintable(said));
    QCOMPARE(said.count("it was looked for at"), 1);
    QVERIFY(said.contains("Its figure is not drawn again, since a data file is missing"));
    QCOMPARE(f.piped(), std::string());
}

void sessionTravelTest::tooMuchDataIsRefusedWithTheReason()
{
    QTemporaryDir folder;
    write(folder.path() + "/big.dat", QByteArray(1100 * 1024, '1').replace(0, 2, "1\n"));
    windowFixture f;
    f.window->findChild<sessions *>()->setLargest(1024 * 1024);
    f.window->CheckBox_1->setChecked(true);
    chooseFile(folder.path() + "/big.dat");
    f.window->findChild<QAction *>("fileOpenAction")->trigger();
    f.window->saveSessionFile(folder.path() + "/s.gp", true);
    QVERIFY(!QFile::exists(folder.path() + "/s.gp"));
    QVERIFY2(consoleOf(*f.window)->text().contains("its data files take more than the 1.0 MiB that a session may hold"),
             qPrintable(consoleOf(*f.window)->text()));
    // Without its data it is small.
    f.window->saveSessionFile(folder.path() + "/s.gp");
    QVERIFY(QFile::exists(folder.path() + "/s.gp"));
}

void sessionTravelTest::withDataKeysItsCurveAsThePlainSessionDoes()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project";
    QVERIFY(QDir().mkpath(project + "/runs"));
    write(project + "/runs/run_1.dat", squares);
    {
        windowFixture f;
        plotAndSave(f, project + "/runs/run_1.dat", top.path() + "/out.pbm", project + "/plain.gp", false);
        f.window->saveSessionFile(project + "/held.gp", true);
    }
    const QStringList plain = keysOf(tableAlone(project + "/plain.gp", top.path()));
    QCOMPARE(plain, QStringList{"'runs/run_1.dat'"});
    QCOMPARE(keysOf(tableAlone(project + "/held.gp", top.path())), plain);
    QVERIFY(contentOf(project + "/held.gp").contains(" $TaborData1 title \"'runs/run_1.dat'\" noenhanced"));
}

void sessionTravelTest::aConvertedFileIsNamedAsTheUsersOwn_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QByteArray>("modifiers");
    // gnuplot reads the numbers of a Latin-1 file as they are.
    QTest::newRow("latin1") << QByteArray("# at 20\xb0 K\n0 0\n1 1\n2 4\n3 9\n") << false << QByteArray();
    // Measured: gnuplot reads such a file as one line, one point.
    QTest::newRow("carriageReturns") << QByteArray("0 0\r1 1\r2 4\r3 9\r") << true << QByteArray();
    // gnuplot would draw the labels' Latin-1 bytes, which are no UTF-8.
    QTest::newRow("latin1Labels") << QByteArray("J\xe4n 0\nFeb 1\nM\xe4r 4\nApr 9\n") << true
                                  << QByteArray(" using 0:2:xtic(1)");
}

void sessionTravelTest::aConvertedFileIsNamedAsTheUsersOwn()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, held);
    QFETCH(QByteArray, modifiers);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project", elsewhere = top.path() + "/else";
    QVERIFY(QDir().mkpath(project) && QDir().mkpath(elsewhere));
    saveSession(project + "/run.dat", data, elsewhere + "/out.pbm", project + "/s.gp", false);
    const QByteArray script = contentOf(project + "/s.gp");
    QVERIFY2(!script.contains("/converted/"), script.mid(script.indexOf("\n# form curves")).constData());
    QVERIFY(script.contains("\n# form dataFile = \"run.dat\"\n"));
    // Held as converted.
    QByteArray converted = data;
    converted.replace('\r', '\n').replace("\xe4", "\xc3\xa4");
    QCOMPARE(script.contains("\n# data file = \"run.dat\"\n$TaborData1 << EOD\n" + converted + "EOD\n"), held);
    // Keyed by the user's file as the session names it.
    const QByteArray read = held ? "$TaborData1" : "'run.dat'";
    QVERIFY2(script.contains("\nplot " + read + modifiers + " title \"'run.dat'" + modifiers +
                             "\" noenhanced with points\n"),
             script.mid(script.indexOf("\n# What Plot")).constData());
    QCOMPARE(drawnAlone(project + "/s.gp", elsewhere), pointsOf(squares));
}

void sessionTravelTest::anOutputInTheSessionsFolderIsNamedFromIt()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project", moved = top.path() + "/moved", elsewhere = top.path() + "/else";
    QVERIFY(QDir().mkpath(project + "/figures") && QDir().mkpath(elsewhere));
    saveSession(project + "/run.dat", squares, project + "/figures/out.pbm", project + "/s.gp", false);
    const QByteArray script = contentOf(project + "/s.gp");
    QVERIFY(script.contains("\n# form output = \"figures/out.pbm\"\n"));
    QVERIFY2(script.contains("\nset output TaborSessionFolder.'figures/out.pbm'\n"),
             script.mid(script.indexOf("\n# What Plot")).constData());
    QVERIFY(!script.contains(project.toUtf8()));
    QVERIFY(QDir().rename(project, moved));

    // gnuplot alone writes it in the session's folder, wherever it runs.
    QProcess gnuplot;
    gnuplot.setWorkingDirectory(elsewhere);
    gnuplot.start(QString::fromStdString(testGnuplot::path()), {moved + "/s.gp"});
    QVERIFY(gnuplot.waitForFinished(30000));
    QCOMPARE(gnuplot.readAllStandardError(), QByteArray());
    QCOMPARE(gnuplot.exitCode(), 0);
    QVERIFY(pbmImage((moved + "/figures/out.pbm").toStdString()).inkedPixels() > 500);
    QVERIFY(QDir(elsewhere).entryList(QDir::Files).isEmpty());
    // Tabor puts it where the session is.
    windowFixture f;
    f.window->openSessionFile(moved + "/s.gp");
    QCOMPARE(f.window->Label_18->text(), moved + "/figures/out.pbm");
    QCOMPARE(f.window->bridge->settings().output, (moved + "/figures/out.pbm").toStdString());
}

void sessionTravelTest::aSessionOpenedFromItsBlocksIsSavedWithThem_data()
{
    QTest::addColumn<bool>("withData");
    QTest::newRow("plain") << false;
    QTest::newRow("withData") << true;
}

void sessionTravelTest::aSessionOpenedFromItsBlocksIsSavedWithThem()
{
    QFETCH(bool, withData);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString project = top.path() + "/project", elsewhere = top.path() + "/else";
    QVERIFY(QDir().mkpath(project + "/runs") && QDir().mkpath(elsewhere));
    saveSession(project + "/runs/run.dat", squares, elsewhere + "/out.pbm", project + "/held.gp", true);
    QVERIFY(QFile::remove(project + "/runs/run.dat"));
    windowFixture f;
    f.window->openSessionFile(project + "/held.gp");
    const QString heldCopy = f.window->Label_2->text();
    QCOMPARE(contentOf(heldCopy), squares);
    f.window->saveSessionFile(project + "/again.gp", withData);
    const QByteArray script = contentOf(project + "/again.gp");
    QVERIFY2(!script.contains(QFileInfo(heldCopy).path().toUtf8()), script.constData());
    QVERIFY(script.contains("\n# form dataFile = \"runs/run.dat\"\n"));
    QVERIFY(script.contains("\n# data file = \"runs/run.dat\"\n$TaborData1 << EOD\n" + squares + "EOD\n"));
    QVERIFY(script.contains(" $TaborData1 title \"'runs/run.dat'\" noenhanced"));
    QCOMPARE(drawnAlone(project + "/again.gp", elsewhere), pointsOf(squares));
    // Saved elsewhere, it names the file from there.
    f.window->saveSessionFile(elsewhere + "/far.gp", withData);
    QVERIFY(
        contentOf(elsewhere + "/far.gp").contains("\n# form dataFile = \"" + project.toUtf8() + "/runs/run.dat\"\n"));
}

// A heat map with its contour lines, saved with its data: once the file
// is gone, gnuplot alone draws every point of the grid from the session.
void sessionTravelTest::aHeatMapSavedWithDataDrawsAlone()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const QString grid = top.path() + "/grid.dat";
    QByteArray text;
    points corners;
    for (int y = 0; y <= 2; ++y) {
        for (int x = 0; x <= 3; ++x) {
            text += QByteArray::number(x) + " " + QByteArray::number(y) + " " + QByteArray::number(x * y - 2) + "\n";
            corners.emplace_back(x, y);
        }
        text += "\n";
    }
    write(grid, text);
    {
        windowFixture f;
        plotSettings s = f.window->bridge->settings();
        s.terminal = "dumb";
        s.output = (top.path() + "/out.txt").toStdString();
        plotCurve map;
        map.kind = plotCurve::source::file;
        map.text = grid.toStdString();
        map.look.style = "heatmap";
        plotCurve lines = map;
        lines.look.style = "contours";
        lines.look.figure.levelLabels = false;
        s.curves = {map, lines};
        f.window->bridge->setSettings(s);
        f.window->saveSessionFile(top.path() + "/s.gp", true);
    }
    QFile::copy(top.path() + "/s.gp", "/tmp/heat.gp");
    QVERIFY(QFile::remove(grid));
    const QByteArray script = contentOf(top.path() + "/s.gp");
    QVERIFY2(script.contains("\nset view map\n") && script.contains("\nsplot $TaborData1 using 1:2:3 with image"),
             script.constData());
    const points drawn = drawnAlone(top.path() + "/s.gp", top.path());
    // The grid's points first, then those of its contour lines.
    QVERIFY2(drawn.size() > corners.size(), script.constData());
    QCOMPARE(points(drawn.begin(), drawn.begin() + long(corners.size())), corners);
}

// The form's own file drawn as a histogram: kept in the session, which
// gnuplot alone runs from its data blocks, and in the form it opens into.
void sessionTravelTest::theFormsOwnHistogramTravelsWithItsData()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir top;
    const std::vector<double> values = {1, 2, 2, 3, 3, 3};
    QByteArray data;
    for (double v : values)
        data += QByteArray::number(v) + "\n";
    curveLook histogram;
    histogram.style = "histogram";
    histogram.figure.bins = figureOptions::binning::count;
    histogram.figure.binCount = 2;
    saveSession(top.path() + "/values.dat", data, top.path() + "/out.pbm", top.path() + "/s.gp", true, {histogram});
    QVERIFY(QFile::remove(top.path() + "/values.dat"));
    // Two bins of width 1 from the least value; the greatest in the last.
    std::vector<int> counts(2);
    for (double v : values)
        ++counts[std::min(std::size_t(v - values.front()), counts.size() - 1)];
    // The histogram's bins go through a table of their own: its last plot
    // is tabulated once the session has run. A box's row begins with its
    // centre and half its height.
    QProcess gnuplot;
    gnuplot.setWorkingDirectory(top.path());
    const QString table = top.path() + "/table.txt";
    gnuplot.start(QString::fromStdString(testGnuplot::path()),
                  {top.path() + "/s.gp", "-e", "set table '" + table + "'; replot; unset table"});
    QVERIFY(gnuplot.waitForFinished(30000));
    QCOMPARE(gnuplot.readAllStandardError(), QByteArray());
    const points boxes = {{1.5, counts[0] * 0.5}, {2.5, counts[1] * 0.5}};
    QCOMPARE(pointsOf(contentOf(table)), boxes);

    windowFixture f;
    f.window->openSessionFile(top.path() + "/s.gp");
    const std::vector<curveLook> kept = f.window->bridge->settings().seriesLooks;
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].style, histogram.style);
    QVERIFY(kept[0].figure == histogram.figure);
}

QTEST_MAIN(sessionTravelTest)
#include "sessionTravelTest.moc"
