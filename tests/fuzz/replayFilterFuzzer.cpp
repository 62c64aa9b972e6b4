// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's replay filter and the command reader under it: the reader
// splits any text as a plain model of gnuplot's reading does (lines that
// end in a backslash joined first, then ; and braces outside quotes, a
// backslash escaping in double quotes, a comment to the line's end), and
// what the filter keeps it keeps again, whole.
#include "commandText.h"
#include "fuzzProperty.h"
#include "previewReplay.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// The characters that matter to the splitting, and a few that do not.
const char alphabet[] = "a ;'\"\\\n#{}=(\rs";

std::string trimmedModel(const std::string &text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r\f\v");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r\f\v") - begin + 1);
}

std::vector<std::string> modelStatements(const std::string &text)
{
    // A line that ends in a backslash, once joined, takes the next one.
    std::string all;
    std::istringstream in(text);
    bool goesOn = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.erase(line.size() - 1);
        all += (goesOn || all.empty() ? "" : "\n") + line;
        goesOn = !all.empty() && all.back() == '\\';
        if (goesOn)
            all.erase(all.size() - 1);
    }
    // An empty last line after a final line feed ends what goes on.
    if (goesOn && text.back() != '\n')
        all += '\\';
    std::vector<std::string> pieces;
    std::string piece;
    char quote = 0;
    bool comment = false;
    auto cut = [&] {
        if (const std::string t = trimmedModel(piece); !t.empty())
            pieces.push_back(t);
        piece.clear();
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c == '\n') {
            cut();
            quote = 0;
            comment = false;
        } else if (comment) {
        } else if (quote) {
            piece += c;
            if (quote == '"' && c == '\\' && i + 1 < all.size() && all[i + 1] != '\n')
                piece += all[++i];
            else if (c == quote)
                quote = 0;
        } else if (c == ';' || c == '{' || c == '}') {
            cut();
        } else if (c == '#') {
            comment = true;
        } else {
            piece += c;
            if (c == '\'' || c == '"')
                quote = c;
        }
    }
    cut();
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += alphabet[data[i] % (sizeof alphabet - 1)];
    std::vector<std::string> read;
    for (const commandText::statement &s : commandText::statements(text))
        read.push_back(s.text);
    holds(read == modelStatements(text), "the reader splits as the plain model does");

    std::vector<std::string> given;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        given.push_back(text.substr(start, end - start));
    given.push_back(text.substr(start));
    const auto noFile = [](const std::string &) { return std::optional<std::string>(); };
    const previewReplay::outcome o = previewReplay::filter(given, noFile);
    for (const std::string &kept : o.kept) {
        holds(!commandText::unbalanced(kept), "what is kept holds no open quote or brace");
        holds(previewReplay::safe(kept, noFile), "what is kept is kept again");
    }
    return 0;
}
