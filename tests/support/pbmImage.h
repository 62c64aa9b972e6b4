// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A binary PBM (P4) file as gnuplot's pbm terminal writes it.
class pbmImage
{
public:
    explicit pbmImage(const std::string &path);

    bool valid() const { return isValid; }
    int width() const { return w; }
    int height() const { return h; }
    // Black pixels: what gnuplot drew.
    long inkedPixels() const { return inked; }

private:
    bool isValid = false;
    int w = 0;
    int h = 0;
    long inked = 0;
};
