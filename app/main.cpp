// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationSetup.h"
#include "taborMain.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

int main(int argc, char **argv)
{
    // A write to a gnuplot that has ended fails with an error instead of ending us.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    applicationSetup::prepare();

    taborMain tabor(nullptr, nullptr);
    // The form has told the user already; a failed start is no normal end.
    if (!tabor.gnuplotStarted())
        return EXIT_FAILURE;
    tabor.afterFirstFrame(&applicationSetup::setIcon);
    // The window's modal run is the program's only event loop.
    const int status = tabor.exec();
    tabor.endRun();
    return status;
}
