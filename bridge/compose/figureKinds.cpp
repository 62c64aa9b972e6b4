// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureKinds.h"

#include "axesOptionTable.h"
#include "gnuplotString.h"
#include "gridFigure.h"
#include "numberText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

using id = diagnostic::id;

const std::vector<figureKinds::row> kindTable = {
    {figureKinds::kind::histogram, "histogram"}, {figureKinds::kind::bars, "barchart"},
    {figureKinds::kind::boxPlot, "boxplot"},     {figureKinds::kind::band, "band"},
    {figureKinds::kind::heatMap, "heatmap"},     {figureKinds::kind::contours, "contours"},
};

// A column's using text inside an expression: a bare number there is a constant.
std::string valueOf(const dataFilePlan &file, int column)
{
    std::string text = file.columnText(column);
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return text;
    return "$" + text;
}

std::string fileName(const std::string &path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string columnOf(const plotCurve &curve, int column)
{
    return "column " + std::to_string(column) + " of " + curve.text;
}

bool holds(const plotCurve &curve, int column, std::initializer_list<dataFileLayout::kind> kinds)
{
    const dataFileLayout::column *c = curve.layout.find(column);
    return curve.layout.status == dataFileLayout::state::ok && c &&
           std::find(kinds.begin(), kinds.end(), c->contents) != kinds.end();
}

bool holdsText(const plotCurve &curve, int column) { return holds(curve, column, {dataFileLayout::kind::text}); }

// No value in the file, or none in the column as far as its start was read.
bool holdsNoValues(const plotCurve &curve, int column)
{
    const dataFileLayout &l = curve.layout;
    return l.status == dataFileLayout::state::empty ||
           (l.status == dataFileLayout::state::ok &&
            (!l.find(column) || holds(curve, column, {dataFileLayout::kind::empty})));
}

// The column of a bar chart's labels: the chosen one, the plan's, or the file's first column of text.
int labelColumn(const plotCurve &curve, const dataFilePlan &file)
{
    if (curve.look.figure.labels > 0)
        return curve.look.figure.labels;
    if (file.xTicLabels > 0)
        return file.xTicLabels;
    for (const dataFileLayout::column &c : curve.layout.columns)
        if (c.contents == dataFileLayout::kind::text)
            return c.number;
    return 0;
}

int valueColumn(const dataFilePlan &file) { return file.ys.empty() ? 1 : file.ys.front(); }

// The key entry: none, the curve's own, the column's name, or the file's.
void appendTitle(composedLine &clause, const plotCurve &curve, int column, int index, bool first = true)
{
    const curveLook &look = curve.look;
    if (!look.inKey) {
        clause.append(" notitle", formField::curve, index);
        return;
    }
    if (first && !look.title.empty() && look.title.find_first_of("\n\r") == std::string::npos) {
        clause.append(" title ");
        clause.append(gnuplotString::quoted(look.title), formField::curve, index);
        return;
    }
    const dataFileLayout::column *c = curve.layout.find(column);
    const std::string name = curve.layout.header && c && !c->name.empty() ? c->name : fileName(curve.text);
    clause.append(" title ");
    clause.append(gnuplotString::quoted(name), formField::curve, index);
    clause.append(" noenhanced");
}

void line(composition &lines, const std::string &text, int index = -1)
{
    composedLine l;
    l.append(text + "\n", index < 0 ? formField::none : formField::curve, index);
    lines.add(std::move(l));
}

void readLine(composition &lines, const std::string &head, const composedLine &source, const std::string &tail,
              int index)
{
    composedLine l;
    l.append(head);
    figureKinds::join(l, source);
    l.append(tail + "\n", formField::curve, index);
    lines.add(std::move(l));
}

// The bin width, the lowest edge and the number of bins, from the
// column's statistics (prefix_min and so on).
void binLines(composition &lines, const figureOptions &f, const std::string &p)
{
    const std::string range = "(" + p + "_max-" + p + "_min)";
    const std::optional<double> width = axesOptionTable::parsed(f.binWidth);
    using binning = figureOptions::binning;
    // A width that is no positive number leaves the bins to the rule.
    const binning how = f.bins == binning::width && !(width && *width > 0) ? binning::rule : f.bins;
    switch (how) {
    case figureOptions::binning::rule: {
        // Freedman and Diaconis: twice the interquartile range over the cube root of the count.
        const std::string iqr = "(" + p + "_up_quartile-" + p + "_lo_quartile)";
        line(lines, p + "_w = " + iqr + " > 0 ? 2*" + iqr + "/" + p + "_records**(1./3) : (" + range + " > 0 ? " +
                        range + "/10 : 1.0)");
        break;
    }
    case figureOptions::binning::count:
        line(lines, p + "_w = " + range + " > 0 ? " + range + "/" + std::to_string(f.binCount) + ". : 1.0");
        break;
    case figureOptions::binning::width:
        // Edges on multiples of the width.
        line(lines, p + "_w = " + numberText::exact(*width));
        line(lines, p + "_lo = " + p + "_w*floor(" + p + "_min/" + p + "_w)");
        break;
    }
    // Values all alike: the first bin is centred on them.
    if (how != binning::width)
        line(lines, p + "_lo = " + p + "_min - (" + range + " > 0 ? 0 : " + p + "_w*0.5)");
    if (how == binning::count) {
        line(lines, p + "_n = " + std::to_string(f.binCount));
        return;
    }
    line(lines, p + "_n = ceil((" + p + "_max-" + p + "_lo)/" + p + "_w-1e-9)");
    line(lines, p + "_n = " + p + "_n < 1 ? 1 : " + p + "_n");
}

// The bins' sums into the table: each value, at the centre of its bin,
// with its weight. Ranges of its own: a single bin's are not empty.
void binTable(composition &lines, const composedLine &source, const std::string &p, const std::string &v,
              const std::string &w, bool steps, int index)
{
    const std::string k = p + "_k";
    const std::string using_ = " using (" + k + "=floor((" + v + "-" + p + "_lo)/" + p + "_w+1e-9)," + p + "_lo+" + p +
                               "_w*((" + k + "<" + p + "_n?" + k + ":" + p + "_n-1)+0.5)):(" + w + ")";
    if (!steps) {
        readLine(lines, "plot [" + p + "_lo:" + p + "_lo+" + p + "_n*" + p + "_w] [0:*] ", source,
                 using_ + " smooth frequency notitle", index);
        return;
    }
    // Steps need every bin, the empty ones too, which bins gives (smooth
    // frequency gives only the bins that hold values: histeps then widens
    // its neighbours over them), and an empty bin at either end, where
    // the steps fall to zero. No value stands at its range's upper end,
    // which bins would drop.
    readLine(lines, "plot [" + p + "_lo-" + p + "_w:" + p + "_lo+(" + p + "_n+1)*" + p + "_w] [0:*] ", source,
             using_ + " bins=(" + p + "_n+2) binrange [" + p + "_lo-" + p + "_w*0.5:" + p + "_lo+" + p + "_w*(" + p +
                 "_n+0.5)] binwidth=" + p + "_w notitle",
             index);
}

// Measured on gnuplot 5.4 and 6.0: bins with a binrange drop the values on
// its upper edge, and floor($1/w) puts 0.3 into [0.2, 0.3). Each value
// goes into the bin of floor((v-lo)/w) nudged past rounding, the largest
// into the last bin, which holds its upper edge; smooth frequency adds the
// weights of each bin into a data block that the clause draws.
figureKinds::drawn histogram(const plotCurve &curve, const composedLine &source, const dataFilePlan &file, int index)
{
    figureKinds::drawn d;
    const figureOptions &f = curve.look.figure;
    const std::string p = "tabor_c" + std::to_string(index + 1);
    const std::string block = "$tabor_bins" + std::to_string(index + 1);
    const std::string v = valueOf(file, valueColumn(file));
    const std::string w = f.weights > 0 ? valueOf(file, f.weights) : "1";
    // Measured on gnuplot 5.4 and 6.0: stats of two columns warns of its
    // slope's errors for one or two values; the weights' sum has its own.
    readLine(d.before, "stats ", source,
             " using " + file.columnText(valueColumn(file)) + " nooutput prefix \"" + p + "\"", index);
    if (f.weights > 0)
        readLine(d.before, "stats ", source, " using (" + v + "*0+" + w + ") nooutput prefix \"" + p + "_wt\"", index);
    const std::string sum = f.weights > 0 ? p + "_wt_sum" : p + "_records";
    binLines(d.before, f, p);
    line(d.before, "set table " + block);
    binTable(d.before, source, p, v, w, f.steps, index);
    line(d.before, "unset table");
    std::string y = "$2";
    if (f.normalised == figureOptions::scale::percent)
        y = "100*$2/" + sum;
    else if (f.normalised == figureOptions::scale::density)
        y = "$2/(" + sum + "*" + p + "_w)";
    d.clause.append(block, formField::curve, index);
    // Measured on gnuplot 5.4 and 6.0: boxes leave zero out of Y's autoscaled
    // range (counts 1 and 6 give [1:6], the bin of 1 unseen); a box from
    // zero to its height as Y's error bar takes it in.
    d.clause.append(f.steps ? " using 1:(" + y + ")" : " using 1:((" + y + ")*0.5):(" + p + "_w*0.5):((" + y + ")*0.5)",
                    formField::curve, index);
    appendTitle(d.clause, curve, valueColumn(file), index);
    d.clause.append(f.steps ? " with histeps" : " with boxxyerror fs solid 0.5", formField::curve, index);
    figureKinds::appendLook(d.clause, curve.look, index, false);
    return d;
}

figureKinds::drawn bars(const plotCurve &curve, const composedLine &source, const dataFilePlan &file, int index)
{
    figureKinds::drawn d;
    const figureOptions &f = curve.look.figure;
    const bool errors = f.errors > 0 && !f.stacked;
    line(d.before, std::string("set style histogram ") + (f.stacked ? "rowstacked"
                                                          : errors  ? "errorbars gap 1"
                                                                    : "clustered gap 1"));
    const std::vector<int> values = f.values.empty() ? std::vector<int>{valueColumn(file)} : f.values;
    const std::string labels = std::to_string(labelColumn(curve, file));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            d.clause.append(", ");
        figureKinds::join(d.clause, source);
        std::string columns = file.columnText(values[i]);
        if (errors)
            columns += ":" + file.columnText(f.errors);
        if (i == 0)
            columns += ":xticlabels(" + labels + ")";
        d.clause.append(" using " + columns, formField::curve, index);
        appendTitle(d.clause, curve, values[i], index, i == 0);
        d.clause.append(" with histograms fs solid 0.8", formField::curve, index);
        // Each further column takes the next colour of gnuplot's sequence.
        figureKinds::appendLook(d.clause, curve.look, index, false, i == 0);
    }
    return d;
}

figureKinds::drawn boxPlot(const plotCurve &curve, const composedLine &source, const dataFilePlan &file, int index)
{
    figureKinds::drawn d;
    const figureOptions &f = curve.look.figure;
    // Whiskers to the farthest values within 1.5 interquartile ranges, the values beyond as points.
    line(d.before, "set style boxplot outliers range 1.5");
    figureKinds::join(d.clause, source);
    std::string columns = "(" + std::to_string(index + 1) + "):" + file.columnText(valueColumn(file));
    if (f.groups > 0)
        columns += ":(0.5):" + std::to_string(f.groups);
    d.clause.append(" using " + columns, formField::curve, index);
    appendTitle(d.clause, curve, valueColumn(file), index);
    d.clause.append(" with boxplot fs solid 0.3", formField::curve, index);
    figureKinds::appendLook(d.clause, curve.look, index, true);
    return d;
}

figureKinds::drawn band(const plotCurve &curve, const composedLine &source, const dataFilePlan &file, int index)
{
    figureKinds::drawn d;
    d.under = true;
    const errorColumns &e = curve.look.yError;
    std::string edges;
    if (e.what == errorColumns::kind::one) {
        const std::string y = valueOf(file, valueColumn(file));
        const std::string delta = valueOf(file, e.column);
        edges = "(" + y + "-" + delta + "):(" + y + "+" + delta + ")";
    } else {
        edges = file.columnText(e.low) + ":" + file.columnText(e.high);
    }
    figureKinds::join(d.clause, source);
    d.clause.append(" using " + file.columnText(file.x) + ":" + edges, formField::curve, index);
    appendTitle(d.clause, curve, valueColumn(file), index);
    figureKinds::join(d.clause, figureKinds::bandStyle(curve.look.colour, index));
    curveLook rest = curve.look;
    rest.colour.clear();
    figureKinds::appendLook(d.clause, rest, index, false);
    return d;
}

} // namespace

const std::vector<figureKinds::row> &figureKinds::kinds() { return kindTable; }

const figureKinds::row *figureKinds::find(const std::string &style)
{
    for (const row &r : kindTable)
        if (style == r.word)
            return &r;
    return nullptr;
}

bool figureKinds::only2D(kind what)
{
    return what == kind::histogram || what == kind::bars || what == kind::boxPlot || what == kind::band;
}

bool figureKinds::ofAddedFilesOnly(kind what) { return what == kind::heatMap || what == kind::contours; }

std::optional<diagnostic> figureKinds::refusal(const plotCurve &curve, const dataFilePlan &file)
{
    const row *r = curve.kind == plotCurve::source::file ? find(curve.look.style) : nullptr;
    if (!r)
        return std::nullopt;
    const figureOptions &f = curve.look.figure;
    if (file.threeD && only2D(r->what))
        return diagnostic{id::figureOnlyIn2D, formField::curve, curve.text};
    switch (r->what) {
    case kind::histogram:
    case kind::boxPlot:
        for (int column : {valueColumn(file), r->what == kind::histogram ? f.weights : 0})
            if (column > 0 && holdsText(curve, column))
                return diagnostic{r->what == kind::histogram ? id::histogramOfText : id::boxPlotOfText,
                                  formField::curve, columnOf(curve, column)};
        if (holdsNoValues(curve, valueColumn(file)))
            return diagnostic{id::figureWithoutValues, formField::curve, columnOf(curve, valueColumn(file))};
        // Measured on gnuplot 5.4 and 6.0: stats refuses to work while X reads time.
        if (r->what == kind::histogram &&
            (!file.timeFormat.empty() ||
             holds(curve, valueColumn(file), {dataFileLayout::kind::date, dataFileLayout::kind::dateTime})))
            return diagnostic{id::histogramOfDates, formField::curve, columnOf(curve, valueColumn(file))};
        break;
    case kind::bars:
        if (labelColumn(curve, file) == 0)
            return diagnostic{id::barsWithoutLabels, formField::curve, curve.text};
        // Measured on gnuplot 5.4 and 6.0: histograms on a time X want "full using spec".
        if (!file.timeFormat.empty())
            return diagnostic{id::barsOnTimeAxis, formField::curve, curve.text};
        if (f.stacked && f.errors > 0)
            return diagnostic{id::barErrorsOnStacked, formField::curve, curve.text};
        break;
    case kind::band:
        if (curve.look.yError.what == errorColumns::kind::none)
            return diagnostic{id::bandWithoutEdges, formField::curve, curve.text};
        break;
    case kind::heatMap:
    case kind::contours: return gridFigure::refusal(curve);
    }
    return std::nullopt;
}

figureKinds::drawn figureKinds::compose(const plotCurve &curve, const composedLine &source, const dataFilePlan &file,
                                        int index)
{
    switch (find(curve.look.style)->what) {
    case kind::histogram: return histogram(curve, source, file, index);
    case kind::bars: return bars(curve, source, file, index);
    case kind::boxPlot: return boxPlot(curve, source, file, index);
    case kind::band: return band(curve, source, file, index);
    case kind::heatMap: return gridFigure::heatMap(curve, source, file, index);
    case kind::contours: return gridFigure::contours(curve, source, file, index);
    }
    return drawn();
}

composedLine figureKinds::bandStyle(const std::string &colour, int index)
{
    composedLine style;
    style.append(" with filledcurves fs transparent solid 0.25 noborder", formField::curve, index);
    if (colour.size() == 7 && colour.front() == '#') {
        style.append(" lc rgb ");
        style.append(gnuplotString::quoted(colour), formField::curve, index);
    }
    return style;
}

void figureKinds::join(composedLine &to, const composedLine &from)
{
    for (composedLine::span s : from.spans) {
        s.begin += to.text.size();
        s.end += to.text.size();
        to.spans.push_back(s);
    }
    to.text += from.text;
}

void figureKinds::appendLook(composedLine &clause, const curveLook &look, int index, bool points, bool colour)
{
    auto option = [&clause, index](const char *word, const std::string &value) {
        clause.append(word);
        clause.append(value, formField::curve, index);
    };
    auto number = [](const std::string &text) { return axesOptionTable::parsed(text).has_value(); };
    if (colour && look.colour.size() == 7 && look.colour.front() == '#')
        option(" lc rgb ", gnuplotString::quoted(look.colour));
    if (number(look.lineWidth))
        option(" lw ", look.lineWidth);
    if (number(look.dash))
        option(" dt ", look.dash);
    if (points && number(look.pointType))
        option(" pt ", look.pointType);
    if (points && number(look.pointSize))
        option(" ps ", look.pointSize);
}
