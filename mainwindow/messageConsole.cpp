#include "messageConsole.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

messageConsole::messageConsole(QWidget *parent)
    : QDialog(parent, Qt::Window), view(new QPlainTextEdit(this))
{
    setObjectName("MessageConsole");
    setWindowTitle("Tabor Messages");
    setModal(false);
    view->setObjectName("MessageView");
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setMaximumBlockCount(keptLines);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *clear = new QPushButton("&Clear", this);
    clear->setObjectName("ClearButton");
    clear->setAutoDefault(false);
    auto *close = new QPushButton("Cl&ose", this);
    close->setObjectName("CloseButton");
    close->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] {
        view->clear();
        lineOpen = false;
    });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(buttons);
    resize(560, 520);
}

void messageConsole::add(kind what, const QString &text)
{
    // Sent lines in blue, diagnostics in brown, gnuplot's own words in red,
    // gnuplot's comings and goings in grey italics.
    static const QColor colours[] = {QColor(0x1f4fa0), QColor(0x8a5a00), QColor(0xc00000), QColor(0x707070)};
    QTextCharFormat format;
    format.setForeground(colours[what]);
    format.setFontItalic(what == gnuplotEvent);
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    // The view's last line is the last line of text; a text that did not end
    // its line (gnuplot's output comes in pieces) is continued by the next.
    QString shown = text;
    if (shown.endsWith('\n'))
        shown.chop(1);
    if (!lineOpen && !view->document()->isEmpty())
        end.insertBlock();
    end.insertText(shown, format);
    lineOpen = !text.endsWith('\n');
    view->ensureCursorVisible();
}

void messageConsole::showQuietly()
{
    if (!placed && parentWidget()) {
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
        placed = true;
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}
