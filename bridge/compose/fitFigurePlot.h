// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "fitFigure.h"

#include <string>
#include <vector>

// A fit's figure as gnuplot draws it, pure: the model as a function of
// the X variable and the varied parameters, its gradient by central
// differences and the band's half width t*sqrt(g'Cg) as functions of
// gnuplot's, the band's clause, the results' label, and the residuals as
// a second panel of a multiplot that shares the X axis of the first.
class fitFigurePlot
{
public:
    // The definitions before the plot line, and the results' label.
    static composition before(const fitFigure &f);
    // The band's clause, sampled over the data's X range; it stands first
    // after the plot's ranges, where gnuplot reads its range as the
    // band's own after the word sample.
    static composedLine bandClause(const fitFigure &f);
    // What wraps the plot line when the residuals are drawn: before it,
    // the multiplot begun and the upper panel's room; after it, the lower
    // panel with its zero line, the multiplot ended and every setting it
    // changed given back. xLabel and yLabel: the form's label lines,
    // which the lower panel's take the place of; logY: the form's Y axis
    // is logarithmic; yAxisBack: what gives the form's Y axis back after;
    // xFormatBack: the form's X tick labels, which the upper panel leaves
    // to the lower.
    struct panels {
        composition before;
        composition after;
    };
    static panels residualPanels(const fitFigure &f, const composedLine &xLabel, const composedLine &yLabel, bool logY,
                                 const composition &yAxisBack, const composition &xFormatBack);
    // What ends the plot line's figure: the results' label taken away.
    static composition after(const fitFigure &f);

    // A piece of a using text as a value: a column number or name read by
    // column(), an expression as it is.
    static std::string columnValue(const std::string &piece);
    // The step of the central difference of a parameter of this value.
    static double step(double value);

    // gnuplot's values of a picture's mapping, each GPVAL_ and the name:
    // with the residuals drawn, the upper panel's are kept as upperPrefix
    // and the name, so that its mapping stays to be read after the lower.
    static const std::vector<std::string> &mapping();
    static constexpr const char *upperPrefix = "tabor_fit_upper_";

    // The names of what the figure defines in gnuplot.
    static constexpr const char *model = "tabor_fit_curve";
    static constexpr const char *halfWidth = "tabor_fit_band";
    static constexpr const char *residualStats = "tabor_fit_residual";
    static constexpr const char *ticStep = "tabor_fit_tic";
    static constexpr int resultsTag = 7391;
};
