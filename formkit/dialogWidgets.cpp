// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogWidgets.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

// Makes captions tied to their fields, and a button box whose roles close the dialog: a click on
// either button makes the box emit accepted or rejected, which runs the dialog's accept() or
// reject().
QLabel *dialogWidgets::buddyLabel(const QString &text, QWidget *buddy, const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setBuddy(buddy);
    return label;
}

dialogWidgets::buttonRow dialogWidgets::okCancel(QDialog *dialog, const QString &ok, const QString &cancel)
{
    auto *box = named(new QDialogButtonBox(dialog), "buttonBox");
    // The box owns both buttons, so the pointers in the row last no longer than the box.
    buttonRow row{box, named(box->addButton(ok, QDialogButtonBox::AcceptRole), "okButton"),
                  named(box->addButton(cancel, QDialogButtonBox::RejectRole), "cancelButton")};
    row.ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return row;
}
