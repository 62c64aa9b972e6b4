// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnuBridge.h"

#include <QCoreApplication>
#include <QString>

// The window's words for what Tabor itself says, the composer's
// diagnostics and gnuplot's comings and goings: in the user's language,
// and in English exactly the echo's words.
class diagnosticWording
{
    Q_DECLARE_TR_FUNCTIONS(diagnosticWording)

public:
    static QString text(const diagnostic &note);
    // The field a diagnostic is about, as the window names it.
    static QString fieldName(formField field);
};
