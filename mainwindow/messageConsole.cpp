/*
 * Keeps the messages as lines and mirrors them in a text view while the window is shown. New text
 * goes into the kept lines at once; if the window is visible it also goes into a pending list that
 * a zero timer renders in one batch. Showing the window rebuilds the view from the kept lines, so
 * nothing is lost while it is hidden. Text may arrive in pieces, so an open flag remembers whether
 * the last line still waits for its end.
 */
#include "messageConsole.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

messageConsole::messageConsole(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName("MessageConsole");
    setWindowTitle("Tabor Messages");
    setModal(false);
    resize(560, 520);
}

// Built when first shown: until then the console only keeps lines, which
// keeps it out of Tabor's start-up.
void messageConsole::build()
{
    view = new QPlainTextEdit(this);
    view->setObjectName("MessageView");
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The same limit as for the kept lines, so the view drops its oldest lines too.
    view->setMaximumBlockCount(keptLines);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *clear = new QPushButton("&Clear", this);
    clear->setObjectName("ClearButton");
    // Buttons in a dialog are auto-default, and Enter could otherwise press Clear.
    clear->setAutoDefault(false);
    auto *close = new QPushButton("Cl&ose", this);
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

// Splits the text at line ends and joins its first piece to a line still open. "ab" and then
// "c\nd\n" leave the two lines "abc" and "d": the first call leaves the line open, the second
// closes it. A continued line keeps the kind it began with.
void messageConsole::add(kind what, const QString &text)
{
    if (text.isEmpty())
        return;
    QStringList parts = text.split('\n');
    const bool ends = text.endsWith('\n');
    if (ends)
        parts.removeLast();
    QList<line> added;
    const bool continues = lineOpen && !lines.isEmpty();
    for (int i = 0; i < parts.size(); ++i) {
        if (i == 0 && continues)
            lines.last().text += parts[i];
        else
            lines.append({what, parts[i]});
        added.append({what, parts[i]});
    }
    lineOpen = !ends;
    if (lines.size() > keptLines)
        lines.erase(lines.begin(), lines.begin() + (lines.size() - keptLines));
    if (!isVisible())
        return;
    // While shown, what comes in during one turn of the event loop goes
    // into the view together.
    if (pending.isEmpty()) {
        pendingContinues = continues;
        // A filled pending list means a timer is already on its way, so only the first text of a
        // batch starts one.
        QTimer::singleShot(0, this, &messageConsole::showPending);
    } else if (continues) {
        pending.last().text += added.takeFirst().text;
    }
    pending.append(added);
}

void messageConsole::showPending()
{
    render(pending, pendingContinues);
    pending.clear();
}

void messageConsole::render(const QList<line> &shown, bool continueLast)
{
    // Sent lines in blue, diagnostics in brown, gnuplot's own words in red,
    // gnuplot's comings and goings in grey italics.
    static const QColor colours[] = {QColor(0x1f4fa0), QColor(0x8a5a00), QColor(0xc00000), QColor(0x707070)};
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    bool first = true;
    for (const line &l : shown) {
        QTextCharFormat format;
        // The kind is the index into the colours, so their order must follow the enum.
        format.setForeground(colours[l.what]);
        format.setFontItalic(l.what == gnuplotEvent);
        // A new block comes before each line, except where the first one continues the view's last
        // line or the document is still empty.
        if (!(first && continueLast) && !view->document()->isEmpty())
            end.insertBlock();
        end.insertText(l.text, format);
        first = false;
    }
    end.endEditBlock();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}

void messageConsole::showEvent(QShowEvent *event)
{
    if (!view)
        build();
    view->clear();
    // Pending lines are already among the kept ones and would appear twice; a timer still due then
    // renders an empty list.
    pending.clear();
    render(lines, false);
    QDialog::showEvent(event);
}

void messageConsole::clearAll()
{
    lines.clear();
    pending.clear();
    // Without this the next text would count as the rest of a line that is gone.
    lineOpen = false;
    if (view)
        view->clear();
}

QString messageConsole::text() const
{
    QStringList all;
    for (const line &l : lines)
        all << l.text;
    return all.join('\n');
}

void messageConsole::showQuietly()
{
    // Placed once only, so a window the user has moved stays where it is.
    if (!placed && parentWidget()) {
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
        placed = true;
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    // Taken back so that an ordinary show later activates the window again.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}
