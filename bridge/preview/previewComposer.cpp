// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewComposer.h"

#include "axesOptionTable.h"
#include "curveClause.h"
#include "dataSource.h"
#include "exportComposer.h"
#include "fitFigurePlot.h"
#include "gnuplotString.h"
#include "previewMap.h"

#include <algorithm>
#include <optional>

namespace {

using drawnFile = previewComposer::drawnFile;

// The added curve whose file span names, by its place in the form's
// curves: the first bytes of the curve in a line, the name of the file
// gnuplot reads (its converted copy, if it has one; a copy into a data
// block reads it in a line of its own, the plot line then reads the block).
std::optional<int> addedFile(const composedLine::span &span, const std::string &piece, const plotSettings &form,
                             int firstAdded)
{
    const int k = span.curve - firstAdded;
    if (span.field != formField::curve || k < 0 || k >= int(form.curves.size()))
        return std::nullopt;
    const plotCurve &curve = form.curves[std::size_t(k)];
    if (curve.kind != plotCurve::source::file || piece != gnuplotString::quotedDataFile(dataSource::fileRead(curve)))
        return std::nullopt;
    return k;
}

// The line with " every N" after the name of each data file drawn from
// one point in N; the files it reads go to files.
composedLine thinned(const composedLine &line, const previewComposer::render &r, int firstAdded,
                     std::vector<drawnFile> &files)
{
    composedLine result;
    result.echoed = line.echoed;
    std::vector<int> curvesSeen;
    std::size_t at = 0;
    for (const composedLine::span &s : line.spans) {
        const std::string piece = line.text.substr(s.begin, s.end - s.begin);
        result.append(line.text.substr(at, s.begin - at));
        result.append(piece, s.field, s.curve);
        at = s.end;
        std::optional<drawnFile> file;
        if (s.field == formField::dataFile) {
            file = drawnFile{-1, r.every};
        } else if (s.curve >= 0 && std::find(curvesSeen.begin(), curvesSeen.end(), s.curve) == curvesSeen.end()) {
            curvesSeen.push_back(s.curve);
            if (const std::optional<int> k = addedFile(s, piece, *r.form, firstAdded))
                file = drawnFile{*k, std::size_t(*k) < r.curveEvery.size() ? r.curveEvery[std::size_t(*k)] : 1};
        }
        if (!file)
            continue;
        if (file->every > 1)
            result.append(" every " + std::to_string(file->every));
        if (std::find(files.begin(), files.end(), *file) == files.end())
            files.push_back(*file);
    }
    result.append(line.text.substr(at));
    return result;
}

// The panel that line leaves gnuplot in, when panel was the one before
// it: a figure's layout starts before its first panel (0), each plot and
// each panel left empty takes the next one, and the layout's end leaves
// the panels (-1, as before the layout).
int panelAfter(const std::string &line, int panel)
{
    if (line.rfind("set multiplot layout ", 0) == 0)
        return 0;
    if (line == "unset multiplot\n")
        return -1;
    if (panel >= 0 && (line.rfind("plot ", 0) == 0 || line == "set multiplot next\n"))
        return panel + 1;
    return panel;
}

// The render's lines; the files they read go to files.
composition composed(const previewComposer::render &r, std::vector<drawnFile> &files)
{
    composition result;
    // Whatever an earlier render or replay set is undone first; a raw
    // plot replayed draws into nothing, without a word.
    result.add(lineOf("reset"));
    // reset keeps the line types' colours, which a colour set changed.
    result.add(lineOf("set colorsequence default"));
    result.add(lineOf("set output '/dev/null'"));
    result.add(lineOf("set terminal dumb"));
    for (const std::string &command : r.replayed) {
        composedLine line;
        line.append(command, formField::rawCommand);
        line.append("\n");
        result.add(std::move(line));
    }
    // After a reset nothing of the form is held, unless a replayed command set it.
    const std::optional<plotSettings> held =
        r.replayed.empty() ? std::optional<plotSettings>(plotSettings()) : std::nullopt;
    exportRequest size = r.size;
    size.given = givenSettings::of(r.replayed);
    const composition drawn = exportComposer::compose(*r.form, held, size, *r.driver, r.picture, r.serial);
    const std::string done = "printerr " + gnuplotString::quoted(exportComposer::doneMarker(r.serial)) + "\n";
    // The added curves' rows follow the form's own in the Curves list.
    const int firstAdded = curveClause::formRows(*r.form, curveClause::plotPlan(*r.form));
    bool plotted = false;
    bool upperPanel = false;
    // The panel of a figure in panels that the line is in, as panelAfter counts.
    int panel = -1;
    bool panels = false;
    for (const composition::step &step : drawn.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line) {
            result.add(std::get<diagnostic>(step));
            continue;
        }
        plotted = true;
        upperPanel = upperPanel || line->text.rfind(fitFigurePlot::upperPrefix, 0) == 0;
        result.add(thinned(*line, r, firstAdded, files));
        panel = panelAfter(line->text, panel);
        panels = panels || panel > 0;
        if (panel > 0 && line->text.rfind("plot ", 0) == 0)
            result.add(lineOf(previewMap::request(r.serial, false, panel)));
        // What follows the export's end sets the screen's terminal back.
        if (line->text == done)
            break;
    }
    // After a layout gnuplot's mapping is only its last panel's.
    if (plotted && !panels)
        result.add(lineOf(previewMap::request(r.serial, upperPanel)));
    result.add(lineOf("printerr " + gnuplotString::quoted(previewComposer::doneMarker(r.serial))));
    return result;
}

// The form's fields that are gnuplot code in the middle of a line.
struct codeField {
    formField field;
    std::string plotSettings::*text;
};
const codeField codeFields[] = {
    {formField::xVariable, &plotSettings::xVariableName},     {formField::yVariable, &plotSettings::yVariableName},
    {formField::xStart, &plotSettings::xRangeStart},          {formField::xEnd, &plotSettings::xRangeEnd},
    {formField::yStart, &plotSettings::yRangeStart},          {formField::yEnd, &plotSettings::yRangeEnd},
    {formField::zStart, &plotSettings::zRangeStart},          {formField::zEnd, &plotSettings::zRangeEnd},
    {formField::xLabelOffsetX, &plotSettings::xLabelOffsetX}, {formField::xLabelOffsetY, &plotSettings::xLabelOffsetY},
    {formField::yLabelOffsetX, &plotSettings::yLabelOffsetX}, {formField::yLabelOffsetY, &plotSettings::yLabelOffsetY},
    {formField::zLabelOffsetX, &plotSettings::zLabelOffsetX}, {formField::zLabelOffsetY, &plotSettings::zLabelOffsetY},
    {formField::titleOffsetX, &plotSettings::titleOffsetX},   {formField::titleOffsetY, &plotSettings::titleOffsetY},
    {formField::horizSize, &plotSettings::horizSize},         {formField::vertSize, &plotSettings::vertSize},
};
// A curve's choices that go to gnuplot as numbers.
std::string curveLook::*const lookNumbers[] = {&curveLook::lineWidth, &curveLook::dash, &curveLook::pointType,
                                               &curveLook::pointSize};

// Empties the look's numbers that are code; true when one was.
bool screenLook(curveLook &look, std::vector<shellReach::reach> &why)
{
    bool any = false;
    for (std::string curveLook::*number : lookNumbers)
        if (const shellReach::reach r = shellReach::ofCode(look.*number); r != shellReach::reach::none) {
            (look.*number).clear();
            why.push_back(r);
            any = true;
        }
    return any;
}

} // namespace

std::vector<previewComposer::leftOutField> previewComposer::screen(plotSettings &form)
{
    std::vector<leftOutField> left;
    using reach = shellReach::reach;
    if (form.plotFuncFlag == 1)
        if (const reach r = shellReach::ofCode(form.plotFunction); r != reach::none) {
            left.push_back({formField::function, -1, r});
            form.plotFuncFlag = 0;
            form.plotFunction.clear();
        }
    for (const codeField &f : codeFields)
        if (const reach r = shellReach::ofCode(form.*f.text); r != reach::none) {
            left.push_back({f.field, -1, r});
            (form.*f.text).clear();
        }
    // The Axes and Key dialog's values go as numbers, words and quoted
    // text, or not at all; one that holds code is named rather than
    // complained of, and the rest is drawn.
    static const axesOptions defaults;
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        if (std::string &value = form.axes.*option.member; !axesOptionTable::accepts(option, value))
            if (const reach r = shellReach::ofCode(value); r != reach::none) {
                left.push_back({option.field, -1, r});
                value = defaults.*option.member;
            }
    // A fit's figure reads the model and the data's columns as code.
    std::vector<std::string> figureCode = form.fitted.columns;
    figureCode.push_back(form.fitted.model);
    for (const std::string &code : figureCode)
        if (const reach r = shellReach::ofCode(code); r != reach::none) {
            left.push_back({formField::function, -1, r});
            form.fitted = fitFigure();
            break;
        }
    std::vector<reach> why;
    if (screenLook(form.functionLook, why))
        left.push_back({formField::curve, -1, why.front()});
    for (curveLook &look : form.seriesLooks)
        if (why.clear(), screenLook(look, why))
            left.push_back({formField::curve, -1, why.front()});
    std::vector<plotCurve> kept;
    for (std::size_t k = 0; k < form.curves.size(); ++k) {
        plotCurve &curve = form.curves[k];
        const reach r = curve.kind == plotCurve::source::function ? shellReach::ofCode(curve.text) : reach::none;
        why.clear();
        if (r != reach::none)
            left.push_back({formField::curve, int(k), r});
        else if (screenLook(curve.look, why))
            left.push_back({formField::curve, int(k), why.front()});
        if (r == reach::none)
            kept.push_back(std::move(curve));
    }
    form.curves = std::move(kept);
    return left;
}

composition previewComposer::compose(const render &r)
{
    std::vector<drawnFile> files;
    return composed(r, files);
}

std::string previewComposer::plotAgain(const composition &lines)
{
    std::string upper;
    for (const composition::step &step : lines.steps)
        if (const auto *line = std::get_if<composedLine>(&step)) {
            if (upper.empty() && line->text.rfind("plot ", 0) == 0)
                upper = line->text.substr(0, line->text.size() - 1);
            if (line->text.rfind(fitFigurePlot::upperPrefix, 0) == 0)
                return upper;
        }
    return "replot";
}

std::vector<previewComposer::drawnFile> previewComposer::filesRead(const render &r)
{
    std::vector<drawnFile> files;
    composed(r, files);
    return files;
}

long previewComposer::thinning(std::uintmax_t fileBytes, std::uintmax_t headBytes, std::uintmax_t headLines)
{
    if (headBytes == 0 || headLines == 0)
        return 1;
    const std::uintmax_t rows = fileBytes / headBytes * headLines + fileBytes % headBytes * headLines / headBytes;
    return rows <= rowsDrawn ? 1 : long((rows + rowsDrawn - 1) / rowsDrawn);
}

std::string previewComposer::doneMarker(int serial) { return "tabor-preview-done " + std::to_string(serial); }

bool previewComposer::isOwnLine(const std::string &line) { return line.rfind("tabor-", 0) == 0; }
