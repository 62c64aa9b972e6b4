// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tabor as its main() starts it, with a probe for the first paint (and the
// moments of start-up's phases before it) and,
// on demand, a thousand Plots or a thousand dialogs after it.
//   taborProbe RESULT_FILE startup|plots|dialogs [COUNT]
//   taborProbe RESULT_FILE keep TEXT
// keep fills in the form, every line edit with TEXT but the function, and
// ends the run, so that the next start restores it.
#include "applicationSetup.h"
#include "probeReport.h"
#include "startupClock.h"
#include "taborMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdlib>

namespace {

// Presses the button named name in the next modal dialog.
void pressInNextDialog(const char *name)
{
    QTimer::singleShot(0, [name] {
        if (QWidget *modal = QApplication::activeModalWidget())
            if (auto *button = modal->findChild<QPushButton *>(name))
                button->click();
    });
}

} // namespace

int main(int argc, char **argv)
{
    startupClock::switchOn();
    startupClock::mark("main");
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    startupClock::mark("application");
    applicationSetup::prepare();
    if (argc < 3)
        return 2;
    probeReport report(QString::fromLocal8Bit(argv[1]));
    const QString mode = argv[2];
    const QString argument = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const int count = argc > 3 ? argument.toInt() : 1000;
    taborMain tabor(nullptr, nullptr);
    if (!tabor.gnuplotStarted())
        return EXIT_FAILURE;
    startupClock::mark("window made");
    tabor.afterFirstFrame(&applicationSetup::setIcon);
    if (mode == "keep") {
        tabor.CheckBox_2->setChecked(true);
        for (QLineEdit *edit : tabor.findChildren<QLineEdit *>())
            edit->setText(argument);
        tabor.LineEdit_1->setText("sin(x)");
        tabor.fileBoxesId->trigger();
        tabor.func3dId->trigger();
        tabor.termTableId->trigger();
        tabor.endRun();
        return 0;
    }
    report.atFirstPaint(&tabor, [&] {
        int phase = 0;
        for (const auto &[name, ns] : startupClock::marks())
            report.line(QString("phase%1:%2 %3")
                            .arg(phase++, 2, 10, QChar('0'))
                            .arg(QString::fromLatin1(name).replace(' ', '_'))
                            .arg(ns));
        if (mode == "plots") {
            auto *plot = tabor.findChild<QPushButton *>("PushButton_1");
            tabor.CheckBox_2->setChecked(true);
            tabor.LineEdit_1->setText("sin(x)");
            // Enough Plots first to fill the console's history, which is
            // meant to grow up to its bound.
            for (int i = 0; i < 1200; ++i)
                plot->click();
            report.memory("warm");
            for (int i = 0; i < count; ++i)
                plot->click();
            report.memory("after");
        } else if (mode == "dialogs") {
            // Open and close each kind of option dialog in turn.
            using opener = void (taborMain::*)();
            const opener openers[] = {&taborMain::setTermPbm, &taborMain::setTermPostscript, &taborMain::setTermLatex,
                                      &taborMain::setPlotSize, &taborMain::rawGnuInput};
            auto openAll = [&](int times) {
                for (int i = 0; i < times; ++i) {
                    pressInNextDialog(i % 2 ? "PushButton_1" : "PushButton_2");
                    (tabor.*openers[i % 5])();
                }
            };
            openAll(count / 10);
            report.memory("warm");
            openAll(count);
            report.memory("after");
        }
        QApplication::exit(0);
    });
    return tabor.exec();
}
