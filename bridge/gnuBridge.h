#pragma once

#include "busyTracker.h"
#include "commandComposer.h"
#include "exportFormat.h"
#include "exportRequest.h"
#include "fitRequest.h"
#include "gnuplotConnection.h"
#include "plotSettings.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Holds every plot setting and the one connection to gnuplot. Setters
// only store; each do...() operation is the composer's lines for the
// settings, sent to gnuplot in order and echoed, with any diagnostics,
// on the echo stream.
class gnuBridge
{
public:
    gnuBridge();

    // Starts gnuplot; false when it cannot be started, which includes
    // no gnuplot on PATH.
    bool openGnuPipe();
    // Ends gnuplot's input and returns once gnuplot has ended, by itself
    // within its grace or ended then (see endGnuplot()); what it said
    // meanwhile is reported then.
    void closeGnuPipe();
    // The same end without waiting for it: gnuplot gets what waits for it,
    // the end of its input, time to end, then SIGTERM and SIGKILL, all on
    // a thread of its reaper; its end is not told.
    gnuplotConnection::endingHandle endGnuplot();

    // Where the echo and the diagnostics go; standard output by default.
    void setEchoStream(std::ostream &stream);

    // Everything of the conversation with gnuplot, as it happens: each
    // line sent, each diagnostic (a complaint about the settings) and
    // notice (what was done), what gnuplot writes to its standard
    // error, gnuplot ending or being started again, a command refused,
    // how much waits for gnuplot to read it, gnuplot starting or ending
    // to work ("1" or "0") and a stop begun (whatever gnuplot still says
    // of the work it stops is no result of it).
    enum class report {
        sent, diagnostic, notice, gnuplotError, gnuplotEnded, gnuplotStarted, dropped, waiting, working, stopping
    };
    using reporter = std::function<void(report, const std::string &)>;
    void setReporter(reporter listener);
    // The same reports with, where Tabor itself speaks, the diagnostic
    // behind the English text, so that a window can word it in its own
    // language; null for sent lines, gnuplot's words and waiting.
    using detailedReporter = std::function<void(report, const std::string &, const diagnostic *)>;
    void setDetailedReporter(detailedReporter listener);

    gnuplotConnection &connection() { return gnuplot; }
    // gnuplot's standard error to watch for readGnuplotErrors(); -1 when
    // no gnuplot runs or it closed that.
    int gnuplotErrorChannel() const;
    // Copies what gnuplot wrote to its standard error, unchanged, to ours
    // and reports it; notices when gnuplot has ended.
    void readGnuplotErrors();
    // gnuplot's standard input while commands wait for it; -1 otherwise.
    int gnuplotInputChannel() const;
    // Hands gnuplot as much of what waits as it takes now.
    void writeToGnuplot();

    // gnuplot works on something it was given: the marker that follows
    // it has not come yet. What is sent meanwhile waits.
    bool busy() const { return tracker.busy() || interrupted; }
    // Stops what gnuplot works on and drops what waits for it; false when
    // it was idle. An interrupt (SIGINT) where that is sound: every byte
    // gnuplot was given ends a line, and no window terminal may still be
    // drawing. Otherwise, and when an interrupt has not stopped gnuplot
    // after stopPatienceMs (the owner then calls stopOverdue()), a new
    // gnuplot takes the place of this one. A fit that is interrupted asks
    // whether to stop; the lines after each work answer "s". Said
    // "Stopped." when done.
    bool stop();
    static constexpr int stopPatienceMs = 2000;
    void stopOverdue();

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
    composition composePlot() const { return commandComposer::plot(filesRead(current), heldByGnuplot()); }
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
    void send(const composition &steps, bool interruptible = true);
    // Tabor's own words on the echo stream, as a notice to the reporter.
    void announce(const std::string &text) { say(text, report::notice); }

    // Every raw command line sent since the start or the last reset, in
    // order, as gnuplot received it (without its line feed).
    const std::vector<std::string> &rawCommands() const { return raws; }
    // The raw commands and loads sent since then, in order, as gnuplot
    // received them: what another gnuplot runs to hold the same settings.
    const std::vector<std::string> &givenCommands() const { return given; }

    // The lines most recently sent, newest last, with their spans.
    const std::deque<composedLine> &sentLines() const { return history; }

private:
    static dataFileLayout sniffed(const std::string &path, const dataFileOptions &choices);
    copier copyMaker;
    // What the last plot left in gnuplot, unless something else may have
    // changed it since.
    std::optional<plotSettings> heldByGnuplot() const;
    // A gnuplot that has ended is started again now.
    void startIfEnded();
    void say(const std::string &text, report kind);
    void say(const diagnostic &note, report kind);
    void tell(report kind, const std::string &text, const diagnostic *note = nullptr);
    void heard(const gnuplotConnection::happening &h);
    void reportWaiting();
    // The bytes of a composition's lines (echoed and told) and the marker
    // after them, as one piece of work; its number, 0 when it had no line.
    int sendWork(const composition &steps, bool interruptible, int replacing = 0);
    void heardErrors(const std::string &text);
    void finishStop();
    // After its end was asked for: nothing given to gnuplot runs any more.
    void forgetGnuplot();
    void replaceGnuplot();
    void reportWorking();

    plotSettings current;
    plotSettings inForce;
    std::string saveFilename;
    std::string loadFilename;
    std::ostream *echo;
    detailedReporter listener;
    gnuplotConnection gnuplot;
    std::deque<composedLine> history;
    std::vector<std::string> raws;
    std::vector<std::string> given;
    std::size_t lastWaiting = 0;
    busyTracker tracker;
    // The works that an interrupt may stop, by number, until done.
    std::map<int, bool> interruptible;
    // A Plot that waits last behind what gnuplot works on, and what was in
    // force before it: a new Plot takes its place.
    int waitingPlot = 0;
    std::optional<plotSettings> heldBeforeWaiting;
    // An interrupt was sent; its own marker has not come.
    bool interrupted = false;
    bool wasBusy = false;
    // Between openGnuPipe() and closeGnuPipe(): only then is anything sent.
    bool open = false;
    // A raw command may have set the output since the last plot.
    bool rawTookOver = false;
    // A raw command, a loaded file or a new gnuplot (with the user's own
    // start-up file) may have changed any setting since the last plot.
    bool settingsTouched = false;
};
