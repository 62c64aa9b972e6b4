// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export requests that both the composition tests and the real
// gnuplot's tests take, each with the terminal line it makes.
#include "exportComposer.h"

#include <ostream>
#include <string>

inline const exportFormat::driver &driverNamed(const char *format, const char *terminal)
{
    return *exportFormat::driverFor(*exportFormat::byName(format), {terminal});
}

struct terminalCase {
    const char *name;
    exportRequest request;
    const char *terminal;
    std::string line;
    // The size a clause that draws points gets on the plot line, from a
    // terminal that takes no pointscale.
    std::string points;
    // What sets back, after the plot, what the export set.
    std::string restoring;
};

inline void PrintTo(const terminalCase &c, std::ostream *os) { *os << c.name; }

inline exportRequest asked(const char *format, double width, double height, exportUnit unit, int dpi = 96)
{
    exportRequest r;
    r.file = "/d/t";
    r.format = format;
    r.width = width;
    r.height = height;
    r.unit = unit;
    r.dpi = dpi;
    return r;
}

// Lines half a point wide and points of size 1 at 72 dpi, as pdfcairo draws them.
inline const terminalCase terminalCases[] = {
    // 9 cm at 300 dpi is 1062.99 pixels, 6 cm 708.66: to the nearest.
    {"pngJournalFigure", asked("PNG", 9, 6, exportUnit::centimetres, 300), "pngcairo",
     "set terminal pngcairo size 1063,709 font ',10' fontscale 3.125 linewidth 2.08333 pointscale 4.16667\n", "",
     "set terminal pngcairo size 640,480 font ',12' fontscale 1 linewidth 1 pointscale 1\n"},
    {"pngInInches", asked("PNG", 4, 3, exportUnit::inches, 150), "pngcairo",
     "set terminal pngcairo size 600,450 font ',10' fontscale 1.5625 linewidth 1.04167 pointscale 2.08333\n", "",
     "set terminal pngcairo size 640,480 font ',12' fontscale 1 linewidth 1 pointscale 1\n"},
    {"pngInPixelsIsAtNominalResolution", asked("PNG", 1024, 768, exportUnit::pixels, 600), "pngcairo",
     "set terminal pngcairo size 1024,768 font ',10' fontscale 1 linewidth 0.666667 pointscale 1.33333\n", "",
     "set terminal pngcairo size 640,480 font ',12' fontscale 1 linewidth 1 pointscale 1\n"},
    {"pngWithoutCairo", asked("PNG", 9, 6, exportUnit::centimetres, 300), "png",
     "set terminal png size 1063,709 font ',10' fontscale 3.125 linewidth 2.08333\n", " ps 4.16667",
     "set terminal png size 640,480 font 'arial,12' fontscale 1 linewidth 1\n"},
    {"pngWithoutCairoInPixels", asked("PNG", 1024, 768, exportUnit::pixels), "png",
     "set terminal png size 1024,768 font ',10' fontscale 1 linewidth 0.666667\n", " ps 1.33333",
     "set terminal png size 640,480 font 'arial,12' fontscale 1 linewidth 1\n"},
    {"svgInPixels", asked("SVG", 800, 600, exportUnit::pixels), "svg",
     "set terminal svg size 800,600 font ',10' fontscale 1.33333\n", "",
     "set terminal svg size 600,480 font 'Arial,12' fontscale 1\n"},
    {"pdfInCentimetres", asked("PDF", 16, 12, exportUnit::centimetres), "pdfcairo",
     "set terminal pdfcairo size 16cm,12cm font ',10' fontscale 0.75\n", "",
     "set terminal pdfcairo size 5in,3in font ',12' fontscale 0.5\n"},
    // gnuplot takes no mm: they go as centimetres.
    {"pdfInMillimetres", asked("PDF", 85, 60, exportUnit::millimetres), "pdfcairo",
     "set terminal pdfcairo size 8.5cm,6cm font ',10' fontscale 0.75\n", "",
     "set terminal pdfcairo size 5in,3in font ',12' fontscale 0.5\n"},
    {"epsInMillimetres", asked("EPS", 170, 112.5, exportUnit::millimetres), "postscript",
     "set terminal postscript eps enhanced color size 17cm,11.25cm font ',10' fontscale 1\n", "",
     "set terminal postscript landscape monochrome size 10in,7in font 'Helvetica,14' fontscale 1\n"},
    // 85 mm at 300 dpi is 1003.94 pixels.
    {"pngInMillimetres", asked("PNG", 85, 60, exportUnit::millimetres, 300), "pngcairo",
     "set terminal pngcairo size 1004,709 font ',10' fontscale 3.125 linewidth 2.08333 pointscale 4.16667\n", "",
     "set terminal pngcairo size 640,480 font ',12' fontscale 1 linewidth 1 pointscale 1\n"},
    {"epsInInches", asked("EPS", 6.3, 4.72, exportUnit::inches), "epscairo",
     "set terminal epscairo size 6.3in,4.72in font ',10' fontscale 0.75\n", "",
     "set terminal epscairo size 5in,3in font ',12' fontscale 0.5\n"},
    {"epsWithoutCairo", asked("EPS", 16, 12, exportUnit::centimetres), "postscript",
     "set terminal postscript eps enhanced color size 16cm,12cm font ',10' fontscale 1\n", "",
     "set terminal postscript landscape monochrome size 10in,7in font 'Helvetica,14' fontscale 1\n"},
};
