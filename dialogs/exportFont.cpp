// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

tickStep::metrics exportFont::metrics()
{
    // Measured large, so that rounding to pixels does not show in an em.
    const double size = 1000;
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(int(size));
    const QFontMetricsF measure(font);
    tickStep::metrics m;
    m.width = [measure, size](const std::string &text) {
        return measure.horizontalAdvance(QString::fromStdString(text)) / size;
    };
    m.lineHeight = measure.height() / size;
    return m;
}
