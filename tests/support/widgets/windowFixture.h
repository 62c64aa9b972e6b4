// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "standInGnuplot.h"
#include "taborMain.h"

#include <memory>
#include <sstream>
#include <string>

class QAction;
class QMenu;

// A main window started on a recording stand-in for gnuplot, whose
// bridge echoes into a string, so that a test reads both at once.
class windowFixture
{
public:
    // answer: what the stand-in does when asked with arguments, as the
    // terminal probe asks it.
    explicit windowFixture(const std::string &answer = "exit 0");
    ~windowFixture();
    windowFixture(const windowFixture &) = delete;
    windowFixture &operator=(const windowFixture &) = delete;

    // Everything gnuplot has received, once it has it all.
    std::string piped();
    std::string echoed() const { return echo.str(); }
    // Presses Plot and returns the lines it wrote into the pipe.
    std::string plotLines();

    // The checked items of a popup, by text.
    static QStringList checkedItems(const QMenu *popup);
    // The object name of a terminal's item: "pict2e" is termPict2eAction.
    static QString terminalItemName(const QString &word);

    standInGnuplot gnuplot;
    std::unique_ptr<taborMain> window;

private:
    std::ostringstream echo;
};
