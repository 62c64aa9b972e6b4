// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class taborMainData;

// The whole form as pairs of a key and a text, made from one table of its
// parts: the line edits, the check boxes, the data file, the checked
// styles, plot types and terminal, the terminal string, the output, the
// plot size and where the window stands. A new part of the form is one
// more row of that table.
class formStore
{
public:
    struct entry {
        QString key;
        QString value;
        bool operator==(const entry &other) const { return key == other.key && value == other.value; }
    };
    using record = QList<entry>;
    // A session holds the plot: everything but the window's place.
    enum class scope { whole, plot };

    static record take(const taborMainData &form, scope which);
    static QStringList keys(scope which);
    // False when the key names no part or its part cannot take the value.
    static bool accepts(const taborMainData &form, const entry &e);
    // As accepts, and the value is as the part's dialog or field reads it:
    // a session's, from someone else.
    static bool reads(const taborMainData &form, const entry &e);
    // What the key's part takes, in the window's language; empty for a
    // part that takes any text.
    static QString takes(const QString &key);
    // Puts the accepted entries into the form in the table's order, each
    // as the user would set it; sends nothing.
    static void put(taborMainData &form, const record &entries);

    // Keeps the whole form in the settings, replacing the file at once.
    static void keep(const taborMainData &form);
    // The form the settings keep; unusable gets the keys of the parts
    // that hold something the form cannot take.
    static record kept(const taborMainData &form, QStringList &unusable);
};
