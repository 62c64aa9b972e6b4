// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionFiles.h"

#include "gnuplotString.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

// A piece of a line replaced: [begin, end) by text.
struct edit {
    std::size_t begin, end;
    std::string text;
};

bool at(const std::string &text, std::size_t pos, const std::string &word)
{
    return text.compare(pos, word.size(), word) == 0;
}

// Where the data modifiers that follow a file's name at from end, as the
// composer writes them: " skip N", then " using" with its columns, a span
// of their own.
std::size_t modifiersEnd(const composedLine &line, std::size_t from)
{
    const std::string &text = line.text;
    std::size_t pos = from;
    if (at(text, pos, " skip ")) {
        pos += 6;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            ++pos;
    }
    if (at(text, pos, " using "))
        for (const composedLine::span &s : line.spans)
            if (s.begin == pos || s.begin == pos + 7) {
                pos = s.end;
                break;
            }
    return pos;
}

// Whether the rest of a clause from pos, up to the comma that ends it,
// gives its own key: a figure's clause may say notitle after its style.
bool keyedLater(const std::string &text, std::size_t pos)
{
    char quote = 0;
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (quote != 0) {
            if (c == '\\' && quote == '"')
                ++pos;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            return false;
        } else if (c == ' ' && (at(text, pos, " title ") || at(text, pos, " notitle"))) {
            return true;
        }
    }
    return false;
}

// The edit of the key of a clause whose file name, ending at nameEnd, is
// renamed as n says; none when the key stays.
std::optional<edit> keyEdit(const composedLine &line, std::size_t nameEnd, const sessionFiles::name &n)
{
    if (n.key.empty())
        return std::nullopt;
    const std::size_t keyAt = modifiersEnd(line, nameEnd);
    const std::string modifiers = line.text.substr(nameEnd, keyAt - nameEnd);
    const std::string key = " title " + gnuplotString::quoted(n.key + modifiers);
    if (!n.original.empty()) {
        const std::string own = " title " + gnuplotString::quoted(n.original + modifiers);
        if (at(line.text, keyAt, own))
            return edit{keyAt, keyAt + own.size(), key};
        return std::nullopt;
    }
    if (keyedLater(line.text, nameEnd))
        return std::nullopt;
    return edit{keyAt, keyAt, key + " noenhanced"};
}

// line with the edits made, in order and apart; a span that an edit
// replaces whole keeps its field.
composedLine edited(const composedLine &line, std::vector<edit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const edit &a, const edit &b) { return a.begin < b.begin; });
    composedLine out;
    out.echoed = line.echoed;
    std::size_t done = 0;
    auto copyTo = [&](std::size_t to) {
        for (const composedLine::span &s : line.spans)
            if (s.begin >= done && s.end <= to) {
                out.append(line.text.substr(done, s.begin - done));
                out.append(line.text.substr(s.begin, s.end - s.begin), s.field, s.curve);
                done = s.end;
            }
        out.append(line.text.substr(done, to - done));
        done = to;
    };
    for (const edit &e : edits) {
        copyTo(e.begin);
        const auto whole = std::find_if(line.spans.begin(), line.spans.end(), [&e](const composedLine::span &s) {
            return s.begin == e.begin && s.end == e.end;
        });
        if (whole != line.spans.end())
            out.append(e.text, whole->field, whole->curve);
        else
            out.append(e.text);
        done = e.end;
    }
    copyTo(line.text.size());
    return out;
}

// Only a plot line keys its clauses; a stats or a fit reads the file too.
bool keysClauses(const std::string &text) { return at(text, 0, "plot ") || at(text, 0, "splot "); }

bool namesFile(formField field)
{
    return field == formField::dataFile || field == formField::curve || field == formField::output;
}

} // namespace

composition sessionFiles::renamed(const composition &plot, const std::map<std::string, name> &names)
{
    using id = diagnostic::id;
    composition result;
    for (const composition::step &step : plot.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line) {
            const id what = std::get<diagnostic>(step).what;
            if (what != id::dataFileConverted && what != id::dataFileReadAsLatin1)
                result.steps.push_back(step);
            continue;
        }
        std::vector<edit> edits;
        for (const composedLine::span &s : line->spans) {
            const auto found =
                namesFile(s.field) ? names.find(line->text.substr(s.begin, s.end - s.begin)) : names.end();
            if (found == names.end())
                continue;
            edits.push_back({s.begin, s.end, found->second.text});
            if (!keysClauses(line->text))
                continue;
            if (const std::optional<edit> key = keyEdit(*line, s.end, found->second))
                edits.push_back(*key);
        }
        result.add(edited(*line, std::move(edits)));
    }
    return result;
}
