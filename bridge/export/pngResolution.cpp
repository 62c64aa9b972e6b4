// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngResolution.h"

#include <cmath>
#include <cstdint>

namespace {

// Splices a new pHYs chunk in after the PNG's header and copies the rest without the old ones, or
// reads the declared resolution back. Both ways check with isPng first, since the fixed offsets
// and the walk over the chunks count on a whole header.
const std::string signature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t headerEnd = 8 + 4 + 4 + 13 + 4; // signature and IHDR

std::uint32_t bigEndian(const std::string &bytes, std::size_t at)
{
    // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes already read.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void putBigEndian(std::string &bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xff);
}

std::uint32_t crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

bool isPng(const std::string &png)
{
    return png.size() >= headerEnd && png.compare(0, 8, signature) == 0 && png.compare(12, 4, "IHDR") == 0;
}

// Calls seen(type, start, size of the whole chunk) for every chunk after
// the header, while the chunks are whole.
template <class Visitor>
void eachChunk(const std::string &png, Visitor seen)
{
    std::size_t at = headerEnd;
    while (at + 12 <= png.size()) {
        // Length, type and CRC take 12 bytes besides the data, so a pHYs chunk with its 9 bytes of
        // data is 21 long.
        const std::size_t size = 12 + std::size_t(bigEndian(png, at));
        if (size > png.size() - at)
            return;
        seen(png.substr(at + 4, 4), at, size);
        at += size;
    }
}

} // namespace

std::string pngResolution::withResolution(const std::string &png, int dpi)
{
    if (!isPng(png))
        return std::string();
    // PNG counts pixels per metre in whole numbers: 96 dpi is 3779.53, stored as 3780 and read
    // back as 96.012.
    const auto perMetre = std::uint32_t(std::lround(dpi / 0.0254));
    std::string chunk = "pHYs";
    putBigEndian(chunk, perMetre);
    putBigEndian(chunk, perMetre);
    chunk += '\x01'; // the unit is the metre
    std::string result = png.substr(0, headerEnd);
    putBigEndian(result, 9);
    result += chunk;
    // The CRC covers the type and the data but not the length, which is why chunk is built apart
    // from it.
    putBigEndian(result, crc32(chunk));
    std::size_t copied = headerEnd;
    eachChunk(png, [&](const std::string &type, std::size_t start, std::size_t size) {
        if (type == "pHYs") {
            result += png.substr(copied, start - copied);
            copied = start + size;
        }
    });
    // Whatever follows the last whole chunk is copied too, even when the walk stopped early.
    return result + png.substr(copied);
}

double pngResolution::resolutionOf(const std::string &png)
{
    double dpi = 0;
    if (!isPng(png))
        return dpi;
    eachChunk(png, [&](const std::string &type, std::size_t start, std::size_t size) {
        if (type == "pHYs" && size == 21 && png[start + 16] == '\x01')
            dpi = bigEndian(png, start + 8) * 0.0254;
    });
    return dpi;
}
