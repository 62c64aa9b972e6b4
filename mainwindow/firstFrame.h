// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a function once a window has painted its first frame, from the
// event loop right after that paint: what the window does not need to
// show itself waits until it is up.
class firstFrame : public QObject
{
public:
    firstFrame(QWidget *window, std::function<void()> then);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> then;
};
