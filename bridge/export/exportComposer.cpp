// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportComposer.h"

#include "axesOptionTable.h"
#include "commandComposer.h"
#include "curveClause.h"
#include "gnuplotString.h"
#include "keyFit.h"
#include "numberText.h"
#include "plainText.h"

#include <cmath>

namespace {

bool isPlotLine(const composedLine &line)
{
    for (const composedLine::span &s : line.spans)
        if (s.field == formField::dataFile || s.field == formField::function || s.field == formField::curve)
            return true;
    return false;
}

composedLine marker(const std::string &text)
{
    // printerr reaches standard error whatever set print a raw command made.
    return lineOf("printerr " + gnuplotString::quoted(text));
}

// The export's terminal with its size, font and scales.
composedLine terminalLine(const exportRequest &r, const exportFormat::driver &driver)
{
    const exportFormat::unitRow &unit = exportFormat::unitOf(r.unit);
    const int dpi = exportComposer::resolutionOf(r);
    composedLine line;
    line.append(std::string("set terminal ") + driver.terminal + driver.options + " size ");
    if (r.unit == exportUnit::pixels || driver.perDpi) {
        line.append(std::to_string(exportComposer::pixels(r.width, r.unit, dpi)), formField::exportWidth);
        line.append(",");
        line.append(std::to_string(exportComposer::pixels(r.height, r.unit, dpi)), formField::exportHeight);
    } else {
        line.append(exportComposer::number(r.width * unit.perSuffix) + unit.suffix, formField::exportWidth);
        line.append(",");
        line.append(exportComposer::number(r.height * unit.perSuffix) + unit.suffix, formField::exportHeight);
    }
    line.append(" font ");
    line.append(gnuplotString::quoted("," + exportComposer::number(r.fontPoints)), formField::exportFontSize);
    line.append(" fontscale ");
    if (driver.perDpi) {
        line.append(exportComposer::number(driver.fontscale * dpi), formField::exportResolution);
        line.append(" linewidth ");
        line.append(exportComposer::number(driver.linewidth * dpi), formField::exportResolution);
        if (!driver.pointsOnPlotLine) {
            line.append(" pointscale ");
            line.append(exportComposer::number(driver.pointscale * dpi), formField::exportResolution);
        }
    } else {
        line.append(exportComposer::number(driver.fontscale), formField::exportFontSize);
    }
    line.append("\n");
    return line;
}

// The axes whose step the export chooses: those the user left to gnuplot,
// in the Axes dialog and by commands, with their labels upright.
std::vector<tickStep::axis> chosenAxes(const plotSettings &form, const givenSettings &given)
{
    const axesOptions &a = form.axes;
    const bool time = !curveClause::plotPlan(form).timeFormat.empty();
    const auto chosen = [](const std::string &value, const std::string &otherwise) {
        return value == "auto" ? otherwise : value;
    };
    const auto scaleOf = [](const std::string &log) {
        return log == "off" ? tickStep::scale::linear : tickStep::scale::log;
    };
    std::vector<tickStep::axis> axes;
    // A surface's axes are drawn in perspective, not along the plot's edges.
    if (plotSettings::threeD(form.filePlotType) || plotSettings::threeD(form.funcPlotType))
        return axes;
    if (a.ticStepX == "auto" && a.rotateX == "0" && !given.xTics) {
        // A date's label is measured as its day over its time, the widest gnuplot writes.
        axes.push_back(time ? tickStep::axis{'x', tickStep::scale::time, chosen(a.dateFormatX, "%d/%m\n%H:%M")}
                            : tickStep::axis{'x', scaleOf(a.logScaleX), chosen(a.formatX, "% h")});
        axes.back().fixedLow = !form.xRangeStart.empty();
        axes.back().fixedHigh = !form.xRangeEnd.empty();
    }
    if (a.ticStepY == "auto" && !given.yTics) {
        axes.push_back({'y', scaleOf(a.logScaleY), chosen(a.formatY, "% h")});
        axes.back().fixedLow = !form.yRangeStart.empty();
        axes.back().fixedHigh = !form.yRangeEnd.empty();
    }
    return axes;
}

// The form's plot without its output and terminal, which the export's take the place of.
composition formPlot(const plotSettings &form, const std::optional<plotSettings> &inForce, const exportRequest &r,
                     const exportFormat::driver &driver)
{
    plotSettings drawn = form;
    drawn.output.clear();
    drawn.terminal.clear();
    const std::optional<double> points =
        driver.pointsOnPlotLine ? std::optional<double>(driver.pointscale * exportComposer::resolutionOf(r))
                                : std::nullopt;
    return commandComposer::plot(drawn, inForce, points);
}

// The line that draws the figure, whose ticks and key an export fits: the
// last plot or splot outside a table (a histogram counts its bins into
// one first). None in a multiplot, whose panels gnuplot lays out and which
// cannot be drawn a second time into the file opened again.
const composedLine *drawingLine(const composition &plot)
{
    const composedLine *drawing = nullptr;
    bool table = false;
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line)
            continue;
        if (plainText::startsWith(line->text, "set multiplot"))
            return nullptr;
        if (plainText::startsWith(line->text, "set table"))
            table = true;
        else if (plainText::startsWith(line->text, "unset table"))
            table = false;
        else if (!table && (plainText::startsWith(line->text, "plot ") || plainText::startsWith(line->text, "splot ")))
            drawing = line;
    }
    return drawing;
}

bool plotsSomething(const composition &plot)
{
    for (const composition::step &step : plot.steps)
        if (const auto *line = std::get_if<composedLine>(&step); line && isPlotLine(*line))
            return true;
    return false;
}

// Whether the plot draws a fit's residuals under it, in a multiplot of
// its own whose panels keep each other's mapping: its steps are gnuplot's.
bool drawsResiduals(const composition &plot)
{
    for (const composition::step &step : plot.steps)
        if (const auto *line = std::get_if<composedLine>(&step); line && line->text == "set multiplot\n")
            return true;
    return false;
}

// What the export changes of the form's figure to fit its size: the tick
// steps of these axes, and the key, which may go below.
struct fitting {
    std::vector<tickStep::axis> axes;
    bool fitsKey = false;
    double pageEms = 0;
    bool keyBelow = false;
    int keyWidth = 0;
    int keyHeight = 0;
    // Measured: below the plot, gnuplot places the key as if the X tick
    // labels had one line, where a date's have two; two more halves of a
    // line of the key's height move it below them.
    bool dateTicks = false;
};

fitting fittingFor(const plotSettings &form, const exportRequest &r)
{
    fitting f;
    if (!r.font.width)
        return f;
    f.axes = chosenAxes(form, r.given);
    f.fitsKey = form.axes.key == "shown" && !r.given.key;
    f.dateTicks = !curveClause::plotPlan(form).timeFormat.empty();
    const double perInch = exportFormat::unitOf(r.unit).perInch;
    const double inches = perInch > 0 ? r.width / perInch : r.width / exportComposer::resolutionOf(r);
    f.pageEms = inches * 72 / r.fontPoints;
    return f;
}

const axesOptionTable::row &keyPlace() { return *axesOptionTable::find("keyPlace"); }

// The plot's lines with the export's terminal and output. With the font's
// widths and axes to choose for, a first plot tells gnuplot the ranges and
// the plot's size, from which it chooses the tick steps; the output opened
// again starts the file afresh for the plot that stays.
// The plot line with its key fitted, after what moves the key.
composedLine keyFitted(composition &result, const composedLine &line, const plotSettings &form, const exportRequest &r,
                       fitting &f)
{
    const keyFit::fitted key = f.fitsKey ? keyFit::fit(line, f.pageEms, r.font.width) : keyFit::fitted{line, false};
    if (key.below && form.axes.keyPlace != "below") {
        f.keyBelow = true;
        for (const std::string &below : axesOptionTable::settingLines(keyPlace(), "below"))
            result.add(lineOf(below));
    }
    const int height = key.keyHeight + (key.below && f.dateTicks ? 2 : 0);
    if (key.keyWidth != 0 || height != 0) {
        f.keyWidth = key.keyWidth;
        f.keyHeight = height;
        result.add(lineOf("set key width " + std::to_string(key.keyWidth) + " height " + std::to_string(height)));
    }
    return key.line;
}

// A figure's layout in panels drawn twice, since gnuplot opens no output
// inside a multiplot ("you can't change the output in multiplot mode",
// 5.4 and 6.0): first to choose each panel's steps, after each panel's
// plot, where gnuplot's values are that panel's; then, in the file opened
// anew, each panel with its own.
void addPanels(composition &result, const std::vector<composedLine> &layout, const plotSettings &form,
               const exportRequest &r, fitting &f, const composedLine &output)
{
    for (const bool choosing : {true, false}) {
        int panel = 0;
        for (const composedLine &line : layout) {
            if (!isPlotLine(line)) {
                result.add(line);
                continue;
            }
            ++panel;
            for (const tickStep::axis &a : f.axes)
                if (!choosing)
                    result.add(lineOf(tickStep::keptLine(a, panel)));
            result.add(keyFitted(result, line, form, r, f));
            // The font's measure is known once the terminal has drawn.
            if (choosing && panel == 1)
                for (const std::string &measuring : tickStep::measuringLines(r.font))
                    result.add(lineOf(measuring));
            for (const tickStep::axis &a : f.axes)
                if (choosing) {
                    for (const std::string &chosen : tickStep::choosingLines(a))
                        result.add(lineOf(chosen));
                    result.add(lineOf(tickStep::keepingLine(a, panel)));
                } else {
                    result.add(lineOf(tickStep::unkeptLine(a, panel)));
                }
        }
        if (choosing)
            result.add(output);
    }
}

void addDrawing(composition &result, const composition &plot, const plotSettings &form, const exportRequest &r,
                const exportFormat::driver &driver, fitting &f, const composedLine &output)
{
    const std::vector<tickStep::axis> &axes = f.axes;
    const composedLine *drawing = drawingLine(plot);
    // The lines of a layout in panels, gathered to be drawn twice.
    std::optional<std::vector<composedLine>> layout;
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line) {
            result.add(std::get<diagnostic>(step));
        } else if (layout || (!axes.empty() && line->text.rfind("set multiplot layout ", 0) == 0)) {
            (layout ? *layout : layout.emplace()).push_back(*line);
            if (line->text == "unset multiplot\n") {
                addPanels(result, *layout, form, r, f, output);
                layout.reset();
            }
        } else if (line->text == "set output\n") {
            // An output that cannot be opened leaves the one before: not
            // standard output, which the plot would pour into.
            result.add(lineOf("set output '/dev/null'"));
            result.add(output);
        } else if (line->text == "set terminal \n") {
            result.add(terminalLine(r, driver));
        } else if (line == drawing && (f.fitsKey || !axes.empty())) {
            const composedLine fitted = keyFitted(result, *line, form, r, f);
            result.add(fitted);
            if (axes.empty())
                continue;
            for (const std::string &measuring : tickStep::measuringLines(r.font))
                result.add(lineOf(measuring));
            for (const tickStep::axis &a : axes)
                for (const std::string &choosing : tickStep::choosingLines(a))
                    result.add(lineOf(choosing));
            result.add(output);
            result.add(fitted);
        } else {
            result.add(*line);
        }
    }
}

// The output closed and gnuplot left as a Plot of the form would leave it.
void addEnding(composition &result, const plotSettings &form, const std::optional<plotSettings> &inForce,
               const exportFormat::driver &driver, const fitting &f, int serial)
{
    result.add(lineOf("set output"));
    for (const tickStep::axis &a : f.axes)
        result.add(lineOf(tickStep::restoringLine(a)));
    if (!f.axes.empty())
        result.add(lineOf("undefine tabor*"));
    if (f.keyWidth != 0 || f.keyHeight != 0)
        result.add(lineOf("set key width 0 height 0"));
    if (f.keyBelow) {
        for (const std::string &home : axesOptionTable::restoringLines(keyPlace(), "below"))
            result.add(lineOf(home));
        for (const std::string &place : axesOptionTable::settingLines(keyPlace(), form.axes.keyPlace))
            result.add(lineOf(place));
    }
    // gnuplot keeps a terminal's options for its next use: what the export
    // set goes back to the defaults (with the output closed, nothing is
    // drawn), and pop gives back what the terminal before had named.
    result.add(lineOf(std::string("set terminal ") + driver.terminal + driver.defaults));
    result.add(lineOf("set terminal pop"));
    result.add(marker(exportComposer::doneMarker(serial)));
    // After the marker, so that whatever gnuplot says to it is not taken for the export's.
    const std::string term = form.terminal;
    if ((!inForce || term != inForce->terminal) && !term.empty() && term.find_first_of("\n\r") == std::string::npos)
        result.add(commandComposer::terminalLine(term));
}

} // namespace

composition exportComposer::compose(const plotSettings &form, const std::optional<plotSettings> &inForce,
                                    const exportRequest &r, const exportFormat::driver &driver,
                                    const std::string &temporary, int serial)
{
    // A line break would end the output line inside the name and make
    // the rest of it a command of its own.
    composition result;
    if (temporary.find_first_of("\n\r") != std::string::npos) {
        result.add(diagnostic{diagnostic::id::lineBreak, formField::exportFile, {}});
        return result;
    }
    const composition plot = formPlot(form, inForce, r, driver);
    if (!plotsSomething(plot)) {
        for (const diagnostic &note : plot.diagnostics())
            result.add(note);
        return result;
    }
    fitting f = fittingFor(form, r);
    if (drawsResiduals(plot))
        f.axes.clear();
    composedLine output;
    output.append("set output ");
    output.append(gnuplotString::quoted(temporary), formField::exportFile);
    output.append("\n");
    result.add(marker(beginMarker(serial)));
    result.add(lineOf("set terminal push"));
    addDrawing(result, plot, form, r, driver, f, output);
    addEnding(result, form, inForce, driver, f, serial);
    return result;
}

std::string exportComposer::temporaryFor(const std::string &target, long process, int serial)
{
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1);
    return folder + "." + base + ".tabor-" + std::to_string(process) + "-" + std::to_string(serial);
}

std::string exportComposer::beginMarker(int serial) { return "tabor-export-begin " + std::to_string(serial); }

std::string exportComposer::doneMarker(int serial) { return "tabor-export-done " + std::to_string(serial); }

int exportComposer::pixels(double length, exportUnit unit, int dpi)
{
    const double perInch = exportFormat::unitOf(unit).perInch;
    const double exact = perInch > 0 ? length / perInch * dpi : length;
    return int(std::floor(exact + 0.5));
}

int exportComposer::resolutionOf(const exportRequest &r)
{
    return r.unit == exportUnit::pixels ? exportFormat::nominalDpi : r.dpi;
}

std::string exportComposer::number(double value) { return numberText::significant(value, 6); }
