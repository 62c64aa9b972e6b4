// The main window's menu actions: what each hands to the bridge, and the
// marks and labels it keeps in step.
#include "gnuBridge.h"
#include "modalHelper.h"
#include "windowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

// Every test makes its own window, so no mark, label or output name carries over from one to the
// next. Most compare two streams: what reached gnuplot through the pipe, and what the bridge
// echoed for the user.
class mainActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void action_data();
    void action();
    void choosingTheCheckedItemAgainKeepsIt();
    void openChecksTheFileAndShowsIt();
    void openCancelledChangesNothing();
    void saveAndLoadSendTheirCommand_data();
    void saveAndLoadSendTheirCommand();
    void saveAndLoadCancelledSendNothing_data();
    void saveAndLoadCancelledSendNothing();
    void outputThenResetOutput();
    void outputCancelledKeepsTheOutput();
    void resetSizeEmptiesBothSizes();
    void plotRoadFromWidgetsToGnuplot();
    void plotSendsUtf8();
};

namespace {

using item = QAction *taborMainData::*;
using popup = QMenu *taborMainData::*;

// Says where a row's word must turn up after plotting: behind "with" for the file or the function,
// as the plot command itself, or in the "set terminal" line. action() picks its expected line by
// this.
enum effect { fileStyle, funcStyle, filePlotType, funcPlotType, terminal };

// The action and its menu are pointers to members, so the table can exist before any window does;
// action() applies them to its own window with w.*r.id and w.*r.menu. The text keeps the "&" of
// the keyboard shortcut, because QAction::text() returns it too, while word is the plain form
// gnuplot receives.
struct actionRow {
    const char *name;
    item id;
    popup menu;
    const char *text;
    const char *word;
    effect what;
};

// One row is one run of action(). The file and function menus share texts and words, so the rows
// differ in the member pointers and in the effect, which has to match the menu.
const actionRow actionRows[] = {
    {"filePoints", &taborMainData::filePointsId, &taborMainData::fileStyleMenu, "&Points", "points", fileStyle},
    {"fileLines", &taborMainData::fileLinesId, &taborMainData::fileStyleMenu, "&Lines", "lines", fileStyle},
    {"fileLinesPoints", &taborMainData::fileLinesPointsId, &taborMainData::fileStyleMenu, "Li&nespoints", "linespoints", fileStyle},
    {"fileImpulses", &taborMainData::fileImpulsesId, &taborMainData::fileStyleMenu, "&Impulses", "impulses", fileStyle},
    {"fileDots", &taborMainData::fileDotsId, &taborMainData::fileStyleMenu, "&Dots", "dots", fileStyle},
    {"fileSteps", &taborMainData::fileStepsId, &taborMainData::fileStyleMenu, "S&teps", "steps", fileStyle},
    {"fileErrorbars", &taborMainData::fileErrorbarsId, &taborMainData::fileStyleMenu, "&Errorbars", "errorbars", fileStyle},
    {"fileBoxes", &taborMainData::fileBoxesId, &taborMainData::fileStyleMenu, "&Boxes", "boxes", fileStyle},
    {"funcPoints", &taborMainData::funcPointsId, &taborMainData::funcStyleMenu, "&Points", "points", funcStyle},
    {"funcLines", &taborMainData::funcLinesId, &taborMainData::funcStyleMenu, "&Lines", "lines", funcStyle},
    {"funcLinesPoints", &taborMainData::funcLinesPointsId, &taborMainData::funcStyleMenu, "Li&nespoints", "linespoints", funcStyle},
    {"funcImpulses", &taborMainData::funcImpulsesId, &taborMainData::funcStyleMenu, "&Impulses", "impulses", funcStyle},
    {"funcDots", &taborMainData::funcDotsId, &taborMainData::funcStyleMenu, "&Dots", "dots", funcStyle},
    {"funcSteps", &taborMainData::funcStepsId, &taborMainData::funcStyleMenu, "S&teps", "steps", funcStyle},
    {"funcErrorbars", &taborMainData::funcErrorbarsId, &taborMainData::funcStyleMenu, "&Errorbars", "errorbars", funcStyle},
    {"funcBoxes", &taborMainData::funcBoxesId, &taborMainData::funcStyleMenu, "&Boxes", "boxes", funcStyle},
    {"file2d", &taborMainData::file2dId, &taborMainData::filePlotTypeMenu, "&2D", "plot", filePlotType},
    {"file3d", &taborMainData::file3dId, &taborMainData::filePlotTypeMenu, "&3D", "splot", filePlotType},
    {"func2d", &taborMainData::func2dId, &taborMainData::funcPlotTypeMenu, "&2D", "plot", funcPlotType},
    {"func3d", &taborMainData::func3dId, &taborMainData::funcPlotTypeMenu, "&3D", "splot", funcPlotType},
    {"bfig", &taborMainData::termBfigId, &taborMainData::termMenu, "bfig", "bfig", terminal},
    {"corel", &taborMainData::termCorelId, &taborMainData::termMenu, "corel", "corel", terminal},
    {"dxf", &taborMainData::termDxfId, &taborMainData::termMenu, "dxf", "dxf", terminal},
    {"eepic", &taborMainData::termEepicId, &taborMainData::termMenu, "eepic", "eepic", terminal},
    {"fig", &taborMainData::termFigId, &taborMainData::termMenu, "fig", "fig", terminal},
    {"pslatex", &taborMainData::termPslatexId, &taborMainData::termMenu, "pslatex", "pslatex", terminal},
    {"pstricks", &taborMainData::termPstricksId, &taborMainData::termMenu, "pstricks", "pstricks", terminal},
    {"table", &taborMainData::termTableId, &taborMainData::termMenu, "table", "table", terminal},
    {"texdraw", &taborMainData::termTexdrawId, &taborMainData::termMenu, "texdraw", "texdraw", terminal},
    {"tgif", &taborMainData::termTgifId, &taborMainData::termMenu, "tgif", "tgif", terminal},
    {"tpic", &taborMainData::termTpicId, &taborMainData::termMenu, "tpic", "tpic", terminal},
    {"x11", &taborMainData::termX11Id, &taborMainData::termMenu, "x11", "x11", terminal},
    {"qt", &taborMainData::termQtId, &taborMainData::termMenu, "qt", "qt", terminal},
    {"wxt", &taborMainData::termWxtId, &taborMainData::termMenu, "wxt", "wxt", terminal},
    {"pngcairo", &taborMainData::termPngcairoId, &taborMainData::termMenu, "pngcairo", "pngcairo", terminal},
    {"pdfcairo", &taborMainData::termPdfcairoId, &taborMainData::termMenu, "pdfcairo", "pdfcairo", terminal},
    {"svg", &taborMainData::termSvgId, &taborMainData::termMenu, "svg", "svg", terminal},
    {"epscairo", &taborMainData::termEpscairoId, &taborMainData::termMenu, "epscairo", "epscairo", terminal},
    {"epslatex", &taborMainData::termEpslatexId, &taborMainData::termMenu, "epslatex", "epslatex", terminal},
    {"cairolatex", &taborMainData::termCairolatexId, &taborMainData::termMenu, "cairolatex", "cairolatex", terminal},
    {"pict2e", &taborMainData::termPict2eId, &taborMainData::termMenu, "pict2e", "pict2e", terminal},
};

// Lines of a stream that start with prefix.
QStringList linesStarting(const std::string &stream, const QString &prefix)
{
    // The lines come back without their newline, in stream order. Text ending in a newline gives
    // an empty last piece, which no prefix used here matches. Only the start counts: "splot 'a'"
    // is not found by "plot".
    QStringList found;
    for (const QString &line : QString::fromStdString(stream).split('\n'))
        if (line.startsWith(prefix))
            found << line;
    return found;
}

} // namespace

void mainActionsTest::action_data()
{
    // The data column holds an index into actionRows, as an int needs no meta-type declaration for
    // QFETCH the way actionRow would.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(actionRows)); ++i)
        QTest::newRow(actionRows[i].name) << i;
}

void mainActionsTest::action()
{
    QFETCH(int, row);
    const actionRow &r = actionRows[row];
    windowFixture f;
    taborMain &w = *f.window;
    QAction *chosen = w.*r.id;
    QCOMPARE(chosen->text(), QString(r.text));
    QVERIFY((w.*r.menu)->actions().contains(chosen));
    // Move the mark away first, so the action has to bring it back.
    for (QAction *other : (w.*r.menu)->actions())
        if (other != chosen && !other->isSeparator()) {
            other->trigger();
            break;
        }

    chosen->trigger();
    // The comparison with a one-element list checks two things: the chosen item is marked, and the
    // mark moved above is gone from the other item.
    QCOMPARE(windowFixture::checkedItems(w.*r.menu), QStringList({r.text}));

    // The name goes straight into the label, where the plot line takes it from, so no file chooser
    // has to open.
    w.Label_2->setText("data.dat");
    // With the file part on, the file's plot type picks the command for the whole line: the file3d
    // row expects "splot 'data.dat' with points,  f(x) with lines". The function's own plot type
    // therefore shows only when the function is plotted alone.
    w.CheckBox_1->setChecked(r.what != funcPlotType);
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("f(x)");
    const std::string lines = f.plotLines();
    const QString word = r.word;
    // If the window sent the wrong one of "plot" and "splot", this list stays empty and the
    // comparison below fails.
    const QStringList plotLine = linesStarting(lines, word == "splot" ? "splot" : "plot");
    // Whatever the row doesn't change keeps its starting value: points for the file, lines for the
    // function. For the funcDots row that gives "plot 'data.dat' with points,  f(x) with dots".
    // The two blanks after the comma are part of the text compared.
    switch (r.what) {
    case fileStyle:
        QCOMPARE(plotLine, QStringList({"plot 'data.dat' with " + word + ",  f(x) with lines"}));
        break;
    case funcStyle:
        QCOMPARE(plotLine, QStringList({"plot 'data.dat' with points,  f(x) with " + word}));
        break;
    case filePlotType:
        QCOMPARE(plotLine, QStringList({word + " 'data.dat' with points,  f(x) with lines"}));
        break;
    case funcPlotType:
        QCOMPARE(plotLine, QStringList({word + " f(x) with lines"}));
        break;
    // A terminal shows in three places that have to agree: the command sent, the label in the
    // window and the bridge's own value.
    case terminal:
        QCOMPARE(linesStarting(lines, "set terminal"), QStringList({"set terminal " + word}));
        QCOMPARE(w.Label_20->text(), word);
        QCOMPARE(w.bridge->getTerminal(), r.word);
        break;
    }
    // Styles and plot types must leave the terminal label at its starting value.
    if (r.what != terminal)
        QCOMPARE(w.Label_20->text(), QString("x11"));
}

void mainActionsTest::choosingTheCheckedItemAgainKeepsIt()
{
    windowFixture f;
    taborMain &w = *f.window;
    // These are the items the window starts with, as the expected lines in action() show.
    // Triggering a lone checkable QAction again would clear its mark; in these menus the mark has
    // to stay, or no item would be chosen.
    w.termX11Id->trigger();
    w.filePointsId->trigger();
    w.file2dId->trigger();
    QCOMPARE(windowFixture::checkedItems(w.termMenu), QStringList({"x11"}));
    QCOMPARE(windowFixture::checkedItems(w.fileStyleMenu), QStringList({"&Points"}));
    QCOMPARE(windowFixture::checkedItems(w.filePlotTypeMenu), QStringList({"&2D"}));
}

void mainActionsTest::openChecksTheFileAndShowsIt()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath("measured data.dat");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the chooser looks for it.
    std::ofstream(path.toStdString()) << "1 2\n";
    chooseFile(path);
    // File menu items are addressed by position here and below: 0 opens a data file, 1 saves, 2
    // loads. Reordering the menu means changing these numbers.
    w.fileMenu->actions().at(0)->trigger();
    QCOMPARE(w.Label_2->text(), path);
    QVERIFY(w.CheckBox_1->isChecked());
    // The label has to grow with its new text, or a long path would be cut off.
    QVERIFY(w.Label_2->width() >= w.Label_2->sizeHint().width());
    // The blank in the file name must survive inside the quotes. The function's box is left alone,
    // so no ",  f(x)" part follows.
    QCOMPARE(linesStarting(f.plotLines(), "plot"),
             QStringList({"plot '" + path + "' with points"}));
    QCOMPARE(f.gnuplot.received(), std::string());
}

void mainActionsTest::openCancelledChangesNothing()
{
    windowFixture f;
    taborMain &w = *f.window;
    // Cleared first, so that a mark found after the cancelled chooser could only come from
    // dataFileOpen().
    w.CheckBox_1->setChecked(false);
    cancelChooser();
    w.dataFileOpen();
    QCOMPARE(w.Label_2->text(), QString("none"));
    QVERIFY(!w.CheckBox_1->isChecked());
    // Ticking the box by hand names no file. Plotting then has to report that in the echo,
    // although the label shows the text "none".
    w.CheckBox_1->setChecked(true);
    f.plotLines();
    QVERIFY(f.echoed().find("File option selected, but no file to plot!\n") != std::string::npos);
}

void mainActionsTest::saveAndLoadSendTheirCommand_data()
{
    // Each row gives a position in the file menu and two templates whose %1 becomes the chosen
    // path. The command is what gnuplot receives; the message is what the user sees echoed, with
    // its blank lines and the two blanks after "Loading".
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << 1 << "save '%1'\n" << "\nSaving to %1\n\n";
    QTest::newRow("load") << 2 << "load '%1'\n" << "\nLoading  %1\n\n";
}

void mainActionsTest::saveAndLoadSendTheirCommand()
{
    QFETCH(int, item);
    QFETCH(QString, command);
    QFETCH(QString, message);
    windowFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.gp");
    // Load opens an existing file; save names a new one.
    if (command.startsWith("load"))
        std::ofstream(path.toStdString()) << "set grid\n";
    chooseFile(path);
    f.window->fileMenu->actions().at(item)->trigger();
    // Both streams are compared whole, not searched, so the window may send nothing at startup and
    // the action nothing besides its one command.
    QCOMPARE(QString::fromStdString(f.piped()), command.arg(path));
    QCOMPARE(QString::fromStdString(f.echoed()), message.arg(path));
}

void mainActionsTest::saveAndLoadCancelledSendNothing_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("save") << 1;
    QTest::newRow("load") << 2;
}

void mainActionsTest::saveAndLoadCancelledSendNothing()
{
    QFETCH(int, item);
    windowFixture f;
    cancelChooser();
    f.window->fileMenu->actions().at(item)->trigger();
    // An empty pipe and an empty echo mean that cancelling neither sends a command nor announces
    // one.
    QCOMPARE(f.piped(), std::string());
    QCOMPARE(f.echoed(), std::string());
}

void mainActionsTest::outputThenResetOutput()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.ps");
    chooseFile(path);
    w.getOutput();
    QCOMPARE(w.Label_18->text(), path);
    // The path only has to be named: the test doesn't create the file, as an output file may be
    // new.
    QCOMPARE(linesStarting(f.plotLines(), "set output"), QStringList({"set output '" + path + "'"}));
    w.resetOutput();
    QCOMPARE(w.Label_18->text(), QString("stdout"));
    // Without a name, "set output" makes gnuplot write to standard output again, which is what the
    // label now says. The old path must not linger in the line.
    QCOMPARE(linesStarting(f.plotLines(), "set output"), QStringList({"set output"}));
}

void mainActionsTest::outputCancelledKeepsTheOutput()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    chooseFile(dir.filePath("first.ps"));
    w.getOutput();
    // The second chooser is cancelled after a real choice, which tells keeping the output apart
    // from resetOutput(), which would show "stdout".
    cancelChooser();
    w.getOutput();
    QCOMPARE(w.Label_18->text(), dir.filePath("first.ps"));
    QCOMPARE(linesStarting(f.plotLines(), "set output"), QStringList({"set output '" + dir.filePath("first.ps") + "'"}));
}

void mainActionsTest::resetSizeEmptiesBothSizes()
{
    windowFixture f;
    taborMain &w = *f.window;
    // The sizes are set on the bridge directly, so the size dialog plays no part in this test.
    w.bridge->setHorizSize("0.5");
    w.bridge->setVertSize("0.8");
    QCOMPARE(linesStarting(f.plotLines(), "set size"), QStringList({"set size 0.5,0.8"}));
    w.resetSize();
    // The comma disappears together with the values, while the blank after "size" stays, so the
    // line must match "set size " exactly.
    QCOMPARE(linesStarting(f.plotLines(), "set size"), QStringList({"set size "}));
}

void mainActionsTest::plotRoadFromWidgetsToGnuplot()
{
    // The window's own pipe to the stand-in this time.
    standInGnuplot gnuplot;
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    w.Label_2->setText("data.dat");
    w.CheckBox_1->setChecked(true);
    w.CheckBox_2->setChecked(true);
    // The fields feed the expected text in groups. LineEdit_2 to 4 hold t, 0 and 10 and become
    // [t=0:10]; LineEdit_8 to 10 become [u=-1:1]; LineEdit_12 and 13 have no variable name and
    // give [-2:2]. LineEdit_7, 15 and 16 make "set xlabel 'Time' offset 0,-1".
    const std::pair<QLineEdit *, const char *> typed[] = {
        {w.LineEdit_1, "sin(t)"}, {w.LineEdit_2, "t"},   {w.LineEdit_3, "0"},     {w.LineEdit_4, "10"},
        {w.LineEdit_8, "u"},      {w.LineEdit_9, "-1"},  {w.LineEdit_10, "1"},    {w.LineEdit_12, "-2"},
        {w.LineEdit_13, "2"},     {w.LineEdit_7, "Time"}, {w.LineEdit_15, "0"},   {w.LineEdit_16, "-1"},
        {w.LineEdit_6, "Volts"},  {w.LineEdit_17, "2"},  {w.LineEdit_5, "Z"},     {w.LineEdit_20, "3"},
        {w.LineEdit_14, "Run"},   {w.LineEdit_21, "1"},  {w.LineEdit_22, "1.5"},
    };
    // Typing key by key sends real key events through each field, which setText() would bypass.
    // The keys add to what is there, so the fields have to start empty.
    for (const auto &[edit, text] : typed)
        QTest::keyClicks(edit, text);
    w.fileLinesId->trigger();
    w.funcPointsId->trigger();
    w.findChild<QPushButton *>("PushButton_1")->click();
    // This test doesn't use piped() with its flush; closing the pipe ends the stream before it is
    // read.
    w.bridge->closeGnuPipe();
    // The order of the commands is part of the check. Offsets may be half filled: ylabel has only
    // the first number and gives "offset 2", while zlabel has only the second and needs a 0 in
    // front, "offset 0,3". Output and size were never set, so their lines carry no value.
    const std::string expected = "set xlabel 'Time' offset 0,-1\n"
                                 "set ylabel 'Volts' offset 2\n"
                                 "set zlabel 'Z' offset 0,3\n"
                                 "set output\n"
                                 "set terminal x11\n"
                                 "set size \n"
                                 "set title 'Run' offset 1,1.5\n"
                                 "plot [t=0:10] [u=-1:1] [-2:2] 'data.dat' with lines,  sin(t) with points\n";
    QCOMPARE(gnuplot.received(), expected);
    // The echo repeats the commands and adds one empty line after the plot.
    QCOMPARE(echo.str(), expected + "\n");
}

void mainActionsTest::plotSendsUtf8()
{
    windowFixture f;
    f.window->LineEdit_7->setText(QString::fromUtf8("Température (°C)"));
    // No offset is typed, so the line ends with a blank after the closing quote.
    QCOMPARE(linesStarting(f.plotLines(), "set xlabel"), QStringList({QString::fromUtf8("set xlabel 'Température (°C)' ")}));
    // linesStarting() decodes the stream, so the bytes are checked here as well: é must be c3 a9
    // and ° c2 b0. The literal is split before the C because C is a hex digit and would otherwise
    // be read as part of \xb0.
    QVERIFY(f.piped().find("set xlabel 'Temp\xc3\xa9rature (\xc2\xb0" "C)' \n") != std::string::npos);
}

// Creates the QApplication the widgets need and runs the private slots. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(mainActionsTest)
#include "mainActionsTest.moc"
