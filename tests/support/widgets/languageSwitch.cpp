/*
 * Swaps the application's translators: german() first clears those the application owns through
 * english(), then installs, so repeated calls start from the same state.
 */
#include "languageSwitch.h"

#include "interfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool languageSwitch::german()
{
    english();
    return interfaceLanguage::install(QLocale(QLocale::German, QLocale::Germany), {QStringLiteral(TABOR_QM_DIR)});
}

void languageSwitch::english()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
