// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workMarkers.h"

namespace {

const std::string guard = "\n#s\n";

std::string markerLine(const std::string &text)
{
    // The texts hold no quote; printerr reaches standard error whatever
    // print file a raw command chose.
    return "printerr '" + text + "'\n";
}

} // namespace

std::string workMarkers::after(int serial) { return guard + markerLine(doneText(serial)); }

std::string workMarkers::afterStop(int serial) { return guard + markerLine(stoppedText(serial)); }

std::string workMarkers::doneText(int serial) { return std::string(prefix) + "done " + std::to_string(serial); }

std::string workMarkers::stoppedText(int serial) { return std::string(prefix) + "stopped " + std::to_string(serial); }

bool workMarkers::isMarkerLine(const std::string &line)
{
    const std::string start = std::string("printerr '") + prefix;
    return line.compare(0, start.size(), start) == 0;
}
