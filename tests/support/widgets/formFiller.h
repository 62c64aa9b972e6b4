// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class taborMain;

// Fills in every part of the main window as a user would: the check
// boxes, the data file and the output through their choosers, the data
// file's options, replotting, each line
// edit with text and its number, the styles and plot types, a terminal
// through its options dialog, the plot size through its dialog and the
// window's place.
void fillEveryPart(taborMain &w, const QString &text, const QString &folder);

// Everything the main window shows, read from its widgets and menus.
QStringList describeForm(const taborMain &w);
