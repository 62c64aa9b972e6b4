// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandComposer.h"

#include "axesLines.h"
#include "colourSets.h"
#include "commandWord.h"
#include "curveClause.h"
#include "dataFilePlan.h"
#include "dataSource.h"
#include "figureKinds.h"
#include "gridFigure.h"
#include "fitFigurePlot.h"
#include "gnuplotString.h"
#include "numberText.h"
#include "outputFolder.h"
#include "panelLines.h"
#include "terminalTable.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

using id = diagnostic::id;

bool hasLineBreak(const std::string &text) { return text.find_first_of("\n\r") != std::string::npos; }

bool isAscii(const std::string &text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The words a fit's figure draws.
std::string figureWords(const fitFigure &f)
{
    std::string words = f.bandTitle + f.residualsLabel;
    for (const std::string &line : f.results)
        words += line;
    return words;
}

// Every text of a fit's figure stays on its line.
bool staysOnItsLines(const fitFigure &f)
{
    std::string all = figureWords(f) + f.model + f.xVariable + f.dataFile;
    for (const std::string &piece : f.columns)
        all += piece;
    for (const std::string &name : f.names)
        all += name;
    return !hasLineBreak(all);
}

// gnuplot reads a line that ends in a backslash on into the next one.
void endLine(composedLine &line)
{
    if (!line.text.empty() && line.text.back() == '\\')
        line.append(" ");
    line.append("\n");
}

// The lines and diagnostics of one operation, in the order they arise.
class composer
{
public:
    // A value that would break its command line (it holds a line break)
    // is reported and replaced by the empty string.
    std::string usable(const std::string &value, formField field)
    {
        if (!hasLineBreak(value))
            return value;
        say({id::lineBreak, field, {}});
        return std::string();
    }

    void say(diagnostic note)
    {
        if (once) {
            for (const diagnostic &said : result.diagnostics())
                if (said.what == note.what && said.field == note.field && said.text == note.text)
                    return;
        }
        result.add(std::move(note));
    }
    void send(composedLine line) { result.add(std::move(line)); }
    void send(const composition &steps)
    {
        result.steps.insert(result.steps.end(), steps.steps.begin(), steps.steps.end());
    }

    composedLine range(const std::string &variable, const std::string &start, const std::string &end,
                       formField variableField, formField startField, formField endField, id noRange)
    {
        const std::string var = usable(variable, variableField);
        const std::string from = usable(start, startField);
        const std::string to = usable(end, endField);
        composedLine text;
        if (var.empty() && from.empty() && to.empty())
            return text;
        if (from.empty() && to.empty()) {
            say({noRange, formField::none, {}});
            return text;
        }
        text.append("[");
        text.append(var, variableField);
        if (!var.empty())
            text.append("=");
        text.append(from, startField);
        text.append(":");
        text.append(to, endField);
        text.append("]");
        return text;
    }

    composedLine label(const char *keyword, const std::string &label, const std::string &offsetX,
                       const std::string &offsetY, formField labelField, id offsetsOnly)
    {
        const auto offsetXField = formField(int(labelField) + 1);
        const auto offsetYField = formField(int(labelField) + 2);
        composedLine line;
        line.append(std::string("set ") + keyword);
        const std::string text = usable(label, labelField);
        if (text.empty()) {
            if (!offsetX.empty() || !offsetY.empty())
                say({offsetsOnly, formField::none, {}});
            line.append("\n");
            return line;
        }
        const std::string x = usable(offsetX, offsetXField);
        const std::string y = usable(offsetY, offsetYField);
        line.append(" ");
        line.append(gnuplotString::quoted(text), labelField);
        line.append(" ");
        // gnuplot takes offsets only after the keyword, and an absent one is zero.
        if (!x.empty() || !y.empty()) {
            line.append("offset ");
            line.append(x.empty() ? std::string("0") : x, offsetXField);
            if (!y.empty()) {
                line.append(",");
                line.append(y, offsetYField);
            }
        }
        endLine(line);
        return line;
    }

    composition result;
    // Each diagnostic said only once: the clauses of a figure in panels
    // are made once a panel.
    bool once = false;
};

void appendLine(composedLine &to, const composedLine &from)
{
    for (composedLine::span s : from.spans) {
        s.begin += to.text.size();
        s.end += to.text.size();
        to.spans.push_back(s);
    }
    to.text += from.text;
}

composition fileCommand(const char *command, const std::string &name, const char *commandMarks, formField field,
                        id announcement)
{
    composer c;
    if (hasLineBreak(name)) {
        c.usable(name, field);
        return c.result;
    }
    composedLine line;
    line.append(std::string(command) + " ");
    line.append(gnuplotString::quoted(gnuplotString::asFile(name, commandMarks)), field);
    line.append("\n");
    line.echoed = false;
    c.send(std::move(line));
    c.say({announcement, formField::none, name});
    return c.result;
}

// The file gnuplot reads: the converted copy of a file that gnuplot would
// read wrong (lines that end in a carriage return alone, Latin-1 text),
// or the file itself.
std::string fileRead(const plotSettings &s, const std::string &name)
{
    return dataSource::fileRead(s.dataLayout, s.dataCopy, name);
}

// What the copy of a plotted file says, or that none could be made; once
// for each file of the plot, however many curves read it.
void sayCopy(composer &c, std::set<std::string> &said, const std::string &name, const dataFileLayout &layout,
             const std::string &copy, formField field)
{
    if (!layout.copyNeeds().any() || !said.insert(copy.empty() ? name : copy).second)
        return;
    if (layout.crOnly)
        c.say(copy.empty() ? diagnostic{id::dataFileNotConverted, field, name}
                           : diagnostic{id::dataFileConverted, formField::none, copy});
    if (layout.text == dataFileLayout::encoding::latin1)
        c.say(copy.empty() ? diagnostic{id::dataFileLatin1NotConverted, field, name}
                           : diagnostic{id::dataFileReadAsLatin1, formField::none, name});
}

// gnuplot draws text that it reads from the file itself, its tic labels,
// and the file holds text beyond ASCII.
bool drawsFileText(const dataFileLayout &layout, const dataFilePlan &plan)
{
    return layout.text != dataFileLayout::encoding::ascii && plan.xTicLabels > 0;
}

// The terminal string, then options of Tabor's own.
composedLine terminalLineWith(const std::string &terminal, const std::string &options)
{
    composedLine line;
    line.append("set terminal ");
    line.append(terminal, formField::terminal);
    line.append(options);
    endLine(line);
    return line;
}

// Whether the plot line reads a data file whose start could be read.
bool readsDataFile(const plotSettings &s)
{
    return s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none" &&
           !hasLineBreak(s.plotFilename) && s.dataLayout.status == dataFileLayout::state::ok;
}

// Nothing is asked of gnuplot for a file that is not plotted.
dataFilePlan planOf(const plotSettings &s) { return curveClause::plotPlan(s); }

// Whether the plot line reads the form's data file or an added one.
bool readsAnyDataFile(const plotSettings &s)
{
    for (const plotCurve &c : s.curves)
        if (c.kind == plotCurve::source::file && c.layout.status == dataFileLayout::state::ok)
            return true;
    return readsDataFile(s);
}

// The Axes and Key choices as they apply to the plot of s.
axesOptions axesInUse(const plotSettings &s, const dataFilePlan &plan)
{
    return axesLines::inUse(s.axes, curveClause::usesY2(s, plan), !plan.timeFormat.empty());
}

composedLine settingLine(const std::string &command, formField field, const std::string &value = std::string())
{
    composedLine line;
    line.append(command);
    if (!value.empty()) {
        line.append(" ");
        line.append(value, field);
    }
    line.append("\n");
    return line;
}

// The setting lines a data file needs, and the undoing, once, of those
// it no longer needs; gnuplot's defaults are sent otherwise only for a
// plotted file when what gnuplot holds is not known.
void sendDataSettings(composer &c, const dataFilePlan &now, const std::optional<dataFilePlan> &before, bool readsFile)
{
    const bool all = !before && readsFile;
    const dataFilePlan held = before.value_or(dataFilePlan());
    if (all || now.separator != held.separator)
        c.send(
            settingLine("set datafile separator", formField::dataSeparator, dataSource::separatorWord(now.separator)));
    // gnuplot takes single marks, each only at the start of a line.
    if (now.commentMarks != held.commentMarks)
        c.send(settingLine("set datafile commentschars", formField::dataSeparator,
                           now.commentMarks.empty() ? std::string() : gnuplotString::quoted("#" + now.commentMarks)));
    if (!all && now.timeFormat == held.timeFormat)
        return;
    if (now.timeFormat.empty()) {
        c.send(settingLine("set xdata", formField::dataColumns));
        c.send(settingLine("set timefmt", formField::dataColumns));
        return;
    }
    c.send(settingLine("set xdata", formField::dataColumns, "time"));
    c.send(settingLine("set timefmt", formField::dataColumns, gnuplotString::quoted(now.timeFormat)));
}

// What one series of the file reads: the header skipped, the columns and
// the header's name as its title, or else the key of original where the
// clause reads its copy (see curveClause::appendOriginalKey).
void appendSeries(composedLine &clause, const dataFilePlan &plan, std::size_t series, const std::string &original,
                  std::size_t modifiersAt)
{
    if (plan.skip > 0) {
        clause.append(" skip ");
        clause.append(std::to_string(plan.skip), formField::dataHeader);
    }
    const std::string columns = plan.usingText(series);
    if (!columns.empty()) {
        clause.append(" using ");
        clause.append(columns, formField::dataColumns);
    }
    if (series < plan.titles.size() && !plan.titles[series].empty()) {
        curveClause::appendHeaderKey(clause, plan.titles[series], formField::dataHeader);
    } else if (!original.empty()) {
        curveClause::appendOriginalKey(clause, original, modifiersAt, formField::none);
    }
}

bool abbreviatesAny(const std::string &word, std::initializer_list<const char *> commands)
{
    for (const char *command : commands)
        if (commandWord::abbreviates(word, command))
            return true;
    return false;
}

enum class rawStatement { plots, takesOver, other };

// A word of a statement: letters, or one mark.
std::string wordAt(const std::string &statement, std::string::size_type &at)
{
    while (at < statement.size() && std::isspace(static_cast<unsigned char>(statement[at])))
        ++at;
    const std::string::size_type start = at;
    while (at < statement.size() && std::isalpha(static_cast<unsigned char>(statement[at])))
        ++at;
    if (at == start && at < statement.size())
        ++at;
    return statement.substr(start, at - start);
}

rawStatement kindOf(const std::string &statement)
{
    std::string::size_type at = 0;
    const std::string first = wordAt(statement, at);
    if (abbreviatesAny(first, {"p$lot", "sp$lot", "rep$lot", "ref$resh", "te$st"}))
        return rawStatement::plots;
    if (abbreviatesAny(first, {"se$t", "uns$et"}))
        return abbreviatesAny(wordAt(statement, at), {"o$utput", "t$erminal"}) ? rawStatement::takesOver
                                                                               : rawStatement::other;
    // Whatever these run may set the output.
    if (abbreviatesAny(first,
                       {"res$et", "l$oad", "ca$ll", "ev$al", "if", "do", "wh$ile", "el$se", "hi$story", "@", "{", "}"}))
        return rawStatement::takesOver;
    return rawStatement::other;
}

// The statements of a raw command, split at semicolons and line ends
// outside quotes.
std::vector<rawStatement> statementsOf(const std::string &text)
{
    std::vector<rawStatement> kinds;
    std::string statement;
    char quote = 0;
    for (std::string::size_type i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (quote) {
            statement += c;
            if (c == '\\' && quote == '"' && i + 1 < text.size())
                statement += text[++i];
            else if (c == quote)
                quote = 0;
        } else if (c == ';' || c == '\n') {
            kinds.push_back(kindOf(statement));
            statement.clear();
        } else {
            if (c == '\'' || c == '"')
                quote = c;
            statement += c;
        }
    }
    if (quote)
        kinds.push_back(kindOf(statement));
    return kinds;
}

// The first statement that plots or may set the output.
rawStatement firstThatMatters(const std::string &text)
{
    for (rawStatement statement : statementsOf(text))
        if (statement != rawStatement::other)
            return statement;
    return rawStatement::other;
}

// One Plot's stream, part by part. The plot line's clauses are made
// first, and say what they find first: the lines before the plot line
// depend on them (the encoding their text needs, the data blocks of the
// added files).
class plotStream
{
public:
    plotStream(const plotSettings &settings, std::optional<double> points)
        : s(settings), plan(planOf(settings)), points(points)
    {
    }

    composition compose(const std::optional<plotSettings> &inForce)
    {
        // A figure that lacks what it is drawn from stops everything.
        if (const auto refused = figureRefusal()) {
            c.say(*refused);
            return c.result;
        }
        if (const auto beside = gridFigure::sharing(s)) {
            c.say(*beside);
            return c.result;
        }
        ranges = rangeClauses();
        // A heat map's view and palette hold for the whole figure.
        for (const composition::step &step : gridFigure::settings(s).steps)
            dataBlocks.steps.push_back(step);
        if (s.panels.count() > 1)
            return composePanels(inForce);
        makeFileClause();
        makeFunctionClause();
        makeAddedClauses();
        sendSettings(inForce);
        if (!refused())
            sendPlot();
        return c.result;
    }

private:
    // One plot line a panel, each with the curves that chose it.
    composition composePanels(const std::optional<plotSettings> &inForce)
    {
        c.once = true;
        const composedLine allRanges = ranges;
        for (panel = 1; panel <= s.panels.count(); ++panel) {
            fileClause = funcClause = addedClauses = underClauses = composedLine();
            ranges = panelRanges(allRanges);
            makeFileClause();
            makeFunctionClause();
            makeAddedClauses();
            typeNotUsed = typeNotUsed ||
                          (!fileClause.text.empty() && !funcClause.text.empty() && s.funcPlotType != s.filePlotType);
            panelPlots.push_back(plotsNothing() ? composedLine() : joinedPlotLine());
            panelText = panelText || !isAscii(panelPlots.back().text);
        }
        fileClause = funcClause = addedClauses = underClauses = composedLine();
        sendSettings(inForce);
        if (!refused())
            sendPanels();
        return c.result;
    }

    // Below the first panel that plots, a shared X axis takes its X range
    // when the form gives none: each panel would find a range of its own.
    composedLine panelRanges(const composedLine &allRanges) const
    {
        const bool taken = std::any_of(panelPlots.begin(), panelPlots.end(),
                                       [](const composedLine &line) { return !line.text.empty(); });
        if (!s.panels.sharesX() || !taken || !s.xRangeStart.empty() || !s.xRangeEnd.empty())
            return allRanges;
        composedLine shared;
        shared.append("[GPVAL_X_MIN:GPVAL_X_MAX]");
        if (!allRanges.text.empty())
            shared.append(" ");
        appendLine(shared, allRanges);
        return shared;
    }

    // Whether the curve at index of the Curves list is drawn in the panel
    // made now; every curve is in the figure of one panel.
    bool inPanel(int index) const
    {
        if (panel == 0)
            return true;
        return curveClause::listedPanels(s, plan).panelOf(index, curveClause::formRows(s, plan) +
                                                                     int(s.curves.size())) == panel;
    }

    std::optional<diagnostic> figureRefusal() const
    {
        if (plotsFile())
            for (std::size_t series = 0; series < plan.series(); ++series)
                if (auto refused = figureKinds::refusal(seriesCurve(series), seriesPlan(series)))
                    return refused;
        for (const plotCurve &curve : s.curves)
            if (auto refused = figureKinds::refusal(curve, curveClause::planOf(curve)))
                return refused;
        return std::nullopt;
    }

    // Whether the panel made now, or the figure of one, draws grid figures.
    bool gridHere() const { return gridFigure::drawsGrid(s, panel); }

    bool plotsFile() const
    {
        return s.plotFileFlag == 1 && !s.plotFilename.empty() && s.plotFilename != "none" &&
               s.plotFilename.find_first_of("\n\r") == std::string::npos;
    }

    plotCurve seriesCurve(std::size_t series) const { return figureKinds::formSeries(s, series); }
    dataFilePlan seriesPlan(std::size_t series) const { return figureKinds::seriesPlan(plan, series); }

    // Whether the plot draws a bar chart.
    bool drawsBars() const
    {
        const auto isBars = [](const curveLook &look) {
            const figureKinds::row *r = figureKinds::find(look.style);
            return r && r->what == figureKinds::kind::bars;
        };
        for (const plotCurve &curve : s.curves)
            if (curve.kind == plotCurve::source::file && isBars(curve.look))
                return true;
        if (plotsFile())
            for (std::size_t series = 0; series < plan.series() && series < s.seriesLooks.size(); ++series)
                if (isBars(s.seriesLooks[series]))
                    return true;
        return false;
    }

    bool drawsFigure(std::size_t series) const
    {
        return series < s.seriesLooks.size() && figureKinds::find(s.seriesLooks[series].style);
    }

    // The lines that give the Y axis back as the Axes choices have it,
    // after a panel of the residuals, which has tics of its own and no log
    // scale.
    composition yAxisBack() const
    {
        const std::string &step = s.axes.ticStepY;
        composition lines;
        lines.add(settingLine(step.empty() || step == "auto" || hasLineBreak(step) ? std::string("set ytics autofreq")
                                                                                   : "set ytics " + step,
                              formField::none));
        if (logY())
            lines.add(settingLine("set logscale y " + s.axes.logScaleY, formField::none));
        return lines;
    }
    bool logY() const
    {
        return !s.axes.logScaleY.empty() && s.axes.logScaleY != "off" && !hasLineBreak(s.axes.logScaleY);
    }

    // What a fit's result adds to the figure of its fitted curve, while
    // the function is that curve.
    const fitFigure *figure() const
    {
        // A figure in panels has no room for the residuals' panel.
        if (s.panels.count() > 1 || s.plotFuncFlag != 1 || s.functionValues.empty() || !s.fitted.drawsAnything() ||
            !staysOnItsLines(s.fitted) || plotSettings::threeD(s.funcPlotType) || plotSettings::threeD(s.filePlotType))
            return nullptr;
        return &s.fitted;
    }

    bool plotsNothing() const
    {
        if (panel > s.panels.count())
            return std::all_of(panelPlots.begin(), panelPlots.end(),
                               [](const composedLine &line) { return line.text.empty(); });
        return fileClause.text.empty() && funcClause.text.empty() && addedClauses.text.empty() &&
               underClauses.text.empty();
    }

    // The X, Y and Z ranges as the plot line gives them, blank between.
    composedLine rangeClauses()
    {
        // A fitted curve is read in the X variable its fit named, bounds or
        // not: gnuplot would read the variable as an undefined one.
        const bool namesX = s.plotFuncFlag == 1 && !s.functionValues.empty() && !s.xVariableName.empty() &&
                            s.xRangeStart.empty() && s.xRangeEnd.empty();
        composedLine xRange =
            c.range(s.xVariableName, namesX ? "*" : s.xRangeStart, namesX ? "*" : s.xRangeEnd, formField::xVariable,
                    formField::xStart, formField::xEnd, id::xVariableWithoutRange);
        composedLine yRange = c.range(s.yVariableName, s.yRangeStart, s.yRangeEnd, formField::yVariable,
                                      formField::yStart, formField::yEnd, id::yVariableWithoutRange);
        // Measured on gnuplot 5.4 and 6.0: bars autoscale Y from their
        // lowest top (1 for bars of 1, 2 and 3) or error bar's end, and lose
        // their feet; held to take in zero, Y starts where they stand.
        if (yRange.text.empty() && drawsBars()) {
            if (xRange.text.empty())
                xRange.append("[]");
            yRange.append("[*<0:0<*]");
        }
        composedLine zRange;
        const std::string zStart = c.usable(s.zRangeStart, formField::zStart);
        const std::string zEnd = c.usable(s.zRangeEnd, formField::zEnd);
        if (!zStart.empty() || !zEnd.empty()) {
            zRange.append("[");
            zRange.append(zStart, formField::zStart);
            zRange.append(":");
            zRange.append(zEnd, formField::zEnd);
            zRange.append("]");
        }
        composedLine all = xRange;
        if (!xRange.text.empty())
            all.append(" ");
        appendLine(all, yRange);
        if (!yRange.text.empty())
            all.append(" ");
        appendLine(all, zRange);
        return all;
    }

    // The form's data file: its command word, the ranges and one clause
    // for each of its series.
    void makeFileClause()
    {
        if (s.plotFileFlag != 1)
            return;
        const std::string name = c.usable(s.plotFilename, formField::dataFile);
        if (name.empty() || name == "none") {
            c.say({id::noFileToPlot, formField::none, {}});
            return;
        }
        // A grid figure is drawn seen from above, by splot.
        fileClause.append(gridHere() ? std::string("splot") : c.usable(s.filePlotType, formField::filePlotType),
                          formField::filePlotType);
        if (!ranges.text.empty()) {
            fileClause.append(" ");
            appendLine(fileClause, ranges);
        }
        fileClause.append(" ");
        if (const auto &mixed = s.dataLayout.mixedDates)
            c.say(
                {id::dataFileMixedDates, formField::dataFile, std::to_string(mixed->lineNumber) + ": " + mixed->line});
        sayCopy(c, copiesSaid, name, s.dataLayout, s.dataCopy, formField::dataFile);
        fileDrawsText = fileDrawsText || drawsFileText(s.dataLayout, plan);
        const std::string read = fileRead(s, name);
        const std::string original = read != name ? name : std::string();
        const std::string style = c.usable(s.fileStyleType, formField::fileStyle);
        const std::size_t head = fileClause.text.size();
        std::size_t modifiersAt = 0;
        // gnuplot reads '' as the file named before: a figure reads its own.
        bool named = false;
        for (std::size_t series = 0; series < plan.series(); ++series) {
            if (!inPanel(int(series)))
                continue;
            if (drawsFigure(series)) {
                appendFigureSeries(series, read, head);
                named = false;
                continue;
            }
            if (fileClause.text.size() > head)
                fileClause.append(", ");
            if (named) {
                fileClause.append("''", formField::dataFile);
                appendFileSeries(series, style, std::string(), modifiersAt);
                continue;
            }
            // Only a clause that names the file is keyed by it; '' is keyed as ''.
            fileClause.append(gnuplotString::quotedDataFile(read), formField::dataFile);
            modifiersAt = fileClause.text.size();
            appendFileSeries(series, style, original, modifiersAt);
            named = true;
        }
        // A panel that draws none of the file's series.
        if (fileClause.text.size() == head)
            fileClause = composedLine();
    }

    // A series drawn as a figure: what it needs goes before the plot line,
    // a band under the other curves unless it comes first.
    void appendFigureSeries(std::size_t series, const std::string &read, std::size_t head)
    {
        composedLine source;
        source.append(gnuplotString::quotedDataFile(read), formField::dataFile);
        if (plan.skip > 0) {
            source.append(" skip ");
            source.append(std::to_string(plan.skip), formField::dataHeader);
        }
        const figureKinds::drawn figure =
            figureKinds::compose(seriesCurve(series), source, seriesPlan(series), int(series));
        for (const composition::step &step : figure.before.steps)
            dataBlocks.add(std::get<composedLine>(step));
        if (figure.under && fileClause.text.size() > head) {
            if (!underClauses.text.empty())
                underClauses.append(", ");
            appendLine(underClauses, figure.clause);
            return;
        }
        if (fileClause.text.size() > head)
            fileClause.append(", ");
        appendLine(fileClause, figure.clause);
    }

    // One series of the form's data file, from its " skip" on: with a
    // look of its own (or lines broken at missing values) as the Curves
    // dialog makes it, else the form's style.
    void appendFileSeries(std::size_t series, const std::string &style, const std::string &original,
                          std::size_t modifiersAt)
    {
        const curveLook *look = series < s.seriesLooks.size() ? &s.seriesLooks[series] : nullptr;
        if ((look && *look != curveLook()) || s.fileBreaksAtMissing) {
            appendLine(fileClause,
                       curveClause::formSeries(plan, series, style, look ? *look : curveLook(), s.fileBreaksAtMissing,
                                               s.axes, int(series), points, original));
            return;
        }
        appendSeries(fileClause, plan, series, original, modifiersAt);
        fileClause.append(" with ");
        fileClause.append(style, formField::fileStyle);
        appendLine(fileClause, axesLines::widthClause(style, false, s.axes));
        appendLine(fileClause, curveClause::scaledPoints(style, points));
    }

    // The form's function; with a file clause it shares its command word
    // and ranges.
    void makeFunctionClause()
    {
        if (s.plotFuncFlag != 1)
            return;
        const std::string function = c.usable(s.plotFunction, formField::function);
        if (function.empty()) {
            c.say({id::noFunctionToPlot, formField::none, {}});
            return;
        }
        if (!inPanel(curveClause::formRows(s, plan) - 1))
            return;
        if (fileClause.text.empty()) {
            funcClause.append(c.usable(s.funcPlotType, formField::funcPlotType), formField::funcPlotType);
            if (!ranges.text.empty()) {
                funcClause.append(" ");
                appendLine(funcClause, ranges);
            }
        }
        funcClause.append(" ");
        // The band goes first, under the data and the curve: where a
        // terminal fills it opaque (x11), it hides neither.
        if (const fitFigure *f = figure(); f && f->drawsBand())
            underClauses = fitFigurePlot::bandClause(*f);
        funcClause.append(function, formField::function);
        if (s.functionLook != curveLook()) {
            const bool threeD = plotSettings::threeD(fileClause.text.empty() ? s.funcPlotType : s.filePlotType);
            const int index = fileClause.text.empty() ? 0 : int(plan.series());
            curveLook look = s.functionLook;
            // A fit's key entry, unless the curve has one of its own.
            if (look.title.empty())
                look.title = s.functionTitle;
            appendLine(funcClause, curveClause::formFunction(c.usable(s.funcStyleType, formField::funcStyle), look,
                                                             threeD, s.axes, index, points));
            return;
        }
        funcClause.append(" with ");
        funcClause.append(c.usable(s.funcStyleType, formField::funcStyle), formField::funcStyle);
        appendLine(funcClause, axesLines::widthClause(s.funcStyleType, true, s.axes));
        appendLine(funcClause, curveClause::scaledPoints(s.funcStyleType, points));
        if (!s.functionTitle.empty()) {
            funcClause.append(" title ");
            funcClause.append(gnuplotString::quoted(s.functionTitle), formField::function);
        }
    }

    // The added curves follow the form's, in the Curves list's order; what
    // they send before the plot line goes into the data blocks.
    void makeAddedClauses()
    {
        if (s.curves.empty())
            return;
        const std::string &word = !fileClause.text.empty()   ? s.filePlotType
                                  : !funcClause.text.empty() ? s.funcPlotType
                                                             : std::string("plot");
        if (plotSettings::threeD(word) && !gridHere()) {
            c.say({id::curvesOnlyIn2D, formField::none, {}});
            return;
        }
        int index = panel > 0 ? curveClause::formRows(s, plan)
                              : (fileClause.text.empty() ? 0 : int(plan.series())) + (funcClause.text.empty() ? 0 : 1);
        for (const plotCurve &curve : s.curves) {
            if (!inPanel(index)) {
                ++index;
                continue;
            }
            curveClause::added part = curveClause::addedCurve(curve, plan, s, index++, points);
            for (const composition::step &step : part.before.steps) {
                if (const auto *note = std::get_if<diagnostic>(&step))
                    c.say(*note);
                else
                    dataBlocks.add(std::get<composedLine>(step));
            }
            if (part.clause.text.empty())
                continue;
            if (curve.kind == plotCurve::source::file) {
                sayCopy(c, copiesSaid, curve.text, curve.layout, curve.copy, formField::curve);
                fileDrawsText = fileDrawsText || drawsFileText(curve.layout, curveClause::planOf(curve));
            }
            if (part.under) {
                if (!underClauses.text.empty())
                    underClauses.append(", ");
                appendLine(underClauses, part.clause);
                continue;
            }
            if (!addedClauses.text.empty() || !fileClause.text.empty() || !funcClause.text.empty())
                addedClauses.append(", ");
            appendLine(addedClauses, part.clause);
        }
        if (!addedClauses.text.empty() && fileClause.text.empty() && funcClause.text.empty()) {
            composedLine head;
            // A grid figure is drawn seen from above, by splot.
            head.append(gridHere() ? "splot " : "plot ");
            if (!ranges.text.empty()) {
                appendLine(head, ranges);
                head.append(" ");
            }
            appendLine(head, addedClauses);
            addedClauses = head;
        }
    }

    // Every line before the plot line, sent whether or not there is one.
    void sendSettings(const std::optional<plotSettings> &inForce)
    {
        xLabelLine =
            c.label("xlabel", s.xLabel, s.xLabelOffsetX, s.xLabelOffsetY, formField::xLabel, id::xLabelOffsetsOnly);
        c.send(xLabelLine);
        yLabelLine =
            c.label("ylabel", s.yLabel, s.yLabelOffsetX, s.yLabelOffsetY, formField::yLabel, id::yLabelOffsetsOnly);
        c.send(yLabelLine);
        c.send(c.label("zlabel", s.zLabel, s.zLabelOffsetX, s.zLabelOffsetY, formField::zLabel, id::zLabelOffsetsOnly));
        sendOutputAndTerminal();
        const std::string horiz = c.usable(s.horizSize, formField::horizSize);
        const std::string vert = c.usable(s.vertSize, formField::vertSize);
        composedLine sizeLine;
        sizeLine.append("set size ");
        if (!horiz.empty() && !vert.empty()) {
            sizeLine.append(horiz, formField::horizSize);
            sizeLine.append(",");
            sizeLine.append(vert, formField::vertSize);
        }
        endLine(sizeLine);
        c.send(std::move(sizeLine));
        c.send(c.label("title", s.title, s.titleOffsetX, s.titleOffsetY, formField::title, id::titleOffsetsOnly));
        const std::optional<dataFilePlan> planInForce =
            inForce ? std::optional<dataFilePlan>(planOf(*inForce)) : std::nullopt;
        sendDataSettings(c, plan, planInForce, readsAnyDataFile(s));
        c.send(
            axesLines::settingLines(axesInUse(s, plan), inForce ? axesInUse(*inForce, *planInForce) : axesOptions()));
        c.send(gridFigure::restoring(s, inForce));
        for (const std::string &colours :
             colourSets::lines(s.colourSet, inForce ? inForce->colourSet : colourSets::ownKey()))
            c.send(settingLine(colours, formField::none));
    }

    void sendOutputAndTerminal()
    {
        out = c.usable(s.output, formField::output);
        term = c.usable(s.terminal, formField::terminal);
        composedLine outputLine;
        outputLine.append("set output");
        if (!out.empty()) {
            outputLine.append(" ");
            outputLine.append(gnuplotString::quoted(gnuplotString::asFile(out, "|")), formField::output);
        }
        endLine(outputLine);
        c.send(std::move(outputLine));

        // Measured on gnuplot 5.4: the cairo terminals and svg read text as
        // UTF-8 whatever the encoding; postscript draws it, and dumb and pbm
        // place it, only under set encoding utf8, which gnuplot wants before
        // the terminal; x11 needs a font besides. A form in ASCII sends neither.
        // Text a data file holds is UTF-8 too: a Latin-1 file is read from its
        // copy in UTF-8.
        const bool unicode = !(isAscii(s.xLabel) && isAscii(s.yLabel) && isAscii(s.zLabel) && isAscii(s.title) &&
                               isAscii(fileClause.text) && isAscii(funcClause.text) && isAscii(addedClauses.text) &&
                               isAscii(underClauses.text) && (!figure() || isAscii(figureWords(*figure())))) ||
                             fileDrawsText || panelText;
        if (unicode)
            c.send(settingLine("set encoding utf8", formField::none));
        c.send(terminalLineWith(term, unicode ? terminalTable::unicodeOptions(term) : std::string()));
    }

    // Whatever stops the plot line, said; the settings are sent anyway.
    bool refused()
    {
        if (plotsNothing()) {
            c.say({id::nothingToPlot, formField::none, {}});
            return true;
        }
        if (out.empty() && terminalTable::writesOnlyFiles(term)) {
            c.say({id::fileTerminalWithoutOutput, formField::none, terminalTable::wordOf(term)});
            return true;
        }
        // gnuplot would refuse the output and pour the plot into standard output.
        if (!out.empty() && s.outputAccess != plotSettings::folderAccess::writable) {
            c.say({s.outputAccess == plotSettings::folderAccess::missing ? id::outputDirectoryMissing
                                                                         : id::outputDirectoryReadOnly,
                   formField::output, outputFolder::of(out)});
            return true;
        }
        if (const auto problem =
                axesLines::logRangeProblem(s.axes,
                                           {{{s.xRangeStart, s.xRangeEnd, formField::xStart, formField::xEnd},
                                             {s.yRangeStart, s.yRangeEnd, formField::yStart, formField::yEnd},
                                             {s.zRangeStart, s.zRangeEnd, formField::zStart, formField::zEnd}}})) {
            c.say(*problem);
            return true;
        }
        return false;
    }

    // The plot line with what it needs before it, and the output closed after.
    void sendPlot()
    {
        if (!out.empty() && !terminalTable::fitsOutput(term, out))
            c.say({id::outputDoesNotFitTerminal, formField::output, terminalTable::wordOf(term)});
        if (!fileClause.text.empty() && !funcClause.text.empty() && s.funcPlotType != s.filePlotType)
            c.say({id::functionTypeNotUsed, formField::funcPlotType, s.filePlotType});
        if (!funcClause.text.empty())
            for (const auto &[name, value] : s.functionValues)
                c.send(settingLine(name + " =", formField::function, numberText::exact(value)));
        c.send(dataBlocks);
        const fitFigure *f = funcClause.text.empty() ? nullptr : figure();
        fitFigurePlot::panels panels;
        if (f) {
            c.send(fitFigurePlot::before(*f));
            if (f->drawsResiduals())
                panels = fitFigurePlot::residualPanels(*f, xLabelLine, yLabelLine, logY(), yAxisBack(), xFormatBack());
            c.send(panels.before);
        }
        c.send(joinedPlotLine());
        if (f)
            c.send(f->drawsResiduals() ? panels.after : fitFigurePlot::after(*f));
        if (!funcClause.text.empty())
            c.say({id::functionPlotted, formField::none, {}});
        closeOutput();
    }

    // Closing the output finishes the file (a PDF gets its end only then).
    void closeOutput()
    {
        if (!out.empty()) {
            composedLine closing;
            closing.append("set output\n");
            c.send(std::move(closing));
        }
    }

    // The plot line of the clauses made, the ones drawn under first.
    composedLine joinedPlotLine() const
    {
        composedLine plotLine = fileClause;
        if (!fileClause.text.empty() && !funcClause.text.empty())
            plotLine.append(", ");
        appendLine(plotLine, funcClause);
        appendLine(plotLine, addedClauses);
        putUnder(plotLine);
        endLine(plotLine);
        return plotLine;
    }

    // The panels' plot lines in one layout, each panel's letter before it;
    // on a shared X axis the panels above the bottom one leave out its
    // tick labels and label, which the bottom one has again.
    void sendPanels()
    {
        if (!out.empty() && !terminalTable::fitsOutput(term, out))
            c.say({id::outputDoesNotFitTerminal, formField::output, terminalTable::wordOf(term)});
        if (typeNotUsed)
            c.say({id::functionTypeNotUsed, formField::funcPlotType, s.filePlotType});
        const bool function = s.plotFuncFlag == 1 && !s.plotFunction.empty();
        if (function)
            for (const auto &[name, value] : s.functionValues)
                c.send(settingLine(name + " =", formField::function, numberText::exact(value)));
        c.send(dataBlocks);
        c.send(panelLines::start(s.panels, hasLineBreak(s.title) ? std::string() : s.title,
                                 c.usable(s.titleOffsetX, formField::titleOffsetX),
                                 c.usable(s.titleOffsetY, formField::titleOffsetY)));
        const int count = s.panels.count();
        // The grid figures' settings hold from before the layout on.
        bool seenFromAbove = gridFigure::drawsGrid(s);
        const bool anyGrid = seenFromAbove;
        for (int p = 1; p <= count; ++p) {
            if (s.panels.sharesX() && p == 1)
                c.send(panelLines::innerX());
            if (s.panels.sharesX() && p == count)
                sendBottomX();
            c.send(panelLines::letter(s.panels, p));
            const composedLine &plotLine = panelPlots[std::size_t(p - 1)];
            // Seen from above in a panel of grid figures only, and never in another.
            if (anyGrid && !plotLine.text.empty() && gridFigure::drawsGrid(s, p) != seenFromAbove) {
                seenFromAbove = !seenFromAbove;
                c.send(gridFigure::panelTurn(s, seenFromAbove));
            }
            c.send(plotLine.text.empty() ? panelLines::skip() : plotLine);
        }
        c.send(panelLines::end(s.panels));
        if (function)
            c.say({id::functionPlotted, formField::none, {}});
        closeOutput();
    }

    // The X label and tick labels as the form gives them, which the
    // panels above left out.
    void sendBottomX()
    {
        composer again;
        c.send(again.label("xlabel", s.xLabel, s.xLabelOffsetX, s.xLabelOffsetY, formField::xLabel,
                           id::xLabelOffsetsOnly));
        for (const composition::step &step : xFormatBack().steps)
            c.send(std::get<composedLine>(step));
    }

    // The X tick labels' format as the form gives it, after a panel above
    // that left the labels out.
    composition xFormatBack() const
    {
        const axesOptions used = axesInUse(s, plan);
        axesOptions format;
        format.formatX = used.formatX;
        format.dateFormatX = used.dateFormatX;
        // As if another format were in force: the form's is set again, or
        // gnuplot's own.
        axesOptions other;
        (plan.timeFormat.empty() ? other.formatX : other.dateFormatX) = "%g";
        composition lines;
        for (const composition::step &step : axesLines::settingLines(format, other).steps)
            if (const auto *line = std::get_if<composedLine>(&step))
                lines.add(*line);
        return lines;
    }

    // The clauses drawn under the others go first, after the plot line's
    // command word and ranges.
    void putUnder(composedLine &plotLine) const
    {
        if (underClauses.text.empty())
            return;
        if (plotLine.text.empty()) {
            plotLine.append("plot ");
            if (!ranges.text.empty()) {
                appendLine(plotLine, ranges);
                plotLine.append(" ");
            }
            appendLine(plotLine, underClauses);
            return;
        }
        const std::size_t head = plotLine.text.find(' ') + 1 + (ranges.text.empty() ? 0 : ranges.text.size() + 1);
        composedLine line = piece(plotLine, 0, head);
        appendLine(line, underClauses);
        line.append(", ");
        appendLine(line, piece(plotLine, head, plotLine.text.size()));
        plotLine = line;
    }

    // The bytes of line from begin to end, with their fields.
    static composedLine piece(const composedLine &line, std::size_t begin, std::size_t end)
    {
        composedLine part;
        part.text = line.text.substr(begin, end - begin);
        for (composedLine::span span : line.spans)
            if (span.begin >= begin && span.end <= end) {
                span.begin -= begin;
                span.end -= begin;
                part.spans.push_back(span);
            }
        return part;
    }

    const plotSettings &s;
    const dataFilePlan plan;
    const std::optional<double> points;
    composer c;
    composedLine ranges;
    composedLine fileClause;
    composedLine funcClause;
    composedLine addedClauses;
    composedLine underClauses;
    composition dataBlocks;
    // The files whose copy was spoken of, once each.
    std::set<std::string> copiesSaid;
    bool fileDrawsText = false;
    std::string out;
    std::string term;
    // The panel whose clauses are made, from 1; 0 for a figure of one.
    int panel = 0;
    std::vector<composedLine> panelPlots;
    // Whether a panel's plot line holds text beyond ASCII.
    bool panelText = false;
    // Whether a panel draws the function by the file's plot type, not its own.
    bool typeNotUsed = false;
    composedLine xLabelLine;
    composedLine yLabelLine;
};

} // namespace

composition commandComposer::plot(const plotSettings &s, const std::optional<plotSettings> &inForce,
                                  std::optional<double> points)
{
    return plotStream(s, points).compose(inForce);
}

composition commandComposer::save(const std::string &name)
{
    return fileCommand("save", name, "|", formField::saveFile, id::saving);
}

composition commandComposer::load(const std::string &name)
{
    // load also runs a name starting with < as a command
    return fileCommand("load", name, "<|", formField::loadFile, id::loading);
}

composition commandComposer::raw(const std::string &text, const plotSettings &inForce)
{
    composition result;
    if (text.empty()) {
        result.add(diagnostic{id::noRawCommand, formField::none, {}});
        return result;
    }
    // After a Plot into a file the output is closed: a plot drawn now by a
    // terminal that draws no window would go to standard output.
    const std::string &term = inForce.terminal;
    const bool wouldPour =
        !terminalTable::opensWindow(term) && (terminalTable::writesOnlyFiles(term) || !inForce.output.empty());
    if (wouldPour && firstThatMatters(text) == rawStatement::plots) {
        result.add(diagnostic{id::rawPlotWouldPour, formField::rawCommand, terminalTable::wordOf(term)});
        return result;
    }
    composedLine line;
    line.append(text, formField::rawCommand);
    endLine(line);
    result.add(std::move(line));
    return result;
}

composition commandComposer::reset()
{
    composition result;
    composedLine line;
    line.append("reset\n");
    result.add(std::move(line));
    return result;
}

bool commandComposer::takesOverOutput(const std::string &text)
{
    for (rawStatement statement : statementsOf(text))
        if (statement == rawStatement::takesOver)
            return true;
    return false;
}

composedLine commandComposer::terminalLine(const std::string &terminal)
{
    return terminalLineWith(terminal, std::string());
}

dataReading commandComposer::reading(const plotSettings &s, std::size_t series, int extraColumn)
{
    dataReading read;
    read.file = fileRead(s, s.plotFilename);
    const dataFilePlan plan = planOf(s);
    composer c;
    std::set<std::string> said;
    sayCopy(c, said, s.plotFilename, s.dataLayout, s.dataCopy, formField::dataFile);
    c.send(settingLine("set datafile separator", formField::dataSeparator, dataSource::separatorWord(plan.separator)));
    if (plan.timeFormat.empty()) {
        c.send(settingLine("set xdata", formField::dataColumns));
    } else {
        c.send(settingLine("set xdata", formField::dataColumns, "time"));
        c.send(settingLine("set timefmt", formField::dataColumns, gnuplotString::quoted(plan.timeFormat)));
    }
    read.setup = c.result;
    read.skip = plan.skip;
    if (plan.ys.empty()) {
        read.columns = "1:2";
    } else {
        const int y = plan.ys[std::min(series, plan.ys.size() - 1)];
        read.columns = plan.columnText(plan.x) + ":" + plan.columnText(y);
    }
    if (extraColumn > 0)
        read.columns += ":" + plan.columnText(extraColumn);
    return read;
}
