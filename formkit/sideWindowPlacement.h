// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// Where Tabor puts a window that it shows beside its main window (the
// Messages window, and any other of its kind): never over the main window
// nor over another such window where the screen has room, and always
// wholly on the screen. Such a window is a child window of the main
// window: a window without a parent is blocked by the modal main window.
class sideWindowPlacement
{
public:
    // Between the main window and a side window, and between side windows.
    static constexpr int gap = 8;
    // A side window is narrowed to the room beside the main window down to
    // this width, and shortened to the room below or above it down to
    // this height.
    static constexpr int narrowest = 320;
    static constexpr int lowest = 200;

    // The frame of a side window that wants a frame of the size wanted,
    // given the main window's frame, the available area of its screen and
    // the frames of the side windows already shown. In this order: the
    // side (right or left) with more room; below or above, the one with
    // more room; else where it covers least of the main window and the
    // others. Wholly on available, never larger than it, and never smaller
    // than least (the window's minimum frame) where available is larger.
    static QRect place(const QRect &main, const QSize &wanted, const QRect &available, const QList<QRect> &shown = {},
                       const QSize &least = {});
    // The frame moved, and cut where it is larger, to lie wholly on
    // available.
    static QRect onto(const QRect &frame, const QRect &available);

    // Opens window, a child window of the main window, where place() puts
    // its frame for the content size wanted, and leaves the keyboard focus
    // where it was. A window that is open already stays where it is.
    // Counts as shown for the next one while it is open.
    static void showBeside(QWidget *window, const QSize &wanted);
    // Moves a top-level window to at, brought wholly onto the available
    // area of the screen that holds most of it there, and brings it onto
    // that screen again once it is shown and its frame is known. False,
    // and the window stays, when no screen holds it there.
    static bool restoreAt(QWidget *window, const QPoint &at);
};
