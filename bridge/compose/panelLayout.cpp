// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelLayout.h"

#include <algorithm>

namespace {

// More curves than this choose no panel of their own.
constexpr std::size_t mostChoices = 1000;

bool toFlag(const std::string &value, bool &flag)
{
    if (value != "0" && value != "1")
        return false;
    flag = value == "1";
    return true;
}

// "1,0,2": a panel from 0 to 4 a curve.
bool toPanels(const std::string &value, std::vector<int> &panels)
{
    panels.clear();
    // An empty value is a valid empty list: text() writes "curves=" with nothing after it when no
    // place has a choice.
    if (value.empty())
        return true;
    std::string::size_type at = 0;
    // Going on while at equals the size gives a trailing comma its empty last piece, which is
    // refused: "1," fails at its second piece, while "1" ends with at 2, past its size 1.
    while (at <= value.size()) {
        const std::string::size_type comma = std::min(value.find(',', at), value.size());
        const std::string piece = value.substr(at, comma - at);
        // A piece is a single digit, so "10" and " 1" fail, and one entry too many refuses the
        // whole list instead of cutting it short.
        if (piece.size() != 1 || piece[0] < '0' || piece[0] > '4' || panels.size() == mostChoices)
            return false;
        panels.push_back(piece[0] - '0');
        at = comma + 1;
    }
    return true;
}

void appendPanels(std::string &text, const char *key, const std::vector<int> &panels)
{
    text += key;
    for (std::size_t i = 0; i < panels.size(); ++i)
        text += (i ? "," : "") + std::to_string(panels[i]);
}

// Some choices, or none, for count curves.
void appendChoices(std::vector<int> &list, const std::vector<int> &panels, int count)
{
    // Exactly count entries are added, so that what is appended next keeps its place: {2} for 3
    // curves gives 2,0,0, and choices beyond count are dropped. The clamp comes before the cast,
    // which would turn -1 into a huge size.
    for (std::size_t i = 0; i < std::size_t(std::max(count, 0)); ++i)
        list.push_back(i < panels.size() ? panels[i] : 0);
}

} // namespace

const std::vector<panelLayout::row> &panelLayout::arrangements()
{
    static const std::vector<row> rows = {
        {arrangement::one, "one", 1, 1},
        {arrangement::twoStacked, "twoStacked", 2, 1},
        {arrangement::twoSideBySide, "twoSideBySide", 1, 2},
        {arrangement::twoByTwo, "twoByTwo", 2, 2},
        {arrangement::threeStacked, "threeStacked", 3, 1},
    };
    return rows;
}

const panelLayout::row &panelLayout::rowOf(arrangement what)
{
    for (const row &r : arrangements())
        if (r.what == what)
            return r;
    return arrangements().front();
}

int panelLayout::count() const
{
    const row &r = rowOf(layout);
    return r.rows * r.columns;
}

bool panelLayout::stacked() const
{
    const row &r = rowOf(layout);
    return r.columns == 1 && r.rows > 1;
}

// Looks at curvePanels alone, so choices kept by curve count only on the layout that listed()
// returns.
int panelLayout::panelOf(int index, int curves) const
{
    const int panels = count();
    const bool anyChosen = std::any_of(curvePanels.begin(), curvePanels.end(), [](int p) { return p > 0; });
    // One choice above 0 ends the automatic spread for the whole list. With twoByTwo and none
    // chosen, 4 curves go to panels 1 to 4, but 3 curves all go to panel 1.
    if (!anyChosen)
        return curves == panels ? index + 1 : 1;
    const int chosen = index >= 0 && std::size_t(index) < curvePanels.size() ? curvePanels[std::size_t(index)] : 0;
    // In twoStacked a choice of 4 becomes panel 2; the choice itself stays stored and applies
    // again in a larger layout.
    return chosen <= 0 ? 1 : std::min(chosen, panels);
}

panelLayout panelLayout::listed(int series, bool function, int added) const
{
    // Choices by place win whole; they are not merged with those kept by curve.
    if (!curvePanels.empty())
        return *this;
    panelLayout result = *this;
    // The order is series, function, added curves: series {2}, function 3 and added {1}, listed
    // for 2 series, the function and 1 added curve, give 2,0,3,1.
    appendChoices(result.curvePanels, seriesPanels, series);
    if (function)
        result.curvePanels.push_back(functionPanel);
    appendChoices(result.curvePanels, addedPanels, added);
    return result;
}

std::string panelLayout::text() const
{
    if (*this == panelLayout())
        return std::string();
    std::string result = std::string("layout=") + rowOf(layout).word;
    result += std::string(";sharedX=") + (sharedX ? "1" : "0");
    result += std::string(";letters=") + (letters ? "1" : "0");
    appendPanels(result, ";curves=", curvePanels);
    if (!seriesPanels.empty())
        appendPanels(result, ";series=", seriesPanels);
    if (functionPanel != 0)
        result += ";function=" + std::to_string(functionPanel);
    if (!addedPanels.empty())
        appendPanels(result, ";added=", addedPanels);
    return result;
}

bool panelLayout::fromText(const std::string &text, panelLayout &layout)
{
    // Entries go into a local layout, so the caller's stays untouched when a later entry is
    // refused.
    panelLayout read;
    bool named = false;
    std::string::size_type at = 0;
    while (!text.empty() && at <= text.size()) {
        const std::string::size_type end = std::min(text.find(';', at), text.size());
        const std::string entry = text.substr(at, end - at);
        at = end + 1;
        const std::string::size_type equals = entry.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = entry.substr(0, equals);
        const std::string value = entry.substr(equals + 1);
        // Stays false for an unknown key or layout word, which refuses the whole text.
        bool ok = false;
        if (key == "layout") {
            for (const row &r : arrangements())
                if (value == r.word) {
                    read.layout = r.what;
                    ok = named = true;
                }
        } else if (key == "sharedX") {
            ok = toFlag(value, read.sharedX);
        } else if (key == "letters") {
            ok = toFlag(value, read.letters);
        } else if (key == "curves") {
            ok = toPanels(value, read.curvePanels);
        } else if (key == "series") {
            ok = toPanels(value, read.seriesPanels);
        } else if (key == "added") {
            ok = toPanels(value, read.addedPanels);
        } else if (key == "function") {
            std::vector<int> one;
            // toPanels accepts an empty value, so the size check is what refuses "function=".
            ok = toPanels(value, one) && one.size() == 1;
            read.functionPanel = ok ? one.front() : 0;
        }
        if (!ok)
            return false;
    }
    // Only the empty text may leave out the layout entry; it reads as the default layout.
    if (!text.empty() && !named)
        return false;
    layout = read;
    return true;
}
