// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

// What the dialogs laid out by Qt's layouts make their widgets with:
// every widget named, so that tests and the form store find it, and every
// caption the buddy of its field, so that its mnemonic reaches the field.
class dialogWidgets
{
public:
    template <class Widget>
    static Widget *named(Widget *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    static QLabel *buddyLabel(const QString &text, QWidget *buddy, const char *name, QWidget *parent = nullptr);
};
