// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axesOptions.h"
#include "curveSpec.h"
#include "dataFileLayout.h"
#include "dataFileOptions.h"
#include "panelLayout.h"
#include "fitFigure.h"

#include <string>
#include <utility>
#include <vector>

// Everything the form says about the next plot, as the user gave it:
// texts exactly as typed, the empty text meaning "not given". A
// plotSettings made by its constructor holds nothing at all, as a new
// gnuplot holds nothing of ours; defaults() is the form as it starts.
struct plotSettings {
    // Both plot types "plot", "points" for the data file and "lines" for
    // the function, the terminal x11; everything else not given.
    static plotSettings defaults();
    // Whether a plot type's word draws in 3D ("splot"); any other word is
    // sent as the 2D plot command.
    static bool threeD(const std::string &plotType);

    std::string plotFilename;
    std::string plotFunction;
    std::string filePlotType;
    std::string fileStyleType;
    std::string funcPlotType;
    std::string funcStyleType;
    std::string xVariableName;
    std::string xRangeStart;
    std::string xRangeEnd;
    std::string yVariableName;
    std::string yRangeStart;
    std::string yRangeEnd;
    std::string zRangeStart;
    std::string zRangeEnd;
    std::string xLabel;
    std::string xLabelOffsetX;
    std::string xLabelOffsetY;
    std::string yLabel;
    std::string yLabelOffsetX;
    std::string yLabelOffsetY;
    std::string zLabel;
    std::string zLabelOffsetX;
    std::string zLabelOffsetY;
    std::string title;
    std::string titleOffsetX;
    std::string titleOffsetY;
    std::string terminal;
    std::string output;
    std::string horizSize;
    std::string vertSize;
    int plotFileFlag = 0;
    int plotFuncFlag = 0;
    dataFileOptions dataFile;
    // What the start of the data file said when it was last read.
    dataFileLayout dataLayout;
    // The file gnuplot reads instead of plotFilename: a copy of it
    // converted as its layout asks; empty for the file itself.
    std::string dataCopy;
    axesOptions axes;
    // The Curves dialog's choices for the form's own curves: one per
    // series of the data file, in order, and the function's.
    std::vector<curveLook> seriesLooks;
    // The grid that each series drawn as a heat map or contour lines finds
    // in the whole data file, in the order of seriesLooks.
    std::vector<gridLayout> seriesGrids;
    curveLook functionLook;
    // A missing value in the form's data file breaks its lines.
    bool fileBreaksAtMissing = false;
    // The curves added beside the form's, in plot order after them.
    std::vector<plotCurve> curves;
    // The Panels dialog's layout of the figure, and each curve's panel.
    panelLayout panels;
    // Variables the function uses, set before the plot line: a fit's
    // result put into the figure, whose key entry says so.
    std::vector<std::pair<std::string, double>> functionValues;
    std::string functionTitle;
    // What the fit's result adds to the fitted curve's figure.
    fitFigure fitted;
    // The colours the curves take in turn: a key of colourSets.
    std::string colourSet = "gnuplot";
    // Whether the output's folder could be written when the settings were
    // read with the files they name (outputFolder::look): gnuplot refuses
    // an output it cannot open and pours the plot into standard output.
    enum class folderAccess { writable, missing, readOnly };
    folderAccess outputAccess = folderAccess::writable;
    // The gnuplot the plot goes to holds the view, palette and contours of
    // a heat map or contour lines from its last plot, whatever raw commands
    // or a fit sent since.
    bool gridFiguresHeld = false;
};
