// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that Qt sets for Tabor's start-up: a bare modal QDialog with
// as many widgets of the same kinds as Tabor's main window, and a menu bar
// with as many menus and items, that starts no process; with TEXT, each
// line edit shows it, as a restored form's fields show theirs.
//   floorProbe RESULT_FILE [TEXT]
#include "probeReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    probeReport report(QString::fromLocal8Bit(argv[1]));
    QDialog dialog;
    dialog.setModal(true);
    dialog.setWindowTitle("Floor");
    for (int i = 0; i < 2; ++i)
        new QPushButton("Button", &dialog);
    for (int i = 0; i < 20; ++i)
        new QLabel("Label", &dialog);
    for (int i = 0; i < 2; ++i)
        new QCheckBox("Check", &dialog);
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (int i = 0; i < 21; ++i) {
        auto *edit = new QLineEdit(&dialog);
        edit->setGeometry(10, 10 + 20 * i, 100, 20);
        edit->setText(text);
    }
    auto *bar = new QMenuBar(&dialog);
    bar->setGeometry(0, 0, 400, 30);
    // Nine popups holding 66 items, as Tabor's menus do.
    const int items[] = {8, 8, 8, 2, 2, 2, 25, 2, 9};
    QMenu *top = bar->addMenu("&File");
    for (int count : items) {
        auto *popup = new QMenu(&dialog);
        for (int i = 0; i < count; ++i)
            popup->addAction("Item")->setCheckable(true);
        top->addMenu(popup)->setText("Popup");
    }
    dialog.resize(400, 520);
    report.atFirstPaint(&dialog, [] { QApplication::exit(0); });
    return dialog.exec();
}
