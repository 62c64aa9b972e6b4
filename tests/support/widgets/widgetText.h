// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QPair>
#include <QSet>

class QString;
class QWidget;

// What a form's widget shows: a label's, button's or editor's text, or a
// combo box's items joined by "|"; empty for other widgets.
QString textOf(const QWidget *widget);

// Each mnemonic among a dialog's widgets, lower case, with the control it
// reaches: a button itself, or a label's buddy; shownOnly leaves out the
// widgets the dialog does not show.
QList<QPair<QChar, QWidget *>> mnemonicsOf(QWidget *dialog, bool shownOnly = false);
// The letters that stand for more than one of those mnemonics.
QString lettersTwice(const QList<QPair<QChar, QWidget *>> &mnemonics);
// The controls that they reach.
QSet<QWidget *> targetsOf(const QList<QPair<QChar, QWidget *>> &mnemonics);
