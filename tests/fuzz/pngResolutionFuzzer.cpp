// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG's resolution chunk set in any file, and in valid PNGs made of
// any chunks: the result of a valid PNG is a valid PNG (signature, header
// first, end last, every chunk's CRC, one pHYs before the image data)
// holding the same chunks besides pHYs, so the image data unchanged, and
// declaring the resolution asked for.
#include "exportFormat.h"
#include "fuzzProperty.h"
#include "pngResolution.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace {

// Writes PNGs from chunk lists and reads them back with a strict parser of its own, by which the
// results of pngResolution are judged. The input is used twice: as a raw file, which counts as a
// PNG only if chunksOf accepts it, and as the choices that build a valid chunk list. Both ways
// lead to marksItRight, which needs a list that chunksOf accepts once pngOf has written it.
const std::string signature("\x89PNG\r\n\x1a\n", 8);

struct chunk {
    std::string type;
    std::string data;
    bool operator==(const chunk &other) const { return type == other.type && data == other.data; }
};

std::uint32_t crcOf(const std::string &bytes)
{
    return std::uint32_t(crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size())));
}

// Four bytes must stand from at on, as nothing is checked here. The cast keeps a byte of 0x80 or
// more from being sign-extended over the higher bits; 00 00 01 02 gives 258.
std::uint32_t bigEndian(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string bigEndian(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngOf(const std::vector<chunk> &chunks)
{
    std::string png = signature;
    for (const chunk &c : chunks)
        png += bigEndian(std::uint32_t(c.data.size())) + c.type + c.data + bigEndian(crcOf(c.type + c.data));
    return png;
}

// The chunks of a valid PNG; nothing when png is not one.
std::optional<std::vector<chunk>> chunksOf(const std::string &png)
{
    if (png.compare(0, 8, signature) != 0)
        return std::nullopt;
    std::vector<chunk> chunks;
    std::size_t at = 8;
    bool imageSeen = false, imageEnded = false, resolutionSeen = false;
    while (chunks.empty() || chunks.back().type != "IEND") {
        // Length, type and CRC take 12 bytes even around empty data. at is never past the end
        // here, so the subtraction cannot wrap.
        if (png.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = bigEndian(png, at);
        // With 30 bytes left a length of 20 is refused, since only 18 remain for data. The cap
        // also keeps the 32-bit sum 12 + length below from wrapping.
        if (length > 0x7fffffffu || png.size() - at - 12 < length)
            return std::nullopt;
        chunk c{png.substr(at + 4, 4), png.substr(at + 8, length)};
        for (char letter : c.type)
            if (!std::isalpha(static_cast<unsigned char>(letter)))
                return std::nullopt;
        if (bigEndian(png, at + 8 + length) != crcOf(c.type + c.data))
            return std::nullopt;
        // The first comparison refuses both a first chunk that is not IHDR and an IHDR further on.
        if ((chunks.empty() != (c.type == "IHDR")) || (c.type == "IHDR" && length != 13) ||
            (c.type == "IEND" && length != 0))
            return std::nullopt;
        const bool image = c.type == "IDAT";
        if (image && imageEnded)
            return std::nullopt;
        // IDAT, tEXt, IDAT is refused: the tEXt sets imageEnded, and the second IDAT then finds it
        // set.
        imageEnded = imageEnded || (imageSeen && !image);
        imageSeen = imageSeen || image;
        if (c.type == "pHYs" && (resolutionSeen || imageSeen))
            return std::nullopt;
        resolutionSeen = resolutionSeen || c.type == "pHYs";
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    if (at != png.size() || !imageSeen)
        return std::nullopt;
    return chunks;
}

std::vector<chunk> withoutResolution(std::vector<chunk> chunks)
{
    chunks.erase(std::remove_if(chunks.begin(), chunks.end(), [](const chunk &c) { return c.type == "pHYs"; }),
                 chunks.end());
    return chunks;
}

void marksItRight(const std::vector<chunk> &before, int dpi)
{
    const std::string marked = pngResolution::withResolution(pngOf(before), dpi);
    const std::optional<std::vector<chunk>> after = chunksOf(marked);
    holds(after.has_value(), "a valid PNG stays a valid PNG");
    holds(withoutResolution(*after) == withoutResolution(before), "every chunk but pHYs is kept as it was");
    holds((*after)[1].type == "pHYs" && (*after)[1].data.size() == 9 && (*after)[1].data[8] == '\x01' &&
              bigEndian((*after)[1].data, 0) == bigEndian((*after)[1].data, 4),
          "one pHYs in dots per metre follows the header");
    // The chunk holds whole dots per metre, each worth 0.0254 dpi, so rounding costs at most half
    // of that: 300 dpi is 11811.02, stored as 11811 and read as 299.9994.
    holds(std::fabs(pngResolution::resolutionOf(marked) - dpi) <= 0.0254 / 2, "the resolution asked for is declared");
}

// Chunks that may stand before the image data, and those that may follow it.
const char *const beforeImage[] = {"pHYs", "gAMA", "bKGD", "tEXt", "tIME", "zTXt", "sRGB", "iCCP"};
const char *const afterImage[] = {"tEXt", "tIME", "zTXt"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int dpi = in.ConsumeIntegralInRange(exportFormat::smallestDpi, exportFormat::largestDpi);
    const std::string raw = in.ConsumeRemainingBytesAsString();
    pngResolution::resolutionOf(raw);
    const std::string rawMarked = pngResolution::withResolution(raw, dpi);
    if (const auto chunks = chunksOf(raw))
        marksItRight(*chunks, dpi);
    else
        pngResolution::resolutionOf(rawMarked);

    // The same bytes as the chunks of a valid PNG.
    FuzzedDataProvider parts(data, size);
    std::vector<chunk> chunks = {{"IHDR", parts.ConsumeBytesAsString(13)}};
    // Input of fewer than 13 bytes gives a short header, which chunksOf would refuse; zeros fill
    // it up.
    chunks.front().data.resize(13);
    bool resolutionSeen = false;
    int stage = 0; // before, among and after the image data
    while (parts.remaining_bytes() > 0) {
        // The stage can only rise: a 0 drawn at stage 1 counts as 1, which keeps the IDAT chunks
        // together.
        const int next = std::max(stage, parts.ConsumeIntegralInRange(0, 2));
        std::string type = next == 1   ? "IDAT"
                           : next == 0 ? parts.PickValueInArray(beforeImage)
                                       : parts.PickValueInArray(afterImage);
        if (type == "pHYs" && resolutionSeen)
            continue;
        // A jump from stage 0 to 2 would leave out the image data, so an empty IDAT goes between.
        if (next == 2 && stage == 0)
            chunks.push_back({"IDAT", ""});
        resolutionSeen = resolutionSeen || type == "pHYs";
        stage = next;
        chunks.push_back({type, parts.ConsumeRandomLengthString()});
    }
    if (stage == 0)
        chunks.push_back({"IDAT", ""});
    chunks.push_back({"IEND", ""});
    // Checked first, so that a slip in this generator is not taken for one in pngResolution.
    holds(chunksOf(pngOf(chunks)).has_value(), "the PNG made of the input is valid");
    marksItRight(chunks, dpi);
    return 0;
}
