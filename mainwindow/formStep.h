// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formStore.h"

#include <QUndoCommand>

#include <functional>

// One step of the form's history: the whole form before and after it.
// Undo and redo put back what the step changed, and only that: what
// changed beside the steps since (the Fit window's choices) stays. The
// step itself was done before it came onto the stack. Typing in one field is one step until the focus
// leaves the field: the steps of one field and one stretch of focus merge.
class formStep : public QUndoCommand
{
public:
    // Puts the entries given, the rest of the form as it is.
    using putter = std::function<void(const formStore::record &)>;
    // field: a row of formFieldTable for a field's text, -1 for any other
    // step; stretch: which stretch of the field's focus it was typed in.
    formStep(const QString &name, formStore::record before, formStore::record after, putter put, int field = -1,
             int stretch = 0);

    void undo() override;
    void redo() override;
    int id() const override { return field; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    // The entries of to whose values from does not have.
    static formStore::record changed(const formStore::record &to, const formStore::record &from);

    formStore::record before;
    formStore::record after;
    putter put;
    int field;
    int stretch;
    bool done = true;
};
