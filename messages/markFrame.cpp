// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "markFrame.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int thickness = 2;

} // namespace

markFrame::markFrame(QWidget *field, const QColor &colour)
    : QWidget(field->parentWidget()), field(field), colour(colour)
{
    setObjectName(field->objectName() + "_mark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(this);
    follow();
}

void markFrame::follow()
{
    // Around the field rather than on it, so that a label sized to its
    // text keeps every letter in sight.
    setGeometry(field->geometry().adjusted(-thickness, -thickness, thickness, thickness));
    // isHidden() and not isVisible(): in a window not shown yet a field is neither visible nor
    // hidden, and the frame must come up with it.
    setVisible(!field->isHidden());
    raise();
}

bool markFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                             event->type() == QEvent::Show || event->type() == QEvent::Hide))
        follow();
    return QWidget::eventFilter(watched, event);
}

void markFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(colour, thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on its path, so half the thickness, 1 of 2 pixels, is taken off each side
    // to keep the stroke inside.
    painter.drawRect(QRectF(rect()).adjusted(thickness / 2.0, thickness / 2.0, -thickness / 2.0, -thickness / 2.0));
}
