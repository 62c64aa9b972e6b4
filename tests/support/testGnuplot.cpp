// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testGnuplot.h"

#include <cstdio>
#include <unistd.h>

// Answers from the path compiled in as TABOR_TEST_GNUPLOT, and runs that program only to learn its
// version.
std::string testGnuplot::path() { return TABOR_TEST_GNUPLOT; }

bool testGnuplot::installed() { return access(TABOR_TEST_GNUPLOT, X_OK) == 0; }

int testGnuplot::majorVersion()
{
    // The static keeps the first result for the whole process, a 0 from a failed start too.
    static const int major = [] {
        // "gnuplot 6.0 patchlevel 2"
        FILE *answer = popen(("'" + path() + "' --version 2>/dev/null").c_str(), "r");
        if (!answer)
            return 0;
        int found = 0;
        if (std::fscanf(answer, "gnuplot %d.", &found) != 1)
            found = 0;
        pclose(answer);
        return found;
    }();
    return major;
}
