// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "columnWords.h"

// Names a column by its number, followed by its header name if there is one: "3" or "3: speed".
QString columnWords::of(const dataFileLayout::column &column)
{
    const QString number = QString::number(column.number);
    return column.name.empty() ? number : number + ": " + QString::fromStdString(column.name);
}
