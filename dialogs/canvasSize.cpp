/*
 * Builds gnuplot's size clause from two text fields, or nothing when either of them is empty.
 */
#include "canvasSize.h"

#include <QLineEdit>

std::string canvasSize(const QLineEdit *horizontal, const QLineEdit *vertical)
{
    const std::string h = horizontal->text().toStdString();
    const std::string v = vertical->text().toStdString();
    if (h.empty() || v.empty())
        return std::string();
    return " size " + h + "," + v;
}
