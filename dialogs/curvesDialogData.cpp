// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "curvesDialogData.h"

#include "colourSets.h"
#include "curveClause.h"
#include "dialogWidgets.h"
#include "figureKinds.h"
#include "numberSpin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A number field whose lowest value, or an emptied field, stands for "not
// chosen"; it reads and shows numbers as every dialog's number fields do.
template <class Spin>
Spin *optionalNumber(const char *name, double low, double high, const QString &unset, QWidget *parent)
{
    // A spin box shows its special text only while it stands at its minimum, so low must lie one
    // step outside the real values. The X column passes -1 because 0 already means the row number
    // there; the Y column passes 0.
    auto *spin = dialogWidgets::named(new numberSpin<Spin>(parent), name);
    spin->setRange(low, high);
    spin->setSpecialValueText(unset);
    return spin;
}

// "", "3" or "3:4": no error, one column, or low and high.
QLineEdit *errorField(const char *name, QWidget *parent)
{
    auto *edit = dialogWidgets::named(new QLineEdit(parent), name);
    // Each number runs from 1 to 999 without a leading zero, so 0, 03 and 1000 cannot be typed.
    // The outer group is optional, which makes an empty field acceptable. A half-typed "3:" can
    // stand in the field but does not count as acceptable input. The edit owns the validator.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("([1-9][0-9]{0,2}(:[1-9][0-9]{0,2})?)?"), edit));
    // A free function has no tr of its own, so the class's is named to keep the text in the
    // dialog's translation context.
    edit->setPlaceholderText(curvesDialogData::tr("none, 3, or low:high 3:4"));
    return edit;
}

} // namespace

namespace {

// The names of colourSets, for the translation.
[[maybe_unused]] const char *const colourSetNames[] = {QT_TRANSLATE_NOOP("curvesDialogData", "gnuplot's sequence"),
                                                       QT_TRANSLATE_NOOP("curvesDialogData",
                                                                         "Okabe-Ito (colour-blind safe)"),
                                                       QT_TRANSLATE_NOOP("curvesDialogData", "Greys (for print)")};

} // namespace

QString curvesDialogData::figureName(const QString &word)
{
    // An empty result means the word is no figure known here; addStyleRows then shows the bare
    // word instead.
    const figureKinds::row *kind = figureKinds::find(word.toStdString());
    if (!kind)
        return QString();
    // There is no default case: a kind added to figureKinds without a line here falls through to
    // the empty name below.
    switch (kind->what) {
    case figureKinds::kind::histogram: return tr("Histogram");
    case figureKinds::kind::bars: return tr("Bar chart");
    case figureKinds::kind::boxPlot: return tr("Median box plot");
    case figureKinds::kind::band: return tr("Filled band");
    case figureKinds::kind::heatMap: return tr("Heat map");
    case figureKinds::kind::contours: return tr("Contour lines");
    }
    return QString();
}

void curvesDialogData::addColourSetRow(QBoxLayout *listSide)
{
    colourSetCombo = dialogWidgets::named(new QComboBox(this), "colourSetCombo");
    // Each set's colours side by side, a square each.
    const int side = fontMetrics().height() * 2 / 3;
    // Starting at 1 keeps the icon at least one square wide even if no set lists a colour.
    std::size_t most = 1;
    for (const colourSets::row &set : colourSets::rows())
        most = std::max(most, set.colours.size());
    // All icons share the width of the longest set, so the names line up: with squares of 12
    // pixels and at most 8 colours the icon is 96 by 12, and a shorter set leaves its right end
    // transparent. This must come before the loop, which sizes its pixmaps by iconSize.
    colourSetCombo->setIconSize(QSize(side * int(most), side));
    for (const colourSets::row &set : colourSets::rows()) {
        QPixmap swatches(colourSetCombo->iconSize());
        swatches.fill(Qt::transparent);
        QPainter paint(&swatches);
        // Squares start every side pixels but are one pixel narrower, which leaves a gap between
        // neighbours: with side 12, the third covers pixels 24 to 34.
        for (std::size_t i = 0; i < set.colours.size(); ++i)
            paint.fillRect(side * int(i), 0, side - 1, side, QColor(QString::fromLatin1(set.colours[i])));
        // The painter has to let go of the pixmap before it is copied into the icon.
        paint.end();
        // The key travels as item data, independent of the translated text. The name is looked up
        // at run time, so the translation tools find it only through its entry in colourSetNames.
        colourSetCombo->addItem(QIcon(swatches), tr(set.name), QString::fromLatin1(set.key));
    }
    colourSetCombo->setToolTip(tr("The colours the curves take in turn, each curve without a colour of its own"));
    auto *setRow = new QFormLayout;
    setRow->addRow(dialogWidgets::buddyLabel(tr("Colour se&quence:"), colourSetCombo, "colourSetLabel", this),
                   colourSetCombo);
    listSide->addLayout(setRow);
}

curvesDialogData::curvesDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("curvesDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addLayout(makeListSide(), 3);
    // The group must exist before the add...Rows calls, since their fields and the labels of
    // addCaptioned take it as parent. The order of those calls is the order of the rows and, by
    // Qt's default, of the Tab key.
    curveGroup = dialogWidgets::named(new QGroupBox(tr("The chosen curve"), this), "curveGroup");
    auto *form = new QFormLayout(curveGroup);
    addNameRows(form);
    addStyleRows(form);
    addColumnRows(form);
    addLookRows(form);
    columns->addWidget(curveGroup, 2);
    layout->addWidget(makeButtons());
}

void curvesDialogData::addCaptioned(QFormLayout *form, const QString &caption, QWidget *field, const char *name)
{
    form->addRow(dialogWidgets::buddyLabel(caption, field, name, curveGroup), field);
}

QVBoxLayout *curvesDialogData::makeListSide()
{
    // The layout has no parent until the constructor adds it to the columns, which then own it;
    // the widgets already belong to the dialog.
    auto *listSide = new QVBoxLayout;
    curveList = dialogWidgets::named(new QListWidget(this), "curveList");
    curveList->setMinimumWidth(curveList->fontMetrics().averageCharWidth() * 48);
    listSide->addWidget(dialogWidgets::buddyLabel(tr("Cur&ves:"), curveList, "curveListLabel", this));
    listSide->addWidget(curveList);
    auto *listButtons = new QGridLayout;
    addFileButton = dialogWidgets::named(new QPushButton(tr("Add &File..."), this), "addFileButton");
    addFunctionButton = dialogWidgets::named(new QPushButton(tr("Add F&unction"), this), "addFunctionButton");
    removeButton = dialogWidgets::named(new QPushButton(tr("&Remove"), this), "removeButton");
    upButton = dialogWidgets::named(new QPushButton(tr("Move U&p"), this), "upButton");
    downButton = dialogWidgets::named(new QPushButton(tr("Move &Down"), this), "downButton");
    listButtons->addWidget(addFileButton, 0, 0);
    listButtons->addWidget(addFunctionButton, 0, 1);
    listButtons->addWidget(removeButton, 1, 0);
    listButtons->addWidget(upButton, 2, 0);
    listButtons->addWidget(downButton, 2, 1);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // whichever of these has the focus instead of the dialog's default button.
    for (QPushButton *button : {addFileButton, addFunctionButton, removeButton, upButton, downButton})
        button->setAutoDefault(false);
    listSide->addLayout(listButtons);
    addColourSetRow(listSide);
    noteLabel = dialogWidgets::named(new QLabel(this), "noteLabel");
    noteLabel->setWordWrap(true);
    listSide->addWidget(noteLabel);
    return listSide;
}

void curvesDialogData::addNameRows(QFormLayout *form)
{
    functionEdit = dialogWidgets::named(new QLineEdit(curveGroup), "functionEdit");
    addCaptioned(form, tr("Fu&nction:"), functionEdit, "functionLabel");
    titleEdit = dialogWidgets::named(new QLineEdit(curveGroup), "titleEdit");
    titleEdit->setPlaceholderText(tr("gnuplot's own"));
    addCaptioned(form, tr("&Title:"), titleEdit, "titleLabel");
    outOfKeyCheck = dialogWidgets::named(new QCheckBox(tr("Leave out of the &key"), curveGroup), "outOfKeyCheck");
    form->addRow(QString(), outOfKeyCheck);
}

void curvesDialogData::addStyleRows(QFormLayout *form)
{
    styleCombo = dialogWidgets::named(new QComboBox(curveGroup), "styleCombo");
    // The first item's data is an empty string, for a curve without a style of its own. Every
    // other item carries gnuplot's word as data, whatever name it shows, so a style is to be read
    // from the data and not from the text.
    styleCombo->addItem(tr("The form's style"), QString());
    for (const curveClause::style &s : curveClause::styles()) {
        const QString word = QString::fromLatin1(s.word);
        const QString name = figureName(word);
        styleCombo->addItem(name.isEmpty() ? word : name, word);
    }
    addCaptioned(form, tr("&Style:"), styleCombo, "styleLabel");
    // The filter sees each key before the combo box does, which lets typedIntoStyle take a space
    // that would otherwise open the list.
    styleCombo->installEventFilter(this);
    figureLabel = dialogWidgets::named(new QLabel(curveGroup), "figureLabel");
    figureLabel->setWordWrap(true);
    figureButton = dialogWidgets::named(new QPushButton(tr("Style options..."), curveGroup), "figureButton");
    figureButton->setAutoDefault(false);
    figureCaption = dialogWidgets::buddyLabel(tr("Fi&gure:"), figureButton, "figureCaption", curveGroup);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(figureButton);
    // The stretch takes the spare width, so the button keeps its natural size.
    buttonRow->addStretch();
    form->addRow(figureCaption, buttonRow);
    // The note a row of its own below the button: only a wrapped label
    // that is a row's own field gets the height its lines need.
    form->addRow(QString(), figureLabel);
}

void curvesDialogData::addColumnRows(QFormLayout *form)
{
    columnsLabel = dialogWidgets::named(new QLabel(curveGroup), "columnsLabel");
    columnsLabel->setWordWrap(true);
    form->addRow(QString(), columnsLabel);
    xColumnSpin = optionalNumber<QSpinBox>("xColumnSpin", -1, 999, tr("as detected"), curveGroup);
    xColumnSpin->setToolTip(tr("0 is the row number"));
    addCaptioned(form, tr("X colu&mn:"), xColumnSpin, "xColumnLabel");
    yColumnSpin = optionalNumber<QSpinBox>("yColumnSpin", 0, 999, tr("as detected"), curveGroup);
    addCaptioned(form, tr("&Y column:"), yColumnSpin, "yColumnLabel");
    yErrorEdit = errorField("yErrorEdit", curveGroup);
    addCaptioned(form, tr("Y &error columns:"), yErrorEdit, "yErrorLabel");
    xErrorEdit = errorField("xErrorEdit", curveGroup);
    addCaptioned(form, tr("&X error columns:"), xErrorEdit, "xErrorLabel");
    axisCombo = dialogWidgets::named(new QComboBox(curveGroup), "axisCombo");
    // These two items carry no data; their position alone, 0 for Y1 and 1 for Y2, tells them apart
    // apart from the translated text.
    axisCombo->addItem(tr("Y1 (left)"));
    axisCombo->addItem(tr("Y2 (right)"));
    addCaptioned(form, tr("&Axis:"), axisCombo, "axisLabel");
    panelCombo = dialogWidgets::named(new QComboBox(curveGroup), "panelCombo");
    addCaptioned(form, tr("Panel (&j):"), panelCombo, "panelLabel");
}

void curvesDialogData::addLookRows(QFormLayout *form)
{
    colourCombo = dialogWidgets::named(new QComboBox(curveGroup), "colourCombo");
    addCaptioned(form, tr("Co&lour:"), colourCombo, "colourLabel");
    // 0 is the unset value, so the thinnest width that can be chosen is 0.1, and one step up from
    // unset gives 0.5.
    widthSpin = optionalNumber<QDoubleSpinBox>("widthSpin", 0, 50, tr("the Axes and Key width"), curveGroup);
    widthSpin->setDecimals(1);
    widthSpin->setSingleStep(0.5);
    addCaptioned(form, tr("Line &width:"), widthSpin, "widthLabel");
    dashSpin = optionalNumber<QSpinBox>("dashSpin", 0, 20, tr("solid"), curveGroup);
    addCaptioned(form, tr("Das&h type:"), dashSpin, "dashLabel");
    // The unset value is -1 because 0 is a point type of its own in gnuplot, a dot.
    pointTypeSpin = optionalNumber<QSpinBox>("pointTypeSpin", -1, 100, tr("gnuplot's sequence"), curveGroup);
    addCaptioned(form, tr("Po&int type:"), pointTypeSpin, "pointTypeLabel");
    pointSizeSpin = optionalNumber<QDoubleSpinBox>("pointSizeSpin", 0, 20, tr("gnuplot's own"), curveGroup);
    pointSizeSpin->setDecimals(1);
    pointSizeSpin->setSingleStep(0.5);
    addCaptioned(form, tr("Point si&ze:"), pointSizeSpin, "pointSizeLabel");
    breakCheck = dialogWidgets::named(new QCheckBox(tr("&Break the line at missing values"), curveGroup), "breakCheck");
    breakCheck->setToolTip(tr("An empty field, NA, NaN or - ends the line; otherwise the line goes on over it "
                              "(NaN always ends it)"));
    form->addRow(QString(), breakCheck);
}

QDialogButtonBox *curvesDialogData::makeButtons()
{
    const dialogWidgets::buttonRow buttons = dialogWidgets::okCancel(this, tr("&OK"), tr("&Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    return buttons.box;
}

bool curvesDialogData::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds only because the event type is tested first. A true result ends the event
    // here; false lets the combo box handle the key as usual.
    if (watched == styleCombo && event->type() == QEvent::KeyPress)
        return typedIntoStyle(static_cast<const QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

// Lets a style name with a space be typed, as in "Bar chart". Letters are only remembered and
// passed on to the combo box's own search; a space is taken when it continues a name, and
// otherwise keeps its usual effect of opening the list.
bool curvesDialogData::typedIntoStyle(const QKeyEvent *key)
{
    const QString text = key->text();
    // Keys without printable text, such as arrows, and shortcuts with Ctrl, Alt or Meta end the
    // typed name. Shift and the number pad still count as typing.
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        typed.clear();
        return false;
    }
    // The combo box's own search of typed letters forgets them after the same pause.
    if (!sinceTyped.isValid() || sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        typed.clear();
    // Restarted at every character, so the pause is measured from the last one and not from the
    // start of the name. Before the first key the timer is invalid and its elapsed time means
    // nothing, hence the test for that above.
    sinceTyped.start();
    typed += text;
    if (key->key() != Qt::Key_Space)
        return false;
    // The typed text, space included, must begin an item that can be chosen; styles disabled for
    // the current curve do not count. After "Median box", the second space gives "Median box ",
    // which still begins "Median box plot".
    bool named = false;
    for (int i = 0; i < styleCombo->count() && !named; ++i)
        named = styleCombo->itemText(i).startsWith(typed, Qt::CaseInsensitive) &&
                styleCombo->model()->index(i, 0).flags().testFlag(Qt::ItemIsEnabled);
    // A space alone has size 1 and is never part of a name. Clearing the text lets the next letter
    // start a new one.
    if (typed.size() < 2 || !named) {
        typed.clear();
        return false;
    }
    // The list's search, which the combo box's own follows, takes the space too.
    QAbstractItemView *list = styleCombo->view();
    // The list keeps a current item of its own, and its search starts from there, so it is first
    // set to the combo box's choice. Only the space is passed on, because the list already has the
    // earlier letters from the combo box's search: "bar" becomes "bar ".
    list->setCurrentIndex(styleCombo->model()->index(styleCombo->currentIndex(), 0));
    list->keyboardSearch(text);
    // The search moves only the list's current item, so a new hit has to be carried over to the
    // combo box.
    if (list->currentIndex().row() != styleCombo->currentIndex())
        styleCombo->setCurrentIndex(list->currentIndex().row());
    return true;
}
