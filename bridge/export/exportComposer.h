// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "exportFormat.h"
#include "exportRequest.h"
#include "plotSettings.h"

#include <optional>
#include <string>

// Composes an export: the plot that Plot would draw now, drawn by the
// export's terminal into a temporary file, between markers that gnuplot
// prints to its standard error, leaving gnuplot with the form's terminal
// and no output open, as after a Plot. Pure: sends and touches nothing.
class exportComposer
{
public:
    // No command lines, only diagnostics, when the form has nothing to plot.
    // inForce: as for commandComposer::plot().
    static composition compose(const plotSettings &form, const std::optional<plotSettings> &inForce,
                               const exportRequest &request, const exportFormat::driver &driver,
                               const std::string &temporary, int serial);

    // The file gnuplot writes first: hidden beside the target, so that the
    // rename into place stays on one file system.
    static std::string temporaryFor(const std::string &target, long process, int serial);
    // What gnuplot prints to its standard error before and after an export.
    static std::string beginMarker(int serial);
    static std::string doneMarker(int serial);

    // The bitmap's size in pixels (a length at its resolution, to the
    // nearest pixel, halves up).
    static int pixels(double length, exportUnit unit, int dpi);
    // The resolution the file is made for.
    static int resolutionOf(const exportRequest &request);
    // A number as gnuplot reads it, whatever the locale: at most six
    // significant digits.
    static std::string number(double value);
};
