// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axesOptions.h"
#include "formField.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every option of the Axes and Key dialog: its key, its default, the
// lines that set each of its values in gnuplot and the lines that bring
// gnuplot back to its default. Adding an option is adding a row.
class axesOptionTable
{
public:
    // A value named by a word; the default's lines are empty.
    struct choice {
        const char *word;
        std::vector<const char *> setting;
        std::vector<const char *> restoring;
    };
    // A value given as a number within [low, high].
    struct number {
        double low;
        double high;
        bool integer;
        // The setting line is this followed by the number; none when the
        // number goes into the plot line instead.
        const char *setting;
        // When empty, the setting line of the default restores it.
        std::vector<const char *> restoring;
        // Follows the number on the setting line.
        const char *suffix = "";
    };
    // A value given as a text, sent between quotes after setting and
    // before suffix.
    struct text {
        const char *setting;
        const char *suffix;
        std::vector<const char *> restoring;
    };
    struct row {
        const char *key;
        std::string axesOptions::*member;
        formField field;
        const char *defaultValue;
        std::vector<choice> choices;
        std::optional<number> numeric;
        std::optional<text> free = std::nullopt;
        // Follows the curves and the data instead of a choice: never kept.
        bool derived = false;
    };

    static const std::vector<row> &rows();
    static const row *find(std::string_view key);

    // Whether value is one of the row's words or a number it takes.
    static bool accepts(const row &option, const std::string &value);
    static bool atDefault(const row &option, const std::string &value);
    // The lines that give gnuplot an accepted value; none for the default.
    static std::vector<std::string> settingLines(const row &option, const std::string &value);
    // The lines that undo an accepted value; none for the default.
    static std::vector<std::string> restoringLines(const row &option, const std::string &value);
    // A number as gnuplot is sent it: the shortest text that reads back
    // the same, whatever the locale.
    static std::string formatted(double value);
    static std::optional<double> parsed(const std::string &text);
};
