// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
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

    // A dialog's OK button, its default, and Cancel, with the texts given
    // in the dialog's words, in a box that accepts or rejects the dialog.
    struct buttonRow {
        QDialogButtonBox *box;
        QPushButton *ok;
        QPushButton *cancel;
    };
    static buttonRow okCancel(QDialog *dialog, const QString &ok, const QString &cancel);
};
