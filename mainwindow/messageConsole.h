#pragma once

#include <QDialog>

class QPlainTextEdit;

// The whole conversation with gnuplot in one read-only window: the lines
// Tabor sent, Tabor's diagnostics, what gnuplot wrote to its standard
// error, and what happened to gnuplot, each in a colour of its own.
class messageConsole : public QDialog
{
    Q_OBJECT

public:
    enum kind { sentLine, diagnostic, gnuplotOutput, gnuplotEvent };

    explicit messageConsole(QWidget *parent);

    void add(kind what, const QString &text);
    // Shows the console beside its main window without taking the focus.
    void showQuietly();

    static constexpr int keptLines = 10000;

private:
    QPlainTextEdit *view;
    bool placed = false;
    bool lineOpen = false;
};
