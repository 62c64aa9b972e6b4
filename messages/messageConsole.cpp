// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messageConsole.h"

#include "sideWindowPlacement.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gathers texts as lines in waiting and moves them in batches into a text view that is built at
// the first show. add() splits a text into lines, extendLine() caps each by its UTF-8 size, and
// showWaiting() empties the list into the view. A text without a final newline leaves its line
// open, and the next text goes on with it even when its start is in the view already. That is why
// one set of counters follows the open line and another the view's last line.
struct fit {
    qsizetype units = 0;
    qsizetype bytes = 0;
    qsizetype allBytes = 0;
};

// How much of text fits into room bytes of UTF-8, in whole characters,
// and the UTF-8 size of the whole.
fit fitInto(QStringView text, qsizetype room)
{
    fit f;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        qsizetype width = 1;
        // UTF-8 takes one byte below 0x80, two below 0x800 and three for the rest of the 16-bit
        // range; a surrogate pair is one character of four bytes and is never split.
        qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            width = 2;
            size = 4;
        }
        i += width;
        f.allBytes += size;
        // The total only grows, so the last position that passes is the longest start that fits.
        // For "aé€" and a room of 3 the totals are 1, 3 and 6, which gives 2 units, 3 bytes kept
        // and 6 in all.
        if (f.allBytes <= room) {
            f.units = i;
            f.bytes = f.allBytes;
        }
    }
    return f;
}

// A control character shown as cat -v shows it (^G, ^?, M-^E): a box
// says nothing. A tab stays a tab.
QString visible(const QString &text)
{
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; };
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString shown;
    for (const QChar c : text) {
        // Adding 0x40 turns a control code into its letter: 0x07 becomes 0x47, "^G". Codes from
        // 0x80 lose 0x80 first: 0x85 becomes 0x45, "M-^E".
        const char16_t code = c.unicode();
        if (!isControl(c))
            shown += c;
        else if (code == 0x7f)
            shown += QLatin1String("^?");
        else if (code < 0x20)
            shown += QLatin1Char('^') + QChar(code + 0x40);
        else
            shown += QLatin1String("M-^") + QChar(code - 0x80 + 0x40);
    }
    return shown;
}

} // namespace

bool messageConsole::isOwnMarker(QStringView sent)
{
    static const QRegularExpression marker(QStringLiteral("^printerr\\s+(['\"])tabor-"));
    return marker.match(sent).hasMatch();
}

messageConsole::messageConsole(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setObjectName("MessageConsole");
    setWindowTitle(tr("Tabor Messages"));
    setModal(false);
    resize(openingSize);
}

// Built when first shown: until then the console only keeps lines, which
// keeps it out of Tabor's start-up.
void messageConsole::build()
{
    view = new QPlainTextEdit(this);
    view->setObjectName("MessageView");
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setMaximumBlockCount(keptLines);
    // A long plot line or message is read without scrolling sideways.
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    auto *clear = new QPushButton(tr("&Clear"), this);
    clear->setObjectName("ClearButton");
    // Buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
    clear->setAutoDefault(false);
    auto *close = new QPushButton(tr("Cl&ose"), this);
    close->setObjectName("CloseButton");
    close->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, &messageConsole::clearAll);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(buttons);
}

void messageConsole::add(kind what, const QString &text)
{
    if (text.isEmpty())
        return;
    // "a\nb\n" splits into "a", "b" and an empty part, which is no line of its own and is removed
    // below.
    QStringList parts = text.split('\n');
    const bool ends = text.endsWith('\n');
    if (ends)
        parts.removeLast();
    if (what == sentLine) {
        // A text made up of markers alone returns here and leaves the state of the open line
        // untouched.
        parts.removeIf([](const QString &part) { return isOwnMarker(part); });
        if (parts.isEmpty())
            return;
    }
    for (int i = 0; i < parts.size(); ++i) {
        // The first part goes on with an open line, every later part starts a new one. After "ab",
        // the text "c\nd" makes the lines "abc" and "d", and "d" stays open.
        if (i > 0 || !lineOpen) {
            waiting.append(line{what, {}});
            openKept = openOmitted = 0;
        }
        extendLine(what, parts[i]);
    }
    lineOpen = !ends;
    // The oldest lines go first. This bounds the list while there is no view yet to take the
    // lines.
    if (waiting.size() > keptLines)
        waiting.erase(waiting.begin(), waiting.begin() + (waiting.size() - keptLines));
    // What comes in during one turn of the event loop goes into the view
    // together.
    if (view && !showQueued) {
        showQueued = true;
        QTimer::singleShot(0, this, &messageConsole::showWaiting);
    }
}

void messageConsole::extendLine(kind what, const QString &part)
{
    // The open line's start has already moved into the view, so its rest travels as a continuation
    // that carries the count omitted so far.
    if (waiting.isEmpty())
        waiting.append(line{what, {}, openOmitted, true});
    line &last = waiting.last();
    const fit f = fitInto(part, keptBytesPerLine - openKept);
    last.kept += QStringView(part).left(f.units);
    openKept += f.bytes;
    openOmitted += f.allBytes - f.bytes;
    last.omitted = openOmitted;
}

QString messageConsole::omission(qsizetype omitted) const
{
    return omitted > 0 ? tr("… (%1 bytes more)").arg(omitted) : QString();
}

void messageConsole::showWaiting()
{
    showQueued = false;
    if (!view || waiting.isEmpty())
        return;
    // Sent lines in blue, diagnostics in brown, gnuplot's own words in red,
    // gnuplot's comings and goings in grey italics; the same hues lighter
    // on a dark scheme's ground.
    static const QColor onLight[] = {QColor(0x1f4fa0), QColor(0x8a5a00), QColor(0xc00000), QColor(0x707070)};
    static const QColor onDark[] = {QColor(0x7fb0ff), QColor(0xe0b050), QColor(0xff7070), QColor(0xa8a8a8)};
    const QColor *colours = view->palette().color(QPalette::Base).lightness() < 128 ? onDark : onLight;
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    for (const line &l : std::as_const(waiting)) {
        QTextCharFormat format;
        // The colour tables are indexed by kind, so their order has to match the enum.
        format.setForeground(colours[l.what]);
        format.setFontItalic(l.what == gnuplotEvent);
        if (l.continues) {
            // The view's last line ends in an omission note. It is cut off from the end of the
            // kept characters, and a note with the new total is written after the added text.
            if (viewLastOmitted > 0) {
                end.setPosition(end.block().position() + int(viewLastKept));
                end.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                end.removeSelectedText();
            }
        } else {
            // An empty document already has one block, which the first line uses; a new block
            // there would leave a blank line on top.
            if (viewHasLines)
                end.insertBlock();
            viewLastKept = 0;
        }
        const QString shown = visible(l.kept);
        end.insertText(shown, format);
        end.insertText(omission(l.omitted), format);
        // Counts characters as shown, not as received: a kept bell counts 2 for "^G". The cut
        // above needs this position within the block.
        viewLastKept += shown.size();
        viewLastOmitted = l.omitted;
        viewHasLines = true;
    }
    end.endEditBlock();
    waiting.clear();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}

void messageConsole::showEvent(QShowEvent *event)
{
    // showWaiting() does nothing without a view, so building comes first; the lines are then in
    // place when the window appears.
    if (!view)
        build();
    showWaiting();
    QDialog::showEvent(event);
}

void messageConsole::clearAll()
{
    waiting.clear();
    // Whatever follows a cleared open line starts a line of its own, since there is nothing left
    // to continue.
    lineOpen = false;
    openKept = openOmitted = 0;
    viewHasLines = false;
    viewLastKept = viewLastOmitted = 0;
    if (view)
        view->clear();
}

QString messageConsole::text()
{
    if (view) {
        showWaiting();
        return view->toPlainText();
    }
    QStringList all;
    for (const line &l : std::as_const(waiting))
        all << visible(l.kept) + omission(l.omitted);
    return all.join('\n');
}

void messageConsole::showQuietly() { sideWindowPlacement::showBeside(this, openingSize); }

// The newline closes the line, so the next text does not run on from it.
void messageConsole::tell(const QString &text) { add(diagnostic, text + "\n"); }

void messageConsole::complain(const QString &text)
{
    tell(text);
    showQuietly();
}
