// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What a form's widget shows: a label's, button's or editor's text, or a
// combo box's items joined by "|"; empty for other widgets.
QString textOf(const QWidget *widget);
