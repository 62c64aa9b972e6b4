// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// What a model in gnuplot's syntax asks to be fitted: every name in it
// that gnuplot would read as a variable, but the X variable, gnuplot's
// own constants and variables, and the dummies of sum, in the order of
// their first appearance.
class fitModel
{
public:
    // An empty xVariable is gnuplot's default, x.
    static std::vector<std::string> parameters(const std::string &model, const std::string &xVariable);
    // The model with the variables among names' keys renamed to their
    // values, everything else as it was.
    static std::string renamed(const std::string &model, const std::string &xVariable,
                               const std::map<std::string, std::string> &names);
    // Whether the model reads the variable of that name (empty is x).
    static bool uses(const std::string &model, const std::string &variable);
    // A name gnuplot takes as a variable: a letter or underscore, then
    // letters, digits and underscores.
    static bool isName(const std::string &text);
};
