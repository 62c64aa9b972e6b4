#pragma once

// The parts of the form (fields, menu choices, dialogs) that text sent to
// gnuplot comes from.
enum class formField {
    none,
    dataFile,
    function,
    filePlotType,
    fileStyle,
    funcPlotType,
    funcStyle,
    xVariable,
    xStart,
    xEnd,
    yVariable,
    yStart,
    yEnd,
    zStart,
    zEnd,
    xLabel,
    xLabelOffsetX,
    xLabelOffsetY,
    yLabel,
    yLabelOffsetX,
    yLabelOffsetY,
    zLabel,
    zLabelOffsetX,
    zLabelOffsetY,
    title,
    titleOffsetX,
    titleOffsetY,
    terminal,
    output,
    horizSize,
    vertSize,
    saveFile,
    loadFile,
    rawCommand,
    exportFile,
    exportWidth,
    exportHeight,
    exportResolution,
    exportFontSize,
};

// The name a diagnostic gives the field ("X label X offset").
const char *fieldName(formField field);
