// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formField.h"

namespace {

// Pairs a field with its English name. Because the row carries the field itself, the table does
// not depend on the numeric values or the order of the enum.
struct fieldWords {
    formField field;
    // Written to stand at the start of a sentence or inside one, as diagnostics put it in place of
    // %1 or %2: "Grid cannot be ... and is left out."
    const char *name;
};

// Searched from the top by fieldName. A field added to the enum needs a row here too: without one
// the code still compiles, but diagnostics about that field name nothing. formField::none has no
// row on purpose of the lookup, which then yields an empty name.
const fieldWords names[] = {
    {formField::dataFile, "Data file name"},
    {formField::function, "Function"},
    {formField::filePlotType, "File plot type"},
    {formField::fileStyle, "File style"},
    {formField::funcPlotType, "Function plot type"},
    {formField::funcStyle, "Function style"},
    {formField::xVariable, "X variable name"},
    {formField::xStart, "X range start"},
    {formField::xEnd, "X range end"},
    {formField::yVariable, "Y variable name"},
    {formField::yStart, "Y range start"},
    {formField::yEnd, "Y range end"},
    {formField::zStart, "Z range start"},
    {formField::zEnd, "Z range end"},
    {formField::xLabel, "X label"},
    {formField::xLabelOffsetX, "X label X offset"},
    {formField::xLabelOffsetY, "X label Y offset"},
    {formField::yLabel, "Y label"},
    {formField::yLabelOffsetX, "Y label X offset"},
    {formField::yLabelOffsetY, "Y label Y offset"},
    {formField::zLabel, "Z label"},
    {formField::zLabelOffsetX, "Z label X offset"},
    {formField::zLabelOffsetY, "Z label Y offset"},
    {formField::title, "Title"},
    {formField::titleOffsetX, "Title X offset"},
    {formField::titleOffsetY, "Title Y offset"},
    {formField::terminal, "Terminal"},
    {formField::output, "Output file name"},
    {formField::horizSize, "Horizontal size"},
    {formField::vertSize, "Vertical size"},
    {formField::saveFile, "Save file name"},
    {formField::loadFile, "Load file name"},
    {formField::rawCommand, "Raw command"},
    {formField::dataSeparator, "Data file separator"},
    {formField::dataHeader, "Data file header"},
    {formField::dataColumns, "Data file columns"},
    {formField::logScaleX, "X log scale"},
    {formField::logScaleY, "Y log scale"},
    {formField::logScaleZ, "Z log scale"},
    {formField::grid, "Grid"},
    {formField::keyPlace, "Key place"},
    {formField::keyBox, "Key box"},
    {formField::keyShown, "Key"},
    {formField::samples, "Samples"},
    {formField::isosamples, "Isosamples"},
    {formField::surface, "3D surface"},
    {formField::colourBox, "Colour box"},
    {formField::lineWidth, "Line width"},
    {formField::y2Axis, "Y2 axis"},
    {formField::ticStepX, "X tick step"},
    {formField::ticStepY, "Y tick step"},
    {formField::ticStepY2, "Y2 tick step"},
    {formField::minorTicsX, "X minor ticks"},
    {formField::minorTicsY, "Y minor ticks"},
    {formField::minorTicsY2, "Y2 minor ticks"},
    {formField::formatX, "X number format"},
    {formField::formatY, "Y number format"},
    {formField::formatY2, "Y2 number format"},
    {formField::dateFormatX, "X date format"},
    {formField::rotateX, "X tick label rotation"},
    {formField::logScaleY2, "Y2 log scale"},
    {formField::y2Low, "Y2 range start"},
    {formField::y2High, "Y2 range end"},
    {formField::y2Label, "Y2 label"},
    {formField::curve, "Curve"},
    {formField::exportFile, "Export file name"},
    {formField::exportWidth, "Export width"},
    {formField::exportHeight, "Export height"},
    {formField::exportResolution, "Export resolution"},
    {formField::exportFontSize, "Export font size"},
};

} // namespace

// Returns a pointer to a string literal, which lives as long as the program, so callers neither
// free nor copy it to keep it. It is never null, which lets valueOf in the diagnostics build a
// std::string from it directly.
const char *fieldName(formField field)
{
    // A plain search from start to end is enough to find the row; if a field stood in two rows,
    // the first name would be given.
    for (const fieldWords &row : names)
        if (row.field == field)
            return row.name;
    // Reached for formField::none and for a field without a row.
    return "";
}
