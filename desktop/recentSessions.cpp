// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recentSessions.h"

#include <QSettings>

namespace {

const char *const key = "recentSessions";

void store(const QStringList &paths)
{
    QSettings settings;
    settings.setAtomicSyncRequired(true);
    settings.setValue(key, paths);
}

} // namespace

QStringList recentSessions::list()
{
    const QVariant value = QSettings().value(key);
    // A damaged settings file may hold anything under the key.
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return {};
    // A list of one path can come back from the settings as a plain string; toStringList makes it
    // a list of one again.
    QStringList paths = value.toStringList();
    // An empty string equals a null QString, so both go.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kept);
}

void recentSessions::add(const QString &path)
{
    QStringList paths = list();
    // A path already listed moves to the front instead of standing twice; a new one on a full list
    // pushes out the oldest.
    paths.removeAll(path);
    paths.prepend(path);
    store(paths.mid(0, kept));
}

void recentSessions::remove(const QString &path)
{
    QStringList paths = list();
    paths.removeAll(path);
    store(paths);
}
