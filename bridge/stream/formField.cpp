// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formField.h"

const char *fieldName(formField field)
{
    switch (field) {
    case formField::none: return "";
    case formField::dataFile: return "Data file name";
    case formField::function: return "Function";
    case formField::filePlotType: return "File plot type";
    case formField::fileStyle: return "File style";
    case formField::funcPlotType: return "Function plot type";
    case formField::funcStyle: return "Function style";
    case formField::xVariable: return "X variable name";
    case formField::xStart: return "X range start";
    case formField::xEnd: return "X range end";
    case formField::yVariable: return "Y variable name";
    case formField::yStart: return "Y range start";
    case formField::yEnd: return "Y range end";
    case formField::zStart: return "Z range start";
    case formField::zEnd: return "Z range end";
    case formField::xLabel: return "X label";
    case formField::xLabelOffsetX: return "X label X offset";
    case formField::xLabelOffsetY: return "X label Y offset";
    case formField::yLabel: return "Y label";
    case formField::yLabelOffsetX: return "Y label X offset";
    case formField::yLabelOffsetY: return "Y label Y offset";
    case formField::zLabel: return "Z label";
    case formField::zLabelOffsetX: return "Z label X offset";
    case formField::zLabelOffsetY: return "Z label Y offset";
    case formField::title: return "Title";
    case formField::titleOffsetX: return "Title X offset";
    case formField::titleOffsetY: return "Title Y offset";
    case formField::terminal: return "Terminal";
    case formField::output: return "Output file name";
    case formField::horizSize: return "Horizontal size";
    case formField::vertSize: return "Vertical size";
    case formField::saveFile: return "Save file name";
    case formField::loadFile: return "Load file name";
    case formField::rawCommand: return "Raw command";
    case formField::dataSeparator: return "Data file separator";
    case formField::dataHeader: return "Data file header";
    case formField::dataColumns: return "Data file columns";
    case formField::logScaleX: return "X log scale";
    case formField::logScaleY: return "Y log scale";
    case formField::logScaleZ: return "Z log scale";
    case formField::grid: return "Grid";
    case formField::keyPlace: return "Key place";
    case formField::keyBox: return "Key box";
    case formField::keyShown: return "Key";
    case formField::samples: return "Samples";
    case formField::isosamples: return "Isosamples";
    case formField::surface: return "3D surface";
    case formField::colourBox: return "Colour box";
    case formField::lineWidth: return "Line width";
    case formField::y2Axis: return "Y2 axis";
    case formField::ticStepX: return "X tick step";
    case formField::ticStepY: return "Y tick step";
    case formField::ticStepY2: return "Y2 tick step";
    case formField::minorTicsX: return "X minor ticks";
    case formField::minorTicsY: return "Y minor ticks";
    case formField::minorTicsY2: return "Y2 minor ticks";
    case formField::formatX: return "X number format";
    case formField::formatY: return "Y number format";
    case formField::formatY2: return "Y2 number format";
    case formField::dateFormatX: return "X date format";
    case formField::rotateX: return "X tick label rotation";
    case formField::logScaleY2: return "Y2 log scale";
    case formField::y2Low: return "Y2 range start";
    case formField::y2High: return "Y2 range end";
    case formField::y2Label: return "Y2 label";
    case formField::curve: return "Curve";
    case formField::exportFile: return "Export file name";
    case formField::exportWidth: return "Export width";
    case formField::exportHeight: return "Export height";
    case formField::exportResolution: return "Export resolution";
    case formField::exportFontSize: return "Export font size";
    }
    return "";
}
