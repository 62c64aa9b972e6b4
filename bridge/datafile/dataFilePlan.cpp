// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFilePlan.h"

#include <algorithm>

namespace {

using layout = dataFileLayout;

bool isNumbers(const layout::column *column) { return column && column->contents == layout::kind::number; }

bool isAxisValue(const layout::column *column)
{
    return column && (column->contents == layout::kind::number || column->contents == layout::kind::date ||
                      column->contents == layout::kind::dateTime);
}

// The first column of numbers after the given one, or 0.
int numbersAfter(const layout &file, int after)
{
    for (const layout::column &c : file.columns)
        if (c.number > after && c.contents == layout::kind::number)
            return c.number;
    return 0;
}

const layout::column *firstDate(const layout &file)
{
    for (const layout::column &c : file.columns)
        if (c.contents == layout::kind::date || c.contents == layout::kind::dateTime)
            return &c;
    return nullptr;
}

// gnuplot 5.4 reads "1,5" as 1; its real() takes "1.5" but fails on an
// empty or text field, which valid() keeps from it.
std::string commaRead(int column)
{
    const std::string c = std::to_string(column);
    const std::string s = "strcol(" + c + ")";
    const std::string p = "strstrt(" + s + ",\",\")";
    return "(valid(" + c + ")?(" + p + "?real(" + s + "[1:" + p + "-1].\".\"." + s + "[" + p + "+1:]):column(" + c +
           ")):NaN)";
}

const layout::column *firstColumn(const layout &file) { return file.columns.empty() ? nullptr : &file.columns.front(); }

// In 3D, the first three columns of numbers unless others are chosen.
void pick3D(dataFilePlan &plan, const dataFileOptions &choices, const layout &file)
{
    std::vector<int> numbers;
    for (const layout::column &c : file.columns)
        if (c.contents == layout::kind::number)
            numbers.push_back(c.number);
    auto pick = [&file](int chosen, int fallback) {
        return chosen > 0 && isNumbers(file.find(chosen)) ? chosen : fallback;
    };
    if (numbers.size() >= 3) {
        plan.x = pick(choices.xColumn, numbers[0]);
        plan.ys = {pick(choices.yColumns.empty() ? 0 : choices.yColumns.front(), numbers[1])};
        plan.z = pick(choices.zColumn, numbers[2]);
        if (file.header)
            plan.titles = {file.find(plan.z)->name};
    } else if (file.header) {
        plan.titles = {std::string()};
    }
}

// X: the chosen column, the row number, or a column of texts that
// labels the ticks; else what the file's first columns suggest.
void pickX(dataFilePlan &plan, const dataFileOptions &choices, const layout &file)
{
    const layout::column *first = firstColumn(file);
    const int x = choices.xColumn;
    const layout::column *xColumn = x > 0 ? file.find(x) : nullptr;
    if (x == dataFileOptions::rowNumber) {
        plan.x = 0;
    } else if (xColumn && xColumn->contents == layout::kind::text) {
        plan.x = 0;
        plan.xTicLabels = x;
    } else if (isAxisValue(xColumn)) {
        plan.x = x;
    } else if (const layout::column *date =
                   first && first->contents == layout::kind::text ? firstDate(file) : nullptr) {
        // Texts beside dates name the rows; the dates are X.
        plan.x = date->number;
    } else if (first && first->contents == layout::kind::text) {
        plan.x = 0;
        plan.xTicLabels = first->number;
    } else {
        plan.x = first && isAxisValue(first) ? first->number : 0;
        // Numbers before dates and none after them: the dates are X and
        // the numbers Y, not the dates' years.
        const layout::column *date = firstDate(file);
        if (date && isNumbers(first) && choices.xColumn == dataFileOptions::detected && choices.yColumns.empty() &&
            !numbersAfter(file, date->number))
            plan.x = date->number;
    }
}

// Y: the chosen columns of numbers, else the first after X, else a
// first column of numbers where X is a later column of dates.
void pickYs(dataFilePlan &plan, const dataFileOptions &choices, const layout &file)
{
    for (int y : choices.yColumns)
        if (isNumbers(file.find(y)))
            plan.ys.push_back(y);
    if (!plan.ys.empty())
        return;
    const layout::column *first = firstColumn(file);
    const layout::column *axis = file.find(plan.x);
    const int after = std::max({plan.x, plan.xTicLabels});
    if (const int y = numbersAfter(file, after))
        plan.ys.push_back(y);
    else if (axis && isNumbers(first) && axis->number != first->number && axis->contents != layout::kind::number)
        plan.ys.push_back(first->number);
}

} // namespace

dataFilePlan dataFilePlan::make(const dataFileOptions &choices, const dataFileLayout &file, bool threeD)
{
    dataFilePlan plan;
    plan.threeD = threeD;
    if (file.status != layout::state::ok)
        return plan;
    plan.separator = file.split;
    plan.decimalComma = file.decimalComma;
    plan.skip = file.skipLines;
    plan.commentMarks = file.commentMarks;
    plan.namedColumns = file.emptyLastField || file.firstLineShort;
    plan.byteOrderMark = file.byteOrderMark && file.skipLines == 0;
    for (const layout::column &c : file.columns)
        if (c.contents == layout::kind::number && file.decimalComma)
            plan.commaColumns.push_back(c.number);
    if (threeD) {
        pick3D(plan, choices, file);
        return plan;
    }
    pickX(plan, choices, file);
    const layout::column *axis = file.find(plan.x);
    if (axis && (axis->contents == layout::kind::date || axis->contents == layout::kind::dateTime))
        plan.timeFormat = axis->timeFormat;
    pickYs(plan, choices, file);
    if (file.header) {
        for (int y : plan.ys)
            plan.titles.push_back(file.find(y)->name);
        // gnuplot's own default plots the first column.
        if (plan.ys.empty() && !file.columns.empty())
            plan.titles.push_back(file.columns.front().name);
    }
    return plan;
}

std::size_t dataFilePlan::series() const { return std::max<std::size_t>(ys.size(), 1); }

// A wrapped column never matches the plain 1:2 or 1:2:3 that usingText leaves out, so its using is
// kept.
std::string dataFilePlan::columnText(int column) const
{
    if (std::find(commaColumns.begin(), commaColumns.end(), column) != commaColumns.end())
        return commaRead(column);
    // gnuplot reads the byte-order mark as part of the first field of
    // the first line and drops that line.
    if (column == 1 && byteOrderMark)
        return "(strstrt(strcol(1),\"\\357\\273\\277\")==1?real(strcol(1)[4:]):$1)";
    return std::to_string(column);
}

std::string dataFilePlan::usingText(std::size_t index) const
{
    if (ys.empty())
        return std::string();
    // An index past the end takes the last Y column.
    const int y = ys[std::min(index, ys.size() - 1)];
    std::string text = columnText(x) + ":" + columnText(y);
    if (threeD)
        text += ":" + columnText(z);
    else if (xTicLabels > 0)
        text += ":xtic(" + std::to_string(xTicLabels) + ")";
    // gnuplot reads dates on X only with a using.
    const bool plain = !namedColumns && (threeD ? text == "1:2:3" : text == "1:2" && timeFormat.empty());
    // A text equal to gnuplot's default is dropped, unless namedColumns says that default would
    // read the wrong columns.
    return plain ? std::string() : text;
}
