// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The sessions last saved or opened, newest first, kept in the settings.
class recentSessions
{
public:
    static constexpr int kept = 8;

    static QStringList list();
    static void add(const QString &path);
    static void remove(const QString &path);
};
