// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitPoissonCheck.h"

#include "fitComposer.h"
#include "fitEvaluation.h"
#include "gnuplotString.h"
#include "plainText.h"

#include <sstream>

namespace {

// A piece of digits alone or in quotes names a column, so 2 becomes column(2), where (2) would be
// the constant two. Anything else, such as $2*3, is an expression and gets parentheses, so that
// the operators put around it later cannot split it.
std::string valueOf(const std::string &piece)
{
    if (!piece.empty() &&
        (piece.find_first_not_of("0123456789") == std::string::npos || piece.front() == '"' || piece.front() == '\''))
        return "column(" + piece + ")";
    return "(" + piece + ")";
}

} // namespace

composition fitPoissonCheck::lines(const fitRequest &request, int serial)
{
    std::vector<std::string> columns = fitEvaluation::pieces(request.columns.empty() ? "1:2" : request.columns);
    // A lone column is Y; X is then gnuplot's column 0, the row number.
    if (columns.size() == 1)
        columns.insert(columns.begin(), "0");
    const std::string x = valueOf(columns[0]), y = valueOf(columns[1]);
    std::string inside = "1";
    // The product is negative or zero between the bounds whichever is the larger: with bounds 5
    // and 1, X = 3 gives (-2)*(2) = -4, inside.
    if (!request.xStart.empty() && !request.xEnd.empty())
        inside = "(" + x + "-(" + request.xStart + "))*(" + x + "-(" + request.xEnd + ")) <= 0";
    else if (!request.xStart.empty())
        inside = x + " >= (" + request.xStart + ")";
    else if (!request.xEnd.empty())
        inside = x + " <= (" + request.xEnd + ")";
    // The ranges of stats stay open; the fit's X range is tested by the condition in inside.
    std::string source = "stats [*:*][*:*] " + fitComposer::source(request);
    if (request.skip > 0)
        source += " skip " + std::to_string(request.skip);
    // A point whose X or Y is no number is none the fit reads.
    const std::string counted = "tabor_fit_read = tabor_fit_read + 1, (" + inside + ") && " + y +
                                " <= 0 ? (tabor_fit_bad = tabor_fit_bad + 1, tabor_fit_bad == 1 ? tabor_fit_first = "
                                "sprintf(\"%d %.17g %.17g\", tabor_fit_read, " +
                                x + ", " + y + ") : 0, 0) : 0";
    composition c;
    for (const composition::step &line : request.setup.steps)
        c.steps.push_back(line);
    // The counters start afresh, since the using expression adds to them row by row. Without
    // bounds, the points (1,4), (2,0), (3,9), (4,-1) leave tabor_fit_read at 4, tabor_fit_bad at 2
    // and tabor_fit_first at "2 2 0".
    c.add(lineOf("tabor_fit_bad = 0; tabor_fit_read = 0; tabor_fit_first = \"\""));
    c.add(lineOf(source + " using (" + x + " + " + y + ", " + counted + ") name \"tabor_fit_check\" nooutput"));
    c.add(lineOf("printerr '" + std::string(mark) + " " + std::to_string(serial) + " ', tabor_fit_bad, ' ', " +
                 "tabor_fit_first"));
    // The pattern takes along the variables stats sets under its name prefix.
    c.add(lineOf("undefine tabor_fit_bad tabor_fit_read tabor_fit_first tabor_fit_check_*"));
    return c;
}

// X and Y stay as written and only the third column is built: "3" gives 0:3:(sqrt(column(3))).
// Pieces after the second are dropped.
std::string fitPoissonCheck::poissonColumns(const std::string &columns)
{
    std::vector<std::string> pieces = fitEvaluation::pieces(columns.empty() ? "1:2" : columns);
    if (pieces.size() == 1)
        pieces.insert(pieces.begin(), "0");
    return pieces[0] + ":" + pieces[1] + ":(sqrt(" + valueOf(pieces[1]) + "))";
}

std::string fitPoissonCheck::feed(const std::string &piece)
{
    if (finished)
        return piece;
    return plainText::fedLines(piece, partial, [this](const std::string &line) {
        const std::string text(plainText::trimmed(line, " \t\r"));
        // The space at the end keeps serial 1 from matching an answer to serial 12.
        const std::string start = std::string(mark) + " " + std::to_string(serial) + " ";
        if (text.compare(0, start.size(), start) == 0) {
            std::istringstream words(text.substr(start.size()));
            // Without a bad point only the count 0 follows, so point stays 0 and x and y stay
            // empty.
            words >> bad >> point >> x >> y;
            finished = true;
        } else if (text.rfind("line ", 0) == 0 && text.find(": ") != std::string::npos && failureText.empty() &&
                   text.find("warning:") == std::string::npos) {
            // Only the first error is kept, without its "line N: " prefix. It does not end the
            // reading; the marked line does.
            failureText = text.substr(text.find(": ") + 2);
        }
        return finished;
    });
}
