// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "axesOptions.h"

#include "axesOptionTable.h"

// Fills, saves, reloads and compares the choices by walking the option table and reaching each
// string through the row's member pointer, so a new row is covered without a change here. Saving
// skips derived rows, and loading refuses them and stores a value only once the table accepts it.
// Comparison takes in every row, derived ones too.
axesOptions::axesOptions()
{
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        this->*option.member = option.defaultValue;
}

std::vector<std::string> axesOptions::toStrings() const
{
    std::vector<std::string> entries;
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        if (!option.derived)
            entries.push_back(std::string(option.key) + "=" + this->*option.member);
    return entries;
}

std::vector<std::string> axesOptions::fromStrings(const std::vector<std::string> &entries)
{
    std::vector<std::string> refused;
    for (const std::string &entry : entries) {
        // Splits at the first equals sign, so "y2Label=a=b" gives the label "a=b".
        const std::string::size_type equals = entry.find('=');
        const axesOptionTable::row *option =
            equals == std::string::npos ? nullptr : axesOptionTable::find(std::string_view(entry).substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : entry.substr(equals + 1);
        if (option && !option->derived && axesOptionTable::accepts(*option, value))
            this->*option->member = value;
        else
            refused.push_back(entry);
    }
    return refused;
}

bool axesOptions::operator==(const axesOptions &other) const
{
    // Compares texts, so "1" and "1.0" differ here though the table holds both for the same
    // default line width.
    for (const axesOptionTable::row &option : axesOptionTable::rows())
        if (this->*option.member != other.*option.member)
            return false;
    return true;
}
