// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "axesDialogData.h"

#include "axesOptionTable.h"
#include "dialogWidgets.h"
#include "numberSpin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// A number field whose limits are its option's.
template <class Spin>
Spin *numberField(const char *name, const char *key, QWidget *parent)
{
    auto *spin = dialogWidgets::named(new numberSpin<Spin>(parent), name);
    // The key must name a row of the option table that has numeric limits: neither the lookup nor
    // the limits are checked before use.
    const axesOptionTable::number &limits = *axesOptionTable::find(key)->numeric;
    spin->setRange(limits.low, limits.high);
    return spin;
}

// The name of an axis's widget: logXCheck, ticStepX, formatY2, ...
QByteArray axisName(const char *what, const char *prefix, const char *after = "")
{
    return QByteArray(what) + prefix + after;
}

} // namespace

// The parts are made in the order they stand in, which is also Qt's default order for the Tab key.
// When the constructor returns, the public control pointers are set, and the derived dialog relies
// on that to connect and fill them.
axesDialogData::axesDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("axesDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeAxisPages());
    layout->addWidget(makeGridGroup());
    layout->addWidget(makeKeyGroup());
    layout->addWidget(makeFunctionGroup());
    layout->addWidget(makeSurfaceGroup());
    auto *widthRow = new QFormLayout;
    // The line width has no group box around it, so the dialog itself is its parent.
    lineWidth = numberField<QDoubleSpinBox>("lineWidthSpin", "lineWidth", this);
    lineWidth->setDecimals(2);
    lineWidth->setSingleStep(0.5);
    widthRow->addRow(dialogWidgets::buddyLabel(tr("Line wi&dth:"), lineWidth, "lineWidthLabel", this), lineWidth);
    layout->addLayout(widthRow);
    layout->addWidget(makeButtons());
}

QTabWidget *axesDialogData::makeAxisPages()
{
    axisPages = dialogWidgets::named(new QTabWidget(this), "axisPages");
    const struct {
        // A reference, so that addLogRow writes the new widgets into the dialog's own members and
        // not into a copy.
        logAxis &axis;
        // Null for an axis without tick rows, as for Z.
        ticks *tickFields;
        QString title;
        const char *prefix;
        // The option's key in the option table, from which the base field takes its limits.
        const char *key;
    } axes[] = {
        {logX, &ticksX, tr("X"), "X", "logscaleX"},
        {logY, &ticksY, tr("Y"), "Y", "logscaleY"},
        {logY2, &ticksY2, tr("Y2"), "Y2", "logscaleY2"},
        {logZ, nullptr, tr("Z"), "Z", "logscaleZ"},
    };
    for (const auto &a : axes) {
        auto *page = dialogWidgets::named(new QWidget(axisPages), "axisPage");
        // The shared name gets the axis appended, so the pages can be told apart: axisPageX,
        // axisPageY, axisPageY2, axisPageZ.
        page->setObjectName(page->objectName() + a.prefix);
        auto *form = new QFormLayout(page);
        addLogRow(form, a.axis, a.prefix, a.key);
        if (a.tickFields)
            addTickRows(form, *a.tickFields, a.prefix);
        // Comparing addresses tells which axis this is, since the table refers to the members
        // themselves. Only the X page gets date rows, and only the Y2 page gets a range and a
        // label.
        if (&a.axis == &logX)
            addDateRows(form);
        if (&a.axis == &logY2)
            addY2Rows(form);
        axisPages->addTab(page, a.title);
    }
    return axisPages;
}

void axesDialogData::addLogRow(QFormLayout *form, logAxis &axis, const char *prefix, const char *key)
{
    // The form must already be installed on its page, as makeAxisPages does, or there would be no
    // parent for the widgets made here.
    QWidget *page = form->parentWidget();
    auto *logRow = new QHBoxLayout;
    // The name built by axisName is a temporary. It lives until the end of the full expression, so
    // it has to be used within this call and not kept as a pointer.
    axis.logarithmic =
        dialogWidgets::named(new QCheckBox(tr("Lo&g scale"), page), axisName("log", prefix, "Check").constData());
    axis.base = numberField<QDoubleSpinBox>(axisName("log", prefix, "Base").constData(), key, page);
    axis.base->setDecimals(2);
    logRow->addWidget(axis.logarithmic);
    logRow->addWidget(
        dialogWidgets::buddyLabel(tr("&base:"), axis.base, axisName("log", prefix, "BaseLabel").constData(), page));
    logRow->addWidget(axis.base);
    logRow->addStretch();
    // Added without a label of its own, the row spans both columns of the form. The stretch before
    // it keeps the box and the base together on the left.
    form->addRow(logRow);
}

void axesDialogData::addTickRows(QFormLayout *form, ticks &t, const char *prefix)
{
    QWidget *page = form->parentWidget();
    // 0, or the field emptied, is automatic.
    t.step = dialogWidgets::named(new numberSpin<QDoubleSpinBox>(page), axisName("ticStep", prefix).constData());
    // The special text is shown in place of the lowest value, so the range has to start at 0 for 0
    // to read as automatic. axesDialog stores that 0 as "auto".
    t.step->setRange(0, 1e9);
    t.step->setDecimals(4);
    t.step->setSpecialValueText(tr("automatic"));
    t.minor = dialogWidgets::named(new numberSpin<QSpinBox>(page), axisName("minorTics", prefix).constData());
    t.minor->setRange(0, 100);
    t.minor->setSpecialValueText(tr("automatic"));
    t.format = dialogWidgets::named(new QComboBox(page), axisName("format", prefix).constData());
    t.format->setEditable(true);
    // The data is the word the option stores, the label only its translation. This item must stay
    // first: formatOf treats index 0 with its text unchanged as automatic.
    t.format->addItem(tr("automatic"), QString("auto"));
    // The formats are suggestions. The combo is editable, and another format can be typed.
    for (const char *f : {"%g", "%.1f", "%.2f", "10^{%L}"})
        t.format->addItem(QString::fromLatin1(f), QString::fromLatin1(f));
    form->addRow(dialogWidgets::buddyLabel(tr("Ma&jor tick step:"), t.step,
                                           axisName("ticStepLabel", prefix).constData(), page),
                 t.step);
    form->addRow(dialogWidgets::buddyLabel(tr("Minor inter&vals per step:"), t.minor,
                                           axisName("minorTicsLabel", prefix).constData(), page),
                 t.minor);
    form->addRow(dialogWidgets::buddyLabel(tr("Number &format:"), t.format, axisName("formatLabel", prefix).constData(),
                                           page),
                 t.format);
}

// Adds a date format and a rotation to the page whose form it is given. The two combos differ in
// kind: the format may be typed freely, the rotation is picked from the list.
void axesDialogData::addDateRows(QFormLayout *form)
{
    QWidget *page = form->parentWidget();
    dateFormatX = dialogWidgets::named(new QComboBox(page), "dateFormatX");
    dateFormatX->setEditable(true);
    // First for the same reason as in the number formats, since formatOf reads this combo too.
    dateFormatX->addItem(tr("automatic"), QString("auto"));
    for (const char *f : {"%H:%M", "%d.%m.", "%d.%m. %H:%M", "%Y-%m-%d", "%b %Y", "%Y"})
        dateFormatX->addItem(QString::fromLatin1(f), QString::fromLatin1(f));
    dateFormatX->setToolTip(tr("For an X axis of dates and times"));
    rotateX = dialogWidgets::named(new QComboBox(page), "rotateX");
    // The label carries a degree sign, the data the bare number that is stored. With 0 first, an
    // unknown stored rotation shows as 0.
    for (const char *degrees : {"0", "45", "90"})
        rotateX->addItem(tr("%1\u00b0").arg(QString::fromLatin1(degrees)), QString::fromLatin1(degrees));
    form->addRow(dialogWidgets::buddyLabel(tr("D&ate format:"), dateFormatX, "dateFormatXLabel", page), dateFormatX);
    form->addRow(dialogWidgets::buddyLabel(tr("Rotate tick labels b&y:"), rotateX, "rotateXLabel", page), rotateX);
}

void axesDialogData::addY2Rows(QFormLayout *form)
{
    QWidget *page = form->parentWidget();
    // Makes one bound of the range. The validator is a child of its line edit, so it goes when the
    // edit goes.
    auto bound = [page](const char *objectName) {
        auto *edit = dialogWidgets::named(new QLineEdit(page), objectName);
        auto *validator = new QDoubleValidator(edit);
        // The C locale makes the decimal separator a point whatever the user's language, so 0.5 is
        // typed the same everywhere. Text the validator lets stand half finished is judged again
        // by boundOf.
        validator->setLocale(QLocale::c());
        edit->setValidator(validator);
        edit->setPlaceholderText(tr("automatic"));
        return edit;
    };
    y2Low = bound("y2Low");
    y2High = bound("y2High");
    // A free text with no validator; axesDialog passes it on without trimming.
    y2Label = dialogWidgets::named(new QLineEdit(page), "y2Label");
    form->addRow(dialogWidgets::buddyLabel(tr("Range st&art:"), y2Low, "y2LowLabel", page), y2Low);
    form->addRow(dialogWidgets::buddyLabel(tr("Range end (ma&x):"), y2High, "y2HighLabel", page), y2High);
    form->addRow(dialogWidgets::buddyLabel(tr("&Y2 label:"), y2Label, "y2LabelLabel", page), y2Label);
    form->addRow(dialogWidgets::named(new QLabel(tr("Shown once a curve uses Y2 (Options, Curves)."), page), "y2Note"));
}

// Radio buttons with the same parent exclude one another. Having the group box as parent keeps the
// grid's choice independent of the surface's choice further down.
QGroupBox *axesDialogData::makeGridGroup()
{
    auto *gridGroup = dialogWidgets::named(new QGroupBox(tr("Grid"), this), "gridGroup");
    auto *gridRow = new QHBoxLayout(gridGroup);
    gridNone = dialogWidgets::named(new QRadioButton(tr("&None"), gridGroup), "gridNoneRadio");
    gridMajor = dialogWidgets::named(new QRadioButton(tr("&Major"), gridGroup), "gridMajorRadio");
    gridMinor = dialogWidgets::named(new QRadioButton(tr("Major and mino&r"), gridGroup), "gridMinorRadio");
    for (QRadioButton *radio : {gridNone, gridMajor, gridMinor})
        gridRow->addWidget(radio);
    return gridGroup;
}

QGroupBox *axesDialogData::makeKeyGroup()
{
    auto *keyGroup = dialogWidgets::named(new QGroupBox(tr("Key"), this), "keyGroup");
    auto *keyForm = new QFormLayout(keyGroup);
    keyShown = dialogWidgets::named(new QCheckBox(tr("Show the &key"), keyGroup), "keyShownCheck");
    keyPlace = dialogWidgets::named(new QComboBox(keyGroup), "keyPlaceCombo");
    // The words are what the key place option stores. The first entry doubles as the fallback,
    // because showOptions selects index 0 when it does not find the stored word.
    const std::pair<QString, const char *> places[] = {
        {tr("Top right"), "topRight"},
        {tr("Top left"), "topLeft"},
        {tr("Bottom left"), "bottomLeft"},
        {tr("Bottom right"), "bottomRight"},
        {tr("Outside on the right"), "outsideRight"},
        {tr("Below"), "below"},
    };
    for (const auto &[text, word] : places)
        keyPlace->addItem(text, QString::fromLatin1(word));
    // The place and the box follow the state of the check box above them; axesDialog makes those
    // connections.
    keyBox = dialogWidgets::named(new QCheckBox(tr("Box around i&t"), keyGroup), "keyBoxCheck");
    keyForm->addRow(keyShown);
    keyForm->addRow(dialogWidgets::buddyLabel(tr("&Place:"), keyPlace, "keyPlaceLabel", keyGroup), keyPlace);
    keyForm->addRow(keyBox);
    return keyGroup;
}

QGroupBox *axesDialogData::makeFunctionGroup()
{
    auto *functionGroup = dialogWidgets::named(new QGroupBox(tr("Functions"), this), "functionGroup");
    auto *functionForm = new QFormLayout(functionGroup);
    // Both fields take their limits from the option table, so a change of range there reaches the
    // dialog without a change here.
    samples = numberField<QSpinBox>("samplesSpin", "samples", functionGroup);
    isosamples = numberField<QSpinBox>("isosamplesSpin", "isosamples", functionGroup);
    functionForm->addRow(dialogWidgets::buddyLabel(tr("&Samples:"), samples, "samplesLabel", functionGroup), samples);
    functionForm->addRow(dialogWidgets::buddyLabel(tr("&Isosamples (3D):"), isosamples, "isosamplesLabel",
                                                   functionGroup),
                         isosamples);
    return functionGroup;
}

QGroupBox *axesDialogData::makeSurfaceGroup()
{
    auto *surfaceGroup = dialogWidgets::named(new QGroupBox(tr("3D surfaces"), this), "surfaceGroup");
    auto *surfaceGrid = new QGridLayout(surfaceGroup);
    wireframe = dialogWidgets::named(new QRadioButton(tr("&Wireframe"), surfaceGroup), "wireframeRadio");
    hiddenLines = dialogWidgets::named(new QRadioButton(tr("&Hidden lines"), surfaceGroup), "hiddenLinesRadio");
    colourMap = dialogWidgets::named(new QRadioButton(tr("Colo&ur map (pm3d)"), surfaceGroup), "colourMapRadio");
    // A check box, so it does not join the exclusion among the three radio buttons beside it. It
    // can be set whichever surface is chosen.
    colourBox = dialogWidgets::named(new QCheckBox(tr("Co&lour box"), surfaceGroup), "colourBoxCheck");
    surfaceGrid->addWidget(wireframe, 0, 0);
    surfaceGrid->addWidget(hiddenLines, 0, 1);
    surfaceGrid->addWidget(colourMap, 0, 2);
    // Row 1, column 2 puts the colour box right below the colour map it goes with.
    surfaceGrid->addWidget(colourBox, 1, 2);
    return surfaceGroup;
}

// Keeps pointers to the two buttons in the public members and hands back the box around them for
// the constructor to place last.
QDialogButtonBox *axesDialogData::makeButtons()
{
    const dialogWidgets::buttonRow buttons = dialogWidgets::okCancel(this, tr("&OK"), tr("&Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    return buttons.box;
}
