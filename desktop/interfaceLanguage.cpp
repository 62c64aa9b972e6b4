// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

bool installFrom(const QLocale &locale, const char *name, const QString &folder)
{
    // The application is the parent, so an installed translator stays alive after this returns;
    // installTranslator itself takes no ownership.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool interfaceLanguage::install(const QLocale &locale, const QStringList &folders)
{
    // Qt asks the translator installed last first, so Tabor's wording, installed after this, wins
    // over Qt's; a failure here leaves the result unchanged.
    installFrom(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString &folder : folders)
        if (installFrom(locale, "tabor", folder))
            return true;
    return false;
}
