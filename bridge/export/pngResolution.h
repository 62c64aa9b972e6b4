// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The resolution a PNG file declares (its pHYs chunk), set without
// touching its pixels: the image data stays byte for byte.
class pngResolution
{
public:
    // The PNG with a pHYs chunk of dpi right after its header, in place of
    // any it had; empty when png is not a PNG.
    static std::string withResolution(const std::string &png, int dpi);
    // The dots per inch that the pHYs chunk declares; 0 when there is none.
    static double resolutionOf(const std::string &png);
};
