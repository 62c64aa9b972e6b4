// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridgeFixture.h"

#include "formFieldTable.h"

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
    for (const auto &[name, value] : settings) {
        if (name == "setPlotFileFlag") {
            bridge.setPlotFileFlag(std::stoi(value));
        } else if (name == "setPlotFuncFlag") {
            bridge.setPlotFuncFlag(std::stoi(value));
        } else if (name == "setSaveFilename") {
            bridge.setSaveFilename(value);
        } else if (name == "setLoadFilename") {
            bridge.setLoadFilename(value);
        } else {
            const formFieldTable::row *row = formFieldTable::findSetter(name);
            if (!row)
                throw std::invalid_argument("no bridge setter " + name);
            plotSettings s = bridge.settings();
            s.*row->member = value;
            bridge.setSettings(s);
        }
    }
}

bridgeFixture::bridgeFixture(bool withDefaults)
{
    if (withDefaults)
        bridge.setSettings(plotSettings::defaults());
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
