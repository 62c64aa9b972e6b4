// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewReplay.h"

#include "commandText.h"
#include "commandWord.h"
#include "shellReach.h"

#include <algorithm>
#include <iterator>

namespace {

using token = commandText::token;

// The options of set that only change the look, as gnuplot 5.4 and 6.0
// list them; gnuplot takes any start of a word, so a start that could be
// one of the others below is not taken either.
const char *const lookOptions[] = {
    "angles",    "arrow",       "autoscale",
    "bars",      "bmargin",     "border",
    "boxdepth",  "boxwidth",    "cbdata",
    "cbdtics",   "cblabel",     "cbmtics",
    "cbrange",   "cbtics",      "clabel",
    "clip",      "cntrlabel",   "cntrparam",
    "color",     "colorbox",    "colorsequence",
    "contour",   "dashtype",    "data",
    "datafile",  "decimalsign", "dgrid3d",
    "dummy",     "encoding",    "errorbars",
    "format",    "function",    "grid",
    "hidden3d",  "isosamples",  "isosurface",
    "jitter",    "key",         "label",
    "linetype",  "link",        "lmargin",
    "locale",    "log",         "logscale",
    "macros",    "mapping",     "margin",
    "margins",   "micro",       "minussign",
    "missing",   "monochrome",  "mouse",
    "mttics",    "mx2tics",     "mxtics",
    "my2tics",   "mytics",      "mztics",
    "object",    "offsets",     "origin",
    "overflow",  "palette",     "parametric",
    "paxis",     "pm3d",        "pointintervalbox",
    "pointsize", "polar",       "range",
    "raxis",     "rgbmax",      "rlabel",
    "rmargin",   "rrange",      "rtics",
    "samples",   "size",        "spiderplot",
    "style",     "surface",     "theta",
    "tics",      "ticscale",    "ticslevel",
    "timefmt",   "timestamp",   "title",
    "tmargin",   "trange",      "ttics",
    "urange",    "vgrid",       "view",
    "vrange",    "vxrange",     "vyrange",
    "vzrange",   "walls",       "x2data",
    "x2dtics",   "x2label",     "x2mtics",
    "x2range",   "x2tics",      "x2zeroaxis",
    "xdata",     "xdtics",      "xlabel",
    "xmtics",    "xrange",      "xtics",
    "xyplane",   "xzeroaxis",   "y2data",
    "y2dtics",   "y2label",     "y2mtics",
    "y2range",   "y2tics",      "y2zeroaxis",
    "ydata",     "ydtics",      "ylabel",
    "ymtics",    "yrange",      "ytics",
    "yzeroaxis", "zdata",       "zdtics",
    "zero",      "zeroaxis",    "zlabel",
    "zmtics",    "zrange",      "ztics",
    "zzeroaxis",
};
// The others: they write or read a file, name a command, set the
// terminal, or hold the output open; for is an iteration (set for [...]).
const char *const otherOptions[] = {"fit",      "fontpath",   "history", "historysize", "loadpath",
                                    "output",   "print",      "psdir",   "table",       "term",
                                    "terminal", "termoption", "pixmap",  "multiplot",   "for"};

template <std::size_t n>
bool begins(const std::string &start, const char *const (&words)[n])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&start](const char *w) { return std::string(w).compare(0, start.size(), start) == 0; });
}

bool isWord(const std::vector<token> &t, std::size_t i) { return i < t.size() && t[i].what == token::kind::word; }

bool isSymbol(const std::vector<token> &t, std::size_t i, const char *text)
{
    return i < t.size() && t[i].what == token::kind::symbol && t[i].text == text;
}

// What runs beyond drawing, wherever it stands in a statement.
bool callsOut(const std::vector<token> &t)
{
    if (shellReach::callsBlock(t))
        return true;
    return std::any_of(t.begin(), t.end(), [](const token &k) {
        return k.what == token::kind::macro || k.what == token::kind::backquoted ||
               (k.what == token::kind::word && (k.text == "system" || k.text == "value"));
    });
}

bool isLookOption(const std::vector<token> &t, std::size_t at)
{
    if (!isWord(t, at))
        return false;
    const std::string &option = t[at].text;
    if (!begins(option, lookOptions) || begins(option, otherOptions) || option.rfind("no", 0) == 0)
        return false;
    // A palette from a file: set palette file 'name'.
    if (std::string("palette").compare(0, option.size(), option) == 0)
        for (std::size_t i = at + 1; i < t.size(); ++i)
            if (t[i].what == token::kind::word && std::string("file").compare(0, t[i].text.size(), t[i].text) == 0)
                return false;
    return true;
}

// name = ... or name(dummies) = ..., whose right side holds no string,
// which a later line could read as a file's name.
bool isDefinition(const std::vector<token> &t, std::size_t at)
{
    if (!isWord(t, at) || t[at].text[0] == '$')
        return false;
    std::size_t right;
    if (isSymbol(t, at + 1, "=") && !isSymbol(t, at + 2, "="))
        right = at + 2;
    else if (shellReach::dummyDefinition(t, at))
        right =
            std::size_t(std::find_if(t.begin() + std::ptrdiff_t(at), t.end(),
                                     [](const token &k) { return k.what == token::kind::symbol && k.text == "="; }) -
                        t.begin()) +
            1;
    else
        return false;
    return std::none_of(t.begin() + std::ptrdiff_t(right), t.end(),
                        [](const token &k) { return k.what == token::kind::string; });
}

bool isHarmless(const commandText::statement &s)
{
    const std::vector<token> &t = s.tokens;
    // A backslash outside quotes is gnuplot's complaint, or the start of a continuation.
    if (callsOut(t) ||
        std::any_of(t.begin(), t.end(), [](const token &k) { return k.what == token::kind::symbol && k.text == "\\"; }))
        return false;
    // Loops could keep the preview's gnuplot busy for ever.
    if (std::any_of(t.begin(), t.end(), [](const token &k) {
            return k.what == token::kind::word && (k.text == "while" || k.text == "do");
        }))
        return false;
    const std::size_t at = shellReach::commandAt(t);
    if (at >= t.size())
        return true;
    if (isDefinition(t, at))
        return true;
    if (!isWord(t, at) ||
        (!commandWord::abbreviates(t[at].text, "se$t") && !commandWord::abbreviates(t[at].text, "uns$et")))
        return false;
    return isLookOption(t, at + 1);
}

bool harmlessText(const std::string &text)
{
    if (commandText::unbalanced(text))
        return false;
    const std::vector<commandText::statement> statements = commandText::statements(text);
    return std::all_of(statements.begin(), statements.end(), isHarmless);
}

// The file a command loads, when it is a load of one named file alone.
std::optional<std::string> loadedFile(const std::string &command)
{
    const std::vector<commandText::statement> statements = commandText::statements(command);
    if (statements.size() != 1 || commandText::unbalanced(command))
        return std::nullopt;
    const std::vector<token> &t = statements.front().tokens;
    if (t.size() != 2 || !isWord(t, 0) || !commandWord::abbreviates(t[0].text, "l$oad") ||
        t[1].what != token::kind::string)
        return std::nullopt;
    return t[1].text;
}

// Whether a command left out may have changed the folder that gnuplot
// reads names in: a cd, or what runs other commands.
bool mayChangeFolder(const std::string &command)
{
    for (const commandText::statement &s : commandText::statements(command)) {
        if (callsOut(s.tokens))
            return true;
        for (const token &k : s.tokens)
            if (k.what == token::kind::word &&
                (k.text == "cd" || commandWord::abbreviates(k.text, "l$oad") ||
                 commandWord::abbreviates(k.text, "ca$ll") || commandWord::abbreviates(k.text, "eval$uate")))
                return true;
    }
    return false;
}

bool safeAfter(const std::string &command, bool folderMoved, const previewReplay::reader &contents)
{
    // Sent again with a line feed, a backslash before carriage returns
    // would take gnuplot's next line.
    const std::size_t last = command.find_last_not_of('\r');
    if (last != std::string::npos && last + 1 < command.size() && command[last] == '\\')
        return false;
    const std::optional<std::string> file = loadedFile(command);
    if (!file)
        return harmlessText(command);
    // A name gnuplot runs as a command, or finds elsewhere than Tabor does.
    if (file->empty() || file->front() == '<' || file->front() == '|' || file->front() == '~')
        return false;
    if (folderMoved && file->front() != '/')
        return false;
    const std::optional<std::string> text = contents(*file);
    return text && harmlessText(*text);
}

// The given lines as gnuplot reads them: one that ends in a backslash
// goes on in the next, and so do the lines of a block that a brace opens,
// up to the brace that closes it; the last one, still open, is not finished.
std::vector<std::string> joinedCommands(const std::vector<std::string> &given, bool &unfinished)
{
    std::vector<std::string> commands;
    std::string pending;
    unfinished = false;
    for (const std::string &line : given) {
        pending += line;
        if (const std::string read = commandText::joined(pending);
            (!read.empty() && read.back() == '\\') || commandText::blockOpen(read)) {
            pending += '\n';
            unfinished = true;
            continue;
        }
        commands.push_back(commandText::joined(pending));
        pending.clear();
        unfinished = false;
    }
    if (unfinished) {
        std::string read = commandText::joined(pending);
        if (!read.empty() && read.back() == '\n')
            read.pop_back();
        commands.push_back(std::move(read));
    }
    return commands;
}

} // namespace

bool previewReplay::safe(const std::string &command, const reader &contents)
{
    return filter({command}, contents).leftOut.empty();
}

previewReplay::outcome previewReplay::filter(const std::vector<std::string> &given, const reader &contents)
{
    outcome result;
    bool unfinished = false;
    const std::vector<std::string> commands = joinedCommands(given, unfinished);
    bool folderMoved = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string &command = commands[i];
        const bool last = i + 1 == commands.size();
        if (!(last && unfinished) && safeAfter(command, folderMoved, contents)) {
            result.kept.push_back(command);
        } else {
            result.leftOut.push_back(command);
            folderMoved = folderMoved || mayChangeFolder(command);
        }
    }
    return result;
}
