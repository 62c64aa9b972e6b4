#include "modalHelper.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

void tryNow(const std::function<void(QWidget *)> &act, int triesLeft)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [act, triesLeft] { tryNow(act, triesLeft - 1); });
        return;
    }
    act(modal);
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
