// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasSize.h"

#include "numericField.h"

#include <QLineEdit>

// Joins two sizes into one option, both or none: 10 and 7,5 give " size 10,7.5", the leading space
// separating it from what precedes it.
std::string canvasSize(const QLineEdit *horizontal, const QLineEdit *vertical)
{
    const std::string h = numericField::sent(horizontal);
    const std::string v = numericField::sent(vertical);
    if (h.empty() || v.empty())
        return std::string();
    return " size " + h + "," + v;
}
