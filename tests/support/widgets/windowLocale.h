// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The locale of the windows made while it lives, as QLocale::setDefault
// gives it to every new widget; the one before comes back at its end.
class windowLocale
{
public:
    explicit windowLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~windowLocale() { QLocale::setDefault(before); }
    windowLocale(const windowLocale &) = delete;
    windowLocale &operator=(const windowLocale &) = delete;

private:
    const QLocale before;
};
