// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionFiles.h"

composition sessionFiles::renamed(const composition &plot, const std::map<std::string, std::string> &names)
{
    composition result;
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line) {
            result.steps.push_back(step);
            continue;
        }
        composedLine renamedLine;
        renamedLine.echoed = line->echoed;
        std::size_t at = 0;
        for (const composedLine::span &s : line->spans) {
            std::string piece = line->text.substr(s.begin, s.end - s.begin);
            if (s.field == formField::dataFile || s.field == formField::curve) {
                const auto name = names.find(piece);
                if (name != names.end())
                    piece = name->second;
            }
            renamedLine.append(line->text.substr(at, s.begin - at));
            renamedLine.append(piece, s.field, s.curve);
            at = s.end;
        }
        renamedLine.append(line->text.substr(at));
        result.add(std::move(renamedLine));
    }
    return result;
}
