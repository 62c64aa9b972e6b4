// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formField.h"
#include "plotSettings.h"

#include <string>
#include <vector>

// The settings of the form that are one text each, one row a setting:
// where the main window shows it (LineEdit_3 is the X range start), what
// of plotSettings it is, the bridge setter that stores it, the key under
// which the kept form and a session hold it, and the field that spans,
// diagnostics and the marks on the form name. A new text field of the
// form is one more row.
class formFieldTable
{
public:
    // What a field's text is, which a session's value must be.
    enum class holds {
        text,
        // gnuplot code: one expression
        expression,
        // a gnuplot variable's name, or nothing
        variable,
        // a file name, any text
        fileName,
        // the word or words that a menu or dialog gives
        choice,
    };
    struct row {
        // The widget that Plot reads the text from (a line edit, or the
        // display label Label_2); null for a setting that the menus and
        // dialogs give.
        const char *objectName;
        std::string plotSettings::*member;
        const char *setter;
        const char *key;
        formField field;
        holds what;
    };

    // Every row: first the data file, then the line edits in the order a
    // session lists them, then the menus' and dialogs' settings.
    static const std::vector<row> &rows();
    // The rows that Plot reads from the form's widgets.
    static std::vector<const row *> typed();
    // Null when no row has it.
    static const row *find(formField field);
    static const row *findSetter(const std::string &setter);
};
