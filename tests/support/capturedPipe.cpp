// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturedPipe.h"

capturedPipe::capturedPipe() : file(std::tmpfile()) {}

capturedPipe::~capturedPipe() { std::fclose(file); }

std::string capturedPipe::text() const
{
    std::rewind(file);
    std::string content;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, n);
    // Writing goes on at the end.
    std::fseek(file, 0, SEEK_END);
    return content;
}
