// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationSetup.h"

#include "interfaceLanguage.h"
#include "startupClock.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

void applicationSetup::prepare()
{
    // Where the settings live follows from these; they never change.
    QApplication::setOrganizationName(QStringLiteral("Tabor"));
    QApplication::setApplicationName(QStringLiteral("tabor"));
    QApplication::setApplicationVersion(QStringLiteral(TABOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TABOR_APP_ID));
    startupClock::mark("identity");
    // Installed, the translations are in share/ beside bin/; in the build,
    // beside the program.
    const QString here = QApplication::applicationDirPath();
    interfaceLanguage::install(QLocale::system(), {here + QStringLiteral("/" TABOR_TRANSLATIONS), here});
    startupClock::mark("translations");
}

void applicationSetup::setIcon()
{
    // The installed icon follows the desktop's theme; the built-in one serves
    // a program that runs from its build.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(TABOR_APP_ID), QIcon(QStringLiteral(":/icons/" TABOR_APP_ID ".png"))));
}
