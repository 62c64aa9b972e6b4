// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Builds forms without layouts: the factory methods create child widgets and pass them to place(),
// which records each design rectangle, and finish() scales them all. finish() uses one factor from
// scaleFactor(), the largest that the font's height or need() for a widget calls for. It must
// follow the last widget, since one added later is neither measured nor scaled. The builder holds
// plain pointers; the form owns the widgets.
constexpr int largestSize = 32767;

QPalette displayPalette(const QPalette &base)
{
    struct colours {
        QPalette::ColorGroup group;
        QColor text, base;
    };
    const colours groups[] = {
        {QPalette::Active, QColor(0xFF0000), QColor(0xFFFFFF)},
        {QPalette::Inactive, QColor(0xFF0000), QColor(0xFFFFFF)},
        {QPalette::Disabled, QColor(0x808080), QColor(0xC0C0C0)},
    };
    // Starting from the base keeps the style's colours for the roles not set below.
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

// Lightness runs from 0 to 255, so 128 splits the range in half.
bool isDark(const QPalette &palette) { return palette.color(QPalette::Active, QPalette::Window).lightness() < 128; }

int scaled(int design, double factor) { return int(std::lround(design * factor)); }

// Edges are scaled rather than sizes, so that widgets that touch in the
// design still touch and never overlap by a rounding.
QRect scaled(const QRect &design, double factor)
{
    // At factor 1.25 a widget at x 10, 95 wide, runs from 13 to 131 and becomes 118 wide. Scaling
    // the width itself would give 119 and overlap a neighbour that starts at 105 in the design,
    // which lands on 131.
    const int left = scaled(design.x(), factor), top = scaled(design.y(), factor);
    return QRect(left, top, scaled(design.x() + design.width(), factor) - left,
                 scaled(design.y() + design.height(), factor) - top);
}

// What a push button's caption needs: the text and the style's margins
// around it; its size hint would add the style's least width as well.
int captionWidth(const QPushButton *button)
{
    const QStyle *style = button->style();
    // The & only marks the mnemonic and takes no room on the button, so it is left out of the
    // measure.
    return button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

} // namespace

formBuilder::formBuilder(QDialog *form, const char *name) : form(form)
{
    if (name)
        form->setObjectName(QString::fromLatin1(name));
    form->setModal(true);
}

template <class Widget>
Widget *formBuilder::place(Widget *widget, const char *name, const QRect &geometry, sizing how)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(10, 10);
    widget->setMaximumSize(largestSize, largestSize);
    // The design rectangle is kept because finish() and need() work from it, not from the widget's
    // current geometry.
    widgets.push_back({widget, geometry, how});
    return widget;
}

QLabel *formBuilder::label(const char *name, const QRect &geometry, const QString &text, int margin)
{
    QLabel *label = place(new QLabel(text, form), name, geometry, sizing::widens);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (margin >= 0)
        label->setMargin(margin);
    return label;
}

QLabel *formBuilder::displayLabel(const char *name, const QRect &geometry, const char *text)
{
    QLabel *display = label(name, geometry, QString());
    // label() has just added this widget's entry, so back() is the right one. As display, the
    // label is skipped by need(), and a long value cannot enlarge the whole form.
    widgets.back().how = sizing::display;
    // It shows file names, which are never markup.
    display->setTextFormat(Qt::PlainText);
    // On a dark scheme the red text keeps the design's white ground.
    if (isDark(display->palette())) {
        // A label does not paint its own background by default, so the fill must be switched on as
        // well as the role chosen.
        display->setAutoFillBackground(true);
        display->setBackgroundRole(QPalette::Base);
    }
    // This has to follow the dark check: the new palette's window grey has lightness 192 and would
    // always count as light.
    display->setPalette(displayPalette(display->palette()));
    showInDisplayLabel(display, QString::fromUtf8(text));
    return display;
}

// With no layout, nothing else resizes the label when its text changes. The width follows the text
// both up and down, but not below the minimum, and the height stays.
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

QComboBox *formBuilder::comboBox(const char *name, const QRect &geometry, const QStringList &items, int maxVisibleItems)
{
    // Like a caption, a combo box shows its longest item whole.
    QComboBox *combo = place(new QComboBox(form), name, geometry, sizing::widens);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setMaxVisibleItems(maxVisibleItems);
    combo->setCurrentIndex(0);
    return combo;
}

QPushButton *formBuilder::pushButton(const char *name, const QRect &geometry, const QString &text, bool autoDefault)
{
    // Placed as fixed, but need() picks buttons out by type, so a long caption enlarges the whole
    // form and not just this button.
    QPushButton *button = place(new QPushButton(text, form), name, geometry);
    button->setAutoDefault(autoDefault);
    button->setAutoRepeat(false);
    return button;
}

QCheckBox *formBuilder::checkBox(const char *name, const QRect &geometry, const QString &text)
{
    QCheckBox *box = place(new QCheckBox(text, form), name, geometry);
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

QMenuBar *formBuilder::menuBar(const char *name, const QRect &geometry)
{
    return place(new QMenuBar(form), name, geometry);
}

QPushButton *formBuilder::okButton(const QRect &geometry)
{
    // The click is left for the caller to connect, unlike that of cancelButton().
    return pushButton("PushButton_1", geometry, tr("OK"), true);
}

QPushButton *formBuilder::cancelButton(const QRect &geometry)
{
    QPushButton *cancel = pushButton("PushButton_2", geometry, tr("Cancel"), false);
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
    return cancel;
}

// Returns the factor at which the widget's text fits, or 0 where it makes no demand. A 150 px
// caption on a button 100 wide in the design needs 1.5.
double formBuilder::need(const placed &p, const QSize &designSize) const
{
    if (auto *button = qobject_cast<QPushButton *>(p.widget))
        return double(captionWidth(button)) / p.design.width();
    if (qobject_cast<QCheckBox *>(p.widget))
        return double(p.widget->sizeHint().width()) / p.design.width();
    if (p.how != sizing::widens)
        return 0;
    // A caption may widen up to the next widget on its right, or the
    // form's edge.
    int room = designSize.width() - p.design.x();
    for (const placed &other : widgets) {
        // bottom() is the last row inside a rectangle: a widget at y 10, 30 high, ends at 39, so
        // one at y 40 is not beside it.
        const bool besideIt = other.design.top() <= p.design.bottom() && other.design.bottom() >= p.design.top();
        // The strict comparison also leaves out the widget itself, which is in the list and would
        // bring the room down to 0.
        if (besideIt && other.design.x() > p.design.x())
            room = std::min(room, other.design.x() - p.design.x());
    }
    return double(p.widget->sizeHint().width()) / room;
}

double formBuilder::scaleFactor(const QSize &designSize) const
{
    // A font 21 px high gives 1.5; a smaller font than the design's still gives 1. The cast avoids
    // integer division.
    double factor = std::max(1.0, double(form->fontMetrics().height()) / designFontHeight);
    for (const placed &p : widgets)
        factor = std::max(factor, need(p, designSize));
    return factor;
}

void formBuilder::finish(const QSize &designSize)
{
    const double factor = scaleFactor(designSize);
    for (const placed &p : widgets) {
        // Scaling from the design, not the current geometry, keeps a repeated call from adding up.
        p.widget->setGeometry(scaled(p.design, factor));
        // need() measured the caption against its room, not its own width, so it may still be too
        // narrow here. A 95 px label with 98 px of text and 100 px of room stays at factor 1 and
        // widens to 98.
        if (p.how == sizing::widens)
            p.widget->resize(qMax(p.widget->width(), p.widget->sizeHint().width()), p.widget->height());
        else if (p.how == sizing::display)
            showInDisplayLabel(static_cast<QLabel *>(p.widget), static_cast<QLabel *>(p.widget)->text());
    }
    form->resize(scaled(designSize.width(), factor), scaled(designSize.height(), factor));
    form->setMinimumSize(0, 0);
    form->setMaximumSize(largestSize, largestSize);
}
