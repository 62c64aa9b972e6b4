// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the start-up probes write into their result file: the moment of
// the first paint of the window on the monotonic clock, and the memory of
// the process at chosen moments.
class probeReport
{
public:
    explicit probeReport(QString path);

    // Calls then() once, right after the window's first paint.
    void atFirstPaint(QWidget *window, std::function<void()> then);
    // Writes "name value" with the resident and peak resident sizes in kB.
    void memory(const char *name);
    void line(const QString &text);

private:
    QString path;
};
