// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostic.h"

#include "terminalTable.h"

namespace {

using id = diagnostic::id;

// What %1 and %2 stand for in a row's words; extensions: those of the
// terminal that text names.
enum class argument { none, field, text, extensions };

// One diagnostic's English words and where the values in them come from. The row, not the
// diagnostic, decides which member fills which place: for logScaleRangeNotPositive with is text
// and second is field, so text x and field xStart give "The x axis has a log scale, but X range
// start is zero or below".
struct words {
    // The key that english() searches for; were two rows to share an id, the earlier one would be
    // used.
    id what;
    // Fills %1. A row whose words have no %1 has none here.
    argument with;
    // Carries its own line feeds, since neither english() nor the echo adds one; words without one
    // at the end would run into the next line of the echo.
    const char *text;
    // Fills %2. It stands last and has a default, so that rows with at most one value can leave it
    // out.
    argument second = argument::none;
};

// The window's wordings are these in English, byte for byte.
const words rows[] = {
    {id::lineBreak, argument::field, "%1 holds a line break and is left out.\n"},
    {id::xVariableWithoutRange, argument::none, "X var specified, but no range given.\n"},
    {id::yVariableWithoutRange, argument::none, "Y var specified, but no range given. \n"},
    {id::xLabelOffsetsOnly, argument::none,
     "X label offsets given, but no X label was specified. No X label will be printed.\n"},
    {id::yLabelOffsetsOnly, argument::none,
     "Y label offsets given, but no Y label was specified. No Y label will be printed.\n"},
    {id::zLabelOffsetsOnly, argument::none,
     "Z label offsets given, but no Z label was specified. No Z label will be printed.\n"},
    {id::titleOffsetsOnly, argument::none, "Offsets given for title, but no title given. No title will be printed.\n"},
    {id::noFileToPlot, argument::none, "File option selected, but no file to plot!\n"},
    {id::noFunctionToPlot, argument::none, "Function option selected, but no function to plot!\n"},
    {id::nothingToPlot, argument::none, "No file or function to plot!\n\n"},
    {id::fileTerminalWithoutOutput, argument::text,
     "Terminal %1 writes a file: choose an output file (Options, Output) to plot.\n\n"},
    {id::functionPlotted, argument::none, "\n"},
    {id::saving, argument::text, "\nSaving to %1\n\n"},
    {id::loading, argument::text, "\nLoading  %1\n\n"},
    {id::noRawCommand, argument::none, "No command given to plot!\n"},
    {id::outputDirectoryMissing, argument::text, "The output's folder %1 does not exist: nothing is plotted.\n\n"},
    {id::outputDirectoryReadOnly, argument::text, "The output's folder %1 cannot be written: nothing is plotted.\n\n"},
    {id::functionTypeNotUsed, argument::text,
     "The function's plot type is not used: beside a data file it is plotted with %1.\n"},
    {id::logScaleRangeNotPositive, argument::text,
     "The %1 axis has a log scale, but %2 is zero or below: nothing is plotted.\n\n", argument::field},
    {id::unusableOption, argument::field, "%1 cannot be %2 and is left out.\n", argument::text},
    {id::gnuplotEnded, argument::text, "gnuplot ended with exit status %1.\n"},
    {id::commandsDropped, argument::text, "%1 bytes of commands that waited for it are dropped.\n"},
    {id::gnuplotRestarted, argument::none,
     "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n"},
    {id::stopped, argument::none, "Stopped.\n"},
    {id::markerRejected, argument::none,
     "gnuplot did not take Tabor's line that asks it to say when it is done; something sent before "
     "left it reading another way. Tabor no longer waits for it.\n"},
    {id::waitingPlotReplaced, argument::none, "The Plot that waited for gnuplot is replaced by this one.\n"},
    {id::gnuplotRestartFailed, argument::none, "gnuplot could not be started again.\n"},
    {id::commandRefused, argument::text, "gnuplot has too much waiting for it already; not sent: %1\n"},
    {id::outputDoesNotFitTerminal, argument::extensions,
     "The output's name does not end in %1, the files terminal %2 writes; it is plotted as asked.\n", argument::text},
    {id::dataFileConverted, argument::text,
     "The data file's lines end in a carriage return alone (as old Macs wrote them), which gnuplot "
     "reads as one line: its copy with line feeds is plotted, %1, removed when Tabor ends.\n"},
    {id::dataFileMixedDates, argument::text,
     "A column of the data file holds dates in more than one form, which no one time format reads, "
     "as on line %1; it is taken as text.\n"},
    {id::dataFileNotConverted, argument::text,
     "%1's lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one "
     "line; it is larger than 64 MiB or no copy could be written, and is plotted as it is.\n"},
    {id::dataFileReadAsLatin1, argument::text,
     "%1 is not written in UTF-8: its text is read as Latin-1 (Windows-1252) and drawn from a copy "
     "in UTF-8, removed when Tabor ends.\n"},
    {id::dataFileLatin1NotConverted, argument::text,
     "%1 is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB or no copy "
     "in UTF-8 could be written, and is plotted as it is: its text beyond ASCII may be drawn "
     "wrong.\n"},
    {id::rawPlotWouldPour, argument::text,
     "Terminal %1 would pour its plot into standard output: no output file is open since the last "
     "Plot. Not sent; Plot again, or set the output in the same raw command.\n"},
    {id::curvesOnlyIn2D, argument::none, "The added curves are left out: they are drawn in 2D plots only.\n"},
    {id::curveDatesDiffer, argument::text,
     "The file %1 is left out: its X column holds dates and times where "
     "the plot's X axis holds numbers, or the other way round.\n"},
    {id::curveDecimalComma, argument::text,
     "The file %1 is left out: it writes numbers with a decimal comma, and "
     "the plot's separator is the comma.\n"},
    {id::histogramOfText, argument::text,
     "Nothing is sent: the histogram of %1 needs numbers, and that column holds text.\n"},
    {id::boxPlotOfText, argument::text,
     "Nothing is sent: the box plot of %1 needs numbers, and that column holds text.\n"},
    {id::barsWithoutLabels, argument::text,
     "Nothing is sent: the bar chart of %1 has no column of labels; choose one in its style options.\n"},
    {id::barErrorsOnStacked, argument::text,
     "Nothing is sent: the bar chart of %1 stacks its bars, and gnuplot draws error bars on clustered bars only; choose clustered bars or no error column.\n"},
    {id::bandWithoutEdges, argument::text,
     "Nothing is sent: the filled band of %1 needs its edges, as Y error columns: low:high, or one column of deltas around Y.\n"},
    {id::gridWithoutBlankLines, argument::text,
     "Nothing is sent: the heat map or contour lines of %1 need a grid, and its x y z rows have no blank line after each row of the grid; for a matrix of Z values, choose Read as a matrix: in Options > Data File for the form's file, in the style options for an added one.\n"},
    {id::gridRowsUnequal, argument::text,
     "Nothing is sent: the heat map or contour lines need every row of the grid to hold as many points as the first, and the row from %1 does not.\n"},
    {id::gridWithoutNumbers, argument::text,
     "Nothing is sent: the heat map or contour lines need numbers in their x, y and z columns, and %1 lacks one.\n"},
    {id::gridFigureBeside, argument::text,
     "Nothing is sent: the heat map or contour lines of %1 are drawn seen from above, which no other curve in their panel can share (a series or function drawn otherwise, a 2D curve, a 3D surface); draw them alone, or give them a panel of their own: a layout in Options > Panels, and their panel in the Curves dialog's Panel field.\n"},
    {id::histogramOfDates, argument::text,
     "Nothing is sent: the histogram of %1 counts numbers along X, and the plot reads dates and times there or the column holds them.\n"},
    {id::barsOnTimeAxis, argument::text,
     "Nothing is sent: the bar chart of %1 puts its labels along X, and the plot reads dates and times there.\n"},
    {id::figureWithoutValues, argument::text, "Nothing is sent: %1 holds no numbers to draw.\n"},
    {id::figureOnlyIn2D, argument::text,
     "Nothing is sent: the figure of %1 is drawn in 2D plots only; choose 2D for it.\n"},
    {id::gridFigureBesideFreePanel, argument::text,
     "Nothing is sent: a heat map or contour lines are drawn seen from above, which no other curve in their panel can share; panel %1 is free: choose it for them, or for the other curves, in the Curves dialog's Panel field.\n"},
};

// Turns a row's choice of argument into the words to put in, read from the diagnostic at hand. A
// row can ask for the same member twice in different forms: outputDoesNotFitTerminal takes text
// once as the terminal's extensions and once as it stands.
std::string valueOf(const diagnostic &note, argument a)
{
    // There is no default case, so that a compiler can warn when a new kind of argument is added
    // to the enum but not handled here.
    switch (a) {
    case argument::none: break;
    // A diagnostic whose field was left at none gives an empty string here, because fieldName has
    // no row for it, and the sentence then lacks its subject.
    case argument::field: return fieldName(note.field);
    case argument::text: return note.text;
    // For the terminal postscript this gives ".ps or .eps". A terminal that the table does not
    // know, or lists without extensions, gives an empty string.
    case argument::extensions: return terminalTable::extensionsOf(note.text, " or ");
    }
    // Reached for argument::none; filledIn is handed this empty string even when the words have no
    // place for it.
    return std::string();
}

// text with %1 and %2 replaced in one pass, so that a %2 in the first
// value stays as it is.
std::string filledIn(const char *text, const std::string &first, const std::string &second)
{
    std::string said;
    // Walks the row's words up to their closing zero. The values are copied in whole and not
    // scanned again, so a file name that holds %1 or %2 comes out unchanged.
    for (const char *c = text; *c; ++c) {
        // Looking one character ahead stays inside the string, since after the last character
        // comes the closing zero. A % before anything but 1 or 2 is copied as an ordinary
        // character.
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            said += c[1] == '1' ? first : second;
            // Steps from the % to its digit, and the loop's own step then passes the digit;
            // without this, "%1 bytes" with the value 512 would become "5121 bytes".
            ++c;
        } else {
            said += *c;
        }
    }
    return said;
}

} // namespace

// Finds the row for this id, works out its two values with valueOf and lets filledIn put them in.
// For lineBreak with the field title the result is "Title holds a line break and is left out." and
// a line feed.
std::string diagnostic::english() const
{
    // The rows are searched from the top by id, so their order need not follow the enum's.
    for (const words &row : rows)
        if (row.what == what)
            return filledIn(row.text, valueOf(*this, row.with), valueOf(*this, row.second));
    // An id without a row gives no words, and the echo then shows nothing for it; nothing at build
    // time tells of it, so a new id needs a row as well.
    return std::string();
}

// Names the ids that are not complaints, so a new id counts as one until it is added here.
bool diagnostic::isComplaint() const
{
    // The two data file ids listed are those where a copy was made and plotted; their counterparts
    // for a failed copy, dataFileNotConverted and dataFileLatin1NotConverted, remain complaints.
    // So does gnuplotRestarted, since what the old gnuplot held is lost.
    return what != id::functionPlotted && what != id::saving && what != id::loading && what != id::stopped &&
           what != id::waitingPlotReplaced && what != id::dataFileConverted && what != id::dataFileReadAsLatin1;
}
