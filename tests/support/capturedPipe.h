// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

// A temporary file that stands where the pipe to gnuplot would be; the
// bridge flushes every line, so text() always holds all that was written.
class capturedPipe
{
public:
    capturedPipe();
    ~capturedPipe();
    capturedPipe(const capturedPipe &) = delete;
    capturedPipe &operator=(const capturedPipe &) = delete;

    FILE *stream() const { return file; }
    std::string text() const;

private:
    FILE *file;
};
