// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "standInGnuplot.h"
#include "taborMain.h"

#include <QAction>

#include <sstream>

// Tabor on the real gnuplot, whose standard error the test reads too; on
// svg, which stands for the screen terminal without needing a display.
struct realTabor {
    explicit realTabor(bool onSvg = true)
    {
        window.bridge->setEchoStream(echo);
        if (onSvg)
            window.findChild<QAction *>("termSvgAction")->trigger();
    }
    standInGnuplot gnuplot{standInGnuplot::realHeard{}};
    taborMain window;
    std::ostringstream echo;
};
