#pragma once

#include <QRect>
#include <Qt>
#include <QSize>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// Builds the fixed-geometry forms of Tabor's windows: every widget is a
// child of the form, placed at its design geometry with no layout, and
// created in the order of the calls, which is also the focus order.
class formBuilder
{
public:
    // A dialog frame with a title bar and nothing else.
    static constexpr Qt::WindowFlags titleBarOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // Names the form and makes it modal.
    formBuilder(QDialog *form, const char *name);

    QLabel *label(const char *name, const QRect &geometry, const char *text, int margin = -1);
    // A red label that shows a value and widens to fit it.
    QLabel *displayLabel(const char *name, const QRect &geometry, const char *text);
    QLineEdit *lineEdit(const char *name, const QRect &geometry, const char *text = "");
    QComboBox *comboBox(const char *name, const QRect &geometry, const QStringList &items, int maxVisibleItems);
    QPushButton *pushButton(const char *name, const QRect &geometry, const char *text, bool autoDefault);
    QCheckBox *checkBox(const char *name, const QRect &geometry, const char *text);
    QPlainTextEdit *textEditor(const char *name, const QRect &geometry);
    // The option dialogs' buttons: OK is PushButton_1, the auto-default;
    // Cancel is PushButton_2 and rejects the form.
    QPushButton *okButton(const QRect &geometry);
    QPushButton *cancelButton(const QRect &geometry);

    // Gives the form its design size and lifts its own size limits.
    void finish(const QSize &designSize);

    static void showInDisplayLabel(QLabel *label, const QString &text);

private:
    template <class Widget>
    Widget *place(Widget *widget, const char *name, const QRect &geometry);

    QDialog *form;
};
