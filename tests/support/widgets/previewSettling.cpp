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
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty(), 20000);
    const auto *pause = preview->findChild<QTimer *>("previewPause");
    const auto *drawing = preview->findChild<QTimer *>("previewWatchdog");
    QVERIFY(pause && drawing);
    QTRY_VERIFY_WITH_TIMEOUT(!pause->isActive() && !drawing->isActive(), 20000);
}
