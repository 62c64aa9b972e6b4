// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitRequest.h"

#include <string>
#include <utility>
#include <vector>

// A request with the fields a test sets; the rest as a new one has them.
inline fitRequest asked(const std::string &model, const std::string &xVariable, const std::string &file,
                        const std::string &columns, bool yErrors, const std::string &xStart, const std::string &xEnd,
                        std::vector<fitRequest::parameter> parameters, int serial)
{
    fitRequest r;
    r.model = model;
    r.xVariable = xVariable;
    r.dataFile = file;
    r.columns = columns;
    r.yErrors = yErrors;
    r.xStart = xStart;
    r.xEnd = xEnd;
    r.parameters = std::move(parameters);
    r.serial = serial;
    return r;
}
