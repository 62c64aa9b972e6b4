// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "complaintOrigin.h"

#include <string_view>

namespace {

bool isMenuWord(formField field)
{
    return field == formField::filePlotType || field == formField::fileStyle || field == formField::funcPlotType ||
           field == formField::funcStyle;
}

std::string_view withoutLineEnd(const std::string &text)
{
    // The view points into the caller's string and must not outlive it.
    std::string_view line = text;
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    return line;
}

formField hasDataFile(const composedLine &line)
{
    for (const composedLine::span &s : line.spans)
        if (s.field == formField::dataFile)
            return formField::dataFile;
    return formField::none;
}

} // namespace

namespace {

// The span under the caret of a complaint about a line Tabor sent.
const composedLine::span *spanOf(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent)
{
    // Columns count from zero, so a line of 10 bytes accepts 0 to 9.
    if (!said.line || !said.column || *said.column >= said.line->size())
        return nullptr;
    for (auto line = sent.rbegin(); line != sent.rend(); ++line) {
        if (withoutLineEnd(line->text) != *said.line)
            continue;
        // Spans stand in order and do not overlap: the last one that
        // begins at or before the caret holds it or is nearest to its left.
        const composedLine::span *found = nullptr;
        // With spans beginning at 0, 5 and 12 and the caret at 9, the one at 5 is found, or the
        // one at 0 if 5 holds a menu word.
        for (const composedLine::span &s : line->spans)
            if (s.begin <= *said.column && !isMenuWord(s.field))
                found = &s;
        // The newest match settles it, even with null; older equal lines are not tried. The
        // pointer leads into sent, so it holds only while that deque keeps the line.
        return found;
    }
    return nullptr;
}

} // namespace

formField complaintOrigin::of(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent)
{
    if (gnuplotComplaint::noValidPoints(said.message)) {
        for (auto line = sent.rbegin(); line != sent.rend(); ++line)
            if (hasDataFile(*line) != formField::none)
                return formField::dataFile;
        return formField::none;
    }
    const composedLine::span *found = spanOf(said, sent);
    if (!found || found->field == formField::rawCommand)
        return formField::none;
    return found->field;
}

int complaintOrigin::curveOf(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent)
{
    if (gnuplotComplaint::noValidPoints(said.message))
        return -1;
    const composedLine::span *found = spanOf(said, sent);
    return found && found->field == formField::curve ? found->curve : -1;
}
