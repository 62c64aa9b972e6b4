// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven as a user would, with Debian's gnuplot behind it.
#include "gnuBridge.h"
#include "modalHelper.h"
#include "pbmImage.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

// Drives the main window through its menus, fields and dialogs, has gnuplot plot to a file, and
// judges the file by its content. Before a test runs, init makes a new temporary folder and a
// standInGnuplot with its real tag, so the runs share no output. A test fills in the form, then
// hands over to plotTo, which chooses the output, presses the button and closes the pipe. The
// error text it returns has to be empty before the file is read.
class realGnuplotWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileAndFunctionToAFileTerminal_data();
    void fileAndFunctionToAFileTerminal();
    void pbmDefaultsGiveTheirCanvas();
    void postscriptDefaultsStayOnThePage();

private:
    // Plots with the window's current settings to path and waits for
    // gnuplot to finish; returns gnuplot's standard error, or why it
    // did not plot.
    std::string plotTo(taborMain &w, const QString &path);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<standInGnuplot> gnuplot;
    std::ostringstream echo;
};

void realGnuplotWindowTest::init()
{
    // A failure here makes Qt Test pass over the test function itself, so the tests below need no
    // check of their own.
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    dir = std::make_unique<QTemporaryDir>();
    gnuplot = std::make_unique<standInGnuplot>(standInGnuplot::real{});
}

std::string realGnuplotWindowTest::plotTo(taborMain &w, const QString &path)
{
    // The stream is a member, so it outlives the window, which is local to the test.
    w.bridge->setEchoStream(echo);
    // The answer to the file dialog is arranged before getOutput opens it, because a modal dialog
    // holds up the code that follows.
    chooseFile(path);
    w.getOutput();
    if (!modalHelperActed())
        return "the output was not chosen";
    w.findChild<QPushButton *>("PushButton_1")->click();
    // The pipe is closed before the errors are read, so that complaints about the last commands
    // are in them.
    w.bridge->closeGnuPipe();
    return gnuplot->errors();
}

void realGnuplotWindowTest::fileAndFunctionToAFileTerminal_data()
{
    QTest::addColumn<QString>("terminal");
    // An empty mode means that the terminal's menu item opens no dialog; otherwise it is the word
    // to choose there.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("fig") << "fig"
                         << "" << QByteArray("#FIG");
    QTest::newRow("postscript") << "postscript"
                                << "landscape" << QByteArray("%!PS-Adobe");
}

void realGnuplotWindowTest::fileAndFunctionToAFileTerminal()
{
    QFETCH(QString, terminal);
    QFETCH(QString, mode);
    QFETCH(QByteArray, magic);
    taborMain w;
    // The apostrophe and the space make the plot command depend on right quoting of the file name.
    const QString data = dir->filePath("it's data.dat");
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1 1\n2 4\n3 9\n4 16\n");
    file.close();
    chooseFile(data);
    w.dataFileOpen();
    QVERIFY(modalHelperActed());
    w.CheckBox_2->setChecked(true);
    QTest::keyClicks(w.LineEdit_1, "x**2");
    QTest::keyClicks(w.LineEdit_7, "Time");
    QTest::keyClicks(w.LineEdit_16, "-1");
    QTest::keyClicks(w.LineEdit_14, "Squares");
    w.fileLinesPointsId->trigger();
    auto *item = w.findChild<QAction *>(windowFixture::terminalItemName(terminal));
    QVERIFY(item);
    if (!mode.isEmpty()) {
        whenModal([mode](QWidget *modal) {
            auto *modes = modal->findChild<QComboBox *>("ComboBox_1");
            QVERIFY(modes);
            modes->setCurrentIndex(modes->findText(mode));
            // findText gives -1 for a word that is not in the list, which would clear the choice;
            // the comparison catches that.
            QCOMPARE(modes->currentText(), mode);
            modal->findChild<QPushButton *>("PushButton_1")->click();
        });
    }
    item->trigger();
    if (!mode.isEmpty())
        QVERIFY(modalHelperActed());
    QVERIFY(w.Label_20->text().startsWith(terminal));

    const QString output = dir->filePath("plot.out");
    QCOMPARE(plotTo(w, output), std::string());
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    QVERIFY2(content.startsWith(magic), content.left(40).constData());
    QVERIFY(content.contains("Squares"));
}

void realGnuplotWindowTest::pbmDefaultsGiveTheirCanvas()
{
    taborMain w;
    pressInModal("PushButton_1");
    w.termPbmId->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_20->text(), QString("pbm small monochrome size 640,480"));
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("sin(x)");
    const QString output = dir->filePath("plot.pbm");
    QCOMPARE(plotTo(w, output), std::string());
    const pbmImage image(output.toStdString());
    QVERIFY(image.valid());
    QCOMPARE(image.width(), 640);
    QCOMPARE(image.height(), 480);
    // The canvas has 640 * 480 = 307200 pixels, so a blank image fails while a thin curve with its
    // axes is enough.
    QVERIFY(image.inkedPixels() > 2000);
}

void realGnuplotWindowTest::postscriptDefaultsStayOnThePage()
{
    taborMain w;
    pressInModal("PushButton_1");
    w.termPostscriptId->trigger();
    QVERIFY(modalHelperActed());
    QCOMPARE(w.Label_20->text(), QString("postscript default"));
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("cos(x)");
    const QString output = dir->filePath("plot.ps");
    QCOMPARE(plotTo(w, output), std::string());
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(written.readAll());
    // The sign is part of the pattern so that a box such as "-5 50 400 300" is matched whole and
    // then fails on its range, instead of not being found.
    const QRegularExpressionMatch box =
        QRegularExpression("%%BoundingBox: (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)").match(content);
    QVERIFY(box.hasMatch());
    for (int i = 1; i <= 4; ++i) {
        const int coordinate = box.captured(i).toInt();
        QVERIFY2(coordinate >= 0 && coordinate <= 800, qPrintable(box.captured(0)));
    }
}

QTEST_MAIN(realGnuplotWindowTest)
#include "realGnuplotWindowTest.moc"
