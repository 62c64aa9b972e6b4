// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formUndo.h"

#include "diagnosticWording.h"
#include "formFieldTable.h"
#include "formStep.h"
#include "settingStep.h"
#include "taborMainData.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include <utility>

namespace {

const QKeySequence undoKeys(Qt::CTRL | Qt::Key_Z);
const QKeySequence redoKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

// Either the keys of Tabor's Undo and Redo or those a line edit would
// take for its own.
bool undoOrRedo(const QKeyEvent *key)
{
    const QKeySequence pressed(key->keyCombination());
    return pressed == undoKeys || pressed == redoKeys || key->matches(QKeySequence::Undo) ||
           key->matches(QKeySequence::Redo);
}

QString valueOf(const formStore::record &state, const QString &key)
{
    for (const formStore::entry &e : state)
        if (e.key == key)
            return e.value;
    return QString();
}

} // namespace

formUndo::formUndo(taborMainData &form, QMenu *editMenu) : QObject(&form), form(form), steps(new QUndoStack(this))
{
    steps->setUndoLimit(200);
    QAction *undo = steps->createUndoAction(editMenu, tr("&Undo"));
    undo->setObjectName("editUndoAction");
    undo->setShortcut(undoKeys);
    QAction *redo = steps->createRedoAction(editMenu, tr("&Redo"));
    redo->setObjectName("editRedoAction");
    redo->setShortcut(redoKeys);
    editMenu->addAction(undo);
    editMenu->addAction(redo);

    const std::vector<formFieldTable::row> &rows = formFieldTable::rows();
    for (int i = 0; i < int(rows.size()); ++i)
        if (auto *edit = qobject_cast<QLineEdit *>(form.fieldWidget(rows[i]))) {
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textEdited, this, [this, i] { fieldEdited(i); });
        }
    // A click's step starts from the form as it was before the press.
    for (QCheckBox *box : {form.CheckBox_1, form.CheckBox_2}) {
        connect(box, &QAbstractButton::pressed, this, &formUndo::settle);
        connect(box, &QAbstractButton::clicked, this, [this, box] { push(box->text(), last); });
    }
}

formStore::record formUndo::now() const { return formStore::take(form, formStore::scope::plot); }

void formUndo::settle()
{
    if (!busy)
        last = now();
}

void formUndo::step(const QString &name, const std::function<void()> &change)
{
    if (busy) {
        change();
        return;
    }
    const formStore::record before = now();
    ++busy;
    change();
    --busy;
    push(name, before);
}

void formUndo::changed(const QString &name, const formStore::record &was)
{
    if (busy)
        return;
    formStore::record before = now();
    for (formStore::entry &e : before)
        for (const formStore::entry &old : was)
            if (old.key == e.key)
                e.value = old.value;
    push(name, before);
}

void formUndo::aside(const QString &name, std::function<void()> back, std::function<void()> forth)
{
    if (busy)
        return;
    // Another step ends the typing of a field.
    ++stretch;
    steps->push(new settingStep(name, std::move(back), std::move(forth)));
}

void formUndo::fieldEdited(int row)
{
    if (busy)
        return;
    formStore::record before = now();
    const QString key = QString::fromLatin1(formFieldTable::rows()[row].key);
    for (formStore::entry &e : before)
        if (e.key == key)
            e.value = valueOf(last, key);
    push(diagnosticWording::fieldName(formFieldTable::rows()[row].field), before, row);
}

void formUndo::push(const QString &name, formStore::record before, int field)
{
    const formStore::record after = now();
    last = after;
    if (after == before)
        return;
    // Another step ends the typing of a field.
    if (field < 0)
        ++stretch;
    steps->push(new formStep(
        name, std::move(before), after, [this](const formStore::record &state) { put(state); }, field, stretch));
}

void formUndo::put(const formStore::record &entries)
{
    formStore::record state = now();
    for (formStore::entry &e : state)
        for (const formStore::entry &given : entries)
            if (given.key == e.key)
                e.value = given.value;
    ++busy;
    formStore::put(form, state);
    --busy;
    // The next step starts from what was put back, and typing after it is a step of its own.
    last = now();
    ++stretch;
}

bool formUndo::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut: ++stretch; break;
    // Not the line edit's own undo: the shortcut goes on to Tabor's, and
    // the keys themselves are no edit.
    case QEvent::ShortcutOverride:
        if (undoOrRedo(static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (undoOrRedo(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
