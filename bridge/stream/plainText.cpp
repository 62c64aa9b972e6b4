// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plainText.h"

// Trims text by narrowing the view, without a copy, so the result lives only as long as the
// caller's characters; fedLines joins lines that arrive split over several pieces, with partial
// kept by the caller between calls.
std::string_view plainText::trimmed(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string_view();
    // For "  ab " with a space as blank, first is 2 and the last kept character is at 3, so the
    // length is 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string plainText::fedLines(const std::string &piece, std::string &partial,
                                const std::function<bool(const std::string &)> &take)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = piece.find('\n', from);
        if (end == std::string::npos) {
            partial.append(piece, from, std::string::npos);
            return std::string();
        }
        partial.append(piece, from, end - from);
        const std::string line = std::move(partial);
        // A moved-from string may hold anything, so it is emptied before the next line is added to
        // it.
        partial.clear();
        from = end + 1;
        // The rest goes back unread, and partial is empty by then.
        if (take(line))
            return piece.substr(from);
    }
}
