// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Fit window's model and start values ("name=value;..."), and the
// fitted curve that Use in Plot made the form's function, with its values.
struct fitState {
    QString model;
    QString starts;
    QString curve;
    QString values;
};
