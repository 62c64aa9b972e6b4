// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldMarks.h"

#include "complaintOrigin.h"
#include "curveClause.h"
#include "dataFileLine.h"
#include "diagnosticWording.h"
#include "formFieldTable.h"
#include "gnuBridge.h"
#include "markFrame.h"
#include "messageConsole.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

// The property that holds gnuplot's message on a marked widget.
constexpr const char *markProperty = "gnuplotComplaint";

// Several fields may name one label, as the three data file choices do.
struct fieldWidget {
    formField field;
    const char *objectName;
};

// Choices of the menus and dialogs that a display label shows; the form's
// own fields are formFieldTable's.
const fieldWidget shownChoices[] = {
    {formField::terminal, "Label_20"},
    // The data file dialog's choices show in Label_2's tooltip.
    {formField::dataSeparator, "Label_2"},
    {formField::dataHeader, "Label_2"},
    {formField::dataColumns, "Label_2"},
};

QString nameOf(formField field) { return diagnosticWording::fieldName(field); }

} // namespace

fieldMarks::fieldMarks(QWidget *form, const gnuBridge *bridge, messageConsole *console)
    : QObject(form), form(form), bridge(bridge), console(console)
{
}

// A field whose table row lacks an object name is still looked for in shownChoices. The result is
// null too when the form has no such child.
QWidget *fieldMarks::widgetOf(QWidget *form, formField field)
{
    if (const formFieldTable::row *row = formFieldTable::find(field); row && row->objectName)
        return form->findChild<QWidget *>(row->objectName);
    for (const fieldWidget &f : shownChoices)
        if (f.field == field)
            return form->findChild<QWidget *>(f.objectName);
    return nullptr;
}

QString fieldMarks::markOn(const QWidget *widget) { return widget->property(markProperty).toString(); }

// Cuts the piece after each line break and keeps the break: a\nb is handled as a\n and then b. The
// console gets the line before take() adds to it.
void fieldMarks::heard(const std::string &piece)
{
    std::size_t start = 0;
    while (start < piece.size()) {
        const std::size_t end = piece.find('\n', start);
        const std::size_t next = end == std::string::npos ? piece.size() : end + 1;
        const std::string line = piece.substr(start, next - start);
        console->add(messageConsole::gnuplotOutput, QString::fromStdString(line));
        for (const gnuplotComplaint::complaint &said : reader.read(line))
            take(said);
        start = next;
    }
}

// A complaint that cannot be traced to a field ends here; gnuplot's own line is already in the
// console.
void fieldMarks::take(const gnuplotComplaint::complaint &said)
{
    const formField field = complaintOrigin::of(said, bridge->sentLines());
    if (field == formField::none)
        return;
    QString message = QString::fromStdString(said.message);
    if (const auto where = gnuplotComplaint::badDataIn(said.message)) {
        const QString shown = shownDataLine(*where);
        if (!shown.isEmpty())
            message = tr("%1; %2").arg(message, shown);
    }
    if (field == formField::curve) {
        const int curve = complaintOrigin::curveOf(said, bridge->sentLines());
        const QString source = QString::fromStdString(curveClause::sourceOf(bridge->settingsInForce(), curve));
        // Rows count from 0 but are shown from 1. Source and message go in together, so a %3
        // inside the source is not replaced.
        console->add(messageConsole::gnuplotOutput, tr("Curve %1 (%2): %3\n").arg(curve + 1).arg(source, message));
        curveMarks[curve] = message;
        return;
    }
    console->add(messageConsole::gnuplotOutput, tr("%1: %2\n").arg(nameOf(field), message));
    mark(field, message);
}

QString fieldMarks::shownDataLine(const gnuplotComplaint::badData &where)
{
    // A burst of the same complaint reads the file once.
    const std::pair<std::string, std::size_t> key{where.file, where.line};
    if (lastDataLine == key)
        return lastDataLineShown;
    // Remembered before reading, so a line that cannot be read is not tried again for the same
    // complaint and gives an empty string.
    lastDataLine = key;
    lastDataLineShown.clear();
    if (const auto line = dataFileLine::read(where.file, where.line)) {
        QString text = QString::fromUtf8(line->text.data(), int(line->text.size()));
        if (line->cut)
            text += tr("...");
        lastDataLineShown = tr("line %1: \"%2\"").arg(where.line).arg(text);
    }
    return lastDataLineShown;
}

void fieldMarks::mark(formField field, const QString &message)
{
    QWidget *widget = widgetOf(form, field);
    if (!widget)
        return;
    auto found = marks.find(field);
    // Only the first complaint adds a frame and saves the tooltip. A later one changes just the
    // message, so the saved tooltip stays the widget's own.
    if (found == marks.end()) {
        marked m{widget, new markFrame(widget, QColor(frameColour)), widget->toolTip(), {}};
        // Labels have no such signal; their marks wait for clear() or clearAll().
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            m.edited = connect(edit, &QLineEdit::textChanged, this, [this, field] { clear(field); });
        found = marks.emplace(field, m).first;
    }
    widget->setToolTip(message);
    widget->setProperty(markProperty, message);
}

void fieldMarks::clear(formField field)
{
    const auto found = marks.find(field);
    if (found == marks.end())
        return;
    // Copied because erase() destroys the entry, while its frame, tooltip and connection are still
    // needed below.
    const marked m = found->second;
    marks.erase(found);
    disconnect(m.edited);
    delete m.frame;
    // The QPointers turn null when the widget or frame is destroyed elsewhere: deleting null does
    // nothing, and the widget is left alone.
    if (!m.widget)
        return;
    m.widget->setToolTip(m.toolTip);
    // An invalid QVariant removes the property, so markOn() gives an empty string again.
    m.widget->setProperty(markProperty, QVariant());
}

void fieldMarks::clearAll()
{
    curveMarks.clear();
    // clear() erases the entry, so begin() is asked anew each round; an iterator kept across the
    // call would be invalid.
    while (!marks.empty())
        clear(marks.begin()->first);
}
