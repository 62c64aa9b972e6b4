// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// The preview's picture, scaled to fit and centred, with a complaint
// written over it; a rectangle dragged on it, a pan (dragged with the
// middle button or with Shift and the left), a wheel's notches and a
// double-click are handed on in the picture's own pixels. While a pan is
// dragged the picture moves with the pointer.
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
    // The point under the pointer moved from from to to.
    void panned(const QPointF &from, const QPointF &to);
    // notches > 0: turned away from the user.
    void wheeled(const QPointF &pixels, int notches, Qt::KeyboardModifiers modifiers);
    void doubleClicked();
    // outside: the pointer left the picture. Again, with the pointer where
    // it was, when Control is pressed or let go.
    void hovered(const QPointF &pixels, bool outside, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Where the picture is drawn in the widget.
    QRectF frame() const;
    void controlChanged(QKeyEvent *event);

    QImage shown;
    QString said;
    QPoint pressedAt;
    QPoint draggedTo;
    bool dragging = false;
    bool panning = false;
    Qt::MouseButton held = Qt::NoButton;
    // Eighths of a degree turned and not yet a whole notch.
    int turned = 0;
    QPointF pointer;
    bool pointerOutside = true;
};
