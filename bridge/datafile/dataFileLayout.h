// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the start of a data file says about how gnuplot will read it.
struct dataFileLayout {
    enum class state { ok, missing, unreadable, empty, binary };
    enum class separator { whitespace, comma, semicolon, tab, pipe };
    enum class kind { empty, number, text, date, dateTime };
    // How the file's bytes beyond ASCII read: none in its first 64 KiB,
    // UTF-8, or Latin-1 as Windows writes it (Windows-1252, whose bytes
    // 0x80 to 0x9F are quotes, dashes and the euro sign).
    enum class encoding { ascii, utf8, latin1 };
    // A file that gnuplot would read wrong is plotted from a converted
    // copy up to this size (the conversion reads it all).
    static constexpr long long copyLimit = 64LL << 20;

    // What a copy of the file changes so that gnuplot reads it right.
    struct conversion {
        // Carriage returns alone become line feeds.
        bool lineFeeds = false;
        // Latin-1 text becomes UTF-8, which gnuplot's terminals draw.
        bool toUtf8 = false;

        bool any() const { return lineFeeds || toUtf8; }
        bool operator==(const conversion &other) const
        {
            return lineFeeds == other.lineFeeds && toUtf8 == other.toUtf8;
        }
    };

    struct column {
        // gnuplot's number of the column, from 1.
        int number = 1;
        // gnuplot columns it takes: a date and its time in the next field are two.
        int width = 1;
        std::string name;
        kind contents = kind::empty;
        // How gnuplot reads a date or date-time column (set timefmt).
        std::string timeFormat;
        // Its day and month could be either way round: the values leave it open.
        bool orderOpen = false;

        bool operator==(const column &other) const
        {
            return number == other.number && width == other.width && name == other.name && contents == other.contents &&
                   timeFormat == other.timeFormat && orderOpen == other.orderOpen;
        }
    };

    // What cannot be read right, with the line of the file that shows it.
    struct doubt {
        int column = 0;
        int lineNumber = 0;
        std::string line;

        bool operator==(const doubt &other) const
        {
            return column == other.column && lineNumber == other.lineNumber && line == other.line;
        }
    };

    // A line before the data, for the preview.
    struct skippedLine {
        enum class role { comment, preamble, header };
        role what;
        std::string text;

        bool operator==(const skippedLine &other) const { return what == other.what && text == other.text; }
    };

    state status = state::missing;
    separator split = separator::whitespace;
    bool header = false;
    // Lines of the file gnuplot skips before the data: a preamble, the
    // header and the comments among them.
    int skipLines = 0;
    bool decimalComma = false;
    // The file starts with a UTF-8 byte-order mark, which gnuplot reads
    // as part of the first field.
    bool byteOrderMark = false;
    // Lines end in a carriage return alone: gnuplot reads one line.
    bool crOnly = false;
    encoding text = encoding::ascii;
    // Lines end in their separator: gnuplot's default columns then read
    // the empty last field.
    bool emptyLastField = false;
    // The first data line lacks a number (a mark of a missing one, a text,
    // fewer fields): gnuplot's default columns then read one column.
    bool firstLineShort = false;
    // Comment marks beyond gnuplot's #: '%' and '/' (for //).
    std::string commentMarks;
    std::vector<column> columns;
    // A column of dates in more than one form, which no one time format
    // reads; it is taken as text.
    std::optional<doubt> mixedDates;
    // The lines before the data (at most a preview's worth).
    std::vector<skippedLine> skipped;
    // The first data rows, split as gnuplot splits them, for a preview.
    std::vector<std::vector<std::string>> rows;

    bool operator==(const dataFileLayout &other) const
    {
        return status == other.status && split == other.split && header == other.header &&
               skipLines == other.skipLines && decimalComma == other.decimalComma &&
               byteOrderMark == other.byteOrderMark && crOnly == other.crOnly && text == other.text &&
               emptyLastField == other.emptyLastField && firstLineShort == other.firstLineShort &&
               commentMarks == other.commentMarks && columns == other.columns && mixedDates == other.mixedDates &&
               skipped == other.skipped && rows == other.rows;
    }

    conversion copyNeeds() const { return {crOnly, text == encoding::latin1}; }

    const column *find(int number) const
    {
        for (const column &c : columns)
            if (c.number == number)
                return &c;
        return nullptr;
    }
};
