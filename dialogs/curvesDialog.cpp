// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "curvesDialog.h"

#include "axesOptionTable.h"
#include "colourSets.h"
#include "columnWords.h"
#include "curveClause.h"
#include "curveText.h"
#include "dataFileSniffer.h"
#include "figureOptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

// The colour combo's first two items; a chosen colour is the third.
constexpr int sequenceItem = 0;
// The entry that opens the colour dialog. Items after it hold a picked colour, so an index above
// this one means that the curve has a colour of its own.
constexpr int chooseItem = 1;

// A look's number as its field shows it; the lowest value means none.
double fieldValue(const std::string &text, double none) { return axesOptionTable::parsed(text).value_or(none); }

// The reverse of fieldValue: the value that stands for none becomes an empty string. With none at
// -1, a point type of -1 is stored as empty and 0 is stored as a number.
std::string taken(double value, double none)
{
    return value == none ? std::string() : axesOptionTable::formatted(value);
}

// Lists a file's columns for the label under the fields, in the order of the layout. An empty
// layout gives an empty text.
QString columnList(const dataFileLayout &file)
{
    QStringList names;
    for (const dataFileLayout::column &c : file.columns)
        names << columnWords::of(c);
    return names.join(QStringLiteral(", "));
}

} // namespace

curvesDialog::curvesDialog(QWidget *parent) : curvesDialogData(parent)
{
    setWindowTitle(tr("Curves"));
    // showRow replaces this tool tip for files with decimal commas, so the form's own wording is
    // kept to be put back.
    missingTip = breakCheck->toolTip();
    colourCombo->addItem(tr("gnuplot's sequence"));
    colourCombo->addItem(tr("Choose..."));
    connect(curveList, &QListWidget::currentRowChanged, this, &curvesDialog::showRow);
    connect(addFileButton, &QPushButton::clicked, this, &curvesDialog::chooseFile);
    connect(addFunctionButton, &QPushButton::clicked, this, &curvesDialog::addFunction);
    connect(removeButton, &QPushButton::clicked, this, &curvesDialog::remove);
    connect(upButton, &QPushButton::clicked, this, [this] { move(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { move(1); });
    // activated comes from the user's choice alone. Setting the index in code therefore never
    // opens the colour dialog.
    connect(colourCombo, &QComboBox::activated, this, &curvesDialog::colourChosen);
    connect(colourSetCombo, &QComboBox::currentIndexChanged, this, &curvesDialog::nameSequence);
    // Called once by hand, because the combo's present index was set before the connection was
    // made.
    nameSequence();
    connect(figureButton, &QPushButton::clicked, this, &curvesDialog::editFigure);
    connect(panelCombo, &QComboBox::activated, this, &curvesDialog::panelChosen);
    for (QLineEdit *edit : {functionEdit, titleEdit, yErrorEdit, xErrorEdit})
        connect(edit, &QLineEdit::textEdited, this, &curvesDialog::takeFields);
    // Unlike textEdited above, these signals also fire when code sets the value. While showRow
    // fills the fields, the filling flag makes takeFields ignore them.
    for (QCheckBox *box : {outOfKeyCheck, breakCheck})
        connect(box, &QCheckBox::toggled, this, &curvesDialog::takeFields);
    for (QComboBox *combo : {styleCombo, axisCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &curvesDialog::takeFields);
    for (QSpinBox *spin : {xColumnSpin, yColumnSpin, dashSpin, pointTypeSpin})
        connect(spin, &QSpinBox::valueChanged, this, &curvesDialog::takeFields);
    for (QDoubleSpinBox *spin : {widthSpin, pointSizeSpin})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &curvesDialog::takeFields);
    updateButtons();
}

// Takes the function that words a refusal for the user. Without one, addFile shows the
// diagnostic's English text.
void curvesDialog::setWording(std::function<QString(const diagnostic &)> wording) { words = std::move(wording); }

// Turns the settings into rows in a fixed order: the series of the form's file, the form's
// function, then the added curves. The marks are keyed by position in that order. The settings are
// kept in form, which later calls consult for everything the rows do not hold.
void curvesDialog::showCurves(const plotSettings &settings, const std::map<int, QString> &marked)
{
    form = settings;
    formBreaks = settings.fileBreaksAtMissing;
    showColourSet(settings.colourSet);
    rows.clear();
    const dataFilePlan plan = curveClause::plotPlan(settings);
    // A row appears only for what the form really plots: the flag must be set and a file named,
    // where the word "none" counts as no file.
    const bool file = settings.plotFileFlag == 1 && !settings.plotFilename.empty() && settings.plotFilename != "none";
    if (file) {
        for (std::size_t i = 0; i < plan.series(); ++i) {
            row r;
            r.from = row::origin::series;
            // The row remembers its series number, so chosen can put the look back at the same
            // index.
            r.series = i;
            // There may be fewer looks than series. With three series and two looks, the third row
            // starts with a default look.
            if (i < settings.seriesLooks.size())
                r.look = settings.seriesLooks[i];
            rows.push_back(r);
        }
    }
    if (settings.plotFuncFlag == 1 && !settings.plotFunction.empty()) {
        row r;
        r.from = row::origin::function;
        r.look = settings.functionLook;
        rows.push_back(r);
    }
    for (const plotCurve &c : settings.curves) {
        row r;
        r.curve = c;
        // The file is examined afresh each time, since chosen hands out the added curves with
        // their layouts emptied.
        if (c.kind == plotCurve::source::file)
            r.curve.layout = dataFileSniffer::sniffFile(c.text);
        rows.push_back(r);
    }
    // A mark whose index fits no row is ignored.
    for (const auto &[index, message] : marked)
        if (index >= 0 && std::size_t(index) < rows.size())
            rows[std::size_t(index)].mark = message;
    // Has to come before the items are made, because their text includes the panel note worked out
    // from the rows' panels.
    showPanels(curveClause::listedPanels(settings, plan));
    {
        // Without the blocker, clearing and refilling the list could call showRow halfway through,
        // when rows and items do not yet match.
        const QSignalBlocker blocker(curveList);
        curveList->clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            curveList->addItem(QString());
            refreshItem(int(i));
        }
    }
    shown = -1;
    curveList->setCurrentRow(rows.empty() ? -1 : 0);
    // Called outright because an empty list keeps the current row at -1 and sends no signal. The
    // fields must still be disabled then.
    showRow(curveList->currentRow());
    curveList->setFocus();
}

// Writes the rows back over a copy of the given settings. What the dialog does not edit stays as
// it is in that copy.
plotSettings curvesDialog::chosen(plotSettings base) const
{
    base.seriesLooks.clear();
    base.curves.clear();
    base.fileBreaksAtMissing = formBreaks;
    base.colourSet = colourSetCombo->currentData().toString().toStdString();
    for (const row &r : rows) {
        switch (r.from) {
        case row::origin::series:
            // The rows come in rising series order, so each resize extends the list by what is
            // needed and keeps the looks already stored.
            base.seriesLooks.resize(r.series + 1);
            base.seriesLooks[r.series] = r.look;
            break;
        case row::origin::function: base.functionLook = r.look; break;
        case row::origin::added:
            base.curves.push_back(r.curve);
            // The layout was read for the dialog's own use and is not handed out; showCurves reads
            // it again.
            base.curves.back().layout = dataFileLayout();
            break;
        }
    }
    // Trailing default looks are cut off next. Looks of default, red, default shrink to default,
    // red: the first stays, as it holds the place of series 0.
    takePanels(base);
    // Looks left at none are no choice at all.
    while (!base.seriesLooks.empty() && base.seriesLooks.back() == curveLook())
        base.seriesLooks.pop_back();
    return base;
}

// Gives back the marks that no edit has cleared, keyed by row as showCurves takes them.
std::map<int, QString> curvesDialog::stillMarked() const
{
    std::map<int, QString> marks;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].mark.isEmpty())
            marks[int(i)] = rows[i].mark;
    return marks;
}

void curvesDialog::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Add a Data File"));
    if (!path.isEmpty())
        addFile(path);
}

// Adds a curve for the file unless the plan refuses it. On refusal the reason goes to the note,
// the list stays unchanged and the result is false.
bool curvesDialog::addFile(const QString &path)
{
    row r;
    r.curve.kind = plotCurve::source::file;
    r.curve.text = path.toStdString();
    r.curve.layout = dataFileSniffer::sniffFile(r.curve.text);
    // The test runs against the curves as they stand in the dialog, not as they were when it
    // opened. chosen empties the layouts, so the added curves are put in again from the rows,
    // layouts included.
    plotSettings probe = chosen(form);
    probe.curves.clear();
    for (const row &other : rows)
        if (other.from == row::origin::added)
            probe.curves.push_back(other.curve);
    if (const auto refused = curveClause::refusal(r.curve, curveClause::plotPlan(probe))) {
        noteLabel->setText(words ? words(*refused) : QString::fromStdString(refused->english()));
        return false;
    }
    noteLabel->clear();
    addRow(r);
    return true;
}

void curvesDialog::addFunction()
{
    row r;
    r.curve.kind = plotCurve::source::function;
    // A new function starts as x, so the row has something to plot at once. The text is then
    // selected, and typing replaces it.
    r.curve.text = "x";
    addRow(r);
    functionEdit->setFocus();
    functionEdit->selectAll();
}

// The row is stored before its item is made, since refreshItem reads the row at the item's index.
// Selecting the new item at the end makes showRow fill the fields.
void curvesDialog::addRow(const row &r)
{
    rows.push_back(r);
    curveList->addItem(QString());
    refreshItem(int(rows.size()) - 1);
    // Whatever moved, the marks no longer name the rows gnuplot meant.
    for (row &each : rows)
        each.mark.clear();
    for (int i = 0; i < int(rows.size()); ++i)
        refreshItem(i);
    curveList->setCurrentRow(int(rows.size()) - 1);
}

void curvesDialog::remove()
{
    // Rows that stand for the form's own file or function cannot be removed here, only those added
    // in this dialog.
    if (shown < 0 || rows[std::size_t(shown)].from != row::origin::added)
        return;
    const int gone = shown;
    rows.erase(rows.begin() + gone);
    for (row &each : rows)
        each.mark.clear();
    // Cleared before the item goes, so that a field signal cannot write into the row that has
    // moved up to the old index.
    shown = -1;
    delete curveList->takeItem(gone);
    // Panel notes depend on a row's position and on the number of rows, so every item is worded
    // again.
    for (int i = 0; i < int(rows.size()); ++i)
        refreshItem(i);
    // Taking the item out may already have called showRow while the list was changing. This call
    // uses the row that is current once the list has settled.
    showRow(curveList->currentRow());
}

void curvesDialog::move(int by)
{
    // Both the row and its neighbour must be added curves. This keeps the form's series and
    // function in front, in the order showCurves gave them.
    const int to = shown + by;
    if (shown < 0 || to < 0 || to >= int(rows.size()) || rows[std::size_t(shown)].from != row::origin::added ||
        rows[std::size_t(to)].from != row::origin::added)
        return;
    std::swap(rows[std::size_t(shown)], rows[std::size_t(to)]);
    for (row &each : rows)
        each.mark.clear();
    refreshItem(shown);
    refreshItem(to);
    // The selection follows the moved curve. showRow then sets shown to the new position and
    // brings the arrow buttons up to date.
    curveList->setCurrentRow(to);
}

// An unknown key falls back to the first set. If the index changes, the signal calls nameSequence,
// so the colour combo's first item names the set now in force.
void curvesDialog::showColourSet(const std::string &key)
{
    const int index = colourSetCombo->findData(QString::fromStdString(key));
    colourSetCombo->setCurrentIndex(index < 0 ? 0 : index);
}

void curvesDialog::nameSequence()
{
    // The set under gnuplot's own key gets a fixed wording; the others are named by their label in
    // the combo.
    const bool own = colourSetCombo->currentData().toString() == QLatin1String(colourSets::ownKey());
    colourCombo->setItemText(sequenceItem, own ? tr("gnuplot's sequence")
                                               : tr("the sequence of %1").arg(colourSetCombo->currentText()));
}

void curvesDialog::colourChosen(int index)
{
    if (index == sequenceItem) {
        setColour(QString());
        return;
    }
    if (index != chooseItem)
        return;
    // The colour the curve has now opens the dialog preselected, with black standing in for none.
    // It is also what a cancelled choice goes back to.
    const QString now = shown >= 0 ? QString::fromStdString(lookOf(rows[std::size_t(shown)]).colour) : QString();
    const QColor picked =
        QColorDialog::getColor(now.isEmpty() ? QColor(Qt::black) : QColor(now), this, tr("Curve Colour"));
    // Needed after a cancel as well: the combo still rests on the entry that opens the dialog, and
    // setColour moves it back to the curve's colour or the sequence.
    setColour(picked.isValid() ? picked.name() : now);
}

// Makes the combo show a colour, or the sequence for an empty string, and then has takeFields read
// it back into the look. The signals are blocked so that the steps in between are not seen.
void curvesDialog::setColour(const QString &colour)
{
    const QSignalBlocker blocker(colourCombo);
    // Drops the colour picked before, so the combo holds at most one extra item, at index 2.
    while (colourCombo->count() > chooseItem + 1)
        colourCombo->removeItem(chooseItem + 1);
    if (colour.isEmpty()) {
        colourCombo->setCurrentIndex(sequenceItem);
    } else {
        QPixmap swatch(16, 16);
        swatch.fill(QColor(colour));
        colourCombo->addItem(QIcon(swatch), colour, colour);
        colourCombo->setCurrentIndex(chooseItem + 1);
    }
    takeFields();
}

void curvesDialog::showRow(int index)
{
    // Set first, because showPanel, takeFields and updateButtons all find the row through it.
    shown = index;
    showPanel();
    // From here until it is cleared, takeFields returns at once. Otherwise the first field set
    // would write the fields still left from the previous row into this one, and would clear its
    // mark.
    filling = true;
    const bool any = index >= 0 && std::size_t(index) < rows.size();
    curveGroup->setEnabled(any);
    if (any) {
        const row &r = rows[std::size_t(index)];
        const curveLook &look = lookOf(r);
        const bool added = r.from == row::origin::added;
        // True for the form's own function and for added functions alike. The text can be edited
        // only for an added one, while the form's is shown greyed.
        const bool function = r.from == row::origin::function || (added && r.curve.kind == plotCurve::source::function);
        functionEdit->setEnabled(added && function);
        functionEdit->setText(r.from == row::origin::function ? QString::fromStdString(form.plotFunction)
                              : added && function             ? QString::fromStdString(r.curve.text)
                                                              : QString());
        titleEdit->setText(QString::fromStdString(look.title));
        outOfKeyCheck->setChecked(!look.inKey);
        styleCombo->setCurrentIndex(std::max(0, styleCombo->findData(QString::fromStdString(look.style))));
        // Only an added file chooses its columns here. A series of the form's file takes them from
        // the Data File dialog, and its two fields are disabled.
        const bool ownColumns = added && !function;
        xColumnSpin->setEnabled(ownColumns);
        yColumnSpin->setEnabled(ownColumns);
        xColumnSpin->setValue(ownColumns ? r.curve.xColumn : -1);
        // Any column that is not positive shows as 0, which takeFields turns back into detected.
        yColumnSpin->setValue(ownColumns && r.curve.yColumn > 0 ? r.curve.yColumn : 0);
        yErrorEdit->setEnabled(!function);
        xErrorEdit->setEnabled(!function);
        yErrorEdit->setText(QString::fromStdString(curveText::ofErrors(look.yError)));
        xErrorEdit->setText(QString::fromStdString(curveText::ofErrors(look.xError)));
        columnsLabel->setText(
            ownColumns ? tr("Columns: %1").arg(columnList(r.curve.layout))
            : function ? QString()
                       : tr("Columns as the Data File dialog chose them: %1").arg(columnList(form.dataLayout)));
        axisCombo->setCurrentIndex(look.y2 ? 1 : 0);
        widthSpin->setValue(fieldValue(look.lineWidth, 0));
        dashSpin->setValue(int(fieldValue(look.dash, 0)));
        pointTypeSpin->setValue(int(fieldValue(look.pointType, -1)));
        pointSizeSpin->setValue(fieldValue(look.pointSize, 0));
        // Read through valid(), a decimal comma's missing value is always NaN.
        const bool commas = !function && (added ? r.curve.layout.decimalComma : form.dataLayout.decimalComma);
        // A box greyed out because of decimal commas is shown checked, but takeFields skips
        // disabled boxes, so the stored choice survives.
        breakCheck->setEnabled(!function && !commas);
        breakCheck->setChecked(commas || (added ? r.curve.breaksAtMissing : !function && formBreaks));
        breakCheck->setToolTip(commas ? tr("A file of decimal commas always breaks its line at a missing value")
                                      : missingTip);
        enableStyles(r, function);
    }
    // Done while filling is still true, because setColour ends in takeFields. A row that is merely
    // looked at thus keeps its look and its mark.
    if (any)
        setColour(QString::fromStdString(lookOf(rows[std::size_t(index)]).colour));
    filling = false;
    updateButtons();
    showFigure();
}

void curvesDialog::enableStyles(const row &r, bool function)
{
    // Data-only styles for data, error-bar styles for error columns.
    const curveLook &look = lookOf(r);
    // A combo box cannot disable single entries itself. They are disabled through the standard
    // item model that holds them.
    auto *model = qobject_cast<QStandardItemModel *>(styleCombo->model());
    const bool errors = look.yError.what != errorColumns::kind::none || look.xError.what != errorColumns::kind::none;
    // A figure of the form's own file as of an added one; some in 2D only.
    const bool threeD = r.from == row::origin::series && curveClause::plotPlan(form).threeD;
    // Starts at 1, so the first entry stays available for every kind of row.
    for (int i = 1; i < styleCombo->count(); ++i) {
        const curveClause::style *s = curveClause::findStyle(styleCombo->itemData(i).toString().toStdString());
        const figureKinds::row *figure = s ? figureKinds::find(s->word) : nullptr;
        // Figures are data-only too, but must not wait for error columns, so they are taken out of
        // this test and judged by their own rule.
        const bool errorStyle = s && s->dataOnly && !figure;
        model->item(i)->setEnabled(figure ? !function && !(threeD && figureKinds::only2D(figure->what))
                                          : !function && (!errorStyle || errors));
    }
}

// Copies all fields into the shown row, whichever of them changed. It does nothing while showRow
// fills them or when no row is shown.
void curvesDialog::takeFields()
{
    if (filling || shown < 0 || std::size_t(shown) >= rows.size())
        return;
    row &r = rows[std::size_t(shown)];
    curveLook &look = lookOf(r);
    const bool added = r.from == row::origin::added;
    const bool function = r.from == row::origin::function || (added && r.curve.kind == plotCurve::source::function);
    // An emptied field does not empty the curve: after x is deleted, the row keeps the last text
    // that was not blank.
    if (added && function && !functionEdit->text().trimmed().isEmpty())
        r.curve.text = functionEdit->text().toStdString();
    look.title = titleEdit->text().toStdString();
    look.inKey = !outOfKeyCheck->isChecked();
    look.style = styleCombo->currentData().toString().toStdString();
    if (added && !function) {
        r.curve.xColumn = xColumnSpin->value();
        r.curve.yColumn = yColumnSpin->value() > 0 ? yColumnSpin->value() : plotCurve::detected;
        if (breakCheck->isEnabled())
            r.curve.breaksAtMissing = breakCheck->isChecked();
    } else if (!function && breakCheck->isEnabled()) {
        // The form's file has one setting for all its series, so a change on one series row shows
        // on the others too.
        formBreaks = breakCheck->isChecked();
    }
    if (!function) {
        curveText::toErrors(yErrorEdit->text().toStdString(), look.yError);
        curveText::toErrors(xErrorEdit->text().toStdString(), look.xError);
    }
    // Index 1 is the Y2 axis, as in showRow.
    look.y2 = axisCombo->currentIndex() == 1;
    look.colour =
        colourCombo->currentIndex() > chooseItem ? colourCombo->currentData().toString().toStdString() : std::string();
    look.lineWidth = taken(widthSpin->value(), 0);
    look.dash = taken(dashSpin->value(), 0);
    look.pointType = taken(pointTypeSpin->value(), -1);
    look.pointSize = taken(pointSizeSpin->value(), 0);
    // The message was about the curve as it was before this edit, so it goes, and stillMarked no
    // longer reports it.
    r.mark.clear();
    refreshItem(shown);
    showFigure();
}

// Explains the chosen style if it is one of the figures, and hides caption, text and button for an
// ordinary style. A band gets the text but no button.
void curvesDialog::showFigure()
{
    const figureKinds::row *kind = figureKinds::find(styleCombo->currentData().toString().toStdString());
    figureCaption->setVisible(kind);
    figureLabel->setVisible(kind);
    figureButton->setVisible(kind && kind->what != figureKinds::kind::band);
    if (!kind)
        return;
    switch (kind->what) {
    case figureKinds::kind::histogram:
        figureLabel->setText(tr("Counts the Y column's values in bins; unless chosen otherwise, the "
                                "Freedman\u2013Diaconis rule gives their width."));
        break;
    case figureKinds::kind::bars:
        figureLabel->setText(tr("Bars of the Y column, or of the value columns chosen, under the labels of a "
                                "column of text."));
        break;
    case figureKinds::kind::boxPlot:
        figureLabel->setText(tr("The Y column's median and quartiles, whiskers to 1.5 interquartile ranges, the "
                                "values beyond as points."));
        break;
    case figureKinds::kind::band:
        figureLabel->setText(tr("Fills translucent between the Y error columns low:high, or Y minus and plus one "
                                "column, under the curves."));
        break;
    case figureKinds::kind::heatMap:
        figureLabel->setText(tr("Colours the Z of a grid: x y z rows, a blank line after each row, or a matrix."));
        break;
    case figureKinds::kind::contours:
        figureLabel->setText(tr("Lines of equal Z across a grid, at the levels chosen or gnuplot's, labelled."));
        break;
    }
    // The new text may wrap onto more lines than the old one, so the window's height is checked
    // again.
    fitHeight();
}

// Before this point fitHeight returns early because the window is not visible, so the first fit
// has to be made here.
void curvesDialog::showEvent(QShowEvent *event)
{
    curvesDialogData::showEvent(event);
    fitHeight();
}

void curvesDialog::fitHeight()
{
    // A window is sized by its widgets' hints, in which a wrapped note has
    // the lines of another width: it grows to the height its width needs.
    if (!isVisible() || !layout())
        return;
    // The sizes the layouts keep are of the note's text before.
    curveGroup->layout()->invalidate();
    // The inner layout comes first, because the dialog's layout works out its height from what the
    // group reports.
    curveGroup->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    // Only grows the window. A height the user has dragged larger is left alone.
    if (needed > height())
        resize(width(), needed);
}

void curvesDialog::editFigure()
{
    const figureKinds::row *kind = figureKinds::find(styleCombo->currentData().toString().toStdString());
    if (!kind || shown < 0 || std::size_t(shown) >= rows.size())
        return;
    curveLook &look = lookOf(rows[std::size_t(shown)]);
    // The form's own file is read as a matrix when the Data File dialog says so.
    const bool series = rows[std::size_t(shown)].from == row::origin::series;
    // An added file has no such setting in the form, so the figure dialog is given no value
    // instead of a false one.
    figureOptionsDialog options(kind->what, look.figure, this,
                                series ? std::optional<bool>(form.dataFile.matrix) : std::nullopt);
    if (options.exec() == QDialog::Accepted)
        look.figure = options.chosen();
}

void curvesDialog::updateButtons()
{
    const bool added =
        shown >= 0 && std::size_t(shown) < rows.size() && rows[std::size_t(shown)].from == row::origin::added;
    // Tests a neighbour, including one beyond either end of the list. The first added curve cannot
    // go up, since what stands above it is a row of the form or nothing.
    auto addedAt = [this](int i) {
        return i >= 0 && std::size_t(i) < rows.size() && rows[std::size_t(i)].from == row::origin::added;
    };
    removeButton->setEnabled(added);
    upButton->setEnabled(added && addedAt(shown - 1));
    downButton->setEnabled(added && addedAt(shown + 1));
}

// Words a row from its origin, then adds the title, the Y2 note and the panel. The form's rows are
// described from the settings given to showCurves, not from later edits.
QString curvesDialog::textOf(const row &r) const
{
    QString text;
    switch (r.from) {
    case row::origin::series: {
        const dataFilePlan plan = curveClause::plotPlan(form);
        const QString file = QFileInfo(QString::fromStdString(form.plotFilename)).fileName();
        // Null when the plan has no column for this series or the layout does not know it. The
        // file is then named without a column.
        const dataFileLayout::column *y = r.series < plan.ys.size() ? form.dataLayout.find(plan.ys[r.series]) : nullptr;
        text = y ? tr("%1: %2 (the form's file)").arg(file, columnWords::of(*y)) : tr("%1 (the form's file)").arg(file);
        break;
    }
    case row::origin::function:
        text = tr("%1 (the form's function)").arg(QString::fromStdString(form.plotFunction));
        break;
    case row::origin::added:
        text = r.curve.kind == plotCurve::source::file ? QFileInfo(QString::fromStdString(r.curve.text)).fileName()
                                                       : QString::fromStdString(r.curve.text);
        break;
    }
    const curveLook &look = lookOf(r);
    if (!look.title.empty())
        text += tr(" \u2013 \u201c%1\u201d").arg(QString::fromStdString(look.title));
    if (look.y2)
        text += tr(" [Y2]");
    return text + panelNote(r);
}

// Expects rows and items to be in step: a missing item is ignored, but the row at that index must
// exist.
void curvesDialog::refreshItem(int index)
{
    QListWidgetItem *item = curveList->item(index);
    if (!item)
        return;
    const row &r = rows[std::size_t(index)];
    item->setText(r.mark.isEmpty() ? textOf(r) : tr("\u26a0 %1").arg(textOf(r)));
    // A marked row gives its message as the tool tip. Otherwise the tip repeats the full text,
    // which helps when the list is too narrow for it.
    item->setToolTip(r.mark.isEmpty() ? textOf(r) : r.mark);
    item->setForeground(r.mark.isEmpty() ? curveList->palette().text() : QBrush(QColor("#c62828")));
}

void curvesDialog::showPanels(const panelLayout &panels)
{
    // Spreads the panels over the rows by position. A row beyond the end of the list gets 0, which
    // leaves the panel to the layout.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].panel = i < panels.curvePanels.size() ? panels.curvePanels[i] : 0;
    const QSignalBlocker blocker(panelCombo);
    panelCombo->clear();
    // With this entry first, index and panel number agree: index 0 is 0 and index 3 is panel 3.
    // showPanel relies on that.
    panelCombo->addItem(tr("as the layout gives"), 0);
    for (int p = 1; p <= panels.count(); ++p)
        panelCombo->addItem(QString::number(p), p);
    panelCombo->setToolTip(panels.count() > 1 ? QString() : tr("Options > Panels lays the figure out in panels"));
}

void curvesDialog::showPanel()
{
    const bool any = shown >= 0 && std::size_t(shown) < rows.size();
    const QSignalBlocker blocker(panelCombo);
    // One panel makes two entries, so the choice opens only from two panels up.
    panelCombo->setEnabled(any && panelCombo->count() > 2);
    // A panel number beyond the layout shows as the last panel. With four panels a stored 6 shows
    // as 4, while the row keeps its 6.
    const int chosen = any ? std::min(rows[std::size_t(shown)].panel, panelCombo->count() - 1) : 0;
    panelCombo->setCurrentIndex(std::max(chosen, 0));
}

void curvesDialog::panelChosen(int index)
{
    if (shown < 0 || std::size_t(shown) >= rows.size())
        return;
    rows[std::size_t(shown)].panel = panelCombo->itemData(index).toInt();
    // Every item is worded again, because panelNote works from the choices of all rows together.
    for (int i = 0; i < int(rows.size()); ++i)
        refreshItem(i);
}

// Sorts the panels by origin, since the list order exists only in this dialog. The combined list
// is emptied so that it does not stay beside the separate ones.
void curvesDialog::takePanels(plotSettings &base) const
{
    panelLayout &panels = base.panels;
    panels.curvePanels.clear();
    panels.seriesPanels.clear();
    panels.addedPanels.clear();
    for (const row &r : rows) {
        switch (r.from) {
        case row::origin::series:
            // max keeps the list from shrinking. Series 2 makes it three long, with 0 in any gap
            // before it.
            panels.seriesPanels.resize(std::max(panels.seriesPanels.size(), r.series + 1));
            panels.seriesPanels[r.series] = r.panel;
            break;
        case row::origin::function: panels.functionPanel = r.panel; break;
        case row::origin::added: panels.addedPanels.push_back(r.panel); break;
        }
    }
    // Curves left at none are no choice at all.
    for (std::vector<int> *list : {&panels.seriesPanels, &panels.addedPanels})
        while (!list->empty() && list->back() == 0)
            list->pop_back();
}

// The row must be an element of rows, not a copy, because its position is found by comparing
// addresses.
QString curvesDialog::panelNote(const row &r) const
{
    if (form.panels.count() < 2)
        return QString();
    // A copy of the form's layout with the dialog's present choices put in, so the note shows the
    // effect of a choice before it is accepted.
    panelLayout now = form.panels;
    int index = 0;
    now.curvePanels.clear();
    for (const row &other : rows) {
        now.curvePanels.push_back(other.panel);
        if (&other == &r)
            index = int(now.curvePanels.size()) - 1;
    }
    return tr(" \u2013 panel %1").arg(now.panelOf(index, int(rows.size())));
}
