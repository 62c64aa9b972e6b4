// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotComplaint.h"

#include "plainText.h"

#include <cctype>

namespace {

// Cuts gnuplot's standard error into lines across reads and turns message lines into complaints.
// read() gathers bytes up to a newline and gives the line to take(), which holds an echoed line,
// then its caret, until the message that uses them, so pieces must come in the order gnuplot wrote
// them. The checks on a finished message keep no state.
constexpr std::string_view prompt = "gnuplot> ";

// The byte the caret stands under, counted in the line after the prompt.
std::optional<std::size_t> caretColumn(std::string_view line)
{
    const auto mark = line.find_first_not_of(" \t");
    if (mark == std::string_view::npos || line[mark] != '^' || mark + 1 != line.size() || mark < prompt.size())
        return std::nullopt;
    // The test above keeps this from wrapping below zero: the prompt is 9 bytes, so a caret at
    // index 12 gives column 3.
    return mark - prompt.size();
}

// "line N: " or "\"file\" line N: " after the indent; npos when the line
// is not a message line, else where the message starts.
std::size_t messageStart(std::string_view line)
{
    std::size_t at = line.find_first_not_of(' ');
    // A message line is indented; the same words at the very start of a line are not taken for
    // one.
    if (at == 0 || at == std::string_view::npos)
        return std::string_view::npos;
    if (line[at] == '"') {
        at = line.find("\" line ", at + 1);
        if (at == std::string_view::npos)
            return at;
        // Steps over the closing quote and the blank, so that both forms go on at "line ".
        at += 2;
    }
    if (!plainText::startsWith(line.substr(at), "line "))
        return std::string_view::npos;
    at += 5;
    const std::size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
        ++at;
    if (at == digits || !plainText::startsWith(line.substr(at), ": "))
        return std::string_view::npos;
    return at + 2;
}

} // namespace

bool gnuplotComplaint::complaint::operator==(const complaint &other) const
{
    return line == other.line && column == other.column && message == other.message && warning == other.warning;
}

std::vector<gnuplotComplaint::complaint> gnuplotComplaint::read(std::string_view piece)
{
    std::vector<complaint> out;
    while (!piece.empty()) {
        const auto end = piece.find('\n');
        const auto part = piece.substr(0, end);
        if (!overlong) {
            if (partial.size() + part.size() > longestLine) {
                overlong = true;
                partial.clear();
            } else {
                partial.append(part);
            }
        }
        if (end == std::string_view::npos)
            break;
        // An overlong line is not looked at but still drops the echo, so that a later message is
        // not tied to it; a caret left over counts for nothing without an echo.
        if (!overlong)
            take(partial, out);
        else
            echoed.reset();
        overlong = false;
        partial.clear();
        piece.remove_prefix(end + 1);
    }
    return out;
}

void gnuplotComplaint::take(const std::string &line, std::vector<complaint> &out)
{
    const std::string_view text = line;
    if (plainText::startsWith(text, prompt)) {
        echoed = line.substr(prompt.size());
        caret.reset();
        return;
    }
    if (echoed && !caret) {
        caret = caretColumn(text);
        if (caret)
            return;
    }
    const auto start = messageStart(text);
    if (start != std::string_view::npos) {
        complaint c;
        c.line = echoed;
        c.column = echoed ? caret : std::nullopt;
        c.message = std::string(plainText::trimmed(text.substr(start), " "));
        c.warning = plainText::startsWith(c.message, "warning: ");
        out.push_back(std::move(c));
    } else if (plainText::startsWith(text, "Warning: ")) {
        out.push_back({std::nullopt, std::nullopt, line, true});
    }
    // Any line but an echo or its caret ends the pair: a second message after one echo gets
    // neither line nor column.
    echoed.reset();
    caret.reset();
}

std::optional<gnuplotComplaint::badData> gnuplotComplaint::badDataIn(const std::string &message)
{
    constexpr std::string_view opening = "Bad data on line ";
    constexpr std::string_view middle = " of file ";
    if (!plainText::startsWith(message, opening))
        return std::nullopt;
    std::size_t at = opening.size();
    badData found;
    const std::size_t digits = at;
    while (at < message.size() && std::isdigit(static_cast<unsigned char>(message[at]))) {
        // Stops before the next digit could overflow: up to this bound, ten times the number plus
        // 9 still fits.
        if (found.line > (std::size_t(-1) - 9) / 10)
            return std::nullopt;
        found.line = found.line * 10 + std::size_t(message[at] - '0');
        ++at;
    }
    if (at == digits || found.line == 0 || message.compare(at, middle.size(), middle) != 0)
        return std::nullopt;
    found.file = message.substr(at + middle.size());
    if (found.file.empty())
        return std::nullopt;
    return found;
}

bool gnuplotComplaint::noValidPoints(const std::string &message)
{
    // Compares the whole message, with the "warning: " that take() leaves in it.
    return message == "warning: Skipping data file with no valid points";
}
