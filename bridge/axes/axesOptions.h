#pragma once

#include <string>
#include <vector>

// The choices of the Axes and Key dialog, each as the text of its value:
// a word of its row in axesOptionTable, or a number written the C way.
// A new value holds gnuplot's defaults, as the table gives them.
struct axesOptions {
    axesOptions();

    std::string logScaleX;  // "off" or the base
    std::string logScaleY;
    std::string logScaleZ;
    std::string grid;       // none, major, minor
    std::string keyPlace;   // topRight, topLeft, bottomLeft, bottomRight, outsideRight, below
    std::string keyBox;     // no, yes
    std::string key;        // shown, hidden
    std::string samples;
    std::string isosamples;
    std::string surface;    // wireframe, hidden, pm3d
    std::string colourBox;  // shown, hidden
    std::string lineWidth;

    // One key=value per option, in the table's order, to keep the choices
    // across runs.
    std::vector<std::string> toStrings() const;
    // Takes every key=value whose key is known and whose value the option
    // accepts; returns the entries it refused, leaving those options as
    // they were.
    std::vector<std::string> fromStrings(const std::vector<std::string> &entries);

    bool operator==(const axesOptions &other) const;
    bool operator!=(const axesOptions &other) const { return !(*this == other); }
};
