// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringView>

class QPlainTextEdit;

// The whole conversation with gnuplot in one read-only window: the lines
// Tabor sent, Tabor's diagnostics, what gnuplot wrote to its standard
// error, and what happened to gnuplot, each in a colour of its own.
// Control characters are shown as escapes (^G); long lines wrap.
class messageConsole : public QDialog
{
    Q_OBJECT

public:
    enum kind { sentLine, diagnostic, gnuplotOutput, gnuplotEvent };

    explicit messageConsole(QWidget *parent);

    void add(kind what, const QString &text);
    // One of Tabor's own lines: tell() leaves the window as it is,
    // complain() shows it too.
    void tell(const QString &text);
    void complain(const QString &text);
    // Shows the console beside its main window (sideWindowPlacement)
    // without taking the focus.
    void showQuietly();
    // The lines Tabor sends for itself, not for the user: a printerr of a
    // text that starts with "tabor-", which Tabor reads back from gnuplot's
    // standard error. The console leaves them out; the echo keeps them.
    static bool isOwnMarker(QStringView sent);
    // The lines kept, as the view shows them; brings the view up to date
    // first, once it is built.
    QString text();

    static constexpr int keptLines = 10000;
    // Of a longer line only its start is kept (the whole goes to
    // standard error); the view says how much was left out.
    static constexpr qsizetype keptBytesPerLine = 4096;
    static constexpr QSize openingSize{560, 520};

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct line {
        kind what;
        QString kept;
        // The UTF-8 bytes of the whole line left out so far.
        qsizetype omitted = 0;
        // Goes on with the view's last line.
        bool continues = false;
    };

    void build();
    // Moves the waiting lines into the view, in one go.
    void showWaiting();
    void clearAll();
    void extendLine(kind what, const QString &part);
    QString omission(qsizetype omitted) const;

    QPlainTextEdit *view = nullptr;
    // Until the console is first shown, all its lines; then only those
    // that came since the view was last brought up to date.
    QList<line> waiting;
    bool showQueued = false;
    // The last line has not ended yet: the next text continues it.
    bool lineOpen = false;
    // UTF-8 bytes kept and left out of the last line.
    qsizetype openKept = 0;
    qsizetype openOmitted = 0;
    // The view's last line: its kept characters and what it left out.
    bool viewHasLines = false;
    qsizetype viewLastKept = 0;
    qsizetype viewLastOmitted = 0;
};
