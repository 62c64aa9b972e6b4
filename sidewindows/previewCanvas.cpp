// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewCanvas.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

namespace {

// A shorter drag is a click.
constexpr int shortestDrag = 4;
// Of a wheel's angle, in eighths of a degree: one notch of most mice.
constexpr int notchAngle = 120;

} // namespace

previewCanvas::previewCanvas(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is down, and hovered() would stay
    // silent between drags.
    setMouseTracking(true);
    setMinimumSize(160, 120);
    setCursor(Qt::CrossCursor);
    // Control is heard while the pointer is over the picture.
    setFocusPolicy(Qt::WheelFocus);
}

void previewCanvas::setPicture(const QImage &picture)
{
    shown = picture;
    update();
}

void previewCanvas::setComplaint(const QString &text)
{
    said = text;
    update();
}

// An empty rectangle stands for no picture; callers test isEmpty() before they divide by its size
// or hand a gesture on.
QRectF previewCanvas::frame() const
{
    if (shown.isNull())
        return {};
    // In the widget's units, not the image's: an image 1280 pixels wide with a ratio of 2 is 640
    // wide here.
    const QSizeF natural = QSizeF(shown.size()) / shown.devicePixelRatio();
    const QSizeF fitted = natural.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // Never larger than the picture was drawn.
    const QSizeF drawn = fitted.width() > natural.width() ? natural : fitted;
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

// Measured in the image's real pixels, whatever the scale or the screen's ratio: with 800 pixels
// drawn 400 wide from x = 50, a pointer at 250 gives (250 - 50) * 800 / 400 = 400. A point beside
// the picture is not clamped and may come out negative.
QPointF previewCanvas::toPicture(const QPointF &at) const
{
    const QRectF f = frame();
    if (f.isEmpty())
        return {};
    return {(at.x() - f.left()) * shown.width() / f.width(), (at.y() - f.top()) * shown.height() / f.height()};
}

void previewCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF f = frame();
    if (!f.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(panning ? f.translated(draggedTo - pressedAt) : f, shown);
    }
    if (dragging && !panning) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.drawRect(QRect(pressedAt, draggedTo).normalized());
    }
    if (!said.isEmpty()) {
        // gnuplot points at the column of its complaint.
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const QRect box = rect().adjusted(12, 12, -12, -12);
        // Measured with the font, box and flags that drawText() uses below, so that the backing
        // fits the wrapped text.
        QRect needed = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, said);
        needed.adjust(-6, -6, 6, 6);
        QColor back = palette().toolTipBase().color();
        back.setAlpha(230);
        painter.fillRect(needed, back);
        painter.setPen(palette().toolTipText().color());
        painter.drawRect(needed);
        painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, said);
    }
}

void previewCanvas::mousePressEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::MiddleButton)
        return;
    pressedAt = draggedTo = event->position().toPoint();
    dragging = true;
    // Only the release of this same button ends the drag.
    held = event->button();
    panning = !left || event->modifiers().testFlag(Qt::ShiftModifier);
}

void previewCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    pointer = at;
    pointerOutside = !frame().contains(at);
    emit hovered(toPicture(at), pointerOutside, event->modifiers());
    if (dragging) {
        draggedTo = at.toPoint();
        update();
    }
}

void previewCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging || event->button() != held)
        return;
    dragging = false;
    // Cleared before the repaint, so the old picture goes back to its place until a newly drawn
    // one is set.
    const bool wasPanning = std::exchange(panning, false);
    update();
    const QPoint to = event->position().toPoint();
    // A move of 2 across and 1 down adds up to 3 and is dropped as a click.
    if ((to - pressedAt).manhattanLength() < shortestDrag || frame().isEmpty())
        return;
    if (wasPanning)
        emit panned(toPicture(pressedAt), toPicture(to));
    else
        emit dragged(QRectF(toPicture(pressedAt), toPicture(to)).normalized());
}

void previewCanvas::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // A touchpad turns by less than a notch at a time.
    turned += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // Division truncates towards zero, so both directions behave alike: -150 gives -1 notch and
    // leaves -30 for the next event.
    const int notches = turned / notchAngle;
    if (notches == 0 || frame().isEmpty())
        return;
    turned -= notches * notchAngle;
    emit wheeled(toPicture(event->position()), notches, event->modifiers());
}

// No mouse event comes with a key, so the last position seen is reported again. Auto-repeat is
// skipped, as it changes nothing.
void previewCanvas::controlChanged(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat() && !pointerOutside)
        emit hovered(toPicture(pointer), false, event->modifiers());
}

void previewCanvas::keyPressEvent(QKeyEvent *event)
{
    controlChanged(event);
    // The base class ignores the key, which lets it travel on to the parent.
    QWidget::keyPressEvent(event);
}

void previewCanvas::keyReleaseEvent(QKeyEvent *event)
{
    controlChanged(event);
    QWidget::keyReleaseEvent(event);
}

// Stands in for the base handler, which would treat the second press as mousePressEvent() and
// begin a drag.
void previewCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void previewCanvas::leaveEvent(QEvent *)
{
    // No move event tells of the pointer leaving the widget, so the flag is set here; it also
    // silences controlChanged().
    pointerOutside = true;
    emit hovered({}, true, {});
}
