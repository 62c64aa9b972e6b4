// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A fitted parameter with its standard error as the figure writes it,
// with the digits the error supports: "a = 3984 ± 22" (two digits of the
// error), or "a = 3.98(2)×10³" (its first digit in parentheses).
class fitResultText
{
public:
    enum class notation { plusMinus, parentheses };
    static std::string line(const std::string &name, double value, double error, notation how);
};
