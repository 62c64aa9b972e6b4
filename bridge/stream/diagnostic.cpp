// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostic.h"

#include "terminalTable.h"

std::string diagnostic::english() const
{
    switch (what) {
    case id::lineBreak: return std::string(fieldName(field)) + " holds a line break and is left out.\n";
    case id::xVariableWithoutRange: return "X var specified, but no range given.\n";
    case id::yVariableWithoutRange: return "Y var specified, but no range given. \n";
    case id::xLabelOffsetsOnly:
        return "X label offsets given, but no X label was specified. No X label will be printed.\n";
    case id::yLabelOffsetsOnly:
        return "Y label offsets given, but no Y label was specified. No Y label will be printed.\n";
    case id::zLabelOffsetsOnly:
        return "Z label offsets given, but no Z label was specified. No Z label will be printed.\n";
    case id::titleOffsetsOnly: return "Offsets given for title, but no title given. No title will be printed.\n";
    case id::noFileToPlot: return "File option selected, but no file to plot!\n";
    case id::noFunctionToPlot: return "Function option selected, but no function to plot!\n";
    case id::nothingToPlot: return "No file or function to plot!\n\n";
    case id::fileTerminalWithoutOutput:
        return "Terminal " + text + " writes a file: choose an output file (Options, Output) to plot.\n\n";
    case id::functionPlotted: return "\n";
    case id::saving: return "\nSaving to " + text + "\n\n";
    case id::loading: return "\nLoading  " + text + "\n\n";
    case id::noRawCommand: return "No command given to plot!\n";
    case id::outputDirectoryMissing: return "The output's folder " + text + " does not exist: nothing is plotted.\n\n";
    case id::outputDirectoryReadOnly:
        return "The output's folder " + text + " cannot be written: nothing is plotted.\n\n";
    case id::functionTypeNotUsed:
        return std::string("The function's plot type is not used: beside a data file it is plotted with ") + text +
               ".\n";
    case id::logScaleRangeNotPositive:
        return "The " + text + " axis has a log scale, but " + fieldName(field) +
               " is zero or below: nothing is plotted.\n\n";
    case id::unusableOption: return std::string(fieldName(field)) + " cannot be " + text + " and is left out.\n";
    case id::gnuplotEnded: return "gnuplot ended with exit status " + text + ".\n";
    case id::commandsDropped: return text + " bytes of commands that waited for it are dropped.\n";
    case id::gnuplotRestarted:
        return "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n";
    case id::gnuplotRestartFailed: return "gnuplot could not be started again.\n";
    case id::commandRefused: return "gnuplot has too much waiting for it already; not sent: " + text + "\n";
    case id::outputDoesNotFitTerminal:
        return "The output's name does not end in " + terminalTable::extensionsOf(text, " or ") +
               ", the files terminal " + text + " writes; it is plotted as asked.\n";
    case id::histogramOfText:
        return "Nothing is sent: the histogram of " + text + " needs numbers, and that column holds text.\n";
    case id::boxPlotOfText:
        return "Nothing is sent: the box plot of " + text + " needs numbers, and that column holds text.\n";
    case id::barsWithoutLabels:
        return "Nothing is sent: the bar chart of " + text +
               " has no column of labels; choose one in its style options.\n";
    case id::barErrorsOnStacked:
        return "Nothing is sent: the bar chart of " + text +
               " stacks its bars, and gnuplot draws error bars on clustered bars only; choose clustered bars or no error column.\n";
    case id::bandWithoutEdges:
        return "Nothing is sent: the filled band of " + text +
               " needs its edges, as Y error columns: low:high, or one column of deltas around Y.\n";
    case id::gridWithoutBlankLines:
        return "Nothing is sent: the heat map or contour lines of " + text +
               " need a grid, and its x y z rows have no blank line after each row of the grid; for a matrix of Z "
               "values, choose Read as a matrix: in Options > Data File for the form's file, in the style options "
               "for an added one.\n";
    case id::gridRowsUnequal:
        return "Nothing is sent: the heat map or contour lines need every row of the grid to hold as many points as "
               "the first, and the row from " +
               text + " does not.\n";
    case id::gridWithoutNumbers:
        return "Nothing is sent: the heat map or contour lines need numbers in their x, y and z columns, and " + text +
               " lacks one.\n";
    case id::gridFigureBeside:
        return "Nothing is sent: the heat map or contour lines of " + text +
               " are drawn seen from above, which no other curve in their panel can share (a series or function "
               "drawn otherwise, a 2D curve, a 3D surface); draw them alone, or give them a panel of their own: a "
               "layout in Options > Panels, and their panel in the Curves dialog's Panel field.\n";
    case id::histogramOfDates:
        return "Nothing is sent: the histogram of " + text +
               " counts numbers along X, and the plot reads dates and times there or the column holds them.\n";
    case id::barsOnTimeAxis:
        return "Nothing is sent: the bar chart of " + text +
               " puts its labels along X, and the plot reads dates and times there.\n";
    case id::figureWithoutValues: return "Nothing is sent: " + text + " holds no numbers to draw.\n";
    case id::figureOnlyIn2D:
        return "Nothing is sent: the figure of " + text + " is drawn in 2D plots only; choose 2D for it.\n";
    case id::gridFigureBesideFreePanel:
        return "Nothing is sent: a heat map or contour lines are drawn seen from above, which no other curve in "
               "their panel can share; panel " +
               text + " is free: choose it for them, or for the other curves, in the Curves dialog's Panel field.\n";
    case id::stopped: return "Stopped.\n";
    case id::markerRejected:
        return "gnuplot did not take Tabor's line that asks it to say when it is done; something sent before left it "
               "reading another way. Tabor no longer waits for it.\n";
    case id::waitingPlotReplaced: return "The Plot that waited for gnuplot is replaced by this one.\n";
    case id::rawPlotWouldPour:
        return "Terminal " + text +
               " would pour its plot into standard output: no output file is open since the "
               "last Plot. Not sent; Plot again, or set the output in the same raw command.\n";
    case id::curvesOnlyIn2D: return "The added curves are left out: they are drawn in 2D plots only.\n";
    case id::curveDatesDiffer:
        return "The file " + text +
               " is left out: its X column holds dates and times where the plot's X "
               "axis holds numbers, or the other way round.\n";
    case id::curveDecimalComma:
        return "The file " + text +
               " is left out: it writes numbers with a decimal comma, and the plot's "
               "separator is the comma.\n";
    case id::dataFileConverted:
        return "The data file's lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as "
               "one line: its copy with line feeds is plotted, " +
               text + ", removed when Tabor ends.\n";
    case id::dataFileMixedDates:
        return "A column of the data file holds dates in more than one form, which no one time format reads, "
               "as on line " +
               text + "; it is taken as text.\n";
    case id::dataFileNotConverted:
        return text + "'s lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one "
                      "line; it is larger than 64 MiB or no copy could be written, and is plotted as it is.\n";
    case id::dataFileReadAsLatin1:
        return text + " is not written in UTF-8: its text is read as Latin-1 (Windows-1252) and drawn from a copy "
                      "in UTF-8, removed when Tabor ends.\n";
    case id::dataFileLatin1NotConverted:
        return text + " is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB or no copy "
                      "in UTF-8 could be written, and is plotted as it is: its text beyond ASCII may be drawn wrong.\n";
    }
    return std::string();
}

bool diagnostic::isComplaint() const
{
    return what != id::functionPlotted && what != id::saving && what != id::loading && what != id::stopped &&
           what != id::waitingPlotReplaced && what != id::dataFileConverted && what != id::dataFileReadAsLatin1;
}
