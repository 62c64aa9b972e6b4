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

formField complaintOrigin::of(const gnuplotComplaint::complaint &said, const std::deque<composedLine> &sent)
{
    if (gnuplotComplaint::noValidPoints(said.message)) {
        for (auto line = sent.rbegin(); line != sent.rend(); ++line)
            if (hasDataFile(*line) != formField::none)
                return formField::dataFile;
        return formField::none;
    }
    if (!said.line || !said.column || *said.column >= said.line->size())
        return formField::none;
    for (auto line = sent.rbegin(); line != sent.rend(); ++line) {
        if (withoutLineEnd(line->text) != *said.line)
            continue;
        // Spans stand in order and do not overlap: the last one that
        // begins at or before the caret holds it or is nearest to its left.
        formField found = formField::none;
        for (const composedLine::span &s : line->spans)
            if (s.begin <= *said.column && !isMenuWord(s.field))
                found = s.field;
        return found == formField::rawCommand ? formField::none : found;
    }
    return formField::none;
}
