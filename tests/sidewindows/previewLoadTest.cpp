// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's gnuplot on the real gnuplot, as the window runs it: the
// files that replayed loads name are read off the window's thread, only
// when they are small regular files; a render that does not end is
// abandoned; a gnuplot the sandbox cannot hold is said once.
#include "gnuBridge.h"
#include "gnuplotSandbox.h"
#include "loadedFile.h"
#include "previewWindow.h"
#include "standInGnuplot.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "quickTry.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

class previewLoadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aLoadOfWhatIsNoSmallFileIsLeftOut_data();
    void aLoadOfWhatIsNoSmallFileIsLeftOut();
    void theWindowAnswersWhileALoadIsRead();
    void aRenderThatDoesNotEndIsAbandoned();
    void aGnuplotOutsideTheSandboxIsToldOnce();

private:
    struct fixture {
        fixture();
        // Shows the preview and waits for its first render to end.
        bool open();
        void setFunction(const std::string &function);

        QTemporaryDir dir{QDir::tempPath() + "/XXXXXX"};
        QWidget form;
        QList<QLineEdit *> ranges;
        std::ostringstream echo;
        gnuBridge bridge;
        previewWindow *preview = nullptr;
        std::unique_ptr<QSignalSpy> rendered;
        std::unique_ptr<QSignalSpy> unsandboxed;
    };
    std::unique_ptr<fixture> f;
};

namespace {

// A process and all it started, read from /proc.
QList<pid_t> withDescendants(pid_t root)
{
    QList<pid_t> found{root};
    for (qsizetype i = 0; i < found.size(); ++i) {
        QFile children(QString("/proc/%1/task/%1/children").arg(found[i]));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray &child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    found << pid_t(child.trimmed().toInt());
    }
    return found;
}

} // namespace

previewLoadTest::fixture::fixture()
{
    for (int i = 0; i < 4; ++i)
        ranges << new QLineEdit(&form);
    // Never opened: the user's gnuplot gets nothing, the loads are only given.
    bridge.setEchoStream(echo);
    setFunction("sin(x)");
    preview = new previewWindow(
        &form, &bridge, ranges, [this](const gnuBridge::layoutReader &read) { return bridge.settingsToPlot(read); },
        &form);
    // The same rest after a change, shorter.
    preview->setPause(20);
    rendered = std::make_unique<QSignalSpy>(preview, &previewWindow::rendered);
    unsandboxed = std::make_unique<QSignalSpy>(preview, &previewWindow::unsandboxed);
}

bool previewLoadTest::fixture::open()
{
    form.show();
    preview->open();
    return rendered->wait(20000);
}

void previewLoadTest::fixture::setFunction(const std::string &function)
{
    plotSettings s = plotSettings::defaults();
    s.plotFunction = function;
    s.plotFuncFlag = 1;
    bridge.setSettings(s);
}

void previewLoadTest::init()
{
    QVERIFY2(testGnuplot::installed(), "no gnuplot to test against");
    gnuplotConnection::setDefaultGraces({});
    f = std::make_unique<fixture>();
    QVERIFY(f->dir.isValid());
}

void previewLoadTest::cleanup() { f.reset(); }

void previewLoadTest::aLoadOfWhatIsNoSmallFileIsLeftOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("namedPipe") << "fifo" << true;
    QTest::newRow("endlessDevice") << "/dev/zero" << true;
    QTest::newRow("twoMiB") << "big.gp" << true;
    QTest::newRow("linkToASmallFile") << "link.gp" << false;
}

void previewLoadTest::aLoadOfWhatIsNoSmallFileIsLeftOut()
{
    QFETCH(QString, file);
    QFETCH(bool, leftOut);
    QVERIFY(mkfifo(f->dir.filePath("fifo").toLocal8Bit().constData(), 0600) == 0);
    QFile big(f->dir.filePath("big.gp"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Commands the preview would keep, were the file small.
    const QByteArray grid = "set grid\n";
    for (int i = 0; i < (2 << 20) / grid.size(); ++i)
        big.write(grid);
    big.close();
    QFile small(f->dir.filePath("small.gp"));
    QVERIFY(small.open(QIODevice::WriteOnly));
    small.write(grid);
    small.close();
    QVERIFY(QFile::link(small.fileName(), f->dir.filePath("link.gp")));

    const QString path = file.startsWith('/') ? file : f->dir.filePath(file);
    const QString load = "load '" + path + "'";
    f->bridge.doRawCommand(load.toStdString());
    QVERIFY(f->open());
    // The render ended with a picture, not with the watchdog.
    QCOMPARE(f->preview->complaint(), QString());
    QVERIFY(!f->preview->picture().isNull());
    auto *notice = f->preview->findChild<QLabel *>("previewNotice");
    QCOMPARE(notice->isVisible(), leftOut);
    QCOMPARE(notice->text().contains(load), leftOut);
    QCOMPARE(f->unsandboxed->isEmpty(), !gnuplotSandbox::executablesFor(testGnuplot::path()).empty());
}

void previewLoadTest::theWindowAnswersWhileALoadIsRead()
{
    QFile small(f->dir.filePath("small.gp"));
    QVERIFY(small.open(QIODevice::WriteOnly));
    small.write("set grid\n");
    small.close();
    f->bridge.doRawCommand(("load '" + small.fileName() + "'").toStdString());
    // A read that waits until the test lets it go.
    struct gate {
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
        void let()
        {
            const std::lock_guard<std::mutex> held(lock);
            open = true;
            changed.notify_all();
        }
    };
    auto reads = std::make_shared<gate>();
    // Whatever happens, no read is left waiting.
    const std::unique_ptr<gate, void (*)(gate *)> letGo(reads.get(), [](gate *g) { g->let(); });
    f->preview->setLoadReader([reads](const std::string &path) {
        std::unique_lock<std::mutex> held(reads->lock);
        reads->entered = true;
        reads->changed.notify_all();
        reads->changed.wait(held, [&] { return reads->open; });
        return loadedFile::read(path);
    });
    f->form.show();
    f->preview->open();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const std::lock_guard<std::mutex> held(reads->lock);
            return reads->entered;
        }(),
        20000);
    // While the read waits, the window's events go on.
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QTest::keyClicks(f->ranges[0], "-3");
    QCOMPARE(f->ranges[0]->text(), QString("-3"));
    QVERIFY(f->rendered->isEmpty());
    reads->let();
    QVERIFY(f->rendered->wait(20000));
    QCOMPARE(f->preview->complaint(), QString());
    QVERIFY(!f->preview->picture().isNull());
}

void previewLoadTest::aRenderThatDoesNotEndIsAbandoned()
{
    QCOMPARE(previewWindow::longestRenderMs, 2000);
    // The same patience, shorter, and the abandoned gnuplot, still busy
    // when the test ends, is not waited for as long as a user's.
    f->preview->setLongestRender(300);
    gnuplotConnection::setDefaultGraces({100, 100});
    f->setFunction("sum [i=1:100000000] sin(i*x)");
    QVERIFY(f->open());
    QCOMPARE(f->preview->complaint(),
             QString("The preview's gnuplot did not finish the picture in 0.3 s and was replaced."));
    QCOMPARE(f->preview->gnuplotProcess(), pid_t(-1));
    // The next picture comes from a new gnuplot.
    f->preview->setLongestRender(previewWindow::longestRenderMs);
    f->setFunction("sin(x)");
    f->preview->changed();
    QVERIFY(f->rendered->wait(20000));
    QCOMPARE(f->preview->complaint(), QString());
    QVERIFY(!f->preview->picture().isNull());
    QVERIFY(f->preview->gnuplotProcess() > 0);
}

void previewLoadTest::aGnuplotOutsideTheSandboxIsToldOnce()
{
    // A script on PATH that runs the real gnuplot: it could run anything.
    f.reset();
    const standInGnuplot script{standInGnuplot::realHeard{}};
    f = std::make_unique<fixture>();
    QVERIFY(f->open());
    QCOMPARE(f->preview->complaint(), QString());
    QCOMPARE(f->unsandboxed->size(), 1);
    const QString said = f->unsandboxed->first().first().toString();
    if (gnuplotSandbox::available())
        QVERIFY2(said.contains(QString::fromStdString(gnuplotConnection::find("gnuplot"))), qPrintable(said));
    // A gnuplot that ended is replaced by one that is not told again.
    const pid_t first = f->preview->gnuplotProcess();
    QVERIFY(first > 0);
    for (const pid_t pid : withDescendants(first))
        ::kill(pid, SIGKILL);
    QVERIFY(f->rendered->wait(20000));
    f->preview->changed();
    QVERIFY(f->rendered->wait(20000));
    QCOMPARE(f->preview->complaint(), QString());
    QVERIFY(f->preview->gnuplotProcess() > 0);
    QVERIFY(f->preview->gnuplotProcess() != first);
    QCOMPARE(f->unsandboxed->size(), 1);
}

TABOR_TEST_MAIN(previewLoadTest)
#include "previewLoadTest.moc"
