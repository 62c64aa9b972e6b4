// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileHead.h"
#include "dataFileLayout.h"
#include "dataFileOptions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads the start of a data file as gnuplot will read it: its line ends
// and comment marks, the separator, a preamble and a header line, a
// decimal comma and what each column holds, dates with their format.
// Only the choices' separator, header, decimal sign and date order are
// used; detect leaves them to the file.
class dataFileSniffer
{
public:
    // Nothing beyond this much of a file is ever read.
    static constexpr std::size_t readLimit = 64 * 1024;
    // How many data rows the layout keeps for a preview.
    static constexpr std::size_t previewRows = 20;

    static dataFileLayout sniffFile(const std::string &path, const dataFileOptions &choices = {});
    // The layout of a start read before, readLimit + 1 bytes of it.
    static dataFileLayout sniffHead(const dataFileHead &head, const dataFileOptions &choices = {});
    // head is the start of a file, all of it when complete; only its
    // first readLimit bytes count.
    static dataFileLayout sniff(std::string_view head, bool complete, const dataFileOptions &choices = {});

    // One line's fields as gnuplot splits them: blanks between fields, or
    // the separator; a field in double quotes may hold either.
    static std::vector<std::string> split(std::string_view line, dataFileLayout::separator by);
    // gnuplot reads a field as a number when it starts with one:
    // "48.86°" is 48.86, "1891-1900" is 1891, "Info" is infinity.
    static bool isNumber(std::string_view field);
};
