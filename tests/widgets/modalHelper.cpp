/*
 * Answers modal windows from inside their own event loop. whenModal() queues tryNow() on a timer;
 * the caller then opens the window, whose exec() runs that timer. The chooser and button helpers
 * only supply the action.
 */
#include "modalHelper.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

void tryNow(const std::function<void(QWidget *)> &act, int triesLeft)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        // 500 tries 10 ms apart give the window about 5 s to appear.
        if (triesLeft > 0)
            QTimer::singleShot(10, [act, triesLeft] { tryNow(act, triesLeft - 1); });
        return;
    }
    act(modal);
    // A failed QVERIFY leaves the action early, with the window still open.
    if (modal->isVisible()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace

void whenModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] { tryNow(act, 500); });
}

void chooseFile(const QString &path)
{
    whenModal([path](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        QVERIFY(chooser);
        chooser->selectFile(path);
        // QFileDialog::accept() is protected, so the call goes through QDialog, where it is
        // public.
        static_cast<QDialog *>(chooser)->accept();
    });
}

void cancelChooser()
{
    whenModal([](QWidget *modal) {
        QVERIFY(qobject_cast<QFileDialog *>(modal));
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
