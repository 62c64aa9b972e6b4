// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QString;
class QWidget;

// Acts on the next modal window (a dialog, a file chooser, a message
// box) from the event loop that runs it, then closes it if the action
// left it open. Call it before the code that opens the window. When no
// modal window comes within 10 s the test fails with a message; whatever
// is modal then is closed, so that exec() returns.
void whenModal(std::function<void(QWidget *)> act);

// Chooses path in the file chooser that the next action opens.
void chooseFile(const QString &path);
// Cancels the file chooser that the next action opens.
void cancelChooser();
// Presses the push button of that object name in the next modal dialog.
void pressInModal(const char *button);

// True when every action asked for since the last call found its window
// and ran to its end without a failed check; a check failing inside an
// action only leaves the action, so the test stops on this instead:
//     chooseFile(path);
//     w.dataFileOpen();
//     QVERIFY(modalHelperActed());
// Actions still waiting are given up.
bool modalHelperActed();
