/*
 * Paints the picture, scaled down and centred, and turns pointer positions into the picture's own
 * pixels. Painting and mapping both take their geometry from the same computed frame, so a
 * reported position matches what lies under the pointer. A left press starts a drag, moves stretch
 * its rectangle, and the release ends it, reporting it only when it was long enough.
 */
#include "previewCanvas.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A shorter drag is a click.
constexpr int shortestDrag = 4;

} // namespace

previewCanvas::previewCanvas(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setMinimumSize(160, 120);
    setCursor(Qt::CrossCursor);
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

QRectF previewCanvas::frame() const
{
    if (shown.isNull())
        return {};
    // In widget units: an image 1280 pixels wide with a device pixel ratio of 2 counts as 640
    // here.
    const QSizeF natural = QSizeF(shown.size()) / shown.devicePixelRatio();
    const QSizeF fitted = natural.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // Never larger than the picture was drawn.
    const QSizeF drawn = fitted.width() > natural.width() ? natural : fitted;
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

QPointF previewCanvas::toPicture(const QPointF &at) const
{
    const QRectF f = frame();
    if (f.isEmpty())
        return {};
    // Scales by the image's real pixels: with 1280 pixels drawn 640 wide, a point 100 right of the
    // frame's edge gives 200. Points outside the frame are not clamped.
    return {(at.x() - f.left()) * shown.width() / f.width(), (at.y() - f.top()) * shown.height() / f.height()};
}

void previewCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF f = frame();
    if (!f.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(f, shown);
    }
    if (dragging) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        // A drag up or to the left has negative extents until normalized.
        painter.drawRect(QRect(pressedAt, draggedTo).normalized());
    }
    if (!said.isEmpty()) {
        // gnuplot points at the column of its complaint.
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const QRect box = rect().adjusted(12, 12, -12, -12);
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
    if (event->button() != Qt::LeftButton)
        return;
    pressedAt = draggedTo = event->position().toPoint();
    dragging = true;
}

void previewCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit hovered(toPicture(at), !frame().contains(at));
    if (dragging) {
        draggedTo = at.toPoint();
        update();
    }
}

void previewCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    update();
    const QPoint to = event->position().toPoint();
    // Moving 2 across and 1 down makes 3, a click; 3 and 1 make 4, a drag.
    if ((to - pressedAt).manhattanLength() < shortestDrag || frame().isEmpty())
        return;
    emit dragged(QRectF(toPicture(pressedAt), toPicture(to)).normalized());
}

void previewCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void previewCanvas::leaveEvent(QEvent *)
{
    // Leaving the widget brings no further move, so the last position is withdrawn here.
    emit hovered({}, true);
}
