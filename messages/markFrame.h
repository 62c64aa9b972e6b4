// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A red frame drawn just around a field. The field itself is left as it
// is (palette, style, focus), so its text reads as before in any palette;
// the frame takes neither the mouse nor the keyboard and follows the
// field when it moves or resizes.
class markFrame : public QWidget
{
    Q_OBJECT

public:
    markFrame(QWidget *field, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *field;
    QColor colour;
};
