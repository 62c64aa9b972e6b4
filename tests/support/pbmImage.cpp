// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pbmImage.h"

#include <fstream>
#include <iterator>

// Reads the whole file and counts its set bits; isValid stays false unless header and size both
// fit.
pbmImage::pbmImage(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic >> w >> h;
    in.get();
    if (!in || magic != "P4" || w <= 0 || h <= 0)
        return;
    const std::string bits((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rows are padded to whole bytes: a width of 10 takes 2 bytes.
    const size_t rowBytes = (w + 7) / 8;
    if (bits.size() != rowBytes * h)
        return;
    for (unsigned char byte : bits)
        inked += __builtin_popcount(byte);
    isValid = true;
}
