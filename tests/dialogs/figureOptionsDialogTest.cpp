// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Style options of a heat map and contour lines on real widgets: the
// levels as users type them, read or refused with a word; the matrix of
// the form's own file shown as the Data File dialog chose it.
#include "figureOptionsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

// Drives the style dialog through real widgets under Qt Test, with no window shown. One test takes
// rows of language and typed text, makes the language the default locale, builds a dialog holding
// known levels and types over them. Readable text must come back from the dialog in C notation,
// while refused text must disable OK, name the bad word and leave the earlier levels. The other
// test builds the dialog with and without its file argument and compares who decides the matrix
// setting. The default locale is shared by the whole process, so it is put back after every row.
class figureOptionsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, even one that stopped at a failed check, so a
    // German row cannot leave its decimal comma to the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void levelsAreReadOrRefused_data();
    void levelsAreReadOrRefused();
    void theFormsFileShowsTheDataFileDialogsMatrix();
};

void figureOptionsDialogTest::levelsAreReadOrRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    // The levels kept, in C notation; empty for gnuplot's own.
    QTest::addColumn<QString>("kept");
    // The word said to be no number; empty for levels that read.
    QTest::addColumn<QString>("bad");
    // Empty text reads as no levels: OK stays enabled and the earlier "7 8" is cleared, unlike a
    // refused text, which keeps it.
    QTest::newRow("nothing") << "en_GB"
                             << ""
                             << ""
                             << "";
    QTest::newRow("blanks") << "en_GB"
                            << "1 2  3"
                            << "1 2 3"
                            << "";
    QTest::newRow("commas") << "en_GB"
                            << "1,2,3"
                            << "1 2 3"
                            << "";
    QTest::newRow("commasAndBlanks") << "en_GB"
                                     << " -1, 2.5 ,3e2 "
                                     << "-1 2.5 300"
                                     << "";
    QTest::newRow("semicolons") << "en_GB"
                                << "0.5;1"
                                << "0.5 1"
                                << "";
    QTest::newRow("aWord") << "en_GB"
                           << "1, 2, ten"
                           << ""
                           << "ten";
    QTest::newRow("twoPoints") << "en_GB"
                               << "1..2 3"
                               << ""
                               << "1..2";
    // Common number parsers accept "nan" and "inf", so a successful conversion is not enough: a
    // level must also be finite.
    QTest::newRow("notANumber") << "en_GB"
                                << "nan"
                                << ""
                                << "nan";
    QTest::newRow("infinite") << "en_GB"
                              << "1 inf"
                              << ""
                              << "inf";
    // With a decimal comma the blank alone separates here: "2,5 -1" is two levels, not three.
    QTest::newRow("decimalCommas") << "de_DE"
                                   << "2,5 -1"
                                   << "2.5 -1"
                                   << "";
    QTest::newRow("germanSemicolons") << "de_DE"
                                      << "1;2; 3,75"
                                      << "1 2 3.75"
                                      << "";
    // The point still works as a decimal sign in German, giving 2.5 and not 25 by way of digit
    // grouping.
    QTest::newRow("germanPoint") << "de_DE"
                                 << "2.5; 3"
                                 << "2.5 3"
                                 << "";
    // A comma does not separate in German, so the text stays one word with two decimal signs and
    // is refused whole.
    QTest::newRow("germanCommasAsSeparators") << "de_DE"
                                              << "1,2,3"
                                              << ""
                                              << "1,2,3";
    QTest::newRow("germanBothSigns") << "de_DE"
                                     << "1,5.2"
                                     << ""
                                     << "1,5.2";
}

void figureOptionsDialogTest::levelsAreReadOrRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, bad);
    QLocale::setDefault(QLocale(language));
    figureOptions given;
    // No row yields "7 8", so finding it later proves that the earlier levels were kept.
    given.levels = "7 8";
    figureOptionsDialog dialog(figureKinds::kind::contours, given);
    QCOMPARE(dialog.levelsEdit->text(), QString("7 8"));
    QVERIFY(dialog.okButton->isEnabled());
    QVERIFY(dialog.levelsEdit->toolTip().contains(language == "de_DE" ? "semicolons" : "commas"));
    dialog.levelsEdit->setText(typed);
    QCOMPARE(dialog.okButton->isEnabled(), bad.isEmpty());
    // The dialog is never shown, so isVisible() would be false in either case; isVisibleTo() tells
    // whether the note would appear along with the dialog.
    QCOMPARE(dialog.levelsNote->isVisibleTo(&dialog), !bad.isEmpty());
    if (!bad.isEmpty()) {
        QVERIFY2(dialog.levelsNote->text().contains(u'\u201c' + bad + u'\u201d'),
                 qPrintable(dialog.levelsNote->text()));
        // What cannot be read keeps the levels before.
        QCOMPARE(QString::fromStdString(dialog.chosen().levels), QString("7 8"));
        // Only rows that read go on, since the result of levelsOf() is dereferenced below.
        return;
    }
    QCOMPARE(QString::fromStdString(dialog.chosen().levels), kept);
    QCOMPARE(QString::fromStdString(*figureOptionsDialog::levelsOf(typed, QLocale(language).decimalPoint().at(0))),
             kept);
}

void figureOptionsDialogTest::theFormsFileShowsTheDataFileDialogsMatrix()
{
    figureOptions given;
    given.matrix = false;
    for (const bool fileMatrix : {false, true}) {
        figureOptionsDialog own(figureKinds::kind::heatMap, given, nullptr, fileMatrix);
        QVERIFY(!own.matrixCheck->isEnabled());
        QCOMPARE(own.matrixCheck->isChecked(), fileMatrix);
        QVERIFY(own.matrixCheck->toolTip().contains("Data File"));
        // The box may show the file's matrix as ticked, yet the options handed back keep their own
        // false: the display must not leak into the style.
        QVERIFY(!own.chosen().matrix);
    }
    // Without the file argument the box belongs to these options, so it can be changed and its
    // state is returned.
    figureOptionsDialog added(figureKinds::kind::contours, given);
    QVERIFY(added.matrixCheck->isEnabled());
    added.matrixCheck->setChecked(true);
    QVERIFY(added.chosen().matrix);
}

QTEST_MAIN(figureOptionsDialogTest)
#include "figureOptionsDialogTest.moc"
