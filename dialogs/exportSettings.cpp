// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportSettings.h"

#include <QSettings>
#include <QString>

namespace {

// The slash lets a key be appended directly: group + "width" is "export/width". held and restore
// chop it off where QSettings wants the bare group name.
const QString group = QStringLiteral("export/");
// The resolution the dialog offers before any was chosen.
constexpr int firstDpi = 300;

} // namespace

exportRequest exportSettings::read()
{
    const QSettings settings;
    exportRequest r;
    // With no default given, a missing key yields an invalid variant, which becomes an empty file
    // name. The reads below pass a default of their own.
    r.file = settings.value(group + "file").toString().toStdString();
    r.format = settings.value(group + "format", QString::fromStdString(r.format)).toString().toStdString();
    r.unit = exportUnit(settings.value(group + "unit", int(r.unit)).toInt());
    r.width = settings.value(group + "width", r.width).toDouble();
    r.height = settings.value(group + "height", r.height).toDouble();
    r.dpi = settings.value(group + "dpi", firstDpi).toInt();
    r.fontPoints = settings.value(group + "fontSize", r.fontPoints).toDouble();
    return r;
}

// Height is not asked for: write stores all the answers together, and read fills in a height that
// is missing.
bool exportSettings::holdsSize()
{
    const QSettings settings;
    return settings.contains(group + "width") && settings.contains(group + "unit");
}

void exportSettings::write(const exportRequest &answers)
{
    QSettings settings;
    settings.setValue(group + "file", QString::fromStdString(answers.file));
    settings.setValue(group + "format", QString::fromStdString(answers.format));
    settings.setValue(group + "unit", int(answers.unit));
    settings.setValue(group + "width", answers.width);
    settings.setValue(group + "height", answers.height);
    settings.setValue(group + "dpi", answers.dpi);
    settings.setValue(group + "fontSize", answers.fontPoints);
}

QVariantMap exportSettings::held()
{
    QSettings settings;
    settings.beginGroup(group.chopped(1));
    QVariantMap answers;
    // childKeys gives names relative to the group, such as "width", so restore has to put the
    // prefix back.
    for (const QString &key : settings.childKeys())
        answers.insert(key, settings.value(key));
    return answers;
}

void exportSettings::restore(const QVariantMap &answers)
{
    QSettings settings;
    // The whole group goes first, so an answer given after held was called does not outlive the
    // undo. An empty map leaves no answers, and holdsSize is false again.
    settings.remove(group.chopped(1));
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        settings.setValue(group + it.key(), it.value());
}
