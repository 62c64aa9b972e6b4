// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the cache of converted copies has to say reaches the Messages
// window: a cache folder that is not safe to write to is refused, named
// with why, and the file is plotted as it is.
#include "convertedCopies.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "taborMain.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class cacheMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void anUnsafeCacheIsRefusedInTheMessagesWindow();
};

void cacheMessagesTest::anUnsafeCacheIsRefusedInTheMessagesWindow()
{
    QTemporaryDir dir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
    const QString copies = convertedCopies::folder();
    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(QFileInfo(copies).path()));
    QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(copies).constData()), 0);
    const QString path = dir.filePath("mac.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("t v\r1 2\r2 4\r") == 12);
    file.close();

    windowFixture f;
    taborMain &w = *f.window;
    chooseFile(path);
    w.findChild<QAction *>("fileOpenAction")->trigger();
    const QString plot = QString::fromStdString(f.plotLines());
    QVERIFY2(plot.contains("plot '" + path + "'"), qPrintable(plot));
    auto *console = w.findChild<messageConsole *>();
    QTRY_VERIFY(console->isVisible());
    const QString said = console->text();
    QVERIFY2(said.contains("The cache folder " + copies + " is a symbolic link."), qPrintable(said));
    QVERIFY2(said.contains("plotted as they are"), qPrintable(said));
    QVERIFY2(said.contains("no copy could be written, and is plotted as it is"), qPrintable(said));
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(cacheMessagesTest)
#include "cacheMessagesTest.moc"
