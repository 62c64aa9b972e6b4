// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-geometry windows at the user's font and in the user's
// language: scaled by one factor, nothing overlaps, every caption fits;
// and a dark colour scheme leaves every text readable.
#include "formBuilder.h"
#include "languageSwitch.h"
#include "messageConsole.h"
#include "latexEmtexOp.h"
#include "pbmOp.h"
#include "psOpt.h"
#include "rawGnu.h"
#include "sizeOp.h"
#include "windowFixture.h"
#include "quickTry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>
#include <memory>

// Builds fixed-geometry windows under a chosen font, language or palette and checks where their
// widgets stand and how well their text reads. For scaling, a window made at the default font
// supplies the design rectangles, and a second one made under the row's font and language is
// compared with it through one factor. The colour tests exchange the application's palette, and
// for the windows its style too, and measure contrast ratios. These settings belong to the whole
// application, so a window has to be constructed while the wanted ones are in force, and they are
// put back afterwards.
class desktopLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaledForm_data();
    void scaledForm();
    void darkSchemeKeepsEveryTextReadable_data();
    void darkSchemeKeepsEveryTextReadable();
    void lightSchemeKeepsTheDesignsLook();
    void consoleColoursReadOnEitherGround_data();
    void consoleColoursReadOnEitherGround();
};

namespace {

// One of the windows, made fresh; the main window with its stand-in
// gnuplot.
struct window {
    std::unique_ptr<windowFixture> main;
    std::unique_ptr<QDialog> dialog;
    // One of the two pointers is set by make(); the cast gives both branches the common type
    // QWidget. The result is owned by this struct and dies with it.
    QWidget *form() const { return main ? static_cast<QWidget *>(main->window.get()) : dialog.get(); }
};

// The window takes the font, language and palette in force at this call, so callers set those
// first. A name that matches no branch gives a rawGnu.
window make(const QString &kind)
{
    window w;
    if (kind == "taborMain")
        w.main = std::make_unique<windowFixture>();
    else if (kind == "latexEmtexOp")
        w.dialog = std::make_unique<latexEmtexOp>();
    else if (kind == "pbmOp")
        w.dialog = std::make_unique<pbmOp>();
    else if (kind == "psOpt")
        w.dialog = std::make_unique<psOpt>();
    else if (kind == "sizeOp")
        w.dialog = std::make_unique<sizeOp>();
    else
        w.dialog = std::make_unique<rawGnu>();
    return w;
}

const char *const windows[] = {"taborMain", "latexEmtexOp", "pbmOp", "psOpt", "sizeOp", "rawGnu"};

QList<QWidget *> formWidgets(const QWidget *form)
{
    QList<QWidget *> widgets;
    // The filter asks isHidden() and not isVisible(): in scaledForm the form itself is not shown,
    // so isVisible() would be false for its children and the list would come out empty. Children
    // that are windows of their own have no place in the form's layout.
    for (QWidget *widget : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!widget->isWindow() && !widget->isHidden())
            widgets << widget;
    return widgets;
}

// Whether the widget's text has room in the part of it the style keeps
// for text.
bool captionFits(const QWidget *widget, QString *why)
{
    const QFontMetrics metrics = widget->fontMetrics();
    int needed = 0, room = 0;
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        needed = metrics.horizontalAdvance(label->text());
        // A label's margin lies inside its contents rectangle on both sides, so it is taken off
        // twice.
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // The style can only work out the text area from a filled option: initFrom() supplies the
        // button's rectangle, state and font metrics.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // In a check box the indicator takes part of the width, so the style is asked for a
        // different sub-element than for other buttons.
        const bool isBox = qobject_cast<const QCheckBox *>(button);
        // The ampersand marks the shortcut letter and is not drawn: "&Plot" is measured as "Plot".
        needed = metrics.horizontalAdvance(QString(button->text()).remove('&'));
        room =
            button->style()
                ->subElementRect(isBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button)
                .width();
    } else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // The style's own need for the longest item.
        needed = combo->sizeHint().width();
        // The full width is right here, because the size hint it is compared with already includes
        // the frame and the arrow.
        room = combo->width();
    } else {
        // Widgets of other kinds have no fixed caption to measure; they pass, and why stays
        // untouched.
        return true;
    }
    *why = QString("%1 needs %2 px, has %3").arg(widget->objectName()).arg(needed).arg(room);
    return needed <= room;
}

struct placement {
    QRect geometry;
    // True for labels and combo boxes, whose width may depart from the scaled design. They still
    // have to hold their caption, stay inside the form and keep clear of their neighbours.
    bool widens;
};

// Where each widget stands at the default font, by name.
QMap<QString, placement> designOf(const QString &kind)
{
    // This window is gone when the function returns; the copied rectangles are what survives.
    window w = make(kind);
    QMap<QString, placement> design;
    for (const QWidget *widget : formWidgets(w.form()))
        design[widget->objectName()] = {widget->geometry(), qobject_cast<const QLabel *>(widget) ||
                                                                qobject_cast<const QComboBox *>(widget)};
    // The empty name holds the form's own size. The widgets therefore need names that are neither
    // empty nor shared, or entries would overwrite each other and the count in scaledForm would
    // not match.
    design[QString()] = {QRect(QPoint(), w.form()->size()), false};
    return design;
}

QPalette darkPalette()
{
    // Each setColor() without a group covers the active, inactive and disabled groups, so a
    // disabled widget is judged against these colours too.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b2b2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6e6e6));
    dark.setColor(QPalette::Base, QColor(0x1e1e1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x333333));
    dark.setColor(QPalette::Text, QColor(0xe6e6e6));
    dark.setColor(QPalette::Button, QColor(0x3a3a3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe6e6e6));
    dark.setColor(QPalette::Highlight, QColor(0x3d6fb4));
    dark.setColor(QPalette::HighlightedText, QColor(0xffffff));
    return dark;
}

// WCAG's contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // The three weights add up to 1, so black has luminance 0 and white 1; pure red has 0.2126.
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour first makes the order of the arguments irrelevant. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21, and the dark palette's e6e6e6 on 2b2b2b gives
    // 0.841 / 0.074, about 11.3.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Qt Test runs this before the other tests and skips them when it fails, so a wrong font shows up
// once here and not as dozens of geometry errors.
void desktopLookTest::initTestCase()
{
    // The design font, whatever the machine's default: the exact design
    // geometry below is measured against it.
    QCOMPARE(QFontMetrics(QApplication::font()).height(), formBuilder::designFontHeight);
}

void desktopLookTest::scaledForm_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("german");
    for (const char *kind : windows)
        for (int points : {0, 14, 20})
            for (bool german : {false, true})
                QTest::addRow("%s %s %s", kind, points ? qPrintable(QString("%1pt").arg(points)) : "default",
                              german ? "de" : "C")
                    << kind << points << german;
}

void desktopLookTest::scaledForm()
{
    QFETCH(QString, kind);
    QFETCH(int, points);
    QFETCH(bool, german);
    // The design has to be measured before the font and the language change below.
    const QMap<QString, placement> design = designOf(kind);

    const QFont defaultFont = QApplication::font();
    QFont font = defaultFont;
    if (points)
        font.setPointSize(points);
    QApplication::setFont(font);
    if (german)
        QVERIFY(languageSwitch::german());
    window w = make(kind);
    // Both settings go back as soon as the window exists, because the checks that follow can leave
    // the function early.
    QApplication::setFont(defaultFont);
    languageSwitch::english();

    QWidget *form = w.form();
    const QRect designRect = design[QString()].geometry;
    // The factor is read off the finished window. With a design 400 px wide and a window of 500 it
    // is 1.25, and a widget designed at x = 40 has to stand at 50, give or take the pixel lost to
    // rounding.
    const double factor = double(form->width()) / designRect.width();
    if (!points && !german) {
        // The design itself, to the pixel.
        QCOMPARE(form->size(), designRect.size());
        for (QWidget *widget : formWidgets(form))
            QCOMPARE(widget->geometry(), design[widget->objectName()].geometry);
    }
    QVERIFY(factor >= 1);
    // The window has to grow at least as much as the font did. If the design font were 16 px high
    // and the form's font 24, the factor would have to reach 23.5 / 16, about 1.47.
    QVERIFY2(factor * formBuilder::designFontHeight >= form->fontMetrics().height() - 0.5,
             qPrintable(QString("factor %1 for a font %2 px high").arg(factor).arg(form->fontMetrics().height())));
    QVERIFY(std::abs(form->height() - designRect.height() * factor) <= 1);

    const QList<QWidget *> widgets = formWidgets(form);
    // The entry for the form itself is not a widget, hence the 1. The count also catches a widget
    // that exists under one font or language and not under the other.
    QCOMPARE(widgets.size(), design.size() - 1);
    for (QWidget *widget : widgets) {
        // On a const map the lookup inserts nothing: an unknown name yields an empty placement,
        // which then fails the position checks.
        const placement &p = design[widget->objectName()];
        const QString name = widget->objectName();
        // The proportions of the design.
        QVERIFY2(std::abs(widget->x() - p.geometry.x() * factor) <= 1, qPrintable(name));
        QVERIFY2(std::abs(widget->y() - p.geometry.y() * factor) <= 1, qPrintable(name));
        QVERIFY2(std::abs(widget->height() - p.geometry.height() * factor) <= 1, qPrintable(name));
        if (!p.widens)
            QVERIFY2(std::abs(widget->width() - p.geometry.width() * factor) <= 1, qPrintable(name));
        QVERIFY2(QRect(QPoint(), form->size()).contains(widget->geometry()), qPrintable(name + " is outside"));
        QString why;
        QVERIFY2(captionFits(widget, &why), qPrintable(why));
        // Rectangles that merely touch at an edge do not intersect, so adjoining widgets are
        // accepted.
        for (QWidget *other : widgets)
            QVERIFY2(other == widget || !widget->geometry().intersects(other->geometry()),
                     qPrintable(name + " overlaps " + other->objectName()));
    }
}

void desktopLookTest::darkSchemeKeepsEveryTextReadable_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : windows)
        QTest::newRow(kind) << kind;
}

void desktopLookTest::darkSchemeKeepsEveryTextReadable()
{
    QFETCH(QString, kind);
    const QPalette light = QApplication::palette();
    // The name is kept and not the pointer, because setStyle() disposes of the style it replaces.
    const QString lightStyle = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(darkPalette());
    window w = make(kind);
    QWidget *form = w.form();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The picture is in device pixels while geometry() below is in logical ones; the two agree at
    // a device pixel ratio of 1.
    const QImage shot = form->grab().toImage();

    for (QWidget *widget : formWidgets(form)) {
        const QPalette &p = widget->palette();
        const QColor text = p.color(widget->foregroundRole());
        // A widget that paints no ground of its own shows the form's.
        const QColor ground = widget->autoFillBackground() || !qobject_cast<QLabel *>(widget)
                                  ? p.color(widget->backgroundRole())
                                  : form->palette().color(QPalette::Window);
        // 3 is the ratio WCAG asks for large text. Pure red reaches about 3.5 on the dark window
        // colour (0.2626 / 0.0742).
        QVERIFY2(contrast(text, ground) >= 3,
                 qPrintable(QString("%1: %2 on %3").arg(widget->objectName(), text.name(), ground.name())));
        if (text == QColor(0xFF0000)) {
            // A display label: still red, on a ground that is painted.
            QVERIFY(widget->autoFillBackground());
            const QRect r = widget->geometry();
            // The sample lies one pixel inside the top right corner: a label at (10, 20) of 100 by
            // 30 has right() = 109 and is read at (108, 21). The widgets are direct children, so
            // their geometry is already in the form's coordinates.
            QCOMPARE(shot.pixelColor(r.right() - 1, r.top() + 1), ground);
        }
    }
    // The loop above would also pass if no label were red, so the three displays are checked by
    // name.
    if (kind == "taborMain")
        for (QLabel *display : {w.main->window->Label_2, w.main->window->Label_18, w.main->window->Label_20})
            QCOMPARE(display->palette().color(display->foregroundRole()), QColor(0xFF0000));

    form->hide();
    // The window is destroyed before palette and style go back; form points to nothing from here
    // on.
    w = window();
    QApplication::setPalette(light);
    QApplication::setStyle(lightStyle);
}

void desktopLookTest::lightSchemeKeepsTheDesignsLook()
{
    windowFixture f;
    // Under the palette the application starts with, the displays let the form's ground show
    // through. A ground of their own belongs to the dark scheme.
    for (QLabel *display : {f.window->Label_2, f.window->Label_18, f.window->Label_20})
        QVERIFY(!display->autoFillBackground());
}

void desktopLookTest::consoleColoursReadOnEitherGround_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void desktopLookTest::consoleColoursReadOnEitherGround()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(darkPalette());
    QWidget owner;
    auto *console = new messageConsole(&owner);
    console->show();
    for (auto kind : {messageConsole::sentLine, messageConsole::diagnostic, messageConsole::gnuplotOutput,
                      messageConsole::gnuplotEvent})
        console->add(kind, QString("kind %1\n").arg(kind));
    auto *view = console->findChild<QPlainTextEdit *>("MessageView");
    // Four lines were added, one of each kind; the comparison is retried because the view may take
    // them up later than add().
    QTRY_COMPARE(view->document()->blockCount(), 4);
    const QColor ground = view->palette().color(QPalette::Base);
    // Makes sure the row really got the ground its name promises; the dark Base, 1e1e1e, has
    // lightness 30.
    QCOMPARE(ground.lightness() < 128, dark);
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A fragment is a run of text in one format. One without a colour of its own would be
            // read as black, which has a ratio of about 1.3 on the dark ground and so fails below.
            const QColor text = fragment.fragment().charFormat().foreground().color();
            // Stricter than for the windows: 4.5 is what WCAG asks for text of ordinary size.
            QVERIFY2(contrast(text, ground) >= 4.5,
                     qPrintable(QString("%1: %2 on %3").arg(fragment.fragment().text(), text.name(), ground.name())));
        }
    QApplication::setPalette(before);
}

QTEST_MAIN(desktopLookTest)
#include "desktopLookTest.moc"
