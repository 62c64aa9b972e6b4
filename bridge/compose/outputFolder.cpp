// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputFolder.h"

#include "gnuplotString.h"

#include <unistd.h>

// Splits the output name as text and then asks the system about the result: look() hands the
// folder from of() to access(), so a name without a slash is judged by the current folder.
std::string outputFolder::of(const std::string &output)
{
    const std::string file = gnuplotString::asFile(output, "|");
    const std::string::size_type slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

plotSettings::folderAccess outputFolder::look(const std::string &output)
{
    if (output.empty())
        return plotSettings::folderAccess::writable;
    const std::string folder = of(output);
    if (access(folder.c_str(), F_OK) != 0)
        return plotSettings::folderAccess::missing;
    // Creating a file in a folder takes search permission as well as write.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return plotSettings::folderAccess::readOnly;
    return plotSettings::folderAccess::writable;
}
