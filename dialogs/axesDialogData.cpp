#include "axesDialogData.h"

#include "axesOptionTable.h"
#include "dialogWidgets.h"
#include "numberSpin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A number field whose limits are its option's.
template <class Spin>
Spin *numberField(const char *name, const char *key, QWidget *parent)
{
    auto *spin = dialogWidgets::named(new numberSpin<Spin>(parent), name);
    const axesOptionTable::number &limits = *axesOptionTable::find(key)->numeric;
    spin->setRange(limits.low, limits.high);
    return spin;
}

} // namespace

axesDialogData::axesDialogData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("axesDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *logGroup = dialogWidgets::named(new QGroupBox(tr("Log scale"), this), "logScaleGroup");
    auto *logGrid = new QGridLayout(logGroup);
    const struct {
        logAxis &axis;
        QString check;
        QString base;
        const char *checkName;
        const char *baseName;
        const char *key;
    } axes[] = {
        {logX, tr("&X axis"), tr("&base:"), "logXCheck", "logXBase", "logscaleX"},
        {logY, tr("&Y axis"), tr("b&ase:"), "logYCheck", "logYBase", "logscaleY"},
        {logZ, tr("&Z axis"), tr("bas&e:"), "logZCheck", "logZBase", "logscaleZ"},
    };
    int row = 0;
    for (const auto &a : axes) {
        a.axis.logarithmic = dialogWidgets::named(new QCheckBox(a.check, logGroup), a.checkName);
        a.axis.base = numberField<QDoubleSpinBox>(a.baseName, a.key, logGroup);
        a.axis.base->setDecimals(2);
        logGrid->addWidget(a.axis.logarithmic, row, 0);
        logGrid->addWidget(dialogWidgets::buddyLabel(a.base, a.axis.base, a.baseName + QByteArray("Label"), logGroup), row, 1);
        logGrid->addWidget(a.axis.base, row, 2);
        ++row;
    }
    layout->addWidget(logGroup);

    auto *gridGroup = dialogWidgets::named(new QGroupBox(tr("Grid"), this), "gridGroup");
    auto *gridRow = new QHBoxLayout(gridGroup);
    gridNone = dialogWidgets::named(new QRadioButton(tr("&None"), gridGroup), "gridNoneRadio");
    gridMajor = dialogWidgets::named(new QRadioButton(tr("&Major"), gridGroup), "gridMajorRadio");
    gridMinor = dialogWidgets::named(new QRadioButton(tr("Major and mino&r"), gridGroup), "gridMinorRadio");
    for (QRadioButton *radio : {gridNone, gridMajor, gridMinor})
        gridRow->addWidget(radio);
    layout->addWidget(gridGroup);

    auto *keyGroup = dialogWidgets::named(new QGroupBox(tr("Key"), this), "keyGroup");
    auto *keyForm = new QFormLayout(keyGroup);
    keyShown = dialogWidgets::named(new QCheckBox(tr("Show the &key"), keyGroup), "keyShownCheck");
    keyPlace = dialogWidgets::named(new QComboBox(keyGroup), "keyPlaceCombo");
    const std::pair<QString, const char *> places[] = {
        {tr("Top right"), "topRight"},       {tr("Top left"), "topLeft"},
        {tr("Bottom left"), "bottomLeft"},   {tr("Bottom right"), "bottomRight"},
        {tr("Outside on the right"), "outsideRight"}, {tr("Below"), "below"},
    };
    for (const auto &[text, word] : places)
        keyPlace->addItem(text, QString::fromLatin1(word));
    keyBox = dialogWidgets::named(new QCheckBox(tr("Box around i&t"), keyGroup), "keyBoxCheck");
    keyForm->addRow(keyShown);
    keyForm->addRow(dialogWidgets::buddyLabel(tr("&Place:"), keyPlace, "keyPlaceLabel", keyGroup), keyPlace);
    keyForm->addRow(keyBox);
    layout->addWidget(keyGroup);

    auto *functionGroup = dialogWidgets::named(new QGroupBox(tr("Functions"), this), "functionGroup");
    auto *functionForm = new QFormLayout(functionGroup);
    samples = numberField<QSpinBox>("samplesSpin", "samples", functionGroup);
    isosamples = numberField<QSpinBox>("isosamplesSpin", "isosamples", functionGroup);
    functionForm->addRow(dialogWidgets::buddyLabel(tr("&Samples:"), samples, "samplesLabel", functionGroup), samples);
    functionForm->addRow(dialogWidgets::buddyLabel(tr("&Isosamples (3D):"), isosamples, "isosamplesLabel", functionGroup),
                         isosamples);
    layout->addWidget(functionGroup);

    auto *surfaceGroup = dialogWidgets::named(new QGroupBox(tr("3D surfaces"), this), "surfaceGroup");
    auto *surfaceGrid = new QGridLayout(surfaceGroup);
    wireframe = dialogWidgets::named(new QRadioButton(tr("&Wireframe"), surfaceGroup), "wireframeRadio");
    hiddenLines = dialogWidgets::named(new QRadioButton(tr("&Hidden lines"), surfaceGroup), "hiddenLinesRadio");
    colourMap = dialogWidgets::named(new QRadioButton(tr("Colo&ur map (pm3d)"), surfaceGroup), "colourMapRadio");
    colourBox = dialogWidgets::named(new QCheckBox(tr("Co&lour box"), surfaceGroup), "colourBoxCheck");
    surfaceGrid->addWidget(wireframe, 0, 0);
    surfaceGrid->addWidget(hiddenLines, 0, 1);
    surfaceGrid->addWidget(colourMap, 0, 2);
    surfaceGrid->addWidget(colourBox, 1, 2);
    layout->addWidget(surfaceGroup);

    auto *widthRow = new QFormLayout;
    lineWidth = numberField<QDoubleSpinBox>("lineWidthSpin", "lineWidth", this);
    lineWidth->setDecimals(2);
    lineWidth->setSingleStep(0.5);
    widthRow->addRow(dialogWidgets::buddyLabel(tr("Line wi&dth:"), lineWidth, "lineWidthLabel", this), lineWidth);
    layout->addLayout(widthRow);

    auto *buttons = dialogWidgets::named(new QDialogButtonBox(this), "buttonBox");
    okButton = dialogWidgets::named(buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole), "okButton");
    cancelButton = dialogWidgets::named(buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole), "cancelButton");
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
