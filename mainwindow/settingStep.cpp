// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingStep.h"

#include <utility>

settingStep::settingStep(const QString &name, std::function<void()> back, std::function<void()> forth)
    : QUndoCommand(name), back(std::move(back)), forth(std::move(forth))
{
}

void settingStep::redo()
{
    // The first redo is the stack's push of a step already done.
    if (done) {
        done = false;
        return;
    }
    forth();
}
