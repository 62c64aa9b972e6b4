// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridgeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Must stay above the tables: objects of one file are built in the order of their definitions, and
// plotCases joins this text into its cases. It holds the setting lines that the fixture's starting
// settings give when a case sets nothing.
const std::string plain = plainSettingLines;

// One run of doPlot(): the settings made before it, then the exact bytes expected in the pipe and
// in the echo. The two differ where the bridge speaks to the user, since messages go to the echo
// and stay out of the pipe.
struct plotCase {
    const char *name;
    // Pairs of a setter's name and its text, flags included. They take effect in this order, so a
    // later pair replaces an earlier one for the same setter.
    settingList settings;
    std::string pipe;
    // The lines of pipe with the messages mixed in, plus an empty line after a plot line that has
    // a function clause. A plot line with a data file alone gets no such empty line.
    std::string echo;
};

// GoogleTest finds this overload through the namespace of plotCase, so it must stay beside the
// type. It makes a failure show the case's name instead of a dump of the struct.
void PrintTo(const plotCase &c, std::ostream *os) { *os << c.name; }

// Has no members: the test body builds its own bridgeFixture, so no case sees settings or output
// left by another. Three tables feed it, under the prefixes plotLine, fileTerminals and
// settingLines.
class plotComposition : public ::testing::TestWithParam<plotCase>
{
};

TEST_P(plotComposition, writesAndEchoesTheLines)
{
    bridgeFixture f;
    applySettings(f.bridge, GetParam().settings);
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), GetParam().pipe);
    EXPECT_EQ(f.echoed(), GetParam().echo);
}

// The least that plots a file: the flag must be exactly 1, as 2 and -1 mean off, and the file name
// must be neither empty nor none.
const settingList dataFile = {{"setPlotFileFlag", "1"}, {"setPlotFilename", "data.dat"}};

// Appends, so the added settings are applied last and win: a case that adds setPlotFilename with
// it's.dat sets data.dat first and then replaces it. The base is taken by value, so dataFile
// itself stays unchanged for the next case.
settingList with(settingList base, const settingList &more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// A data file plot with these settings; its plot line has no function clause.
plotCase filePlot(const char *name, const settingList &settings, const std::string &messages,
                  const std::string &plotLine)
{
    // In the echo the messages stand ahead of the setting lines, because complaints about ranges
    // and the file's name or style are made before the first line is written. There is no empty
    // line at the end, as there would be with a function.
    return {name, with(dataFile, settings), plain + plotLine, messages + plain + plotLine};
}

// The x and y ranges bring a blank of their own and one more follows the list, which gives two
// blanks after plot [0:10]; the z range brings none, so [t=0:1] [u=2:3] [:5] is followed by one. A
// missing range leaves no empty brackets, so a y range alone stands first. A variable without
// bounds is dropped with a message. A field with a line break counts as empty from then on: such a
// file name gives the line break message, then the one for a missing file, and without a function
// also the one for nothing to plot.
const plotCase plotCases[] = {
    {"workedExample",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "data.dat"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "sin(x)"},
      {"setXRangeStart", "0"},
      {"setXRangeEnd", "10"},
      {"setXLabel", "Time"},
      {"setXLabelOffsetX", "0"},
      {"setXLabelOffsetY", "-1"}},
     "set xlabel 'Time' offset 0,-1\nset ylabel\nset zlabel\nset output\nset terminal x11\n"
     "set size \nset title\nplot [0:10]  'data.dat' with points,  sin(x) with lines\n",
     "set xlabel 'Time' offset 0,-1\nset ylabel\nset zlabel\nset output\nset terminal x11\n"
     "set size \nset title\nplot [0:10]  'data.dat' with points,  sin(x) with lines\n\n"},
    {"nothingToPlot", {}, plain, plain + "No file or function to plot!\n\n"},
    {"flagsOtherThanOneMeanOff",
     {{"setPlotFileFlag", "2"},
      {"setPlotFilename", "data.dat"},
      {"setPlotFuncFlag", "-1"},
      {"setPlotFunction", "sin(x)"}},
     plain,
     plain + "No file or function to plot!\n\n"},
    filePlot("rangeVarStartEnd", {{"setXVariableName", "v"}, {"setXRangeStart", "s"}, {"setXRangeEnd", "e"}}, "",
             "plot [v=s:e]  'data.dat' with points\n"),
    filePlot("rangeVarStart", {{"setXVariableName", "v"}, {"setXRangeStart", "s"}}, "",
             "plot [v=s:]  'data.dat' with points\n"),
    filePlot("rangeVarEnd", {{"setXVariableName", "v"}, {"setXRangeEnd", "e"}}, "",
             "plot [v=:e]  'data.dat' with points\n"),
    filePlot("rangeStartEnd", {{"setXRangeStart", "s"}, {"setXRangeEnd", "e"}}, "",
             "plot [s:e]  'data.dat' with points\n"),
    filePlot("rangeStart", {{"setXRangeStart", "s"}}, "", "plot [s:]  'data.dat' with points\n"),
    filePlot("rangeEnd", {{"setXRangeEnd", "e"}}, "", "plot [:e]  'data.dat' with points\n"),
    filePlot("xVariableWithoutBounds", {{"setXVariableName", "t"}}, "X var specified, but no range given.\n",
             "plot 'data.dat' with points\n"),
    filePlot("yVariableWithoutBounds", {{"setYVariableName", "u"}, {"setXRangeStart", "0"}},
             "Y var specified, but no range given. \n", "plot [0:]  'data.dat' with points\n"),
    filePlot("loneYRangeStandsFirst", {{"setYRangeStart", "0"}, {"setYRangeEnd", "5"}}, "",
             "plot [0:5]  'data.dat' with points\n"),
    filePlot("zRangeEndsTheListWithoutBlank", {{"setZRangeStart", "1"}}, "", "plot [1:] 'data.dat' with points\n"),
    filePlot("allThreeRanges",
             {{"setXVariableName", "t"},
              {"setXRangeStart", "0"},
              {"setXRangeEnd", "1"},
              {"setYVariableName", "u"},
              {"setYRangeStart", "2"},
              {"setYRangeEnd", "3"},
              {"setZRangeEnd", "5"}},
             "", "plot [t=0:1] [u=2:3] [:5] 'data.dat' with points\n"),
    filePlot("fileIn3dWithStyle", {{"setFilePlotType", "splot"}, {"setFileStyleType", "impulses"}}, "",
             "splot 'data.dat' with impulses\n"),
    {"fileNoneGivesFunctionAloneWithItsRanges",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "none"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "sin(x)"},
      {"setFuncPlotType", "splot"},
      {"setXRangeStart", "0"},
      {"setXRangeEnd", "10"}},
     plain + "splot [0:10]  sin(x) with lines\n",
     "File option selected, but no file to plot!\n" + plain + "splot [0:10]  sin(x) with lines\n\n"},
    {"emptyFileName",
     {{"setPlotFileFlag", "1"}, {"setPlotFilename", ""}},
     plain,
     "File option selected, but no file to plot!\n" + plain + "No file or function to plot!\n\n"},
    // The function shares the file's command word; its own choice is said to be unused.
    {"functionShares3dFilesWord",
     {{"setPlotFileFlag", "1"},
      {"setPlotFilename", "data.dat"},
      {"setPlotFuncFlag", "1"},
      {"setPlotFunction", "cos(x)"},
      {"setFuncPlotType", "splot"},
      {"setFuncStyleType", "dots"}},
     plain + "plot 'data.dat' with points,  cos(x) with dots\n",
     plain + "The function's plot type is not used: beside a data file it is plotted with plot.\n"
             "plot 'data.dat' with points,  cos(x) with dots\n\n"},
    {"emptyFunctionLeavesTheFile", with(dataFile, {{"setPlotFuncFlag", "1"}, {"setPlotFunction", ""}}),
     plain + "plot 'data.dat' with points\n",
     "Function option selected, but no function to plot!\n" + plain + "plot 'data.dat' with points\n"},
    {"functionOnly",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x**2"}},
     plain + "plot x**2 with lines\n",
     plain + "plot x**2 with lines\n\n"},
    {"percentAndBackslashUnchanged",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sprintf(\"%d\\n\",x)"}},
     plain + "plot sprintf(\"%d\\n\",x) with lines\n",
     plain + "plot sprintf(\"%d\\n\",x) with lines\n\n"},
    filePlot("quoteInFileNameIsDoubled", {{"setPlotFilename", "it's.dat"}}, "", "plot 'it''s.dat' with points\n"),
    filePlot("fileNameLikeACommandIsOpenedAsFile", {{"setPlotFilename", "<touch x"}}, "",
             "plot './<touch x' with points\n"),
    filePlot("blanksInFileNameKept", {{"setPlotFilename", " my data.dat "}}, "", "plot ' my data.dat ' with points\n"),
    {"lineBreakInFileName",
     {{"setPlotFileFlag", "1"}, {"setPlotFilename", "a\nb.dat"}},
     plain,
     "Data file name holds a line break and is left out.\n"
     "File option selected, but no file to plot!\n" +
         plain + "No file or function to plot!\n\n"},
    {"lineBreakInFunction",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "sin(x)\nquit"}},
     plain,
     "Function holds a line break and is left out.\n"
     "Function option selected, but no function to plot!\n" +
         plain + "No file or function to plot!\n\n"},
    filePlot("carriageReturnInRangeBound", {{"setXRangeStart", "0\r"}, {"setXRangeEnd", "1"}},
             "X range start holds a line break and is left out.\n", "plot [:1]  'data.dat' with points\n"),
    filePlot("lineBreakInStyle", {{"setFileStyleType", "lines\nquit"}},
             "File style holds a line break and is left out.\n", "plot 'data.dat' with \n"),
};

// The setting lines are sent even when the plot is then refused. The first case below expects
// exactly this text in the pipe, with the reason for the refusal in the echo alone.
const std::string pngSettings =
    "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal pngcairo size 300,200\nset size \nset title\n";

// Covers what is decided between the setting lines and the plot line. A file terminal needs an
// output, and the message names it by its first word: pngcairo size 300,200 is reported as
// pngcairo. An output whose folder is missing stops the plot too. With nothing to plot, that
// message stands alone, although pdfcairo has no output either. The svg plot with an output is
// followed by a bare set output, the wxt plot without one is not. In the echo the function's empty
// line stands between the plot line and that set output.
const plotCase fileTerminalCases[] = {
    {"fileTerminalWithoutOutputSendsNoPlotLine",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setTerminal", "pngcairo size 300,200"}},
     pngSettings,
     pngSettings + "Terminal pngcairo writes a file: choose an output file (Options, Output) to plot.\n\n"},
    {"fileTerminalWithOutputPlots",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setTerminal", "svg"}, {"setOutput", "a.svg"}},
     // The output is closed after the plot line, which finishes the file.
     "set xlabel\nset ylabel\nset zlabel\nset output 'a.svg'\nset terminal svg\nset size \nset title\n"
     "plot x with lines\nset output\n",
     "set xlabel\nset ylabel\nset zlabel\nset output 'a.svg'\nset terminal svg\nset size \nset title\n"
     "plot x with lines\n\nset output\n"},
    {"screenTerminalWithoutOutputPlots",
     {{"setPlotFuncFlag", "1"}, {"setPlotFunction", "x"}, {"setTerminal", "wxt"}},
     "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal wxt\nset size \nset title\nplot x with lines\n",
     "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal wxt\nset size \nset title\nplot x with lines\n\n"},
    {"outputInAMissingFolderIsNotPlotted",
     {{"setPlotFuncFlag", "1"},
      {"setPlotFunction", "x"},
      {"setTerminal", "epscairo"},
      {"setOutput", "/nonexistent-folder/a.eps"}},
     "set xlabel\nset ylabel\nset zlabel\nset output '/nonexistent-folder/a.eps'\nset terminal epscairo\n"
     "set size \nset title\n",
     "set xlabel\nset ylabel\nset zlabel\nset output '/nonexistent-folder/a.eps'\nset terminal epscairo\n"
     "set size \nset title\nThe output's folder /nonexistent-folder does not exist: nothing is plotted.\n\n"},
    {"fileTerminalWithNothingToPlot",
     {{"setTerminal", "pdfcairo"}},
     "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal pdfcairo\nset size \nset title\n",
     "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal pdfcairo\nset size \nset title\n"
     "No file or function to plot!\n\n"},
};

// Prefix, suite, test and case name form the full name by which a filter can pick one case. Case
// names must be unique in their table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(fileTerminals, plotComposition, ::testing::ValuesIn(fileTerminalCases),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(plotLine, plotComposition, ::testing::ValuesIn(plotCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Cases for the seven setting lines; the plot line is always absent.
plotCase settingLines(const char *name, const settingList &settings, const std::string &lines, const std::string &echo)
{
    // These cases set no plot flag, so the echo ends with the message for nothing to plot while
    // the pipe ends with the setting lines. A case about a label thus stays free of plot line
    // details.
    return {name, settings, lines, echo + "No file or function to plot!\n\n"};
}

// The parameter names give the order in which doPlot() writes the setting lines.
std::string lines(const std::string &x, const std::string &y, const std::string &z, const std::string &output,
                  const std::string &terminal, const std::string &size, const std::string &title)
{
    // Plain joining, so the places have no meaning of their own. Echo texts use this to split the
    // lines around a message: X, the message, then Y to TI moved one place forward, with an empty
    // string in the last place.
    return x + y + z + output + terminal + size + title;
}

// The lines as they look when a case sets nothing for them. T names x11, which comes from the
// fixture's starting settings, and S keeps a blank after size. They must stay above settingCases,
// which is built from them.
const std::string X = "set xlabel\n", Y = "set ylabel\n", Z = "set zlabel\n", O = "set output\n",
                  T = "set terminal x11\n", S = "set size \n", TI = "set title\n";

const plotCase settingCases[] = {
    settingLines("labelWithoutOffsetsKeepsTrailingBlank", {{"setXLabel", "Time"}},
                 lines("set xlabel 'Time' \n", Y, Z, O, T, S, TI), lines("set xlabel 'Time' \n", Y, Z, O, T, S, TI)),
    settingLines("labelWithXOffsetOnly", {{"setYLabel", "Volts"}, {"setYLabelOffsetX", "3"}},
                 lines(X, "set ylabel 'Volts' offset 3\n", Z, O, T, S, TI),
                 lines(X, "set ylabel 'Volts' offset 3\n", Z, O, T, S, TI)),
    settingLines("labelWithYOffsetOnly", {{"setXLabel", "Time"}, {"setXLabelOffsetY", "-1"}},
                 lines("set xlabel 'Time' offset 0,-1\n", Y, Z, O, T, S, TI),
                 lines("set xlabel 'Time' offset 0,-1\n", Y, Z, O, T, S, TI)),
    settingLines("zLabelWithBothOffsets", {{"setZLabel", "Z"}, {"setZLabelOffsetX", "1.5"}, {"setZLabelOffsetY", "2"}},
                 lines(X, Y, "set zlabel 'Z' offset 1.5,2\n", O, T, S, TI),
                 lines(X, Y, "set zlabel 'Z' offset 1.5,2\n", O, T, S, TI)),
    settingLines("titleWithOffsets", {{"setTitle", "Run 1"}, {"setTitleOffsetX", "0"}, {"setTitleOffsetY", "1"}},
                 lines(X, Y, Z, O, T, S, "set title 'Run 1' offset 0,1\n"),
                 lines(X, Y, Z, O, T, S, "set title 'Run 1' offset 0,1\n")),
    settingLines("xOffsetsWithoutLabelWarn", {{"setXLabelOffsetX", "1"}}, lines(X, Y, Z, O, T, S, TI),
                 "X label offsets given, but no X label was specified. No X label will be printed.\n" +
                     lines(X, Y, Z, O, T, S, TI)),
    settingLines("yOffsetsWithoutLabelWarnBeforeItsLine", {{"setYLabelOffsetX", "1"}, {"setYLabelOffsetY", "2"}},
                 lines(X, Y, Z, O, T, S, TI),
                 X + "Y label offsets given, but no Y label was specified. No Y label will be printed.\n" +
                     lines(Y, Z, O, T, S, TI, "")),
    settingLines("zOffsetWithoutLabelWarns", {{"setZLabelOffsetY", "2"}}, lines(X, Y, Z, O, T, S, TI),
                 X + Y + "Z label offsets given, but no Z label was specified. No Z label will be printed.\n" +
                     lines(Z, O, T, S, TI, "", "")),
    settingLines("titleOffsetWithoutTitleWarns", {{"setTitleOffsetX", "2"}}, lines(X, Y, Z, O, T, S, TI),
                 lines(X, Y, Z, O, T, S, "") +
                     "Offsets given for title, but no title given. No title will be printed.\n" + TI),
    settingLines("quotesInLabelsAreDoubled", {{"setXLabel", "it's"}, {"setYLabel", "q'"}},
                 lines("set xlabel 'it''s' \n", "set ylabel 'q''' \n", Z, O, T, S, TI),
                 lines("set xlabel 'it''s' \n", "set ylabel 'q''' \n", Z, O, T, S, TI)),
    // gnuplot reads a leading '' as an empty string, so such a text is double-quoted.
    settingLines("leadingQuoteGoesBetweenDoubleQuotes", {{"setTitle", "'a' \"b\" \\n"}},
                 lines(X, Y, Z, O, T, S, "set title \"'a' \\\"b\\\" \\\\n\" \n"),
                 lines(X, Y, Z, O, T, S, "set title \"'a' \\\"b\\\" \\\\n\" \n")),
    settingLines("percentAndBackslashInLabel", {{"setYLabel", "100% \\n %s"}},
                 lines(X, "set ylabel '100% \\n %s' \n", Z, O, T, S, TI),
                 lines(X, "set ylabel '100% \\n %s' \n", Z, O, T, S, TI)),
    settingLines("lineBreakInLabel", {{"setXLabel", "two\nlines"}, {"setXLabelOffsetX", "1"}},
                 lines(X, Y, Z, O, T, S, TI),
                 "X label holds a line break and is left out.\n"
                 "X label offsets given, but no X label was specified. No X label will be printed.\n" +
                     lines(X, Y, Z, O, T, S, TI)),
    settingLines("lineBreakInOffset", {{"setTitle", "T"}, {"setTitleOffsetX", "1\nquit"}, {"setTitleOffsetY", "2"}},
                 lines(X, Y, Z, O, T, S, "set title 'T' offset 0,2\n"),
                 lines(X, Y, Z, O, T, S, "") + "Title X offset holds a line break and is left out.\n" +
                     "set title 'T' offset 0,2\n"),
    settingLines("outputFile", {{"setOutput", "out.png"}}, lines(X, Y, Z, "set output 'out.png'\n", T, S, TI),
                 lines(X, Y, Z, "set output 'out.png'\n", T, S, TI)),
    settingLines("outputNameEscaped", {{"setOutput", "out';system 'touch x';'"}},
                 lines(X, Y, Z, "set output 'out'';system ''touch x'';'''\n", T, S, TI),
                 lines(X, Y, Z, "set output 'out'';system ''touch x'';'''\n", T, S, TI)),
    settingLines("outputLikeAPipeIsOpenedAsFile", {{"setOutput", "|lpr"}},
                 lines(X, Y, Z, "set output './|lpr'\n", T, S, TI), lines(X, Y, Z, "set output './|lpr'\n", T, S, TI)),
    settingLines("lineBreakInOutput", {{"setOutput", "a\rb"}}, lines(X, Y, Z, O, T, S, TI),
                 lines(X, Y, Z, "", "", "", "") + "Output file name holds a line break and is left out.\n" +
                     lines(O, T, S, TI, "", "", "")),
    settingLines("emptyTerminal", {{"setTerminal", ""}}, lines(X, Y, Z, O, "set terminal \n", S, TI),
                 lines(X, Y, Z, O, "set terminal \n", S, TI)),
    settingLines("terminalWithOptions", {{"setTerminal", "postscript eps color solid 'Helvetica' 14"}},
                 lines(X, Y, Z, O, "set terminal postscript eps color solid 'Helvetica' 14\n", S, TI),
                 lines(X, Y, Z, O, "set terminal postscript eps color solid 'Helvetica' 14\n", S, TI)),
    settingLines("bothSizes", {{"setHorizSize", "0.5"}, {"setVertSize", "0.8"}},
                 lines(X, Y, Z, O, T, "set size 0.5,0.8\n", TI), lines(X, Y, Z, O, T, "set size 0.5,0.8\n", TI)),
    settingLines("backquotesAfterALeadingQuoteAreText", {{"setTitle", "'`touch f`"}},
                 lines(X, Y, Z, O, T, S, "set title \"'\\`touch f\\`\" \n"),
                 lines(X, Y, Z, O, T, S, "set title \"'\\`touch f\\`\" \n")),
    // gnuplot would read the next command as the rest of this line.
    settingLines("trailingBackslashDoesNotContinueTheLine",
                 {{"setTerminal", "dumb\\"}, {"setHorizSize", "1"}, {"setVertSize", "1\\"}},
                 lines(X, Y, Z, O, "set terminal dumb\\ \n", "set size 1,1\\ \n", TI),
                 lines(X, Y, Z, O, "set terminal dumb\\ \n", "set size 1,1\\ \n", TI)),
    settingLines("onlyHorizontalSize", {{"setHorizSize", "0.5"}}, lines(X, Y, Z, O, T, S, TI),
                 lines(X, Y, Z, O, T, S, TI)),
    settingLines("onlyVerticalSize", {{"setVertSize", "0.8"}}, lines(X, Y, Z, O, T, S, TI),
                 lines(X, Y, Z, O, T, S, TI)),
};

INSTANTIATE_TEST_SUITE_P(settingLines, plotComposition, ::testing::ValuesIn(settingCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct commandCase {
    const char *name;
    // The words save and load pick those operations; another word sends the argument as a raw
    // command.
    const char *operation;
    // A file name for save and load, which the bridge quotes, or the text of a raw command, which
    // goes out unquoted.
    std::string argument;
    std::string pipe;
    // Shows a file name as it was typed, without the quotes or the ./ sent to gnuplot. For raw
    // commands it equals pipe, except for the empty command, which gives a message and sends
    // nothing.
    std::string echo;
};

void PrintTo(const commandCase &c, std::ostream *os) { *os << c.name; }

class fileAndRawCommands : public ::testing::TestWithParam<commandCase>
{
};

TEST_P(fileAndRawCommands, writeTheirLine)
{
    bridgeFixture f;
    const commandCase &c = GetParam();
    const std::string operation = c.operation;
    if (operation == "save") {
        // The name is stored first because doSave() takes no argument and uses the one the bridge
        // holds; loading works the same way with a setter of its own.
        f.bridge.setSaveFilename(c.argument);
        f.bridge.doSave();
    } else if (operation == "load") {
        f.bridge.setLoadFilename(c.argument);
        f.bridge.doLoad();
    } else {
        f.bridge.doRawCommand(c.argument);
    }
    EXPECT_EQ(f.piped(), c.pipe);
    EXPECT_EQ(f.echoed(), c.echo);
}

// gnuplot can take a name that starts with | or < for a command, so ./ goes ahead of it: |lpr is
// sent as './|lpr'. A name that starts with a quote goes between double quotes. A name with a line
// break sends nothing at all, not even a save without a name. Raw text that is not empty gets a
// line feed added even when it ends in one, so print 1 with its own goes out with two. Line feeds
// inside the text stay, which lets one call carry two commands.
const commandCase commandCases[] = {
    {"save", "save", "plots.gp", "save 'plots.gp'\n", "\nSaving to plots.gp\n\n"},
    {"load", "load", "plots.gp", "load 'plots.gp'\n", "\nLoading  plots.gp\n\n"},
    {"saveNameWithBlanks", "save", "my plots.gp", "save 'my plots.gp'\n", "\nSaving to my plots.gp\n\n"},
    {"loadNameWithQuote", "load", "it's.gp", "load 'it''s.gp'\n", "\nLoading  it's.gp\n\n"},
    {"saveToPipeNameIsAFile", "save", "|lpr", "save './|lpr'\n", "\nSaving to |lpr\n\n"},
    {"loadFromCommandNameIsAFile", "load", "<echo quit", "load './<echo quit'\n", "\nLoading  <echo quit\n\n"},
    {"saveNameWithLeadingQuote", "save", "'s.gp", "save \"'s.gp\"\n", "\nSaving to 's.gp\n\n"},
    {"loadFromPipeNameIsAFile", "load", "|x", "load './|x'\n", "\nLoading  |x\n\n"},
    {"saveNameWithLineBreak", "save", "a\nb", "", "Save file name holds a line break and is left out.\n"},
    {"loadNameWithLineBreak", "load", "a\rb", "", "Load file name holds a line break and is left out.\n"},
    {"rawTwoLines", "raw", "set grid\nreplot", "set grid\nreplot\n", "set grid\nreplot\n"},
    {"rawEndingInLineFeed", "raw", "print 1\n", "print 1\n\n", "print 1\n\n"},
    {"rawEmpty", "raw", "", "", "No command given to plot!\n"},
    {"rawKeepsEveryByte", "raw", "print '%s' . \"\\t\\\\\" # 100%", "print '%s' . \"\\t\\\\\" # 100%\n",
     "print '%s' . \"\\t\\\\\" # 100%\n"},
};

INSTANTIATE_TEST_SUITE_P(commands, fileAndRawCommands, ::testing::ValuesIn(commandCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(bridgeState, newBridgeHoldsNothing)
{
    // The argument false gives a bridge without the fixture's starting settings. It shows in the
    // terminal line, which is empty here and names x11 in the other tests; the setting lines are
    // still written.
    bridgeFixture f(false);
    EXPECT_EQ(f.bridge.getTerminal(), "");
    f.bridge.doPlot();
    // Empty plot types and styles, empty terminal, both flags off.
    EXPECT_EQ(f.echoed(), "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal \nset size \nset title\n"
                          "No file or function to plot!\n\n");
    EXPECT_EQ(f.piped(), "set xlabel\nset ylabel\nset zlabel\nset output\nset terminal \nset size \nset title\n");
}

// Plots twice and expects the same bytes twice. If plotting trimmed, quoted or cleared a stored
// field, the second run would differ from the first.
TEST(bridgeState, plottingChangesNoSetting)
{
    bridgeFixture f;
    applySettings(f.bridge, with(dataFile, {{"setXLabel", " padded "},
                                            {"setTerminal", "dumb"},
                                            {"setOutput", "o.txt"},
                                            {"setHorizSize", "1"},
                                            {"setVertSize", "1"}}));
    f.bridge.doPlot();
    // A copy is needed because piped() gives what was sent since the start: after the second plot
    // it must hold this text twice.
    const std::string first = f.piped();
    f.bridge.doPlot();
    EXPECT_EQ(f.piped(), first + first);
    EXPECT_EQ(f.bridge.getTerminal(), "dumb");
}

TEST(bridgeState, getTerminalReturnsWhatWasSet)
{
    gnuBridge bridge;
    bridge.setTerminal("pbm small color");
    EXPECT_EQ(bridge.getTerminal(), "pbm small color");
    // Setting the terminal to what the getter has just returned must leave the text whole, options
    // included.
    bridge.setTerminal(bridge.getTerminal());
    EXPECT_EQ(bridge.getTerminal(), "pbm small color");
}

// The test opens no pipe, so the commands have nowhere to go. They must still be echoed, and the
// bridge must go on working.
TEST(bridgeState, writesWithoutPipeAreDropped)
{
    gnuBridge bridge;
    std::ostringstream echo;
    bridge.setEchoStream(echo);
    bridge.doRawCommand("print 1");
    // Closing with no pipe open must do no harm: print 2 is echoed afterwards just like print 1.
    bridge.closeGnuPipe();
    bridge.doRawCommand("print 2");
    EXPECT_EQ(echo.str(), "print 1\nprint 2\n");
}

} // namespace
