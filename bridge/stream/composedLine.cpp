// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "composedLine.h"

// Keeps the byte range each field produced beside the line's growing text: append records the
// ranges from left to right, and fieldAt searches them to lead a column back to its field.
formField composedLine::fieldAt(std::size_t column) const
{
    formField nearest = formField::none;
    std::size_t nearestEnd = 0;
    for (const span &s : spans) {
        if (column >= s.begin && column < s.end)
            return s.field;
        // With spans 0 to 4 and 6 to 9, column 5 goes to the first and column 12 to the second,
        // whose end lies further right.
        if (s.end <= column && s.end >= nearestEnd) {
            nearest = s.field;
            nearestEnd = s.end;
        }
    }
    return nearest;
}

void composedLine::append(const std::string &piece, formField field, int curve)
{
    // The span must be taken before text grows, while text.size() is still where piece will begin.
    if (field != formField::none && !piece.empty())
        spans.push_back({text.size(), text.size() + piece.size(), field, curve});
    text += piece;
}

composedLine lineOf(const std::string &text)
{
    composedLine line;
    line.append(text + "\n");
    return line;
}
