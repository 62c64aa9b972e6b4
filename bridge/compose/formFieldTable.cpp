// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formFieldTable.h"

namespace {

using holds = formFieldTable::holds;
using ps = plotSettings;

// Made at its first use, which may be another file's static data.
const std::vector<formFieldTable::row> &table()
{
    // Each row is initialised by position, so its items must follow the order of
    // formFieldTable::row. The order of the rows counts as well, since rows() and typed() hand it
    // on. Widget numbers don't follow the fields, as LineEdit_7 for the X label and LineEdit_5 for
    // the Z label show, so a name can't be worked out from a row's place. The vector is const and
    // lives until the program ends, which keeps pointers to its rows valid.
    static const std::vector<formFieldTable::row> rows = {
        // widget, settings member, bridge setter, key, field, what it holds
        {"Label_2", &ps::plotFilename, "setPlotFilename", "dataFile", formField::dataFile, holds::fileName},
        {"LineEdit_1", &ps::plotFunction, "setPlotFunction", "function", formField::function, holds::expression},
        {"LineEdit_2", &ps::xVariableName, "setXVariableName", "xVariable", formField::xVariable, holds::variable},
        {"LineEdit_3", &ps::xRangeStart, "setXRangeStart", "xStart", formField::xStart, holds::expression},
        {"LineEdit_4", &ps::xRangeEnd, "setXRangeEnd", "xEnd", formField::xEnd, holds::expression},
        {"LineEdit_8", &ps::yVariableName, "setYVariableName", "yVariable", formField::yVariable, holds::variable},
        {"LineEdit_9", &ps::yRangeStart, "setYRangeStart", "yStart", formField::yStart, holds::expression},
        {"LineEdit_10", &ps::yRangeEnd, "setYRangeEnd", "yEnd", formField::yEnd, holds::expression},
        {"LineEdit_12", &ps::zRangeStart, "setZRangeStart", "zStart", formField::zStart, holds::expression},
        {"LineEdit_13", &ps::zRangeEnd, "setZRangeEnd", "zEnd", formField::zEnd, holds::expression},
        {"LineEdit_7", &ps::xLabel, "setXLabel", "xLabel", formField::xLabel, holds::text},
        {"LineEdit_15", &ps::xLabelOffsetX, "setXLabelOffsetX", "xLabelOffsetX", formField::xLabelOffsetX,
         holds::expression},
        {"LineEdit_16", &ps::xLabelOffsetY, "setXLabelOffsetY", "xLabelOffsetY", formField::xLabelOffsetY,
         holds::expression},
        {"LineEdit_6", &ps::yLabel, "setYLabel", "yLabel", formField::yLabel, holds::text},
        {"LineEdit_17", &ps::yLabelOffsetX, "setYLabelOffsetX", "yLabelOffsetX", formField::yLabelOffsetX,
         holds::expression},
        {"LineEdit_18", &ps::yLabelOffsetY, "setYLabelOffsetY", "yLabelOffsetY", formField::yLabelOffsetY,
         holds::expression},
        {"LineEdit_5", &ps::zLabel, "setZLabel", "zLabel", formField::zLabel, holds::text},
        {"LineEdit_19", &ps::zLabelOffsetX, "setZLabelOffsetX", "zLabelOffsetX", formField::zLabelOffsetX,
         holds::expression},
        {"LineEdit_20", &ps::zLabelOffsetY, "setZLabelOffsetY", "zLabelOffsetY", formField::zLabelOffsetY,
         holds::expression},
        {"LineEdit_14", &ps::title, "setTitle", "title", formField::title, holds::text},
        {"LineEdit_21", &ps::titleOffsetX, "setTitleOffsetX", "titleOffsetX", formField::titleOffsetX,
         holds::expression},
        {"LineEdit_22", &ps::titleOffsetY, "setTitleOffsetY", "titleOffsetY", formField::titleOffsetY,
         holds::expression},
        // Set by the menus and dialogs; the form keeps their marks and labels.
        {nullptr, &ps::fileStyleType, "setFileStyleType", "fileStyle", formField::fileStyle, holds::choice},
        {nullptr, &ps::funcStyleType, "setFuncStyleType", "functionStyle", formField::funcStyle, holds::choice},
        {nullptr, &ps::filePlotType, "setFilePlotType", "filePlotType", formField::filePlotType, holds::choice},
        {nullptr, &ps::funcPlotType, "setFuncPlotType", "functionPlotType", formField::funcPlotType, holds::choice},
        {nullptr, &ps::terminal, "setTerminal", "terminal", formField::terminal, holds::choice},
        {nullptr, &ps::output, "setOutput", "output", formField::output, holds::fileName},
        {nullptr, &ps::horizSize, "setHorizSize", "horizontalSize", formField::horizSize, holds::choice},
        {nullptr, &ps::vertSize, "setVertSize", "verticalSize", formField::vertSize, holds::choice},
    };
    return rows;
}

} // namespace

// The table itself and not a copy, so addresses of its rows agree with those that typed() and the
// find functions return.
const std::vector<formFieldTable::row> &formFieldTable::rows() { return table(); }

// Chosen by the presence of a widget name, in the table's order. The vector is new at each call,
// but its pointers lead into the lasting table and are never null. A row given a widget name joins
// this list without further change.
std::vector<const formFieldTable::row *> formFieldTable::typed()
{
    std::vector<const row *> found;
    for (const row &r : table())
        if (r.objectName)
            found.push_back(&r);
    return found;
}

// Compares row by row and returns the first match; a field stands in one row only, and a second
// row for it would never be found. Fields without a single text of their own, such as
// formField::curve, have no row and give null, so callers must check.
const formFieldTable::row *formFieldTable::find(formField field)
{
    for (const row &r : table())
        if (r.field == field)
            return &r;
    return nullptr;
}

// The whole name must match, with its case: "setXLabel" finds the X label and not
// "setXLabelOffsetX". Each row needs a setter, because comparing a string with a null pointer is
// undefined.
const formFieldTable::row *formFieldTable::findSetter(const std::string &setter)
{
    for (const row &r : table())
        if (setter == r.setter)
            return &r;
    return nullptr;
}
