// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions from the File menu: saved as a script gnuplot runs, opened
// back into the form, asked about when they could reach the shell,
// refused when damaged, and remembered under Recent Sessions.
#include "curveText.h"
#include "fitFigureText.h"
#include "formFiller.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "pbmImage.h"
#include "previewWindow.h"
#include "sessionScript.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <sstream>

// Saves, opens and refuses session scripts through the main window, and compares the form, the
// stream sent to gnuplot, the message console and the recent list with what is expected. Some
// sessions are saved from a filled window; others are put together with sessionScript, so that
// they can hold values the window would not write. Opening goes from the file's text through a
// check of its values, then a question if something could run, to the form and the raw commands.
// The tests look at both sides of each outcome: what was taken, and that nothing else changed. A
// handler for a modal dialog has to be set before the call that may open it.
class sessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedSessionDrawsInGnuplotAndOpensToTheSameStream();
    void aSessionInPanelsDrawsAloneInGnuplot();
    void shellCommandsWaitForTheAnswer_data();
    void shellCommandsWaitForTheAnswer();
    void dataThatLooksLikeCommandsOpensWithoutAQuestion_data();
    void dataThatLooksLikeCommandsOpensWithoutAQuestion();
    void damagedSessionLeavesTheFormAsItWas_data();
    void damagedSessionLeavesTheFormAsItWas();
    void aFilledFormComesBackFromItsSession();
    void valuesNoDialogGivesRefuseTheSessionNamingTheLine_data();
    void valuesNoDialogGivesRefuseTheSessionNamingTheLine();
    void settingsOfALaterTaborAreLeftOutAndNamed();
    void nothingOfASessionRunsBeforeTheAnswer_data();
    void nothingOfASessionRunsBeforeTheAnswer();
    void recentSessionsNewestFirstAndMissingOnesGo();
};

namespace {

messageConsole *consoleOf(const taborMain &w) { return w.findChild<messageConsole *>("MessageConsole"); }

// A session's form is the plot's: where the window stands is not in it.
QStringList plotPart(const taborMain &w)
{
    QStringList form = describeForm(w);
    // The window's place is the last entry of describeForm, so dropping one entry is enough. An
    // entry put after it there would bring the place back into the comparisons.
    form.removeLast();
    return form;
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so a
// test can compare with "" to say that nothing was written.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this helper and marks the test as failed, but the caller goes on.
// The length is passed along, so the text may hold zero bytes.
void write(const QString &path, const std::string &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
}

QStringList recentItems(const taborMain &w)
{
    QStringList items;
    for (const QAction *item : w.recentMenu->actions())
        items << item->text();
    return items;
}

} // namespace

// The settings file outlives a window, and with it the list of recent sessions. Removing it before
// a test lets the tests count on an empty list at the start.
void sessionTest::init() { QFile::remove(testHome::settingsFile()); }

void sessionTest::savedSessionDrawsInGnuplotAndOpensToTheSameStream()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir folder;
    const QString dir = folder.path();
    write(dir + "/data.dat", "0 0\n1 1\n2 4\n3 9\n");
    QStringList form;
    std::string lastPlot;
    {
        // The first window lives in its own block, so it is gone before gnuplot runs the script
        // and before the second window opens; what follows can rest on the saved file alone.
        windowFixture first;
        taborMain &w = *first.window;
        w.CheckBox_1->setChecked(true);
        chooseFile(dir + "/data.dat");
        w.findChild<QAction *>("fileOpenAction")->trigger();
        w.CheckBox_2->setChecked(true);
        w.LineEdit_1->setText("sin(x)*3");
        w.LineEdit_3->setText("0");
        w.LineEdit_4->setText("3");
        // The label holds both kinds of quote and the title below ends in a backslash, the
        // characters most likely to end a gnuplot string too early or to run it into the next
        // line.
        w.LineEdit_7->setText("it's \"x\"");
        w.LineEdit_14->setText("ends in a backslash \\");
        w.LineEdit_22->setText("-1");
        w.findChild<QAction *>("fileStyleLinespointsAction")->trigger();
        pressInModal("PushButton_1");
        w.termPbmId->trigger();
        chooseFile(dir + "/out.pbm");
        w.findChild<QAction *>("optionsOutputAction")->trigger();
        w.bridge->doRawCommand("set grid");
        // One raw command of two lines: the stream checked further down has them as two lines
        // after "set grid".
        w.bridge->doRawCommand("set key left\nset border 3");
        // The plot has to come before the save, because the second window is expected to draw this
        // very plot when it opens the session.
        lastPlot = first.plotLines();
        form = plotPart(w);
        // The name is chosen without an ending; the session is then looked for under plot.gp, so
        // saving has to add it.
        chooseFile(dir + "/plot");
        w.findChild<QAction *>("fileSaveSessionAction")->trigger();
    }
    const QByteArray script = contentOf(dir + "/plot.gp");
    QVERIFY(script.startsWith("# Tabor session, format 2\n"));

    QProcess gnuplot;
    // gnuplot starts in the session's folder, where the script's relative 'data.dat' is found.
    gnuplot.setWorkingDirectory(dir);
    gnuplot.start(QString::fromStdString(testGnuplot::path()), {dir + "/plot.gp"});
    QVERIFY(gnuplot.waitForFinished(30000));
    // An exit code of 0 alone would let warnings through, so the error output has to be empty as
    // well.
    QCOMPARE(gnuplot.readAllStandardError(), QByteArray());
    QCOMPARE(gnuplot.exitCode(), 0);
    const pbmImage image((dir + "/out.pbm").toStdString());
    QVERIFY(image.valid());
    QVERIFY(image.inkedPixels() > 2000);

    windowFixture second;
    taborMain &w = *second.window;
    chooseFile(dir + "/plot.gp");
    w.findChild<QAction *>("fileOpenSessionAction")->trigger();
    QCOMPARE(plotPart(w), form);
    // It was plotted when it was saved: it is drawn again as it was.
    QCOMPARE(second.piped(), "set grid\nset key left\nset border 3\n" + lastPlot);
    // The whole stream is the script without its comments and the lines
    // that find its folder, where it names its data file and output from.
    QByteArray commands;
    // Of the lines that mention TaborSessionFolder only "set output" is kept, since it has a
    // counterpart in the window's stream; the others work out the folder and are never sent by the
    // window.
    for (const QByteArray &line : script.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#') &&
            (!line.contains("TaborSessionFolder") || line.startsWith("set output ")))
            commands += line + '\n';
    // The window sends full paths and the script relative ones. For a folder /tmp/x,
    // '/tmp/x/data.dat' is turned into 'data.dat' and '/tmp/x/out.pbm' into
    // TaborSessionFolder.'out.pbm', after which the two must agree byte for byte.
    QCOMPARE(QByteArray::fromStdString(second.piped())
                 .replace(QFile::encodeName("'" + dir + "/data.dat'"), "'data.dat'")
                 .replace(QFile::encodeName("'" + dir + "/out.pbm'"), "TaborSessionFolder.'out.pbm'"),
             commands);
    QCOMPARE(recentItems(w), QStringList{dir + "/plot.gp"});
}

// Two stacked panels on a shared X axis with their letters, run by gnuplot alone.
void sessionTest::aSessionInPanelsDrawsAloneInGnuplot()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir folder;
    const QString dir = folder.path();
    write(dir + "/data.dat", "0 0\n1 1\n2 4\n3 9\n");
    {
        windowFixture first;
        taborMain &w = *first.window;
        w.CheckBox_1->setChecked(true);
        chooseFile(dir + "/data.dat");
        w.findChild<QAction *>("fileOpenAction")->trigger();
        w.CheckBox_2->setChecked(true);
        w.LineEdit_1->setText("sin(x)*3");
        w.LineEdit_7->setText("x");
        w.LineEdit_14->setText("Two runs");
        pressInModal("PushButton_1");
        w.termPbmId->trigger();
        chooseFile(dir + "/out.pbm");
        w.findChild<QAction *>("optionsOutputAction")->trigger();
        // This is a copy of the bridge's settings, so the changes to the panels count only once
        // setSettings hands them back.
        plotSettings s = w.bridge->settings();
        s.panels.layout = panelLayout::arrangement::twoStacked;
        s.panels.sharedX = true;
        s.panels.letters = true;
        w.bridge->setSettings(s);
        const std::string sent = first.plotLines();
        // Two stacked panels are two rows of one column, hence 2,1. The title field becomes the
        // title of the whole layout.
        QVERIFY2(sent.find("set multiplot layout 2,1 title 'Two runs'") != std::string::npos, sent.c_str());
        chooseFile(dir + "/panels");
        w.findChild<QAction *>("fileSaveSessionAction")->trigger();
    }
    // The newlines on both sides ask for a line of its own. Without it gnuplot would still be in
    // multiplot mode at the end of the script.
    QVERIFY(contentOf(dir + "/panels.gp").contains("\nunset multiplot\n"));
    QProcess gnuplot;
    // gnuplot starts outside the session's folder here, so the script has to find its data and its
    // output by itself; the image is still expected beside the session.
    gnuplot.setWorkingDirectory(QDir::tempPath());
    gnuplot.start(QString::fromStdString(testGnuplot::path()), {dir + "/panels.gp"});
    QVERIFY(gnuplot.waitForFinished(30000));
    QCOMPARE(gnuplot.readAllStandardError(), QByteArray());
    QCOMPARE(gnuplot.exitCode(), 0);
    const pbmImage image((dir + "/out.pbm").toStdString());
    QVERIFY(image.valid());
    QVERIFY(image.inkedPixels() > 2000);
}

void sessionTest::shellCommandsWaitForTheAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// The session can reach the shell in two ways, by backquotes in a range and by a raw command that
// starts with "!". The question has to name both, and the answer decides about both at once.
// Answering no still opens the rest of the form.
void sessionTest::shellCommandsWaitForTheAnswer()
{
    QFETCH(bool, yes);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir folder;
    const std::string ran = (folder.path() + "/ran").toStdString();
    sessionScript session;
    session.form = {{"title", "from the session"}, {"xStart", "`echo 0`"}, {"xEnd", "5"}};
    // The command appends to a file, so the file shows whether it ran and also how often: a second
    // run would leave "ran" twice and fail the comparison below.
    session.rawCommands = {"set grid", "!echo ran >> '" + ran + "'"};
    const QString path = folder.path() + "/shell.gp";
    write(path, session.text(composition()));

    standInGnuplot gnuplot{standInGnuplot::real{}};
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    bool asked = false;
    // The handler is set before the session is opened, because the question holds up
    // openSessionFile until it is answered.
    whenModal([&](QWidget *modal) {
        asked = true;
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        QVERIFY(question->informativeText().contains(QString::fromStdString(session.rawCommands[1])));
        QVERIFY(question->informativeText().contains("xStart in the form: `echo 0`"));
        // The question lists what could reach the shell and leaves out harmless commands, so that
        // the reader's eye is not drawn away from the ones that matter.
        QVERIFY(!question->informativeText().contains("set grid"));
        // Nothing of the session has gone anywhere yet.
        QVERIFY(w.bridge->rawCommands().empty());
        // The title is harmless, yet it must not be in the form either: the answer comes before
        // any part of the session is taken.
        QCOMPARE(w.LineEdit_14->text(), QString());
        QVERIFY(!QFile::exists(QString::fromStdString(ran)));
        question->findChild<QPushButton *>(yes ? "shellYesButton" : "shellNoButton")->click();
    });
    w.openSessionFile(path);
    // The checks inside the handler prove nothing if it never ran, so its run is checked
    // separately.
    QVERIFY(asked);
    // gnuplot has done everything it was sent once it has ended.
    w.endRun();
    // Ending the run is not enough to read the file: gnuplot may still be working through its last
    // commands, so its end is waited for.
    gnuplotConnection::finishQuits();
    QCOMPARE(contentOf(QString::fromStdString(ran)), QByteArray(yes ? "ran\n" : ""));
    QCOMPARE(w.LineEdit_14->text(), QString("from the session"));
    QCOMPARE(w.LineEdit_4->text(), QString("5"));
    // After a no the range start stays empty, while the title and the range end, which hold no
    // command, are filled in as usual.
    QCOMPARE(w.LineEdit_3->text(), QString(yes ? "`echo 0`" : ""));
    QCOMPARE(w.Label_20->text(), QString("x11"));
    // A no drops the raw commands as a whole, "set grid" included, so the count is 0 and not 1.
    QCOMPARE(w.bridge->rawCommands().size(), size_t(yes ? 2 : 0));
    QCOMPARE(gnuplot.errors(), std::string());
}

// Paths that contain words of gnuplot's language, a data name that starts with "<", and a title
// with backquotes. None of them can run once written as the last column shows: gnuplot takes a
// single-quoted string as it stands, and "<" starts a command only as the first character of a
// data name.
void sessionTest::dataThatLooksLikeCommandsOpensWithoutAQuestion_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("plotted");
    QTest::newRow("eva") << "dataFile"
                         << "/home/eva/decay.dat"
                         << "plot '/home/eva/decay.dat'";
    QTest::newRow("system") << "dataFile"
                            << "/srv/system-id/a.csv"
                            << "plot '/srv/system-id/a.csv'";
    QTest::newRow("import") << "dataFile"
                            << "/data/import/b.csv"
                            << "plot '/data/import/b.csv'";
    // A relative name is the session folder's file.
    QTest::newRow("pipe") << "dataFile"
                          << "<touch x"
                          << "/<touch x' ";
    QTest::newRow("title") << "title"
                           << "`date` | system(\"ls\")"
                           << "set title '`date` | system(\"ls\")'";
}

void sessionTest::dataThatLooksLikeCommandsOpensWithoutAQuestion()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, plotted);
    QTemporaryDir folder;
    sessionScript session;
    session.form = {{key.toStdString(), value.toStdString()}, {"plotFile", "1"}};
    session.rawCommands = {"set grid"};
    const QString path = folder.path() + "/data.gp";
    write(path, session.text(composition()));
    windowFixture f;
    taborMain &w = *f.window;
    // A question would be modal: whatever is modal once the session is
    // open is closed and counted.
    bool asked = false;
    // With a question open, this runs in the dialog's own event loop and closes it, so the test
    // cannot hang. With none, it waits for the processEvents call below and finds nothing modal.
    QTimer::singleShot(0, &w, [&asked] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    w.openSessionFile(path);
    // Lets the timer run if no dialog did, while the flag it refers to still exists.
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    // With no question asked, the raw command is taken too; nothing is left out silently.
    QCOMPARE(w.bridge->rawCommands(), std::vector<std::string>{"set grid"});
    QVERIFY2(QString::fromStdString(f.plotLines()).contains(plotted), f.plotLines().c_str());
}

void sessionTest::damagedSessionLeavesTheFormAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    sessionScript refused;
    refused.form = {{"title", "t"}, {"fileStyle", "sparkles"}};
    const std::string good = refused.text(composition());
    QTest::newRow("empty") << QByteArray() << "line 1: the file is empty";
    QTest::newRow("otherProgram") << QByteArray("#!/bin/sh\nrm -rf x\n") << "line 1: this is not a Tabor session";
    QTest::newRow("valueThePartRefuses") << QByteArray::fromStdString(good)
                                         << "line 7: the form cannot take this value of fileStyle: it takes "
                                            "one of the words of its menu or dialog. Nothing of the session was "
                                            "opened.";
    // Cutting the last 10 bytes damages the end line, so a session that was written in part is
    // told from a whole one, even though its settings can still be read.
    QTest::newRow("truncated") << QByteArray::fromStdString(good.substr(0, good.size() - 10))
                               << "line 10: the session ends before its end line";
    // The text from the first newline on is kept and a new first line put before it, so the format
    // number is the one thing that differs.
    QTest::newRow("laterFormat") << QByteArray::fromStdString("# Tabor session, format 7" +
                                                              good.substr(good.find('\n')))
                                 << "line 1: the session is written in format 7 of a later Tabor";
}

void sessionTest::damagedSessionLeavesTheFormAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString path = folder.path() + "/damaged.gp";
    write(path, content.toStdString());
    windowFixture f;
    // A title and a style of the user's own, so that a session taken in part would show, as would
    // a form reset to its defaults.
    f.window->LineEdit_14->setText("mine");
    f.window->findChild<QAction *>("fileStyleDotsAction")->trigger();
    const QStringList before = plotPart(*f.window);
    f.window->openSessionFile(path);
    QCOMPARE(plotPart(*f.window), before);
    QVERIFY(consoleOf(*f.window)->isVisible());
    QVERIFY2(consoleOf(*f.window)->text().contains(path + ", " + said), qPrintable(consoleOf(*f.window)->text()));
    // A refused session must leave no trace elsewhere either: nothing goes to gnuplot, and the
    // file does not enter the recent list.
    QCOMPARE(f.piped(), std::string());
    QVERIFY(recentItems(*f.window).isEmpty());
}

namespace {

QStringList formRecord(const taborMain &w)
{
    // Unlike plotPart, which describes what the window shows, this gives the stored settings as
    // key=value, limited to the scope of the plot.
    QStringList entries;
    for (const formStore::entry &e : formStore::take(w, formStore::scope::plot))
        entries << e.key + "=" + e.value;
    return entries;
}

// A session of one setting after a title, so that the setting stands on line 7.
QString sessionOf(const QTemporaryDir &folder, const std::string &key, const std::string &value)
{
    sessionScript session;
    session.form = {{"title", "from the session"}, {key, value}};
    QString path = folder.path() + "/hand-made.gp";
    write(path, session.text(composition()));
    return path;
}

// Closes whatever is modal once the event loop runs, counting it.
void closeAnyQuestion(QObject *context, bool &asked)
{
    // The flag is held by reference, so it has to live until the timer has run or the context is
    // gone; Qt drops the timer together with its context.
    QTimer::singleShot(0, context, [&asked] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
}

} // namespace

// Fills nearly every kind of setting with values that are hard to write down, saves, and opens the
// session in a new window. Both the stored record and the visible form must come back the same,
// without a question and without a message.
void sessionTest::aFilledFormComesBackFromItsSession()
{
    QTemporaryDir folder;
    const QString dir = folder.path();
    write(dir + "/data.dat", "0 0 1\n1 1 2\n2 4 3\n");
    QStringList record;
    QStringList shown;
    {
        windowFixture f;
        taborMain &w = *f.window;
        w.CheckBox_1->setChecked(true);
        w.CheckBox_2->setChecked(true);
        chooseFile(dir + "/data.dat");
        w.findChild<QAction *>("fileOpenAction")->trigger();
        // The texts hold semicolons, hashes, quotes, brackets and a final backslash inside valid
        // expressions and labels. A check that cut or refused at such a character without regard
        // to strings and brackets would fail here.
        const std::pair<QLineEdit *, const char *> texts[] = {{w.LineEdit_1,
                                                               "a*sin(b*t) + {0,1}*real(c[1:2]) + (x > 0 ? 1 : 2)"},
                                                              {w.LineEdit_2, "t"},
                                                              {w.LineEdit_3, "-2*pi"},
                                                              {w.LineEdit_4, "\"2027-01-01\""},
                                                              {w.LineEdit_8, "y"},
                                                              {w.LineEdit_9, "*"},
                                                              {w.LineEdit_10, "1e3"},
                                                              {w.LineEdit_12, "-1"},
                                                              {w.LineEdit_13, "1."},
                                                              {w.LineEdit_7, "time; \"s\" # \\"},
                                                              {w.LineEdit_15, "graph 0.1"},
                                                              {w.LineEdit_16, "-1"},
                                                              {w.LineEdit_6, "it's"},
                                                              {w.LineEdit_17, "0"},
                                                              {w.LineEdit_18, "char 1"},
                                                              {w.LineEdit_5, "z"},
                                                              {w.LineEdit_19, "1"},
                                                              {w.LineEdit_20, "2"},
                                                              {w.LineEdit_14, "A title ; with # marks"},
                                                              {w.LineEdit_21, "0.5"},
                                                              {w.LineEdit_22, "'a;b'[1:1] eq 'a' ? 1 : 0"}};
        for (const auto &[edit, text] : texts)
            edit->setText(QString::fromUtf8(text));
        w.findChild<QAction *>("fileStyleLinespointsAction")->trigger();
        w.findChild<QAction *>("funcStyleStepsAction")->trigger();
        // The sizes are typed with a decimal comma. The record below shows them as 10.5 and 8.5cm,
        // so the dialog's values are turned into gnuplot's notation before they are stored.
        whenModal([](QWidget *dialog) {
            dialog->findChild<QComboBox *>("ComboBox_1")->setCurrentIndex(2);
            dialog->findChild<QLineEdit *>("LineEdit_1")->setText("'Times' Roman");
            dialog->findChild<QLineEdit *>("LineEdit_2")->setText("10,5");
            dialog->findChild<QLineEdit *>("LineEdit_3")->setText("8,5cm");
            dialog->findChild<QPushButton *>("PushButton_1")->click();
        });
        w.termPostscriptId->trigger();
        chooseFile(dir + "/out.ps");
        w.findChild<QAction *>("optionsOutputAction")->trigger();
        // Here too a comma is typed: "0,5" has to be stored as horizontalSize=0.5.
        whenModal([](QWidget *dialog) {
            dialog->findChild<QLineEdit *>("LineEdit_1")->setText("0,5");
            dialog->findChild<QLineEdit *>("LineEdit_2")->setText(".75");
            dialog->findChild<QPushButton *>("PushButton_1")->click();
        });
        w.findChild<QAction *>("optionsPlotSizeAction")->trigger();
        // What the Axes, Curves and Fit windows hand the form when their choices are taken.
        plotSettings settings = w.bridge->settings();
        QVERIFY(
            settings.axes.fromStrings({"grid=minor", "keyPlace=below", "ticStepX=0.25", "formatY=%.1f; 'x'"}).empty());
        // A bar separates the curves and a semicolon the parts of one look, so this text gives
        // looks for two curves.
        QVERIFY(curveText::toLooks("title=first;colour=#ff0000|style=lines;width=2.5", settings.seriesLooks));
        plotCurve function;
        // The semicolon stands inside a string of the function, so it must not be taken for the
        // end of the text when the curves are written and read again.
        function.text = "cos(t) + ';'";
        function.look.title = "cos";
        plotCurve file;
        file.kind = plotCurve::source::file;
        file.text = (dir + "/data.dat").toStdString();
        file.yColumn = 3;
        file.breaksAtMissing = true;
        settings.curves = {function, file};
        settings.fileBreaksAtMissing = true;
        w.bridge->setSettings(settings);
        fitFigure figure;
        figure.xVariable = "t";
        figure.names = {"a", "b"};
        figure.values = {1.5, 2.25};
        // The covariance is a 2 by 2 matrix written row by row, one row for each name; the two
        // outer products -0.002 are equal because it is symmetric.
        figure.covariance = {0.01, -0.002, -0.002, 0.0004};
        figure.t = 2.1;
        figure.scatter = 0.3;
        figure.xLow = -1;
        figure.xHigh = 7.5;
        figure.dataFile = file.text;
        figure.columns = {"1", "($3*2)"};
        w.fit.model = "a*sin(b*t)";
        w.fit.starts = "a=1;b=2,5";
        w.fit.curve = "a*sin(b*t)";
        w.fit.values = "a=1.5;b=2.25";
        // Every choice of the Fit window, none at its default.
        w.fit.xVariable = "t";
        w.fit.data = "1";
        w.fit.errorColumn = "3";
        w.fit.weights = "errors";
        w.fit.rangeStart = "-1";
        w.fit.rangeEnd = "pi";
        w.fit.bounds = "a=0:2.5;b=:10";
        w.fit.fixed = "b";
        w.fit.result = "a=1.5 0.25 0.98 2.02";
        w.fit.band = "confidence";
        w.fit.residuals = true;
        w.fit.resultsOnPlot = "parentheses";
        w.fit.figure = QString::fromStdString(fitFigureText::of(figure));
        // The record and the shown form are taken before the save, so a save that changed the form
        // would not go unseen.
        record = formRecord(w);
        shown = plotPart(w);
        w.saveSessionFile(dir + "/filled.gp");
    }
    QVERIFY2(record.contains("terminal=postscript portrait monochrome dashed \"'Times' Roman\" 10.5 size 8.5cm,7"),
             qPrintable(record.join('\n')));
    QVERIFY(record.contains("horizontalSize=0.5"));
    windowFixture f;
    bool asked = false;
    closeAnyQuestion(f.window.get(), asked);
    f.window->openSessionFile(dir + "/filled.gp");
    QVERIFY(!asked);
    // The two comparisons complete each other: a value could be stored rightly and shown wrongly,
    // or the other way round.
    QCOMPARE(formRecord(*f.window), record);
    QCOMPARE(plotPart(*f.window), shown);
    // A visible console would mean that some setting was reported, even if the values agree.
    QVERIFY2(!consoleOf(*f.window)->isVisible(), qPrintable(consoleOf(*f.window)->text()));
}

// One row for each value that a setting must turn down. They fall into a few kinds: a second
// command after a semicolon or a newline, a bracket or quote that leaves its place open or closes
// it early, words that no menu offers, and numbers or names of the wrong form.
void sessionTest::valuesNoDialogGivesRefuseTheSessionNamingTheLine_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const auto row = [](const char *key, const QString &value) {
        // The row's name holds the key and the value, since several rows share a key and would
        // otherwise not be told apart in the results.
        QTest::addRow("%s %s", key, qPrintable(value)) << QString(key) << value;
    };
    row("horizontalSize", "1; save '/tmp/thesis.tex'; set size 1");
    // The dialog takes a decimal comma and stores a point, so a session with the comma was not
    // written by the window and is refused.
    row("horizontalSize", "0,8");
    row("verticalSize", "1e3");
    row("verticalSize", "0.5,0.5");
    row("terminal", "x11; save 'x'");
    row("terminal", "pngcairo size 800,600");
    row("terminal", "pbm small color size 640,480; !ls");
    row("terminal", "pbm small color size 64.5,48");
    row("terminal", "postscript eps color solid Helvetica 14");
    row("terminal", "postscript eps color solid 'Helvetica' 14 font 'x'");
    row("terminal", "latex roman 11 ; save 'x'");
    row("terminal", "no such terminal");
    row("function", "sin(x); save 'x'");
    row("function", "sin(x) \\");
    // The first bracket would close the range and let a file name follow; the last one opens a new
    // range, so that the whole line would still read as valid gnuplot.
    row("xStart", "0] '/etc/passwd' , [0");
    row("xEnd", "5 # the rest");
    row("yStart", "\"open");
    row("zEnd", "(1)]");
    row("xLabelOffsetX", "0,1; save 'x'");
    row("titleOffsetY", "1\n!ls");
    row("xVariable", "x=1");
    row("yVariable", "2y");
    row("fileStyle", "sparkles");
    row("terminalItem", "vt100");
    row("plotFile", "2");
    row("dataSeparator", "space");
    row("dataXColumn", "a");
    row("dataYColumns", "1;2");
    row("axes", "grid=sometimes");
    row("fileMissingValues", "sometimes");
    plotCurve hostile;
    hostile.text = "sin(x); save 'x'";
    // The curve is written by the program's own ofCurves, so the list itself is well formed and
    // the refusal has to come from the function inside it.
    row("curves", QString::fromStdString(curveText::ofCurves({hostile})));
    row("seriesLooks", "colour=ultraviolet");
    row("fitModel", "a*x; !ls");
    row("fittedFunction", "a*x # ");
    row("fitStarts", "1a=2");
    row("fittedValues", "a=one");
    row("fitRangeStart", "1; system('ls')");
    row("fitWeights", "sqrt");
    row("fitErrorColumn", "three");
    row("fitBounds", "a=0,5:1");
    row("fitFixed", "a;2b");
    row("fitPerCurve", "q;1q");
    row("fitData", "0;;1001");
    // Three numbers after the name, where the filled form above has four.
    row("fitResult", "a=1 2 3");
    row("fitBand", "both");
    row("fitResiduals", "yes");
    row("fitResultsOnPlot", "roman");
    // One name needs a covariance of one number, 1 by 1; two numbers fit no square matrix of that
    // size.
    row("fittedFigure", "names=a;values=1;covariance=1,2");
    row("fittedFigure", "names=a;values=1;covariance=1;file=d.dat;column=1;column=$2\\; !ls");
}

void sessionTest::valuesNoDialogGivesRefuseTheSessionNamingTheLine()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir folder;
    const QString path = sessionOf(folder, key.toStdString(), value.toStdString());
    windowFixture f;
    f.window->LineEdit_14->setText("mine");
    const QStringList before = formRecord(*f.window);
    bool asked = false;
    closeAnyQuestion(f.window.get(), asked);
    f.window->openSessionFile(path);
    // The value is refused outright: the user is not asked about a session that cannot be opened
    // anyway.
    QVERIFY(!asked);
    QCOMPARE(formRecord(*f.window), before);
    QVERIFY(consoleOf(*f.window)->isVisible());
    // The text is compared up to "it takes", because what follows depends on the setting.
    const QString said = path + ", line 7: the form cannot take this value of " + key + ": it takes ";
    QVERIFY2(consoleOf(*f.window)->text().contains(said), qPrintable(consoleOf(*f.window)->text()));
    QVERIFY(consoleOf(*f.window)->text().contains("Nothing of the session was opened."));
    QCOMPARE(f.piped(), std::string());
    QVERIFY(recentItems(*f.window).isEmpty());
}

void sessionTest::settingsOfALaterTaborAreLeftOutAndNamed()
{
    QTemporaryDir folder;
    sessionScript session;
    session.form = {{"title", "from the session"}, {"colour", "red"}, {"xEnd", "5"}, {"windowPosition", "1,1"}};
    session.rawCommands = {"set grid"};
    const QString path = folder.path() + "/later.gp";
    write(path, session.text(composition()));
    windowFixture f;
    f.window->openSessionFile(path);
    QCOMPARE(f.window->LineEdit_14->text(), QString("from the session"));
    QCOMPARE(f.window->LineEdit_4->text(), QString("5"));
    QCOMPARE(f.window->bridge->rawCommands(), std::vector<std::string>{"set grid"});
    const QString text = consoleOf(*f.window)->text();
    for (const QString &named : {QString("line 7: colour"), QString("line 9: windowPosition")})
        QVERIFY2(text.contains(path + ", " + named +
                               " is not a setting of this Tabor's sessions (a later Tabor may "
                               "have written it); it is left out."),
                 qPrintable(text));
    // Unlike a refused value, an unknown setting does not stop the session: it opens, says so, and
    // enters the recent list.
    QVERIFY(text.contains("The session " + path + " was opened."));
    QCOMPARE(recentItems(*f.window), QStringList{path});
}

// An empty asksAbout means that no question may appear, and refused that the form turns the value
// down before any question. The last column is a piece of the plot commands to look for, where one
// is given.
void sessionTest::nothingOfASessionRunsBeforeTheAnswer_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QString>("asksAbout");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("plotted");
    // TARGET stands for the file that an attack writes, which holds "mine" before.
    const QStringList print = {"set print 'TARGET' append", "print 'touch ran_at_next_login'", "unset print"};
    QTest::newRow("printToAStartupFile") << "xEnd"
                                         << "5" << print << "set print 'TARGET' append" << false << "";
    // Printing to the screen writes no file, so it needs no question, unlike "set print" with a
    // file name.
    QTest::newRow("printToTheScreen") << "xEnd"
                                      << "5" << QStringList{"print 'hello'"} << "" << false << "";
    QTest::newRow("saveThroughTheSize") << "horizontalSize"
                                        << "1; save 'TARGET'; set size 1" << QStringList{} << "" << true << "";
    QTest::newRow("aSizeOfItsOwn") << "horizontalSize"
                                   << "0.8" << QStringList{} << "" << false << "set size 0.8,1";
    QTest::newRow("saveThroughTheFunction") << "function"
                                            << "sin(x); save 'TARGET'" << QStringList{} << "" << true << "";
    // The same words as in the row above, but inside a string, where the semicolon separates
    // nothing; this one has to open and be plotted.
    QTest::newRow("aStringWithASemicolon")
        << "function"
        << "sin(x) + strlen('; save')" << QStringList{} << "" << false << "strlen('; save')";
}

// Opens a session while the preview is live, so that two gnuplots could carry out something from
// it. The target file has to hold "mine" during the question and after all drawing is done.
void sessionTest::nothingOfASessionRunsBeforeTheAnswer()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, raw);
    QFETCH(QString, asksAbout);
    QFETCH(bool, refused);
    QFETCH(QString, plotted);
    QVERIFY2(testGnuplot::installed(), "the real gnuplot is needed");
    QTemporaryDir folder;
    const QString target = folder.path() + "/thesis.tex";
    write(target, "mine\n");
    sessionScript session;
    session.form = {{"title", "t"},
                    {"plotFunction", "1"},
                    {key.toStdString(), value.replace("TARGET", target).toStdString()},
                    {"verticalSize", "1"}};
    // The function is added only when it is not the setting under test, so that its key does not
    // appear twice.
    if (key != "function")
        session.form.push_back({"function", "x"});
    // The line is copied first, because replace changes the string it is called on and the loop's
    // line is constant.
    for (const QString &line : raw)
        session.rawCommands.push_back(QString(line).replace("TARGET", target).toStdString());
    const QString path = folder.path() + "/hand-made.gp";
    write(path, session.text(composition()));

    // Both gnuplots are the real one on the search path.
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    w.LineEdit_1->setText("x");
    w.CheckBox_2->setChecked(true);
    w.findChild<QAction *>("termSvgAction")->trigger();
    w.findChild<QAction *>("toolsPreviewAction")->trigger();
    auto *preview = w.findChild<previewWindow *>("previewWindow");
    QVERIFY(preview);
    QSignalSpy rendered(preview, &previewWindow::rendered);
    // The first drawing is waited for, so that the preview is already at work when the session
    // opens; otherwise it could not show a drawing made too early.
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty(), 20000);

    bool asked = false;
    // Either kind of handler has to be in place before the session opens: one closes and counts a
    // dialog nobody expects, the other checks the question and answers no.
    if (asksAbout.isEmpty())
        closeAnyQuestion(&w, asked);
    else
        whenModal([&](QWidget *modal) {
            asked = true;
            auto *question = qobject_cast<QMessageBox *>(modal);
            QVERIFY(question);
            QVERIFY2(question->informativeText().contains(asksAbout.replace("TARGET", target)),
                     qPrintable(question->informativeText()));
            // Nothing of the session is in the form, nor sent, nor drawn yet.
            QCOMPARE(w.LineEdit_14->text(), QString());
            QVERIFY(w.bridge->rawCommands().empty());
            QCOMPARE(contentOf(target), QByteArray("mine\n"));
            question->findChild<QPushButton *>("shellNoButton")->click();
        });
    w.openSessionFile(path);
    // This catches both mistakes, a question where none is due and a missing one, in which case
    // the checks in the handler never ran.
    QCOMPARE(asked, !asksAbout.isEmpty());
    QCOMPARE(consoleOf(w)->text().contains("line 8: the form cannot take this value of " + key), refused);
    // Whatever the preview draws next, it draws from the form as it stands now.
    rendered.clear();
    // Old signals are cleared and a field is changed to cause a new drawing, which is then made
    // from the form after the session was opened or refused.
    w.LineEdit_10->setText("5");
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty(), 20000);
    QCOMPARE(w.LineEdit_14->text(), QString(refused ? "" : "t"));
    // Without a question all raw commands are taken, one in the row printToTheScreen; after the no
    // in the first row none of its three are.
    if (!refused)
        QCOMPARE(w.bridge->rawCommands().size(), size_t(asksAbout.isEmpty() ? raw.size() : 0));
    // The preview draws the form as Plot would take it; the bridge holds it once Plot does.
    w.bridge->setSettings(w.formSettings());
    const std::string lastPlot = w.bridge->composeFirstPlot().commands();
    if (!plotted.isEmpty())
        QVERIFY2(QString::fromStdString(lastPlot).contains(plotted), lastPlot.c_str());
    w.endRun();
    // Compared last, after the preview has drawn and the run has ended, so a late write would be
    // caught too.
    QCOMPARE(contentOf(target), QByteArray("mine\n"));
    // What the raw commands print is the preview's to show; code holding a
    // string is not drawn there at all, and its notice says so.
    if (raw.isEmpty() && !value.contains('\''))
        QVERIFY2(preview->complaint().isEmpty(), qPrintable(preview->complaint()));
}

void sessionTest::recentSessionsNewestFirstAndMissingOnesGo()
{
    QTemporaryDir folder;
    // The ampersand in the name is there on purpose, because a menu gives it a meaning of its own.
    auto named = [&folder](int i) { return folder.path() + QString("/s&%1.gp").arg(i); };
    // A menu takes a single "&" as the mark of a shortcut key and shows "&&" as one ampersand, so
    // the item's text has it doubled while the path does not.
    auto shown = [&named](std::initializer_list<int> numbers) {
        QStringList texts;
        for (int i : numbers)
            texts << QString(named(i)).replace('&', "&&");
        return texts;
    };
    {
        windowFixture f;
        QVERIFY(!f.window->recentMenu->menuAction()->isEnabled());
        for (int i = 1; i <= 9; ++i)
            f.window->saveSessionFile(named(i));
        // Nine sessions are saved and eight remain: the newest stands first and number 1, the
        // oldest, has dropped out.
        QCOMPARE(recentItems(*f.window), shown({9, 8, 7, 6, 5, 4, 3, 2}));
        QFile::remove(named(9));
        // The first item is number 9, whose file has just been removed. Choosing it takes it off
        // the list and says why; the others keep their order.
        f.window->findChild<QAction *>("recentSession1Action")->trigger();
        QCOMPARE(recentItems(*f.window), shown({8, 7, 6, 5, 4, 3, 2}));
        QVERIFY(consoleOf(*f.window)->isVisible());
        QVERIFY(consoleOf(*f.window)->text().contains(named(9) + " is no longer there"));
        // The third item of 8, 7, 6 and so on is number 6. Opening it moves it to the front
        // instead of listing it twice.
        f.window->findChild<QAction *>("recentSession3Action")->trigger();
        QCOMPARE(recentItems(*f.window), shown({6, 8, 7, 5, 4, 3, 2}));
    }
    // A new window has to show the same list, so the order after the last opening was stored and
    // not just held by the first window.
    windowFixture next;
    QVERIFY(next.window->recentMenu->menuAction()->isEnabled());
    QCOMPARE(recentItems(*next.window), shown({6, 8, 7, 5, 4, 3, 2}));
}

TABOR_TEST_MAIN(sessionTest)
#include "sessionTest.moc"
