// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tabor in the user's language: run under LANG=de_DE.UTF-8 with the C
// library's German locale, the translation found from the user's locale
// speaks German in menus, dialogs and the console, while what reaches
// gnuplot and the standard output stays the same, numbers included.
#include "axesDialog.h"
#include "curvesDialog.h"
#include "panelsDialog.h"
#include "dataFileDialog.h"
#include "exportComposer.h"
#include "exportDialog.h"
#include "diagnostic.h"
#include "diagnosticWording.h"
#include "gnuBridge.h"
#include "interfaceLanguage.h"
#include "languageSwitch.h"
#include "latexEmtexOp.h"
#include "messageConsole.h"
#include "modalHelper.h"
#include "pbmOp.h"
#include "psOpt.h"
#include "rawGnu.h"
#include "sizeOp.h"
#include "windowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// Builds the real windows and dialogs under a German locale and compares their texts, then checks
// that what goes to gnuplot and to the echo keeps decimal points and English wording. The
// installed translation is state shared by the whole process: init() puts German back before each
// test, because several tests switch to English part of the way through. A window takes its texts
// from the language in force, so a switch has to come before the window is built. The slots ending
// in _data supply rows to the slot of the same name, and the helpers below gather ids, menu texts
// and clashing mnemonics.
class languageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void menusAndCaptionsAreGerman();
    void dialogsAreGerman_data();
    void dialogsAreGerman();
    void exportDialogIsGerman();
    void germanSizesTakeBothSignsAndSayWhy_data();
    void germanSizesTakeBothSignsAndSayWhy();
    void qtsOwnTextsAreGerman();
    void mnemonicsAreUniqueInEveryMenu_data();
    void mnemonicsAreUniqueInEveryMenu();
    void streamAndEchoStayTheSame();
    void everyDiagnosticIsWordedInBothLanguages();
    void everyFieldIsNamedInBothLanguages();
};

namespace {

// Every id of the composer and the bridge, in order: an id past the last
// has no English.
QList<diagnostic::id> allIds()
{
    QList<diagnostic::id> ids;
    // The ids are found by probing: 0, 1, 2 and so on are cast to an id until one has an empty
    // English text. An id in the middle without English would therefore cut the list short, which
    // is why the caller also checks its length.
    for (int i = 0; !diagnostic{diagnostic::id(i), formField::xLabel, "x"}.english().empty(); ++i)
        ids << diagnostic::id(i);
    return ids;
}

// The caller owns the dialog. Any other kind falls through to rawGnu, so a misspelt kind in a data
// row shows up as a wrong title and not as a null pointer.
std::unique_ptr<QDialog> makeDialog(const QString &kind)
{
    if (kind == "latexEmtexOp")
        return std::make_unique<latexEmtexOp>();
    if (kind == "pbmOp")
        return std::make_unique<pbmOp>();
    if (kind == "psOpt")
        return std::make_unique<psOpt>();
    if (kind == "sizeOp")
        return std::make_unique<sizeOp>();
    return std::make_unique<rawGnu>();
}

// The letter after the & of a text, lower case; none for no mnemonic.
QChar mnemonicOf(const QString &text)
{
    // The first ampersand decides: "Sitzung ö&ffnen..." gives f. Without one, or with one at the
    // very end, the result is a null QChar, which callers test with isNull().
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Lists letters that stand for more than one of the texts.
QString clashes(const QStringList &texts)
{
    // Texts without a mnemonic are left out, since they would otherwise all gather under the null
    // letter and count as a clash. The map is sorted by letter, so the message comes in a stable
    // order.
    QMap<QChar, QStringList> byLetter;
    for (const QString &text : texts)
        if (!mnemonicOf(text).isNull())
            byLetter[mnemonicOf(text)] << text;
    QStringList found;
    // A letter is reported once two texts claim it: "&Datei" and "&Daten" would give "&Datei /
    // &Daten". An empty result means no clash, which is what the tests ask for.
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            found << it.value().join(" / ");
    return found.join("; ");
}

// Takes a plain QWidget, because a menu bar and a menu both keep their items as widget actions.
// Separators are skipped so that the expected lists hold captions alone, in the order shown.
QStringList actionTexts(const QWidget *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

} // namespace

void languageTest::initTestCase()
{
    // The C library is German here, as it is for a German user: a comma
    // is its decimal point.
    char buffer[32];
    // snprintf follows the C library's numeric locale, so 0.75 comes out as 0,75. Without this
    // check the later tests of decimal points could pass simply because the locale had not taken
    // effect.
    std::snprintf(buffer, sizeof buffer, "%g", 0.75);
    QCOMPARE(QString(buffer), QString("0,75"));
    // Under a decimal comma strtod stops at the point: "1.5" reads as 1 and ".5" is left over.
    // Code that parsed a typed number this way would lose its fraction.
    QCOMPARE(std::strtod("1.5", nullptr), 1.0);
    // init() chooses the translation from this locale, so it has to be German as well as the C
    // library's.
    QCOMPARE(QLocale::system().language(), QLocale::German);
}

void languageTest::init()
{
    // As main() does, from the user's locale.
    languageSwitch::english();
    // Going to English first gives every test the same starting point, whatever language the one
    // before ended in. A failed install fails the test here, before any caption is compared.
    QVERIFY(interfaceLanguage::install(QLocale::system(), {QStringLiteral(TABOR_QM_DIR)}));
}

void languageTest::menusAndCaptionsAreGerman()
{
    // The fixture builds its window after init() has installed German, so the captions below come
    // from the translation. The comparisons include order and ampersands: moving an item or its
    // mnemonic fails the test too.
    windowFixture f;
    taborMain &w = *f.window;
    QCOMPARE(actionTexts(w.findChild<QMenuBar *>("MenuBar_2")),
             QStringList({"&Datei", "&Bearbeiten", "&Optionen", "&Werkzeuge"}));
    QCOMPARE(actionTexts(w.editMenu), QStringList({"&Rückgängig", "&Wiederholen"}));
    QCOMPARE(actionTexts(w.fileMenu),
             QStringList({"&Öffnen", "&Speichern", "&Laden", "&Gnuplot-Befehl", "&Plotten", "gnuplot &anhalten",
                          "&Meldungen", "&Exportieren...", "&Neu", "Sitzung ö&ffnen...", "Sitzung spei&chern...",
                          "Sitzung mit &Daten speichern...", "Le&tzte Sitzungen", "&Beenden"}));
    QCOMPARE(actionTexts(w.findChild<QMenu *>("optionsMenu")),
             QStringList({"&Stil", "&Plotart", "&Terminal", "&Ausgabe", "Ausgabe &zurücksetzen", "Plot&größe",
                          "Größe zu&rücksetzen", "&Datendatei...", "Bei Dateiänderung &neu plotten",
                          "A&chsen und Legende...", "K&urven...", "Te&ilbilder..."}));
    QCOMPARE(actionTexts(w.fileStyleMenu), QStringList({"&Punkte", "&Linien", "Linien &mit Punkten", "&Impulse",
                                                        "Pün&ktchen", "&Stufen", "&Fehlerbalken", "&Balken"}));
    QCOMPARE(w.findChild<QPushButton *>("PushButton_1")->text(), QString("Plotten"));
    QCOMPARE(w.findChild<QLabel *>("Label_5")->text(), QString("Von:"));
    QCOMPARE(w.CheckBox_1->text(), QString("Dateiname"));
    // Values are not captions: the file, the output and the terminal.
    QCOMPARE(w.Label_2->text(), QString("none"));
    QCOMPARE(w.Label_18->text(), QString("stdout"));
    QCOMPARE(w.Label_20->text(), QString("x11"));
    QCOMPARE(w.termX11Id->text(), QString("x11"));
    // A step is named in the window's language too.
    QTest::keyClicks(w.LineEdit_14, "Wellen");
    // Typing into the title field leaves an undo step that the item names after the field, Titel.
    // The bare "&Rückgängig" in the edit menu is therefore compared earlier, before anything is
    // typed.
    QCOMPARE(w.findChild<QAction *>("editUndoAction")->text(), QString("&Rückgängig Titel"));
}

void languageTest::dialogsAreGerman_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstCaption");
    QTest::newRow("latexEmtexOp") << "latexEmtexOp"
                                  << "LaTeX/EmTeX-Optionen"
                                  << "Schrift:";
    QTest::newRow("pbmOp") << "pbmOp"
                           << "PBM-Optionen"
                           << "Schriftgröße:";
    QTest::newRow("psOpt") << "psOpt"
                           << "Postscript-Optionen"
                           << "Modus:";
    QTest::newRow("sizeOp") << "sizeOp"
                            << "Plotgröße"
                            << "Breite:";
    // This row has an empty caption, which tells the test to skip the check of Label_1.
    QTest::newRow("rawGnu") << "rawGnu"
                            << "Gnuplot-Befehl"
                            << "";
}

void languageTest::dialogsAreGerman()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, firstCaption);
    // The unique_ptr deletes the dialog even when a failed comparison returns from the test early.
    std::unique_ptr<QDialog> dialog = makeDialog(kind);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->findChild<QPushButton *>("PushButton_1")->text(), QString("OK"));
    QCOMPARE(dialog->findChild<QPushButton *>("PushButton_2")->text(), QString("Abbrechen"));
    if (!firstCaption.isEmpty())
        QCOMPARE(dialog->findChild<QLabel *>("Label_1")->text(), firstCaption);
    // The choices are gnuplot's words, sent as they are shown.
    if (auto *combo = dialog->findChild<QComboBox *>("ComboBox_1"))
        QVERIFY(QStringList({"default", "small"}).contains(combo->itemText(0)));
}

void languageTest::exportDialogIsGerman()
{
    exportDialog d({"PNG", "SVG", "PDF", "EPS"});
    QCOMPARE(d.windowTitle(), QString("Plot exportieren"));
    QCOMPARE(d.exportButton->text(), QString("E&xportieren"));
    QCOMPARE(d.unitBox->itemText(0), QString("Pixel"));
    // A size shown in the user's language is still read as a number.
    d.formatBox->setCurrentIndex(d.formatBox->findText("PDF"));
    d.widthBox->setValue(9.5);
    QCOMPARE(d.widthBox->text(), QString("9,50"));
    // The box shows 9,50 with a German comma, while the request carries the number 9.5 itself and
    // so no decimal sign at all.
    QCOMPARE(d.request().width, 9.5);
}

void languageTest::germanSizesTakeBothSignsAndSayWhy_data()
{
    // The columns follow the course of the test: the unit to choose, the keys to press, the tool
    // tip expected after the last key, the text once the box has interpreted it, and the size
    // expected in gnuplot's commands.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("terminal");
    // Breite 9.5 was 95 cm once.
    QTest::newRow("point") << "cm"
                           << "9.5"
                           << ""
                           << "9,50"
                           << "size 9.5cm,12cm";
    QTest::newRow("comma") << "cm"
                           << "9,5"
                           << ""
                           << "9,50"
                           << "size 9.5cm,12cm";
    // A second decimal sign is refused with a reason. The value stays at the 1.5 typed before it,
    // shown as 1,50.
    QTest::newRow("thousands") << "cm"
                               << "1.5,"
                               << "Nur ein Dezimalzeichen, Punkt oder Komma: Tausender ohne Trennzeichen."
                               << "1,50"
                               << "size 1.5cm,12cm";
    // The 2 and the 5 are taken, but the 0 would make 250, above the limit of 200. The box keeps
    // 25 and the tool tip names the limit.
    QTest::newRow("beyondTwoMetres") << "cm"
                                     << "250"
                                     << "Höchstens 200."
                                     << "25,00"
                                     << "size 25cm,12cm";
    // 85 mm reaches gnuplot as 8.5cm. The box shows one decimal here, against two for centimetres.
    QTest::newRow("millimetres") << "mm"
                                 << "85"
                                 << ""
                                 << "85,0"
                                 << "size 8.5cm,12cm";
}

void languageTest::germanSizesTakeBothSignsAndSayWhy()
{
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QFETCH(QString, shown);
    QFETCH(QString, terminal);
    exportDialog d({"PNG", "SVG", "PDF", "EPS"});
    // The format is chosen before the unit, and the unit before the numbers, so that the height is
    // entered in the unit the row asks for.
    d.formatBox->setCurrentIndex(d.formatBox->findText("PDF"));
    d.unitBox->setCurrentIndex(d.unitBox->findText(unit));
    // 120 mm and 12 cm are the same height, so every row can expect ",12cm" after its width.
    d.heightBox->setValue(unit == "mm" ? 120 : 12);
    // A spin box keeps its line edit protected, so the test finds it as a child. Pressing keys in
    // it puts the text through the box's validation one character at a time, which setValue()
    // would bypass.
    auto *edit = d.widthBox->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The tool tip is read before interpretText(), while it still reflects the last key pressed.
    QCOMPARE(d.widthBox->toolTip(), why);
    d.widthBox->interpretText();
    QCOMPARE(d.widthBox->text(), shown);
    // What gnuplot gets has a point, and centimetres for millimetres.
    plotSettings form = plotSettings::defaults();
    // A function switched on is enough to give the composer something to plot.
    form.plotFuncFlag = 1;
    form.plotFunction = "sin(x)";
    const std::string line =
        exportComposer::compose(form, form, d.request(), *exportFormat::driverFor(*exportFormat::byName("PDF"), {}),
                                "/tmp/t.pdf", 1)
            .commands();
    // The size is looked for inside the commands, as the rest of them is not at issue here. On
    // failure the whole text is printed.
    QVERIFY2(QString::fromStdString(line).contains(terminal), line.c_str());
}

void languageTest::qtsOwnTextsAreGerman()
{
    // The file choosers and message boxes speak with Qt's own words.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    // The ampersand is removed because Qt may or may not put a mnemonic on a standard button. The
    // wording alone is compared.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text().remove('&'), QString("Speichern"));
}

void languageTest::mnemonicsAreUniqueInEveryMenu_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("C") << false;
    QTest::newRow("de") << true;
}

void languageTest::mnemonicsAreUniqueInEveryMenu()
{
    QFETCH(bool, german);
    // init() has already installed German, so the row for English has to switch back before the
    // window below is built.
    if (!german)
        languageSwitch::english();
    windowFixture f;
    taborMain &w = *f.window;
    const QList<QMenu *> popups = w.findChildren<QMenu *>();
    // Guards against an empty search: with no menus found, the loop below would pass without
    // checking anything.
    QVERIFY(popups.size() >= 9);
    for (const QMenu *popup : popups) {
        const QStringList texts = actionTexts(popup);
        QVERIFY2(clashes(texts).isEmpty(), qPrintable(popup->objectName() + ": " + clashes(texts)));
        // Every item has one, but the terminals, which are gnuplot's names.
        if (popup != w.termMenu)
            for (const QString &text : texts)
                QVERIFY2(!mnemonicOf(text).isNull(), qPrintable(popup->objectName() + ": " + text));
    }
    const QStringList titles = actionTexts(w.findChild<QMenuBar *>("MenuBar_2"));
    QVERIFY2(clashes(titles).isEmpty(), qPrintable(clashes(titles)));

    // The windows with mnemonics of their own: the console and the dialogs
    // with layouts.
    w.showMessages();
    // These dialogs are built but not opened. isVisibleTo() below tells whether a widget would
    // show if its window did, so that is enough.
    axesDialog axes;
    dataFileDialog dataFile;
    exportDialog exporting({"PNG", "SVG", "PDF", "EPS"});
    curvesDialog curves;
    panelsDialog panels;
    // The axes dialog's pages share their letters: each page with the rest.
    for (int page = 0; page < axes.axisPages->count(); ++page) {
        // Turning the page hides the widgets of the others, so each pass weighs one page against
        // the fixed part of the dialog.
        axes.axisPages->setCurrentIndex(page);
        for (const QWidget *window :
             {static_cast<QWidget *>(&w), static_cast<QWidget *>(w.findChild<messageConsole *>()),
              static_cast<QWidget *>(&axes), static_cast<QWidget *>(&dataFile), static_cast<QWidget *>(&exporting),
              static_cast<QWidget *>(&curves), static_cast<QWidget *>(&panels)}) {
            // Buttons and labels of one window go into one list, since both answer to Alt and a
            // letter. Each window has its own list: the same letter in two windows is no clash.
            QStringList texts;
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                if (button->isVisibleTo(window))
                    texts << button->text();
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisibleTo(window))
                    texts << label->text();
            QVERIFY2(clashes(texts).isEmpty(), qPrintable(window->objectName() + ": " + clashes(texts)));
        }
    }
}

void languageTest::streamAndEchoStayTheSame()
{
    windowFixture f;
    taborMain &w = *f.window;
    w.CheckBox_2->setChecked(true);
    w.LineEdit_1->setText("0.75*sin(x)");
    w.LineEdit_2->setText("x");
    w.LineEdit_3->setText("-0.5");
    w.LineEdit_4->setText("1.5e3");
    // A Y variable without a range is set on purpose, as is the 2.5 further down, a title offset
    // without a title. Each brings out one of the two diagnostics expected in the echo.
    w.LineEdit_8->setText("y");
    w.LineEdit_7->setText("time");
    w.LineEdit_15->setText("0.25");
    w.LineEdit_16->setText("-1.5");
    w.LineEdit_21->setText("2.5");
    const std::string lines = f.plotLines();
    // Numbers arrive as typed: -0.5 and 1.5e3 become [x=-0.5:1.5e3], with neither a comma nor a
    // rewritten exponent.
    QCOMPARE(lines, std::string("set xlabel 'time' offset 0.25,-1.5\n"
                                "set ylabel\n"
                                "set zlabel\n"
                                "set output\n"
                                "set terminal x11\n"
                                "set size \n"
                                "set title\n"
                                "plot [x=-0.5:1.5e3]  0.75*sin(x) with lines\n"));
    // Standard output keeps the English of the diagnostics (and the blank
    // line after a function's plot) ...
    const std::string title = "set title\n";
    // The expected echo is built from the lines gnuplot got: the Y message stands before them all,
    // the title message just ahead of "set title", and a blank line ends it.
    const std::string echo = "Y var specified, but no range given. \n" + lines.substr(0, lines.find(title)) +
                             "Offsets given for title, but no title given. No title will be printed.\n" +
                             lines.substr(lines.find(title)) + "\n";
    QCOMPARE(QString::fromStdString(f.echoed()), QString::fromStdString(echo));
    // ... which the window says in German.
    const QString console = w.findChild<messageConsole *>()->text();
    QVERIFY2(console.contains("Y-Variable angegeben, aber kein Bereich."), qPrintable(console));
    QVERIFY2(console.contains("Versatz für den Titel angegeben, aber kein Titel."), qPrintable(console));
    QVERIFY(!console.contains("no range given"));
    QVERIFY(console.contains("plot [x=-0.5:1.5e3]  0.75*sin(x) with lines"));

    // The size dialog's numbers reach gnuplot as typed, point and all.
    whenModal([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>("LineEdit_1")->setText("0.5");
        dialog->findChild<QLineEdit *>("LineEdit_2")->setText("0.75");
        dialog->findChild<QPushButton *>("PushButton_1")->click();
    });
    // The dialog runs inside this call, so the handler that fills it in and presses OK had to be
    // set up beforehand.
    w.setPlotSize();
    // With decimal commas the line would read 0,5,0,75, and the two sizes could no longer be told
    // apart.
    QVERIFY(f.plotLines().find("set size 0.5,0.75\n") != std::string::npos);
}

void languageTest::everyDiagnosticIsWordedInBothLanguages()
{
    const QList<diagnostic::id> ids = allIds();
    // allIds() stops at the first id without English, so a shorter list means that an id has lost
    // its text.
    QVERIFY(ids.size() >= 23);
    for (diagnostic::id id : ids) {
        // Each id gets the same field and path, whether its wording uses them or not. The checks
        // below see to it that a path or field named in English is named in German too.
        const diagnostic note{id, formField::xLabelOffsetX, "/tmp/out"};
        const QString german = diagnosticWording::text(note);
        const QString english = QString::fromStdString(note.english());
        // The diagnostic that is just a line break is the same in both languages.
        if (english != "\n")
            QVERIFY2(german != english, qPrintable("no German for: " + english));
        if (english.contains("/tmp/out"))
            QVERIFY2(german.contains("/tmp/out"), qPrintable(german));
        if (english.contains("X label X offset"))
            QVERIFY2(german.contains("X-Versatz des X-Titels"), qPrintable(german));
    }
    languageSwitch::english();
    for (diagnostic::id id : ids) {
        const diagnostic note{id, formField::xLabelOffsetX, "/tmp/out"};
        // In English the window's wording has to match the echo's text exactly, for the same ids
        // as above.
        QCOMPARE(diagnosticWording::text(note), QString::fromStdString(note.english()));
    }
}

void languageTest::everyFieldIsNamedInBothLanguages()
{
    // Every field after none has a name; one past the last has none.
    QList<formField> fields;
    for (int i = int(formField::none) + 1; *fieldName(formField(i)); ++i)
        fields << formField(i);
    // The loop ends at the first field with an empty name. Asking for more names than rawCommand's
    // own number catches a gap that would end it early.
    QVERIFY(fields.size() > int(formField::rawCommand));
    for (formField field : fields) {
        const QString german = diagnosticWording::fieldName(field);
        // "Terminal" is the same word in both languages, so an unchanged name is accepted for it
        // alone.
        QVERIFY2(german != QString::fromUtf8(fieldName(field)) || german == "Terminal", fieldName(field));
    }
    languageSwitch::english();
    for (formField field : fields)
        QCOMPARE(diagnosticWording::fieldName(field), QString::fromUtf8(fieldName(field)));
}

// QTEST_MAIN creates the application before running the slots, which sets the C library's locale
// from the environment as initTestCase() expects. The class is declared in a .cpp, so moc's output
// has to be included after it.
QTEST_MAIN(languageTest)
#include "languageTest.moc"
