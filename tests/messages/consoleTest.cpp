// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console of the conversation with gnuplot.
#include "gnuBridge.h"
#include "messageConsole.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <sstream>
#include <utility>

// Some tests hand text straight to add(), where the result is there at once; others go through the
// bridge to a real gnuplot, whose answers come with the event loop and need polling checks. Both
// read the console back with shown().
class consoleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsHiddenAndOpensFromTheMenu();
    void showsTheConversationInStandardOutputsOrder();
    void keepsTheLastTenThousandLines_data();
    void keepsTheLastTenThousandLines();
    void longLineKeepsItsStartAndTellsWhatIsLeftOut_data();
    void longLineKeepsItsStartAndTellsWhatIsLeftOut();
    void clearEmptiesIt();
    void controlCharactersAreShownAsEscapes_data();
    void controlCharactersAreShownAsEscapes();
    void gnuplotsControlCharacterIsShownAsAnEscape();
    void taborsOwnMarkerLinesAreLeftOut_data();
    void taborsOwnMarkerLinesAreLeftOut();
    void longLinesWrap();
    void gnuplotsComplaintOpensIt();
    void answerOfAPrintIsShown();
    void quitGnuplotThenPlotStartsANewOne();
    void gnuplotThatNeverReadsLeavesTheWindowWorking();

private:
    // What the console shows once it is open; the lines it kept while
    // it was hidden must be just those.
    static QString shown(const taborMain &w)
    {
        // This opens the console and leaves it open, so a test of whether it opens by itself must
        // ask isVisible() first. A difference between view and lines is only a warning here,
        // because QVERIFY cannot be used in a function that returns a value; init() makes the
        // warning a failure.
        auto *console = w.findChild<messageConsole *>();
        if (!console->isVisible()) {
            const QString kept = console->text();
            console->show();
            if (view(w)->toPlainText() != kept)
                qWarning("the view and the console's lines differ");
        }
        // One turn of the event loop takes in what gnuplot has written so far, so repeated calls
        // from a QTRY check see the conversation grow.
        QCoreApplication::processEvents();
        // The view, with what came during that turn.
        return console->text();
    }
    // The view need not exist before the console is first shown, so callers open the console
    // first.
    static QPlainTextEdit *view(const taborMain &w) { return w.findChild<QPlainTextEdit *>("MessageView"); }
    static messageConsole *consoleOf(const taborMain &w) { return w.findChild<messageConsole *>(); }
};

namespace {

// A main window on the given gnuplot, its echo kept in a string.
struct echoingWindow {
    template <class... GnuplotArguments>
    explicit echoingWindow(GnuplotArguments &&...arguments) : gnuplot(std::forward<GnuplotArguments>(arguments)...)
    {
        w.bridge->setEchoStream(echo);
    }
    // A gnuplot that never ends by itself is ended first, so that the
    // window's end, which waits for gnuplot, does not wait on it.
    ~echoingWindow() { gnuplot.stop(); }
    standInGnuplot gnuplot;
    taborMain w;
    std::ostringstream echo;
};

// Debian's gnuplot itself, standard error and all.
const std::string realBody = "exec " + testGnuplot::shellWord() + "\n";
// exec puts gnuplot in the shell's place, so the exit status is gnuplot's own, which the test of
// "quit" depends on.
const std::string realAnswer = "exec " + testGnuplot::shellWord() + " \"$@\"";

// This only switches the function on. An option that a test set before, such as the data file,
// stays on.
void plotFunction(taborMain &w, const QString &function)
{
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText(function);
    w.findChild<QPushButton *>("PushButton_1")->click();
}

// The whole text is compared, the & of the shortcut included. Without a match the result is null,
// so a caller must check it before use.
QAction *fileItem(const taborMain &w, const QString &text)
{
    for (QAction *item : w.fileMenu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

} // namespace

// The setting holds for one test, so it is made anew before each. The text must match the warning
// in shown() word for word.
void consoleTest::init() { QTest::failOnWarning("the view and the console's lines differ"); }

void consoleTest::startsHiddenAndOpensFromTheMenu()
{
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    QVERIFY(console);
    QCOMPARE(console->windowTitle(), QString("Tabor Messages"));
    QCOMPARE(console->parentWidget(), &w);
    QVERIFY(!console->isModal());
    QVERIFY(!console->isVisible());
    QAction *messages = fileItem(w, "&Messages");
    QVERIFY(messages);
    // The place is counted from 0, and separators count too, since they are actions of the menu.
    QCOMPARE(w.fileMenu->actions().indexOf(messages), 6);
    messages->trigger();
    QVERIFY(console->isVisible());
    QVERIFY(w.findChild<QPlainTextEdit *>("MessageView")->isReadOnly());
    const QFontMetrics metrics(w.findChild<QPlainTextEdit *>("MessageView")->font());
    // Narrow and wide letters of equal width mean a fixed-pitch font, without which gnuplot's
    // caret would not stand below the right character.
    QCOMPARE(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));
    console->findChild<QPushButton *>("CloseButton")->click();
    QVERIFY(!console->isVisible());
}

void consoleTest::showsTheConversationInStandardOutputsOrder()
{
    echoingWindow f;
    taborMain &w = f.w;
    w.LineEdit_16->setText("1");
    // The data file option is on with no file chosen, so a message of Tabor's own takes part in
    // the order as well.
    w.CheckBox_1->setChecked(true);
    plotFunction(w, "x");
    w.bridge->doRawCommand("set grid");
    w.bridge->doRawCommand("");
    // The console shows each line of standard output, without the final
    // line break.
    QString expected = QString::fromStdString(f.echo.str());
    expected.chop(1);
    QCOMPARE(shown(w), expected);
    QVERIFY(shown(w).contains("File option selected, but no file to plot!"));
}

void consoleTest::keepsTheLastTenThousandLines_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("neverShown") << false;
    QTest::newRow("shownBefore") << true;
}

void consoleTest::keepsTheLastTenThousandLines()
{
    QFETCH(bool, shownBefore);
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    if (shownBefore) {
        console->add(messageConsole::diagnostic, "line 0");
        QCOMPARE(shown(w), QString("line 0"));
        console->hide();
    }
    for (int i = 1; i <= messageConsole::keptLines + 50; ++i)
        console->add(messageConsole::diagnostic, QString("line %1\n").arg(i));
    const QStringList lines = shown(w).split('\n');
    QCOMPARE(lines.size(), messageConsole::keptLines);
    QCOMPARE(lines.first(), QString("line 51"));
    QCOMPARE(lines.last(), QString("line %1").arg(messageConsole::keptLines + 50));
}

void consoleTest::longLineKeepsItsStartAndTellsWhatIsLeftOut_data()
{
    QTest::addColumn<QStringList>("pieces");
    // What the open console shows after each piece but the last; when
    // empty, the console is first opened after the last piece.
    QTest::addColumn<QStringList>("between");
    QTest::addColumn<QString>("expected");
    // A line keeps at most 4096 bytes, counted in UTF-8, so 5000 signs leave out 904. The note
    // about the rest is not counted.
    const QString full(4096, '#');
    const QString third(3000, '#');
    QTest::newRow("whole") << QStringList{QString(5000, '#') + "\n", "next\n"} << QStringList()
                           << full + "… (904 bytes more)\nnext";
    QTest::newRow("justFits") << QStringList{full + "\n"} << QStringList() << full;
    QTest::newRow("inPieces") << QStringList{third, third, third + "\nnext"} << QStringList()
                              << full + "… (4904 bytes more)\nnext";
    // After two pieces 6000 bytes have come, 1904 too many; after three it is 9000, and 4904. The
    // note in the open view has to be replaced as the line grows, not added again.
    QTest::newRow("inPiecesWhileShown") << QStringList{third, third, third + "\nnext"}
                                        << QStringList{third, full + "… (1904 bytes more)"}
                                        << full + "… (4904 bytes more)\nnext";
    // Two bytes a character: 2048 of them fit, the other 952 are 1904 bytes.
    QTest::newRow("twoByteCharacters") << QStringList{QString(3000, QChar(0xe9))} << QStringList()
                                       << QString(2048, QChar(0xe9)) + "… (1904 bytes more)";
    // A character is never split: its second byte would not fit.
    QTest::newRow("notSplit") << QStringList{QString(4095, '#') + QChar(0xe9) + "\n"} << QStringList()
                              << QString(4095, '#') + "… (2 bytes more)";
}

void consoleTest::longLineKeepsItsStartAndTellsWhatIsLeftOut()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, between);
    QFETCH(QString, expected);
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    // Pieces without a line break continue the same line. When between is empty, shown() is not
    // called in the loop, so the view first opens on the finished text.
    for (int i = 0; i < pieces.size(); ++i) {
        console->add(messageConsole::gnuplotOutput, pieces[i]);
        if (i < between.size())
            QCOMPARE(shown(w), between[i]);
    }
    QCOMPARE(shown(w), expected);
}

void consoleTest::clearEmptiesIt()
{
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    console->add(messageConsole::gnuplotOutput, "half a li");
    QCOMPARE(shown(w), QString("half a li"));
    console->add(messageConsole::gnuplotOutput, "ne\nnext");
    QCOMPARE(shown(w), QString("half a line\nnext"));
    // "next" is still an unfinished line when Clear is pressed. What is added afterwards must
    // start afresh and not continue it.
    console->findChild<QPushButton *>("ClearButton")->click();
    QCOMPARE(shown(w), QString());
    console->add(messageConsole::sentLine, "set grid\n");
    QCOMPARE(shown(w), QString("set grid"));
    // The next line comes while the view exists but is hidden; shown() then opens it and compares
    // it with the kept lines.
    console->hide();
    console->add(messageConsole::sentLine, "replot\n");
    QCOMPARE(shown(w), QString("set grid\nreplot"));
}

void consoleTest::controlCharactersAreShownAsEscapes_data()
{
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("expected");
    // The letter after ^ is the character's code with bit 0x40 flipped: 0x07 gives G, 0x1b gives [
    // and 0x7f gives ?. From 0x80 to 0x9f, M- goes before the form of the code less 0x80, so 0x85
    // becomes M-^E.
    QTest::newRow("bell") << "bell\a\n"
                          << "bell^G";
    QTest::newRow("tabStays") << "a\tb\n"
                              << "a\tb";
    QTest::newRow("escapeSequence") << "\x1b[31mred\x1b[0m\n"
                                    << "^[[31mred^[[0m";
    QTest::newRow("carriageReturn") << "crlf\r\n"
                                    << "crlf^M";
    // The zero is added as a QChar, since a plain string literal would end at it.
    QTest::newRow("nul") << QString("a") + QChar(0) + "b\n"
                         << "a^@b";
    QTest::newRow("delete") << "del\x7f\n"
                            << "del^?";
    QTest::newRow("c1") << QString("next") + QChar(0x85) + "line\n"
                        << "nextM-^Eline";
    QTest::newRow("lettersStay") << "°C, é, ∑\n"
                                 << "°C, é, ∑";
}

void consoleTest::controlCharactersAreShownAsEscapes()
{
    QFETCH(QString, heard);
    QFETCH(QString, expected);
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    // Kept before the view exists, then shown; then added to the open view.
    console->add(messageConsole::gnuplotOutput, heard);
    QCOMPARE(shown(w), expected);
    console->add(messageConsole::gnuplotOutput, heard);
    QCOMPARE(shown(w), expected + "\n" + expected);
}

void consoleTest::gnuplotsControlCharacterIsShownAsAnEscape()
{
    echoingWindow f(realBody, realAnswer);
    taborMain &w = f.w;
    // gnuplot prints what it is given, control characters and all.
    w.bridge->doRawCommand("printerr \"bell\\007 and tab\\t.\"");
    // gnuplot turns \007 and \t inside double quotes into the characters themselves. The line
    // Tabor sent is in the console too, with its backslashes; the leading line break makes sure
    // that gnuplot's whole line is matched.
    QTRY_VERIFY(shown(w).endsWith("\nbell^G and tab\t."));
}

void consoleTest::taborsOwnMarkerLinesAreLeftOut_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("left");
    // A marker starts with printerr, then a quote of either kind, then "tabor-" in small letters.
    // The rows marked false each break one part of this.
    QTest::newRow("exportBegin") << "printerr 'tabor-export-begin 1'" << true;
    QTest::newRow("exportDone") << "printerr 'tabor-export-done 12'" << true;
    QTest::newRow("doubleQuotes") << "printerr \"tabor-busy 3\"" << true;
    QTest::newRow("usersPrinterr") << "printerr 'hello'" << false;
    QTest::newRow("printNotPrinterr") << "print 'tabor-export-done 1'" << false;
    QTest::newRow("notAtTheStart") << "set title \"printerr 'tabor-x'\"" << false;
    QTest::newRow("textNotStartingSo") << "printerr 'my tabor-export'" << false;
    QTest::newRow("capitalT") << "printerr 'Tabor-export-done 1'" << false;
}

void consoleTest::taborsOwnMarkerLinesAreLeftOut()
{
    QFETCH(QString, sent);
    QFETCH(bool, left);
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    console->add(messageConsole::sentLine, "set grid\n");
    console->add(messageConsole::sentLine, sent + "\n");
    console->add(messageConsole::sentLine, "replot\n");
    QCOMPARE(shown(w), left ? QString("set grid\nreplot") : "set grid\n" + sent + "\nreplot");
    QCOMPARE(messageConsole::isOwnMarker(sent), left);
    // Only what Tabor sent is left out: gnuplot's words stay as they are.
    console->add(messageConsole::gnuplotOutput, sent + "\n");
    QVERIFY(shown(w).endsWith("\n" + sent));
}

void consoleTest::longLinesWrap()
{
    standInGnuplot gnuplot;
    taborMain w;
    messageConsole *console = consoleOf(w);
    // Forty times 24 characters make 960, well below the 4096 bytes at which a line is cut.
    const QString words = QString("plot sin(x) with lines, ").repeated(40);
    const QString path = "/" + QString("folder").repeated(60) + "/data.csv";
    console->add(messageConsole::sentLine, words + "\n");
    console->add(messageConsole::gnuplotOutput, "Cannot find or open file \"" + path + "\"\n");
    console->show();
    // The lines are broken to the view's real width, so the window has to be on screen before they
    // are counted.
    QVERIFY(QTest::qWaitForWindowExposed(console));
    QPlainTextEdit *text = view(w);
    QTRY_COMPARE(text->document()->blockCount(), 2);
    // Nothing to scroll sideways: both lines, the one without blanks too,
    // are broken into several within the view's width.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    for (int i = 0; i < 2; ++i)
        QVERIFY(text->document()->findBlockByNumber(i).layout()->lineCount() > 1);
    // Wrapping belongs to the view alone: the console's text gains no line breaks from it.
    QCOMPARE(console->text(), words + "\nCannot find or open file \"" + path + "\"");
}

void consoleTest::gnuplotsComplaintOpensIt()
{
    echoingWindow f(realBody, realAnswer);
    taborMain &w = f.w;
    w.termFigId->trigger();
    QTemporaryDir dir;
    w.bridge->setOutput(dir.filePath("out.fig").toStdString());
    QVERIFY(!consoleOf(w)->isVisible());
    plotFunction(w, "sin(");
    // This comes before the first call of shown(), which would open the console itself.
    QTRY_VERIFY(consoleOf(w)->isVisible());
    // The prompt in front tells gnuplot's repetition of the line from the one that Tabor sent.
    QTRY_VERIFY(shown(w).contains("gnuplot> plot sin( with lines"));
    QVERIFY(shown(w).contains("plot sin( with lines\n"));
}

void consoleTest::answerOfAPrintIsShown()
{
    echoingWindow f(realBody, realAnswer);
    taborMain &w = f.w;
    w.bridge->doRawCommand("print 1+1");
    QTRY_VERIFY(consoleOf(w)->isVisible());
    QTRY_VERIFY(shown(w).endsWith("print 1+1\n2"));
}

void consoleTest::quitGnuplotThenPlotStartsANewOne()
{
    echoingWindow f(realBody, realAnswer);
    taborMain &w = f.w;
    w.bridge->doRawCommand("quit");
    QTRY_VERIFY(shown(w).contains("gnuplot ended with exit status 0."));
    QTemporaryDir dir;
    const QString output = dir.filePath("after.txt");
    w.termTableId->trigger();
    w.bridge->setTerminal("dumb");
    w.bridge->setOutput(output.toStdString());
    plotFunction(w, "x**2");
    // There is no polling here: the new gnuplot is started during the click, before plotFunction()
    // returns.
    QVERIFY(shown(w).contains("A new gnuplot was started"));
    // The file is read next without polling, so the test counts on gnuplot having finished when
    // this returns.
    w.bridge->closeGnuPipe();
    // The new gnuplot got the setting lines and the plot line: it drew.
    QFile drawn(output);
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    // The dumb terminal draws with characters, so the function's name in the key can be found as
    // plain text.
    QVERIFY(drawn.readAll().contains("x**2"));
}

void consoleTest::gnuplotThatNeverReadsLeavesTheWindowWorking()
{
    echoingWindow f(standInGnuplot::neverReading{});
    taborMain &w = f.w;
    // One mebibyte is far more than a pipe usually holds, 64 KiB on Linux, so the bulk of it has
    // to wait in Tabor. For gnuplot, a line that starts with # is a comment.
    w.bridge->doRawCommand(std::string(1 << 20, '#'));
    for (int i = 0; i < 3; ++i)
        plotFunction(w, "x");
    // What waits is said once, and nothing is dropped or cut.
    QCOMPARE(shown(w).count("bytes wait for gnuplot to read them."), 1);
    QVERIFY(!shown(w).contains("dropped"));
    // A plot line has 18 bytes with its line break, so more than 54 bytes must be waiting.
    QVERIFY(w.bridge->connection().pending() > 3 * std::string("plot x with lines\n").size());
    // The window goes on taking input.
    w.LineEdit_7->setText("still here");
    plotFunction(w, "y");
    // A sent line appears in the console even though this gnuplot never reads it, so the new label
    // shows up at once.
    QVERIFY(shown(w).contains("set xlabel 'still here' "));
}

QTEST_MAIN(consoleTest)
#include "consoleTest.moc"
