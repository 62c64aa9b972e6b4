// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each way out keeps the form: the next start shows it again and its
// first Plot sends what the last Plot before the end sent. After Quit
// and SIGTERM Qt runs no further event loop in the process, so CTest runs
// each way in a process of its own; the next start is a second window in
// that process, as the next run of the program would build it.
#include "formFiller.h"
#include "gnuBridge.h"
#include "taborMain.h"
#include "testHome.h"
#include "windowFixture.h"

#include <QPushButton>
#include <QtTest>

#include <csignal>

class waysOutTest : public QObject
{
    Q_OBJECT

private slots:
    void theNextStartShowsTheSameForm_data();
    void theNextStartShowsTheSameForm();
};

void waysOutTest::theNextStartShowsTheSameForm_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"quit", "escape", "close", "sigterm"})
        QTest::newRow(way) << way;
}

void waysOutTest::theNextStartShowsTheSameForm()
{
    QFETCH(QString, way);
    QTemporaryDir folder;
    QStringList before;
    std::string lastPlot;
    {
        windowFixture f;
        taborMain &w = *f.window;
        fillEveryPart(w, "it's \"all\" here \\", folder.path());
        before = describeForm(w);
        lastPlot = f.plotLines();
        QVERIFY(lastPlot.find("splot") != std::string::npos);
        QTimer::singleShot(0, &w, [&w, way] {
            if (way == "quit")
                w.findChild<QPushButton *>("PushButton_3")->click();
            else if (way == "escape")
                QTest::keyClick(&w, Qt::Key_Escape);
            else if (way == "close")
                w.close();
            else
                raise(SIGTERM);
        });
        // main() calls endRun() after this too; the way out must not need it.
        w.exec();
    }
    windowFixture next;
    QCOMPARE(describeForm(*next.window), before);
    QCOMPARE(next.plotLines(), lastPlot);
}

TABOR_TEST_MAIN(waysOutTest)
#include "waysOutTest.moc"
