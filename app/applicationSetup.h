#pragma once

// What main() does before the main window: the application's identity,
// its icon and its translations. Shared with the start-up benchmark, so
// that it measures the start-up that users get.
class applicationSetup
{
public:
    // After the QApplication is made.
    static void prepare();
    // The icon of the desktop's theme, if it has one; the built-in one
    // serves until then. Looked up once the window is up: it costs
    // the first frame milliseconds.
    static void followTheme();
};
