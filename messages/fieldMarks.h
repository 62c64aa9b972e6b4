// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formField.h"
#include "gnuplotComplaint.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>
#include <string>

class QWidget;
class gnuBridge;
class messageConsole;

// Leads gnuplot's complaints back to the form: the field a complaint
// comes from gets a red frame with gnuplot's message as its tooltip, and
// the console names the field before gnuplot's words. Marking never
// moves the keyboard focus. A mark goes when its field is edited, and
// all go when the next Plot starts.
class fieldMarks : public QObject
{
    Q_OBJECT

public:
    fieldMarks(QWidget *form, const gnuBridge *bridge, messageConsole *console);

    // A piece of gnuplot's standard error as read: shown in the console
    // line by line, each complaint right after gnuplot's message line.
    void heard(const std::string &piece);
    void clearAll();
    // For a field shown in a display label, which tells no one of changes.
    void clear(formField field);

    // gnuplot's words on each row of the Curves list it complained about.
    const std::map<int, QString> &curveComplaints() const { return curveMarks; }
    void setCurveComplaints(const std::map<int, QString> &marks) { curveMarks = marks; }

    // The widget that shows field in form; null for a field that has none
    // there (the plot size, the file names of save and load).
    static QWidget *widgetOf(QWidget *form, formField field);
    // gnuplot's message on a marked widget, empty on any other.
    static QString markOn(const QWidget *widget);

    static constexpr const char *frameColour = "#c62828";

private:
    void take(const gnuplotComplaint::complaint &said);
    // Line number of file, bounded and remembered, as the console shows it.
    QString shownDataLine(const gnuplotComplaint::badData &where);
    void mark(formField field, const QString &message);

    struct marked {
        QPointer<QWidget> widget;
        QPointer<QWidget> frame;
        QString toolTip;
        QMetaObject::Connection edited;
    };

    QWidget *form;
    const gnuBridge *bridge;
    messageConsole *console;
    gnuplotComplaint reader;
    std::map<formField, marked> marks;
    std::map<int, QString> curveMarks;
    std::optional<std::pair<std::string, std::size_t>> lastDataLine;
    QString lastDataLineShown;
};
