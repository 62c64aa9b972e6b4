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

// The points the session draws when gnuplot alone runs it from folder.
points drawnAlone(const QString &session, const QString &folder)
{
    const QString table = folder + "/table.txt";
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
    return pointsOf(contentOf(table));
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
    write(project + "/runs/run.dat", squares);
    {
        windowFixture f;
        plotAndSave(f, project + "/runs/run.dat", elsewhere + "/out.pbm", project + "/s.gp", false);
    }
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
    write(project + "/run.dat", data);
    {
        windowFixture f;
        plotAndSave(f, project + "/run.dat", elsewhere + "/out.pbm", elsewhere + "/s.gp", true);
    }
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
    write(top.path() + "/values.dat", data);
    curveLook histogram;
    histogram.style = "histogram";
    histogram.figure.bins = figureOptions::binning::count;
    histogram.figure.binCount = 2;
    {
        windowFixture f;
        plotAndSave(f, top.path() + "/values.dat", top.path() + "/out.pbm", top.path() + "/s.gp", true, {histogram});
    }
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
