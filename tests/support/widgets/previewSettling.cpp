// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewSettling.h"

#include "previewWindow.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

void settlePreview(previewWindow *preview)
{
    QSignalSpy rendered(preview, &previewWindow::rendered);
    const auto *pause = preview->findChild<QTimer *>("previewPause");
    const auto *drawing = preview->findChild<QTimer *>("previewWatchdog");
    QVERIFY(pause && drawing);
    // While either runs, a render is still to end, and says so.
    QVERIFY(rendered.wait(20000));
    while (pause->isActive() || drawing->isActive())
        QVERIFY(rendered.wait(20000));
}
