// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminalTable.h"

#include "plainText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

const std::vector<terminalTable::row> &terminalTable::rows()
{
    using d = dialog;
    static const std::vector<row> table = {
        {"bfig", "bfig", false, "fig", d::none, false},
        {"corel", "corel", false, "eps", d::none, false},
        {"dxf", "dxf", false, "dxf", d::none, false},
        {"eepic", "eepic", false, "tex", d::none, false},
        {"emtex", "emtex", false, "tex", d::emtex, false},
        {"fig", "fig", false, "fig", d::none, false},
        {"latex", "latex", false, "tex", d::latex, false},
        {"pbm", "pbm", false, "pbm", d::pbm, false},
        {"postscript", "postscript", false, "ps eps", d::postscript, false},
        {"pslatex", "pslatex", false, "tex", d::none, false},
        {"pstricks", "pstricks", false, "tex", d::none, false},
        {"table", "table", false, "dat txt", d::none, false},
        {"texdraw", "texdraw", false, "tex", d::none, false},
        {"tgif", "tgif", false, "obj", d::none, false},
        {"tpic", "tpic", false, "tex", d::none, false},
        {"x11", "x11", false, "", d::none, false},
        {"qt", "qt", false, "", d::none, true},
        {"wxt", "wxt", false, "", d::none, true},
        {"pngcairo", "pngcairo", true, "png", d::none, true},
        {"pdfcairo", "pdfcairo", true, "pdf", d::none, true},
        {"svg", "svg", true, "svg", d::none, true},
        {"epscairo", "epscairo", true, "eps", d::none, true},
        {"epslatex", "epslatex", true, "tex", d::none, true},
        {"cairolatex", "cairolatex", true, "tex", d::none, true},
        {"pict2e", "pict2e", true, "tex", d::none, true},
    };
    return table;
}

std::string terminalTable::wordOf(std::string_view terminal)
{
    return std::string(terminal.substr(0, terminal.find(' ')));
}

std::vector<std::string> terminalTable::probeArguments()
{
    // -d: neither the system's gnuplotrc nor the user's ~/.gnuplot (nor,
    // in 6.0, $XDG_CONFIG_HOME/gnuplot/gnuplotrc) is read, so none of
    // them speaks or sends print elsewhere. GNUTERM is read all the same,
    // hence it is dropped. printerr reaches standard error whatever.
    return {"-d", "-e",
            std::string("printerr '") + listBegins + "'; printerr GPVAL_TERMINALS; printerr '" + listEnds + "'"};
}

namespace {

constexpr std::string_view blanks = " \t\v\f\r";

// gnuplot's terminals are named in ASCII letters, digits and '_'. A
// line of anything else between the markers (a child's complaint that
// came in between) is no list; the markers keep out the rest.
bool isLineOfNames(std::string_view line)
{
    for (char c : line)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              blanks.find(c) != std::string_view::npos))
            return false;
    return true;
}

} // namespace

std::vector<std::string> terminalTable::namesIn(std::string_view answer)
{
    std::vector<std::string> names;
    bool inList = false;
    bool ended = false;
    for (std::size_t start = 0; start <= answer.size();) {
        const std::size_t lineEnd = std::min(answer.find('\n', start), answer.size());
        const std::string_view line = plainText::trimmed(answer.substr(start, lineEnd - start), blanks);
        start = lineEnd + 1;
        if (line == listBegins) {
            names.clear();
            inList = true;
            ended = false;
        } else if (inList && line == listEnds) {
            inList = false;
            ended = true;
        } else if (inList && isLineOfNames(line)) {
            for (std::size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;) {
                const std::size_t end = line.find_first_of(blanks, at);
                names.emplace_back(line.substr(at, end - at));
                at = line.find_first_not_of(blanks, end);
            }
        }
    }
    if (!ended)
        names.clear();
    return names;
}

const terminalTable::row *terminalTable::find(std::string_view terminal)
{
    const std::string word = wordOf(terminal);
    for (const row &r : rows())
        if (word == r.word)
            return &r;
    return nullptr;
}

bool terminalTable::writesOnlyFiles(std::string_view terminal)
{
    if (const row *found = find(terminal))
        return found->writesOnlyFiles;
    return !wordOf(terminal).empty() && !opensWindow(terminal);
}

bool terminalTable::opensWindow(std::string_view terminal)
{
    static const char *const windowTerminals[] = {"x11", "qt", "wxt", "aqua", "windows"};
    const std::string word = wordOf(terminal);
    for (const char *window : windowTerminals)
        if (word == window)
            return true;
    return false;
}

std::string terminalTable::extensionOf(std::string_view output)
{
    const std::string_view base = output.substr(output.rfind('/') + 1);
    const std::string_view::size_type dot = base.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string();
    std::string extension(base.substr(dot + 1));
    for (char &c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

std::string terminalTable::extensionsOf(std::string_view terminal, const std::string &between)
{
    const row *found = find(terminal);
    std::istringstream written(found ? found->extensions : "");
    std::string joined;
    for (std::string one; written >> one;) {
        if (!joined.empty())
            joined += between;
        joined.append(".").append(one);
    }
    return joined;
}

bool terminalTable::fitsOutput(std::string_view terminal, std::string_view output)
{
    const row *found = find(terminal);
    const std::string extension = extensionOf(output);
    if (!found || !*found->extensions || extension.empty())
        return true;
    std::istringstream written(found->extensions);
    std::string one;
    while (written >> one)
        if (one == extension)
            return true;
    return false;
}

std::string terminalTable::unicodeOptions(std::string_view terminal)
{
    // Measured on gnuplot 5.4: x11 draws text byte by byte, whatever the
    // encoding and font, unless its font is a multi-byte set. The first
    // name is x11's own "fixed", so that ASCII looks as before; the others
    // fill the set for the locale's other character sets, of which a
    // missing one gnuplot_x11 would complain about. A font the user chose
    // is left alone.
    if (wordOf(terminal) != "x11" || terminal.find("font") != std::string_view::npos)
        return std::string();
    return " font 'mbfont:-misc-fixed-medium-r-semicondensed--13-*,*-medium-r-normal--14-*,*-medium-r-normal--16-*'";
}
