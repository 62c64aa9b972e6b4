// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogWidgets.h"

#include <QLabel>

QLabel *dialogWidgets::buddyLabel(const QString &text, QWidget *buddy, const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setBuddy(buddy);
    return label;
}
