// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's complaints lead back to the field that caused them: with
// Debian's gnuplot for the faulty forms, with a stand-in that says what
// a test wants for what gnuplot could say but the form cannot provoke.
#include "curvesDialog.h"
#include "fieldMarks.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "quickTry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sys/stat.h>

namespace {

// A branch of the stand-ins' read loops: a work marker line is said on
// standard error, as gnuplot says it, after what runs first.
std::string answersMarkers(const std::string &first = std::string())
{
    // The text becomes a branch of a shell case, so the loop must read each line into l, and first
    // must end in "; " unless it is empty. The two expansions cut the command from the front and
    // the closing quote from the back: printerr 'tabor-busy 3' is said as tabor-busy 3.
    return "\"printerr 'tabor-\"*) " + first + "m=${l#\"printerr '\"}; echo \"${m%\"'\"}\" >&2;; ";
}

} // namespace

using fieldTexts = QList<QPair<QString, QString>>;

// The tests fill the form, press Plot and compare what the console says with which widgets carry a
// mark. gnuplot's answer arrives through the event loop, so the check that waits for it is a
// polling QTRY one, and plain checks follow once the answer is known to be in.
class complaintMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void faultyFieldIsMarkedAndNamed_data();
    void faultyFieldIsMarkedAndNamed();
    void editingTheFieldTakesTheMarkAway();
    void theFrameIsRedAndTheTextKeepsItsPalette();
    void complaintsThatLeadNowhereMarkNothing_data();
    void complaintsThatLeadNowhereMarkNothing();
    void aComplaintSplitAcrossTwoReadsMarksItsField();
    void aBurstOfTenThousandComplaintsLeavesTheWindowWorking();
    void aFaultyCurveIsNamedAndMarkedInTheCurvesList();

private:
    // A window whose gnuplot writes to Tabor's pipe of standard error.
    std::unique_ptr<taborMain> windowOn(const std::string &body);
    static QString console(taborMain &w);
    // The widgets of the form that carry a mark, by object name.
    static QStringList marked(taborMain &w);
    // click() emits its signal before it returns, so what Tabor does by itself on Plot is over by
    // then, while gnuplot's answer is still to come.
    static void plot(taborMain &w) { w.findChild<QPushButton *>("PushButton_1")->click(); }
    void writeFile(const QString &name, const QByteArray &content);

    // The window is a local variable of each test and so is destroyed before these three, which it
    // depends on while it runs.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<standInGnuplot> gnuplot;
    std::ostringstream echo;
};

void complaintMarksTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    gnuplot.reset();
    echo.str({});
}

std::unique_ptr<taborMain> complaintMarksTest::windowOn(const std::string &body)
{
    gnuplot = std::make_unique<standInGnuplot>(body, "exec " + testGnuplot::shellWord() + " \"$@\"");
    auto w = std::make_unique<taborMain>();
    w->bridge->setEchoStream(echo);
    w->bridge->setTerminal("pbm");
    // Plots go to a bitmap file in the test's directory, so no plot window opens. A test that
    // wants another terminal must set it after this call.
    w->bridge->setOutput(dir->filePath("out.pbm").toStdString());
    w->show();
    return w;
}

void complaintMarksTest::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The form's function is the first curve, so the two added here are curves 2 and 3, rows 1 and 2
// of the dialog's list. The dialog is opened three times: to see the mark, to edit it away, and to
// see that it stays away.
void complaintMarksTest::aFaultyCurveIsNamedAndMarkedInTheCurvesList()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    auto w = windowOn("exec " + testGnuplot::shellWord() + "\n");
    w->CheckBox_2->setChecked(true);
    w->LineEdit_1->setText("x");
    // This is a copy, so the added curves count only after setSettings(), which has to come before
    // Plot.
    plotSettings s = w->bridge->settings();
    plotCurve fine;
    fine.text = "2*x";
    plotCurve faulty;
    faulty.text = "cos(x";
    s.curves = {fine, faulty};
    w->bridge->setSettings(s);
    plot(*w);
    QTRY_VERIFY2(console(*w).contains("Curve 3 (cos(x): "), qPrintable(console(*w)));
    // No field of the form is blamed.
    QCOMPARE(marked(*w), QStringList());
    const QString mark = QString::fromUtf8("\u26a0");
    // The handler is set up before the action is triggered, because a modal dialog holds up
    // trigger() until it closes. That is why each handler ends by pressing a button.
    whenModal([mark](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->curveList->count(), 3);
        QVERIFY(!dialog->curveList->item(1)->text().startsWith(mark));
        QVERIFY2(dialog->curveList->item(2)->text().startsWith(mark), qPrintable(dialog->curveList->item(2)->text()));
        QVERIFY(!dialog->curveList->item(2)->toolTip().isEmpty());
        dialog->okButton->click();
    });
    w->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    // Still marked when it opens again, until the curve is edited.
    whenModal([mark](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->curveList->item(2)->text().startsWith(mark));
        dialog->curveList->setCurrentRow(2);
        // End puts the cursor behind "cos(x", so the typed bracket completes it. The mark has to
        // go at once, before OK is pressed; OK then keeps the text for the third opening.
        QTest::keyClick(dialog->functionEdit, Qt::Key_End);
        QTest::keyClicks(dialog->functionEdit, ")");
        QVERIFY(!dialog->curveList->item(2)->text().startsWith(mark));
        dialog->okButton->click();
    });
    w->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
    whenModal([mark](QWidget *modal) {
        auto *dialog = qobject_cast<curvesDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(!dialog->curveList->item(2)->text().startsWith(mark));
        QVERIFY(dialog->curveList->item(2)->text().startsWith("cos(x)"));
        dialog->cancelButton->click();
    });
    w->findChild<QAction *>("optionsCurvesAction")->trigger();
    QVERIFY(modalHelperActed());
}

QString complaintMarksTest::console(taborMain &w) { return w.findChild<messageConsole *>("MessageConsole")->text(); }

// markOn() gives the complaint's text, empty for a widget without a mark. The search covers all
// descendants of the window, so a mark on a wrong widget shows up as an extra name and fails the
// comparison.
QStringList complaintMarksTest::marked(taborMain &w)
{
    QStringList names;
    for (QWidget *widget : w.findChildren<QWidget *>())
        if (!fieldMarks::markOn(widget).isEmpty())
            names << widget->objectName();
    return names;
}

// The test runs once for each row. Values are matched to columns by position, so what is streamed
// into a row must follow the order of the addColumn() calls.
void complaintMarksTest::faultyFieldIsMarkedAndNamed_data()
{
    QTest::addColumn<fieldTexts>("fields");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QString>("marked"); // empty: the field has no widget in the main window
    QTest::addColumn<QString>("named");
    auto row = [](const char *name, const fieldTexts &fields, const char *marked, const char *named,
                  const char *terminal = "pbm") {
        QTest::newRow(name) << fields << QString(terminal) << QString(marked) << QString(named);
    };
    row("function", {{"LineEdit_1", "sin("}}, "LineEdit_1", "Function: ')' expected");
    row("xStart", {{"LineEdit_1", "x"}, {"LineEdit_3", ")"}, {"LineEdit_4", "1"}}, "LineEdit_3",
        "X range start: invalid expression");
    // The same stray bracket gives two complaints. At the start of a range no expression has
    // begun, so it is invalid; in "[0:1)]" the 1 is already a whole expression, and gnuplot wants
    // the square bracket next.
    row("xEnd", {{"LineEdit_1", "x"}, {"LineEdit_3", "0"}, {"LineEdit_4", "1)"}}, "LineEdit_4",
        "X range end: ']' expected");
    row("yStart", {{"LineEdit_1", "x"}, {"LineEdit_9", ")"}, {"LineEdit_10", "1"}}, "LineEdit_9",
        "Y range start: invalid expression");
    row("yEnd", {{"LineEdit_1", "x"}, {"LineEdit_9", "0"}, {"LineEdit_10", "1)"}}, "LineEdit_10",
        "Y range end: ']' expected");
    row("zStart", {{"LineEdit_1", "x"}, {"LineEdit_12", ")"}, {"LineEdit_13", "1"}}, "LineEdit_12",
        "Z range start: invalid expression");
    row("zEnd", {{"LineEdit_1", "x"}, {"LineEdit_12", "0"}, {"LineEdit_13", "1)"}}, "LineEdit_13",
        "Z range end: ']' expected");
    // A 1 cannot be a variable's name. gnuplot takes it for the lower bound, already complete, and
    // then looks for what separates the two bounds.
    row("xVariable", {{"LineEdit_1", "x"}, {"LineEdit_2", "1"}, {"LineEdit_3", "0"}, {"LineEdit_4", "1"}}, "LineEdit_2",
        "X variable name: ':' or keyword 'to' expected");
    row("yVariable", {{"LineEdit_1", "x"}, {"LineEdit_8", "1"}, {"LineEdit_9", "0"}, {"LineEdit_10", "1"}},
        "LineEdit_8", "Y variable name: ':' or keyword 'to' expected");
    const struct {
        const char *name, *label, *offsetX, *offsetY, *field;
    } offsets[] = {
        {"xLabel", "LineEdit_7", "LineEdit_15", "LineEdit_16", "X label"},
        {"yLabel", "LineEdit_6", "LineEdit_17", "LineEdit_18", "Y label"},
        {"zLabel", "LineEdit_5", "LineEdit_19", "LineEdit_20", "Z label"},
        {"title", "LineEdit_14", "LineEdit_21", "LineEdit_22", "Title"},
    };
    // Each entry gives two rows, such as xLabelOffsetX and xLabelOffsetY, eight in all. The other
    // offset of the pair holds a valid number, so the complaint can only belong to the field the
    // row names.
    for (const auto &o : offsets) {
        QTest::newRow(qPrintable(QString("%1OffsetX").arg(o.name)))
            << fieldTexts{{"LineEdit_1", "x"}, {o.label, "a"}, {o.offsetX, "("}, {o.offsetY, "1"}} << QString("pbm")
            << QString(o.offsetX) << QString("%1 X offset: invalid expression").arg(o.field);
        QTest::newRow(qPrintable(QString("%1OffsetY").arg(o.name)))
            << fieldTexts{{"LineEdit_1", "x"}, {o.label, "a"}, {o.offsetX, "0"}, {o.offsetY, ")"}} << QString("pbm")
            << QString(o.offsetY) << QString("%1 Y offset: invalid expression").arg(o.field);
    }
    // "size" is no widget's name; the test hands this text to the bridge. The console must still
    // name the field, while no widget may be marked.
    row("horizontalSize", {{"LineEdit_1", "x"}, {"size", ")"}}, "", "Horizontal size: invalid expression");
    // The same complaint in gnuplot 6.0's words.
    row("terminalOptions", {{"LineEdit_1", "x"}}, "Label_20",
        testGnuplot::majorVersion() < 6 ? "Terminal: expecting: {small, medium, large} and {monochrome, gray, color}"
                                        : "Terminal: unknown option",
        "pbm small color 10 )");
    // The %1 is filled in by the test, since the path is known only once its directory exists. The
    // count of lines includes the comment and the blank line above "x" and "y".
    row("dataFileWithATextLine", {{"Label_2", "header.dat"}}, "Label_2",
        "Data file name: Bad data on line 3 of file %1; line 3: \"x\ty\"");
}

void complaintMarksTest::faultyFieldIsMarkedAndNamed()
{
    // The alias is needed here: the comma inside the pair's type would split the macro's argument.
    QFETCH(fieldTexts, fields);
    QFETCH(QString, terminal);
    // This local hides the method of the same name, hence this->marked() below.
    QFETCH(QString, marked);
    QFETCH(QString, named);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    // A header with numbers below is read as a header; one with nothing
    // below yet is what gnuplot still calls bad data.
    std::ofstream(dir->filePath("header.dat").toStdString()) << "# measured\n\nx\ty\n";
    auto w = windowOn("exec " + testGnuplot::shellWord() + "\n");
    w->bridge->setTerminal(terminal.toStdString());
    // Only splot takes a Z range, so the two rows with a faulty Z field switch to it.
    w->bridge->setFuncPlotType(
        fields.contains({"LineEdit_12", ")"}) || fields.contains({"LineEdit_13", "1)"}) ? "splot" : "plot");
    for (const auto &[name, text] : fields) {
        if (name == "size") {
            w->bridge->setHorizSize(text.toStdString());
            w->bridge->setVertSize("1");
        } else if (name == "Label_2") {
            const QString path = dir->filePath(text);
            w->Label_2->setText(path);
            w->CheckBox_1->setChecked(true);
            named = named.arg(path);
        } else {
            w->findChild<QLineEdit *>(name)->setText(text);
            w->CheckBox_2->setChecked(true);
        }
    }
    // No row marks this field, so a mark that drew the focus to itself would fail the comparison
    // after the Plot.
    w->LineEdit_14->setFocus();
    QWidget *focused = w->focusWidget();

    plot(*w);
    QTRY_VERIFY2(console(*w).contains(named), qPrintable(console(*w)));
    QCOMPARE(marked.isEmpty() ? QStringList() : QStringList{marked}, this->marked(*w));
    if (!marked.isEmpty()) {
        auto *widget = w->findChild<QWidget *>(marked);
        const QString message = named.mid(named.indexOf(": ") + 2);
        QCOMPARE(fieldMarks::markOn(widget), message);
        QCOMPARE(widget->toolTip(), message);
    }
    QCOMPARE(w->focusWidget(), focused);

    // The next Plot takes every mark away before gnuplot answers it.
    const qsizetype namedBefore = console(*w).count(named);
    plot(*w);
    // No turn of the event loop lies between the click and this check, so the second answer cannot
    // have set the mark again yet.
    QCOMPARE(this->marked(*w), QStringList());
    // The first complaint is still in the console, so only a higher count shows that the second
    // one has come.
    QTRY_COMPARE(console(*w).count(named), namedBefore + 1);
    QCOMPARE(marked.isEmpty() ? QStringList() : QStringList{marked}, this->marked(*w));
}

void complaintMarksTest::editingTheFieldTakesTheMarkAway()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    auto w = windowOn("exec " + testGnuplot::shellWord() + "\n");
    w->CheckBox_2->setChecked(true);
    w->LineEdit_1->setText("x");
    w->LineEdit_3->setText(")");
    w->LineEdit_4->setText("1");
    plot(*w);
    QTRY_COMPARE(marked(*w), QStringList{"LineEdit_3"});
    QTest::keyClick(w->LineEdit_1, Qt::Key_End);
    QTest::keyClicks(w->LineEdit_1, "*2");
    QCOMPARE(marked(*w), QStringList{"LineEdit_3"});
    // setText() left the cursor at the end, so this deletes the ")" itself.
    QTest::keyClick(w->LineEdit_3, Qt::Key_Backspace);
    QCOMPARE(marked(*w), QStringList());
    QCOMPARE(w->LineEdit_3->toolTip(), QString());
    // findChild() finds hidden children too, so merely hiding the mark would not pass.
    QVERIFY(!w->findChild<QWidget *>("LineEdit_3_mark"));

    // A data file chosen anew is an edit of the data file's field.
    w->Label_2->setText(dir->filePath("missing.dat"));
    w->CheckBox_1->setChecked(true);
    w->CheckBox_2->setChecked(false);
    // The file exists but holds no points. gnuplot answers with a warning, which marks the field
    // just as an error does.
    std::ofstream(dir->filePath("missing.dat").toStdString()) << "# only comments\n";
    plot(*w);
    QTRY_COMPARE(marked(*w), QStringList{"Label_2"});
    QCOMPARE(fieldMarks::markOn(w->Label_2), QString("warning: Skipping data file with no valid points"));
    // The same path is chosen again: the choice itself counts as the edit, even when the name
    // stays the same.
    chooseFile(dir->filePath("missing.dat"));
    w->dataFileOpen();
    QVERIFY(modalHelperActed());
    QCOMPARE(marked(*w), QStringList());
}

void complaintMarksTest::theFrameIsRedAndTheTextKeepsItsPalette()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    auto w = windowOn("exec " + testGnuplot::shellWord() + "\n");
    w->CheckBox_2->setChecked(true);
    // One light and one dark field: white has lightness 255 and gets black text, 0x202020 has 32
    // and gets white.
    for (const QColor &base : {QColor(Qt::white), QColor(0x202020)}) {
        QPalette palette = w->LineEdit_1->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
        w->LineEdit_1->setText("sin(");
        plot(*w);
        QTRY_COMPARE(marked(*w), QStringList{"LineEdit_1"});
        // A palette that changes while the field is marked is the field's.
        w->LineEdit_1->setPalette(palette);
        // The picture reaches two pixels beyond the field on each side, so its outermost pixels
        // show a frame drawn around the field.
        const QImage shot = w->grab(w->LineEdit_1->geometry().adjusted(-2, -2, 2, 2)).toImage();
        const QColor red(fieldMarks::frameColour);
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), red);
        QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() / 2), red);
        QCOMPARE(shot.pixelColor(shot.width() / 2, 0), red);
        // This point lies inside the frame and to the right of the short text, so the plain
        // background must show.
        QCOMPARE(shot.pixelColor(shot.width() - 10, shot.height() / 2), base);
        // A style sheet would override the palette set above.
        QCOMPARE(w->LineEdit_1->styleSheet(), QString());
    }
}

void complaintMarksTest::complaintsThatLeadNowhereMarkNothing_data()
{
    QTest::addColumn<QByteArray>("said");
    // The plot line is "plot sin(x) with lines".
    QTest::newRow("aLineTaborDidNotSend")
        << QByteArray("\ngnuplot> plot sin(y) with lines\n               ^\n         line 0: ')' expected\n\n");
    QTest::newRow("aCaretBeyondTheEnd") << QByteArray("\ngnuplot> plot sin(x) with lines\n"
                                                      "                                                  ^\n"
                                                      "         line 0: x range is invalid\n\n");
    QTest::newRow("aCaretAtTheEnd") << QByteArray("\ngnuplot> plot sin(x) with lines\n"
                                                  "                               ^\n"
                                                  "         line 0: all points y value undefined!\n\n");
    QTest::newRow("noCaret") << QByteArray("         line 0: undefined variable: x\n\n");
    QTest::newRow("notAComplaint") << QByteArray("gnuplot> \n^\nline 0:\n\x01\x02\xff\n");
}

// The stand-in answers the plot line with the text of the case.
void complaintMarksTest::complaintsThatLeadNowhereMarkNothing()
{
    QFETCH(QByteArray, said);
    // "done" follows the case's text on the same stream. Once the console ends with it, the text
    // before it has been handled, and finding no mark is more than having looked too early.
    writeFile("said", said + "done\n");
    const QString saidFile = dir->filePath("said");
    auto w = windowOn("while IFS= read -r l; do case \"$l\" in plot*) cat '" + saidFile.toStdString() +
                      "' >&2;; esac; done\n");
    w->CheckBox_2->setChecked(true);
    w->LineEdit_1->setText("sin(x)");
    plot(*w);
    QTRY_VERIFY(console(*w).endsWith("done"));
    QCOMPARE(marked(*w), QStringList());
    QVERIFY(!console(*w).contains("Function:"));
}

void complaintMarksTest::aComplaintSplitAcrossTwoReadsMarksItsField()
{
    // The stand-in writes the first part for the plot line and the rest
    // once the test lets it, before it says that the plot is done.
    writeFile("first", "\ngnuplot> plot [0:1)]  sin(x) with lines\n         ");
    // Nine blanks from the first part and nine from here put the caret in column 18. Less the nine
    // of "gnuplot> ", that is character 9 of "plot [0:1)]", counted from 0: the ")" from the X
    // range end.
    writeFile("rest", "         ^\n         line 0: ']' expected\n\n");
    QCOMPARE(mkfifo(dir->filePath("go").toLocal8Bit().constData(), 0600), 0);
    // The rest is sent on the marker line that follows the plot line, and before the marker is
    // repeated, so the complaint is whole when Tabor hears that the plot is done.
    auto w = windowOn("cd '" + dir->path().toStdString() +
                      "'; while IFS= read -r l; do case \"$l\" in plot*) cat first >&2;; " +
                      answersMarkers("read go < go; cat rest >&2; ") + "esac; done\n");
    w->CheckBox_2->setChecked(true);
    w->LineEdit_1->setText("sin(x)");
    w->LineEdit_3->setText("0");
    w->LineEdit_4->setText("1)");
    plot(*w);
    // Seeing the first part's trailing blanks at the end proves that it was read by itself.
    QTRY_VERIFY(console(*w).endsWith("\n         "));
    QCOMPARE(marked(*w), QStringList());
    std::ofstream(dir->filePath("go").toStdString()) << "go\n";
    QTRY_COMPARE(marked(*w), QStringList{"LineEdit_4"});
    QVERIFY(console(*w).contains("X range end: ']' expected"));
}

void complaintMarksTest::aBurstOfTenThousandComplaintsLeavesTheWindowWorking()
{
    // Alternately a caret in the X range end and one beyond the line.
    QByteArray burst;
    // The last round, 9999, is odd, so the final complaint is one whose caret stands on the ")".
    for (int i = 0; i < 10000; ++i)
        burst += i % 2 ? "\ngnuplot> plot [0:1)]  x with lines\n                  ^\n         line 0: ']' expected\n\n"
                       : "\ngnuplot> plot [0:1)]  x with lines\n"
                         "                                                        ^\n"
                         "         line 0: x range is invalid\n\n";
    writeFile("burst", burst + "done\n");
    auto w = windowOn("cd '" + dir->path().toStdString() +
                      "'; while IFS= read -r l; do echo \"$l\" >> received; case \"$l\" in plot*) cat burst >&2;; " +
                      answersMarkers() + "esac; done\n");
    w->CheckBox_2->setChecked(true);
    w->LineEdit_1->setText("x");
    w->LineEdit_3->setText("0");
    w->LineEdit_4->setText("1)");
    plot(*w);
    // Ten thousand complaints with five line breaks each make 50000 lines, hence a minute instead
    // of the usual five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(console(*w).endsWith("done"), 60000);
    QCOMPARE(marked(*w), QStringList{"LineEdit_4"});
    QCOMPARE(fieldMarks::markOn(w->LineEdit_4), QString("']' expected"));
    QVERIFY(console(*w).contains("X range end: ']' expected"));
    QVERIFY(!console(*w).contains("X range end: x range is invalid"));
    // A full console has one line break fewer than it has lines, so it stays just below the limit.
    QVERIFY(console(*w).count('\n') < messageConsole::keptLines);

    // The window still takes edits and plots.
    QTest::keyClick(w->LineEdit_4, Qt::Key_Backspace);
    QCOMPARE(marked(*w), QStringList());
    plot(*w);
    QTRY_VERIFY(readFile(dir->filePath("received").toStdString()).find("plot [0:1]  x with lines\n") !=
                std::string::npos);
}

// The class is declared in a .cpp file, so the moc output it needs is included after it.
QTEST_MAIN(complaintMarksTest)
#include "complaintMarksTest.moc"
