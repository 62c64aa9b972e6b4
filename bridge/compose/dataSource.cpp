// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataSource.h"

// Gives the gnuplot word for a file's separator and picks which file to read. Semicolon and pipe
// carry their own quotes, since gnuplot takes them as strings.
const char *dataSource::separatorWord(dataFileLayout::separator split)
{
    switch (split) {
    case dataFileLayout::separator::comma: return "comma";
    case dataFileLayout::separator::semicolon: return "';'";
    case dataFileLayout::separator::tab: return "tab";
    case dataFileLayout::separator::pipe: return "'|'";
    case dataFileLayout::separator::whitespace: break;
    }
    return "whitespace";
}

// The copy is read only when the layout needs one and it exists; otherwise the original name
// stands.
std::string dataSource::fileRead(const dataFileLayout &layout, const std::string &copy, const std::string &name)
{
    return layout.copyNeeds().any() && !copy.empty() ? copy : name;
}

std::string dataSource::fileRead(const plotCurve &curve) { return fileRead(curve.layout, curve.copy, curve.text); }
