#pragma once

#include "gnuplotProcess.h"

#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>

// Holds every plot setting as text, owns the write pipe to one gnuplot
// process and is the only writer into that pipe. Setters only store;
// the do...() operations compose gnuplot commands, write each line into
// the pipe, flush it and echo it (with any diagnostics) on the echo stream.
class gnuBridge
{
public:
    gnuBridge();

    // Starts "gnuplot" for writing; null when it cannot be started,
    // which includes no gnuplot on PATH.
    FILE *openGnuPipe();
    // Ends gnuplot's input and waits for gnuplot to exit.
    void closeGnuPipe();

    // Writes into stream in place of a gnuplot pipe; the caller keeps
    // ownership, so closeGnuPipe() only forgets it.
    void attachPipe(FILE *stream);
    // Where the echo and the diagnostics go; standard output by default.
    void setEchoStream(std::ostream &stream);

    // Everything of the conversation with gnuplot, as it happens: each
    // line sent, each diagnostic, what gnuplot writes to its standard
    // error, and gnuplot ending, being started again or not reading.
    enum class report { sent, diagnostic, gnuplotError, gnuplotEnded, gnuplotStarted, dropped };
    using reporter = std::function<void(report, const std::string &)>;
    void setReporter(reporter listener);
    // gnuplot's standard error to watch for readGnuplotErrors(); -1 when
    // no gnuplot runs or it closed that.
    int gnuplotErrorChannel() const;
    // Copies what gnuplot wrote to its standard error, unchanged, to ours
    // and reports it; notices when gnuplot has ended.
    void readGnuplotErrors();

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

    void doPlot();
    void doSave();
    void doLoad();
    void doRawCommand(const std::string &text);

    // text as a gnuplot string constant that gnuplot reads back unchanged.
    static std::string quoted(const std::string &text);

private:
    // A value that would break its command line (it holds a line break)
    // is reported and replaced by the empty string.
    std::string usable(const std::string &value, const char *what);
    std::string labelLine(const char *keyword, const char *what, const std::string &label,
                          const std::string &offsetX, const std::string &offsetY,
                          const char *warning);
    std::string rangeText(const char *axis, const std::string &variable,
                          const std::string &start, const std::string &end,
                          const char *message);
    void sendFileCommand(const char *command, const char *what, const std::string &name,
                         const char *commandMarks, const char *announcement);
    // Into the pipe only, then flushed; a gnuplot that has ended is
    // started again first.
    void write(const std::string &line);
    // Into the pipe, then echoed.
    void send(const std::string &line);
    void say(const std::string &text, report kind = report::diagnostic);
    void forwardErrors(const std::string &text);
    void gnuplotEnded(int status);
    bool restartGnuplot();

    std::string saveFilename;
    std::string loadFilename;
    std::string plotFilename;
    std::string plotFunction;
    std::string filePlotType;
    std::string fileStyleType;
    std::string funcPlotType;
    std::string funcStyleType;
    std::string xVariableName;
    std::string xRangeStart;
    std::string xRangeEnd;
    std::string yVariableName;
    std::string yRangeStart;
    std::string yRangeEnd;
    std::string zRangeStart;
    std::string zRangeEnd;
    std::string xLabel;
    std::string xLabelOffsetX;
    std::string xLabelOffsetY;
    std::string yLabel;
    std::string yLabelOffsetX;
    std::string yLabelOffsetY;
    std::string zLabel;
    std::string zLabelOffsetX;
    std::string zLabelOffsetY;
    std::string title;
    std::string titleOffsetX;
    std::string titleOffsetY;
    std::string terminal;
    std::string output;
    std::string horizSize;
    std::string vertSize;
    int plotFileFlag = 0;
    int plotFuncFlag = 0;
    FILE *gnuPipe = nullptr;

    bool ownsPipe = false;
    std::ostream *echo;
    reporter listener;
    gnuplotProcess gnuplot;
    std::string gnuplotProgram;
    // gnuplot stopped reading: later writes do not wait for it again.
    bool stuck = false;
    // A dropped write left part of a line in the pipe.
    bool brokenLine = false;
};
