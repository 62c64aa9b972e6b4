// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

// Puts into the application Tabor's translation for a locale and Qt's
// own, which words the standard dialogs; in English neither is needed and
// every text is the program's own.
class interfaceLanguage
{
public:
    // Looks for tabor_<language>.qm in the folders, in order; true when
    // Tabor's translation was found.
    static bool install(const QLocale &locale, const QStringList &folders);
};
