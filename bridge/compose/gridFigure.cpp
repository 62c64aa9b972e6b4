// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridFigure.h"

#include "axesOptionTable.h"
#include "curveClause.h"
#include "figureText.h"
#include "gnuplotString.h"

#include <algorithm>

namespace {

using id = diagnostic::id;
using palette = figureOptions::palette;

// A style that the kinds' table doesn't know counts as no match, and so does a curve that isn't
// read from a file, whatever its style.
bool isKind(const plotCurve &curve, figureKinds::kind what)
{
    const figureKinds::row *r = figureKinds::find(curve.look.style);
    return curve.kind == plotCurve::source::file && r && r->what == what;
}

// Judges by the style word alone, for the form's series, which have looks but no plotCurve.
bool isGridWord(const std::string &style)
{
    const figureKinds::row *r = figureKinds::find(style);
    return r && (r->what == figureKinds::kind::heatMap || r->what == figureKinds::kind::contours);
}

// A row of the Curves list as the panels and the view see it.
struct member {
    bool grid = false;
    // What it draws, for a message; empty for a curve that draws nothing.
    std::string name;
    // Counted from 1; set once all the rows are known.
    int panel = 1;
};

// The figure's curves in the Curves list's order: the form's series, its
// function, the added curves.
std::vector<member> members(const plotSettings &s)
{
    std::vector<member> rows;
    const dataFilePlan plan = curveClause::plotPlan(s);
    // "none" stands for no file. There may be fewer looks than series, so the index is checked
    // before the look is read; a series without a look is no grid.
    if (s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none")
        for (std::size_t series = 0; series < plan.series(); ++series)
            rows.push_back({series < s.seriesLooks.size() && isGridWord(s.seriesLooks[series].style), s.plotFilename});
    if (s.plotFuncFlag == 1 && !s.plotFunction.empty())
        rows.push_back({false, s.plotFunction});
    for (const plotCurve &c : s.curves)
        rows.push_back({gridFigure::drawnFromGrid(c), c.text});
    // panelOf needs the number of all the curves, so panels are given out only after the last row
    // is in.
    const panelLayout listed = curveClause::listedPanels(s, plan);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].panel = listed.panelOf(int(i), int(rows.size()));
    return rows;
}

// The look of the first curve drawn as what, the form's series first.
const curveLook *first(const plotSettings &s, figureKinds::kind what)
{
    // The pointer leads into s and is valid only as long as s is. The form's series count under
    // the same conditions as in members(), so a look left over from a file no longer plotted is
    // passed by.
    const dataFilePlan plan = curveClause::plotPlan(s);
    if (s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none")
        for (std::size_t series = 0; series < plan.series() && series < s.seriesLooks.size(); ++series) {
            const figureKinds::row *r = figureKinds::find(s.seriesLooks[series].style);
            if (r && r->what == what)
                return &s.seriesLooks[series];
        }
    for (const plotCurve &c : s.curves)
        if (isKind(c, what))
            return &c.look;
    return nullptr;
}

// "/data/run/a.dat" gives "a.dat"; a path without a slash is returned whole.
std::string fileName(const std::string &path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a Y column in the plan, column 2 is taken.
int yOf(const dataFilePlan &file) { return file.ys.empty() ? 2 : file.ys.front(); }
// A 3D plan's Z column, else the column after Y.
int zOf(const figureOptions &f, const dataFilePlan &file)
{
    // A column chosen in the figure's options goes first; 0 means none was chosen. In a plan that
    // isn't 3D with Y in column 4, Z is column 5.
    if (f.zColumn > 0)
        return f.zColumn;
    return file.threeD && file.z > 0 ? file.z : yOf(file) + 1;
}

// The data a grid figure reads, with " matrix" for a matrix of Z values.
void appendGrid(composedLine &clause, const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                int index)
{
    const figureOptions &f = curve.look.figure;
    figureKinds::join(clause, source);
    // For a matrix gnuplot itself supplies the columns: 1 and 2 are the place in the matrix, 3 is
    // the value.
    const std::string columns =
        f.matrix ? "1:2:3"
                 : file.columnText(file.x) + ":" + file.columnText(yOf(file)) + ":" + file.columnText(zOf(f, file));
    clause.append(std::string(f.matrix ? " matrix" : "") + " using " + columns, formField::curve, index);
}

void appendTitle(composedLine &clause, const curveLook &look, int index)
{
    // A title with a line break is left out like an empty one, which keeps the clause on one line.
    if (!look.inKey || look.title.empty() || look.title.find_first_of("\n\r") != std::string::npos) {
        clause.append(" notitle", formField::curve, index);
        return;
    }
    clause.append(" title ");
    clause.append(gnuplotString::quoted(look.title), formField::curve, index);
}

void line(composition &lines, const std::string &text)
{
    composedLine l;
    l.append(text + "\n");
    lines.add(std::move(l));
}

// viridis and a blue-white-red scale by their colours: gnuplot 5.4 has no
// set palette viridis.
std::string paletteLine(palette colours)
{
    // gnuplot's own palette leaves the switch for the line after it, which also serves as the
    // return for a value outside the list. restoring() sets the same palette.
    switch (colours) {
    case palette::gnuplot: break;
    case palette::viridis:
        return "set palette defined (0 '#440154', 1 '#472d7b', 2 '#3b528b', 3 '#2c728e', 4 '#21918c', 5 '#28ae80', "
               "6 '#5ec962', 7 '#addc30', 8 '#fde725')";
    case palette::diverging:
        return "set palette defined (0 '#2166ac', 1 '#67a9cf', 2 '#d1e5f0', 3 '#f7f7f7', 4 '#fddbc7', 5 '#ef8a62', "
               "6 '#b2182b')";
    case palette::grey: return "set palette gray";
    }
    return "set palette rgbformulae 7,5,15";
}

std::string levelsLine(const figureOptions &f)
{
    // Levels that don't read fall back to about five that gnuplot picks. The levels 1, 2 and 5
    // give a discrete list joined by commas.
    const auto levels = figureText::toLevels(f.levels);
    if (!levels)
        return "set cntrparam levels auto 5";
    std::string text = "set cntrparam levels discrete ";
    for (std::size_t i = 0; i < levels->size(); ++i)
        text += (i > 0 ? "," : "") + axesOptionTable::formatted((*levels)[i]);
    return text;
}

} // namespace

bool gridFigure::drawnFromGrid(const plotCurve &curve)
{
    return isKind(curve, figureKinds::kind::heatMap) || isKind(curve, figureKinds::kind::contours);
}

gridLayout::reading gridFigure::readingOf(const plotCurve &curve, const dataFilePlan &file)
{
    // Takes X, Y and Z through the same functions as appendGrid, so the grid that is examined is
    // the one gnuplot is told to draw. A change to the choice of columns belongs in yOf and zOf,
    // where both follow it.
    gridLayout::reading how;
    how.split = file.separator;
    how.skipLines = file.skip;
    how.commentMarks = file.commentMarks;
    how.decimalComma = file.decimalComma;
    how.matrix = curve.look.figure.matrix;
    how.x = file.x;
    how.y = yOf(file);
    how.z = zOf(curve.look.figure, file);
    return how;
}

std::optional<diagnostic> gridFigure::refusal(const plotCurve &curve)
{
    // Judges by the layout already stored in the curve; the file isn't read here.
    const gridLayout &g = curve.grid;
    if (g.what != gridLayout::shape::notGrid)
        return std::nullopt;
    const std::string at = "line " + std::to_string(g.lineNumber) + " of " + fileName(curve.text);
    switch (g.missing) {
    // Missing blank lines concern the file as a whole, so the message names the curve's text; the
    // other refusals name a line.
    case gridLayout::lack::blankLines: return diagnostic{id::gridWithoutBlankLines, formField::curve, curve.text};
    case gridLayout::lack::equalRows: return diagnostic{id::gridRowsUnequal, formField::curve, at};
    case gridLayout::lack::numbers:
    case gridLayout::lack::none: break;
    }
    return diagnostic{id::gridWithoutNumbers, formField::curve, at};
}

std::optional<diagnostic> gridFigure::sharing(const plotSettings &s)
{
    const std::vector<member> rows = members(s);
    const int count = s.panels.count();
    // One place more than there are panels, so that a panel's number is its index; place 0 stays
    // unused. Each member's panel must lie between 1 and count.
    std::vector<bool> used(std::size_t(count) + 1, false);
    // A panel whose curves draw nothing still counts as free.
    for (const member &m : rows)
        used[std::size_t(m.panel)] = used[std::size_t(m.panel)] || !m.name.empty();
    for (int panel = 1; panel <= count; ++panel) {
        const member *grid = nullptr;
        bool others = false;
        for (const member &m : rows) {
            if (m.panel != panel || m.name.empty())
                continue;
            // Several grid figures may share a panel, as contours over a heat map do; only a curve
            // of another kind beside them is refused. The first grid figure is kept for the
            // message.
            if (m.grid)
                grid = grid ? grid : &m;
            else
                others = true;
        }
        if (!grid || !others)
            continue;
        // The lowest free panel is proposed. With two panels, a heat map and a line both in panel
        // 1 and nothing in panel 2, the message carries "2". Only the first panel in conflict is
        // reported.
        for (int free = 1; free <= count; ++free)
            if (!used[std::size_t(free)])
                return diagnostic{id::gridFigureBesideFreePanel, formField::curve, std::to_string(free)};
        return diagnostic{id::gridFigureBeside, formField::curve, grid->name};
    }
    return std::nullopt;
}

// Measured on gnuplot 5.4 and 6.0: with image draws an unevenly spaced
// grid as cells of one size, so only an even grid is an image; pm3d draws
// the cells between the points where they are.
figureKinds::drawn gridFigure::heatMap(const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                                       int index)
{
    figureKinds::drawn d;
    const figureOptions &f = curve.look.figure;
    if (f.colours == palette::diverging) {
        // White at zero: the colour range symmetric around it.
        const std::string p = "tabor_c" + std::to_string(index + 1);
        composedLine stats;
        stats.append("stats ");
        figureKinds::join(stats, source);
        stats.append(std::string(f.matrix ? " matrix" : "") + " using " +
                         (f.matrix ? std::string("3") : file.columnText(zOf(f, file))) + " nooutput prefix \"" + p +
                         "\"\n",
                     formField::curve, index);
        d.before.add(std::move(stats));
        // The larger distance from zero becomes the limit on both sides: values from -2 to 5 give
        // [-5:5]. The next line uses 1 when all values are zero, because a range needs some width.
        line(d.before, p + "_m = abs(" + p + "_min) > abs(" + p + "_max) ? abs(" + p + "_min) : abs(" + p + "_max)");
        line(d.before, "set cbrange [-(" + p + "_m > 0 ? " + p + "_m : 1):(" + p + "_m > 0 ? " + p + "_m : 1)]");
    }
    appendGrid(d.clause, curve, source, file, index);
    // A matrix has its cells at whole steps, so it is even by nature.
    const bool even = f.matrix || curve.grid.what != gridLayout::shape::irregular;
    d.clause.append(even ? " with image" : " with pm3d", formField::curve, index);
    // The contour setting holds for the whole plot; without this word the heat map would get
    // contour lines of its own when a contour figure shares it.
    d.clause.append(" nocontours", formField::curve, index);
    appendTitle(d.clause, curve.look, index);
    return d;
}

figureKinds::drawn gridFigure::contours(const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                                        int index)
{
    figureKinds::drawn d;
    appendGrid(d.clause, curve, source, file, index);
    // nosurface leaves out the grid's own lines, so that only the contours remain.
    d.clause.append(" with lines nosurface", formField::curve, index);
    appendTitle(d.clause, curve.look, index);
    // Black over a heat map's colours, unless the curve has a colour.
    if (curve.look.colour.empty())
        d.clause.append(" lc rgb 'black'", formField::curve, index);
    figureKinds::appendLook(d.clause, curve.look, index, false);
    if (curve.look.figure.levelLabels) {
        // gnuplot draws the labels as a plot element of their own, so the data are named again. It
        // has no title, which leaves the curve one entry in the key.
        d.clause.append(", ");
        appendGrid(d.clause, curve, source, file, index);
        d.clause.append(" with labels nosurface notitle", formField::curve, index);
    }
    return d;
}

bool gridFigure::drawsGrid(const plotSettings &s, int panel)
{
    // Most figures have none: the panels are asked only of one that has.
    const bool any = std::any_of(s.seriesLooks.begin(), s.seriesLooks.end(),
                                 [](const curveLook &look) { return isGridWord(look.style); }) ||
                     std::any_of(s.curves.begin(), s.curves.end(), drawnFromGrid);
    // A grid style alone doesn't settle it, since the series may not be plotted; members() decides
    // that below.
    if (!any)
        return false;
    // Panel 0 asks about the whole figure, any other number about that panel only.
    for (const member &m : members(s))
        if (m.grid && (panel == 0 || m.panel == panel))
            return true;
    return false;
}

composition gridFigure::panelTurn(const plotSettings &s, bool toGrid)
{
    composition lines;
    // A panel of ordinary curves needs gnuplot's usual view and no contours, which settings() may
    // have turned on for the whole figure.
    if (!toGrid) {
        line(lines, "unset view");
        line(lines, "unset contour");
        return lines;
    }
    line(lines, "set view map");
    // Asks the whole figure and not this panel: a heat map's panel may get contours turned on, and
    // its nocontours keeps them away.
    line(lines, first(s, figureKinds::kind::contours) ? "set contour base" : "unset contour");
    return lines;
}

// Measured on gnuplot 5.4 and 6.0: contour lines take one colour only
// under set cntrlabel onecolor, which 6.0 has no word to undo (it refuses
// 5.4's set clabel); it stays, and changes nothing but contours. Their
// labels start at a line's third segment, off the plot's edge where most
// lines begin, and come every 30th.
composition gridFigure::settings(const plotSettings &s)
{
    composition lines;
    if (!drawsGrid(s))
        return lines;
    line(lines, "set view map");
    // Palette and colour box are set once for the figure, so the first heat map's options hold for
    // all. A figure of contours alone takes the default options.
    const curveLook *map = first(s, figureKinds::kind::heatMap);
    const figureOptions colours = map ? map->figure : figureOptions();
    line(lines, paletteLine(colours.colours));
    if (colours.boxLabel.empty() || colours.boxLabel.find_first_of("\n\r") != std::string::npos) {
        line(lines, "unset cblabel");
    } else {
        composedLine label;
        label.append("set cblabel ");
        label.append(gnuplotString::quoted(colours.boxLabel) + "\n", formField::curve);
        lines.add(std::move(label));
    }
    // Lets the range follow the data again, in case an earlier figure's heatMap() left a symmetric
    // one in force.
    line(lines, "set cbrange [*:*]");
    // The levels are one setting for the figure too, so those of a second contour curve have no
    // effect.
    const curveLook *contour = first(s, figureKinds::kind::contours);
    if (!contour) {
        line(lines, "unset contour");
        return lines;
    }
    line(lines, "set contour base");
    line(lines, levelsLine(contour->figure));
    line(lines, "set cntrlabel onecolor start 3 interval 30");
    return lines;
}

composition gridFigure::restoring(const plotSettings &now, const std::optional<plotSettings> &inForce)
{
    composition lines;
    // Lines are needed only on leaving grid figures: the settings are held, or the plot in force
    // draws a grid, and the new one doesn't. A new grid figure sets everything itself through
    // settings().
    if (!(now.gridFiguresHeld || (inForce && drawsGrid(*inForce))) || drawsGrid(now))
        return lines;
    // The counterpart of settings(): whatever is set there needs its default here, or it would
    // stay in force for ordinary plots.
    for (const char *text : {"unset view", "set palette rgbformulae 7,5,15", "unset cblabel", "set cbrange [*:*]",
                             "unset contour", "set cntrparam levels auto 5", "set cntrlabel start 5 interval 20"})
        line(lines, text);
    return lines;
}
