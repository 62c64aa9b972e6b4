// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

// Reads text out of widgets and gathers the Alt+letter mnemonics of a dialog's controls.
// mnemonicsOf() walks the widget tree and pairs letters with controls; lettersTwice() and
// targetsOf() work on that list alone, so its shownOnly choice carries through to them. No state
// is kept between calls.
QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *editor = qobject_cast<const QPlainTextEdit *>(widget))
        return editor->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join('|');
    }
    return QString();
}

QList<QPair<QChar, QWidget *>> mnemonicsOf(QWidget *dialog, bool shownOnly)
{
    QList<QPair<QChar, QWidget *>> reached;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // isVisibleTo() ignores whether the dialog itself is on screen, so the filter also works
        // before it is shown.
        if (shownOnly && !widget->isVisibleTo(dialog))
            continue;
        QWidget *target = nullptr;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            target = button;
            text = button->text();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            target = label->buddy();
            text = label->text();
        }
        // "&Open" gives Alt+O, stored below as 'o' because key() drops the modifier; text without
        // a mnemonic gives an empty sequence. A label without a buddy leaves target null and is
        // skipped too.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (target && !key.isEmpty())
            reached.append({QChar(key[0].key()).toLower(), target});
    }
    return reached;
}

QString lettersTwice(const QList<QPair<QChar, QWidget *>> &mnemonics)
{
    QSet<QChar> seen;
    QString twice;
    for (const auto &[letter, target] : mnemonics) {
        // The second test keeps a letter from being listed again: f, o, f, f gives "f".
        if (seen.contains(letter) && !twice.contains(letter))
            twice += letter;
        seen << letter;
    }
    return twice;
}

QSet<QWidget *> targetsOf(const QList<QPair<QChar, QWidget *>> &mnemonics)
{
    QSet<QWidget *> targets;
    for (const auto &[letter, target] : mnemonics)
        targets << target;
    return targets;
}
