// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalHelper.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The actions asked for and those that acted since the last look.
int asked = 0;
int acted = 0;
int lookCount = 0;

// The test function and data row that runs now.
QByteArray testNow() { return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag(); }

struct waiting {
    std::function<void(QWidget *)> act;
    QDeadlineTimer deadline;
    int look;
    QByteArray test;
    bool gaveUp = false;
};

void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// Once the test has gone on (a look, or the next test), the action is
// no longer its business.
void tryNow(const std::shared_ptr<waiting> &w)
{
    if (w->look != lookCount || w->test != testNow())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        if (!w->gaveUp && w->deadline.hasExpired()) {
            QTest::qFail("no modal window came within 10 s", __FILE__, __LINE__);
            w->gaveUp = true;
        }
        QTimer::singleShot(10, [w] { tryNow(w); });
        return;
    }
    // A window that comes too late is only closed, so that exec() returns.
    if (!w->gaveUp) {
        const bool failedBefore = QTest::currentTestFailed();
        w->act(modal);
        if (!failedBefore && !QTest::currentTestFailed())
            ++acted;
    }
    if (modal->isVisible())
        closeModal(modal);
}

} // namespace

void whenModal(std::function<void(QWidget *)> act)
{
    ++asked;
    auto w = std::make_shared<waiting>(waiting{std::move(act), QDeadlineTimer(10000), lookCount, testNow()});
    QTimer::singleShot(0, [w] { tryNow(w); });
}

bool modalHelperActed()
{
    const bool all = asked > 0 && acted == asked;
    if (!all)
        qWarning("%d of %d modal actions did not act", asked - acted, asked);
    asked = acted = 0;
    ++lookCount;
    return all;
}

void chooseFile(const QString &path)
{
    whenModal([path](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(chooser, "the modal window is no file chooser");
        chooser->selectFile(path);
        static_cast<QDialog *>(chooser)->accept();
    });
}

void cancelChooser()
{
    whenModal([](QWidget *modal) {
        QVERIFY2(qobject_cast<QFileDialog *>(modal), "the modal window is no file chooser");
        static_cast<QDialog *>(modal)->reject();
    });
}

void pressInModal(const char *button)
{
    whenModal([button](QWidget *modal) {
        auto *pressed = modal->findChild<QPushButton *>(button);
        QVERIFY2(pressed, button);
        pressed->click();
    });
}
