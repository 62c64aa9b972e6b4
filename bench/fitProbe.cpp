// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a fit of 100000 points takes through the Fit window, and the
// longest the window's event loop waited meanwhile: the window must stay
// usable while gnuplot fits and Tabor polishes. fitProbe [POINTS [PICTURE]]
// saves a picture of the window with the result.
#include "fitWindow.h"
#include "taborMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const int points = argc > 1 ? std::atoi(argv[1]) : 100000;
    QFile data(dir.filePath("decay.dat"));
    if (!data.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < points; ++i) {
        const double x = 60.0 * i / points;
        data.write(QByteArray::number(x) + ' ' + QByteArray::number(4000 * std::exp(-x / 15) + 10 + (i % 5 - 2) * 20) +
                   '\n');
    }
    data.close();

    taborMain window;
    window.Label_2->setText(data.fileName());
    window.CheckBox_1->setChecked(true);
    window.show();
    window.findChild<QAction *>("toolsFitAction")->trigger();
    auto *fit = window.findChild<fitWindow *>("fitWindow");
    fit->findChild<QLineEdit *>("fitModelEdit")->setText("a*exp(-x/b) + c");
    // The model's parameters are found as it is edited.
    QMetaObject::invokeMethod(fit->findChild<QLineEdit *>("fitModelEdit"), "textEdited",
                              Q_ARG(QString, "a*exp(-x/b) + c"));
    auto *fitButton = fit->findChild<QPushButton *>("fitButton");

    QElapsedTimer sinceStart, sinceTick;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
        if (fitButton->isEnabled() && sinceStart.elapsed() > 100) {
            std::printf(
                "| fit of %d points through the Fit window | %lld ms | longest wait of the event loop | %lld ms |\n",
                points, sinceStart.elapsed(), longest);
            // A picture of the window with its result, when asked for.
            if (argc > 2)
                fit->grab().save(QString::fromLocal8Bit(argv[2]));
            window.endRun();
            QApplication::exit(0);
        }
    });
    QTimer::singleShot(0, [&] {
        sinceStart.start();
        sinceTick.start();
        fitButton->click();
        ticks.start();
    });
    return QApplication::exec();
}
