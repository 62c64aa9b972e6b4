#include "gnuBridge.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool hasLineBreak(const std::string &text)
{
    return text.find_first_of("\n\r") != std::string::npos;
}

// gnuplot runs a name that starts with one of these marks as a shell
// command; with ./ in front it opens the file of that name instead.
std::string asFile(const std::string &name, const char *commandMarks)
{
    if (!name.empty() && name.front() != '\0' && std::strchr(commandMarks, name.front()))
        return "./" + name;
    return name;
}

// Terminals that only write files: with gnuplot's standard output as
// their output they would pour a file into the console Tabor runs in.
bool writesOnlyFiles(const std::string &terminal)
{
    static const char *const fileTerminals[] = {"pngcairo", "pdfcairo", "svg", "epscairo",
                                                "epslatex", "cairolatex", "pict2e"};
    const std::string word = terminal.substr(0, terminal.find(' '));
    return std::any_of(std::begin(fileTerminals), std::end(fileTerminals),
                       [&word](const char *name) { return word == name; });
}

bool isExecutableFile(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// How long a write waits for a gnuplot that reads nothing.
constexpr int writeTimeoutMs = 3000;

// The program's path as the shell would find it on PATH; empty if none.
std::string onSearchPath(const std::string &program)
{
    std::string path;
    if (const char *variable = std::getenv("PATH")) {
        path = variable;
    } else {
        path.resize(confstr(_CS_PATH, nullptr, 0));
        confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::string::size_type begin = 0;
    for (;;) {
        const std::string::size_type end = path.find(':', begin);
        std::string dir = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (dir.empty())
            dir = ".";
        if (isExecutableFile(dir + "/" + program))
            return dir + "/" + program;
        if (end == std::string::npos)
            return std::string();
        begin = end + 1;
    }
}

} // namespace

gnuBridge::gnuBridge()
    : horizSize(""), vertSize(""), echo(&std::cout)
{
}

FILE *gnuBridge::openGnuPipe()
{
    if (gnuPipe)
        return gnuPipe;
    gnuplotProgram = onSearchPath("gnuplot");
    if (gnuplotProgram.empty() || !gnuplot.start(gnuplotProgram))
        return nullptr;
    gnuPipe = gnuplot.input();
    ownsPipe = true;
    // A write to a gnuplot that has ended fails quietly instead of ending us.
    std::signal(SIGPIPE, SIG_IGN);
    return gnuPipe;
}

void gnuBridge::closeGnuPipe()
{
    if (ownsPipe)
        gnuplot.close([this](const std::string &text) { forwardErrors(text); });
    gnuPipe = nullptr;
    ownsPipe = false;
}

void gnuBridge::attachPipe(FILE *stream)
{
    gnuPipe = stream;
    ownsPipe = false;
}

void gnuBridge::setEchoStream(std::ostream &stream)
{
    echo = &stream;
}

void gnuBridge::setReporter(reporter newListener)
{
    listener = std::move(newListener);
}

int gnuBridge::gnuplotErrorChannel() const
{
    return gnuplot.errorChannel();
}

void gnuBridge::readGnuplotErrors()
{
    std::string text;
    const bool more = gnuplot.readErrors(text);
    forwardErrors(text);
    if (more || !gnuplot.running())
        return;
    // The end of its standard error is most often the end of gnuplot; one
    // that goes on without it is found ended by a later write.
    const int status = gnuplot.reap(200);
    if (status >= 0)
        gnuplotEnded(status);
    else
        gnuplot.closeErrors();
}

void gnuBridge::forwardErrors(const std::string &text)
{
    if (text.empty())
        return;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    if (listener)
        listener(report::gnuplotError, text);
}

void gnuBridge::gnuplotEnded(int status)
{
    if (status < 0)
        return;
    gnuPipe = nullptr;
    stuck = false;
    brokenLine = false;
    say("gnuplot ended with exit status " + std::to_string(status) + ".\n", report::gnuplotEnded);
}

bool gnuBridge::restartGnuplot()
{
    if (!gnuplot.start(gnuplotProgram)) {
        say("gnuplot could not be started again.\n", report::gnuplotEnded);
        return false;
    }
    gnuPipe = gnuplot.input();
    say("A new gnuplot was started; what the old one held from loads and raw commands is gone.\n",
        report::gnuplotStarted);
    return true;
}

void gnuBridge::setSaveFilename(std::string name) { saveFilename = std::move(name); }
void gnuBridge::setLoadFilename(std::string name) { loadFilename = std::move(name); }
void gnuBridge::setPlotFilename(std::string name) { plotFilename = std::move(name); }
void gnuBridge::setPlotFunction(std::string function) { plotFunction = std::move(function); }
void gnuBridge::setFilePlotType(std::string type) { filePlotType = std::move(type); }
void gnuBridge::setFileStyleType(std::string style) { fileStyleType = std::move(style); }
void gnuBridge::setFuncPlotType(std::string type) { funcPlotType = std::move(type); }
void gnuBridge::setFuncStyleType(std::string style) { funcStyleType = std::move(style); }
void gnuBridge::setXVariableName(std::string name) { xVariableName = std::move(name); }
void gnuBridge::setXRangeStart(std::string start) { xRangeStart = std::move(start); }
void gnuBridge::setXRangeEnd(std::string end) { xRangeEnd = std::move(end); }
void gnuBridge::setYVariableName(std::string name) { yVariableName = std::move(name); }
void gnuBridge::setYRangeStart(std::string start) { yRangeStart = std::move(start); }
void gnuBridge::setYRangeEnd(std::string end) { yRangeEnd = std::move(end); }
void gnuBridge::setZRangeStart(std::string start) { zRangeStart = std::move(start); }
void gnuBridge::setZRangeEnd(std::string end) { zRangeEnd = std::move(end); }
void gnuBridge::setXLabel(std::string label) { xLabel = std::move(label); }
void gnuBridge::setXLabelOffsetX(std::string offset) { xLabelOffsetX = std::move(offset); }
void gnuBridge::setXLabelOffsetY(std::string offset) { xLabelOffsetY = std::move(offset); }
void gnuBridge::setYLabel(std::string label) { yLabel = std::move(label); }
void gnuBridge::setYLabelOffsetX(std::string offset) { yLabelOffsetX = std::move(offset); }
void gnuBridge::setYLabelOffsetY(std::string offset) { yLabelOffsetY = std::move(offset); }
void gnuBridge::setZLabel(std::string label) { zLabel = std::move(label); }
void gnuBridge::setZLabelOffsetX(std::string offset) { zLabelOffsetX = std::move(offset); }
void gnuBridge::setZLabelOffsetY(std::string offset) { zLabelOffsetY = std::move(offset); }
void gnuBridge::setTitle(std::string text) { title = std::move(text); }
void gnuBridge::setTitleOffsetX(std::string offset) { titleOffsetX = std::move(offset); }
void gnuBridge::setTitleOffsetY(std::string offset) { titleOffsetY = std::move(offset); }
void gnuBridge::setTerminal(std::string name) { terminal = std::move(name); }
std::string gnuBridge::getTerminal() const { return terminal; }
void gnuBridge::setOutput(std::string name) { output = std::move(name); }
void gnuBridge::setHorizSize(std::string size) { horizSize = std::move(size); }
void gnuBridge::setVertSize(std::string size) { vertSize = std::move(size); }
void gnuBridge::setPlotFileFlag(int flag) { plotFileFlag = flag; }
void gnuBridge::setPlotFuncFlag(int flag) { plotFuncFlag = flag; }

void gnuBridge::doPlot()
{
    const std::string xRange = rangeText("X", xVariableName, xRangeStart, xRangeEnd,
                                         "X var specified, but no range given.\n");
    const std::string yRange = rangeText("Y", yVariableName, yRangeStart, yRangeEnd,
                                         "Y var specified, but no range given. \n");
    std::string zRange;
    const std::string zStart = usable(zRangeStart, "Z range start");
    const std::string zEnd = usable(zRangeEnd, "Z range end");
    if (!zStart.empty() || !zEnd.empty())
        zRange = "[" + zStart + ":" + zEnd + "]";

    std::string ranges = xRange;
    if (!xRange.empty())
        ranges += ' ';
    ranges += yRange;
    if (!yRange.empty())
        ranges += ' ';
    ranges += zRange;

    std::string fileClause;
    if (plotFileFlag == 1) {
        const std::string name = usable(plotFilename, "Data file name");
        if (name.empty() || name == "none") {
            say("File option selected, but no file to plot!\n");
        } else {
            fileClause = usable(filePlotType, "File plot type");
            if (!ranges.empty())
                fileClause += ' ' + ranges;
            fileClause += " " + quoted(asFile(name, "<")) + " with " + usable(fileStyleType, "File style");
        }
    }

    std::string funcClause;
    if (plotFuncFlag == 1) {
        const std::string function = usable(plotFunction, "Function");
        if (function.empty()) {
            say("Function option selected, but no function to plot!\n");
        } else {
            // With a file clause the function shares its command word and ranges.
            if (fileClause.empty()) {
                funcClause = usable(funcPlotType, "Function plot type");
                if (!ranges.empty())
                    funcClause += ' ' + ranges;
            }
            funcClause += " " + function + " with " + usable(funcStyleType, "Function style");
        }
    }

    send(labelLine("xlabel", "X label", xLabel, xLabelOffsetX, xLabelOffsetY,
                   "X label offsets given, but no X label was specified. No X label will be printed.\n"));
    send(labelLine("ylabel", "Y label", yLabel, yLabelOffsetX, yLabelOffsetY,
                   "Y label offsets given, but no Y label was specified. No Y label will be printed.\n"));
    send(labelLine("zlabel", "Z label", zLabel, zLabelOffsetX, zLabelOffsetY,
                   "Z label offsets given, but no Z label was specified. No Z label will be printed.\n"));

    const std::string out = usable(output, "Output file name");
    const std::string term = usable(terminal, "Terminal");
    send(out.empty() ? std::string("set output\n") : "set output " + quoted(asFile(out, "|")) + "\n");

    send("set terminal " + term + "\n");

    const std::string horiz = usable(horizSize, "Horizontal size");
    const std::string vert = usable(vertSize, "Vertical size");
    send("set size " + (horiz.empty() || vert.empty() ? std::string() : horiz + "," + vert) + "\n");

    send(labelLine("title", "Title", title, titleOffsetX, titleOffsetY,
                   "Offsets given for title, but no title given. No title will be printed.\n"));

    if (fileClause.empty() && funcClause.empty()) {
        say("No file or function to plot!\n\n");
        return;
    }
    if (out.empty() && writesOnlyFiles(term)) {
        say("Terminal " + term.substr(0, term.find(' ')) +
            " writes a file: choose an output file (Options, Output) to plot.\n\n");
        return;
    }
    send(fileClause + (!fileClause.empty() && !funcClause.empty() ? ", " : "") + funcClause + "\n");
    if (!funcClause.empty())
        say("\n");
}

void gnuBridge::doSave()
{
    sendFileCommand("save", "Save file name", saveFilename, "|", "Saving to ");
}

void gnuBridge::doLoad()
{
    // load also runs a name starting with < as a command
    sendFileCommand("load", "Load file name", loadFilename, "<|", "Loading  ");
}

void gnuBridge::doRawCommand(const std::string &text)
{
    if (text.empty()) {
        say("No command given to plot!\n");
        return;
    }
    send(text + "\n");
}

std::string gnuBridge::quoted(const std::string &text)
{
    // Inside single quotes gnuplot reads '' as one quote, except at the
    // start, where '' ends an empty string; such a text goes between
    // double quotes, where only a backslash and a double quote need one.
    const bool leadingQuote = !text.empty() && text.front() == '\'';
    const char quote = leadingQuote ? '"' : '\'';
    std::string result(1, quote);
    for (char c : text) {
        if (leadingQuote && (c == '\\' || c == '"'))
            result += '\\';
        result += c;
        if (!leadingQuote && c == '\'')
            result += '\'';
    }
    return result + quote;
}

std::string gnuBridge::usable(const std::string &value, const char *what)
{
    if (!hasLineBreak(value))
        return value;
    say(std::string(what) + " holds a line break and is left out.\n");
    return std::string();
}

std::string gnuBridge::rangeText(const char *axis, const std::string &variable,
                                 const std::string &start, const std::string &end,
                                 const char *message)
{
    const std::string axisName(axis);
    const std::string var = usable(variable, (axisName + " variable name").c_str());
    const std::string from = usable(start, (axisName + " range start").c_str());
    const std::string to = usable(end, (axisName + " range end").c_str());
    if (var.empty() && from.empty() && to.empty())
        return std::string();
    if (from.empty() && to.empty()) {
        say(message);
        return std::string();
    }
    return "[" + var + (var.empty() ? "" : "=") + from + ":" + to + "]";
}

std::string gnuBridge::labelLine(const char *keyword, const char *what, const std::string &label,
                                 const std::string &offsetX, const std::string &offsetY,
                                 const char *warning)
{
    const std::string text = usable(label, what);
    if (text.empty()) {
        if (!offsetX.empty() || !offsetY.empty())
            say(warning);
        return std::string("set ") + keyword + "\n";
    }
    const std::string whatName(what);
    const std::string x = usable(offsetX, (whatName + " X offset").c_str());
    const std::string y = usable(offsetY, (whatName + " Y offset").c_str());
    std::string line = std::string("set ") + keyword + " " + quoted(text) + " ";
    // gnuplot takes offsets only after the keyword, and an absent one is zero.
    if (!x.empty() || !y.empty())
        line += "offset " + (x.empty() ? std::string("0") : x) + (y.empty() ? std::string() : "," + y);
    return line + "\n";
}

void gnuBridge::sendFileCommand(const char *command, const char *what, const std::string &name,
                                const char *commandMarks, const char *announcement)
{
    if (hasLineBreak(name)) {
        usable(name, what);
        return;
    }
    const std::string line = std::string(command) + " " + quoted(asFile(name, commandMarks)) + "\n";
    write(line);
    if (listener)
        listener(report::sent, line);
    say("\n" + std::string(announcement) + name + "\n\n");
}

void gnuBridge::write(const std::string &line)
{
    if (!ownsPipe) {
        if (gnuPipe) {
            std::fwrite(line.data(), 1, line.size(), gnuPipe);
            std::fflush(gnuPipe);
        }
        return;
    }
    gnuplotEnded(gnuplot.reap(0));
    if (!gnuplot.running() && !restartGnuplot())
        return;
    const std::string data = brokenLine ? "\n" + line : line;
    size_t written = 0;
    gnuplotProcess::writeResult result = gnuplot.write(data, stuck ? 0 : writeTimeoutMs, written);
    if (result == gnuplotProcess::writeResult::ended) {
        gnuplotEnded(gnuplot.reap(1000));
        if (!restartGnuplot())
            return;
        result = gnuplot.write(line, writeTimeoutMs, written);
    }
    if (result == gnuplotProcess::writeResult::written) {
        stuck = false;
        brokenLine = false;
        return;
    }
    if (written > 0)
        brokenLine = written != (brokenLine ? 1u : 0u);
    // The command's first line, or its first 80 characters, names it.
    std::string shown = line.substr(0, line.find('\n'));
    if (shown.size() > 80 || shown.size() + 1 < line.size()) {
        shown.resize(std::min<size_t>(shown.size(), 80));
        shown += " ...";
    }
    say(std::string(stuck ? "gnuplot is still not reading its input; dropped: "
                          : "gnuplot has not read its input for 3 seconds; dropped: ") +
            shown + "\n",
        report::dropped);
    stuck = true;
}

void gnuBridge::send(const std::string &line)
{
    write(line);
    say(line, report::sent);
}

void gnuBridge::say(const std::string &text, report kind)
{
    *echo << text << std::flush;
    if (listener)
        listener(kind, text);
}
