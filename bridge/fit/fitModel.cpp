// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitModel.h"

#include <algorithm>
#include <cctype>

namespace {

bool nameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Names gnuplot defines itself; Inf is 6.0's.
bool gnuplotsOwn(const std::string &name)
{
    // The constants must match whole, the families below only by their start: FIT_NDF is gnuplot's
    // by its prefix, while pixel is not taken for pi.
    static const char *const constants[] = {"pi", "NaN", "Inf"};
    for (const char *c : constants)
        if (name == c)
            return true;
    static const char *const families[] = {"GPVAL_", "MOUSE_", "FIT_", "STATS_", "ARG"};
    for (const char *prefix : families)
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

std::size_t skipBlanks(const std::string &text, std::size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Past a string constant that starts at at: single quotes take no
// escapes but a doubled quote, double quotes take backslashes.
std::size_t pastString(const std::string &text, std::size_t at)
{
    // An unclosed string runs to the end of the text. A backslash as its last character puts the
    // result one past the end, which the caller's loop test allows for.
    const char quote = text[at++];
    while (at < text.size()) {
        if (quote == '"' && text[at] == '\\') {
            at += 2;
            continue;
        }
        if (text[at] == quote) {
            if (quote == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
                at += 2;
                continue;
            }
            return at + 1;
        }
        ++at;
    }
    return at;
}

// Past a number that starts at at, its exponent and a hexadecimal form
// included, so that the e of 1e-3 is no name.
std::size_t pastNumber(const std::string &text, std::size_t at)
{
    if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
        at += 2;
        while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])))
            ++at;
        return at;
    }
    while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.'))
        ++at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // The e belongs to the number only when a digit follows, after a sign or not: 1e-3 is
        // passed whole, but in 2e the scan stops before the e, which is then read as a name.
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            at = exponent;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
                ++at;
        }
    }
    return at;
}

} // namespace

bool fitModel::isName(const std::string &text)
{
    // nameStart is asked of the first character alone, because nameChar would let a digit through
    // there.
    return !text.empty() && nameStart(text[0]) && std::all_of(text.begin(), text.end(), nameChar);
}

namespace {

// Calls found with the start, end and text of each name in the model that
// gnuplot reads as a variable, but x, gnuplot's own and the sums' dummies.
template <typename F>
void eachVariable(const std::string &model, const std::string &x, F found)
{
    std::vector<std::string> dummies;
    std::size_t at = 0;
    while (at < model.size()) {
        const char c = model[at];
        if (c == '\'' || c == '"') {
            at = pastString(model, at);
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && at + 1 < model.size() && std::isdigit(static_cast<unsigned char>(model[at + 1])))) {
            at = pastNumber(model, at);
            continue;
        }
        if (!nameStart(c)) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < model.size() && nameChar(model[end]))
            ++end;
        const std::string name = model.substr(at, end - at);
        const std::size_t next = skipBlanks(model, end);
        const std::size_t start = at;
        at = end;
        // A function, gnuplot's or the user's.
        if (next < model.size() && model[next] == '(')
            continue;
        // sum [k=1:n] ...: k is the sum's own.
        if (name == "sum" && next < model.size() && model[next] == '[') {
            std::size_t d = skipBlanks(model, next + 1);
            std::size_t dEnd = d;
            while (dEnd < model.size() && nameChar(model[dEnd]))
                ++dEnd;
            if (dEnd > d && skipBlanks(model, dEnd) < model.size() && model[skipBlanks(model, dEnd)] == '=')
                dummies.push_back(model.substr(d, dEnd - d));
            at = dEnd;
            continue;
        }
        if (name == x || gnuplotsOwn(name) || std::find(dummies.begin(), dummies.end(), name) != dummies.end())
            continue;
        found(start, end, name);
    }
}

} // namespace

std::vector<std::string> fitModel::parameters(const std::string &model, const std::string &xVariable)
{
    std::vector<std::string> found;
    eachVariable(model, xVariable.empty() ? "x" : xVariable,
                 [&found](std::size_t, std::size_t, const std::string &name) {
                     if (std::find(found.begin(), found.end(), name) == found.end())
                         found.push_back(name);
                 });
    return found;
}

std::string fitModel::renamed(const std::string &model, const std::string &xVariable,
                              const std::map<std::string, std::string> &names)
{
    std::string result;
    std::size_t copied = 0;
    eachVariable(model, xVariable.empty() ? "x" : xVariable,
                 [&](std::size_t start, std::size_t end, const std::string &name) {
                     const auto to = names.find(name);
                     if (to == names.end())
                         return;
                     result.append(model, copied, start - copied).append(to->second);
                     copied = end;
                 });
    return result.append(model, copied, std::string::npos);
}

bool fitModel::uses(const std::string &model, const std::string &variable)
{
    // "#" is no name, so every name the model reads is among these.
    const std::vector<std::string> names = parameters(model, "#");
    return std::find(names.begin(), names.end(), variable.empty() ? "x" : variable) != names.end();
}
