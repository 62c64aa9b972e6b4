// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formField.h"

#include <string>

// Something Tabor itself has to say about the settings or about gnuplot,
// as an id with its arguments, so that each place that shows it can word
// it its way (the echo in English, the window in the user's language).
struct diagnostic {
    enum class id {
        lineBreak, // field: left out because it holds a line break
        xVariableWithoutRange,
        yVariableWithoutRange,
        xLabelOffsetsOnly,
        yLabelOffsetsOnly,
        zLabelOffsetsOnly,
        titleOffsetsOnly,
        noFileToPlot,
        noFunctionToPlot,
        nothingToPlot,
        fileTerminalWithoutOutput, // text: the terminal's word
        functionPlotted,
        saving,  // text: the file name
        loading, // text: the file name
        noRawCommand,
        outputDirectoryMissing,   // text: the directory
        outputDirectoryReadOnly,  // text: the directory
        functionTypeNotUsed,      // text: the file's command word
        logScaleRangeNotPositive, // field: the bound; text: the axis, x, y or z
        unusableOption,           // field: the option; text: its value
        gnuplotEnded,             // text: its exit status
        commandsDropped,          // text: how many bytes
        gnuplotRestarted,
        gnuplotRestartFailed,
        commandRefused,             // text: the command, shortened
        outputDoesNotFitTerminal,   // text: the terminal's word
        rawPlotWouldPour,           // text: the terminal's word
        curvesOnlyIn2D,             // the added curves beside a 3D plot
        curveDatesDiffer,           // text: the added file
        curveDecimalComma,          // text: the added file
        dataFileConverted,          // text: the copy that is plotted
        dataFileNotConverted,       // text: the data file
        dataFileReadAsLatin1,       // text: the data file
        dataFileLatin1NotConverted, // text: the data file
        dataFileMixedDates,         // text: the line's number and the line
        histogramOfText,            // text: the curve (its column and file, or its file)
        boxPlotOfText,              // text: the curve (its column and file, or its file)
        barsWithoutLabels,          // text: the curve (its column and file, or its file)
        barErrorsOnStacked,         // text: the curve (its column and file, or its file)
        bandWithoutEdges,           // text: the curve (its column and file, or its file)
        gridWithoutBlankLines,      // text: the curve's file
        gridRowsUnequal,            // text: the line and the file
        gridWithoutNumbers,         // text: the line and the file
        gridFigureBeside,           // text: the curve's file
        histogramOfDates,           // text: the curve (its column and file)
        barsOnTimeAxis,             // text: the curve (its file)
        figureWithoutValues,        // text: the curve (its column and file)
        figureOnlyIn2D,             // text: the curve (its file)
        gridFigureBesideFreePanel,  // text: the free panel's number
        stopped,
        markerRejected,
        waitingPlotReplaced,
    };

    id what;
    formField field = formField::none;
    std::string text;

    // In the words of the standard output echo.
    std::string english() const;
    // False for what only tells what was done (a save, a load, the blank
    // line after a function plot, a data file plotted from its copy).
    bool isComplaint() const;
};
