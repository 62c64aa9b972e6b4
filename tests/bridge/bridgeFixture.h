#pragma once

#include "capturedPipe.h"
#include "gnuBridge.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Settings given by the names of the bridge's setters, so that tables
// of cases read like the form a user filled in.
using settingList = std::vector<std::pair<std::string, std::string>>;

void applySettings(gnuBridge &bridge, const settingList &settings);

// A bridge with the main window's five starting values, writing into a
// temporary file in place of gnuplot and echoing into a string.
class bridgeFixture
{
public:
    bridgeFixture();
    bridgeFixture(const bridgeFixture &) = delete;
    bridgeFixture &operator=(const bridgeFixture &) = delete;

    std::string piped() const { return pipe.text(); }
    std::string echoed() const { return echo.str(); }

    gnuBridge bridge;

private:
    capturedPipe pipe;
    std::ostringstream echo;
};

// The seven setting lines of a plot when no label, title, output or size
// is given and the terminal is x11.
extern const char *const plainSettingLines;
