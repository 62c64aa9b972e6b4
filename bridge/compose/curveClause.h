// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "dataFilePlan.h"
#include "plotSettings.h"

#include <optional>
#include <string>
#include <vector>

// The clauses of the plot line that the Curves dialog's choices make: the
// form's own curves with a look of their own, and the added files and
// functions. A curve without choices is the composer's, byte for byte.
class curveClause
{
public:
    // One row per style a curve may choose.
    struct style {
        const char *word;
        // Takes a point type and size.
        bool points;
        // gnuplot draws it for data only; a function reverts to points.
        bool dataOnly;
    };
    static const std::vector<style> &styles();
    static const style *findStyle(const std::string &word);

    // A plot's point scale: for a terminal that takes none, every clause
    // that draws points is given its size, the curve's own or gnuplot's
    // 1 times the scale; none leaves the sizes to gnuplot.
    using pointScale = std::optional<double>;
    // " ps <scale>" for a clause without a look of its own drawn in style;
    // empty without a scale or for a style without points.
    static composedLine scaledPoints(const std::string &style, pointScale scale);

    // Whether a curve of the plot is drawn against Y2 (never in 3D).
    static bool usesY2(const plotSettings &s, const dataFilePlan &plan);
    // What the plot asks of gnuplot for its data: the form's data file's
    // plan; without that file, the separator and the dates of the first
    // added file.
    static dataFilePlan plotPlan(const plotSettings &s);

    // A series of the form's data file with its own look, from its
    // " skip" on. index is the curve's row in the Curves list, in plot
    // order: the series of the form's data file, its function, the added
    // curves.
    // original: the file's name where the clause reads its converted
    // copy and is keyed by it (see originalKey), else empty.
    static composedLine formSeries(const dataFilePlan &plan, std::size_t series, const std::string &formStyle,
                                   const curveLook &look, bool breaks, const axesOptions &axes, int index,
                                   pointScale scale = std::nullopt, const std::string &original = std::string());
    // The form's function with its own look, from " with" on.
    static composedLine formFunction(const std::string &formStyle, const curveLook &look, bool threeD,
                                     const axesOptions &axes, int index, pointScale scale = std::nullopt);

    // An added curve: what it says and sends before the plot line (a data
    // block for a file of another separator), and its clause, empty when
    // it is left out.
    struct added {
        composition before;
        composedLine clause;
        // Drawn before every other curve of the plot, under them.
        bool under = false;
    };
    static added addedCurve(const plotCurve &curve, const dataFilePlan &plot, const plotSettings &s, int index,
                            pointScale scale = std::nullopt);

    // Why an added file cannot be plotted beside the plot's data: gnuplot
    // reads one time format and one separator in a plot line, so a file of
    // another is copied into a data block; but dates beside numbers on X
    // cannot be, nor decimal commas into a plot that splits at commas.
    static std::optional<diagnostic> refusal(const plotCurve &curve, const dataFilePlan &plot);
    // The plan of an added file, as the form's is made.
    static dataFilePlan planOf(const plotCurve &curve);
    // Measured on gnuplot 5.4 and 6.0: a data file's curve without a title
    // is keyed by the text of its clause from the file's name to the end
    // of its skip and using, as the plot line gives them, never in
    // enhanced text ('' for a file named before is keyed as ''). A clause
    // that reads a converted copy would show the copy's path: this gives
    // it the key gnuplot draws for the original: " title '...' noenhanced"
    // with the original's name and the clause's text from modifiersAt on.
    static void appendOriginalKey(composedLine &clause, const std::string &original, std::size_t modifiersAt,
                                  formField field, int index = -1);
    // Measured on gnuplot 5.4 and 6.0: a title is drawn as enhanced text
    // (temp_C as temp with a subscript C), and "title columnheader
    // noenhanced" is drawn so still. A column's name from the header is
    // keyed as it stands: " title '<name>' noenhanced".
    static void appendHeaderKey(composedLine &clause, const std::string &header, formField field, int index = -1);
    // The data block that holds a copy of an added file.
    static std::string blockName(int index);
    // How many rows the form's own curves take in the Curves list.
    static int formRows(const plotSettings &s, const dataFilePlan &plan);
    // The figure's layout with each curve's panel by its row in the Curves
    // list.
    static panelLayout listedPanels(const plotSettings &s, const dataFilePlan &plan);
    // The data file or function of the Curves list's row index; empty
    // when there is none.
    static std::string sourceOf(const plotSettings &s, int index);

private:
    static void fitPlan(dataFilePlan &plan, const plotSettings &s);
};
