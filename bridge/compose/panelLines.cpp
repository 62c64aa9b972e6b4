// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelLines.h"

#include "gnuplotString.h"

namespace {

// The letters' label, one tag for every panel.
const char *const letterTag = "9001";

} // namespace

composition panelLines::start(const panelLayout &layout, const std::string &title, const std::string &offsetX,
                              const std::string &offsetY)
{
    const panelLayout::row &r = panelLayout::rowOf(layout.layout);
    composedLine line;
    line.append("set multiplot layout " + std::to_string(r.rows) + "," + std::to_string(r.columns));
    if (!title.empty()) {
        line.append(" title ");
        line.append(gnuplotString::quoted(title), formField::title);
        // As the title of one plot takes them, in characters.
        if (!offsetX.empty() || !offsetY.empty()) {
            line.append(" offset ");
            line.append(offsetX.empty() ? std::string("0") : offsetX, formField::titleOffsetX);
            if (!offsetY.empty()) {
                line.append(",");
                line.append(offsetY, formField::titleOffsetY);
            }
        }
    }
    // In characters, so that the margins follow the font: the Y tick
    // labels and label on the left, the X tick labels and label below,
    // the title above.
    if (layout.sharesX())
        line.append(std::string(" margins char 10,3,4,") + (title.empty() ? "2" : "3") + " spacing char 0,0");
    line.append("\n");
    composition lines;
    lines.add(std::move(line));
    lines.add(lineOf("set title"));
    return lines;
}

composedLine panelLines::letter(const panelLayout &layout, int panel)
{
    if (!layout.letters)
        return composedLine();
    const std::string text = std::string("(") + char('a' + panel - 1) + ")";
    return lineOf(std::string("set label ") + letterTag + " " + gnuplotString::quoted(text) +
                  " at graph 0, graph 1 offset char 1, char -1.2 left front");
}

composition panelLines::innerX()
{
    composition lines;
    lines.add(lineOf("set format x ''"));
    lines.add(lineOf("set xlabel"));
    return lines;
}

composedLine panelLines::skip() { return lineOf("set multiplot next"); }

composition panelLines::end(const panelLayout &layout)
{
    composition lines;
    lines.add(lineOf("unset multiplot"));
    if (layout.letters)
        lines.add(lineOf(std::string("unset label ") + letterTag));
    return lines;
}
