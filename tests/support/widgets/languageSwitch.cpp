// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languageSwitch.h"

#include "interfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// Adds and removes translators on the application object, which must exist first; german() clears
// before it installs, so repeated calls do not pile up.
bool languageSwitch::german()
{
    english();
    return interfaceLanguage::install(QLocale(QLocale::German, QLocale::Germany), {QStringLiteral(TABOR_QM_DIR)});
}

void languageSwitch::english()
{
    // The list is a copy, so deleting translators leaves the loop intact.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
