// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modalHelper.h"
#include "windowFixture.h"

#include <QAction>
#include <QtTest>

#include <functional>

// Runs act on the modal dialog, of class Dialog, that the window's item
// opens; the test stops when the item, the dialog or a check in act fails.
template <class Dialog>
void inDialog(windowFixture &f, const char *item, const std::function<void(Dialog *)> &act)
{
    whenModal([act](QWidget *modal) {
        auto *dialog = qobject_cast<Dialog *>(modal);
        QVERIFY(dialog);
        act(dialog);
    });
    auto *action = f.window->findChild<QAction *>(item);
    QVERIFY2(action, item);
    action->trigger();
    QVERIFY(modalHelperActed());
}
