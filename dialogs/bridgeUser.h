// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class gnuBridge;

// What an option dialog keeps of the bridge it stores its result in: the
// creator hands it over before running the dialog, and keeps it alive.
class bridgeUser
{
public:
    void setGnuBridge(gnuBridge *target) { bridge = target; }

protected:
    gnuBridge *bridge = nullptr;
};
