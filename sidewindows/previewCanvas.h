#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// The preview's picture, scaled to fit and centred, with a complaint
// written over it; a rectangle dragged on it and a double-click are
// handed on in the picture's own pixels.
class previewCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit previewCanvas(QWidget *parent);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return shown; }
    // Empty: none.
    void setComplaint(const QString &text);
    QString complaint() const { return said; }

    // Where a point of the widget lies on the picture, in its pixels.
    QPointF toPicture(const QPointF &at) const;

signals:
    void dragged(const QRectF &pixels);
    void doubleClicked();
    // outside: the pointer left the picture.
    void hovered(const QPointF &pixels, bool outside);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Where the picture is drawn in the widget.
    QRectF frame() const;

    QImage shown;
    QString said;
    QPoint pressedAt;
    QPoint draggedTo;
    bool dragging = false;
};
