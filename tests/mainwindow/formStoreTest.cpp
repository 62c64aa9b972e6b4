// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form kept in the settings at the end of a run and restored at the
// next start, and File > New.
#include "formFiller.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "taborMain.h"
#include "testHome.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Checks that what a window's form holds passes through the settings file into the next window,
// and what is left of it when that file is damaged or absent. A test makes one windowFixture,
// changes its form, ends the run with endRun() and compares what a second fixture shows. The
// settings file is the one thing the two windows share, so init() deletes it first and no test
// depends on the one before it. The last test stays within one window and follows File > New back
// to the form as built.
class formStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyPartComesBackExactly_data();
    void everyPartComesBackExactly();
    void damagedSettingsLeaveTheRestOfTheForm_data();
    void damagedSettingsLeaveTheRestOfTheForm();
    void aFirstStartSaysNothing();
    void newReturnsToTheBuiltFormAndResetsGnuplot();
};

namespace {

messageConsole *consoleOf(const taborMain &w) { return w.findChild<messageConsole *>("MessageConsole"); }

} // namespace

// Qt Test runs this before each test function and again before each data row. The result is
// ignored because a file that is not there is as good as a removed one.
void formStoreTest::init() { QFile::remove(testHome::settingsFile()); }

void formStoreTest::everyPartComesBackExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "sin(x)";
    QTest::newRow("quotes") << "it's \"quoted\" 'twice'";
    QTest::newRow("lineBreaks") << "two\nlines\r\nand a tab\t";
    QTest::newRow("trailingBackslash") << "ends in a backslash \\";
    // 32767 characters is the default maximum length of a QLineEdit, so this fills one to its
    // limit.
    QTest::newRow("longest") << QString(32767, 'w');
    // The last four bytes are one character outside the 16-bit range, which QString holds as a
    // surrogate pair; both halves have to come back.
    QTest::newRow("unicode") << QString::fromUtf8("Grüße ∑ \xF0\x9F\x98\x80");
    // Brackets, equals sign, semicolon and commas all mean something in an INI file, so they must
    // be escaped or quoted to return as text.
    QTest::newRow("iniLook") << "[form]\nkey=value ; #comment, a, b";
}

void formStoreTest::everyPartComesBackExactly()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    QStringList before;
    std::string lastPlot;
    {
        windowFixture f;
        fillEveryPart(*f.window, text, folder.path());
        before = describeForm(*f.window);
        lastPlot = f.plotLines();
        f.window->endRun();
    }
    // Without this the comparison below would also pass if the text had never reached the form.
    // Only the longest row is shortened by left(); the other texts are looked for whole.
    QVERIFY(before.join('\n').contains(text.left(32765)));
    windowFixture f;
    QCOMPARE(describeForm(*f.window), before);
    QVERIFY(consoleOf(*f.window)->text().contains("The form of the last run was restored."));
    QVERIFY(!consoleOf(*f.window)->isVisible());
    // Restoring the form must send gnuplot nothing by itself, so this is checked ahead of
    // plotLines().
    QCOMPARE(f.piped(), std::string());
    QCOMPARE(f.plotLines(), lastPlot);
}

void formStoreTest::damagedSettingsLeaveTheRestOfTheForm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("leftOut");
    QByteArray binary;
    // 7919 is odd, so the products run through all 256 byte values before repeating: 0, 239, 222
    // and so on, each value 16 times in 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 256);
    QTest::newRow("binaryGarbage") << binary << ""
                                   << "";
    QTest::newRow("notSettings") << QByteArray("{{{ \"json\": [1, 2 }\n\\\\\\\n[[[[") << ""
                                 << "";
    // The keys in the last column stand in the order the message must name them, since the test
    // looks for the list as one string.
    QTest::newRow("unusableValues") << QByteArray("[form]\nplotFile=2\nfileStyle=nonsense\nterminalItem=vt100\n"
                                                  "windowPosition=left\ntitle=kept\n")
                                    << "kept"
                                    << "plotFile, fileStyle, terminalItem, windowPosition";
    // QSettings reads an unquoted comma as a list separator, so function arrives as two strings,
    // while the quoted title stays one.
    QTest::newRow("aListWhereATextBelongs") << QByteArray("[form]\nfunction=a, b\ntitle=\"kept, too\"\n") << "kept, too"
                                            << "function";
    QTest::newRow("variantGarbage") << QByteArray("[form]\ntitle=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\n") << ""
                                    << "title";
    QTest::newRow("cutShort") << QByteArray("[form]\ntitle=\"unfinished") << ""
                              << "";
}

void formStoreTest::damagedSettingsLeaveTheRestOfTheForm()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QString, leftOut);
    // QFile creates the file but not its folder, and init() removes only the file.
    QDir().mkpath(QFileInfo(testHome::settingsFile()).path());
    QFile file(testHome::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    windowFixture f;
    QVERIFY(f.window->gnuplotStarted());
    // Only as many characters as the row expects are compared, so a row with an empty title
    // accepts whatever text the field has.
    QCOMPARE(f.window->LineEdit_14->text().left(title.size()), title);
    QCOMPARE(f.window->CheckBox_1->isChecked(), false);
    QCOMPARE(windowFixture::checkedItems(f.window->fileStyleMenu), QStringList{"&Points"});
    QCOMPARE(f.window->Label_20->text(), QString("x11"));
    const QString messages = consoleOf(*f.window)->text();
    if (!leftOut.isEmpty())
        QVERIFY2(messages.contains("left out: " + leftOut + "."), qPrintable(messages));
    QCOMPARE(f.piped(), std::string());
    // The next end of the run writes a good file in its place.
    f.window->LineEdit_14->setText("after");
    f.window->endRun();
    windowFixture next;
    QCOMPARE(next.window->LineEdit_14->text(), QString("after"));
    QVERIFY(!consoleOf(*next.window)->text().contains("left out"));
}

void formStoreTest::aFirstStartSaysNothing()
{
    windowFixture f;
    QCOMPARE(consoleOf(*f.window)->text(), QString());
    QCOMPARE(f.window->Label_2->text(), QString("none"));
}

void formStoreTest::newReturnsToTheBuiltFormAndResetsGnuplot()
{
    QTemporaryDir folder;
    windowFixture f;
    f.window->move(200, 100);
    QStringList built = describeForm(*f.window);
    fillEveryPart(*f.window, "filled", folder.path());
    f.window->move(200, 100);
    f.window->bridge->doRawCommand("set grid");
    f.plotLines();
    QVERIFY(describeForm(*f.window) != built);
    // Marks the end of what was sent so far, so that the substr() below holds only what File > New
    // sends.
    const size_t before = f.piped().size();
    f.window->findChild<QAction *>("fileNewAction")->trigger();
    QCOMPARE(describeForm(*f.window), built);
    QCOMPARE(f.piped().substr(before), std::string("reset\n"));
    QVERIFY(f.window->bridge->rawCommands().empty());
    QCOMPARE(f.window->bridge->settingsInForce().plotFunction, std::string());
}

TABOR_TEST_MAIN(formStoreTest)
#include "formStoreTest.moc"
