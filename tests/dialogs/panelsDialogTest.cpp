// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Panels dialog: opened from Options, its layouts and mnemonics, the
// shared X axis for stacked panels only, what OK and Cancel leave in the
// form, the kept form and sessions; each curve's panel in the Curves dialog.
#include "curvesDialog.h"
#include "formStore.h"
#include "gnuBridge.h"
#include "inDialog.h"
#include "modalHelper.h"
#include "panelsDialog.h"
#include "widgetText.h"
#include "windowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <functional>

// Checks panel layouts from the dialog through to the plot commands. Tests put settings into a
// window's bridge, open a dialog by its menu action and act on it in a callback, then read the
// bridge's settings or the lines sent to gnuplot. Combo box positions stand for layouts
// throughout, so the order of the entries matters to several tests. Saved settings are shared
// between windows, which the test of the kept form relies on and the others must be shielded from.
class panelsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so a form kept by an earlier one cannot change the defaults that the
    // next expects.
    void init() { QSettings().clear(); }
    void opensModalWithTheFormsLayout();
    void everyControlHasAMnemonicOfItsOwn();
    void theChoicesAreForTheLayoutsTheyFit_data();
    void theChoicesAreForTheLayoutsTheyFit();
    void okLaysOutThePlotCancelLeavesIt();
    void theLayoutIsKeptAndInSessions();
    void eachCurveChoosesItsPanelInTheCurvesDialog();
};

namespace {

// The form's function and two more curves.
void threeCurves(windowFixture &f)
{
    f.window->CheckBox_2->setChecked(true);
    f.window->LineEdit_1->setText("x");
    // This is a copy: the curves added to it reach the window only through setSettings().
    plotSettings s = f.window->bridge->settings();
    for (const char *function : {"x**2", "x**3"}) {
        plotCurve curve;
        curve.text = function;
        s.curves.push_back(curve);
    }
    f.window->bridge->setSettings(s);
}

} // namespace

void panelsDialogTest::opensModalWithTheFormsLayout()
{
    windowFixture f;
    auto *item = f.window->findChild<QAction *>("optionsPanelsAction");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Pa&nels..."));
    plotSettings s = f.window->bridge->settings();
    s.panels.layout = panelLayout::arrangement::twoByTwo;
    s.panels.letters = true;
    f.window->bridge->setSettings(s);
    // The callback works while the modal dialog is open and has to end by closing it, here with
    // reject(), or control would not come back to the test.
    inDialog<panelsDialog>(f, "optionsPanelsAction", [](panelsDialog *d) {
        QVERIFY(d->isModal());
        QCOMPARE(d->windowTitle(), QString("Panels"));
        QVERIFY(d->okButton->isDefault());
        QCOMPARE(d->okButton->text(), QString("&OK"));
        QCOMPARE(d->cancelButton->text(), QString("&Cancel"));
        QStringList items;
        for (int i = 0; i < d->layoutCombo->count(); ++i)
            items << d->layoutCombo->itemText(i);
        // The order is checked as well as the wording, because other tests choose by position: 4
        // is "Three stacked".
        QCOMPARE(items, QStringList({"One panel", "Two stacked", "Two side by side", "Two by two", "Three stacked"}));
        QCOMPARE(d->layoutCombo->currentText(), QString("Two by two"));
        QVERIFY(d->lettersCheck->isChecked());
        QVERIFY(!d->sharedXCheck->isChecked());
        d->reject();
    });
}

void panelsDialogTest::everyControlHasAMnemonicOfItsOwn()
{
    panelsDialog dialog;
    const QList<QPair<QChar, QWidget *>> mnemonics = mnemonicsOf(&dialog);
    QCOMPARE(lettersTwice(mnemonics), QString());
    const QSet<QWidget *> reached = targetsOf(mnemonics);
    const QSet<QWidget *> controls = {dialog.layoutCombo, dialog.sharedXCheck, dialog.lettersCheck, dialog.okButton,
                                      dialog.cancelButton};
    // Comparing whole sets catches a control without a mnemonic as well as a mnemonic that leads
    // to some other widget.
    QCOMPARE(reached, controls);
}

void panelsDialogTest::theChoicesAreForTheLayoutsTheyFit_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<bool>("panels");
    QTest::newRow("one") << 0 << false << false;
    QTest::newRow("twoStacked") << 1 << true << true;
    QTest::newRow("twoSideBySide") << 2 << false << true;
    // Two by two has panels above each other too, but does not count as stacked, so it offers
    // letters and no shared X axis.
    QTest::newRow("twoByTwo") << 3 << false << true;
    QTest::newRow("threeStacked") << 4 << true << true;
}

void panelsDialogTest::theChoicesAreForTheLayoutsTheyFit()
{
    QFETCH(int, layout);
    QFETCH(bool, stacked);
    QFETCH(bool, panels);
    panelsDialog dialog;
    // From another layout, so that the change is seen.
    dialog.layoutCombo->setCurrentIndex(layout == 1 ? 2 : 1);
    // QComboBox signals a change only when the index differs. Row 1 therefore comes from index 2
    // and the others from index 1, row 0 included, which might otherwise already be the current
    // entry.
    dialog.layoutCombo->setCurrentIndex(layout);
    QCOMPARE(dialog.sharedXCheck->isEnabled(), stacked);
    // Letters name panels: a figure of one has none.
    QCOMPARE(dialog.lettersCheck->isEnabled(), panels);
}

void panelsDialogTest::okLaysOutThePlotCancelLeavesIt()
{
    windowFixture f;
    threeCurves(f);
    // Cancel is tried first, while the form still has its default layout, so any change that
    // slipped through would show in the comparison.
    inDialog<panelsDialog>(f, "optionsPanelsAction", [](panelsDialog *d) {
        d->layoutCombo->setCurrentIndex(4);
        d->sharedXCheck->click();
        d->reject();
    });
    QCOMPARE(f.window->bridge->settings().panels, panelLayout());
    inDialog<panelsDialog>(f, "optionsPanelsAction", [](panelsDialog *d) {
        // The layout has to be chosen before the clicks: click() does nothing on a disabled box,
        // and both boxes are disabled for a single panel.
        d->layoutCombo->setCurrentIndex(4);
        d->sharedXCheck->click();
        d->lettersCheck->click();
        d->okButton->click();
    });
    const panelLayout &chosen = f.window->bridge->settings().panels;
    QCOMPARE(chosen.layout, panelLayout::arrangement::threeStacked);
    QVERIFY(chosen.sharedX);
    QVERIFY(chosen.letters);
    const QString sent = QString::fromStdString(f.plotLines());
    // Three rows in one column with no spacing: the stacked panels touch, as they share one X
    // axis.
    QVERIFY2(sent.contains("set multiplot layout 3,1 margins char 10,3,4,2 spacing char 0,0\n"), qPrintable(sent));
    // The multiline option lets ^ match at every line start, so this counts plot commands: three
    // curves in three panels give one each.
    QCOMPARE(sent.count(QRegularExpression("^plot ", QRegularExpression::MultilineOption)), 3);
    // Multiplot mode and labels last in gnuplot until they are undone, so the lines end by undoing
    // both, or the next plot would inherit them.
    QVERIFY(sent.endsWith("unset multiplot\nunset label 9001\n"));
}

void panelsDialogTest::theLayoutIsKeptAndInSessions()
{
    QTemporaryDir dir;
    const QString session = dir.filePath("panels.gp");
    {
        windowFixture f;
        threeCurves(f);
        plotSettings s = f.window->bridge->settings();
        s.panels.layout = panelLayout::arrangement::twoSideBySide;
        // The first curve goes to panel 2 and the other two to panel 1, an order that could not
        // pass for a default.
        s.panels.curvePanels = {2, 1, 1};
        f.window->bridge->setSettings(s);
        f.window->saveSessionFile(session);
        // The same layout is now stored twice, in the session file and in the kept form. The
        // window is destroyed at the end of this block, so the next one can get the layout only
        // from those stores.
        formStore::keep(*f.window);
    }
    windowFixture f;
    QStringList unusable;
    formStore::put(*f.window, formStore::kept(*f.window, unusable));
    QVERIFY(unusable.isEmpty());
    QCOMPARE(f.window->bridge->settings().panels.text(),
             std::string("layout=twoSideBySide;sharedX=0;letters=0;curves=2,1,1"));
    // New brings back the default layout, so what is found after opening the session must come
    // from its file and not from the kept form.
    f.window->findChild<QAction *>("fileNewAction")->trigger();
    QCOMPARE(f.window->bridge->settings().panels, panelLayout());
    f.window->openSessionFile(session);
    QCOMPARE(f.window->bridge->settings().panels.curvePanels, std::vector<int>({2, 1, 1}));
    QCOMPARE(f.window->bridge->settings().panels.layout, panelLayout::arrangement::twoSideBySide);
}

void panelsDialogTest::eachCurveChoosesItsPanelInTheCurvesDialog()
{
    windowFixture f;
    threeCurves(f);
    inDialog<curvesDialog>(f, "optionsCurvesAction", [](curvesDialog *d) {
        // One panel: nothing to choose, nothing said.
        QVERIFY(!d->panelCombo->isEnabled());
        QVERIFY(!d->curveList->item(0)->text().contains("panel"));
        d->reject();
    });
    plotSettings s = f.window->bridge->settings();
    s.panels.layout = panelLayout::arrangement::twoStacked;
    f.window->bridge->setSettings(s);
    inDialog<curvesDialog>(f, "optionsCurvesAction", [](curvesDialog *d) {
        QVERIFY(d->panelCombo->isEnabled());
        // One entry more than there are panels: index 0 stands for no choice, and 1 and 2 for the
        // panels themselves.
        QCOMPARE(d->panelCombo->count(), 3);
        // More curves than panels, none chosen: all in the first.
        for (int row = 0; row < 3; ++row)
            QVERIFY2(d->curveList->item(row)->text().endsWith(" \u2013 panel 1"),
                     qPrintable(d->curveList->item(row)->text()));
        d->curveList->setCurrentRow(2);
        d->panelCombo->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the test emits it to act as one.
        emit d->panelCombo->activated(2);
        QVERIFY(d->curveList->item(2)->text().endsWith(" \u2013 panel 2"));
        d->curveList->setCurrentRow(0);
        // The combo box follows the selected curve. The first curve still has no choice of its
        // own, though the list shows it in panel 1, and going back to the third finds its 2 again.
        QCOMPARE(d->panelCombo->currentIndex(), 0);
        d->curveList->setCurrentRow(2);
        QCOMPARE(d->panelCombo->currentIndex(), 2);
        d->okButton->click();
    });
    // Kept by the curve: the second added curve, whatever comes before it.
    QCOMPARE(f.window->bridge->settings().panels.addedPanels, std::vector<int>({0, 2}));
    // The choice must not also be stored in the list by position, which the session test fills
    // with 2, 1, 1.
    QVERIFY(f.window->bridge->settings().panels.curvePanels.empty());
    const std::string sent = f.plotLines();
    // The two curves without a choice share the first plot command, and x**3 has the second panel
    // to itself.
    QVERIFY2(sent.find("plot x with lines, x**2 with lines\nplot x**3 with lines\n") != std::string::npos,
             sent.c_str());
}

QTEST_MAIN(panelsDialogTest)
#include "panelsDialogTest.moc"
