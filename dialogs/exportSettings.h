// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuBridge.h"

#include <QVariantMap>

// The Export dialog's last answers, kept in the settings from one run to
// the next: the dialog starts from them, and the preview can draw at their
// size.
class exportSettings
{
public:
    // The answers as last given, the file as it was typed; an answer never
    // given is exportRequest's default, but the resolution is 300 dpi.
    static exportRequest read();
    // Whether a size was given, with its unit.
    static bool holdsSize();
    static void write(const exportRequest &answers);
    // The answers as the settings hold them, those never given left out,
    // and the same put back, so that a change of them can be undone.
    static QVariantMap held();
    static void restore(const QVariantMap &answers);
};
