// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowFixture.h"

#include "gnuBridge.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

windowFixture::windowFixture(const std::string &answer)
    : gnuplot(std::string(), answer), window(std::make_unique<taborMain>())
{
    window->bridge->setEchoStream(echo);
}

std::string windowFixture::piped()
{
    window->bridge->connection().flush(10000);
    return gnuplot.receivedAtLeast(window->bridge->connection().written());
}

windowFixture::~windowFixture() = default;

std::string windowFixture::plotLines()
{
    // Output from earlier commands is drained first; with 40 bytes before the click and 65 after,
    // the last 25 are returned.
    const size_t before = piped().size();
    window->findChild<QPushButton *>("PushButton_1")->click();
    return piped().substr(before);
}

QStringList windowFixture::checkedItems(const QMenu *popup)
{
    QStringList checked;
    for (const QAction *action : popup->actions())
        if (action->isChecked())
            checked << action->text();
    return checked;
}

QString windowFixture::terminalItemName(const QString &word)
{
    return "term" + word.left(1).toUpper() + word.mid(1) + "Action";
}
