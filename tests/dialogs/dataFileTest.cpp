// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data file dialog and the replot on change, on real widgets against
// a recording gnuplot.
#include "dataFileDialog.h"
#include "dataFileWatcher.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "modalHelper.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Drives the main window through its menu actions and checks what comes out at the far end: the
// text sent to gnuplot, the tool tip, the stored options and the watched paths. A typical test
// builds its own windowFixture, writes files into a QTemporaryDir, opens one with openFile and
// works the dialog through inDialog. The fixture's plotLines() makes a Plot and returns its lines,
// while piped() is the stream so far, in which the replot tests count plot lines before and after
// a change. Those tests need replotting switched on and one Plot made before a change to a file
// can count.
class dataFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, so a new test has to be declared here. A slot whose
    // name ends in _data is not a test itself: it fills the table for the slot of the same name
    // without that ending, which then runs once for each row.
    void defaultsFollowTheFile();
    void choicesReachTheStream_data();
    void choicesReachTheStream();
    void cancelChangesNothing();
    void anotherFileStartsFromDetect();
    void unreadableFilesOfferOnlyTheDefaults_data();
    void unreadableFilesOfferOnlyTheDefaults();
    void everyControlHasAMnemonic();
    void aMatrixIsChosenForTheFilesHeatMapAndKept();
    void whatTheFileLeavesOpenIsShownAndCanBeChanged_data();
    void whatTheFileLeavesOpenIsShownAndCanBeChanged();
    void replotsWhenTheFileGrows();
    void replotsOnceWhenTheFileIsWrittenAgain();
    void noReplotBeforeTheFirstPlotOrWhenOff();
    void theOriginalIsWatchedAndItsCopyFollowsIt_data();
    void theOriginalIsWatchedAndItsCopyFollowsIt();
    void everyPlottedFileIsFollowedOnce_data();
    void everyPlottedFileIsFollowedOnce();
    void aFileDroppedFromTheCurvesIsNoLongerFollowed();
};

namespace {

// One line of names and three rows of numbers, so a preview of 3 rows rather than 4 shows that the
// first line was taken as the header.
const QByteArray csv = "x,a,b\n1,2,3\n2,4,5\n3,6,4\n";

// Opening with WriteOnly empties a file that is already there, so the same call also replaces
// contents. The file is closed on return, so the bytes are written out before the test goes on. A
// failure ends the run with qFatal, since QVERIFY cannot be used in a function that returns a
// value.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &contents)
{
    QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void openFile(taborMain &w, const QString &path)
{
    // The answer has to be ready before the action is triggered, because trigger() runs the
    // action's slots before it returns.
    chooseFile(path);
    w.findChild<QAction *>("fileOpenAction")->trigger();
}

// Runs the dialog from its menu item, acts on it, and tells whether it acted.
bool inDialog(taborMain &w, const std::function<void(dataFileDialog *)> &act)
{
    // Stays false if no dialog came up or if it was of another class, so callers wrap the call in
    // QVERIFY. Without that, a dialog that never opened would skip the checks inside the callback
    // unnoticed.
    bool acted = false;
    // Set up before the trigger below, as the dialog is handled while trigger() is still running.
    // That is also why capturing acted and act by reference works: both outlive the call.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<dataFileDialog *>(modal);
        // A failed QVERIFY returns from this lambda only, not from the test; acted is then still
        // false and the caller's own check ends the test.
        QVERIFY(dialog);
        act(dialog);
        acted = true;
    });
    w.findChild<QAction *>("optionsDataFileAction")->trigger();
    return acted;
}

// Sets all rows both ways, so a column ticked by default is unticked unless it is named: with "3:
// b" alone, "2: a" goes off. Texts must match the whole entry, and one that is not in the list is
// passed over without a word.
void check(QListWidget *list, const QStringList &texts)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(texts.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

// The texts come in the order of the list, not in the order of ticking.
QStringList checkedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            texts << list->item(i)->text();
    return texts;
}

// Counts lines that begin with "plot ", found by the line break before them, so "splot" and
// "replot" do not count, nor would a plot at the very start of the stream. "\nplot a\nplot b\n"
// gives 2.
int plotLineCount(const std::string &stream)
{
    int count = 0;
    for (std::size_t at = stream.find("\nplot "); at != std::string::npos; at = stream.find("\nplot ", at + 1))
        ++count;
    return count;
}

// The files of the Curves list, in order.
void setCurveFiles(taborMain &w, const QStringList &files)
{
    // Works on a copy and hands the whole of it back, so the other settings stay as they are and
    // only the curves are replaced. An empty list of files leaves no curves.
    plotSettings settings = w.bridge->settings();
    settings.curves.clear();
    for (const QString &file : files) {
        plotCurve curve;
        curve.kind = plotCurve::source::file;
        curve.text = file.toStdString();
        settings.curves.push_back(curve);
    }
    w.bridge->setSettings(settings);
}

// What Replot When File Changes watches: files and folders, sorted.
QStringList watched(taborMain &w)
{
    // Found by object name. With no such watcher the result is an empty list, the same as for a
    // watcher that has nothing to watch.
    auto *paths = w.findChild<QFileSystemWatcher *>("dataFileWatcherPaths");
    if (!paths)
        return {};
    // Sorted because the watcher promises no order, so tests must sort the list they expect as
    // well.
    QStringList all = paths->files() + paths->directories();
    all.sort();
    return all;
}

// The file is closed on return, which writes the line out and lets the watcher see the change.
void append(const QString &path, const QByteArray &line)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(line) != line.size())
        qFatal("cannot append to %s", qPrintable(path));
}

// The button is looked up by its object name, which must match exactly. click() does nothing on a
// disabled button, and otherwise its slots have run by the time it returns.
void press(dataFileDialog *dialog, const char *button) { dialog->findChild<QPushButton *>(button)->click(); }

} // namespace

void dataFileTest::defaultsFollowTheFile()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    openFile(w, writeFile(dir, "d.csv", csv));
    QVERIFY(inDialog(w, [](dataFileDialog *d) {
        QCOMPARE(d->windowTitle(), QString("Data File Options"));
        // The boxes keep saying Detect even though a comma and a header were found; what was found
        // shows in the column names and the preview.
        for (QComboBox *box : {d->separatorBox, d->headerBox, d->decimalBox})
            QCOMPARE(box->currentText(), QString("Detect"));
        QCOMPARE(d->xColumnBox->currentText(), QString("1: x"));
        QCOMPARE(d->yColumnList->count(), 3);
        // By default the first column is X and the second is the only Y; the third is offered but
        // not ticked.
        QCOMPARE(checkedTexts(d->yColumnList), QStringList{"2: a"});
        QVERIFY(!d->zColumnBox->isEnabled());
        QCOMPARE(d->previewTable->rowCount(), 3);
        QCOMPARE(d->previewTable->columnCount(), 3);
        // Sections count from 0 and column names from 1, so section 2 is "3: b". In the same way
        // item(1, 2) is the second data row, 2,4,5, in its third column: 5.
        QCOMPARE(d->previewTable->horizontalHeaderItem(2)->text(), QString("3: b"));
        QCOMPARE(d->previewTable->item(1, 2)->text(), QString("5"));
        // Another separator splits the preview anew.
        d->separatorBox->setCurrentText("Semicolon");
        // The file has no semicolon, so each line becomes one column. The first row shown is
        // "1,2,3", so the line of names is still held to be a header.
        QCOMPARE(d->previewTable->columnCount(), 1);
        QCOMPARE(d->previewTable->item(0, 0)->text(), QString("1,2,3"));
        press(d, "cancelButton");
    }));
    // The semicolon was cancelled, so the tip still names the columns that the comma gives.
    QVERIFY(w.Label_2->toolTip().contains("2: a"));
}

// In the expected text %1 stands for the file's path, which the test fills in. The expected text
// starts after the "set title" line and runs to the end of what was sent.
void dataFileTest::choicesReachTheStream_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("tip");
    // Columns 1 and 2 are what gnuplot plots by itself, so no "using" is written. "skip 1" passes
    // over the line of names.
    QTest::newRow("defaults") << csv << "Detect"
                              << "Detect"
                              << "Detect"
                              << "1: x" << QStringList{"2: a"}
                              << "set datafile separator comma\nplot '%1' skip 1 title 'a' noenhanced with points\n"
                              << "X: 1: x\nY: 2: a";
    // The empty file name '' makes gnuplot take the same file again. The second curve needs "using
    // 1:3", as it would otherwise draw columns 1 and 2 once more.
    QTest::newRow("twoYColumns") << csv << "Detect"
                                 << "Detect"
                                 << "Detect"
                                 << "1: x" << QStringList{"2: a", "3: b"}
                                 << "set datafile separator comma\n"
                                    "plot '%1' skip 1 title 'a' noenhanced "
                                    "with points, '' skip 1 using 1:3 title 'b' noenhanced with points\n"
                                 << "X: 1: x\nY: 2: a, 3: b";
    // Column 0 is gnuplot's own row number, so no column of the file is used for X.
    QTest::newRow("rowNumber") << csv << "Detect"
                               << "Detect"
                               << "Detect"
                               << "Row number" << QStringList{"3: b"}
                               << "set datafile separator comma\nplot '%1' skip 1 using 0:3 title 'b' noenhanced "
                                  "with points\n"
                               << "X: row number\nY: 3: b";
    // Its first line of texts is data now: named columns keep gnuplot from reading one column.
    QTest::newRow("noHeader") << csv << "Detect"
                              << "No"
                              << "Detect"
                              << "1" << QStringList{"2"}
                              << "set datafile separator comma\nplot '%1' using 1:2 with points\n"
                              << "X: 1\nY: 2";
    // Oslo and Rome cannot be placed on an axis, so the rows are numbered and column 2 gives the
    // tic labels through xtic(2).
    QTest::newRow("textColumnAsX") << QByteArray("1;Oslo;3\n2;Rome;4\n") << "Semicolon"
                                   << "Detect"
                                   << "Point"
                                   << "2" << QStringList{"3"}
                                   << "set datafile separator ';'\nplot '%1' using 0:3:xtic(2) with points\n"
                                   << "X: row number, labelled by 2\nY: 3";
    // Each field is rebuilt with a point before it is read: in "1,5" the comma is at 2, so "1",
    // "." and "5" join to 1.5. A field without a comma, like those in this file, goes through
    // column(), and one that is not valid gives NaN.
    QTest::newRow("decimalComma") << QByteArray("1;2\n2;3\n") << "Detect"
                                  << "Detect"
                                  << "Comma"
                                  << "1" << QStringList{"2"}
                                  << "set datafile separator ';'\nplot '%1' using "
                                     "(valid(1)?(strstrt(strcol(1),\",\")?real(strcol(1)[1:strstrt(strcol(1),\",\")-1]"
                                     ".\".\".strcol(1)[strstrt(strcol(1),\",\")+1:]):column(1)):NaN):"
                                     "(valid(2)?(strstrt(strcol(2),\",\")?real(strcol(2)[1:strstrt(strcol(2),\",\")-1]"
                                     ".\".\".strcol(2)[strstrt(strcol(2),\",\")+1:]):column(2)):NaN) with points\n"
                                  << "X: 1\nY: 2";
}

void dataFileTest::choicesReachTheStream()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, separator);
    QFETCH(QString, header);
    QFETCH(QString, decimal);
    QFETCH(QString, x);
    QFETCH(QStringList, ys);
    QFETCH(QString, expected);
    QFETCH(QString, tip);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "data", contents);
    openFile(w, path);
    QVERIFY(inDialog(w, [&](dataFileDialog *d) {
        // The order matters: separator, header and decimal sign decide which columns there are and
        // what they are called. With the header set to No, for example, "1: x" becomes "1", so X
        // and Y can be chosen only afterwards.
        d->separatorBox->setCurrentText(separator);
        d->headerBox->setCurrentText(header);
        d->decimalBox->setCurrentText(decimal);
        d->xColumnBox->setCurrentText(x);
        // On a box that cannot be edited, setCurrentText changes nothing when no entry has that
        // text. This check stops the test from going on with the old column.
        QCOMPARE(d->xColumnBox->currentText(), x);
        check(d->yColumnList, ys);
        press(d, "okButton");
    }));
    QCOMPARE(w.Label_2->toolTip(), tip);
    const std::string lines = f.plotLines();
    // "set title" and its line break are 10 characters, so the comparison starts right after them
    // and leaves out the settings sent before.
    QCOMPARE(QString::fromStdString(lines.substr(lines.find("set title\n") + 10)), expected.arg(path));
}

void dataFileTest::cancelChangesNothing()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    openFile(w, writeFile(dir, "d.csv", csv));
    // Held as a value of its own, so it still shows the state before the dialog when compared
    // below.
    const dataFileOptions before = w.bridge->getDataFileOptions();
    QVERIFY(inDialog(w, [](dataFileDialog *d) {
        d->separatorBox->setCurrentText("Tab");
        d->headerBox->setCurrentText("No");
        d->xColumnBox->setCurrentText("Row number");
        press(d, "cancelButton");
    }));
    QVERIFY(w.bridge->getDataFileOptions() == before);
    // Had the changes been kept, "No" would have removed "skip 1" and the title, and "Row number"
    // would have added a "using" with column 0.
    QVERIFY(f.plotLines().find("plot '" + dir.filePath("d.csv").toStdString() +
                               "' skip 1 title 'a' noenhanced "
                               "with points\n") != std::string::npos);
}

void dataFileTest::anotherFileStartsFromDetect()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    openFile(w, writeFile(dir, "d.csv", csv));
    QVERIFY(inDialog(w, [](dataFileDialog *d) {
        d->headerBox->setCurrentText("No");
        // With no header the columns have no names, so the entry is "3" and not "3: b".
        check(d->yColumnList, {"3"});
        press(d, "okButton");
    }));
    // Makes sure the first file left options other than the defaults; otherwise the check after
    // the second file would prove nothing.
    QVERIFY(w.bridge->getDataFileOptions() != dataFileOptions());
    // This file also has three columns, so the earlier choice of column 3 would fit it. The
    // defaults therefore come from opening another file, not from a choice that no longer fits.
    openFile(w, writeFile(dir, "e.csv", "t,u,v\n1,2,3\n2,3,4\n"));
    QVERIFY(w.bridge->getDataFileOptions() == dataFileOptions());
    QVERIFY(inDialog(w, [](dataFileDialog *d) {
        QCOMPARE(d->headerBox->currentText(), QString("Detect"));
        QCOMPARE(checkedTexts(d->yColumnList), QStringList{"2: u"});
    }));
}

void dataFileTest::unreadableFilesOfferOnlyTheDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");
    // The contents are not used in this row: the test writes no file under this name.
    QTest::newRow("missing") << "gone.csv" << QByteArray() << "does not exist";
    // The file is not empty in bytes, but its one line is a comment, so no data is left.
    QTest::newRow("empty") << "empty.csv" << QByteArray("# nothing yet\n") << "holds no data lines";
    // The length is given because the bytes include zeros; read as a plain C string, the array
    // would end after 8 of the 10.
    QTest::newRow("binary") << "image.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "is not a text file";
}

void dataFileTest::unreadableFilesOfferOnlyTheDefaults()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = name == "gone.csv" ? dir.filePath(name) : writeFile(dir, name, contents);
    // The path is put straight into the form instead of going through openFile, so the same steps
    // also serve for the file that does not exist.
    w.CheckBox_1->setChecked(true);
    w.Label_2->setText(path);
    QVERIFY(inDialog(w, [&](dataFileDialog *d) {
        QVERIFY2(d->fileStatusLabel->text().contains(said), qPrintable(d->fileStatusLabel->text()));
        QVERIFY(!d->separatorBox->isEnabled());
        QVERIFY(!d->yColumnList->isEnabled());
        QCOMPARE(d->previewTable->rowCount(), 0);
        // OK is pressed rather than Cancel, to show that accepting a dialog with nothing to choose
        // from stores no options.
        press(d, "okButton");
    }));
    QVERIFY(w.bridge->getDataFileOptions() == dataFileOptions());
    // gnuplot gets today's line and says what it makes of the file.
    const std::string lines = f.plotLines();
    QVERIFY(lines.find("set title\nplot '" + path.toStdString() + "' with points\n") != std::string::npos);
}

void dataFileTest::everyControlHasAMnemonic()
{
    dataFileDialog d;
    QSet<QChar> keys;
    for (const char *name : {"separatorLabel", "headerLabel", "decimalLabel", "dateOrderLabel", "xColumnLabel",
                             "yColumnLabel", "zColumnLabel", "skippedLabel", "previewLabel"}) {
        auto *label = d.findChild<QLabel *>(name);
        // A label's mnemonic works only through its buddy, the control that gets the focus, so a
        // label without one would show a dead key.
        QVERIFY2(label && label->buddy(), name);
        const qsizetype amp = label->text().indexOf('&');
        QVERIFY2(amp >= 0, name);
        // Keys are compared in lower case, since &S and &s are the same key to the user.
        keys.insert(label->text().at(amp + 1).toLower());
    }
    for (const char *name : {"okButton", "cancelButton"}) {
        const QString text = d.findChild<QPushButton *>(name)->text();
        QVERIFY2(text.contains('&'), name);
        keys.insert(text.at(text.indexOf('&') + 1).toLower());
    }
    const QString matrix = d.matrixCheck->text();
    QVERIFY(matrix.contains('&'));
    keys.insert(matrix.at(matrix.indexOf('&') + 1).toLower());
    // Nine labels, two buttons and one check box make 12. The set keeps equal keys once, so two
    // controls sharing a key would make it smaller.
    QCOMPARE(keys.size(), 12);
}

// Rows of numbers of equal length read as columns until the user says the
// file is a matrix: then its heat map reads it so, its plot of columns as
// before; the choice comes back with the dialog and with the kept form.
void dataFileTest::aMatrixIsChosenForTheFilesHeatMapAndKept()
{
    // Declared outside the block below so that the file is still there when the second window
    // plots it.
    QTemporaryDir dir;
    const QString path = writeFile(dir, "m.dat", "1 2 3\n4 5 6\n7 8 9\n");
    formStore::record kept;
    std::string plot;
    {
        windowFixture f;
        taborMain &w = *f.window;
        openFile(w, path);
        plotSettings s = w.bridge->settings();
        curveLook map;
        map.style = "heatmap";
        s.seriesLooks = {map};
        w.bridge->setSettings(s);
        // Read as x y z rows, it is no grid: nothing is plotted.
        QCOMPARE(QString::fromStdString(f.plotLines()), QString());
        QVERIFY(f.echoed().find("choose Read as a matrix: in Options > Data File") != std::string::npos);
        QVERIFY(inDialog(w, [](dataFileDialog *d) {
            QVERIFY(d->matrixCheck->isEnabled());
            QVERIFY(!d->matrixCheck->isChecked());
            d->matrixCheck->setChecked(true);
            press(d, "okButton");
        }));
        QVERIFY(w.bridge->getDataFileOptions().matrix);
        plot = f.plotLines();
        // With "matrix", gnuplot's columns 1 and 2 are the place in the grid and column 3 is the
        // value there, so the three numbers in a line become three cells.
        QVERIFY2(plot.find("splot '" + path.toStdString() + "' matrix using 1:2:3 with image") != std::string::npos,
                 plot.c_str());
        QVERIFY(inDialog(w, [](dataFileDialog *d) {
            QVERIFY(d->matrixCheck->isChecked());
            press(d, "cancelButton");
        }));
        // A plot of its columns is the same with the choice or without.
        s = w.bridge->settings();
        s.seriesLooks.clear();
        w.bridge->setSettings(s);
        const std::string columns = f.plotLines();
        // rfind takes the last plot line, and the + 1 drops the line break it was found by.
        QCOMPARE(QString::fromStdString(columns.substr(columns.rfind("\nplot ") + 1)),
                 QString::fromStdString("plot '" + path.toStdString() + "' with points\n"));
        // The heat map is put back before the form is taken, so that the second window can be held
        // to the same plot.
        s.seriesLooks = {map};
        w.bridge->setSettings(s);
        // take() hands over the entries for the check below, while keep() stores the form for the
        // second window. The first window is gone at the end of this block, so nothing can reach
        // the second one directly.
        kept = formStore::take(w, formStore::scope::plot);
        formStore::keep(w);
    }
    // What a session holds of the form.
    QVERIFY(std::any_of(kept.begin(), kept.end(), [](const formStore::entry &e) {
        return e.key == QLatin1String("dataMatrix") && e.value == QLatin1String("1");
    }));
    windowFixture g;
    QStringList unusable;
    // The form is put into a new window; unusable must still be empty afterwards.
    formStore::put(*g.window, formStore::kept(*g.window, unusable));
    QVERIFY2(unusable.isEmpty(), qPrintable(unusable.join(',')));
    QVERIFY(g.window->bridge->getDataFileOptions().matrix);
    // The whole text is compared, so the file, the heat map and the matrix choice must all have
    // come back.
    QCOMPARE(QString::fromStdString(g.plotLines()), QString::fromStdString(plot));
}

void dataFileTest::whatTheFileLeavesOpenIsShownAndCanBeChanged_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("dateOrder");
    QTest::addColumn<QString>("expected");
    // No part of either date is above 12, so 03/04 may be March or April. The file is read month
    // first until the user says otherwise, and choosing Day first must turn the format into
    // %d/%m/%Y.
    QTest::newRow("dayOrMonthOpen") << QByteArray("when;v\n03/04/2002;1\n05/06/2002;2\n")
                                    << "could be read either way round: they are read month first"
                                    << QStringList{"header: when;v"} << "Detect"
                                    << "Day first"
                                    << "set datafile separator ';'\nset xdata time\nset timefmt '%d/%m/%Y'\n"
                                       "plot '%1' skip 1 using 1:2 title 'v' noenhanced with points\n";
    // "skip 3" covers the preamble, the comment and the header. The % is not among gnuplot's usual
    // comment signs on every platform, so the set in use is sent along.
    QTest::newRow("preambleAndComments")
        << QByteArray("Survey of three sites\n% by the lab\nsite|v\n1|2.5\n2|3.5\n")
        << "Lines that start with #, % are comments."
        << QStringList{"skipped: Survey of three sites", "comment: % by the lab", "header: site|v"} << "Pipe (|)"
        << "Detect"
        << "set datafile separator '|'\nset datafile commentschars '#%'\nplot '%1' skip 3 title 'v' noenhanced "
           "with points\n";
    QTest::newRow("datesInTwoForms") << QByteArray("t,v\n2024-03-01,1\n03/02/2024,2\n")
                                     << "Column 1 holds dates in more than one form, which no one time format "
                                        "reads, as on line 3: 03/02/2024,2. It is taken as text."
                                     << QStringList{"header: t,v"} << "Comma"
                                     << "Detect"
                                     << "set datafile separator comma\n"
                                        "plot '%1' skip 1 using 0:2:xtic(1) title 'v' noenhanced with points\n";
    // A copy is plotted here, so the title names the file the user chose and not the copy.
    QTest::newRow("carriageReturnsAlone")
        << QByteArray("1 2\r2 4\r") << "carriage return alone" << QStringList{} << "Detect"
        << "Detect"
        << "plot 'copy' title \"'%1'\" noenhanced with points\n";
    // The single byte e4 in the file must come out as the two bytes c3 a4, both in the dialog and
    // in the title.
    QTest::newRow("latin1") << QByteArray("Stadt W\xe4rme\nK\xf6ln 2\nBonn 3\n")
                            << "It is not written in UTF-8: its text is read as Latin-1 (Windows-1252), and Plot "
                               "plots a copy in UTF-8."
                            << QStringList{"header: Stadt W\xc3\xa4rme"} << "Detect"
                            << "Detect"
                            << "plot 'copy' skip 1 using 0:2:xtic(1) title 'W\xc3\xa4rme' noenhanced with points\n";
}

void dataFileTest::whatTheFileLeavesOpenIsShownAndCanBeChanged()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);
    QFETCH(QStringList, skipped);
    QFETCH(QString, separator);
    QFETCH(QString, dateOrder);
    QFETCH(QString, expected);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "data", contents);
    openFile(w, path);
    QVERIFY(inDialog(w, [&](dataFileDialog *d) {
        QVERIFY2(d->fileStatusLabel->text().contains(said), qPrintable(d->fileStatusLabel->text()));
        QStringList shown;
        for (int i = 0; i < d->skippedList->count(); ++i)
            shown << d->skippedList->item(i)->text();
        // Compares the whole list, so a line too many or in another order fails as well.
        QCOMPARE(shown, skipped);
        // What was detected is what the box offers.
        if (separator != "Detect")
            d->separatorBox->setCurrentText(separator);
        QCOMPARE(d->separatorBox->currentText(), separator);
        d->dateOrderBox->setCurrentText(dateOrder);
        QCOMPARE(d->dateOrderBox->currentText(), dateOrder);
        press(d, "okButton");
    }));
    const std::string lines = f.plotLines();
    // The folder name is escaped before it goes into the pattern, as a path may hold characters
    // with a meaning there, such as a point.
    const QString copy = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted/";
    QString sent = QString::fromStdString(lines.substr(lines.find("set title\n") + 10));
    // The copy's name is made from the file's path.
    sent.replace(QRegularExpression(QRegularExpression::escape(copy) + "[0-9a-f]+-data"), "copy");
    // arg() fills in %1 only; the %d, %m and %Y of a time format stay, because a place marker is a
    // % followed by a number.
    QCOMPARE(sent, expected.arg(path));
}

void dataFileTest::replotsWhenTheFileGrows()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "log.csv", "t,v\n0,1\n");
    openFile(w, path);
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    QVERIFY(w.replotAction->isChecked());
    // The first Plot has to come from the user: before it, changes to the file are not plotted.
    f.plotLines();
    // Shortens the wait between replots to 50 ms, so the three rounds below run quickly.
    w.findChild<dataFileWatcher *>("dataFileWatcher")->setReplotGap(50);
    const int before = plotLineCount(f.piped());
    for (int i = 1; i <= 3; ++i) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray::number(i) + "," + QByteArray::number(i * i) + "\n");
        file.close();
        // Waits for the plot of each line before adding the next, so that two changes cannot be
        // merged into one replot. The count goes to before + 1, + 2 and + 3.
        QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + i, 5000);
    }
}

void dataFileTest::replotsOnceWhenTheFileIsWrittenAgain()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "log.csv", "t,v\n0,1\n");
    openFile(w, path);
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    f.plotLines();
    const int before = plotLineCount(f.piped());
    // Removing and writing again are two changes on disk that should lead to one plot. A
    // QFileSystemWatcher also drops a file that is removed, so the new one has to be picked up
    // again.
    QVERIFY(QFile::remove(path));
    writeFile(dir, "log.csv", "t,v\n0,1\n1,2\n");
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 1, 5000);
    // A later change proves that no second plot was on its way.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("2,3\n");
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 2, 5000);
    f.plotLines();
    // The waits above end as soon as their count is reached and would not see a plot that came
    // later. After this Plot the sum must be exact: rewrite, append and Plot make 3.
    QCOMPARE(plotLineCount(f.piped()), before + 3);
}

void dataFileTest::noReplotBeforeTheFirstPlotOrWhenOff()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "log.csv", "t,v\n0,1\n");
    const QString other = writeFile(dir, "other.csv", "t,v\n0,1\n");
    openFile(w, path);
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    // No Plot yet: a change is not plotted. Watching the other file after
    // its Plot shows, by its own replot, that the first change was passed.
    writeFile(dir, "log.csv", "t,v\n0,1\n1,1\n");
    openFile(w, other);
    f.plotLines();
    const int afterPlot = plotLineCount(f.piped());
    // Nothing was plotted before, so the counts here are absolute: this Plot is the only line,
    // though log.csv had changed.
    QCOMPARE(afterPlot, 1);
    writeFile(dir, "other.csv", "t,v\n0,1\n1,5\n");
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), 2, 5000);
    // Switched off: a change is not plotted, the next Plot is the only line.
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    QVERIFY(!w.replotAction->isChecked());
    writeFile(dir, "other.csv", "t,v\n0,1\n1,7\n");
    f.plotLines();
    // The three lines are the first Plot, the replot of other.csv and this last Plot; the change
    // made while switched off adds none.
    QCOMPARE(plotLineCount(f.piped()), 3);
}

void dataFileTest::theOriginalIsWatchedAndItsCopyFollowsIt_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QByteArray>("copied");
    // The copy has a line feed wherever the original has a carriage return, the added line
    // included.
    QTest::newRow("crOnly") << QByteArray("1 2\r2 4\r") << QByteArray("3 9\r") << QByteArray("1 2\n2 4\n3 9\n");
    QTest::newRow("latin1") << QByteArray("K\xf6ln 2\nBonn 4\n") << QByteArray("Z\xfcrich 9\n")
                            << QByteArray("K\xc3\xb6ln 2\nBonn 4\nZ\xc3\xbcrich 9\n");
}

void dataFileTest::theOriginalIsWatchedAndItsCopyFollowsIt()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, added);
    QFETCH(QByteArray, copied);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "old.dat", original);
    openFile(w, path);
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    const std::string first = f.plotLines();
    // "plot '" is 6 characters, so quote points at the first letter of the path and the next
    // quotation mark ends it.
    const std::size_t quote = first.find("plot '") + 6;
    const QString copy = QString::fromStdString(first.substr(quote, first.find('\'', quote) - quote));
    // Makes sure a copy is plotted at all: if the original were, the test would say nothing about
    // the copy.
    QVERIFY2(copy.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)), qPrintable(copy));
    const int before = plotLineCount(f.piped());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(added);
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 1, 5000);
    // Read only after the replot was counted, so this is the copy as that plot found it. It must
    // hold the old lines and the new one.
    QFile made(copy);
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(made.readAll(), copied);
}

void dataFileTest::everyPlottedFileIsFollowedOnce_data()
{
    // Which of the three files changes, and whether it is written anew
    // (removed, then written, as editors and data loggers do).
    QTest::addColumn<int>("changed");
    // True removes the file first; false appends to it in place.
    QTest::addColumn<bool>("anew");
    QTest::newRow("the form's file") << 0 << false;
    QTest::newRow("an added curve's file") << 1 << false;
    QTest::newRow("an added curve's file in another folder") << 2 << false;
    QTest::newRow("an added curve's file written anew") << 1 << true;
    QTest::newRow("the form's file written anew") << 0 << true;
}

void dataFileTest::everyPlottedFileIsFollowedOnce()
{
    QFETCH(int, changed);
    QFETCH(bool, anew);
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    // The folder must exist for "sub/../run.dat" below to lead to run.dat.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The order is what the column "changed" counts by: 0 is the form's file, 1 a curve's file
    // beside it, 2 one in another folder.
    const QStringList files = {writeFile(dir, "form.dat", "0 1\n"), writeFile(dir, "run.dat", "0 2\n"),
                               writeFile(elsewhere, "log.dat", "0 3\n")};
    openFile(w, files[0]);
    // run.dat twice, once by another name, and the form's file again.
    setCurveFiles(w, {files[1], dir.filePath("sub/../run.dat"), files[2], files[0]});
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    f.plotLines();
    // The second change need not wait half a second for its plot.
    w.findChild<dataFileWatcher *>("dataFileWatcher")->setReplotGap(50);
    const int before = plotLineCount(f.piped());
    // The form and four curves name five files, but only three differ. With their two folders that
    // makes five watched paths, run.dat among them once.
    QStringList want = files + QStringList{dir.path(), elsewhere.path()};
    want.sort();
    QCOMPARE(watched(w), want);

    const QString &path = files[changed];
    if (anew) {
        QVERIFY(QFile::remove(path));
        writeFile(changed == 2 ? elsewhere : dir, QFileInfo(path).fileName(), "0 1\n1 5\n");
    } else {
        append(path, "1 5\n");
    }
    // One change gives one plot, even for run.dat, which two curves draw.
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 1, 5000);
    // Still followed, each file once: a later change is one more plot.
    QTRY_COMPARE(watched(w), want);
    // Appended only once the list is complete again, since a file written anew may take a moment
    // to be watched and the change could be missed.
    append(path, "2 7\n");
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 2, 5000);
    f.plotLines();
    // Change, later change and this Plot make 3; a file followed twice would show as more.
    QCOMPARE(plotLineCount(f.piped()), before + 3);
}

void dataFileTest::aFileDroppedFromTheCurvesIsNoLongerFollowed()
{
    windowFixture f;
    taborMain &w = *f.window;
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString form = writeFile(dir, "form.dat", "0 1\n");
    const QString kept = writeFile(dir, "kept.dat", "0 2\n");
    const QString dropped = writeFile(elsewhere, "dropped.dat", "0 3\n");
    openFile(w, form);
    setCurveFiles(w, {kept, dropped});
    w.findChild<QAction *>("optionsReplotAction")->trigger();
    f.plotLines();
    // Three files and their two folders.
    QCOMPARE(watched(w).size(), 5);
    setCurveFiles(w, {kept});
    // The form's file is left out of the plot too.
    w.CheckBox_1->setChecked(false);
    f.plotLines();
    // The other folder goes along with its only file, while this one stays because kept.dat is
    // still in it.
    QStringList want = {kept, dir.path()};
    want.sort();
    QCOMPARE(watched(w), want);
    const int before = plotLineCount(f.piped());
    append(kept, "1 4\n");
    // The file that remains is still followed after the list was cut down.
    QTRY_COMPARE_WITH_TIMEOUT(plotLineCount(f.piped()), before + 1, 5000);
    // Nothing followed at all once no file is plotted.
    setCurveFiles(w, {});
    // A function gives Plot something to draw now that neither the form nor a curve names a file.
    w.LineEdit_1->setText("sin(x)");
    w.CheckBox_2->setChecked(true);
    f.plotLines();
    // Folders must be gone as well as files, since watched() lists both.
    QCOMPARE(watched(w), QStringList());
}

// Makes a main() that sets up the application object the widgets need and runs the tests. The moc
// file is included after it because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(dataFileTest)
#include "dataFileTest.moc"
