// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnosticWording.h"

#include "terminalTable.h"

namespace {

using id = diagnostic::id;

// What %1 and %2 stand for in a row's text; extensions: those of the
// terminal that text names.
enum class argument { none, field, text, extensions };

// One row ties a diagnostic's id to its English text, which is also the key by which tr() finds
// the translation, so a changed text needs its translation changed too. The rows fill the members
// by position. The member with fills %1 and second fills %2, and a row with one placeholder leaves
// second out. Whoever sets second must set with as well. For logScaleRangeNotPositive, a note with
// text Y and field yStart gives: The Y axis has a log scale, but Y range start is zero or below.
struct wording {
    id what;
    argument with;
    const char *text;
    argument second = argument::none;
};

// In English each text is, with its argument, the echo's byte for byte.
const wording wordings[] = {
    {id::lineBreak, argument::field,
     QT_TRANSLATE_NOOP("diagnosticWording", "%1 holds a line break and is left out.\n")},
    {id::xVariableWithoutRange, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "X var specified, but no range given.\n")},
    {id::yVariableWithoutRange, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "Y var specified, but no range given. \n")},
    {id::xLabelOffsetsOnly, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "X label offsets given, but no X label was specified. No X label will be printed.\n")},
    {id::yLabelOffsetsOnly, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Y label offsets given, but no Y label was specified. No Y label will be printed.\n")},
    {id::zLabelOffsetsOnly, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Z label offsets given, but no Z label was specified. No Z label will be printed.\n")},
    {id::titleOffsetsOnly, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Offsets given for title, but no title given. No title will be printed.\n")},
    {id::noFileToPlot, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "File option selected, but no file to plot!\n")},
    {id::noFunctionToPlot, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "Function option selected, but no function to plot!\n")},
    {id::nothingToPlot, argument::none, QT_TRANSLATE_NOOP("diagnosticWording", "No file or function to plot!\n\n")},
    {id::fileTerminalWithoutOutput, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Terminal %1 writes a file: choose an output file (Options, Output) to plot.\n\n")},
    {id::functionPlotted, argument::none, "\n"},
    {id::saving, argument::text, QT_TRANSLATE_NOOP("diagnosticWording", "\nSaving to %1\n\n")},
    {id::loading, argument::text, QT_TRANSLATE_NOOP("diagnosticWording", "\nLoading  %1\n\n")},
    {id::noRawCommand, argument::none, QT_TRANSLATE_NOOP("diagnosticWording", "No command given to plot!\n")},
    {id::outputDirectoryMissing, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "The output's folder %1 does not exist: nothing is plotted.\n\n")},
    {id::outputDirectoryReadOnly, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "The output's folder %1 cannot be written: nothing is plotted.\n\n")},
    {id::functionTypeNotUsed, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "The function's plot type is not used: beside a data file it is plotted with %1.\n")},
    {id::logScaleRangeNotPositive, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "The %1 axis has a log scale, but %2 is zero or below: nothing is plotted.\n\n"),
     argument::field},
    {id::unusableOption, argument::field, QT_TRANSLATE_NOOP("diagnosticWording", "%1 cannot be %2 and is left out.\n"),
     argument::text},
    {id::gnuplotEnded, argument::text, QT_TRANSLATE_NOOP("diagnosticWording", "gnuplot ended with exit status %1.\n")},
    {id::commandsDropped, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "%1 bytes of commands that waited for it are dropped.\n")},
    {id::gnuplotRestarted, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "A new gnuplot was started; what the old one held from loads and raw commands is gone.\n")},
    {id::stopped, argument::none, QT_TRANSLATE_NOOP("diagnosticWording", "Stopped.\n")},
    {id::markerRejected, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "gnuplot did not take Tabor's line that asks it to say when it is done; something sent before "
                       "left it reading another way. Tabor no longer waits for it.\n")},
    {id::waitingPlotReplaced, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "The Plot that waited for gnuplot is replaced by this one.\n")},
    {id::gnuplotRestartFailed, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "gnuplot could not be started again.\n")},
    {id::commandRefused, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "gnuplot has too much waiting for it already; not sent: %1\n")},
    {id::outputDoesNotFitTerminal, argument::extensions,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "The output's name does not end in %1, the files terminal %2 writes; it is plotted as asked.\n"),
     argument::text},
    {id::dataFileConverted, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "The data file's lines end in a carriage return alone (as old Macs wrote them), which gnuplot "
                       "reads as one line: its copy with line feeds is plotted, %1, removed when Tabor ends.\n")},
    {id::dataFileMixedDates, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "A column of the data file holds dates in more than one form, which no one time format reads, "
                       "as on line %1; it is taken as text.\n")},
    {id::dataFileNotConverted, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "%1's lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one "
                       "line; it is larger than 64 MiB or no copy could be written, and is plotted as it is.\n")},
    {id::dataFileReadAsLatin1, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "%1 is not written in UTF-8: its text is read as Latin-1 (Windows-1252) and drawn from a copy "
                       "in UTF-8, removed when Tabor ends.\n")},
    {id::dataFileLatin1NotConverted, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "%1 is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB or no copy "
                       "in UTF-8 could be written, and is plotted as it is: its text beyond ASCII may be drawn "
                       "wrong.\n")},
    {id::rawPlotWouldPour, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Terminal %1 would pour its plot into standard output: no output file is open since the last "
                       "Plot. Not sent; Plot again, or set the output in the same raw command.\n")},
    {id::curvesOnlyIn2D, argument::none,
     QT_TRANSLATE_NOOP("diagnosticWording", "The added curves are left out: they are drawn in 2D plots only.\n")},
    {id::curveDatesDiffer, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "The file %1 is left out: its X column holds dates and times where "
                                            "the plot's X axis holds numbers, or the other way round.\n")},
    {id::curveDecimalComma, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "The file %1 is left out: it writes numbers with a decimal comma, and "
                                            "the plot's separator is the comma.\n")},
    {id::histogramOfText, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the histogram of %1 needs numbers, and that column holds text.\n")},
    {id::boxPlotOfText, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the box plot of %1 needs numbers, and that column holds text.\n")},
    {id::barsWithoutLabels, argument::text,
     QT_TRANSLATE_NOOP(
         "diagnosticWording",
         "Nothing is sent: the bar chart of %1 has no column of labels; choose one in its style options.\n")},
    {id::barErrorsOnStacked, argument::text,
     QT_TRANSLATE_NOOP(
         "diagnosticWording",
         "Nothing is sent: the bar chart of %1 stacks its bars, and gnuplot draws error bars on clustered bars only; choose clustered bars or no error column.\n")},
    {id::bandWithoutEdges, argument::text,
     QT_TRANSLATE_NOOP(
         "diagnosticWording",
         "Nothing is sent: the filled band of %1 needs its edges, as Y error columns: low:high, or one column of deltas around Y.\n")},
    {id::gridWithoutBlankLines, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the heat map or contour lines of %1 need a grid, and its x y z rows have no "
                       "blank line after each row of the grid; for a matrix of Z values, choose Read as a matrix: in "
                       "Options > Data File for the form's file, in the style options for an added one.\n")},
    {id::gridRowsUnequal, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the heat map or contour lines need every row of the grid to hold as many "
                       "points as the first, and the row from %1 does not.\n")},
    {id::gridWithoutNumbers, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the heat map or contour lines need numbers in their x, y and z columns, and "
                       "%1 lacks one.\n")},
    {id::gridFigureBeside, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the heat map or contour lines of %1 are drawn seen from above, which no "
                       "other curve in their panel can share (a series or function drawn otherwise, a 2D curve, a "
                       "3D surface); draw them alone, or give them a panel of their own: a layout in Options > "
                       "Panels, and their panel in the Curves dialog's Panel field.\n")},
    {id::histogramOfDates, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "Nothing is sent: the histogram of %1 counts numbers along X, and the "
                                            "plot reads dates and times there or the column holds them.\n")},
    {id::barsOnTimeAxis, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "Nothing is sent: the bar chart of %1 puts its labels along X, and the "
                                            "plot reads dates and times there.\n")},
    {id::figureWithoutValues, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording", "Nothing is sent: %1 holds no numbers to draw.\n")},
    {id::figureOnlyIn2D, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: the figure of %1 is drawn in 2D plots only; choose 2D for it.\n")},
    {id::gridFigureBesideFreePanel, argument::text,
     QT_TRANSLATE_NOOP("diagnosticWording",
                       "Nothing is sent: a heat map or contour lines are drawn seen from above, which no other curve "
                       "in their panel can share; panel %1 is free: choose it for them, or for the other curves, in "
                       "the Curves dialog's Panel field.\n")},
};

// One row gives a form field the English name that is translated when it is looked up. The pointer
// refers to a string literal, so a row owns nothing and can be copied freely. The name is put into
// the middle or at the start of sentences and before gnuplot's own words in the console, so it
// carries no colon, full stop or line break.
struct fieldWording {
    formField field;
    const char *name;
};

// QT_TRANSLATE_NOOP leaves the string as it is and only marks it for the translation tools. Its
// context has to be the class's name, diagnosticWording, because tr() looks there; under another
// context the string would be collected but not found. The rows hold English, not translated text,
// since constants are set up before a translator can be installed. Order does not matter to the
// search as long as a field has one row. A field without a row still gets a name, untranslated,
// from the global fieldName().
const fieldWording fieldWordings[] = {
    {formField::dataFile, QT_TRANSLATE_NOOP("diagnosticWording", "Data file name")},
    {formField::function, QT_TRANSLATE_NOOP("diagnosticWording", "Function")},
    {formField::filePlotType, QT_TRANSLATE_NOOP("diagnosticWording", "File plot type")},
    {formField::fileStyle, QT_TRANSLATE_NOOP("diagnosticWording", "File style")},
    {formField::funcPlotType, QT_TRANSLATE_NOOP("diagnosticWording", "Function plot type")},
    {formField::funcStyle, QT_TRANSLATE_NOOP("diagnosticWording", "Function style")},
    {formField::xVariable, QT_TRANSLATE_NOOP("diagnosticWording", "X variable name")},
    {formField::xStart, QT_TRANSLATE_NOOP("diagnosticWording", "X range start")},
    {formField::xEnd, QT_TRANSLATE_NOOP("diagnosticWording", "X range end")},
    {formField::yVariable, QT_TRANSLATE_NOOP("diagnosticWording", "Y variable name")},
    {formField::yStart, QT_TRANSLATE_NOOP("diagnosticWording", "Y range start")},
    {formField::yEnd, QT_TRANSLATE_NOOP("diagnosticWording", "Y range end")},
    {formField::zStart, QT_TRANSLATE_NOOP("diagnosticWording", "Z range start")},
    {formField::zEnd, QT_TRANSLATE_NOOP("diagnosticWording", "Z range end")},
    {formField::xLabel, QT_TRANSLATE_NOOP("diagnosticWording", "X label")},
    {formField::xLabelOffsetX, QT_TRANSLATE_NOOP("diagnosticWording", "X label X offset")},
    {formField::xLabelOffsetY, QT_TRANSLATE_NOOP("diagnosticWording", "X label Y offset")},
    {formField::yLabel, QT_TRANSLATE_NOOP("diagnosticWording", "Y label")},
    {formField::yLabelOffsetX, QT_TRANSLATE_NOOP("diagnosticWording", "Y label X offset")},
    {formField::yLabelOffsetY, QT_TRANSLATE_NOOP("diagnosticWording", "Y label Y offset")},
    {formField::zLabel, QT_TRANSLATE_NOOP("diagnosticWording", "Z label")},
    {formField::zLabelOffsetX, QT_TRANSLATE_NOOP("diagnosticWording", "Z label X offset")},
    {formField::zLabelOffsetY, QT_TRANSLATE_NOOP("diagnosticWording", "Z label Y offset")},
    {formField::title, QT_TRANSLATE_NOOP("diagnosticWording", "Title")},
    {formField::titleOffsetX, QT_TRANSLATE_NOOP("diagnosticWording", "Title X offset")},
    {formField::titleOffsetY, QT_TRANSLATE_NOOP("diagnosticWording", "Title Y offset")},
    {formField::terminal, QT_TRANSLATE_NOOP("diagnosticWording", "Terminal")},
    {formField::output, QT_TRANSLATE_NOOP("diagnosticWording", "Output file name")},
    {formField::horizSize, QT_TRANSLATE_NOOP("diagnosticWording", "Horizontal size")},
    {formField::vertSize, QT_TRANSLATE_NOOP("diagnosticWording", "Vertical size")},
    {formField::saveFile, QT_TRANSLATE_NOOP("diagnosticWording", "Save file name")},
    {formField::loadFile, QT_TRANSLATE_NOOP("diagnosticWording", "Load file name")},
    {formField::rawCommand, QT_TRANSLATE_NOOP("diagnosticWording", "Raw command")},
    {formField::dataSeparator, QT_TRANSLATE_NOOP("diagnosticWording", "Data file separator")},
    {formField::dataHeader, QT_TRANSLATE_NOOP("diagnosticWording", "Data file header")},
    {formField::dataColumns, QT_TRANSLATE_NOOP("diagnosticWording", "Data file columns")},
    {formField::logScaleX, QT_TRANSLATE_NOOP("diagnosticWording", "X log scale")},
    {formField::logScaleY, QT_TRANSLATE_NOOP("diagnosticWording", "Y log scale")},
    {formField::logScaleZ, QT_TRANSLATE_NOOP("diagnosticWording", "Z log scale")},
    {formField::grid, QT_TRANSLATE_NOOP("diagnosticWording", "Grid")},
    {formField::keyPlace, QT_TRANSLATE_NOOP("diagnosticWording", "Key place")},
    {formField::keyBox, QT_TRANSLATE_NOOP("diagnosticWording", "Key box")},
    {formField::keyShown, QT_TRANSLATE_NOOP("diagnosticWording", "Key")},
    {formField::samples, QT_TRANSLATE_NOOP("diagnosticWording", "Samples")},
    {formField::isosamples, QT_TRANSLATE_NOOP("diagnosticWording", "Isosamples")},
    {formField::surface, QT_TRANSLATE_NOOP("diagnosticWording", "3D surface")},
    {formField::colourBox, QT_TRANSLATE_NOOP("diagnosticWording", "Colour box")},
    {formField::lineWidth, QT_TRANSLATE_NOOP("diagnosticWording", "Line width")},
    {formField::y2Axis, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 axis")},
    {formField::ticStepX, QT_TRANSLATE_NOOP("diagnosticWording", "X tick step")},
    {formField::ticStepY, QT_TRANSLATE_NOOP("diagnosticWording", "Y tick step")},
    {formField::ticStepY2, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 tick step")},
    {formField::minorTicsX, QT_TRANSLATE_NOOP("diagnosticWording", "X minor ticks")},
    {formField::minorTicsY, QT_TRANSLATE_NOOP("diagnosticWording", "Y minor ticks")},
    {formField::minorTicsY2, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 minor ticks")},
    {formField::formatX, QT_TRANSLATE_NOOP("diagnosticWording", "X number format")},
    {formField::formatY, QT_TRANSLATE_NOOP("diagnosticWording", "Y number format")},
    {formField::formatY2, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 number format")},
    {formField::dateFormatX, QT_TRANSLATE_NOOP("diagnosticWording", "X date format")},
    {formField::rotateX, QT_TRANSLATE_NOOP("diagnosticWording", "X tick label rotation")},
    {formField::logScaleY2, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 log scale")},
    {formField::y2Low, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 range start")},
    {formField::y2High, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 range end")},
    {formField::y2Label, QT_TRANSLATE_NOOP("diagnosticWording", "Y2 label")},
    {formField::curve, QT_TRANSLATE_NOOP("diagnosticWording", "Curve")},
    {formField::exportFile, QT_TRANSLATE_NOOP("diagnosticWording", "Export file name")},
    {formField::exportWidth, QT_TRANSLATE_NOOP("diagnosticWording", "Export width")},
    {formField::exportHeight, QT_TRANSLATE_NOOP("diagnosticWording", "Export height")},
    {formField::exportResolution, QT_TRANSLATE_NOOP("diagnosticWording", "Export resolution")},
    {formField::exportFontSize, QT_TRANSLATE_NOOP("diagnosticWording", "Export font size")},
};

} // namespace

// Finds the row for the note's id, translates its text and only then puts the arguments in, so a
// translation may place %1 and %2 in its own order and the catalogue needs one entry for a
// sentence, whatever values it takes. A note gnuplotEnded with text 1 becomes: gnuplot ended with
// exit status 1. The texts in the table bring their own line breaks, some of them two for a blank
// line, so a caller that adds one would change the spacing.
QString diagnosticWording::text(const diagnostic &note)
{
    // Turns a kind of argument into the string to insert. It holds the note by reference, which is
    // fine because it is used only inside this call, and it returns a string of its own. There is
    // no branch for none: that kind would end up as the note's text. Hence a row's second is
    // tested before it is passed here, and with is tested when it stands alone. The branches must
    // all return QString, or the lambda's return type cannot be deduced.
    auto value = [&note](argument a) {
        // Inside the class this plain name means the static member and not the global function it
        // hides, so the inserted name is in the user's language like the sentence around it. The
        // note's text is free for the other placeholder: unusableOption with field samples and
        // text 0 gives: Samples cannot be 0 and is left out.
        if (a == argument::field)
            return fieldName(note.field);
        // Here the note's text names a terminal, and what is inserted is looked up from that name.
        // The word between the spaces is translated before it is handed over, because the table
        // works with std::string and knows nothing of tr(); both conversions use UTF-8, so accents
        // survive the way there and back. In outputDoesNotFitTerminal the same text serves twice:
        // its extensions become %1 and the terminal's name itself becomes %2.
        if (a == argument::extensions)
            return QString::fromStdString(terminalTable::extensionsOf(note.text, tr(" or ").toStdString()));
        // The text is read as UTF-8 and inserted as it stands, without translation, since it holds
        // things such as a path, a terminal or a number already written out. A note
        // commandsDropped with text 512 gives: 512 bytes of commands that waited for it are
        // dropped. Numbers passed this way are not given the group separators of the user's
        // locale.
        return QString::fromStdString(note.text);
    };
    // The first row with the note's id decides, because both returns below leave the function; a
    // second row with the same id would never be reached. The translation is looked up anew at
    // each call, so a translator installed later counts from the next note on, while strings
    // returned before keep their old language.
    for (const wording &w : wordings) {
        // Rows are matched by id alone, never by their words, so a text can be reworded without
        // touching this search. Past this test the row is the right one and one of the two returns
        // must follow. An id that no row has runs through the whole table and reaches the English
        // fallback after the loop, so a new diagnostic is shown even before it is given a row.
        if (w.what != note.what)
            continue;
        // Both at once, so that a %2 in the first's value stays as it is.
        if (w.second != argument::none)
            return tr(w.text).arg(value(w.with), value(w.second));
        return w.with == argument::none ? tr(w.text) : tr(w.text).arg(value(w.with));
    }
    // Said in English until it has a wording here.
    return QString::fromStdString(note.english());
}

// Looks the field up in fieldWordings and translates the name found. The sentences built by text()
// and the names fieldMarks writes before gnuplot's messages both come from here, so a field is
// called the same in both places. For keyShown the result is Key, in English or as translated. It
// needs no instance and keeps no state, so it follows the language in force at each call.
QString diagnosticWording::fieldName(formField field)
{
    // A plain search from the top, which ends at the first match. The value none has no row, like
    // any field not listed above, and so goes on to the last line; a caller that wants silence for
    // none has to test for it first, as fieldMarks does before it names a field.
    for (const fieldWording &w : fieldWordings)
        if (w.field == field)
            return tr(w.name);
    // The leading colons are needed: without them the name would mean this very function, which
    // would call itself without end for a field that has no row. The global function's name is
    // taken as UTF-8 and is not passed through tr(), so a field missing from the table shows up in
    // the window as an untranslated name rather than as a gap in the sentence.
    return QString::fromUtf8(::fieldName(field));
}
