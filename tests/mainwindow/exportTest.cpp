// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Export as a user meets it: the dialog, and the finished files that
// Debian's gnuplot writes behind it.
#include "exportDialog.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "plotExporter.h"
#include "quickTry.h"
#include "realTabor.h"
#include "pngResolution.h"
#include "standInGnuplot.h"
#include "taborMain.h"
#include "testGnuplot.h"
#include "testHome.h"
#include "windowFixture.h"
#include "windowLocale.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sstream>

class exportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileNameHasTheFocusAndReturnExports();
    void formatAndUnitsFollowEachOther();
    void resolutionOutOfRangeCannotExport();
    void sizesTakeAPointOrACommaInEveryLanguage_data();
    void sizesTakeAPointOrACommaInEveryLanguage();
    void aSizeNoFigureHasIsRefusedWithAMessage_data();
    void aSizeNoFigureHasIsRefusedWithAMessage();
    void askedSizesAreRememberedAcrossRuns();
    void browseUsesTheSaveChooser();
    void aTypedNameOfAFileThatExistsIsAskedAbout();
    void onlyFormatsTheInstalledGnuplotWrites();
    void exportsEachFormatAtItsSize_data();
    void exportsEachFormatAtItsSize();
    void pdfTextHasTheAskedPointSize();
    void millimetresReachTheFileAndTheReportIsInTheWindowsLanguage();
    void missingFolderIsNotWrittenAndTaborGoesOn();
    void leftoversOfAnEndedTaborAreRemoved();
    void failedPlotLeavesAnEarlierFileUntouched();
    void aFileCutShortIsNotWritten_data();
    void aFileCutShortIsNotWritten();
    void plotToAnOutputIsFinishedWithoutQuitting_data();
    void plotToAnOutputIsFinishedWithoutQuitting();
    void otherTerminalsOfTheInstalledGnuplot();
    void anOtherTerminalKeepsItsMarkInTheNextRun();

private:
    // Replaced in init(), so a test finds an empty folder and the previous one is deleted with its
    // contents.
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// Handed to a dialog that is tested alone, in place of the list the exporter builds from gnuplot's
// terminals.
const QStringList everyFormat = {"PNG", "SVG", "PDF", "EPS"};

// The dialog's fields as a user sets them; the file name last, as it
// chooses the format.
struct asked {
    // The full path; its suffix selects the format when it is typed.
    QString file;
    // As the unit box shows it, and one the format offers: PDF, for example, has no pixels.
    QString unit;
    double width;
    double height;
    // Empty leaves the resolution as the dialog has it, for formats and units that take none.
    QString dpi;
};

void fillIn(exportDialog *d, const asked &a)
{
    // The field may hold the name remembered from an earlier export, and the typed keys would
    // otherwise mix with it. The name goes in first because its suffix decides which units the box
    // offers.
    d->fileEdit->clear();
    QTest::keyClicks(d->fileEdit, a.file);
    // The unit has to be chosen before the numbers: changing it converts the sizes already there.
    d->unitBox->setCurrentIndex(d->unitBox->findText(a.unit));
    d->widthBox->setValue(a.width);
    d->heightBox->setValue(a.height);
    if (!a.dpi.isEmpty())
        d->resolutionBox->setCurrentText(a.dpi);
}

// Runs File > Export with these answers (replacing a file that is
// there) and waits until Tabor says the file is done; true when it was
// written. The caller checks modalHelperActed().
bool exportWith(taborMain &w, const asked &a)
{
    auto *exporter = w.findChild<plotExporter *>();
    // The spy exists before the action is triggered, so a finish that comes while the dialog is
    // still closing is recorded as well.
    QSignalSpy done(exporter, &plotExporter::finished);
    // The answers are copied into the handler, which runs while trigger() below is still waiting
    // for the dialog. A failing QVERIFY in here leaves the handler, not exportWith.
    whenModal([a](QWidget *modal) {
        auto *d = qobject_cast<exportDialog *>(modal);
        QVERIFY(d);
        fillIn(d, a);
        // The replace question comes up only for a file that exists. Its answer is registered
        // before the click that raises it, and not at all otherwise, or it would be left waiting
        // for a later dialog.
        if (QFileInfo::exists(a.file))
            whenModal([](QWidget *question) {
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                box->button(QMessageBox::Yes)->click();
            });
        d->exportButton->click();
    });
    w.findChild<QAction *>("fileExportAction")->trigger();
    // wait() looks for a new signal and returns false when the one expected has already arrived,
    // hence the second condition. Without any signal in 20 seconds the export counts as not
    // written.
    if (!done.wait(20000) && done.isEmpty())
        return false;
    // The signal's second argument says whether the file was written.
    return done.first().at(1).toBool();
}

QString consoleText(const taborMain &w) { return w.findChild<messageConsole *>()->text(); }

// The errors file holds nothing but what gnuplot was asked to print.
std::string printedOnly(int exports, const std::string &after = std::string())
{
    std::string expected;
    // The exports of one session are numbered from 1, so for two the expected text is begin 1,
    // done 1, begin 2, done 2. Anything else gnuplot printed, such as a warning, makes the
    // comparison fail.
    for (int i = 1; i <= exports; ++i)
        expected += "tabor-export-begin " + std::to_string(i) + "\ntabor-export-done " + std::to_string(i) + "\n";
    return expected + after;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page's size in points as a PDF reader finds it: the cairo of
// Debian 13 keeps the page's MediaBox in a compressed object stream.
QSize pdfPageSize(const QString &file)
{
    QProcess info;
    info.start("pdfinfo", {file});
    // The invalid size returned here, as for output without a page size, equals none of the
    // expected ones, so a pdfinfo that does not run fails the test.
    if (!info.waitForFinished(20000))
        return QSize();
    const QRegularExpressionMatch box = QRegularExpression("\nPage size: +([0-9.]+) x ([0-9.]+) pts")
                                            .match(QString::fromLatin1(info.readAllStandardOutput()));
    return box.hasMatch() ? QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())) : QSize();
}

void plotFunction(taborMain &w, const QString &function)
{
    // With the box ticked, the text in this field becomes the function of the plot command:
    // "cos(x)" is sent as "plot cos(x) with lines".
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText(function);
}

} // namespace

void exportTest::init()
{
    // The dialog and the form remember their last values here. Left in place they would replace
    // the defaults that later tests and data rows count on.
    QFile::remove(testHome::settingsFile());
    dir = std::make_unique<QTemporaryDir>();
}

void exportTest::fileNameHasTheFocusAndReturnExports()
{
    windowFixture f;
    const QString target = dir->filePath("figure.pdf");
    bool accepted = false;
    // Capturing by reference is fine because the handler runs inside the trigger() call below,
    // while these variables still exist.
    whenModal([&](QWidget *modal) {
        auto *d = qobject_cast<exportDialog *>(modal);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Export Plot"));
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->fileEdit));
        QTest::keyClicks(d->fileEdit, target);
        QTest::keyClick(d->fileEdit, Qt::Key_Return);
        // Read inside the handler, while the dialog still exists. Accepted right after the key
        // press shows that Return did the work of the Export button.
        accepted = d->result() == QDialog::Accepted;
    });
    f.window->CheckBox_2->setChecked(true);
    f.window->LineEdit_1->setText("cos(x)");
    f.window->findChild<QAction *>("fileExportAction")->trigger();
    QVERIFY(modalHelperActed());
    QVERIFY(accepted);
    const std::string sent = f.piped();
    // gnuplot is told to write a hidden file in the target's own folder and not the target itself.
    // What follows the prefix varies from run to run, so it is left out of the search.
    const std::string temporary = dir->filePath(".figure.pdf.tabor-").toStdString();
    QVERIFY2(sent.find("set output '" + temporary) != std::string::npos, sent.c_str());
    QVERIFY(sent.find("set terminal pdfcairo size 16cm,12cm font ',10' fontscale 0.75\n") != std::string::npos);
    // The tick steps chosen for the export give way to gnuplot's own again.
    QVERIFY(sent.find("plot cos(x) with lines\nset output\nif (exists(\"taborChangedx\")) { set xtics autofreq }\n"
                      "if (exists(\"taborChangedy\")) { set ytics autofreq }\n"
                      "undefine tabor*\n"
                      "set terminal pdfcairo size 5in,3in font ',12' fontscale 0.5\nset terminal pop\n") !=
            std::string::npos);
    // The screen plot's terminal is where gnuplot was, and where the next Plot goes.
    QVERIFY(f.plotLines().find("set terminal x11\n") != std::string::npos);
}

void exportTest::formatAndUnitsFollowEachOther()
{
    exportDialog d(everyFormat);
    // Read afresh at each call, since the box is refilled when the format changes.
    auto units = [&d] {
        QStringList shown;
        for (int i = 0; i < d.unitBox->count(); ++i)
            shown << d.unitBox->itemText(i);
        return shown;
    };
    // Defaults: 1024 × 768 pixels; 16 × 12 cm.
    QCOMPARE(d.formatBox->currentText(), QString("PNG"));
    QCOMPARE(units(), QStringList({"pixels", "cm", "mm", "in"}));
    QCOMPARE(d.widthBox->value(), 1024.0);
    QCOMPARE(d.heightBox->value(), 768.0);
    // A size in pixels needs no resolution; further down, PNG in centimetres enables the field.
    QVERIFY(!d.resolutionBox->isEnabled());
    // The suffix is recognised whatever its case.
    QTest::keyClicks(d.fileEdit, "plot.Pdf");
    QCOMPARE(d.formatBox->currentText(), QString("PDF"));
    QCOMPARE(units(), QStringList({"cm", "mm", "in"}));
    // PDF has no pixels, so the unit falls to centimetres with that unit's own default size; the
    // 1024 is not converted.
    QCOMPARE(d.widthBox->value(), 16.0);
    QCOMPARE(d.heightBox->value(), 12.0);
    d.unitBox->setCurrentIndex(d.unitBox->findText("in"));
    // Between units of length the value is converted: 16 / 2.54 = 6.299, shown as 6.3.
    QCOMPARE(d.widthBox->value(), 6.3);
    d.formatBox->setCurrentIndex(d.formatBox->findText("SVG"));
    // The link works in the other direction too: picking a format replaces the suffix already
    // typed.
    QCOMPARE(d.fileEdit->text(), QString("plot.svg"));
    QCOMPARE(units(), QStringList({"pixels"}));
    QCOMPARE(d.widthBox->value(), 1024.0);
    d.formatBox->setCurrentIndex(d.formatBox->findText("PNG"));
    QCOMPARE(d.fileEdit->text(), QString("plot.png"));
    d.unitBox->setCurrentIndex(d.unitBox->findText("cm"));
    QVERIFY(d.resolutionBox->isEnabled());
    QCOMPARE(d.request().format, std::string("PNG"));
    QCOMPARE(d.request().unit, exportUnit::centimetres);
    // A name without a folder is in the current one; ~/ is the home folder.
    QCOMPARE(d.request().file, QDir::current().absoluteFilePath("plot.png").toStdString());
    // A name without a suffix gets that of the chosen format.
    d.fileEdit->setText("~/figures/plot");
    QCOMPARE(d.request().file, (QDir::homePath() + "/figures/plot.png").toStdString());
    d.fileEdit->setText("plot.png");
    QStringList offered;
    for (int i = 0; i < d.resolutionBox->count(); ++i)
        offered << d.resolutionBox->itemText(i);
    QCOMPARE(offered, QStringList({"96", "150", "300", "600"}));
}

void exportTest::resolutionOutOfRangeCannotExport()
{
    exportDialog d(everyFormat);
    // Without a file name there is nothing to export to.
    QVERIFY(!d.exportButton->isEnabled());
    QTest::keyClicks(d.fileEdit, "a.png");
    QVERIFY(d.exportButton->isEnabled());
    d.unitBox->setCurrentIndex(d.unitBox->findText("in"));
    // Too few is not yet a resolution; a digit too many is refused, saying why.
    const struct {
        const char *typed;
        const char *kept;
        bool fits;
        const char *why;
    } rows[] = {{"50", "50", false, "At least 72."},
                {"1200", "1200", true, ""},
                {"1201", "120", true, "At most 1200."},
                {"72", "72", true, ""}};
    for (const auto &row : rows) {
        d.resolutionBox->lineEdit()->clear();
        // Typed key by key, because the refusal happens at the key that goes too far. Of "1201"
        // the last digit is dropped, and the "120" that stays is within the range, so the button
        // remains enabled while the tooltip gives the reason.
        QTest::keyClicks(d.resolutionBox->lineEdit(), row.typed);
        QCOMPARE(d.resolutionBox->currentText(), QString(row.kept));
        QCOMPARE(d.exportButton->isEnabled(), row.fits);
        QCOMPARE(d.resolutionBox->lineEdit()->toolTip(), QString(row.why));
    }
    // The last row leaves 72, the lowest value accepted.
    QCOMPARE(d.request().dpi, 72);
}

void exportTest::sizesTakeAPointOrACommaInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("width");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QString oneSign = "One decimal sign only, a point or a comma: thousands take no separator.";
    QTest::newRow("englishPoint") << en << "PDF"
                                  << "cm"
                                  << "9.5"
                                  << ""
                                  << "9.50" << 9.5;
    QTest::newRow("englishComma") << en << "PDF"
                                  << "cm"
                                  << "9,5"
                                  << ""
                                  << "9.50" << 9.5;
    QTest::newRow("germanPoint") << de << "PDF"
                                 << "cm"
                                 << "9.5"
                                 << ""
                                 << "9,50" << 9.5;
    QTest::newRow("germanComma") << de << "PDF"
                                 << "cm"
                                 << "9,5"
                                 << ""
                                 << "9,50" << 9.5;
    // Millimetres are shown with one decimal, centimetres and inches with two.
    QTest::newRow("germanMillimetres") << de << "PDF"
                                       << "mm"
                                       << "85,5"
                                       << ""
                                       << "85,5" << 85.5;
    // The point is already the decimal sign, so the comma after it is refused and 1.5 stays. In
    // German, too, the point does not group thousands.
    QTest::newRow("germanGrouped") << de << "PDF"
                                   << "cm"
                                   << "1.5," << oneSign << "1,50" << 1.5;
    QTest::newRow("englishGrouped") << en << "PNG"
                                    << "pixels"
                                    << "1024,"
                                    << "Only digits are taken here: a whole number, without separators."
                                    << "1024" << 1024.0;
    // "25" is accepted, but the next 0 would make 250, over the limit of 200; that key is dropped
    // and 25 stays. The three rows below work the same way.
    QTest::newRow("beyondTwoMetres") << en << "EPS"
                                     << "cm"
                                     << "250"
                                     << "At most 200."
                                     << "25.00" << 25.0;
    QTest::newRow("beyondTwoMetresInMillimetres") << de << "PDF"
                                                  << "mm"
                                                  << "2001"
                                                  << "At most 2000."
                                                  << "200,0" << 200.0;
    // The two metres are 78.74 inches, so the 9 that would make 79 is refused and 7 stays.
    QTest::newRow("beyondTwoMetresInInches") << de << "PDF"
                                             << "in"
                                             << "79"
                                             << "At most 78,74."
                                             << "7,00" << 7.0;
    QTest::newRow("beyondTheLargestPicture") << en << "SVG"
                                             << "pixels"
                                             << "20001"
                                             << "At most 20000."
                                             << "2000" << 2000.0;
}

void exportTest::sizesTakeAPointOrACommaInEveryLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, format);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QFETCH(QString, shown);
    QFETCH(double, width);
    // Has to stand before the dialog is made and stay until the end: the display and the messages
    // follow this language.
    const windowLocale locale(language);
    exportDialog d(everyFormat);
    // The format comes first, because it decides which units the box contains.
    d.formatBox->setCurrentIndex(d.formatBox->findText(format));
    d.unitBox->setCurrentIndex(d.unitBox->findText(unit));
    auto *edit = d.widthBox->findChild<QLineEdit *>();
    // With the old value selected, the first key replaces it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The reason is read before interpretText() below settles the value.
    QCOMPARE(d.widthBox->toolTip(), why);
    // Turns the typed text into the value, as leaving the field would. After that text() shows it
    // in the language's own form, such as "9,50" for "9.5".
    d.widthBox->interpretText();
    QCOMPARE(d.widthBox->text(), shown);
    QCOMPARE(d.request().width, width);
}

void exportTest::aSizeNoFigureHasIsRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<QString>("said");
    // A bitmap's side in pixels is its length at the resolution.
    QTest::newRow("journalFigure") << "mm" << 85.0 << "600"
                                   << "";
    // 200 / 2.54 × 96 is about 7,559 pixels, well within the limit; the same length at 300 dpi, in
    // the next row, is 23,622.
    QTest::newRow("twoMetresOnScreen") << "cm" << 200.0 << "96"
                                       << "";
    QTest::newRow("twoMetresPrinted")
        << "cm" << 200.0 << "300"
        << "At 300 dpi, 200.00 cm are 23,622 pixels: a side of a figure has at most 20,000.";
    // 850 mm are within the 2000 the field takes. It is the resolution that makes them too large:
    // 850 / 25.4 × 600 = 20,078.7.
    QTest::newRow("millimetresAtTheFinest")
        << "mm" << 850.0 << "600"
        << "At 600 dpi, 850.0 mm are 20,079 pixels: a side of a figure has at most 20,000.";
}

void exportTest::aSizeNoFigureHasIsRefusedWithAMessage()
{
    QFETCH(QString, unit);
    QFETCH(double, width);
    QFETCH(QString, dpi);
    QFETCH(QString, said);
    // Fixed because the expected messages contain English thousands separators and decimal points.
    const windowLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    exportDialog d(everyFormat);
    // Shown because isVisible(), asked of the label below, is false for a child of a hidden
    // window.
    d.show();
    // The height of 10 stays small in either unit, so the width alone decides.
    fillIn(&d, {dir->filePath("big.png"), unit, width, 10, dpi});
    QCOMPARE(d.problemLabel->text(), said);
    QCOMPARE(d.problemLabel->isVisible(), !said.isEmpty());
    QCOMPARE(d.exportButton->isEnabled(), said.isEmpty());
    // A click on a disabled button has no effect, so a refused dialog stays open and its result
    // remains Rejected.
    d.exportButton->click();
    QCOMPARE(d.result(), int(said.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(d.isVisible(), !said.isEmpty());
}

void exportTest::askedSizesAreRememberedAcrossRuns()
{
    {
        // The block ends the first dialog before the next one is made, so the values can only
        // reach it through the settings.
        exportDialog first(everyFormat);
        fillIn(&first, {dir->filePath("journal.png"), "cm", 9, 6, "600"});
        first.fontSizeBox->setValue(8);
        first.exportButton->click();
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    exportDialog next(everyFormat);
    QCOMPARE(next.fileEdit->text(), dir->filePath("journal.png"));
    // The remembered name comes up selected, so typing a new one replaces it.
    QCOMPARE(next.fileEdit->selectedText(), next.fileEdit->text());
    QCOMPARE(next.formatBox->currentText(), QString("PNG"));
    QCOMPARE(next.unitBox->currentText(), QString("cm"));
    QCOMPARE(next.widthBox->value(), 9.0);
    QCOMPARE(next.heightBox->value(), 6.0);
    QCOMPARE(next.resolutionBox->currentText(), QString("600"));
    QCOMPARE(next.fontSizeBox->value(), 8.0);
}

void exportTest::browseUsesTheSaveChooser()
{
    exportDialog d(everyFormat);
    const QString chosen = dir->filePath("chosen.eps");
    // Registered before the click, since the chooser blocks until it is answered.
    chooseFile(chosen);
    d.browseButton->click();
    QVERIFY(modalHelperActed());
    QCOMPARE(d.fileEdit->text(), chosen);
    // A chosen name picks the format just as a typed one does, and with EPS the unit changes from
    // pixels to centimetres.
    QCOMPARE(d.formatBox->currentText(), QString("EPS"));
    QCOMPARE(d.unitBox->currentText(), QString("cm"));
}

void exportTest::aTypedNameOfAFileThatExistsIsAskedAbout()
{
    const QString existing = dir->filePath("old.svg");
    QFile(existing).open(QIODevice::WriteOnly);
    for (const auto &[answer, result] :
         {std::pair{QMessageBox::No, QDialog::Rejected}, {QMessageBox::Yes, QDialog::Accepted}}) {
        exportDialog d(everyFormat);
        QTest::keyClicks(d.fileEdit, existing);
        QString question;
        // The answer is copied under its own name because a structured binding cannot be captured
        // directly in C++17.
        whenModal([&question, answer = answer](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->text();
            box->button(answer)->click();
        });
        d.exportButton->click();
        QVERIFY(modalHelperActed());
        QCOMPARE(question, existing + " already exists.\nDo you want to replace it?");
        // No keeps the dialog unaccepted, Yes accepts it.
        QCOMPARE(d.result(), int(result));
    }
}

void exportTest::onlyFormatsTheInstalledGnuplotWrites()
{
    // A gnuplot without the cairo terminals. png, svg and postscript still cover PNG, SVG and EPS,
    // but nothing in this list writes PDF, so that format must not be offered.
    standInGnuplot gnuplot(std::string(), standInGnuplot::terminalList("png svg postscript x11"));
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    auto *exporter = w.findChild<plotExporter *>();
    // Retried because the list of terminals comes from another process after the window is up.
    QTRY_COMPARE(exporter->formats(), QStringList({"PNG", "SVG", "EPS"}));
    QStringList offered;
    whenModal([&offered](QWidget *modal) {
        QComboBox *formats = qobject_cast<exportDialog *>(modal)->formatBox;
        for (int i = 0; i < formats->count(); ++i)
            offered << formats->itemText(i);
    });
    w.exportPlot();
    QVERIFY(modalHelperActed());
    QCOMPARE(offered, QStringList({"PNG", "SVG", "EPS"}));
    plotFunction(w, "x");
    whenModal([this](QWidget *modal) {
        auto *d = qobject_cast<exportDialog *>(modal);
        fillIn(d, {dir->filePath("a.eps"), "cm", 10, 5, ""});
        d->exportButton->click();
    });
    w.exportPlot();
    QVERIFY(modalHelperActed());
    w.bridge->connection().flush(10000);
    const std::string sent = gnuplot.receivedAtLeast(w.bridge->connection().written());
    // EPS falls back to the postscript terminal, with the size in the unit the user chose.
    QVERIFY2(sent.find("set terminal postscript eps enhanced color size 10cm,5cm") != std::string::npos, sent.c_str());
}

void exportTest::exportsEachFormatAtItsSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<QStringList>("terminals"); // empty: every one
    QTest::addColumn<bool>("dataFile");
    QTest::addColumn<QSize>("size"); // in pixels or points, as the file gives it
    // Given to the exporter in place of the real list, so that the fallback terminals are tested
    // on an installation that has cairo as well.
    const QStringList withoutCairo = {"png", "svg", "postscript", "x11"};
    // 90 mm at 300 dpi are 1062.99 pixels, 60 mm 708.66: to the nearest pixel.
    QTest::newRow("pngJournal") << "j.png"
                                << "cm" << 9.0 << 6.0 << "300" << QStringList() << false << QSize(1063, 709);
    QTest::newRow("pngPixelsData") << "p.png"
                                   << "pixels" << 800.0 << 500.0 << "" << QStringList() << true << QSize(800, 500);
    // 3 × 150 = 450 and 2 × 150 = 300 pixels.
    QTest::newRow("pngWithoutCairo") << "g.png"
                                     << "in" << 3.0 << 2.0 << "150" << withoutCairo << true << QSize(450, 300);
    QTest::newRow("svg") << "s.svg"
                         << "pixels" << 800.0 << 600.0 << "" << QStringList() << false << QSize(800, 600);
    QTest::newRow("svgData") << "d.svg"
                             << "pixels" << 640.0 << 480.0 << "" << QStringList() << true << QSize(640, 480);
    // 16 cm are 453.54 points, 12 cm 340.16: cairo writes whole points.
    QTest::newRow("pdf") << "f.pdf"
                         << "cm" << 16.0 << 12.0 << "" << QStringList() << false << QSize(453, 340);
    // An inch is 72 points: 5 × 72 = 360 and 3 × 72 = 216.
    QTest::newRow("pdfData") << "e.pdf"
                             << "in" << 5.0 << 3.0 << "" << QStringList() << true << QSize(360, 216);
    QTest::newRow("eps") << "e.eps"
                         << "cm" << 16.0 << 12.0 << "" << QStringList() << true << QSize(453, 340);
    QTest::newRow("epsWithoutCairo") << "p.eps"
                                     << "in" << 5.0 << 4.0 << "" << withoutCairo << false << QSize(360, 288);
}

void exportTest::exportsEachFormatAtItsSize()
{
    QFETCH(QString, file);
    QFETCH(QString, unit);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, dpi);
    QFETCH(QStringList, terminals);
    QFETCH(bool, dataFile);
    QFETCH(QSize, size);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    realTabor t;
    taborMain &w = t.window;
    // Both the formats and the terminal menu are filled from gnuplot's answer. Waiting for them
    // first keeps that answer from overwriting the list set next.
    QTRY_VERIFY(!w.findChild<plotExporter *>()->formats().isEmpty() && !w.termOtherMenu->actions().isEmpty());
    if (!terminals.isEmpty())
        w.findChild<plotExporter *>()->setTerminals(terminals);
    if (dataFile) {
        const QString data = dir->filePath("squares.dat");
        QFile out(data);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("1 1\n2 4\n3 9\n4 16\n");
        // Closed here so that the lines are on disk before Tabor and gnuplot read the file.
        out.close();
        chooseFile(data);
        w.dataFileOpen();
    } else {
        plotFunction(w, "sin(x)");
    }
    w.LineEdit_14->setText("Exported");
    const QString target = dir->filePath(file);
    QVERIFY(exportWith(w, {target, unit, width, height, dpi}));
    QVERIFY(modalHelperActed());
    // Sent after the export through the same pipe, so it prints the state that the export left
    // behind.
    w.bridge->doRawCommand("print GPVAL_TERM, '|', GPVAL_OUTPUT, '|'");
    // Ending gnuplot first makes sure that what it printed is complete before it is compared.
    w.bridge->closeGnuPipe();
    // Back at the form's terminal with no output open, as after a Plot.
    QCOMPARE(t.gnuplot.errors(), printedOnly(1, "svg |  |\n"));
    // The temporary file has become the target or been removed; a name with ".tabor-" in it would
    // be a leftover.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Hidden | QDir::Files).filter(".tabor-"), QStringList());
    const QByteArray content = contentOf(target);
    const QString format = file.section('.', -1);
    if (format == "png") {
        QCOMPARE(QImageReader(target).size(), size);
        const int declared = dpi.isEmpty() ? 96 : dpi.toInt();
        // PNG stores its resolution in whole pixels per metre, so 300 dpi come back as a little
        // less (11811 per metre are 299.9994 dpi); hence the rounding. A size in pixels declares
        // 96.
        QCOMPARE(qRound(pngResolution::resolutionOf(content.toStdString())), declared);
    } else if (format == "svg") {
        QXmlStreamReader xml(content);
        // Stops at the root element, whose attributes are read below.
        while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("svg")))
            xml.readNext();
        QVERIFY(!xml.hasError());
        QCOMPARE(QSize(xml.attributes().value("width").toInt(), xml.attributes().value("height").toInt()), size);
        // Reading on to the end makes the parser report a file that breaks off before its closing
        // tag.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // 10 points are 13.33 pixels of 1/96 inch.
        QVERIFY(content.contains("font-size=\"13.33\""));
    } else if (format == "pdf") {
        // The end marker is the last thing written to a PDF, so a file that has it was finished.
        QVERIFY(content.trimmed().endsWith("%%EOF"));
        QVERIFY2(!QStandardPaths::findExecutable("pdfinfo").isEmpty(), "pdfinfo (poppler-utils) is not installed");
        QCOMPARE(pdfPageSize(target), size);
    } else {
        const QRegularExpressionMatch box =
            QRegularExpression("%%BoundingBox: (\\d+) (\\d+) (\\d+) (\\d+)").match(QString::fromLatin1(content));
        QVERIFY(box.hasMatch());
        // The box gives the lower left and the upper right corner, so the size is their
        // difference.
        QCOMPARE(QSize(box.captured(3).toInt() - box.captured(1).toInt(),
                       box.captured(4).toInt() - box.captured(2).toInt()),
                 size);
    }
    const QString said = consoleText(w);
    QVERIFY2(said.contains("Exported " + target + ": " + format.toUpper() + ", "), qPrintable(said));
    // The markers are sent, but they are Tabor's own: neither their lines
    // (not even in the echo) nor gnuplot's printing of them is shown.
    QVERIFY(QString::fromStdString(t.echo.str()).contains("set terminal pop\n"));
    // The first check shows that the echo does carry the export's commands; without it an empty
    // echo would satisfy this one.
    QVERIFY(!QString::fromStdString(t.echo.str()).contains("tabor-export-"));
    QVERIFY2(!said.contains("tabor-export-"), qPrintable(said));
}

void exportTest::millimetresReachTheFileAndTheReportIsInTheWindowsLanguage()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    // Set before the window is made, so its console reports in German.
    const windowLocale german(QLocale(QLocale::German, QLocale::Germany));
    realTabor t;
    taborMain &w = t.window;
    QTRY_VERIFY(!w.findChild<plotExporter *>()->formats().isEmpty());
    plotFunction(w, "sin(x)");
    const QString target = dir->filePath("journal.pdf");
    QVERIFY(exportWith(w, {target, "mm", 85.5, 60, ""}));
    QVERIFY(modalHelperActed());
    w.bridge->closeGnuPipe();
    QCOMPARE(t.gnuplot.errors(), printedOnly(1));
    // 85.5 mm are 242.36 points, 60 mm 170.08.
    QVERIFY2(!QStandardPaths::findExecutable("pdfinfo").isEmpty(), "pdfinfo (poppler-utils) is not installed");
    // 85.5 / 25.4 × 72 = 242.36 and 60 / 25.4 × 72 = 170.08.
    QCOMPARE(pdfPageSize(target), QSize(242, 170));
    QVERIFY2(consoleText(w).contains("85,5 × 60 mm"), qPrintable(consoleText(w)));
}

void exportTest::pdfTextHasTheAskedPointSize()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    QVERIFY2(!QStandardPaths::findExecutable("pdftohtml").isEmpty(), "pdftohtml (poppler-utils) is not installed");
    realTabor t;
    taborMain &w = t.window;
    plotFunction(w, "sin(x)");
    w.LineEdit_14->setText("Ten points");
    const QString target = dir->filePath("ten.pdf");
    whenModal([&](QWidget *modal) {
        auto *d = qobject_cast<exportDialog *>(modal);
        fillIn(d, {target, "cm", 12, 8, ""});
        // fillIn() has no font size, so this test fills in the dialog itself instead of calling
        // exportWith.
        d->fontSizeBox->setValue(10);
        d->exportButton->click();
    });
    QSignalSpy done(w.findChild<plotExporter *>(), &plotExporter::finished);
    w.findChild<QAction *>("fileExportAction")->trigger();
    QVERIFY(modalHelperActed());
    QTRY_COMPARE(done.size(), 1);
    QProcess text;
    // At zoom 1 the sizes are reported in points; pdftohtml otherwise enlarges the page and the
    // sizes with it.
    text.start("pdftohtml", {"-xml", "-i", "-zoom", "1", "-stdout", target});
    QVERIFY(text.waitForFinished(20000));
    const QString xml = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(xml.contains("Ten points"));
    QRegularExpressionMatchIterator sizes = QRegularExpression("<fontspec [^>]*size=\"([0-9.]+)\"").globalMatch(xml);
    int fonts = 0;
    for (; sizes.hasNext(); ++fonts)
        QCOMPARE(sizes.next().captured(1), QString("10"));
    // Without a single font the loop above would have compared nothing and still passed.
    QVERIFY(fonts > 0);
}

void exportTest::leftoversOfAnEndedTaborAreRemoved()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    // A process that ran and ended, as a Tabor that was ended mid-export.
    QProcess ended;
    ended.start("true", {});
    QVERIFY(ended.waitForStarted());
    // The number has to be read between start and finish, because QProcess reports 0 for a process
    // that is no longer running.
    const QString gone = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    // This test's own process stands for a Tabor that is still running and may still be writing.
    const QString running = QString::number(QCoreApplication::applicationPid());
    // The names consist of a dot, the target's name, ".tabor-", the process number, a dash and a
    // counter. The second one shows that leftovers of other targets in the folder go too.
    const QStringList removed = {".figure.png.tabor-" + gone + "-3", ".other.svg.tabor-" + gone + "-1"};
    // Names that differ from the pattern in one point, or whose process lives: this one, process
    // 1, a counter that is no number, no leading dot, process 0, something after the counter, a
    // negative process number, and a counter with a leading zero.
    const QStringList kept = {
        ".figure.png.tabor-" + running + "-1",
        ".figure.png.tabor-1-1",
        ".figure.png.tabor-" + gone + "-x",
        "figure.png.tabor-" + gone + "-1",
        ".figure.png.tabor-0-1",
        ".figure.png.tabor-" + gone + "-1.bak",
        ".figure.png.tabor--" + gone + "-1",
        ".figure.png.tabor-" + gone + "-01",
    };
    for (const QString &name : removed + kept) {
        QFile file(dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half a plot");
    }
    // A folder whose name fits the pattern, as a counterpart to the files.
    QVERIFY(QDir(dir->path()).mkdir(".folder.tabor-" + gone + "-1"));
    // A fitting name in a folder that is not exported to; it has to survive.
    QTemporaryDir elsewhere;
    const QString notThere = elsewhere.filePath(".figure.png.tabor-" + gone + "-2");
    QFile other(notThere);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    realTabor t;
    taborMain &w = t.window;
    QTRY_VERIFY(w.findChild<plotExporter *>()->formats().contains("SVG"));
    plotFunction(w, "sin(x)");
    // An export into the folder is what sets off the cleaning, although its own target,
    // figure.svg, matches none of the leftovers.
    QVERIFY2(exportWith(w, {dir->filePath("figure.svg"), "pixels", 640, 480, ""}), qPrintable(consoleText(w)));
    QVERIFY(modalHelperActed());
    QStringList left = QDir(dir->path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
    left.removeOne("figure.svg");
    left.removeOne(".folder.tabor-" + gone + "-1");
    QStringList expected = kept;
    expected.sort();
    // Both lists are sorted the same way, so the order of the directory listing does not matter.
    left.sort();
    QCOMPARE(left, expected);
    QVERIFY(QFile::exists(notThere));
    w.bridge->closeGnuPipe();
    QCOMPARE(t.gnuplot.errors(), printedOnly(1, ""));
}

void exportTest::missingFolderIsNotWrittenAndTaborGoesOn()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    realTabor t;
    taborMain &w = t.window;
    plotFunction(w, "x");
    // The folder "missing" is not created, so gnuplot cannot open its temporary file there either.
    const QString missing = dir->filePath("missing/plot.png");
    QVERIFY(!exportWith(w, {missing, "pixels", 300, 200, ""}));
    QVERIFY(modalHelperActed());
    const QString said = consoleText(w);
    QVERIFY2(said.contains("cannot open file"), qPrintable(said));
    QVERIFY(said.contains(missing + " not written."));
    QVERIFY(!QFile::exists(missing));
    // The plot went nowhere, and gnuplot is at the form's terminal again.
    const QString there = dir->filePath("plot.png");
    // The second export in the same session shows that the failed one left gnuplot usable.
    QVERIFY(exportWith(w, {there, "pixels", 300, 200, ""}));
    QVERIFY(modalHelperActed());
    QCOMPARE(QImageReader(there).size(), QSize(300, 200));
}

void exportTest::failedPlotLeavesAnEarlierFileUntouched()
{
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    realTabor t;
    taborMain &w = t.window;
    const QString target = dir->filePath("kept.pdf");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // Because the target exists, exportWith also answers the replace question with Yes; the old
    // content must survive even so.
    earlier.write("an earlier file");
    earlier.close();
    // gnuplot opens the output and then stops at the undefined function, so the export fails after
    // it has begun.
    plotFunction(w, "nosuchfunction(x)");
    QVERIFY(!exportWith(w, {target, "cm", 10, 8, ""}));
    QVERIFY(modalHelperActed());
    QCOMPARE(contentOf(target), QByteArray("an earlier file"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Hidden | QDir::Files).filter(".tabor-"), QStringList());
    QVERIFY(consoleText(w).contains("undefined function"));
    QVERIFY(consoleText(w).contains(target + " not written."));
}

void exportTest::aFileCutShortIsNotWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("unit");
    for (const char *file : {"cut.png", "cut.svg"})
        QTest::newRow(file) << file << "pixels";
    // PDF and EPS have no pixels, so these rows need a unit of length.
    for (const char *file : {"cut.pdf", "cut.eps"})
        QTest::newRow(file) << file << "cm";
}

// Measured on gnuplot 5.4 on a full file system: the file is cut short
// (a PNG at 8 kB, an SVG at nothing) and gnuplot says nothing. This
// gnuplot does the same: it writes the start of a file into the export's
// temporary file and prints the markers it is asked to.
void exportTest::aFileCutShortIsNotWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, unit);
    // For a "set output" line naming the export's temporary file, the script cuts out the path
    // between the quotes and writes "%PDF-1.5 <svg" there, the beginning of a file without an end.
    // For the marker lines it prints the text to standard error, as gnuplot would. Other lines are
    // read and ignored.
    const std::string cutShort =
        "while IFS= read -r line; do\n"
        "  case $line in\n"
        "  \"set output '\"*.tabor-*) f=${line#\"set output '\"}; printf '%%PDF-1.5 <svg' > \"${f%\"'\"}\" ;;\n"
        "  \"printerr 'tabor-export-\"*) m=${line#\"printerr '\"}; echo \"${m%\"'\"}\" >&2 ;;\n"
        "  esac\n"
        "done\n";
    standInGnuplot gnuplot(cutShort, standInGnuplot::terminalList("x11 pngcairo svg pdfcairo epscairo"));
    taborMain w;
    std::ostringstream echo;
    w.bridge->setEchoStream(echo);
    QTRY_COMPARE(w.findChild<plotExporter *>()->formats().size(), 4);
    const QString target = dir->filePath(file);
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file");
    earlier.close();
    plotFunction(w, "sin(x)");
    // Both markers arrive, so they alone would look like success. The refusal has to come from
    // looking at the file.
    QVERIFY(!exportWith(w, {target, unit, 10, 8, ""}));
    QVERIFY(modalHelperActed());
    QCOMPARE(contentOf(target), QByteArray("an earlier file"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Hidden | QDir::Files).filter(".tabor-"), QStringList());
    QVERIFY2(consoleText(w).contains(target + " not written: the file gnuplot wrote is cut short"),
             qPrintable(consoleText(w)));
}

void exportTest::plotToAnOutputIsFinishedWithoutQuitting_data()
{
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("pdfcairo") << "pdfcairo" << QByteArray("%%EOF");
    // gnuplot's PostScript ends with its trailer, which has no %%EOF.
    QTest::newRow("postscript") << "postscript" << QByteArray("%%Trailer\n%%DocumentFonts: Helvetica\n%%Pages: 1");
}

void exportTest::plotToAnOutputIsFinishedWithoutQuitting()
{
    QFETCH(QString, terminal);
    QFETCH(QByteArray, end);
    QVERIFY2(testGnuplot::installed(), "gnuplot is not installed");
    realTabor t(false);
    taborMain &w = t.window;
    // postscript asks for its options first.
    if (terminal == "postscript")
        pressInModal("PushButton_1");
    // An ordinary Plot to a file, not an export: terminal and output are chosen in the main
    // window.
    w.findChild<QAction *>(windowFixture::terminalItemName(terminal))->trigger();
    const QString output = dir->filePath("plot." + QString(terminal == "pdfcairo" ? "pdf" : "ps"));
    chooseFile(output);
    w.getOutput();
    QVERIFY(modalHelperActed());
    plotFunction(w, "sin(x)");
    w.findChild<QPushButton *>("PushButton_1")->click();
    // gnuplot is a separate process and may need time, so the file is read again until its end is
    // there.
    QTRY_VERIFY_WITH_TIMEOUT(contentOf(output).trimmed().endsWith(end), 20000);
    // Shows that the file was completed by a running gnuplot and not by its exit.
    QVERIFY(w.bridge->connection().running());
    w.bridge->closeGnuPipe();
    // A plain Plot prints no markers, so not even those are expected here.
    QCOMPARE(t.gnuplot.errors(), std::string());
}

void exportTest::otherTerminalsOfTheInstalledGnuplot()
{
    // The names are deliberately out of order and include some that must not appear in the menu.
    windowFixture f(standInGnuplot::terminalList("xterm lua dumb x11 png unknown tikz pngcairo"));
    QMenu *other = f.window->termOtherMenu;
    auto texts = [other] {
        QStringList shown;
        for (const QAction *item : other->actions())
            shown << item->text();
        return shown;
    };
    // Four of the eight are left, sorted by name. x11 is absent because it has an item of its own,
    // which is used below.
    QTRY_COMPARE(texts(), QStringList({"dumb", "png", "tikz", "xterm"}));
    QVERIFY(other->menuAction()->isVisible());
    QCOMPARE(f.window->termMenu->actions().last(), other->menuAction());
    auto *png = f.window->findChild<QAction *>("termPngAction");
    QVERIFY(png && png->isCheckable());
    png->trigger();
    QVERIFY(png->isChecked());
    // Choosing one of these terminals takes the mark off the built-in item, and the reverse is
    // checked below: the two menus act as one choice.
    QVERIFY(!f.window->termX11Id->isChecked());
    QCOMPARE(f.window->Label_20->text(), QString("png"));
    chooseFile(dir->filePath("plot.png"));
    f.window->getOutput();
    QVERIFY(modalHelperActed());
    plotFunction(*f.window, "x");
    QVERIFY(f.plotLines().find("set terminal png\n") != std::string::npos);
    f.window->termX11Id->trigger();
    QVERIFY(!png->isChecked());
    // xterm writes escape codes to standard output: it needs an output file.
    f.window->resetOutput();
    f.window->findChild<QAction *>("termXtermAction")->trigger();
    const std::string lines = f.plotLines();
    QVERIFY(lines.find("set terminal xterm\n") != std::string::npos);
    // The terminal is set, but no plot follows while there is no output file; the user is told why
    // instead.
    QVERIFY(lines.find("plot x") == std::string::npos);
    QVERIFY(f.echoed().find("Terminal xterm writes a file") != std::string::npos);
}

void exportTest::anOtherTerminalKeepsItsMarkInTheNextRun()
{
    const std::string answer = standInGnuplot::terminalList("x11 png svg");
    {
        // The block ends the first window, so the second one can know the choice only from what
        // was kept.
        windowFixture f(answer);
        QTRY_VERIFY(f.window->findChild<QAction *>("termPngAction"));
        f.window->findChild<QAction *>("termPngAction")->trigger();
        // Stores the form explicitly, with png chosen.
        formStore::keep(*f.window);
    }
    // The form comes back before gnuplot has said which terminals it has.
    windowFixture f(answer);
    // The label shows the remembered name at once, while the menu has no item for it yet. When the
    // item arrives it has to be marked, and x11 must not be.
    QCOMPARE(f.window->Label_20->text(), QString("png"));
    QTRY_VERIFY(f.window->findChild<QAction *>("termPngAction"));
    QVERIFY(f.window->findChild<QAction *>("termPngAction")->isChecked());
    QVERIFY(!f.window->termX11Id->isChecked());
}

TABOR_TEST_MAIN(exportTest)
#include "exportTest.moc"
