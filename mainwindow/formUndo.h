// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formStore.h"

#include <QObject>

#include <functional>

class QMenu;
class QUndoStack;
class taborMainData;

// Undo and Redo over the main window's form. Every change to the form is
// one step that holds the form before and after it (formStep); a field's
// text is a step as soon as it changes. Undo and Redo put the form back
// and send nothing to gnuplot: the next Plot sends the form as it then
// is. Ctrl+Z and Ctrl+Shift+Z reach them from every field, whose own undo
// is not used.
class formUndo : public QObject
{
    Q_OBJECT

public:
    // Adds Undo and Redo to editMenu and follows the fields and check
    // boxes, which the form has made already.
    formUndo(taborMainData &form, QMenu *editMenu);

    QUndoStack *stack() const { return steps; }
    // Runs change as one step of that name; within another step or while
    // a step is put back, change is a part of it.
    void step(const QString &name, const std::function<void()> &change);
    // Someone else has changed the form already, as one step; was holds
    // what the changed parts held before.
    void changed(const QString &name, const formStore::record &was);
    // What the window keeps beside the form has changed, as one step:
    // back puts it as it was, forth as it is now.
    void aside(const QString &name, std::function<void()> back, std::function<void()> forth);
    // The form as it stands is where the next step starts.
    void settle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void push(const QString &name, formStore::record before, int field = -1);
    void put(const formStore::record &state);
    void fieldEdited(int row);
    formStore::record now() const;

    taborMainData &form;
    QUndoStack *steps;
    // The form after the last step, undo or redo.
    formStore::record last;
    // Above 0 within a step or while one is put back.
    int busy = 0;
    // Counts the times a field lost the focus and the steps between.
    int stretch = 0;
};
