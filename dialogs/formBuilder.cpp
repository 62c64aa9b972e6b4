/*
 * Creates widgets as children of one dialog and puts them at fixed pixel rectangles. The creating
 * methods go through place(), which sets the name, rectangle and size limits, and then set what is
 * particular to the widget. Captions and combo boxes grow to the right when their content needs
 * more than the design width, while display labels follow their text both ways. finish() then
 * sizes the dialog itself without moving its widgets.
 */
#include "formBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Serves both as the largest width and height in pixels and as the longest text of a line edit.
constexpr int largestSize = 32767;

// Works on a copy of the base, so a role not set in the loop keeps the colour the label had.
QPalette displayPalette(const QPalette &base)
{
    struct colours {
        QPalette::ColorGroup group;
        QColor text, base;
    };
    // Active and inactive are alike, so the value keeps its red on white when the window loses
    // focus; only a disabled label turns grey.
    const colours groups[] = {
        {QPalette::Active, QColor(0xFF0000), QColor(0xFFFFFF)},
        {QPalette::Inactive, QColor(0xFF0000), QColor(0xFFFFFF)},
        {QPalette::Disabled, QColor(0x808080), QColor(0xC0C0C0)},
    };
    QPalette palette(base);
    for (const colours &c : groups) {
        palette.setColor(c.group, QPalette::Text, c.text);
        // A label draws with WindowText, so it carries the text colour too.
        palette.setColor(c.group, QPalette::WindowText, c.text);
        palette.setColor(c.group, QPalette::Base, c.base);
        palette.setColor(c.group, QPalette::Window, QColor(0xC0C0C0));
        palette.setColor(c.group, QPalette::Light, QColor(0xFFFFFF));
        palette.setColor(c.group, QPalette::Dark, QColor(0x606060));
        palette.setColor(c.group, QPalette::Mid, QColor(0xA4A0A0));
    }
    return palette;
}

} // namespace

formBuilder::formBuilder(QDialog *form, const char *name)
    : form(form)
{
    // Without a name the form keeps the object name it has.
    if (name)
        form->setObjectName(QString::fromLatin1(name));
    form->setModal(true);
}

// The caller has already made the widget a child of the form, which therefore deletes it. The
// widget comes back in its own type, so creation and placing fit in one expression. A rectangle
// below 10 by 10 is enlarged by the minimum size.
template <class Widget>
Widget *formBuilder::place(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(10, 10);
    widget->setMaximumSize(largestSize, largestSize);
    return widget;
}

QLabel *formBuilder::label(const char *name, const QRect &geometry, const char *text, int margin)
{
    QLabel *label = place(new QLabel(QString::fromUtf8(text), form), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A negative margin keeps QLabel's own. It must be set before the width is worked out, since
    // the size hint includes it: at a design width of 95, a hint of 110 gives 110 and a hint of 80
    // leaves 95.
    if (margin >= 0)
        label->setMargin(margin);
    // The design widths assume a narrow font; a caption is never cut short.
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
    return label;
}

// Starts as an empty caption and gets its text last, through showInDisplayLabel(), so its final
// width comes from the text and not from the design rectangle.
QLabel *formBuilder::displayLabel(const char *name, const QRect &geometry, const char *text)
{
    QLabel *display = label(name, geometry, "");
    // It shows file names, which are never markup.
    display->setTextFormat(Qt::PlainText);
    display->setPalette(displayPalette(display->palette()));
    showInDisplayLabel(display, QString::fromUtf8(text));
    return display;
}

// Shrinks as well as widens, but not below the minimum width of 10 that place() sets: a hint of 57
// gives 57, a hint of 4 gives 10. The left edge and height stay.
void formBuilder::showInDisplayLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->resize(qMax(label->sizeHint().width(), label->minimumWidth()), label->height());
}

QLineEdit *formBuilder::lineEdit(const char *name, const QRect &geometry, const char *text)
{
    QLineEdit *edit = place(new QLineEdit(form), name, geometry);
    edit->setText(QString::fromUtf8(text));
    edit->setMaxLength(largestSize);
    edit->setEchoMode(QLineEdit::Normal);
    edit->setFrame(true);
    return edit;
}

QComboBox *formBuilder::comboBox(const char *name, const QRect &geometry, const QStringList &items,
                                 int maxVisibleItems)
{
    QComboBox *combo = place(new QComboBox(form), name, geometry);
    combo->setEditable(false);
    // The items must be in before the size hint is read below, as the hint measures them.
    combo->addItems(items);
    combo->setMaxVisibleItems(maxVisibleItems);
    combo->setCurrentIndex(0);
    // Like a caption, a combo box shows its longest item whole.
    combo->resize(qMax(combo->width(), combo->sizeHint().width()), combo->height());
    return combo;
}

QPushButton *formBuilder::pushButton(const char *name, const QRect &geometry, const char *text, bool autoDefault)
{
    QPushButton *button = place(new QPushButton(QString::fromUtf8(text), form), name, geometry);
    // Qt makes a push button with a dialog as parent auto-default by itself, so false has to be
    // set too.
    button->setAutoDefault(autoDefault);
    button->setAutoRepeat(false);
    return button;
}

QCheckBox *formBuilder::checkBox(const char *name, const QRect &geometry, const char *text)
{
    QCheckBox *box = place(new QCheckBox(QString::fromUtf8(text), form), name, geometry);
    box->setChecked(false);
    box->setAutoRepeat(false);
    return box;
}

QPlainTextEdit *formBuilder::textEditor(const char *name, const QRect &geometry)
{
    QPlainTextEdit *editor = place(new QPlainTextEdit(form), name, geometry);
    editor->setReadOnly(false);
    editor->setOverwriteMode(false);
    return editor;
}

// Only creates the button; the caller connects its click.
QPushButton *formBuilder::okButton(const QRect &geometry)
{
    return pushButton("PushButton_1", geometry, "OK", true);
}

QPushButton *formBuilder::cancelButton(const QRect &geometry)
{
    QPushButton *cancel = pushButton("PushButton_2", geometry, "Cancel", false);
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
    return cancel;
}

// The minimum of 0 lets the user shrink the form below its design size; the widgets stay where
// they are.
void formBuilder::finish(const QSize &designSize)
{
    form->resize(designSize);
    form->setMinimumSize(0, 0);
    form->setMaximumSize(largestSize, largestSize);
}
