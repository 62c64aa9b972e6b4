// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <functional>

// One step of what the window keeps beside the form (the Export dialog's
// remembered answers): done before it came onto the stack, undone and
// redone by putting back what was kept before and after it.
class settingStep : public QUndoCommand
{
public:
    settingStep(const QString &name, std::function<void()> back, std::function<void()> forth);

    void undo() override { back(); }
    void redo() override;

private:
    std::function<void()> back;
    std::function<void()> forth;
    bool done = true;
};
