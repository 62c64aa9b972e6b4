#pragma once

#include <QDialog>
#include <QList>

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
    // The lines kept, as the view shows them.
    QString text() const;

    static constexpr int keptLines = 10000;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct line {
        kind what;
        QString text;
    };
    // Puts text into the view in one go; a hidden console keeps only its
    // lines, so that a long session costs little until it is looked at.
    void render(const QList<line> &lines, bool continueLast);
    void showPending();
    void clearAll();

    void build();

    QPlainTextEdit *view = nullptr;
    QList<line> lines;
    // The last line has not ended yet: the next text continues it.
    bool lineOpen = false;
    QList<line> pending;
    bool pendingContinues = false;
    bool placed = false;
};
