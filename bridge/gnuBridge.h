// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandComposer.h"
#include "exportFormat.h"
#include "exportRequest.h"
#include "fitRequest.h"
#include "gnuplotSession.h"
#include "plotSettings.h"
#include "rawHistory.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Holds every plot setting and the one session with gnuplot. Setters
// only store; each do...() operation is the composer's lines for the
// settings, handed to the session, which sends them in order and echoes
// them, with any diagnostics, on the echo stream.
class gnuBridge
{
public:
    gnuBridge();

    // Starts gnuplot; false when it cannot be started, which includes
    // no gnuplot on PATH.
    bool openGnuPipe() { return gnuplot.open(); }
    // Ends gnuplot's input and returns once gnuplot has ended, by itself
    // within its grace or ended then (see endGnuplot()); what it said
    // meanwhile is reported then.
    void closeGnuPipe() { gnuplot.close(); }
    // The same end without waiting for it: gnuplot gets what waits for it,
    // the end of its input, time to end, then SIGTERM and SIGKILL, all on
    // a thread of its reaper; its end is not told.
    gnuplotConnection::endingHandle endGnuplot() { return gnuplot.end(); }

    // Where the echo and the diagnostics go; standard output by default.
    void setEchoStream(std::ostream &stream) { gnuplot.setEchoStream(stream); }

    // What the session reports (gnuplotSession::report).
    using report = gnuplotSession::report;
    using reporter = gnuplotSession::reporter;
    void setReporter(reporter listener) { gnuplot.setReporter(std::move(listener)); }
    using detailedReporter = gnuplotSession::detailedReporter;
    void setDetailedReporter(detailedReporter listener) { gnuplot.setDetailedReporter(std::move(listener)); }

    gnuplotConnection &connection() { return gnuplot.connection(); }
    // The channels to watch and what to do when they are ready (see
    // gnuplotSession).
    int gnuplotErrorChannel() const { return gnuplot.errorChannel(); }
    void readGnuplotErrors() { gnuplot.readErrors(); }
    int gnuplotInputChannel() const { return gnuplot.inputChannel(); }
    void writeToGnuplot() { gnuplot.writeSome(); }

    // gnuplot works on something it was given; stopping it (see
    // gnuplotSession::stop()).
    bool busy() const { return gnuplot.busy(); }
    bool stop() { return gnuplot.stop(); }
    static constexpr int stopPatienceMs = gnuplotSession::stopPatienceMs;
    void stopOverdue() { gnuplot.stopOverdue(); }

    void setSaveFilename(std::string name);
    void setLoadFilename(std::string name);
    void setPlotFilename(std::string name);
    void setPlotFunction(std::string function);
    void setFilePlotType(std::string type);
    void setFileStyleType(std::string style);
    void setFuncPlotType(std::string type);
    void setFuncStyleType(std::string style);
    void setXVariableName(std::string name);
    void setXRangeStart(std::string start);
    void setXRangeEnd(std::string end);
    void setYVariableName(std::string name);
    void setYRangeStart(std::string start);
    void setYRangeEnd(std::string end);
    void setZRangeStart(std::string start);
    void setZRangeEnd(std::string end);
    void setXLabel(std::string label);
    void setXLabelOffsetX(std::string offset);
    void setXLabelOffsetY(std::string offset);
    void setYLabel(std::string label);
    void setYLabelOffsetX(std::string offset);
    void setYLabelOffsetY(std::string offset);
    void setZLabel(std::string label);
    void setZLabelOffsetX(std::string offset);
    void setZLabelOffsetY(std::string offset);
    void setTitle(std::string text);
    void setTitleOffsetX(std::string offset);
    void setTitleOffsetY(std::string offset);
    void setTerminal(std::string name);
    std::string getTerminal() const;
    void setOutput(std::string name);
    void setHorizSize(std::string size);
    void setVertSize(std::string size);
    void setPlotFileFlag(int flag);
    void setPlotFuncFlag(int flag);
    void setDataFileOptions(const dataFileOptions &options);
    // Makes a copy of a data file with what the copy changes (its
    // layout's copyNeeds()); its path, or empty when none could be made.
    using copier = std::function<std::string(const std::string &path, const dataFileLayout::conversion &what)>;
    void setDataFileCopier(copier make) { copyMaker = std::move(make); }
    const dataFileOptions &getDataFileOptions() const { return current.dataFile; }

    const plotSettings &settings() const { return current; }
    void setSettings(const plotSettings &settings) { current = settings; }
    // What Plot would send and say now; sends nothing.
    composition composePlot() const { return commandComposer::plot(toSend(), heldByGnuplot()); }
    // What Plot would send to a new gnuplot, which holds nothing of ours,
    // after the raw commands recorded, which may have changed anything.
    composition composeFirstPlot() const
    {
        return commandComposer::plot(filesRead(current), raws.empty() ? std::optional(plotSettings()) : std::nullopt);
    }
    // How the start of a data file is read, with the choices for reading it.
    using layoutReader = std::function<dataFileLayout(const std::string &path, const dataFileOptions &choices)>;
    // The settings as Plot reads them now, with the start of each data
    // file read by read.
    plotSettings settingsToPlot(const layoutReader &read) const { return filesRead(current, read); }
    // settings with the start of each data file they read (the form's when
    // its flag is set, each file curve's) read again, and the converted
    // copy made of each file that gnuplot would read wrong, once a file,
    // and the output's folder looked at: what Plot reads, for anything
    // else that reads the same files.
    plotSettings filesRead(plotSettings settings, const layoutReader &read = sniffed) const;
    // What the last plot sent to this gnuplot had; a new gnuplot has nothing.
    const plotSettings &settingsInForce() const { return inForce; }
    // After gnuplot's reset or a new gnuplot: nothing of ours is in force.
    void forgetSettingsInForce() { inForce = plotSettings(); }

    // replacesWaiting: a Plot of the form that waits behind what gnuplot
    // works on, not yet begun, is replaced by this one.
    void doPlot(bool replacesWaiting = false);
    void doSave();
    void doLoad();
    // A raw plot that would pour a file into standard output is refused,
    // unless an earlier raw command took over the output.
    void doRawCommand(const std::string &text);
    // gnuplot's settings back to its defaults; the raw commands recorded
    // and the settings in force are forgotten with them.
    void doReset();
    // Sends the export of the plot that Plot would draw now, made by driver
    // into temporary between markers of serial; false when there was
    // nothing to plot and only diagnostics were said.
    bool doExport(const exportRequest &request, const exportFormat::driver &driver, const std::string &temporary,
                  int serial);
    // Sends a fit of request; false, with why, when there is nothing to fit.
    bool doFit(const fitRequest &request, std::string &why);
    // Sends the lines of a composition in order and says its diagnostics;
    // interruptible: no window terminal draws it.
    void send(const composition &steps, bool interruptible = true) { gnuplot.send(steps, interruptible); }
    // Tabor's own words on the echo stream, as a notice to the reporter.
    void announce(const std::string &text) { gnuplot.say(text, report::notice); }

    // Every raw command line sent since the start or the last reset, in
    // order, as gnuplot received it (without its line feed).
    const std::vector<std::string> &rawCommands() const { return raws.rawCommands(); }
    // The raw commands and loads sent since then, in order, as gnuplot
    // received them: what another gnuplot runs to hold the same settings.
    const std::vector<std::string> &givenCommands() const { return raws.givenCommands(); }

    // The lines most recently sent, newest last, with their spans.
    const std::deque<composedLine> &sentLines() const { return gnuplot.sentLines(); }

private:
    static dataFileLayout sniffed(const std::string &path, const dataFileOptions &choices);
    copier copyMaker;
    // What the last plot left in gnuplot, unless something else may have
    // changed it since.
    std::optional<plotSettings> heldByGnuplot() const;

    plotSettings current;
    plotSettings inForce;
    std::string saveFilename;
    std::string loadFilename;
    gnuplotSession gnuplot;
    rawHistory raws;
    // What was in force before the Plot that waits behind what gnuplot
    // works on: a Plot that takes its place is composed for it.
    std::optional<plotSettings> heldBeforeWaiting;
    // A raw command may have set the output since the last plot.
    bool rawTookOver = false;
    // A raw command, a loaded file or a new gnuplot (with the user's own
    // start-up file) may have changed any setting since the last plot.
    bool settingsTouched = false;

    // The settings with their files read, as this gnuplot gets them: with
    // what its last plot left that no raw command is known to undo.
    plotSettings toSend() const;
};
