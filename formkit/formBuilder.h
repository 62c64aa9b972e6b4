// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <Qt>
#include <QSize>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// Builds the fixed-geometry forms of Tabor's windows: every widget is a
// child of the form, placed at its design geometry with no layout, and
// created in the order of the calls, which is also the focus order.
//
// The designs are drawn for Qt's default "Sans Serif" at 9 pt (DejaVu
// Sans through fontconfig, 14 px high at 96 dpi). finish() scales every
// place and size of the form by one factor: the font's height over the
// design font's, or what the widest caption needs to keep clear of its
// neighbour if that is more, and never less than 1; at the design font the
// form is exactly its design.
class formBuilder
{
    Q_DECLARE_TR_FUNCTIONS(formBuilder)

public:
    // A dialog frame with a title bar and nothing else.
    static constexpr Qt::WindowFlags titleBarOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    static constexpr int designFontHeight = 14;

    // Names the form and makes it modal.
    formBuilder(QDialog *form, const char *name);

    QLabel *label(const char *name, const QRect &geometry, const QString &text, int margin = -1);
    // A red label that shows a value and widens to fit it.
    QLabel *displayLabel(const char *name, const QRect &geometry, const char *text);
    QLineEdit *lineEdit(const char *name, const QRect &geometry, const char *text = "");
    QComboBox *comboBox(const char *name, const QRect &geometry, const QStringList &items, int maxVisibleItems);
    QPushButton *pushButton(const char *name, const QRect &geometry, const QString &text, bool autoDefault);
    QCheckBox *checkBox(const char *name, const QRect &geometry, const QString &text);
    QPlainTextEdit *textEditor(const char *name, const QRect &geometry);
    QMenuBar *menuBar(const char *name, const QRect &geometry);
    // The option dialogs' buttons: OK is PushButton_1, the auto-default;
    // Cancel is PushButton_2 and rejects the form.
    QPushButton *okButton(const QRect &geometry);
    QPushButton *cancelButton(const QRect &geometry);

    // Scales the form and gives it its size; lifts its own size limits.
    void finish(const QSize &designSize);

    static void showInDisplayLabel(QLabel *label, const QString &text);

private:
    // How a widget's width follows its text.
    enum class sizing {
        fixed,   // its design width, scaled
        widens,  // as wide as its text needs where that is more (captions, combo boxes)
        display, // as wide as the value it shows
    };
    struct placed {
        QWidget *widget;
        QRect design;
        sizing how;
    };

    template <class Widget>
    Widget *place(Widget *widget, const char *name, const QRect &geometry, sizing how = sizing::fixed);
    double scaleFactor(const QSize &designSize) const;
    // The factor a widget's text needs of its design room.
    double need(const placed &p, const QSize &designSize) const;

    QDialog *form;
    std::vector<placed> widgets;
};
