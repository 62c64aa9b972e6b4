// Sessions from the File menu: saved as a script gnuplot runs, opened
// back into the form, asked about when they could reach the shell,
// refused when damaged, and remembered under Recent Sessions.
#include "formFiller.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "pbmImage.h"
#include "sessionScript.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sstream>

class sessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedSessionDrawsInGnuplotAndOpensToTheSameStream();
    void shellCommandsWaitForTheAnswer_data();
    void shellCommandsWaitForTheAnswer();
    void dataThatLooksLikeCommandsOpensWithoutAQuestion_data();
    void dataThatLooksLikeCommandsOpensWithoutAQuestion();
    void damagedSessionLeavesTheFormAsItWas_data();
    void damagedSessionLeavesTheFormAsItWas();
    void recentSessionsNewestFirstAndMissingOnesGo();
};

namespace {

messageConsole *consoleOf(const taborMain &w)
{
    return w.findChild<messageConsole *>("MessageConsole");
}

// A session's form is the plot's: where the window stands is not in it.
QStringList plotPart(const taborMain &w)
{
    QStringList form = describeForm(w);
    form.removeLast();
    return form;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

void sessionTest::init()
{
    QFile::remove(testHome::settingsFile());
}

void sessionTest::savedSessionDrawsInGnuplotAndOpensToTheSameStream()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir folder;
    const QString dir = folder.path();
    write(dir + "/data.dat", "0 0\n1 1\n2 4\n3 9\n");
    QStringList form;
    std::string lastPlot;
    {
        windowFixture first;
        taborMain &w = *first.window;
        w.CheckBox_1->setChecked(true);
        chooseFile(dir + "/data.dat");
        w.findChild<QAction *>("fileOpenAction")->trigger();
        w.CheckBox_2->setChecked(true);
        w.LineEdit_1->setText("sin(x)*3");
        w.LineEdit_3->setText("0");
        w.LineEdit_4->setText("3");
        w.LineEdit_7->setText("it's \"x\"");
        w.LineEdit_14->setText("ends in a backslash \\");
        w.LineEdit_22->setText("-1");
        w.findChild<QAction *>("fileStyleLinespointsAction")->trigger();
        pressInModal("PushButton_1");
        w.termPbmId->trigger();
        chooseFile(dir + "/out.pbm");
        w.findChild<QAction *>("optionsOutputAction")->trigger();
        w.bridge->doRawCommand("set grid");
        w.bridge->doRawCommand("set key left\nset border 3");
        lastPlot = first.plotLines();
        form = plotPart(w);
        chooseFile(dir + "/plot");
        w.findChild<QAction *>("fileSaveSessionAction")->trigger();
    }
    const QByteArray script = contentOf(dir + "/plot.gp");
    QVERIFY(script.startsWith("# Tabor session, format 1\n"));

    QProcess gnuplot;
    gnuplot.setWorkingDirectory(dir);
    gnuplot.start(QString::fromStdString(testGnuplot::path()), {dir + "/plot.gp"});
    QVERIFY(gnuplot.waitForFinished(30000));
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
    QCOMPARE(second.piped(), std::string("set grid\nset key left\nset border 3\n"));
    QCOMPARE(second.plotLines(), lastPlot);
    // The whole stream is the script without its comments.
    QByteArray commands;
    for (const QByteArray &line : script.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            commands += line + '\n';
    QCOMPARE(QByteArray::fromStdString(second.piped()), commands);
    QCOMPARE(recentItems(w), QStringList{dir + "/plot.gp"});
}

void sessionTest::shellCommandsWaitForTheAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void sessionTest::shellCommandsWaitForTheAnswer()
{
    QFETCH(bool, yes);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QTemporaryDir folder;
    const std::string ran = (folder.path() + "/ran").toStdString();
    sessionScript session;
    session.form = {{"title", "from the session"}, {"xStart", "`echo 0`"}, {"xEnd", "5"}};
    session.rawCommands = {"set grid", "!echo ran >> '" + ran + "'"};
    const QString path = folder.path() + "/shell.gp";
    write(path, session.text(composition()));

    standInGnuplot gnuplot{standInGnuplot::real{}};
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    bool asked = false;
    whenModal([&](QWidget *modal) {
        asked = true;
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        QVERIFY(question->informativeText().contains(QString::fromStdString(session.rawCommands[1])));
        QVERIFY(question->informativeText().contains("xStart in the form: `echo 0`"));
        QVERIFY(!question->informativeText().contains("set grid"));
        // Nothing of the session has gone anywhere yet.
        QVERIFY(w.bridge->rawCommands().empty());
        QCOMPARE(w.LineEdit_14->text(), QString());
        QVERIFY(!QFile::exists(QString::fromStdString(ran)));
        question->findChild<QPushButton *>(yes ? "shellYesButton" : "shellNoButton")->click();
    });
    w.openSessionFile(path);
    QVERIFY(asked);
    // gnuplot has done everything it was sent once it has ended.
    w.endRun();
    QCOMPARE(contentOf(QString::fromStdString(ran)), QByteArray(yes ? "ran\n" : ""));
    QCOMPARE(w.LineEdit_14->text(), QString("from the session"));
    QCOMPARE(w.LineEdit_4->text(), QString("5"));
    QCOMPARE(w.LineEdit_3->text(), QString(yes ? "`echo 0`" : ""));
    QCOMPARE(w.Label_20->text(), QString("x11"));
    QCOMPARE(w.bridge->rawCommands().size(), size_t(yes ? 2 : 0));
    QCOMPARE(gnuplot.errors(), std::string());
}

void sessionTest::dataThatLooksLikeCommandsOpensWithoutAQuestion_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("plotted");
    QTest::newRow("eva") << "dataFile" << "/home/eva/decay.dat" << "plot '/home/eva/decay.dat'";
    QTest::newRow("system") << "dataFile" << "/srv/system-id/a.csv" << "plot '/srv/system-id/a.csv'";
    QTest::newRow("import") << "dataFile" << "/data/import/b.csv" << "plot '/data/import/b.csv'";
    QTest::newRow("pipe") << "dataFile" << "<touch x" << "plot './<touch x'";
    QTest::newRow("title") << "title" << "`date` | system(\"ls\")" << "set title '`date` | system(\"ls\")'";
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
    QTimer::singleShot(0, &w, [&asked] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    w.openSessionFile(path);
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(w.bridge->rawCommands(), std::vector<std::string>{"set grid"});
    QVERIFY2(QString::fromStdString(f.plotLines()).contains(plotted), f.plotLines().c_str());
}

void sessionTest::damagedSessionLeavesTheFormAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    sessionScript unknown;
    unknown.form = {{"function", "x"}, {"colour", "red"}};
    sessionScript refused;
    refused.form = {{"title", "t"}, {"fileStyle", "sparkles"}};
    const std::string good = refused.text(composition());
    QTest::newRow("empty") << QByteArray() << "line 1: the file is empty";
    QTest::newRow("otherProgram") << QByteArray("#!/bin/sh\nrm -rf x\n") << "line 1: this is not a Tabor session";
    QTest::newRow("unknownSetting") << QByteArray::fromStdString(unknown.text(composition()))
                                    << "line 5: colour is not a setting of the form";
    QTest::newRow("valueThePartRefuses") << QByteArray::fromStdString(good)
                                         << "line 5: the form cannot take this value of fileStyle.";
    QTest::newRow("truncated") << QByteArray::fromStdString(good.substr(0, good.size() - 10))
                               << "line 8: the session ends before its end line";
    QTest::newRow("laterFormat") << QByteArray::fromStdString("# Tabor session, format 7" + good.substr(good.find('\n')))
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
    f.window->LineEdit_14->setText("mine");
    f.window->findChild<QAction *>("fileStyleDotsAction")->trigger();
    const QStringList before = plotPart(*f.window);
    f.window->openSessionFile(path);
    QCOMPARE(plotPart(*f.window), before);
    QVERIFY(consoleOf(*f.window)->isVisible());
    QVERIFY2(consoleOf(*f.window)->text().contains(path + ", " + said), qPrintable(consoleOf(*f.window)->text()));
    QCOMPARE(f.piped(), std::string());
    QVERIFY(recentItems(*f.window).isEmpty());
}

void sessionTest::recentSessionsNewestFirstAndMissingOnesGo()
{
    QTemporaryDir folder;
    auto named = [&folder](int i) { return folder.path() + QString("/s&%1.gp").arg(i); };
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
        QCOMPARE(recentItems(*f.window), shown({9, 8, 7, 6, 5, 4, 3, 2}));
        QFile::remove(named(9));
        f.window->findChild<QAction *>("recentSession1Action")->trigger();
        QCOMPARE(recentItems(*f.window), shown({8, 7, 6, 5, 4, 3, 2}));
        QVERIFY(consoleOf(*f.window)->isVisible());
        QVERIFY(consoleOf(*f.window)->text().contains(named(9) + " is no longer there"));
        f.window->findChild<QAction *>("recentSession3Action")->trigger();
        QCOMPARE(recentItems(*f.window), shown({6, 8, 7, 5, 4, 3, 2}));
    }
    windowFixture next;
    QVERIFY(next.window->recentMenu->menuAction()->isEnabled());
    QCOMPARE(recentItems(*next.window), shown({6, 8, 7, 5, 4, 3, 2}));
}

TABOR_TEST_MAIN(sessionTest)
#include "sessionTest.moc"
