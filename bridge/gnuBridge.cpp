// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuBridge.h"

#include "curveClause.h"
#include "dataFileSniffer.h"
#include "dataSource.h"
#include "exportComposer.h"
#include "fitComposer.h"
#include "gridFigure.h"
#include "outputFolder.h"
#include "terminalTable.h"

#include <map>

// Keeps the form's settings, turns them into lines for one gnuplot session and remembers what that
// gnuplot can be taken to hold. Setters change stored values and send nothing. A plot or an export
// reads the data files afresh through filesRead(), is composed against heldByGnuplot(), and then
// becomes inForce with both flags cleared. Loads, raw commands, fits and a restarted gnuplot set
// settingsTouched instead, so that the next plot is composed without relying on inForce.
gnuBridge::gnuBridge()
{
    // A new gnuplot (with the user's own start-up file) holds nothing of
    // ours, and may hold anything.
    gnuplot.setRestartListener([this] {
        // Both steps are needed: the flag makes heldByGnuplot() answer nothing, but toSend() and
        // doRawCommand() read inForce directly, whatever the flag says.
        forgetSettingsInForce();
        settingsTouched = true;
    });
}

void gnuBridge::setSaveFilename(std::string name) { saveFilename = std::move(name); }
void gnuBridge::setLoadFilename(std::string name) { loadFilename = std::move(name); }
void gnuBridge::setPlotFilename(std::string name) { current.plotFilename = std::move(name); }
void gnuBridge::setPlotFunction(std::string function) { current.plotFunction = std::move(function); }
void gnuBridge::setFilePlotType(std::string type) { current.filePlotType = std::move(type); }
void gnuBridge::setFileStyleType(std::string style) { current.fileStyleType = std::move(style); }
void gnuBridge::setFuncPlotType(std::string type) { current.funcPlotType = std::move(type); }
void gnuBridge::setFuncStyleType(std::string style) { current.funcStyleType = std::move(style); }
void gnuBridge::setXVariableName(std::string name) { current.xVariableName = std::move(name); }
void gnuBridge::setXRangeStart(std::string start) { current.xRangeStart = std::move(start); }
void gnuBridge::setXRangeEnd(std::string end) { current.xRangeEnd = std::move(end); }
void gnuBridge::setYVariableName(std::string name) { current.yVariableName = std::move(name); }
void gnuBridge::setYRangeStart(std::string start) { current.yRangeStart = std::move(start); }
void gnuBridge::setYRangeEnd(std::string end) { current.yRangeEnd = std::move(end); }
void gnuBridge::setZRangeStart(std::string start) { current.zRangeStart = std::move(start); }
void gnuBridge::setZRangeEnd(std::string end) { current.zRangeEnd = std::move(end); }
void gnuBridge::setXLabel(std::string label) { current.xLabel = std::move(label); }
void gnuBridge::setXLabelOffsetX(std::string offset) { current.xLabelOffsetX = std::move(offset); }
void gnuBridge::setXLabelOffsetY(std::string offset) { current.xLabelOffsetY = std::move(offset); }
void gnuBridge::setYLabel(std::string label) { current.yLabel = std::move(label); }
void gnuBridge::setYLabelOffsetX(std::string offset) { current.yLabelOffsetX = std::move(offset); }
void gnuBridge::setYLabelOffsetY(std::string offset) { current.yLabelOffsetY = std::move(offset); }
void gnuBridge::setZLabel(std::string label) { current.zLabel = std::move(label); }
void gnuBridge::setZLabelOffsetX(std::string offset) { current.zLabelOffsetX = std::move(offset); }
void gnuBridge::setZLabelOffsetY(std::string offset) { current.zLabelOffsetY = std::move(offset); }
void gnuBridge::setTitle(std::string text) { current.title = std::move(text); }
void gnuBridge::setTitleOffsetX(std::string offset) { current.titleOffsetX = std::move(offset); }
void gnuBridge::setTitleOffsetY(std::string offset) { current.titleOffsetY = std::move(offset); }
void gnuBridge::setTerminal(std::string name) { current.terminal = std::move(name); }
std::string gnuBridge::getTerminal() const { return current.terminal; }
void gnuBridge::setOutput(std::string name) { current.output = std::move(name); }
void gnuBridge::setHorizSize(std::string size) { current.horizSize = std::move(size); }
void gnuBridge::setVertSize(std::string size) { current.vertSize = std::move(size); }
void gnuBridge::setPlotFileFlag(int flag) { current.plotFileFlag = flag; }
void gnuBridge::setPlotFuncFlag(int flag) { current.plotFuncFlag = flag; }
void gnuBridge::setDataFileOptions(const dataFileOptions &options) { current.dataFile = options; }

dataFileLayout gnuBridge::sniffed(const std::string &path, const dataFileOptions &choices)
{
    return dataFileSniffer::sniffFile(path, choices);
}

// Works on its own copy of the settings, so the caller's stay as they were. The order matters:
// layouts come first because copyOf() asks them what needs converting, and the grids come last
// because they are read from settings that already have layout and copy.
plotSettings gnuBridge::filesRead(plotSettings s, const layoutReader &read) const
{
    // With the flag off, an empty layout replaces whatever an earlier reading left in the
    // settings.
    s.dataLayout = s.plotFileFlag == 1 ? read(s.plotFilename, s.dataFile) : dataFileLayout();
    // Asked for at each reading, so that it follows the file (the copier
    // keeps a copy while its file stays as it was); once for each file read.
    std::map<std::string, std::string> copies;
    auto copyOf = [this, &copies](const std::string &path, const dataFileLayout &layout) {
        if (!layout.copyNeeds().any() || !copyMaker)
            return std::string();
        // Three curves on one path call copyMaker once. An empty answer is stored as well, so a
        // copy that could not be made is not tried again during this reading.
        auto made = copies.find(path);
        if (made == copies.end())
            made = copies.emplace(path, copyMaker(path, layout.copyNeeds())).first;
        return made->second;
    };
    s.dataCopy = copyOf(s.plotFilename, s.dataLayout);
    s.outputAccess = outputFolder::look(s.output);
    // The form's series drawn as a heat map or contour lines read the whole file too.
    s.seriesGrids.assign(s.plotFileFlag == 1 ? s.seriesLooks.size() : 0, gridLayout());
    const dataFilePlan plan = curveClause::plotPlan(s);
    // Looks beyond the planned series keep their empty grid: with five looks and three series in
    // the plan, only entries 0 to 2 are examined.
    for (std::size_t series = 0; series < s.seriesGrids.size() && series < plan.series(); ++series) {
        const figureKinds::row *kind = figureKinds::find(s.seriesLooks[series].style);
        // An unknown style, or one not drawn from a grid, is passed over here, which spares
        // reading the whole file for it.
        if (!kind || !figureKinds::fromGrid(kind->what))
            continue;
        const plotCurve curve = figureKinds::formSeries(s, series);
        s.seriesGrids[series] = gridLayout::ofFile(dataSource::fileRead(curve),
                                                   gridFigure::readingOf(curve, figureKinds::seriesPlan(plan, series)));
    }
    for (plotCurve &curve : s.curves)
        if (curve.kind == plotCurve::source::file) {
            // A curve's file is read with default options; the choices in s.dataFile apply to the
            // form's own file alone.
            curve.layout = read(curve.text, dataFileOptions());
            curve.copy = copyOf(curve.text, curve.layout);
            // A heat map or contour lines read the whole file, whether it is a grid.
            if (gridFigure::drawnFromGrid(curve))
                curve.grid = gridLayout::ofFile(dataSource::fileRead(curve),
                                                gridFigure::readingOf(curve, curveClause::planOf(curve)));
        }
    return s;
}

plotSettings gnuBridge::toSend() const
{
    plotSettings s = filesRead(current);
    // Taken from inForce and not from heldByGnuplot(), so that it outlasts settingsTouched: a raw
    // command or a load does not make the bridge forget that its last plot drew a grid.
    s.gridFiguresHeld = gridFigure::drawsGrid(inForce);
    return s;
}

std::optional<plotSettings> gnuBridge::heldByGnuplot() const
{
    // No value means that gnuplot may hold anything. That differs from default settings, which
    // doReset() leaves in inForce and which say that nothing of ours is held.
    if (settingsTouched)
        return std::nullopt;
    return inForce;
}

void gnuBridge::doPlot(bool replacesWaiting)
{
    // A plot is composed for what the gnuplot that gets it holds.
    gnuplot.startIfEnded();
    const plotSettings s = toSend();
    const bool window = terminalTable::opensWindow(s.terminal);
    // The Plot that waited has not begun: this one takes its place.
    const bool replacing = replacesWaiting && gnuplot.plotWaits();
    // When a waiting plot is replaced, inForce already describes that plot, which gnuplot will not
    // get. If A was sent, B waits and C replaces B, then C is composed against A, the value kept
    // here when B was sent.
    if (!replacing)
        heldBeforeWaiting = heldByGnuplot();
    gnuplot.sendPlot(commandComposer::plot(s, heldBeforeWaiting), !window, replacing);
    // Recorded on sending, not once drawn, so whatever is composed next builds on this plot even
    // while it still waits.
    inForce = s;
    rawTookOver = false;
    settingsTouched = false;
}

bool gnuBridge::doExport(const exportRequest &request, const exportFormat::driver &driver, const std::string &temporary,
                         int serial)
{
    gnuplot.startIfEnded();
    const plotSettings s = toSend();
    exportRequest asked = request;
    // The request is const, so a copy takes the settings given by the raw commands and loads
    // recorded so far.
    asked.given = givenSettings::of(givenCommands());
    const composition steps = exportComposer::compose(s, heldByGnuplot(), asked, driver, temporary, serial);
    send(steps);
    // Only diagnostics were said, so gnuplot holds what it held before and the record of it must
    // stay unchanged.
    if (steps.commands().empty())
        return false;
    inForce = s;
    rawTookOver = false;
    settingsTouched = false;
    return true;
}

void gnuBridge::doSave() { send(commandComposer::save(saveFilename)); }

void gnuBridge::doLoad()
{
    const composition steps = commandComposer::load(loadFilename);
    send(steps);
    // gnuplot's own save writes even its defaults, which a load sets again.
    if (!steps.commands().empty())
        settingsTouched = true;
    raws.sentLoad(steps);
}

void gnuBridge::doRawCommand(const std::string &text)
{
    // Once a raw command has taken over the output, inForce no longer tells where output goes, so
    // the text is judged against blank settings instead.
    const composition steps = commandComposer::raw(text, rawTookOver ? plotSettings() : inForce);
    send(steps);
    // A refused command never reached gnuplot: it must neither mark the settings as touched nor
    // enter the history.
    if (steps.commands().empty())
        return;
    settingsTouched = true;
    // Set after composing, so a command that takes over the output is itself still judged by the
    // earlier state; the change counts from the next raw command on.
    if (commandComposer::takesOverOutput(text))
        rawTookOver = true;
    raws.sentRaw(steps);
}

void gnuBridge::doReset()
{
    send(commandComposer::reset());
    forgetSettingsInForce();
    raws.clear();
    rawTookOver = false;
    // With inForce emptied and the flag cleared, heldByGnuplot() returns default settings, a known
    // blank state, rather than no value. Clearing the history lets composeFirstPlot() start from
    // the same blank state.
    settingsTouched = false;
}

bool gnuBridge::doFit(const fitRequest &request, std::string &why)
{
    const composition lines = fitComposer::fit(request, why);
    // The composer has put the reason into why; nothing is sent and the record of gnuplot's state
    // stays valid.
    if (lines.steps.empty())
        return false;
    send(lines);
    // Its reading of the data file sets lines that the last plot may not have.
    settingsTouched = true;
    return true;
}
