// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads gnuplot's complaints out of its standard error as it arrives, in
// pieces cut anywhere. With piped input gnuplot 5.4 and 6.0 alike write
// a complaint about a line as
//
//     (a blank line)
//     gnuplot> the line as it read it
//     blanks, the line's tabs where it has them, then ^ under the byte
//              line 0: the message
//
// and a complaint without caret as the message line alone; a few
// warnings come as one line starting with "Warning: ". Everything else
// gnuplot writes there (printed values, "system error: ...") is passed
// over.
class gnuplotComplaint
{
public:
    struct complaint {
        // The line gnuplot echoed, when it echoed one.
        std::optional<std::string> line;
        // The byte of line under the caret; it may be line's length (gnuplot
        // stopped at the end) or beyond it.
        std::optional<std::size_t> column;
        // gnuplot's words after "line N: ", as it wrote them.
        std::string message;
        bool warning = false;
        bool operator==(const complaint &other) const;
    };

    // Takes the next piece of text; returns the complaints whose message
    // line it completed, in order.
    std::vector<complaint> read(std::string_view piece);

    // "Bad data on line N of file F": the file's name and the line, counted
    // from 1 over every line of the file.
    struct badData {
        std::size_t line = 0;
        std::string file;
    };
    static std::optional<badData> badDataIn(const std::string &message);
    // "Skipping data file with no valid points".
    static bool noValidPoints(const std::string &message);

    // A line longer than this is passed over whole: no line Tabor sends
    // comes near it, and what waits for its end stays bounded.
    static constexpr std::size_t longestLine = std::size_t(1) << 20;

private:
    void take(const std::string &line, std::vector<complaint> &out);

    std::string partial;
    bool overlong = false;
    std::optional<std::string> echoed;
    std::optional<std::size_t> caret;
};
