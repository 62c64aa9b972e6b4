// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What main() does around the main window: the application's identity,
// its translations and its icon. Shared with the start-up benchmark, so
// that it measures the start-up that users get.
class applicationSetup
{
public:
    // After the QApplication is made.
    static void prepare();
    // The window icon, the desktop theme's if it has one. Set once the
    // window is up: reading it costs the first frame milliseconds, and
    // the desktop takes a changed icon as it comes.
    static void setIcon();
};
