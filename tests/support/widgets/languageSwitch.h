// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts the German translation built with the tests into the application,
// or takes every translation out again, for tests that look at both
// languages in one process.
class languageSwitch
{
public:
    // False when the translation is not where the build puts it.
    static bool german();
    static void english();
};
