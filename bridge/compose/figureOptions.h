// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What a curve drawn as a histogram, a bar chart, a box plot, a heat map
// or contour lines chooses
// beyond its look; every field at its default is no choice at all.
struct figureOptions {
    // A histogram's bins: by the Freedman-Diaconis rule, by their count or by their width.
    enum class binning { rule, count, width };
    enum class scale { counts, percent, density };

    binning bins = binning::rule;
    int binCount = 10;
    // A number in C notation; empty with binning::width is refused.
    std::string binWidth;
    scale normalised = scale::counts;
    // The column of each value's weight; 0 counts each value once.
    int weights = 0;
    // Drawn as steps rather than boxes.
    bool steps = false;

    // A bar chart's column of labels; 0 takes the file's column of text.
    int labels = 0;
    // Its value columns; empty takes the curve's Y column.
    std::vector<int> values;
    bool stacked = false;
    // The column of each bar's error; 0 for none.
    int errors = 0;

    // A box plot's column of group labels; 0 draws one box of all values.
    int groups = 0;

    // A heat map's or contour lines' grid: x y z rows, or a matrix of Z values.
    bool matrix = false;
    // The Z column of x y z rows; 0 takes the column after Y.
    int zColumn = 0;
    // A heat map's colours: gnuplot's own, viridis, blue-white-red
    // around zero for signed data, or grey.
    enum class palette { gnuplot, viridis, diverging, grey };
    palette colours = palette::gnuplot;
    // The colour box's label; empty for none.
    std::string boxLabel;
    // Contour lines at these levels, numbers in C notation between
    // blanks; empty for gnuplot's own choice of levels.
    std::string levels;
    // Each contour line labelled with its level.
    bool levelLabels = true;

    bool operator==(const figureOptions &o) const
    {
        return bins == o.bins && binCount == o.binCount && binWidth == o.binWidth && normalised == o.normalised &&
               weights == o.weights && steps == o.steps && labels == o.labels && values == o.values &&
               stacked == o.stacked && errors == o.errors && groups == o.groups && matrix == o.matrix &&
               zColumn == o.zColumn && colours == o.colours && boxLabel == o.boxLabel && levels == o.levels &&
               levelLabels == o.levelLabels;
    }
    bool operator!=(const figureOptions &o) const { return !(*this == o); }
};
