// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyFit.h"

#include "gnuplotString.h"

#include <algorithm>
#include <cstring>

namespace {

struct token {
    std::size_t begin;
    std::size_t end;
};

// The end of the quoted string or bracketed group that starts at i.
std::size_t groupEnd(const std::string &t, std::size_t i)
{
    const char open = t[i];
    if (open == '\'' || open == '"') {
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            // A backslash between double quotes, and '' between single
            // ones, take the character after them along.
            const bool escape =
                (open == '"' && t[j] == '\\') || (open == '\'' && t[j] == open && j + 1 < t.size() && t[j + 1] == '\'');
            if (escape)
                ++j;
            else if (t[j] == open)
                return j + 1;
        }
        return t.size();
    }
    int depth = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        const char c = t[j];
        if (c == '\'' || c == '"') {
            j = groupEnd(t, j) - 1;
        } else if (std::strchr("([{", c)) {
            ++depth;
        } else if (std::strchr(")]}", c) && --depth == 0) {
            return j + 1;
        }
    }
    return t.size();
}

// The blank-separated tokens of [begin, end), quotes and brackets whole;
// with commas, the clauses instead.
std::vector<token> split(const std::string &t, std::size_t begin, std::size_t end, char at)
{
    std::vector<token> parts;
    std::size_t start = begin;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = t[i];
        if (c == '\'' || c == '"' || std::strchr("([{", c)) {
            i = std::min(end, groupEnd(t, i)) - 1;
        } else if (c == at || (at == ' ' && (c == '\t' || c == '\n'))) {
            if (i > start)
                parts.push_back({start, i});
            start = i + 1;
        }
    }
    if (end > start)
        parts.push_back({start, end});
    return parts;
}

std::string unquoted(const std::string &q)
{
    std::string text;
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        const bool escape = (q.front() == '"' && q[i] == '\\') || (q.front() == '\'' && q[i] == '\'');
        if (escape && i + 2 < q.size())
            ++i;
        text += q[i];
    }
    return text;
}

bool isQuoted(const std::string &word) { return !word.empty() && (word.front() == '\'' || word.front() == '"'); }

bool among(const std::string &word, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&word](const char *w) { return word == w; });
}

// gnuplot's own title: a file's name with the modifiers that say what is
// read of it, or a function as written.
std::size_t ownTitleEnd(const std::string &t, const std::vector<token> &words)
{
    const auto word = [&t](const token &w) { return t.substr(w.begin, w.end - w.begin); };
    std::size_t last = 0;
    const bool file = isQuoted(word(words.front())) || t[words.front().begin] == '$';
    if (file) {
        for (std::size_t i = 1; i + 1 < words.size() && among(word(words[i]), {"using", "u", "every", "index", "i"});
             i += 2)
            last = i + 1;
        return words[last].end;
    }
    while (last + 1 < words.size() &&
           !among(word(words[last + 1]), {"with", "w", "axes", "axis", "lw", "linewidth", "lc", "linecolor", "lt",
                                          "linetype", "dt", "ps", "pt", "smooth", "fs", "fillstyle", "title"}))
        ++last;
    return words[last].end;
}

std::optional<keyFit::entry> entryOf(const std::string &t, token clause, bool first)
{
    std::vector<token> words = split(t, clause.begin, clause.end, ' ');
    const auto word = [&t](const token &w) { return t.substr(w.begin, w.end - w.begin); };
    // The first clause may start with the plot's ranges.
    while (first && !words.empty() && t[words.front().begin] == '[')
        words.erase(words.begin());
    if (words.empty() || word(words.front()) == "for" || word(words.front()).find('=') != std::string::npos)
        return std::nullopt;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string w = word(words[i]);
        if (w == "notitle")
            return std::nullopt;
        if (w == "title") {
            if (i + 1 == words.size() || !isQuoted(word(words[i + 1])))
                return std::nullopt;
            return keyFit::entry{unquoted(word(words[i + 1])), words[i + 1].begin, words[i + 1].end};
        }
    }
    const std::size_t from = words.front().begin;
    return keyFit::entry{t.substr(from, ownTitleEnd(t, words) - from), clause.end, clause.end};
}

} // namespace

std::vector<keyFit::entry> keyFit::entries(const std::string &plotLine)
{
    std::vector<entry> found;
    // After the command word.
    std::size_t start = plotLine.find_first_of(" \t");
    std::size_t end = plotLine.find_last_not_of(" \t\n");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return found;
    const std::vector<token> clauses = split(plotLine, start, end + 1, ',');
    for (std::size_t i = 0; i < clauses.size(); ++i)
        if (const std::optional<entry> e = entryOf(plotLine, clauses[i], i == 0))
            found.push_back(*e);
    return found;
}

std::vector<std::string> keyFit::wrapped(const std::string &text, double ems, const widthOf &width)
{
    // The pieces that end in a blank or a slash.
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        piece += c;
        if (c == ' ' || c == '/') {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    // A piece wider than a line is broken where it fills one.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t n = pieces[i].size() - 1; n > 0 && width(pieces[i]) > ems; --n)
            if (width(pieces[i].substr(0, n)) <= ems) {
                pieces.insert(pieces.begin() + long(i) + 1, pieces[i].substr(n));
                pieces[i].resize(n);
            }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string &p : pieces) {
        const std::string longer = line + p;
        const std::string trimmed = longer.substr(0, longer.find_last_not_of(' ') + 1);
        if (!line.empty() && width(trimmed) > ems) {
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            line = p;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
}

namespace {

// Copies a composed line's text into another piece by piece, each byte
// with the span it had.
class spanCopy
{
public:
    spanCopy(const composedLine &from, composedLine &to) : from(from), to(to) {}
    // The bytes from where the copy stands up to end.
    void upTo(std::size_t end)
    {
        const std::string &t = from.text;
        for (const composedLine::span &s : from.spans)
            if (s.end > at && s.begin < end) {
                const std::size_t b = std::max(s.begin, at), e = std::min(s.end, end);
                to.append(t.substr(at, b - at));
                to.append(t.substr(b, e - b), s.field, s.curve);
                at = e;
            }
        to.append(t.substr(at, end - at));
        at = end;
    }
    // The bytes up to end left out.
    void skipTo(std::size_t end) { at = end; }

private:
    const composedLine &from;
    composedLine &to;
    std::size_t at = 0;
};

// An entry's wrapped lines as gnuplot reads them in its place.
std::string wrappedTitle(const keyFit::entry &e, const std::vector<std::string> &parts)
{
    std::string joined;
    for (const std::string &part : parts)
        joined += (joined.empty() ? "" : "\n") + part;
    const std::string lines = gnuplotString::lines(joined);
    // gnuplot writes its own titles as they are, without enhanced text.
    return e.begin == e.end ? " title " + lines + " noenhanced" : lines;
}

} // namespace

keyFit::fitted keyFit::fit(const composedLine &plotLine, double pageEms, const widthOf &drawn)
{
    // gnuplot reckons its key's size with every character as wide as a
    // digit: a line fits when it fits by both counts.
    const widthOf width = [&drawn](const std::string &text) {
        return std::max(drawn(text), 0.64 * double(text.size()));
    };
    // Beside an entry, gnuplot draws its sample, four ems long, with an em
    // before and after; the plot leaves the Y tick labels and margins out.
    const double besides = 6;
    const double plotEms = pageEms - 8;
    const std::vector<entry> found = entries(plotLine.text);
    fitted result{plotLine, false};
    for (const entry &e : found)
        result.below = result.below || width(e.text) + besides > plotEms;
    if (!result.below)
        return result;
    // Below the plot the key has the page's width.
    const double room = pageEms - besides - 2;
    composedLine line;
    line.echoed = plotLine.echoed;
    spanCopy copy(plotLine, line);
    std::size_t longest = 0, counted = 0;
    for (const entry &e : found) {
        if (width(e.text) <= room) {
            longest = std::max(longest, e.text.size());
            counted = std::max(counted, e.text.size());
            continue;
        }
        copy.upTo(e.begin);
        const std::vector<std::string> parts = wrapped(e.text, room, width);
        for (const std::string &part : parts)
            longest = std::max(longest, part.size());
        counted = std::max(counted, e.text.size() + parts.size() - 1);
        result.keyHeight = std::max(result.keyHeight, int(parts.size()) - 1);
        line.append(wrappedTitle(e, parts));
        copy.skipTo(e.end);
    }
    copy.upTo(plotLine.text.size());
    result.line = std::move(line);
    result.keyWidth = int(longest) - int(counted);
    return result;
}
