#pragma once

#include <functional>

class QString;
class QWidget;

// Acts on the next modal window (a dialog, a file chooser, a message
// box) from the event loop that runs it, then closes it if the action
// left it open. Call it before the code that opens the window.
void whenModal(std::function<void(QWidget *)> act);

// Chooses path in the file chooser that the next action opens.
void chooseFile(const QString &path);
// Cancels the file chooser that the next action opens.
void cancelChooser();
// Presses the push button of that object name in the next modal dialog.
void pressInModal(const char *button);
