// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "curveClause.h"

#include "axesLines.h"
#include "axesOptionTable.h"
#include "dataSource.h"
#include "figureKinds.h"
#include "gnuplotString.h"
#include "numberText.h"

#include <algorithm>
#include <cctype>

namespace {

using curveStyle = curveClause::style;
using kind = errorColumns::kind;

// Measured on gnuplot 5.4: every style takes a colour, a width and a dash
// type without a word; only those that draw points take their type and
// size; the error-bar styles are for data only.
const std::vector<curveStyle> styleTable = {
    {"points", true, false},
    {"lines", false, false},
    {"linespoints", true, false},
    {"impulses", false, false},
    {"dots", false, false},
    {"steps", false, false},
    {"boxes", false, false},
    {"errorbars", true, true},
    {"errorlines", true, true},
    {"filledcurves", false, false},
    {"fillsteps", false, false},
    // The figures of figureKinds, for data files only.
    {"histogram", false, true},
    {"barchart", false, true},
    {"boxplot", true, true},
    {"band", false, true},
    {"heatmap", false, true},
    {"contours", false, true},
};

// Decides between the two families of error styles: a base that draws a line keeps it as
// errorlines, the others become errorbars.
bool joinsPoints(const std::string &style)
{
    return style == "lines" || style == "linespoints" || style == "steps" || style == "errorlines";
}

// A column's using text inside an expression: a bare number there is a constant.
std::string inExpression(const std::string &column)
{
    // One character that is not a digit marks the text as an expression already, so it is returned
    // as it is; "2" becomes "$2".
    for (char c : column)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return column;
    return "$" + column;
}

// The outer parentheses make gnuplot evaluate the sum: value "2", delta "3" and '-' give
// "($2-$3)". A value that is already an expression, such as one made by broken(), is put in whole.
std::string plusMinus(const std::string &value, const std::string &delta, char sign)
{
    return "(" + inExpression(value) + sign + inExpression(delta) + ")";
}

// The word gnuplot draws a curve with and its using columns after X and Y.
struct drawing {
    // Whether the word chosen draws points, which decides if a point type and size may follow it.
    std::string word;
    bool points = false;
    // The using text; empty keeps the caller's.
    std::string columns;
};

// The style word of a curve drawn without error columns.
drawing plainDrawing(const std::string &base, bool own)
{
    drawing d;
    d.word = base;
    if (base == "errorlines")
        d.word = "linespoints";
    else if (base == "errorbars" && own)
        d.word = "points";
    else if (base == "filledcurves")
        d.word = "filledcurves x1";
    const curveStyle *row = curveClause::findStyle(base);
    d.points = row && row->points;
    return d;
}

// An error's using columns: its low and high, or value minus and plus its one column.
std::string lowHigh(const std::string &value, const errorColumns &e, const dataFilePlan &plan)
{
    if (e.what == kind::one) {
        const std::string delta = plan.columnText(e.column);
        return plusMinus(value, delta, '-') + ":" + plusMinus(value, delta, '+');
    }
    return plan.columnText(e.low) + ":" + plan.columnText(e.high);
}

// An error's using columns where its style takes one column as well as low and high.
std::string oneOrLowHigh(const std::string &value, const errorColumns &e, const dataFilePlan &plan)
{
    return e.what == kind::one ? plan.columnText(e.column) : lowHigh(value, e, plan);
}

// The error-bar style of a curve with error columns, and its using text.
drawing errorDrawing(const std::string &base, const std::string &x, const std::string &y, const errorColumns &xe,
                     const errorColumns &ye, const dataFilePlan &plan)
{
    const bool xErr = xe.what != kind::none;
    const bool yErr = ye.what != kind::none;
    const std::string xy = x + ":" + y;
    drawing d;
    if (base == "filledcurves" && yErr) {
        d.word = "filledcurves";
        d.columns = x + ":" + lowHigh(y, ye, plan);
        return d;
    }
    d.points = true;
    if (base == "boxes" && yErr && !xErr && ye.what == kind::one) {
        d.word = "boxerrorbars";
        d.points = false;
        d.columns = xy + ":" + plan.columnText(ye.column);
        return d;
    }
    const std::string prefix = xErr && yErr ? "xy" : xErr ? "x" : "y";
    d.word = prefix + (joinsPoints(base) ? "errorlines" : "errorbars");
    // Both errors are one column each, or both are low and high.
    if (xErr && yErr && xe.what == kind::one && ye.what == kind::one)
        d.columns = xy + ":" + plan.columnText(xe.column) + ":" + plan.columnText(ye.column);
    else if (xErr && yErr)
        d.columns = xy + ":" + lowHigh(x, xe, plan) + ":" + lowHigh(y, ye, plan);
    else
        d.columns = xy + ":" + (xErr ? oneOrLowHigh(x, xe, plan) : oneOrLowHigh(y, ye, plan));
    return d;
}

// A data curve's style word and using text, from X and Y as the using text reads them.
drawing drawnData(const std::string &base, const curveLook &look, const std::string &x, const std::string &y,
                  const dataFilePlan &plan)
{
    drawing d = look.xError.what == kind::none && look.yError.what == kind::none
                    ? plainDrawing(base, !look.style.empty())
                    : errorDrawing(base, x, y, look.xError, look.yError, plan);
    if (d.columns.empty())
        d.columns = x + ":" + y;
    if (plan.xTicLabels > 0)
        d.columns += ":xtic(" + std::to_string(plan.xTicLabels) + ")";
    return d;
}

bool isNumber(const std::string &text) { return axesOptionTable::parsed(text).has_value(); }

// The key entry: left out, the curve's own, the header's, or for a clause
// that reads a copy of original (empty for none) the original's; otherwise
// gnuplot's own.
void appendTitle(composedLine &clause, const curveLook &look, const std::string &header, formField headerField,
                 int index, const std::string &original = std::string(), std::size_t modifiersAt = 0)
{
    if (!look.inKey) {
        clause.append(" ");
        clause.append("notitle", formField::curve, index);
    } else if (!look.title.empty() && look.title.find_first_of("\n\r") == std::string::npos) {
        clause.append(" title ");
        clause.append(gnuplotString::quoted(look.title), formField::curve, index);
    } else if (!header.empty()) {
        curveClause::appendHeaderKey(clause, header, headerField, index);
    } else if (!original.empty()) {
        curveClause::appendOriginalKey(clause, original, modifiersAt, formField::curve, index);
    }
}

// Measured on gnuplot 5.4 and 6.0: a clause's ps replaces set pointsize
// rather than scaling it, so a scaled size is the curve's own times the
// scale, and one without a size of its own gets the scale alone.
void appendPointSize(composedLine &clause, const std::string &own, curveClause::pointScale scale, int index)
{
    // Without a scale the user's own text is sent unchanged. With one, an own size of 2 and a
    // scale of 0.5 give a size of 1, and a missing size gives 0.5, credited to the export
    // resolution instead of the curve.
    const std::optional<double> size = axesOptionTable::parsed(own);
    if (!scale) {
        if (size) {
            clause.append(" ps ");
            clause.append(own, formField::curve, index);
        }
        return;
    }
    clause.append(" ps ");
    if (size)
        clause.append(numberText::significant(*size * *scale, 6), formField::curve, index);
    else
        clause.append(numberText::significant(*scale, 6), formField::exportResolution);
}

// " with <style>" and the look's own options after it.
void appendStyle(composedLine &clause, const drawing &d, const std::string &base, bool function, const curveLook &look,
                 const axesOptions &axes, formField styleField, int index, curveClause::pointScale scale)
{
    clause.append(" with ");
    clause.append(d.word, look.style.empty() ? styleField : formField::curve, index);
    auto option = [&clause, index](const char *word, const std::string &value) {
        clause.append(word);
        clause.append(value, formField::curve, index);
    };
    if (look.colour.size() == 7 && look.colour.front() == '#')
        option(" lc rgb ", gnuplotString::quoted(look.colour));
    if (isNumber(look.lineWidth))
        option(" lw ", look.lineWidth);
    else
        clause.append(axesLines::widthClause(base, function, axes).text, formField::lineWidth);
    if (isNumber(look.dash))
        option(" dt ", look.dash);
    if (d.points && isNumber(look.pointType))
        option(" pt ", look.pointType);
    if (d.points)
        appendPointSize(clause, look.pointSize, scale, index);
}

std::string styleOf(const curveLook &look, const std::string &formStyle)
{
    // A figure is drawn by figureKinds, never through a plain style.
    return look.style.empty() || !curveClause::findStyle(look.style) || figureKinds::find(look.style) ? formStyle
                                                                                                      : look.style;
}

// gnuplot 5.4 skips a row whose column is empty, NA or - (the line goes on
// over it) and breaks the line at NaN; through valid() every one breaks it.
std::string broken(const std::string &column, bool breaks)
{
    // Text that is already an expression is returned unchanged, so breaking at missing values
    // applies to bare column numbers.
    for (char c : column)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return column;
    // With breaks set, "2" becomes "(valid(2)?column(2):NaN)". The parentheses let plusMinus()
    // build error bounds on top of it.
    return breaks ? "(valid(" + column + ")?column(" + column + "):NaN)" : column;
}

int highestColumn(const plotCurve &curve, const dataFilePlan &plan)
{
    int high = std::max({plan.x, plan.xTicLabels, plan.ys.empty() ? 0 : plan.ys.front()});
    for (const errorColumns *e : {&curve.look.xError, &curve.look.yError})
        if (e->what != kind::none)
            high = std::max({high, e->column, e->low, e->high});
    const figureOptions &f = curve.look.figure;
    high = std::max({high, f.labels, f.weights, f.errors, f.groups});
    for (int column : f.values)
        high = std::max(high, column);
    return high;
}

// Whether the plot cannot read the file as it is: another separator, or
// dates and times of another format.
bool needsCopy(const plotCurve &curve, const dataFilePlan &file, const dataFilePlan &plot)
{
    // A file whose layout was not read successfully is plotted directly, as there is no known
    // separator or format to convert from.
    return curve.layout.status == dataFileLayout::state::ok &&
           (file.separator != plot.separator || file.timeFormat != plot.timeFormat);
}

// A copy of the file in a data block written with the plot's separator,
// one field for each of its columns: dates and times as gnuplot's seconds
// in full (read with the file's own time format; the curve takes them through an
// expression, which no time format reads again), every other field as
// text, an empty one as "-", which reads as missing. Costs gnuplot one
// more reading of the file.
composition copied(const plotCurve &curve, const dataFilePlan &file, const dataFilePlan &plot, int index)
{
    composition lines;
    auto line = [&lines](const std::string &text) {
        composedLine l;
        l.append(text + "\n");
        lines.add(std::move(l));
    };
    line(std::string("set datafile separator ") + dataSource::separatorWord(file.separator));
    // On a time axis gnuplot would read the copy's first field as a date.
    if (!plot.timeFormat.empty())
        line("set xdata");
    line("set table " + curveClause::blockName(index) + " separator " + dataSource::separatorWord(plot.separator));
    std::string columns;
    for (int c = 1; c <= highestColumn(curve, file); ++c) {
        const std::string n = std::to_string(c);
        const dataFileLayout::column *column = curve.layout.find(c);
        const bool date = column && !column->timeFormat.empty();
        if (c > 1)
            columns += ":";
        if (date)
            columns.append("(sprintf(\"%.3f\",timecolumn(")
                .append(n)
                .append(",")
                .append(gnuplotString::quoted(column->timeFormat))
                .append(")))");
        else
            columns.append("(strcol(").append(n).append(") eq \"\" ? \"-\" : strcol(").append(n).append("))");
    }
    composedLine read;
    read.append("plot ");
    read.append(gnuplotString::quotedDataFile(dataSource::fileRead(curve)), formField::curve, index);
    if (file.skip > 0)
        read.append(" skip " + std::to_string(file.skip));
    read.append(" using " + columns + " with table\n");
    lines.add(std::move(read));
    line("unset table");
    if (!plot.timeFormat.empty())
        line("set xdata time");
    line(std::string("set datafile separator ") + dataSource::separatorWord(plot.separator));
    return lines;
}

// A function's key entry and style, from its text on.
void appendFunctionLook(composedLine &clause, const std::string &formStyle, const curveLook &look, bool threeD,
                        const axesOptions &axes, int index, curveClause::pointScale scale)
{
    const std::string base = styleOf(look, formStyle);
    appendTitle(clause, look, std::string(), formField::none, index);
    if (look.y2 && !threeD)
        clause.append(" axes x1y2", formField::curve, index);
    appendStyle(clause, plainDrawing(base, !look.style.empty()), base, true, look, axes, formField::funcStyle, index,
                scale);
}

// What keys an added file's clause by the file: the name it is keyed by
// where the clause reads another, and where the clause's modifiers start.
struct fileKey {
    std::string original;
    std::size_t modifiersAt = 0;
};

// The file an added clause reads: its copy in a data block, written
// before the plot line, or the file itself with its skip.
fileKey appendFileRead(curveClause::added &result, const plotCurve &curve, const dataFilePlan &file,
                       const dataFilePlan &plot, int index, bool ownBlock)
{
    fileKey key;
    if (ownBlock) {
        result.before = copied(curve, file, plot, index);
        result.clause.append(curveClause::blockName(index), formField::curve, index);
        // Keyed by the file, not by the block's name.
        key.original = curve.text;
        key.modifiersAt = result.clause.text.size();
        return key;
    }
    const std::string read = dataSource::fileRead(curve);
    result.clause.append(gnuplotString::quotedDataFile(read), formField::curve, index);
    key.modifiersAt = result.clause.text.size();
    if (read != curve.text)
        key.original = curve.text;
    if (file.skip > 0)
        result.clause.append(" skip " + std::to_string(file.skip));
    return key;
}

// An added file's clause, and what it sends before the plot line.
curveClause::added addedFile(const plotCurve &curve, const dataFilePlan &plot, const plotSettings &s, int index,
                             curveClause::pointScale scale)
{
    curveClause::added result;
    const curveLook &look = curve.look;
    const dataFilePlan file = curveClause::planOf(curve);
    const bool ownBlock = needsCopy(curve, file, plot);
    const fileKey key = appendFileRead(result, curve, file, plot, index, ownBlock);
    if (figureKinds::find(look.style)) {
        figureKinds::drawn figure = figureKinds::compose(curve, result.clause, file, index);
        result.before.steps.insert(result.before.steps.end(), figure.before.steps.begin(), figure.before.steps.end());
        result.clause = figure.clause;
        result.under = figure.under;
        return result;
    }
    const std::string base = styleOf(look, s.fileStyleType);
    drawing d = plainDrawing(base, !look.style.empty());
    if (!file.ys.empty()) {
        // A copy holds its dates as seconds, which the curve reads through an expression.
        const bool seconds = ownBlock && !file.timeFormat.empty();
        const std::string x = seconds ? "($" + std::to_string(file.x) + ")" : file.columnText(file.x);
        d = drawnData(base, look, x, broken(file.columnText(file.ys.front()), curve.breaksAtMissing), file);
    }
    if (!d.columns.empty())
        result.clause.append(" using " + d.columns, formField::curve, index);
    appendTitle(result.clause, look, file.titles.empty() ? std::string() : file.titles.front(), formField::curve, index,
                key.original, key.modifiersAt);
    if (look.y2)
        result.clause.append(" axes x1y2", formField::curve, index);
    appendStyle(result.clause, d, base, false, look, s.axes, formField::fileStyle, index, scale);
    return result;
}

} // namespace

const std::vector<curveStyle> &curveClause::styles() { return styleTable; }

// Null for a word that is not in the table. The row belongs to a constant table, so the pointer
// may be kept.
const curveStyle *curveClause::findStyle(const std::string &word)
{
    for (const curveStyle &s : styleTable)
        if (word == s.word)
            return &s;
    return nullptr;
}

// The empty own size makes appendPointSize() write the scale alone, and the row 0 passed to it is
// then not used.
composedLine curveClause::scaledPoints(const std::string &style, pointScale scale)
{
    composedLine option;
    const curveStyle *row = findStyle(style);
    if (scale && row && row->points)
        appendPointSize(option, std::string(), scale, 0);
    return option;
}

bool curveClause::usesY2(const plotSettings &s, const dataFilePlan &plan)
{
    if (plan.threeD || (plotSettings::threeD(s.filePlotType) && s.plotFileFlag == 1))
        return false;
    if (s.plotFileFlag == 1 && plan.series() > 0)
        for (std::size_t i = 0; i < s.seriesLooks.size() && i < plan.series(); ++i)
            if (s.seriesLooks[i].y2)
                return true;
    if (s.plotFuncFlag == 1 && !s.plotFunction.empty() && s.functionLook.y2 &&
        !(s.plotFileFlag != 1 && plotSettings::threeD(s.funcPlotType)))
        return true;
    for (const plotCurve &c : s.curves)
        if (c.look.y2)
            return true;
    return false;
}

// An added curve is a single series: a detected Y may yield several columns, of which the first is
// kept. X is passed on even when detected, leaving the choice to the plan.
dataFilePlan curveClause::planOf(const plotCurve &curve)
{
    dataFileOptions choices;
    choices.xColumn = curve.xColumn;
    if (curve.yColumn != plotCurve::detected)
        choices.yColumns = {curve.yColumn};
    dataFilePlan plan = dataFilePlan::make(choices, curve.layout, false);
    if (plan.ys.size() > 1)
        plan.ys.resize(1);
    return plan;
}

dataFilePlan curveClause::plotPlan(const plotSettings &s)
{
    const bool plotted = s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none" &&
                         s.plotFilename.find_first_of("\n\r") == std::string::npos;
    dataFilePlan plan =
        dataFilePlan::make(s.dataFile, plotted ? s.dataLayout : dataFileLayout(), plotSettings::threeD(s.filePlotType));
    if (!plotted)
        fitPlan(plan, s);
    return plan;
}

// Takes over the separator and time format of the first added file with a readable layout, and
// nothing else. That file then matches the plot and needs no copy; later files that differ from it
// are copied.
void curveClause::fitPlan(dataFilePlan &plan, const plotSettings &s)
{
    for (const plotCurve &c : s.curves) {
        if (c.kind != plotCurve::source::file || c.layout.status != dataFileLayout::state::ok)
            continue;
        const dataFilePlan file = planOf(c);
        plan.separator = file.separator;
        plan.timeFormat = file.timeFormat;
        return;
    }
}

std::optional<diagnostic> curveClause::refusal(const plotCurve &curve, const dataFilePlan &plot)
{
    // Functions have no columns to clash, and a file that could not be read gives nothing to
    // compare, so neither is refused here.
    if (curve.kind != plotCurve::source::file || curve.layout.status != dataFileLayout::state::ok)
        return std::nullopt;
    // Two different date formats pass this test, because the copy turns dates into seconds; it is
    // dates against numbers that cannot share an X axis.
    const dataFilePlan file = planOf(curve);
    // An X of dates beside one of numbers, or the other way round.
    if (file.timeFormat.empty() != plot.timeFormat.empty())
        return diagnostic{diagnostic::id::curveDatesDiffer, formField::curve, curve.text};
    // Its copy would split "1,5" at the comma.
    if (needsCopy(curve, file, plot) && file.decimalComma && plot.separator == dataFileLayout::separator::comma)
        return diagnostic{diagnostic::id::curveDecimalComma, formField::curve, curve.text};
    return std::nullopt;
}

// The first added curve has this number as its row: two series and a function take rows 0 to 2, so
// it is row 3.
int curveClause::formRows(const plotSettings &s, const dataFilePlan &plan)
{
    const bool file = s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none";
    const bool function = s.plotFuncFlag == 1 && !s.plotFunction.empty();
    return (file ? int(plan.series()) : 0) + (function ? 1 : 0);
}

panelLayout curveClause::listedPanels(const plotSettings &s, const dataFilePlan &plan)
{
    const bool file = s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none";
    const bool function = s.plotFuncFlag == 1 && !s.plotFunction.empty();
    return s.panels.listed(file ? int(plan.series()) : 0, function, int(s.curves.size()));
}

std::string curveClause::sourceOf(const plotSettings &s, int index)
{
    const dataFilePlan plan = plotPlan(s);
    const int series =
        s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none" ? int(plan.series()) : 0;
    const int form = formRows(s, plan);
    if (index < 0)
        return std::string();
    if (index < series)
        return s.plotFilename;
    if (index < form)
        return s.plotFunction;
    const auto added = std::size_t(index - form);
    return added < s.curves.size() ? s.curves[added].text : std::string();
}

void curveClause::appendOriginalKey(composedLine &clause, const std::string &original, std::size_t modifiersAt,
                                    formField field, int index)
{
    const std::string key = gnuplotString::quotedDataFile(original) + clause.text.substr(modifiersAt);
    clause.append(" title ");
    clause.append(gnuplotString::quoted(key), field, index);
    clause.append(" noenhanced");
}

void curveClause::appendHeaderKey(composedLine &clause, const std::string &header, formField field, int index)
{
    clause.append(" title ");
    clause.append(gnuplotString::quoted(header), field, index);
    clause.append(" noenhanced");
}

std::string curveClause::blockName(int index) { return "$tabor_curve" + std::to_string(index + 1); }

composedLine curveClause::formSeries(const dataFilePlan &plan, std::size_t series, const std::string &formStyle,
                                     const curveLook &look, bool breaks, const axesOptions &axes, int index,
                                     pointScale scale, const std::string &original)
{
    composedLine clause;
    if (plan.skip > 0) {
        clause.append(" skip ");
        clause.append(std::to_string(plan.skip), formField::dataHeader);
    }
    const std::string base = styleOf(look, formStyle);
    drawing d = plainDrawing(base, !look.style.empty());
    d.columns = plan.usingText(series);
    if (!plan.threeD && !plan.ys.empty()) {
        const std::string y = broken(plan.columnText(plan.ys[std::min(series, plan.ys.size() - 1)]), breaks);
        d = drawnData(base, look, plan.columnText(plan.x), y, plan);
    }
    if (!d.columns.empty()) {
        clause.append(" using ");
        clause.append(d.columns, formField::dataColumns);
    }
    appendTitle(clause, look, series < plan.titles.size() ? plan.titles[series] : std::string(), formField::dataHeader,
                index, original);
    if (look.y2 && !plan.threeD)
        clause.append(" axes x1y2", formField::curve, index);
    appendStyle(clause, d, base, false, look, axes, formField::fileStyle, index, scale);
    return clause;
}

composedLine curveClause::formFunction(const std::string &formStyle, const curveLook &look, bool threeD,
                                       const axesOptions &axes, int index, pointScale scale)
{
    composedLine clause;
    appendFunctionLook(clause, formStyle, look, threeD, axes, index, scale);
    return clause;
}

curveClause::added curveClause::addedCurve(const plotCurve &curve, const dataFilePlan &plot, const plotSettings &s,
                                           int index, pointScale scale)
{
    added result;
    if (curve.text.empty() || curve.text.find_first_of("\n\r") != std::string::npos)
        return result;
    if (curve.kind == plotCurve::source::function) {
        result.clause.append(curve.text, formField::curve, index);
        appendFunctionLook(result.clause, s.funcStyleType, curve.look, false, s.axes, index, scale);
        return result;
    }
    if (const auto refused = refusal(curve, plot)) {
        result.before.add(*refused);
        return result;
    }
    return addedFile(curve, plot, s, index, scale);
}
