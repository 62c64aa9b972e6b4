#include "gnuBridge.h"

#include "dataFileSniffer.h"
#include "exportComposer.h"
#include "fitComposer.h"
#include "outputFolder.h"
#include "terminalTable.h"
#include "workMarkers.h"

#include <iostream>

namespace {

// Enough to match any complaint of gnuplot to the line it is about.
constexpr std::size_t historyLength = 256;

// The command's first line, or its first 80 characters, names it.
std::string shortened(const std::string &command)
{
    std::string shown = command.substr(0, command.find('\n'));
    if (shown.size() > 80 || shown.size() + 1 < command.size()) {
        shown.resize(std::min<size_t>(shown.size(), 80));
        shown += " ...";
    }
    return shown;
}

} // namespace

gnuBridge::gnuBridge()
    : echo(&std::cout)
{
    gnuplot.setListener([this](const gnuplotConnection::happening &h) { heard(h); });
}

bool gnuBridge::openGnuPipe()
{
    open = gnuplot.running() || gnuplot.start("gnuplot");
    return open;
}

void gnuBridge::closeGnuPipe()
{
    const gnuplotConnection::ending end = gnuplot.quit().get();
    busyTracker::heard what;
    if (const std::string shown = tracker.read(end.said, what); !shown.empty())
        tell(report::gnuplotError, shown);
    forgetGnuplot();
}

gnuplotConnection::endingHandle gnuBridge::endGnuplot()
{
    gnuplotConnection::endingHandle ending = gnuplot.quit();
    forgetGnuplot();
    return ending;
}

void gnuBridge::forgetGnuplot()
{
    open = false;
    // Whatever was given to it is over; its end is what was asked for.
    tracker.forget();
    waitingPlot = 0;
    interruptible.clear();
    interrupted = false;
    reportWorking();
}

void gnuBridge::setEchoStream(std::ostream &stream)
{
    echo = &stream;
}

void gnuBridge::setReporter(reporter newListener)
{
    if (!newListener) {
        listener = nullptr;
        return;
    }
    listener = [plain = std::move(newListener)](report kind, const std::string &text, const diagnostic *) {
        plain(kind, text);
    };
}

void gnuBridge::setDetailedReporter(detailedReporter newListener)
{
    listener = std::move(newListener);
}

int gnuBridge::gnuplotErrorChannel() const
{
    return gnuplot.errorChannel();
}

void gnuBridge::readGnuplotErrors()
{
    gnuplot.readErrors();
}

int gnuBridge::gnuplotInputChannel() const
{
    return gnuplot.pending() > 0 ? gnuplot.inputChannel() : -1;
}

void gnuBridge::writeToGnuplot()
{
    gnuplot.writeSome();
    reportWaiting();
}

void gnuBridge::heard(const gnuplotConnection::happening &h)
{
    using event = gnuplotConnection::event;
    switch (h.what) {
    case event::errorText:
        heardErrors(h.text);
        break;
    case event::ended:
        // Whatever was given to it is over.
        if (const std::string rest = tracker.forget(); !rest.empty())
            tell(report::gnuplotError, rest);
        waitingPlot = 0;
        interruptible.clear();
        if (interrupted) {
            // The interrupt came as it went back to read, which ends it:
            // the stop is done by a new gnuplot.
            interrupted = false;
            gnuplot.restart();
            finishStop();
            break;
        }
        interrupted = false;
        reportWorking();
        say({diagnostic::id::gnuplotEnded, formField::none, std::to_string(h.status)}, report::gnuplotEnded);
        if (h.dropped > 0)
            say({diagnostic::id::commandsDropped, formField::none, std::to_string(h.dropped)}, report::gnuplotEnded);
        lastWaiting = 0;
        break;
    case event::started:
        forgetSettingsInForce();
        settingsTouched = true;
        say({diagnostic::id::gnuplotRestarted, formField::none, {}}, report::gnuplotStarted);
        break;
    case event::startFailed:
        say({diagnostic::id::gnuplotRestartFailed, formField::none, {}}, report::gnuplotEnded);
        break;
    case event::refused:
        say({diagnostic::id::commandRefused, formField::none, shortened(h.text)}, report::dropped);
        break;
    }
}

void gnuBridge::heardErrors(const std::string &text)
{
    busyTracker::heard what;
    const int before = tracker.running();
    const std::string shown = tracker.read(text, what);
    if (!shown.empty())
        tell(report::gnuplotError, shown);
    if (what.rejected) {
        // Its markers go unheard: it reads them as something else.
        tracker.forget();
        say({diagnostic::id::markerRejected, formField::none, {}}, report::diagnostic);
    }
    if (interrupted && what.stopped > 0) {
        finishStop();
        return;
    }
    if (!interrupted && tracker.running() != before) {
        interruptible.erase(interruptible.begin(), interruptible.upper_bound(tracker.running() - 1));
        if (!tracker.busy())
            interruptible.clear();
        gnuplot.resume();
        reportWaiting();
    }
    reportWorking();
}

void gnuBridge::reportWorking()
{
    if (busy() == wasBusy)
        return;
    wasBusy = busy();
    tell(report::working, wasBusy ? "1" : "0");
    // What waited may go now.
    if (!wasBusy)
        reportWaiting();
}

bool gnuBridge::stop()
{
    if (!busy())
        return false;
    if (interrupted)
        return true;
    tell(report::stopping, std::string());
    // Its word that it is done may be there already: then nothing is
    // interrupted, since an interrupt while it reads would end it.
    gnuplot.readErrors();
    if (!busy()) {
        say({diagnostic::id::stopped, formField::none, {}}, report::notice);
        return true;
    }
    const int running = tracker.running();
    waitingPlot = 0;
    tracker.dropBeyond(running);
    if (const std::size_t dropped = gnuplot.dropWaiting(); dropped > 0)
        say({diagnostic::id::commandsDropped, formField::none, std::to_string(dropped)}, report::notice);
    const auto found = interruptible.find(running);
    if (found != interruptible.end() && found->second && gnuplot.interrupt(workMarkers::afterStop(running))) {
        interrupted = true;
        reportWaiting();
        return true;
    }
    replaceGnuplot();
    return true;
}

void gnuBridge::stopOverdue()
{
    if (interrupted)
        replaceGnuplot();
}

void gnuBridge::replaceGnuplot()
{
    // Its end is part of the stop, not news of its own.
    interrupted = false;
    tracker.forget();
    interruptible.clear();
    gnuplot.restart();
    finishStop();
}

void gnuBridge::finishStop()
{
    interrupted = false;
    tracker.forget();
    interruptible.clear();
    gnuplot.resume();
    say({diagnostic::id::stopped, formField::none, {}}, report::notice);
    reportWorking();
}

void gnuBridge::reportWaiting()
{
    // Said when gnuplot starts to lag behind in reading and when it has
    // caught up; what waits while it works is no lag.
    const std::size_t waiting = gnuplot.holding() ? 0 : gnuplot.pending();
    if ((waiting == 0) == (lastWaiting == 0))
        return;
    lastWaiting = waiting;
    tell(report::waiting, std::to_string(waiting));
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

plotSettings gnuBridge::filesRead(plotSettings s, const layoutReader &read) const
{
    s.dataLayout = s.plotFileFlag == 1 ? read(s.plotFilename, s.dataFile) : dataFileLayout();
    // Asked for at each reading, so that it follows the file (the copier
    // keeps a copy while its file stays as it was); once for each file read.
    std::map<std::string, std::string> copies;
    auto copyOf = [this, &copies](const std::string &path, const dataFileLayout &layout) {
        if (!layout.copyNeeds().any() || !copyMaker)
            return std::string();
        auto made = copies.find(path);
        if (made == copies.end())
            made = copies.emplace(path, copyMaker(path, layout.copyNeeds())).first;
        return made->second;
    };
    s.dataCopy = copyOf(s.plotFilename, s.dataLayout);
    s.outputAccess = outputFolder::look(s.output);
    for (plotCurve &curve : s.curves)
        if (curve.kind == plotCurve::source::file) {
            curve.layout = read(curve.text, dataFileOptions());
            curve.copy = copyOf(curve.text, curve.layout);
        }
    return s;
}

std::optional<plotSettings> gnuBridge::heldByGnuplot() const
{
    if (settingsTouched)
        return std::nullopt;
    return inForce;
}

void gnuBridge::startIfEnded()
{
    // A plot is composed for what the gnuplot that gets it holds.
    if (open)
        gnuplot.send(std::string());
}

void gnuBridge::doPlot(bool replacesWaiting)
{
    startIfEnded();
    const plotSettings s = filesRead(current);
    const bool window = terminalTable::opensWindow(s.terminal);
    if (replacesWaiting && waitingPlot > 0 && waitingPlot == tracker.lastBegun() && gnuplot.lastWaiting()) {
        // The Plot that waited has not begun: this one takes its place.
        sendWork(commandComposer::plot(s, heldBeforeWaiting), !window, waitingPlot);
    } else {
        heldBeforeWaiting = heldByGnuplot();
        const int serial = sendWork(commandComposer::plot(s, heldBeforeWaiting), !window);
        waitingPlot = serial > 0 && tracker.running() != serial ? serial : 0;
    }
    inForce = s;
    rawTookOver = false;
    settingsTouched = false;
}

bool gnuBridge::doExport(const exportRequest &request, const exportFormat::driver &driver,
                         const std::string &temporary, int serial)
{
    startIfEnded();
    const plotSettings s = filesRead(current);
    const composition steps = exportComposer::compose(s, heldByGnuplot(), request, driver, temporary, serial);
    send(steps);
    if (steps.commands().empty())
        return false;
    inForce = s;
    rawTookOver = false;
    settingsTouched = false;
    return true;
}

void gnuBridge::doSave()
{
    send(commandComposer::save(saveFilename));
}

void gnuBridge::doLoad()
{
    const composition steps = commandComposer::load(loadFilename);
    send(steps);
    // gnuplot's own save writes even its defaults, which a load sets again.
    if (!steps.commands().empty())
        settingsTouched = true;
    for (const composition::step &step : steps.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            given.push_back(line->text.substr(0, line->text.size() - 1));
}

void gnuBridge::doRawCommand(const std::string &text)
{
    const composition steps = commandComposer::raw(text, rawTookOver ? plotSettings() : inForce);
    send(steps);
    if (steps.commands().empty())
        return;
    settingsTouched = true;
    if (commandComposer::takesOverOutput(text))
        rawTookOver = true;
    const std::size_t before = raws.size();
    for (const composition::step &step : steps.steps)
        if (const auto *line = std::get_if<composedLine>(&step))
            raws.push_back(line->text.substr(0, line->text.size() - 1));
    given.insert(given.end(), raws.begin() + std::ptrdiff_t(before), raws.end());
}

void gnuBridge::doReset()
{
    send(commandComposer::reset());
    forgetSettingsInForce();
    raws.clear();
    given.clear();
    rawTookOver = false;
    settingsTouched = false;
}

bool gnuBridge::doFit(const fitRequest &request, std::string &why)
{
    const composition lines = fitComposer::fit(request, why);
    if (lines.steps.empty())
        return false;
    send(lines);
    // Its reading of the data file sets lines that the last plot may not have.
    settingsTouched = true;
    return true;
}

void gnuBridge::send(const composition &steps, bool canInterrupt)
{
    sendWork(steps, canInterrupt);
}

int gnuBridge::sendWork(const composition &steps, bool canInterrupt, int replacing)
{
    // A gnuplot that ended is replaced before anything is said of the work.
    if (open && !steps.commands().empty())
        gnuplot.send(std::string());
    std::string work;
    for (const composition::step &step : steps.steps) {
        if (const auto *note = std::get_if<diagnostic>(&step)) {
            say(*note, note->isComplaint() ? report::diagnostic : report::notice);
            continue;
        }
        const auto &line = std::get<composedLine>(step);
        work += line.text;
        history.push_back(line);
        if (history.size() > historyLength)
            history.pop_front();
        // Marker lines are Tabor's own business, not the conversation's.
        if (line.echoed && !workMarkers::isMarkerLine(line.text))
            say(line.text, report::sent);
        else
            tell(report::sent, line.text);
    }
    if (work.empty() || !open)
        return 0;
    if (replacing > 0) {
        say({diagnostic::id::waitingPlotReplaced, formField::none, {}}, report::notice);
        gnuplot.replaceLast(work + workMarkers::after(replacing));
        interruptible[replacing] = canInterrupt;
        reportWaiting();
        return replacing;
    }
    // Numbered only once it is sure to go: a refused work has no marker.
    const int serial = tracker.lastBegun() + 1;
    if (!gnuplot.send(work + workMarkers::after(serial), true)) {
        reportWaiting();
        return 0;
    }
    tracker.begin();
    interruptible[serial] = canInterrupt;
    reportWorking();
    reportWaiting();
    return serial;
}

void gnuBridge::say(const std::string &text, report kind)
{
    *echo << text << std::flush;
    tell(kind, text);
}

void gnuBridge::say(const diagnostic &note, report kind)
{
    const std::string text = note.english();
    *echo << text << std::flush;
    tell(kind, text, &note);
}

void gnuBridge::tell(report kind, const std::string &text, const diagnostic *note)
{
    if (listener)
        listener(kind, text, note);
}
