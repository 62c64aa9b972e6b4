// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The gnuplot that the tests run: the build's link to the one chosen with
// TABOR_TEST_GNUPLOT, the same that is first on every test's PATH.
class testGnuplot
{
public:
    static std::string path();
    // path() as one word of a shell command.
    static std::string shellWord() { return "'" + path() + "'"; }
    // False where no gnuplot was found when the build was configured.
    static bool installed();
    // The major version, as gnuplot tells it (5 or 6), asked once; 0 when
    // it tells none.
    static int majorVersion();
};
