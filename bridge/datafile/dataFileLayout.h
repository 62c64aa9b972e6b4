#pragma once

#include <string>
#include <vector>

// What the start of a data file says about how gnuplot will read it.
struct dataFileLayout
{
    enum class state { ok, missing, unreadable, empty, binary };
    enum class separator { whitespace, comma, semicolon, tab };
    enum class kind { empty, number, text, date, dateTime };

    struct column
    {
        // gnuplot's number of the column, from 1.
        int number = 1;
        // gnuplot columns it takes: a date and a time between blanks are two.
        int width = 1;
        std::string name;
        kind contents = kind::empty;
        // How gnuplot reads a date or date-time column (set timefmt).
        std::string timeFormat;

        bool operator==(const column &other) const
        {
            return number == other.number && width == other.width && name == other.name &&
                   contents == other.contents && timeFormat == other.timeFormat;
        }
    };

    state status = state::missing;
    separator split = separator::whitespace;
    bool header = false;
    // Lines of the file up to and including the header, comments among them.
    int headerLines = 0;
    bool decimalComma = false;
    std::vector<column> columns;
    // The first data rows, split as gnuplot splits them, for a preview.
    std::vector<std::vector<std::string>> rows;

    bool operator==(const dataFileLayout &other) const
    {
        return status == other.status && split == other.split && header == other.header &&
               headerLines == other.headerLines && decimalComma == other.decimalComma &&
               columns == other.columns && rows == other.rows;
    }

    const column *find(int number) const
    {
        for (const column &c : columns)
            if (c.number == number)
                return &c;
        return nullptr;
    }
};
