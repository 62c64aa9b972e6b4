// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportFormat.h"
#include "plotSettings.h"
#include "previewComposer.h"

#include <string>
#include <vector>

// A form as the main window starts it, with a function to draw.
inline plotSettings functionForm(const std::string &function)
{
    plotSettings s = plotSettings::defaults();
    s.plotFunction = function;
    s.plotFuncFlag = 1;
    return s;
}

inline const exportFormat::driver &pngDriver() { return exportFormat::byName("PNG")->drivers.front(); }

inline exportRequest pixelsOf(int width, int height)
{
    exportRequest r;
    r.width = width;
    r.height = height;
    return r;
}
