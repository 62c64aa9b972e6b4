// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportFormat.h"

#include <algorithm>
#include <cctype>

namespace {

using unit = exportUnit;

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

const std::vector<exportFormat::row> &exportFormat::rows()
{
    // Measured on gnuplot 5.4: pngcairo and png draw 4/3 pixel per point
    // at fontscale 1 (right at 96 dpi); svg writes points as pixels;
    // pdfcairo and epscairo draw 2/3 of the asked size at their default
    // fontscale; postscript's points are points. pdfcairo draws a line of
    // width 1 half a point wide and a point of size 1 as the bitmaps do at
    // 72 dpi; png takes no pointscale. A finished PNG ends in its IEND
    // chunk, an SVG in its closing tag, PDF and epscairo's EPS in %%EOF,
    // and postscript's EPS in its trailer.
    //
    // Measured on 5.4 and 6.0 at 300 dpi against pdftoppm's page: the same
    // ink of the curve's colour (points 1.00, lines 0.94). pngcairo centres
    // a point on a pixel, so its strokes 2.08 pixels wide are one pixel
    // solid between two at 0.55, where the page has two solid; a width of
    // 3 pixels would be solid but 1.41 times the ink, and pngcairo has no
    // option that moves its strokes onto the pixels' edges.
    const double perPoint = 1.0 / 72;
    const double halfPoint = 0.5 / 72;
    static const std::vector<row> table = {
        {"PNG",
         "png",
         {unit::pixels, unit::centimetres, unit::millimetres, unit::inches},
         true,
         {{"pngcairo", "", 1.0 / nominalDpi, true, halfPoint, perPoint, false,
           " size 640,480 font ',12' fontscale 1 linewidth 1 pointscale 1", "IEND"},
          {"png", "", 1.0 / nominalDpi, true, halfPoint, perPoint, true,
           " size 640,480 font 'arial,12' fontscale 1 linewidth 1", "IEND"}}},
        {"SVG",
         "svg",
         {unit::pixels},
         false,
         {{"svg", "", 4.0 / 3.0, false, 0, 0, false, " size 600,480 font 'Arial,12' fontscale 1", "</svg>"}}},
        {"PDF",
         "pdf",
         {unit::centimetres, unit::millimetres, unit::inches},
         false,
         {{"pdfcairo", "", 0.75, false, 0, 0, false, " size 5in,3in font ',12' fontscale 0.5", "%%EOF"}}},
        {"EPS",
         "eps",
         {unit::centimetres, unit::millimetres, unit::inches},
         false,
         {{"epscairo", "", 0.75, false, 0, 0, false, " size 5in,3in font ',12' fontscale 0.5", "%%EOF"},
          {"postscript", " eps enhanced color", 1.0, false, 0, 0, false,
           " landscape monochrome size 10in,7in font 'Helvetica,14' fontscale 1", "%%Trailer"}}},
    };
    return table;
}

const std::vector<exportFormat::unitRow> &exportFormat::units()
{
    static const std::vector<unitRow> table = {
        {unit::pixels, "pixels", "", 1, 0.0, 1024, 768, 0, 16, largestPixels},
        {unit::millimetres, "mm", "cm", 0.1, 25.4, 160, 120, 1, 5, largestCentimetres * 10},
        {unit::centimetres, "cm", "cm", 1, 2.54, 16, 12, 2, 0.5, largestCentimetres},
        {unit::inches, "in", "in", 1, 1.0, 6.3, 4.72, 2, 0.2, largestCentimetres / 2.54},
    };
    return table;
}

const exportFormat::unitRow &exportFormat::unitOf(exportUnit which)
{
    for (const unitRow &row : units())
        if (row.unit == which)
            return row;
    return units().front();
}

const exportFormat::row *exportFormat::byName(std::string_view name)
{
    for (const row &format : rows())
        if (name == format.name)
            return &format;
    return nullptr;
}

const exportFormat::row *exportFormat::byFileName(std::string_view file)
{
    const std::string_view base = file.substr(file.rfind('/') + 1);
    const std::string_view::size_type dot = base.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return nullptr;
    for (const row &format : rows())
        if (sameLetters(base.substr(dot + 1), format.extension))
            return &format;
    return nullptr;
}

const exportFormat::driver *exportFormat::driverFor(const row &format, const std::vector<std::string> &terminals)
{
    if (terminals.empty())
        return &format.drivers.front();
    for (const driver &d : format.drivers)
        if (std::find(terminals.begin(), terminals.end(), d.terminal) != terminals.end())
            return &d;
    return nullptr;
}

bool exportFormat::isFinished(const driver &made, std::string_view end)
{
    if (end.size() > endingRoom)
        end = end.substr(end.size() - endingRoom);
    return end.find(made.ending) != std::string_view::npos;
}
