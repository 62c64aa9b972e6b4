// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formReading.h"

#include "fitModel.h"
#include "formCode.h"
#include "gnuplotString.h"
#include "numericField.h"
#include "terminalTable.h"

#include <QRegularExpression>
#include <QStringList>

namespace formReading {

namespace {

using kind = numericField::kind;

// A number field's text as the dialog sends it: with a point.
bool isNumber(const QString &text, kind what)
{
    return !text.contains(',') && numericField::read(text, what).state == QValidator::Acceptable;
}

// " size H,V" as canvasSize() makes it, or nothing.
bool isCanvasSize(const QString &text, kind what)
{
    if (text.isEmpty())
        return true;
    if (!text.startsWith(QLatin1String(" size ")))
        return false;
    const QStringList hv = text.mid(6).split(',');
    return hv.size() == 2 && isNumber(hv[0], what) && isNumber(hv[1], what);
}

// A text between quotes as gnuplotString::quoted() writes it.
bool isQuoted(const QString &text)
{
    if (text.size() < 2 || text.front() != text.back() || (text.front() != '\'' && text.front() != '"'))
        return false;
    QString inner = text.mid(1, text.size() - 2);
    if (text.front() == '\'')
        inner.replace(QLatin1String("''"), QLatin1String("'"));
    else
        inner.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
    return QString::fromStdString(gnuplotString::quoted(inner.toStdString())) == text;
}

// The PostScript dialog's font, its size and the canvas, after the mode,
// the colour and the dashes: "'Helvetica' 14 size 10cm,7cm".
bool isPostscriptFont(const QString &rest)
{
    // The font's name may hold " size " too: either reading will do.
    for (const qsizetype sizeAt : {rest.size(), rest.lastIndexOf(QLatin1String(" size "))}) {
        if (sizeAt < 0 || !isCanvasSize(rest.mid(sizeAt), kind::length))
            continue;
        const QString fontAndSize = rest.left(sizeAt);
        const qsizetype blank = fontAndSize.lastIndexOf(' ');
        const QString points = fontAndSize.mid(blank + 1);
        if (blank > 0 && (points.isEmpty() || isNumber(points, kind::number)) && isQuoted(fontAndSize.left(blank)))
            return true;
    }
    return false;
}

bool isOneOf(const QString &word, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (word == QLatin1String(w))
            return true;
    return false;
}

bool hasDialogOptions(terminalTable::dialog options, const QString &rest)
{
    const QStringList words = rest.split(' ');
    switch (options) {
    case terminalTable::dialog::none: return false;
    case terminalTable::dialog::latex:
    case terminalTable::dialog::emtex:
        return rest == QLatin1String("default") ||
               (words.size() == 2 && isOneOf(words[0], {"courier", "roman"}) && isNumber(words[1], kind::number));
    case terminalTable::dialog::pbm: {
        const QString canvas = rest.section(' ', 2);
        return words.size() >= 2 && isOneOf(words[0], {"small", "medium", "large"}) &&
               isOneOf(words[1], {"monochrome", "gray", "color"}) &&
               isCanvasSize(canvas.isEmpty() ? canvas : ' ' + canvas, kind::pixels);
    }
    case terminalTable::dialog::postscript:
        return rest == QLatin1String("default") ||
               (words.size() >= 4 && isOneOf(words[0], {"landscape", "portrait", "eps"}) &&
                isOneOf(words[1], {"monochrome", "color"}) && isOneOf(words[2], {"dashed", "solid"}) &&
                isPostscriptFont(rest.section(' ', 3)));
    }
    return false;
}

} // namespace

bool isSize(const QString &value) { return value.isEmpty() || isNumber(value, kind::number); }

bool isTerminal(const QString &value)
{
    const QString word = value.section(' ', 0, 0);
    const terminalTable::row *row = terminalTable::find(word.toStdString());
    if (word == value)
        // gnuplot names its terminals, Other's too, in letters, digits and '_'.
        return row || fitModel::isName(value.toStdString());
    return row && hasDialogOptions(row->options, value.mid(word.size() + 1));
}

bool isExpression(const QString &value) { return formCode::isOneExpression(value.toStdString()); }

bool isVariable(const QString &value) { return value.isEmpty() || fitModel::isName(value.toStdString()); }

} // namespace formReading
