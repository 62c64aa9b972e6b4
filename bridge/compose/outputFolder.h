// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plotSettings.h"

#include <string>

// The folder gnuplot writes an output file into, and whether it can: the
// bridge looks before it composes a Plot, so that composing reads nothing
// from the disk.
class outputFolder
{
public:
    // The folder of the output named as typed, as gnuplot opens it.
    static std::string of(const std::string &output);
    // How that folder stands now; writable when no output is named.
    static plotSettings::folderAccess look(const std::string &output);
};
