#include "bridgeFixture.h"

#include <map>
#include <stdexcept>

const char *const plainSettingLines = "set xlabel\n"
                                      "set ylabel\n"
                                      "set zlabel\n"
                                      "set output\n"
                                      "set terminal x11\n"
                                      "set size \n"
                                      "set title\n";

void applySettings(gnuBridge &bridge, const settingList &settings)
{
    using setter = void (gnuBridge::*)(std::string);
    // The setters in this table take one std::string, so one member pointer type fits them; the
    // two flag setters take a number and are handled in the loop.
    static const std::map<std::string, setter> setters = {
        {"setSaveFilename", &gnuBridge::setSaveFilename},
        {"setLoadFilename", &gnuBridge::setLoadFilename},
        {"setPlotFilename", &gnuBridge::setPlotFilename},
        {"setPlotFunction", &gnuBridge::setPlotFunction},
        {"setFilePlotType", &gnuBridge::setFilePlotType},
        {"setFileStyleType", &gnuBridge::setFileStyleType},
        {"setFuncPlotType", &gnuBridge::setFuncPlotType},
        {"setFuncStyleType", &gnuBridge::setFuncStyleType},
        {"setXVariableName", &gnuBridge::setXVariableName},
        {"setXRangeStart", &gnuBridge::setXRangeStart},
        {"setXRangeEnd", &gnuBridge::setXRangeEnd},
        {"setYVariableName", &gnuBridge::setYVariableName},
        {"setYRangeStart", &gnuBridge::setYRangeStart},
        {"setYRangeEnd", &gnuBridge::setYRangeEnd},
        {"setZRangeStart", &gnuBridge::setZRangeStart},
        {"setZRangeEnd", &gnuBridge::setZRangeEnd},
        {"setXLabel", &gnuBridge::setXLabel},
        {"setXLabelOffsetX", &gnuBridge::setXLabelOffsetX},
        {"setXLabelOffsetY", &gnuBridge::setXLabelOffsetY},
        {"setYLabel", &gnuBridge::setYLabel},
        {"setYLabelOffsetX", &gnuBridge::setYLabelOffsetX},
        {"setYLabelOffsetY", &gnuBridge::setYLabelOffsetY},
        {"setZLabel", &gnuBridge::setZLabel},
        {"setZLabelOffsetX", &gnuBridge::setZLabelOffsetX},
        {"setZLabelOffsetY", &gnuBridge::setZLabelOffsetY},
        {"setTitle", &gnuBridge::setTitle},
        {"setTitleOffsetX", &gnuBridge::setTitleOffsetX},
        {"setTitleOffsetY", &gnuBridge::setTitleOffsetY},
        {"setTerminal", &gnuBridge::setTerminal},
        {"setOutput", &gnuBridge::setOutput},
        {"setHorizSize", &gnuBridge::setHorizSize},
        {"setVertSize", &gnuBridge::setVertSize},
    };
    // Pairs are applied in list order, so a name given twice ends with its later value.
    for (const auto &[name, value] : settings) {
        if (name == "setPlotFileFlag") {
            bridge.setPlotFileFlag(std::stoi(value));
        } else if (name == "setPlotFuncFlag") {
            bridge.setPlotFuncFlag(std::stoi(value));
        } else {
            // A misspelt name in a case table throws here instead of leaving a setting out
            // unnoticed.
            const auto found = setters.find(name);
            if (found == setters.end())
                throw std::invalid_argument("no bridge setter " + name);
            (bridge.*(found->second))(value);
        }
    }
}

bridgeFixture::bridgeFixture(bool withDefaults)
{
    if (withDefaults) {
        bridge.setFilePlotType("plot");
        bridge.setFuncPlotType("plot");
        bridge.setFileStyleType("points");
        bridge.setFuncStyleType("lines");
        bridge.setTerminal("x11");
    }
    bridge.setEchoStream(echo);
    bridge.openGnuPipe();
}

std::string bridgeFixture::piped()
{
    // Flush before asking written(), since that count is what receivedAtLeast waits for. The text
    // covers the whole session, so two plots in a row give both.
    bridge.connection().flush(10000);
    return gnuplot.receivedAtLeast(bridge.connection().written());
}
