// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What a curve drawn as a histogram, a bar chart or a box plot chooses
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

    bool operator==(const figureOptions &o) const
    {
        return bins == o.bins && binCount == o.binCount && binWidth == o.binWidth && normalised == o.normalised &&
               weights == o.weights && steps == o.steps && labels == o.labels && values == o.values &&
               stacked == o.stacked && errors == o.errors && groups == o.groups;
    }
    bool operator!=(const figureOptions &o) const { return !(*this == o); }
};
