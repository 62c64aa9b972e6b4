/*
 * Creates a caption, names it and ties it to its field.
 */
#include "dialogWidgets.h"

#include <QLabel>

QLabel *dialogWidgets::buddyLabel(const QString &text, QWidget *buddy, const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setBuddy(buddy);
    return label;
}
