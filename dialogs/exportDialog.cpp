// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportDialog.h"

#include "exportComposer.h"
#include "exportSettings.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The units' names of exportFormat, for the translation.
[[maybe_unused]] const char *const unitNames[] = {QT_TRANSLATE_NOOP("exportDialog", "pixels"),
                                                  QT_TRANSLATE_NOOP("exportDialog", "mm"),
                                                  QT_TRANSLATE_NOOP("exportDialog", "cm"),
                                                  QT_TRANSLATE_NOOP("exportDialog", "in")};

} // namespace

// Asks for the file, format, size and resolution of an export, and keeps the file name and the
// format box in step. A known extension selects its format through fileEdited; a chosen format
// rewrites the extension and refills the units through formatChosen, which goes on to unitChosen
// and checkInput. shownUnit records the unit the size boxes are in, which may lag behind the unit
// box until showUnit converts them. request gives the finished answer, while remember stores the
// raw one for the next dialog.
exportDialog::exportDialog(const QStringList &formats, QWidget *parent) : exportDialogData(parent)
{
    setWindowTitle(tr("Export Plot"));
    // Goes through the table of formats and not the argument, so the box keeps the table's order
    // and holds only names that byName can find.
    for (const exportFormat::row &row : exportFormat::rows())
        if (formats.contains(QString::fromUtf8(row.name)))
            formatBox->addItem(QString::fromUtf8(row.name));

    const exportRequest last = exportSettings::read();
    resolutionBox->setCurrentText(QString::number(last.dpi));
    fontSizeBox->setValue(last.fontPoints);
    // A remembered format that is not offered now gives -1, which becomes the first entry.
    const int format = formatBox->findText(QString::fromStdString(last.format));
    formatBox->setCurrentIndex(std::max(format, 0));
    showUnit(unit(), 0, 0);
    const int unitIndex = unitBox->findData(int(last.unit));
    // The remembered size is taken up only if the format offers its unit. The unit is chosen
    // first, because showUnit converts to the unit in the box; with both the same, the size stays
    // as stored.
    if (unitIndex >= 0 && exportSettings::holdsSize()) {
        unitBox->setCurrentIndex(unitIndex);
        showUnit(last.unit, last.width, last.height);
    }
    fileEdit->setText(QString::fromStdString(last.file));
    fileEdit->selectAll();
    fileEdit->setFocus();
    exportDialog::checkInput();
}

// Falls back to the first row when the box names no format, so the table must not be empty.
const exportFormat::row &exportDialog::format() const
{
    const exportFormat::row *row = exportFormat::byName(formatBox->currentText().toStdString());
    return row ? *row : exportFormat::rows().front();
}

exportUnit exportDialog::unit() const
{
    return unitBox->count() > 0 ? exportUnit(unitBox->currentData().toInt()) : shownUnit;
}

void exportDialog::browse()
{
    QString filters;
    for (int i = 0; i < formatBox->count(); ++i) {
        const exportFormat::row *row = exportFormat::byName(formatBox->itemText(i).toStdString());
        filters += (filters.isEmpty() ? "" : ";;") + tr("%1 files (*.%2)").arg(row->name, row->extension);
    }
    // Must read exactly like its entry in filters for the chooser to open on it. Afterwards the
    // format is taken from the name's extension, not from the filter.
    QString chosenFilter = tr("%1 files (*.%2)").arg(format().name, format().extension);
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Export Plot"), withExtension(fileEdit->text()), filters, &chosenFilter);
    if (name.isEmpty())
        return;
    // Kept as an absolute path to compare with request().file. If the name or its extension
    // changes later, the two differ and accept asks again.
    confirmed = QFileInfo(name).absoluteFilePath();
    fileEdit->setText(name);
    fileEdited(name);
}

// An unknown extension, or one whose format is not offered, leaves the format as it is, so
// half-typed names do no harm to the choice.
void exportDialog::fileEdited(const QString &text)
{
    const exportFormat::row *row = exportFormat::byFileName(text.toStdString());
    if (!row)
        return;
    const int index = formatBox->findText(QString::fromUtf8(row->name));
    if (index >= 0 && index != formatBox->currentIndex())
        formatBox->setCurrentIndex(index);
}

void exportDialog::formatChosen(int)
{
    const exportFormat::row &row = format();
    {
        // Clearing and refilling would report passing units; unitChosen is called once at the end
        // instead, with the box complete.
        const QSignalBlocker quiet(unitBox);
        unitBox->clear();
        for (exportUnit u : row.units)
            unitBox->addItem(tr(exportFormat::unitOf(u).name), int(u));
        unitBox->setCurrentIndex(std::max(unitBox->findData(int(shownUnit)), 0));
    }
    // Both pointers lead into the table of formats, so comparing addresses tells whether the name
    // already fits. A fitting name is left alone, which also keeps a change that began in
    // fileEdited from rewriting the text being typed.
    if (!fileEdit->text().isEmpty() && exportFormat::byFileName(fileEdit->text().toStdString()) != &row)
        fileEdit->setText(withExtension(fileEdit->text()));
    unitChosen(unitBox->currentIndex());
}

void exportDialog::unitChosen(int)
{
    // The boxes still hold numbers in shownUnit here. If the new format has that unit too, the
    // size is left as it is.
    if (unit() != shownUnit)
        showUnit(shownUnit, widthBox->value(), heightBox->value());
    // A size in pixels needs no resolution. The box is switched before checkInput, which goes by
    // whether it is enabled.
    const bool resolution = format().hasResolution && unit() != exportUnit::pixels;
    resolutionBox->setEnabled(resolution);
    resolutionLabel->setEnabled(resolution);
    checkInput();
}

// Shows a size given in unit `from` in the unit chosen now: a length
// converts, pixels and lengths start from the new unit's defaults.
void exportDialog::showUnit(exportUnit from, double width, double height)
{
    const exportFormat::unitRow &to = exportFormat::unitOf(unit());
    const exportFormat::unitRow &was = exportFormat::unitOf(from);
    // perInch is how many of the unit make an inch: 5.08 at 2.54 to the inch becomes 2 at 1 to the
    // inch.
    if (to.perInch > 0 && was.perInch > 0) {
        width *= to.perInch / was.perInch;
        height *= to.perInch / was.perInch;
    } else if (to.unit != was.unit || width <= 0) {
        width = to.defaultWidth;
        height = to.defaultHeight;
    }
    for (QDoubleSpinBox *box : {widthBox, heightBox}) {
        // Decimals and range come before the values, which a spin box rounds and clamps to the
        // limits it has at that moment.
        box->setDecimals(to.decimals);
        box->setRange(to.smallest, to.largest);
    }
    widthBox->setValue(width);
    heightBox->setValue(height);
    shownUnit = to.unit;
}

QString exportDialog::withExtension(const QString &file) const
{
    if (file.isEmpty())
        return file;
    const QString extension = QString::fromUtf8(format().extension);
    // Only a known extension is replaced; another ending counts as part of the name, so with svg
    // chosen fig.v2 becomes fig.v2.svg if v2 is no format's extension.
    if (exportFormat::byFileName(file.toStdString())) {
        const qsizetype dot = file.lastIndexOf('.');
        return file.left(dot + 1) + extension;
    }
    return file + "." + extension;
}

void exportDialog::checkInput()
{
    int position = 0;
    QString dpi = resolutionBox->currentText();
    // A resolution that is switched off cannot hold up the export.
    const bool resolutionFits =
        !resolutionBox->isEnabled() || resolutionBox->validator()->validate(dpi, position) == QValidator::Acceptable;
    bool sizeFits =
        widthBox->hasAcceptableInput() && heightBox->hasAcceptableInput() && fontSizeBox->hasAcceptableInput();
    QString problem;
    // A length at a resolution may still come to more pixels than a figure has.
    if (resolutionBox->isEnabled() && resolutionFits && sizeFits) {
        // Only the first side that is too large is reported, width before height.
        for (const QDoubleSpinBox *box : {widthBox, heightBox}) {
            const int pixels = exportComposer::pixels(box->value(), unit(), dpi.toInt());
            if (pixels > exportFormat::largestPixels && problem.isEmpty())
                problem = tr("At %1 dpi, %2 %3 are %4 pixels: a side of a figure has at most %5.")
                              .arg(dpi, box->text(), tr(exportFormat::unitOf(unit()).name), locale().toString(pixels),
                                   locale().toString(int(exportFormat::largestPixels)));
        }
        sizeFits = problem.isEmpty();
    }
    problemLabel->setText(problem);
    problemLabel->setVisible(!problem.isEmpty());
    exportButton->setEnabled(!fileEdit->text().trimmed().isEmpty() && resolutionFits && sizeFits);
}

exportRequest exportDialog::request() const
{
    exportRequest r;
    QString file = fileEdit->text();
    // Unlike withExtension, this keeps any ending that was typed, known or not, and completes only
    // a name without one.
    if (QFileInfo(file).suffix().isEmpty())
        file = withExtension(file);
    // A typed ~/ is the home folder, as in a shell and in Qt's own choosers.
    if (file.startsWith(QLatin1String("~/")))
        file.replace(0, 1, QDir::homePath());
    // Comes after the ~ is replaced, since a path that starts with ~ counts as relative and would
    // be put under the current folder.
    r.file = QDir::current().absoluteFilePath(file).toStdString();
    r.format = format().name;
    r.unit = unit();
    r.width = widthBox->value();
    r.height = heightBox->value();
    if (resolutionBox->isEnabled())
        r.dpi = resolutionBox->currentText().toInt();
    r.fontPoints = fontSizeBox->value();
    return r;
}

void exportDialog::accept()
{
    // accept can be reached without the button, so the verdict of checkInput is asked for here as
    // well.
    if (!exportButton->isEnabled())
        return;
    const QString target = QString::fromStdString(request().file);
    // Any answer but Yes returns to the dialog with nothing remembered.
    if (QFileInfo::exists(target) && target != confirmed) {
        const auto answer = QMessageBox::question(this, tr("Export Plot"),
                                                  tr("%1 already exists.\nDo you want to replace it?").arg(target));
        if (answer != QMessageBox::Yes)
            return;
    }
    remember();
    exportDialogData::accept();
}

// Stores the file as typed, not request's absolute path, and the resolution even while its box is
// off, so that an export in pixels does not lose it.
void exportDialog::remember() const
{
    exportRequest answers;
    answers.file = fileEdit->text().toStdString();
    answers.format = formatBox->currentText().toStdString();
    answers.unit = unit();
    answers.width = widthBox->value();
    answers.height = heightBox->value();
    answers.dpi = resolutionBox->currentText().toInt();
    answers.fontPoints = fontSizeBox->value();
    exportSettings::write(answers);
}
