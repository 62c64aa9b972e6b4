// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formStep.h"

#include <utility>

formStep::formStep(const QString &name, formStore::record before, formStore::record after, putter put, int field,
                   int stretch)
    : QUndoCommand(name),
      before(std::move(before)),
      after(std::move(after)),
      put(std::move(put)),
      field(field),
      stretch(stretch)
{
}

formStore::record formStep::changed(const formStore::record &to, const formStore::record &from)
{
    formStore::record entries;
    for (const formStore::entry &e : to)
        if (!from.contains(e))
            entries.append(e);
    return entries;
}

void formStep::undo() { put(changed(before, after)); }

void formStep::redo()
{
    // The first redo is the stack's push of a step already done.
    if (done) {
        done = false;
        return;
    }
    put(changed(after, before));
}

bool formStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const formStep *>(other);
    if (next->stretch != stretch)
        return false;
    after = next->after;
    // Typed back to what it was: no step at all.
    setObsolete(after == before);
    return true;
}
