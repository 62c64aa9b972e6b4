// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testHome.h"

#include <QSettings>

// Points HOME and XDG_CONFIG_HOME into a temporary folder that QTemporaryDir removes with the
// object, which therefore has to be made before the application and outlive it.
testHome::testHome() : dir(QDir::tempPath() + "/tabor-home-XXXXXX")
{
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
}

QString testHome::settingsFile() { return QSettings().fileName(); }

void testHome::nameApplication()
{
    QCoreApplication::setOrganizationName("Tabor");
    QCoreApplication::setApplicationName("tabor");
}
