// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitFigurePlot.h"

#include "figureKinds.h"
#include "gnuplotString.h"
#include "numberText.h"

#include <cmath>

namespace {

// A number inside an expression, a negative one between parentheses.
std::string number(double value) { return "(" + numberText::exact(value) + ")"; }

// An empty X variable stands for gnuplot's default x. The definitions and the band's sample range
// all take the name from here, because the model's text refers to X by it and they must agree.
std::string xOf(const fitFigure &f) { return f.xVariable.empty() ? "x" : f.xVariable; }

// The model at X = at with the varied parameters as they are, but the
// one numbered changed, by change.
std::string curveAt(const fitFigure &f, const std::string &at, std::size_t changed = std::string::npos,
                    const std::string &change = std::string())
{
    // Parameters are passed by name, so gnuplot uses the values its variables hold when it draws.
    // With names a and b, at "$1", changed 1 and change "+(h)", the result is
    // tabor_fit_curve($1,a,b+(h)). The default of npos equals no index, so nothing is changed.
    std::string call = std::string(fitFigurePlot::model) + "(" + at;
    for (std::size_t i = 0; i < f.names.size(); ++i)
        call += "," + f.names[i] + (i == changed ? change : std::string());
    return call + ")";
}

// Counted from one: parameter 0 has tabor_fit_curve_d1.
std::string derivative(std::size_t i) { return std::string(fitFigurePlot::model) + "_d" + std::to_string(i + 1); }

// The gradient's functions by central differences about the parameters'
// values, and the half width of the band from them.
void bandDefinitions(const fitFigure &f, composition &c)
{
    const std::string x = xOf(f);
    const std::size_t n = f.names.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The step is worked out here from the fitted value and written as a number, while the
        // parameter itself stays a name in the definition.
        const double h = fitFigurePlot::step(f.values[i]);
        c.add(lineOf(derivative(i) + "(" + x + ") = (" + curveAt(f, x, i, "+" + number(h)) + " - " +
                     curveAt(f, x, i, "-" + number(h)) + ")/" + number(2 * h)));
    }
    // The sum g'Cg written out. C is symmetric, so only its upper triangle is visited and each
    // term off the diagonal counts twice: for C = 4,1,1,9 the terms are 4*d1*d1 + 2*d1*d2 +
    // 9*d2*d2. The covariance must hold n*n numbers, row after row.
    std::string variance;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j) {
            const double cij = f.covariance[i * n + j] * (i == j ? 1 : 2);
            if (!variance.empty())
                variance += " + ";
            variance.append(number(cij)).append("*").append(derivative(i)).append("(" + x + ")*");
            variance.append(derivative(j)).append("(" + x + ")");
        }
    // A prediction band also covers the spread of single points. The scatter is added under the
    // root, so it is a variance and not a standard deviation.
    if (f.bandKind == fitFigure::band::prediction)
        variance += " + " + number(f.scatter);
    c.add(lineOf(std::string(fitFigurePlot::halfWidth) + "(" + x + ") = " + number(f.t) + "*sqrt(" + variance + ")"));
}

// The label's text: the lines joined by gnuplot's line feed.
std::string joined(const std::vector<std::string> &lines)
{
    // Lines A and B become quoted A."\n".quoted B. The line feed stands in double quotes, where
    // gnuplot reads the backslash as an escape, and the dots are its concatenation.
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : ".\"\\n\".") + gnuplotString::quoted(line);
    return text;
}

} // namespace

std::string fitFigurePlot::columnValue(const std::string &piece)
{
    // Digits alone are a column number: 3 becomes column(3). A sign or a point makes the piece an
    // expression.
    if (!piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos)
        return "column(" + piece + ")";
    if (!piece.empty() && (piece.front() == '"' || piece.front() == '\''))
        return "column(" + piece + ")";
    // The parentheses keep an expression whole when the residual subtracts from it or divides by
    // it.
    return "(" + piece + ")";
}

const std::vector<std::string> &fitFigurePlot::mapping()
{
    static const std::vector<std::string> names = {"TERM_XMIN", "TERM_XMAX", "TERM_YMIN", "TERM_YMAX", "X_MIN",
                                                   "X_MAX",     "Y_MIN",     "Y_MAX",     "Y2_MIN",    "Y2_MAX"};
    return names;
}

// The step follows the parameter's size: -200 gives 2e-4, and zero, which has no size to follow,
// gives 1e-6. It stays positive, so the division by 2h holds.
double fitFigurePlot::step(double value) { return 1e-6 * (value != 0 ? std::fabs(value) : 1); }

composition fitFigurePlot::before(const fitFigure &f)
{
    composition c;
    if (f.drawsBand() || f.drawsResiduals()) {
        // The varied parameters are arguments of the gnuplot function and hide the variables of
        // the same names in its body. This lets the derivatives pass a shifted value without
        // touching the variable.
        std::string head = std::string(model) + "(" + xOf(f);
        for (const std::string &name : f.names)
            head += "," + name;
        c.add(lineOf(head + ") = " + f.model));
    }
    if (f.drawsBand())
        bandDefinitions(f, c);
    // The fixed tag lets the label be removed later by number. With noenhanced, characters such as
    // _ and ^ in the results are printed as they are.
    if (!f.results.empty())
        c.add(lineOf("set label " + std::to_string(resultsTag) + " " + joined(f.results) +
                     " at graph 0.03, graph 0.94 left front boxed noenhanced"));
    return c;
}

composedLine fitFigurePlot::bandClause(const fitFigure &f)
{
    composedLine clause;
    // '+' yields the sampled X values as column 1, so $1 is X here. The three columns are X, the
    // lower edge and the upper edge. The functions called are those that before() defines when the
    // band is drawn.
    const std::string curve = curveAt(f, "$1");
    const std::string width = std::string(halfWidth) + "($1)";
    clause.append("sample [" + xOf(f) + "=" + numberText::exact(f.xLow) + ":" + numberText::exact(f.xHigh) +
                  "] '+' using 1:(" + curve + "-" + width + "):(" + curve + "+" + width + ")");
    clause.append(figureKinds::bandStyle(std::string(), 0).text);
    clause.append(" title " + gnuplotString::quoted(f.bandTitle));
    return clause;
}

fitFigurePlot::panels fitFigurePlot::residualPanels(const fitFigure &f, const composedLine &xLabel,
                                                    const composedLine &yLabel, bool logY, const composition &yAxisBack,
                                                    const composition &xFormatBack)
{
    panels p;
    // The upper panel above a third of the page, its X label and tick
    // labels left to the lower one, which takes its left and right edges
    // from the upper.
    p.before.add(lineOf("set multiplot"));
    p.before.add(lineOf("set xlabel"));
    p.before.add(lineOf("set format x ''"));
    p.before.add(lineOf("set bmargin at screen 0.34"));
    // Turns a position in terminal units into a fraction of the page. The factor 1.0 is needed
    // because gnuplot divides integers without remainder: 80/640 would be 0 and not 0.125.
    const std::string edge = "*GPVAL_TERM_SCALE*1.0/GPVAL_TERM_XSIZE";
    // Removed before the lower panel is plotted, or gnuplot would draw the label there a second
    // time.
    if (!f.results.empty())
        p.after.add(lineOf("unset label " + std::to_string(resultsTag)));
    // Copied now, since the lower plot replaces the GPVAL_ values with its own.
    for (const std::string &name : mapping())
        p.after.add(lineOf(std::string(upperPrefix).append(name).append(" = GPVAL_").append(name)));
    p.after.add(lineOf("set lmargin at screen GPVAL_TERM_XMIN" + edge));
    p.after.add(lineOf("set rmargin at screen GPVAL_TERM_XMAX" + edge));
    p.after.add(lineOf("set tmargin at screen 0.27"));
    p.after.add(lineOf("unset bmargin"));
    p.after.add(xLabel);
    p.after.steps.insert(p.after.steps.end(), xFormatBack.steps.begin(), xFormatBack.steps.end());
    p.after.add(lineOf("set ylabel " + gnuplotString::quoted(f.residualsLabel)));
    // Residuals of either sign.
    if (logY)
        p.after.add(lineOf("unset logscale y"));
    // Columns 0 and 1, X and Y, must be present; only the third is checked for.
    const std::string x = columnValue(f.columns[0]);
    std::string residual = "(" + columnValue(f.columns[1]) + " - " + curveAt(f, x) + ")";
    // Weighted residuals are in units of the error. Columns 1, 2, 3 and parameter a give
    // (column(2) - tabor_fit_curve(column(1),a))/column(3).
    if (f.weighted && f.columns.size() > 2)
        residual += "/" + columnValue(f.columns[2]);
    // Shared by stats and plot, so that the tic step is measured on the same lines of the file
    // that are drawn.
    const auto read = [&f](composedLine &line) {
        line.append(gnuplotString::quotedDataFile(f.dataFile), formField::dataFile);
        if (f.skip > 0)
            line.append(" skip " + std::to_string(f.skip));
    };
    // gnuplot's own tics would crowd so low a panel: a round step of
    // about half the residuals' spread.
    composedLine spread;
    spread.append("stats ");
    read(spread);
    spread.append(" using (" + residual + ") name '" + residualStats + "' nooutput\n");
    p.after.add(std::move(spread));
    // The power of ten at or below the wanted step. The step becomes 1, 2 or 5 times it: 3.5 gives
    // 2, and 0.09, nine times 0.01, gives 0.05. Residuals that are all equal have a spread of 0,
    // for which log10 has no value, so the step is then 1.
    const std::string d = "10**floor(log10(" + std::string(ticStep) + "_d))";
    p.after.add(lineOf(std::string(ticStep) + "(" + ticStep + "_d) = " + ticStep + "_d <= 0 ? 1 : " + d + "*(" +
                       ticStep + "_d/" + d + " < 2 ? 1 : " + ticStep + "_d/" + d + " < 5 ? 2 : 5)"));
    p.after.add(
        lineOf("set ytics " + std::string(ticStep) + "((" + residualStats + "_max - " + residualStats + "_min)/2)"));
    composedLine plot;
    // The upper plot's X range is taken over, so that a point and its residual stand one above the
    // other.
    plot.append("plot [GPVAL_X_MIN:GPVAL_X_MAX] ");
    read(plot);
    plot.append(" using (" + x + "):(" + residual + ") with points notitle, 0 with lines lc rgb 'black' notitle\n");
    p.after.add(std::move(plot));
    p.after.add(lineOf("unset multiplot"));
    // The bottom margin was given back before the lower plot; these three could only go after it.
    for (const char *side : {"lmargin", "rmargin", "tmargin"})
        p.after.add(lineOf(std::string("unset ") + side));
    // Undoes the residuals' tics and the linear scale; the form's own Y label follows.
    p.after.steps.insert(p.after.steps.end(), yAxisBack.steps.begin(), yAxisBack.steps.end());
    p.after.add(yLabel);
    return p;
}

composition fitFigurePlot::after(const fitFigure &f)
{
    composition c;
    // With residuals drawn, the label was already removed between the two panels.
    if (!f.results.empty() && !f.drawsResiduals())
        c.add(lineOf("unset label " + std::to_string(resultsTag)));
    return c;
}
