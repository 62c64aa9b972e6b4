// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Axes and Key dialog: its controls and mnemonics, what it shows and
// gives back, and Options > Axes and Key in the main window, whose OK
// changes the next Plot and whose Cancel changes nothing.
#include "axesDialog.h"
#include "gnuBridge.h"
#include "modalHelper.h"
#include "widgetText.h"
#include "windowFixture.h"
#include "windowLocale.h"
#include "quickTry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

#include <memory>

// Works the dialog through its widgets and compares the options that chosen() reads back from
// them, first with the dialog alone and then through the main window. Options go in by
// showOptions() and come out by chosen(), and toStrings() makes both sides comparable. In the
// window tests a function is handed to whenModal() before the menu action is triggered; it works
// on the dialog once that is open, and modalHelperActed() confirms afterwards that it ran. What
// gnuplot would be told is read from plotLines(), with a stream taken before any choice as the
// reference.
class axesDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void everyControlHasAMnemonicOfItsOwn();
    void eachMnemonicMovesTheFocusToItsControl();
    void showsAndGivesBackTheChoices_data();
    void showsAndGivesBackTheChoices();
    void untouchedDialogGivesBackTheDefaults();
    void fieldsFollowTheirSwitches();
    void numbersAreReadTheCWayInAnyLocale();
    void numbersTakeAPointOrACommaInEveryLanguage_data();
    void numbersTakeAPointOrACommaInEveryLanguage();
    void anEmptiedTickFieldIsAutomatic_data();
    void anEmptiedTickFieldIsAutomatic();
    void itemIsLastInTheOptionsMenu();
    void okChangesTheNextPlot();
    void cancelChangesNothing();
    void reopeningShowsWhatWasKept();
};

namespace {

// The lookup goes by class and object name together, so a widget of another class under the right
// name also counts as missing. The result is then null, and the warning says which name was asked
// for.
template <class Widget>
Widget *child(QWidget *parent, const char *name)
{
    auto *found = parent->findChild<Widget *>(name);
    if (!found)
        qWarning("no %s named %s", Widget::staticMetaObject.className(), name);
    return found;
}

// The dialog's input controls: every button, number field and list.
QList<QWidget *> inputControls(QWidget *dialog)
{
    QList<QWidget *> controls;
    // Spin boxes and editable lists hold a line edit, and a tab bar holds buttons of its own.
    // These are left out by their parent, so that a control counts once. isVisibleTo() asks
    // whether a widget would show if the dialog did: it works on a dialog never shown, and it
    // leaves out the pages that are not in front.
    for (QWidget *widget : dialog->findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
             qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)) &&
            widget->isVisibleTo(dialog) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) &&
            !qobject_cast<QComboBox *>(widget->parentWidget()) && !qobject_cast<QTabBar *>(widget->parentWidget()))
            controls << widget;
    return controls;
}

std::string lineOf(const std::string &lines, const std::string &start)
{
    // The break before the line is part of the search, so the very first line of the text is never
    // found. With "a\nplot x\n" and "plot", at is 1 and the next break is at 8, so six characters
    // from 2 are taken: "plot x".
    const auto at = lines.find("\n" + start);
    return at == std::string::npos ? std::string() : lines.substr(at + 1, lines.find('\n', at + 1) - at - 1);
}

} // namespace

void axesDialogTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // For a list this holds its entries in order, parted by a bar, so that a moved or added entry
    // fails too. Other tests choose the key's place by index and rely on that order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("logX") << "logXCheck"
                          << "QCheckBox"
                          << "Lo&g scale" << true;
    // The base already shows 10 but is disabled, because no axis is logarithmic in a new dialog.
    QTest::newRow("logXBase") << "logXBase"
                              << "QDoubleSpinBox"
                              << "10.00" << false;
    QTest::newRow("logY") << "logYCheck"
                          << "QCheckBox"
                          << "Lo&g scale" << true;
    QTest::newRow("logYBase") << "logYBase"
                              << "QDoubleSpinBox"
                              << "10.00" << false;
    QTest::newRow("logZ") << "logZCheck"
                          << "QCheckBox"
                          << "Lo&g scale" << true;
    QTest::newRow("logY2") << "logY2Check"
                           << "QCheckBox"
                           << "Lo&g scale" << true;
    // In the tick fields a word stands where the number would be until a step is chosen.
    QTest::newRow("ticStepX") << "ticStepX"
                              << "QDoubleSpinBox"
                              << "automatic" << true;
    QTest::newRow("minorTicsY") << "minorTicsY"
                                << "QSpinBox"
                                << "automatic" << true;
    QTest::newRow("formatY2") << "formatY2"
                              << "QComboBox"
                              << "automatic|%g|%.1f|%.2f|10^{%L}" << true;
    QTest::newRow("dateFormatX") << "dateFormatX"
                                 << "QComboBox"
                                 << "automatic|%H:%M|%d.%m.|%d.%m. %H:%M|%Y-%m-%d|%b %Y|%Y" << true;
    QTest::newRow("rotateX") << "rotateX"
                             << "QComboBox"
                             << "0\u00b0|45\u00b0|90\u00b0" << true;
    QTest::newRow("y2Label") << "y2Label"
                             << "QLineEdit"
                             << "" << true;
    QTest::newRow("logZBase") << "logZBase"
                              << "QDoubleSpinBox"
                              << "10.00" << false;
    QTest::newRow("gridNone") << "gridNoneRadio"
                              << "QRadioButton"
                              << "&None" << true;
    QTest::newRow("gridMajor") << "gridMajorRadio"
                               << "QRadioButton"
                               << "&Major" << true;
    QTest::newRow("gridMinor") << "gridMinorRadio"
                               << "QRadioButton"
                               << "Major and mino&r" << true;
    QTest::newRow("keyShown") << "keyShownCheck"
                              << "QCheckBox"
                              << "Show the &key" << true;
    QTest::newRow("keyPlace") << "keyPlaceCombo"
                              << "QComboBox"
                              << "Top right|Top left|Bottom left|Bottom right|Outside on the right|Below" << true;
    QTest::newRow("keyPlaceLabel") << "keyPlaceLabel"
                                   << "QLabel"
                                   << "&Place:" << true;
    QTest::newRow("keyBox") << "keyBoxCheck"
                            << "QCheckBox"
                            << "Box around i&t" << true;
    QTest::newRow("samples") << "samplesSpin"
                             << "QSpinBox"
                             << "100" << true;
    QTest::newRow("samplesLabel") << "samplesLabel"
                                  << "QLabel"
                                  << "&Samples:" << true;
    QTest::newRow("isosamples") << "isosamplesSpin"
                                << "QSpinBox"
                                << "10" << true;
    QTest::newRow("isosamplesLabel") << "isosamplesLabel"
                                     << "QLabel"
                                     << "&Isosamples (3D):" << true;
    QTest::newRow("wireframe") << "wireframeRadio"
                               << "QRadioButton"
                               << "&Wireframe" << true;
    QTest::newRow("hiddenLines") << "hiddenLinesRadio"
                                 << "QRadioButton"
                                 << "&Hidden lines" << true;
    QTest::newRow("colourMap") << "colourMapRadio"
                               << "QRadioButton"
                               << "Colo&ur map (pm3d)" << true;
    QTest::newRow("colourBox") << "colourBoxCheck"
                               << "QCheckBox"
                               << "Co&lour box" << true;
    QTest::newRow("lineWidth") << "lineWidthSpin"
                               << "QDoubleSpinBox"
                               << "1.00" << true;
    QTest::newRow("lineWidthLabel") << "lineWidthLabel"
                                    << "QLabel"
                                    << "Line wi&dth:" << true;
    QTest::newRow("ok") << "okButton"
                        << "QPushButton"
                        << "&OK" << true;
    QTest::newRow("cancel") << "cancelButton"
                            << "QPushButton"
                            << "&Cancel" << true;
}

void axesDialogTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    axesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Axes and Key"));
    QVERIFY(dialog.layout());
    auto *widget = dialog.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // className() gives the exact class, so a subclass with a meta-object of its own would fail
    // here, where qobject_cast would let it pass.
    QCOMPARE(QString(widget->metaObject()->className()), kind);
    // A spin box is read by its own text(), which has the decimals the user sees: 10.00, not 10.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        QCOMPARE(spin->text(), text);
    else
        QCOMPARE(textOf(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
}

void axesDialogTest::everyControlHasAMnemonicOfItsOwn()
{
    axesDialog dialog;
    // The controls outside the pages, and those of each page: X, Y, Y2, Z.
    const int pageControls[] = {7, 5, 8, 2};
    // The same letter may serve on several pages, as g does for "Lo&g scale", so letters are
    // compared one page at a time, together with the controls outside the pages.
    for (int page = 0; page < dialog.axisPages->count(); ++page) {
        dialog.axisPages->setCurrentIndex(page);
        const QList<QPair<QChar, QWidget *>> mnemonics = mnemonicsOf(&dialog, true);
        QCOMPARE(lettersTwice(mnemonics), QString());
        const QSet<QWidget *> targets = targetsOf(mnemonics);
        for (QWidget *control : inputControls(&dialog))
            QVERIFY2(targets.contains(control), qPrintable(control->objectName()));
        // With the 15 controls outside the pages this makes 22, 20, 23 and 17 targets. A new
        // control outside changes the 15, one on a page changes that page's number, and a new page
        // needs an entry of its own, as the loop takes its index from the page.
        QCOMPARE(targets.size(), 15 + pageControls[page]);
    }
}

void axesDialogTest::eachMnemonicMovesTheFocusToItsControl()
{
    axesDialog dialog;
    // A disabled field takes no focus, so each axis is made logarithmic first to enable its base.
    for (const axesDialogData::logAxis *axis : {&dialog.logX, &dialog.logY, &dialog.logY2, &dialog.logZ})
        axis->logarithmic->setChecked(true);
    dialog.show();
    // Focus and Alt shortcuts work only in an active window, so nothing is typed before it is one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (int page = 0; page < dialog.axisPages->count(); ++page) {
        dialog.axisPages->setCurrentIndex(page);
        // Push buttons are passed over because their letter clicks them, and OK or Cancel would
        // close the dialog in the middle of the loop.
        for (const auto &[letter, target] : mnemonicsOf(&dialog, true)) {
            // The controls outside the pages are tried with the first.
            if (qobject_cast<QPushButton *>(target) || (page > 0 && !dialog.axisPages->isAncestorOf(target)))
                continue;
            // Each letter starts from the same place, so that the focus left by the letter before
            // is not taken for the result of this one.
            dialog.gridNone->setFocus();
            QTest::keyClick(&dialog, letter.toLatin1(), Qt::AltModifier);
            // The focus may sit in the line edit inside a spin box or list, so a focused child of
            // the target counts as well. The check is repeated for a while, since the focus need
            // not have moved when keyClick() returns.
            QTRY_VERIFY2(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(QString(letter) + " " + target->objectName()));
        }
    }
    // No letter tried so far has closed the dialog. Cancel's own letter comes last because it
    // does.
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, 'c', Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void axesDialogTest::showsAndGivesBackTheChoices_data()
{
    QTest::addColumn<QStringList>("choices");
    // These are the object names of all buttons expected to be ticked, not just of those the
    // choices change. The defaults therefore appear in each row that leaves them alone.
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("defaults") << QStringList()
                              << QStringList{"gridNoneRadio", "keyShownCheck", "wireframeRadio", "colourBoxCheck"};
    QTest::newRow("logLogMinorGridKeyTopLeft")
        << QStringList{"logscaleX=10", "logscaleY=2.5", "grid=minor", "keyPlace=topLeft"}
        << QStringList{"logXCheck", "logYCheck", "gridMinorRadio", "keyShownCheck", "wireframeRadio", "colourBoxCheck"};
    // The hidden key and colour box show here by absence: keyShownCheck and colourBoxCheck, ticked
    // by default, are missing from the list.
    QTest::newRow("everyOtherChoice") << QStringList{"logscaleZ=1000", "grid=major",   "keyPlace=below",
                                                     "keyBox=yes",     "key=hidden",   "samples=1000",
                                                     "isosamples=40",  "surface=pm3d", "colourBox=hidden",
                                                     "lineWidth=2.5"}
                                      << QStringList{"logZCheck", "gridMajorRadio", "keyBoxCheck", "colourMapRadio"};
    QTest::newRow("hiddenLines") << QStringList{"surface=hidden", "keyPlace=outsideRight"}
                                 << QStringList{"gridNoneRadio", "keyShownCheck", "hiddenLinesRadio", "colourBoxCheck"};
}

void axesDialogTest::showsAndGivesBackTheChoices()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, checked);
    axesOptions options;
    std::vector<std::string> entries;
    for (const QString &choice : choices)
        entries.push_back(choice.toStdString());
    QVERIFY(options.fromStrings(entries).empty());
    axesDialog dialog;
    dialog.showOptions(options);
    QStringList seen;
    // Every checkable button of the dialog is looked at, on all pages, so one ticked by mistake
    // fails just like one missing. Both lists are sorted because the order of the children is not
    // that of the table.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isCheckable() && button->isChecked())
            seen << button->objectName();
    seen.sort();
    checked.sort();
    QCOMPARE(seen, checked);
    // The entry's data holds the word the options use, such as topLeft, while its text reads "Top
    // left".
    QCOMPARE(dialog.keyPlace->currentData().toString(), QString::fromStdString(options.keyPlace));
    QCOMPARE(dialog.samples->value(), QString::fromStdString(options.samples).toInt());
    // The round trip: what showOptions() put in must come out of chosen() as the same entries, in
    // the same order.
    QCOMPARE(dialog.chosen().toStrings(), options.toStrings());
}

void axesDialogTest::untouchedDialogGivesBackTheDefaults()
{
    axesDialog dialog;
    // The defaults of the widgets and those of axesOptions have to agree. If they drifted apart,
    // opening the dialog and pressing OK would already change the plot.
    QCOMPARE(dialog.chosen().toStrings(), axesOptions().toStrings());
    // A base typed for a linear axis is not kept.
    dialog.logY.base->setValue(2);
    QCOMPARE(dialog.chosen().logScaleY, std::string("off"));
}

void axesDialogTest::fieldsFollowTheirSwitches()
{
    axesDialog dialog;
    QVERIFY(!dialog.logY.base->isEnabled());
    // click() acts as the user does: it sends clicked() as well as toggled(), and does nothing on
    // a disabled button.
    dialog.logY.logarithmic->click();
    QVERIFY(dialog.logY.base->isEnabled());
    QCOMPARE(dialog.chosen().logScaleY, std::string("10"));
    QVERIFY(dialog.keyPlace->isEnabled() && dialog.keyBox->isEnabled());
    dialog.keyShown->click();
    QVERIFY(!dialog.keyPlace->isEnabled() && !dialog.keyBox->isEnabled());
    // Kept while the key is hidden, for when it is shown again.
    dialog.keyPlace->setCurrentIndex(5);
    // Index 5 is the sixth place, Below. A disabled list still takes an index from code, and
    // chosen() reports the place and the hidden key apart from each other.
    QCOMPARE(dialog.chosen().keyPlace, std::string("below"));
    QCOMPARE(dialog.chosen().key, std::string("hidden"));
}

void axesDialogTest::numbersAreReadTheCWayInAnyLocale()
{
    const QLocale before;
    // A widget without a parent takes the default locale when it is made, so this comes before the
    // dialog. The default holds for the whole process and is put back at the end, or the tests
    // that follow would run in German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // The inner block ends the dialog's life before the old locale returns.
        axesDialog dialog;
        dialog.logX.logarithmic->click();
        // The line edit inside is typed into, not set by setValue(), so that the text passes the
        // box's checking and reading as a user's would. Selecting all first makes the typing
        // replace the 10.00.
        auto *baseEdit = dialog.logX.base->findChild<QLineEdit *>();
        baseEdit->selectAll();
        QTest::keyClicks(baseEdit, "2.5");
        // Makes the box read the typed text now, as it would when the user leaves the field.
        dialog.logX.base->interpretText();
        auto *widthEdit = dialog.lineWidth->findChild<QLineEdit *>();
        widthEdit->selectAll();
        QTest::keyClicks(widthEdit, "1.5");
        dialog.lineWidth->interpretText();
        dialog.samples->setValue(12000);
        // German writes the comma as decimal sign and the point between thousands. The typed point
        // must still count as a decimal sign, and the options must have a point whatever the
        // locale, since gnuplot reads them.
        QCOMPARE(dialog.chosen().logScaleX, std::string("2.5"));
        QCOMPARE(dialog.chosen().lineWidth, std::string("1.5"));
        QCOMPARE(dialog.chosen().samples, std::string("12000"));
        // German grouping would make this 12.000.
        QCOMPARE(dialog.samples->text(), QString("12000"));
    }
    QLocale::setDefault(before);
}

void axesDialogTest::numbersTakeAPointOrACommaInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // The tool tip expected after typing: empty when all of the text was taken, else the reason
    // why a key was refused.
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::string>("chosen");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // shown: the box's text once typing is done, in the window's language.
    QTest::newRow("baseEnglishPoint") << en << "logXBase"
                                      << "2.5"
                                      << ""
                                      << "2.50" << std::string("2.5");
    QTest::newRow("baseEnglishComma") << en << "logXBase"
                                      << "2,5"
                                      << ""
                                      << "2.50" << std::string("2.5");
    QTest::newRow("baseGermanPoint") << de << "logXBase"
                                     << "2.5"
                                     << ""
                                     << "2,50" << std::string("2.5");
    QTest::newRow("baseGermanComma") << de << "logXBase"
                                     << "2,5"
                                     << ""
                                     << "2,50" << std::string("2.5");
    // The point has already served as decimal sign, so the comma after it is refused and 1.5
    // remains.
    QTest::newRow("widthGermanGrouped") << de << "lineWidthSpin"
                                        << "1.5,"
                                        << "One decimal sign only, a point or a comma: thousands take no separator."
                                        << "1,50" << std::string("1.5");
    // The third decimal is refused as it is typed and nothing is rounded: 1.25 stays.
    QTest::newRow("widthGermanThirdDecimal") << de << "lineWidthSpin"
                                             << "1.255"
                                             << "At most 2 digits after the decimal sign."
                                             << "1,25" << std::string("1.25");
    // The 6 is taken; the 0 would make it 60, above the limit of 50, and is refused. So the value
    // is 6, not the limit.
    QTest::newRow("widthEnglishTooWide") << en << "lineWidthSpin"
                                         << "60"
                                         << "At most 50."
                                         << "6.00" << std::string("6");
    // A whole number takes neither sign, so the 12 stays as it was before the point.
    QTest::newRow("samplesGermanGrouped") << de << "samplesSpin"
                                          << "12."
                                          << "Only digits are taken here: a whole number, without separators."
                                          << "12" << std::string("12");
    QTest::newRow("samplesEnglishGrouped") << en << "samplesSpin"
                                           << "12,"
                                           << "Only digits are taken here: a whole number, without separators."
                                           << "12" << std::string("12");
    QTest::newRow("samplesGermanThousands") << de << "samplesSpin"
                                            << "12000"
                                            << ""
                                            << "12000" << std::string("12000");
}

void axesDialogTest::numbersTakeAPointOrACommaInEveryLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QFETCH(QString, shown);
    QFETCH(std::string, chosen);
    const windowLocale locale(language);
    axesDialog dialog;
    // The X base takes typing only while its axis is logarithmic, and chosen() would give "off"
    // for it otherwise. For the rows about other boxes this makes no difference.
    dialog.logX.logarithmic->click();
    auto *spin = child<QAbstractSpinBox>(&dialog, box.toLatin1().constData());
    auto *edit = spin->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Read before interpretText(), so that it is the reply to the last key typed.
    QCOMPARE(spin->toolTip(), why);
    spin->interpretText();
    QCOMPARE(spin->text(), shown);
    const axesOptions options = dialog.chosen();
    // Picks the one option that the row's box feeds; whatever is neither the base nor the samples
    // is the line width. The options are kept in a local of their own because this only refers
    // into them.
    const std::string &given = box == "logXBase"      ? options.logScaleX
                               : box == "samplesSpin" ? options.samples
                                                      : options.lineWidth;
    QCOMPARE(given, chosen);
}

void axesDialogTest::itemIsLastInTheOptionsMenu()
{
    windowFixture f;
    auto *options = f.window->findChild<QMenu *>("optionsMenu");
    QVERIFY(options);
    // Curves and Panels follow it.
    QAction *last = options->actions().at(options->actions().size() - 3);
    QCOMPARE(last->objectName(), QString("optionsAxesAction"));
    QCOMPARE(last->text(), QString("A&xes and Key..."));
    QVERIFY(!last->isCheckable());
}

void axesDialogTest::okChangesTheNextPlot()
{
    windowFixture f;
    f.window->CheckBox_2->setChecked(true);
    f.window->LineEdit_1->setText("x**2");
    // The two fields come out as the plot's range, [1:100]. It starts above zero, as a logarithmic
    // axis needs.
    f.window->LineEdit_3->setText("1");
    f.window->LineEdit_4->setText("100");
    const std::string plain = f.plotLines();
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<axesDialog *>(modal);
        // A failed check in here leaves only this function. The failure is recorded, but the test
        // itself goes on after trigger().
        QVERIFY(dialog);
        dialog->logX.logarithmic->click();
        dialog->logY.logarithmic->click();
        dialog->logY.base->setValue(2);
        dialog->gridMajor->click();
        dialog->keyPlace->setCurrentIndex(1);
        dialog->samples->setValue(1000);
        dialog->lineWidth->setValue(2);
        child<QPushButton>(dialog, "okButton")->click();
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    const std::string chosen = f.plotLines();
    // All that comes before the plot line must be the plain setup with the chosen settings added
    // at its end, in this order. The line width has no line here, because it belongs to the curve
    // and appears as "lw 2" in the plot line.
    QCOMPARE(QString::fromStdString(chosen.substr(0, chosen.find("plot "))),
             QString::fromStdString(plain.substr(0, plain.find("plot ")) +
                                    "set logscale x 10\nset logscale y 2\nset grid xtics ytics\n"
                                    "set key fixed left top vertical\nset samples 1000\n"));
    QCOMPARE(lineOf(chosen, "plot"), std::string("plot [1:100]  x**2 with lines lw 2"));
    // And back: the restoring lines once, then today's stream.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<axesDialog *>(modal);
        QVERIFY(dialog);
        // Showing default options replaces every earlier choice at once, so OK then asks for the
        // defaults.
        dialog->showOptions(axesOptions());
        child<QPushButton>(dialog, "okButton")->click();
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    // Each plotLines() counts as a Plot, and its stream depends on the ones before it. An extra
    // call placed ahead of this one would use up the restoring lines, and the check below would
    // not find them.
    const std::string restored = f.plotLines();
    // gnuplot keeps its settings from one plot to the next, so leaving a line out is not enough:
    // each changed setting has to be taken back in words. The text is looked for in one piece,
    // which also fixes the order and shows that the plot line has lost its "lw 2".
    QVERIFY2(restored.find("unset logscale x\nset xrange [-10:10]\nset xrange [*:*]\n"
                           "unset logscale y\nset yrange [-10:10]\nset yrange [*:*]\n"
                           "unset grid\nset key fixed right top vertical\n"
                           "set samples 100\nplot [1:100]  x**2 with lines\n") != std::string::npos,
             restored.c_str());
    QCOMPARE(f.plotLines(), plain);
}

void axesDialogTest::cancelChangesNothing()
{
    windowFixture f;
    f.window->CheckBox_2->setChecked(true);
    f.window->LineEdit_1->setText("sin(x)");
    const std::string plain = f.plotLines();
    // A copy, so it keeps the state from before the dialog whatever the bridge does later.
    const plotSettings before = f.window->bridge->settings();
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<axesDialog *>(modal);
        QVERIFY(dialog);
        dialog->logX.logarithmic->click();
        dialog->gridMinor->click();
        dialog->keyShown->click();
        dialog->colourMap->click();
        dialog->isosamples->setValue(40);
        child<QPushButton>(dialog, "cancelButton")->click();
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    // Compared besides the stream, so that a choice kept by mistake is noticed even if this plot
    // would have no line for it.
    QCOMPARE(f.window->bridge->settings().axes.toStrings(), before.axes.toStrings());
    QCOMPARE(f.plotLines(), plain);
}

void axesDialogTest::reopeningShowsWhatWasKept()
{
    windowFixture f;
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<axesDialog *>(modal);
        QVERIFY(dialog);
        dialog->hiddenLines->click();
        dialog->isosamples->setValue(40);
        dialog->keyBox->click();
        child<QPushButton>(dialog, "okButton")->click();
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<axesDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->hiddenLines->isChecked());
        QCOMPARE(dialog->isosamples->value(), 40);
        QVERIFY(dialog->keyBox->isChecked());
        // Wireframe is the default surface, so finding it unticked shows that the dialog was
        // filled from the kept options and not left as a new one.
        QVERIFY(!dialog->wireframe->isChecked());
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    // For the surface, "hidden" means hidden lines; the same word under key means that the key is
    // not shown.
    QCOMPARE(f.window->bridge->settings().axes.surface, std::string("hidden"));
}

void axesDialogTest::anEmptiedTickFieldIsAutomatic_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // The line gnuplot gets once the field is filled. The next column is the line that takes it
    // back after the field is emptied.
    QTest::addColumn<std::string>("setting");
    QTest::addColumn<std::string>("restoring");
    // Typed with a comma, the step must reach gnuplot with a point.
    QTest::newRow("stepX") << "ticStepX"
                           << "2,5" << std::string("set xtics 2.5\n") << std::string("set xtics autofreq\n");
    QTest::newRow("stepY") << "ticStepY"
                           << "0.5" << std::string("set ytics 0.5\n") << std::string("set ytics autofreq\n");
    // Minor ticks go back with "default", where the steps above use "autofreq".
    QTest::newRow("minorX") << "minorTicsX"
                            << "4" << std::string("set mxtics 4\n") << std::string("set mxtics default\n");
    QTest::newRow("minorY") << "minorTicsY"
                            << "5" << std::string("set mytics 5\n") << std::string("set mytics default\n");
}

// Emptied, a field of ticks is automatic: gnuplot's own default comes back
// once, and the field says so.
void axesDialogTest::anEmptiedTickFieldIsAutomatic()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(std::string, setting);
    QFETCH(std::string, restoring);
    // All rows run in German, so "2,5" has the decimal sign of the language and "0.5" the other
    // one.
    const windowLocale locale(QLocale(QLocale::German, QLocale::Germany));
    windowFixture f;
    f.window->CheckBox_2->setChecked(true);
    f.window->LineEdit_1->setText("sin(x)");
    const std::string plain = f.plotLines();
    auto edit = [box](QWidget *modal, const QString &text) {
        auto *spin = child<QAbstractSpinBox>(modal, box.toLatin1().constData());
        QVERIFY(spin);
        spin->setFocus();
        auto *line = spin->findChild<QLineEdit *>();
        line->selectAll();
        // An empty text stands for emptying the field. keyClicks() would send no key for it and
        // leave the old number selected, so Backspace deletes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            QTest::keyClicks(line, text);
        // Neither a typed number nor an emptied field may be answered with a complaint.
        QCOMPARE(spin->toolTip(), QString());
        // click() from code does not move the focus, and interpretText() is not called here, so
        // the typed text has to count while the field still has the focus.
        child<QPushButton>(modal, "okButton")->click();
    };
    whenModal([&](QWidget *modal) { edit(modal, typed); });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    const std::string stepped = f.plotLines();
    QVERIFY2(stepped.find(setting) != std::string::npos, stepped.c_str());
    whenModal([&](QWidget *modal) { edit(modal, QString()); });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
    const std::string emptied = f.plotLines();
    QVERIFY2(emptied.find(restoring) != std::string::npos, emptied.c_str());
    // The first and the last place found are the same, so the line is there exactly once.
    QCOMPARE(emptied.find(restoring), emptied.rfind(restoring));
    // The old step must be gone altogether, not sent and then taken back.
    QVERIFY2(emptied.find(setting) == std::string::npos, emptied.c_str());
    QCOMPARE(f.plotLines(), plain);
    // The third opening only looks at what the field shows, so it leaves by Cancel.
    whenModal([box](QWidget *modal) {
        auto *spin = child<QAbstractSpinBox>(modal, box.toLatin1().constData());
        QVERIFY(spin);
        QCOMPARE(spin->text(), QString("automatic"));
        child<QPushButton>(modal, "cancelButton")->click();
    });
    f.window->findChild<QAction *>("optionsAxesAction")->trigger();
    QVERIFY(modalHelperActed());
}

// Makes a main() with a QApplication, which the widgets need, and runs the slots in the order they
// are declared. The moc file is included below because the class is declared in a source file, not
// in a header.
QTEST_MAIN(axesDialogTest)
#include "axesDialogTest.moc"
