// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitWindow.h"

#include "columnWords.h"
#include "commandComposer.h"
#include "dataFilePlan.h"
#include "dialogWidgets.h"
#include "fitBounds.h"
#include "fitComposer.h"
#include "fitCurves.h"
#include "fitFigureChoices.h"
#include "fitModel.h"
#include "gnuplotString.h"
#include "messageConsole.h"
#include "numberText.h"
#include "sideWindowPlacement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// The common models, in gnuplot's syntax; %1 is the form's X variable.
struct preset {
    // Written in English and marked for the translators; the text is looked up with tr() when
    // buildChoices() fills the menu.
    const char *name;
    const char *model;
};

// The context string has to match the class whose tr() shows the names, or the translations are
// not found. The models carry %1 rather than x because the form may name its variable otherwise:
// with t, the first entry becomes "m*t + q".
const preset presets[] = {
    {QT_TRANSLATE_NOOP("fitWindow", "Straight line"), "m*%1 + q"},
    {QT_TRANSLATE_NOOP("fitWindow", "Quadratic"), "a*%1**2 + b*%1 + c"},
    {QT_TRANSLATE_NOOP("fitWindow", "Exponential decay with offset"), "a*exp(-%1/tau) + c"},
    {QT_TRANSLATE_NOOP("fitWindow", "Power law"), "a*%1**k"},
    {QT_TRANSLATE_NOOP("fitWindow", "Gaussian"), "a*exp(-(%1-mu)**2/(2*sigma**2))"},
    {QT_TRANSLATE_NOOP("fitWindow", "Lorentzian"), "a/(1 + ((%1-c)/w)**2)"},
    {QT_TRANSLATE_NOOP("fitWindow", "Sine"), "a*sin(w*%1 + phi)"},
    {QT_TRANSLATE_NOOP("fitWindow", "Logistic"), "L/(1 + exp(-k*(%1-c)))"},
};

// The order is that of the header labels in buildTable(), so a column added here needs its label
// at the same place there. The last entry is no column but their number, which sizes the table.
enum column {
    nameColumn,
    startColumn,
    fixedColumn,
    sharedColumn,
    lowColumn,
    highColumn,
    fittedColumn,
    errorColumn,
    relativeColumn,
    intervalColumn,
    columns
};

// A sum of squares that falls by more than this part in a second fit from
// the result was not at a minimum.
constexpr double noticeableFall = 1e-6;

QString xOf(const plotSettings &form)
{
    return form.xVariableName.empty() ? QStringLiteral("x") : QString::fromStdString(form.xVariableName);
}

// A start value as typed: a point or a comma is the decimal sign.
std::optional<double> startNumber(const QString &text)
{
    bool ok = false;
    // Commas become points before the C locale reads the text, so "1,5" is 1.5 and "1,000" is 1,
    // not a thousand. "1.234,5" turns into two points and is no number. Empty text and infinities
    // or NaN give no value, which callers take as "nothing usable typed".
    const double value = QLocale::c().toDouble(QString(text).trimmed().replace(',', '.'), &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Down and Up in a start value's editor take the value and go on to the
// next row's start, so that starts are typed one after the other.
class startEditing : public QStyledItemDelegate
{
public:
    explicit startEditing(QTableWidget *table) : QStyledItemDelegate(table), table(table) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                auto *editor = static_cast<QWidget *>(watched);
                // The target is worked out before the editor is closed. On the first row Up gives
                // -1 and on the last row Down gives the row count; both are caught below, so the
                // value is still taken but the current cell stays put.
                const int row = table->currentRow() + (key == Qt::Key_Down ? 1 : -1);
                const int column = table->currentColumn();
                // Commit comes before close: closing ends the editor, and its text would be lost
                // if it had not been handed to the table first.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
                if (row >= 0 && row < table->rowCount())
                    table->setCurrentCell(row, column);
                // The key counts as dealt with here, so neither the line edit nor the base
                // delegate acts on it a second time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    QTableWidget *table;
};

// The lines of steps without what they say.
composition linesOf(const composition &steps)
{
    composition lines;
    // Commands that gnuplot has to run are held as composedLine; other kinds of step are left out.
    // The second fit in finished() uses this to repeat the setup without repeating its remarks.
    for (const composition::step &step : steps.steps)
        if (std::holds_alternative<composedLine>(step))
            lines.steps.push_back(step);
    return lines;
}

// The data box's entries of the curves added beside the form's start here.
constexpr int addedCurve = 1000;
// The entry that fits several of the others at once.
constexpr int severalCurves = -2;

QTableWidgetItem *readOnly(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Just the edit flag is cleared, so the cell can still be selected and copied from. The check
    // box cells in fillTable() start from this too and add the checkable flag.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The window is modeless, so the form stays usable while a fit runs. The widgets exist once the
// constructor returns, but the data box is filled by showFor(), which has to run before a fit can
// find its data.
fitWindow::fitWindow(gnuBridge *bridge, messageConsole *console, fitState &kept, QWidget *parent)
    : QDialog(parent), bridge(bridge), console(console), kept(kept)
{
    setObjectName("fitWindow");
    setWindowTitle(tr("Fit"));
    setModal(false);
    build();
}

fitWindow::~fitWindow()
{
    // An editor still open commits as the window goes, when the form that
    // keeps the starts may be gone already.
    disconnect(table, nullptr, this, nullptr);
}

// The order matters in two places: the table must exist before the label that takes it as buddy,
// and connectWidgets() comes last, so that filling the boxes here does not set off slots that use
// widgets still to be made.
void fitWindow::build()
{
    buildTable();
    progressLabel = dialogWidgets::named(new QLabel, "fitProgressLabel");
    progressLabel->setWordWrap(true);
    resultView = dialogWidgets::named(new QPlainTextEdit, "fitResultView");
    resultView->setReadOnly(true);
    resultView->setMaximumBlockCount(200);

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(buildChoices());
    whole->addWidget(dialogWidgets::buddyLabel(tr("&Parameters"), table, "fitParametersLabel"));
    whole->addWidget(table, 1);
    whole->addWidget(progressLabel);
    whole->addWidget(resultView);
    figureChoices = new fitFigureChoices(kept, this);
    whole->addWidget(figureChoices);
    whole->addLayout(buildButtons());
    connectWidgets();
}

QLayout *fitWindow::buildChoices()
{
    modelEdit = dialogWidgets::named(new QLineEdit, "fitModelEdit");
    modelEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    presetsButton = dialogWidgets::named(new QPushButton(tr("P&resets")), "fitPresetsButton");
    // In a dialog a push button is auto-default unless told otherwise, and Enter would then press
    // it when it has the focus. Enter is meant for the Fit button.
    presetsButton->setAutoDefault(false);
    auto *presetMenu = new QMenu(presetsButton);
    presetMenu->setObjectName("fitPresetsMenu");
    for (const preset &p : presets) {
        QAction *item = presetMenu->addAction(tr(p.name));
        connect(item, &QAction::triggered, this, [this, p] {
            // The variable's name is read when the entry is chosen, not when the menu is built, so
            // a change of the form's Variable X is followed. setText() does not emit textEdited,
            // hence the direct call of modelEdited() to rebuild the parameter rows.
            modelEdit->setText(QString::fromLatin1(p.model).replace("%1", xOf(form)));
            modelEdited();
        });
    }
    presetsButton->setMenu(presetMenu);
    auto *modelRow = new QHBoxLayout;
    modelRow->addWidget(modelEdit, 1);
    modelRow->addWidget(presetsButton);

    xVariableLabel = dialogWidgets::named(new QLabel, "fitXVariableLabel");
    dataBox = dialogWidgets::named(new QComboBox, "fitDataBox");
    errorBox = dialogWidgets::named(new QComboBox, "fitErrorBox");
    weightsBox = dialogWidgets::named(new QComboBox, "fitWeightsBox");
    // The word stored beside each text is what is kept and compared, so that neither the saved
    // state nor the checks in runFit() depend on the language of the window.
    weightsBox->addItem(tr("None"), QString(fitState::weightWords[0]));
    weightsBox->addItem(tr("Error column as σ"), QString(fitState::weightWords[1]));
    weightsBox->addItem(tr("Poisson (σ = √y)"), QString(fitState::weightWords[2]));
    rangeStartEdit = dialogWidgets::named(new QLineEdit, "fitRangeStartEdit");
    rangeEndEdit = dialogWidgets::named(new QLineEdit, "fitRangeEndEdit");
    rangeStartEdit->setPlaceholderText(tr("all"));
    rangeEndEdit->setPlaceholderText(tr("all"));
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rangeStartEdit);
    rangeRow->addWidget(dialogWidgets::named(new QLabel(tr("to")), "fitRangeToLabel"));
    rangeRow->addWidget(rangeEndEdit);

    auto *choices = new QFormLayout;
    choices->addRow(dialogWidgets::buddyLabel(tr("&Model:"), modelEdit, "fitModelLabel"), modelRow);
    choices->addRow(dialogWidgets::named(new QLabel(tr("X variable:")), "fitXVariableTitle"), xVariableLabel);
    choices->addRow(dialogWidgets::buddyLabel(tr("&Data:"), dataBox, "fitDataLabel"), dataBox);
    choices->addRow(dialogWidgets::buddyLabel(tr("&Error column:"), errorBox, "fitErrorLabel"), errorBox);
    choices->addRow(dialogWidgets::buddyLabel(tr("&Weights:"), weightsBox, "fitWeightsLabel"), weightsBox);
    choices->addRow(dialogWidgets::buddyLabel(tr("X ran&ge:"), rangeStartEdit, "fitRangeLabel"), rangeRow);
    return choices;
}

// The table starts without rows; fillTable() makes them from the model's parameters. Key presses,
// double clicks and the edit key open an editor on cells that allow it, which are the start and
// the two bounds.
void fitWindow::buildTable()
{
    table = dialogWidgets::named(new QTableWidget(0, columns), "fitParameterTable");
    table->setHorizontalHeaderLabels({tr("Name"), tr("Start"), tr("Fixed"), tr("Shared"), tr("Lower bound"),
                                      tr("Upper bound"), tr("Fitted"), tr("Standard error"), tr("Relative error"),
                                      tr("95 % interval")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    table->installEventFilter(this);
    // A view does not take ownership of a column's delegate, so each one is given the table as
    // parent and goes with it. The bounds get the same Up and Down keys as the starts.
    for (const int column : {int(startColumn), int(lowColumn), int(highColumn)})
        table->setItemDelegateForColumn(column, new startEditing(table));
}

QLayout *fitWindow::buildButtons()
{
    fitButton = dialogWidgets::named(new QPushButton(tr("F&it")), "fitButton");
    stopButton = dialogWidgets::named(new QPushButton(tr("&Stop")), "fitStopButton");
    correlationsButton = dialogWidgets::named(new QPushButton(tr("C&orrelations")), "fitCorrelationsButton");
    useButton = dialogWidgets::named(new QPushButton(tr("&Use in Plot")), "fitUseButton");
    auto *closeButton = dialogWidgets::named(new QPushButton(tr("&Close")), "fitCloseButton");
    for (QPushButton *button : {stopButton, correlationsButton, useButton, closeButton})
        button->setAutoDefault(false);
    // As wide as the style makes them where there is room; narrower, down
    // to their texts, beside a form that leaves less.
    for (QPushButton *button : {fitButton, stopButton, correlationsButton, useButton, closeButton}) {
        // The ampersand marks the shortcut and is not drawn, so it is taken out before measuring.
        // With a text 30 wide and a font 16 high the floor is 30 + 2 * 16 = 62; if the style asks
        // for 80, the button may shrink to 62, and if it asks for 50, 50 stands.
        const QFontMetrics metrics = button->fontMetrics();
        const int text = metrics.horizontalAdvance(QString(button->text()).remove('&')) + 2 * metrics.height();
        button->setMinimumWidth(std::min(button->minimumSizeHint().width(), text));
    }
    fitButton->setDefault(true);
    // With neither a fit under way nor a result, there is nothing to stop, show or use. From here
    // on setRunning() decides these states.
    stopButton->setEnabled(false);
    correlationsButton->setEnabled(false);
    useButton->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {fitButton, stopButton, correlationsButton, useButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    return buttons;
}

void fitWindow::connectWidgets()
{
    // textEdited comes from the user's typing and not from setText(), so code that sets the model
    // has to call modelEdited() itself, as the presets, takeKept() and showFor() do.
    connect(modelEdit, &QLineEdit::textEdited, this, &fitWindow::modelEdited);
    connect(dataBox, &QComboBox::currentIndexChanged, this, &fitWindow::dataChosen);
    // activated is sent for a choice made by the user. With currentIndexChanged, refilling or
    // restoring the box from code would also switch the weights.
    connect(errorBox, &QComboBox::activated, this, &fitWindow::errorChosen);
    connect(weightsBox, &QComboBox::currentIndexChanged, this, &fitWindow::keep);
    // textChanged also fires when the code fills the fields. The taking flag is what stops keep()
    // from storing values that are being restored or merely offered.
    for (QLineEdit *edit : {rangeStartEdit, rangeEndEdit})
        connect(edit, &QLineEdit::textChanged, this, &fitWindow::keep);
    connect(fitButton, &QPushButton::clicked, this, &fitWindow::startFit);
    connect(stopButton, &QPushButton::clicked, this, &fitWindow::stop);
    connect(correlationsButton, &QPushButton::clicked, this, &fitWindow::showCorrelations);
    connect(useButton, &QPushButton::clicked, this, &fitWindow::use);
    // The order counts: readTable() brings the cells into rows, sharedChanged() compares the ticks
    // with those rows, and keep() stores what came out. fillTable() blocks this signal, so it runs
    // for edits and not for refills.
    connect(table, &QTableWidget::itemChanged, this, [this] {
        readTable();
        sharedChanged();
        keep();
    });
}

// A table whose current cell is already in the start column is left alone, so coming back to the
// start in row 3 does not jump to row 0. The event is then passed on as usual.
bool fitWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Taking the focus, the table puts the keyboard on the first start.
    if (watched == table && event->type() == QEvent::FocusIn && table->rowCount() > 0 &&
        table->currentColumn() != startColumn)
        table->setCurrentCell(0, startColumn);
    return QDialog::eventFilter(watched, event);
}

// Opens the window for a form: takes a copy of its settings, lists the data that can be fitted,
// restores the kept choices and, when there are none, offers the form's own function and range. It
// may be called again for a window already open.
void fitWindow::showFor(const plotSettings &settings)
{
    // This is a copy, so changes made in the form later are not seen until the next call, except
    // for the X variable's name, which followXVariable() passes on.
    form = settings;
    {
        // Clearing and refilling would otherwise emit currentIndexChanged for passing entries, and
        // dataChosen() would rebuild the rows and overwrite the kept choice.
        const QSignalBlocker quiet(dataBox);
        dataBox->clear();
        // The form's file, one entry a Y column, then each data curve
        // added beside it.
        if (!form.plotFilename.empty() && form.dataLayout.status == dataFileLayout::state::ok) {
            const dataFilePlan plan = dataFilePlan::make(form.dataFile, form.dataLayout, false);
            // The number stored with an entry says what it stands for: from 0 the index of a Y
            // column of the form's file, from addedCurve the index of an added curve, and below 0
            // something that is no single data curve. Without planned Y columns, entry 0 is shown
            // as column 2 against column 1.
            if (plan.ys.empty())
                dataBox->addItem(dataText(form, 2, 1), 0);
            for (std::size_t i = 0; i < plan.ys.size(); ++i)
                dataBox->addItem(dataText(form, plan.ys[i], plan.x), int(i));
        }
        for (std::size_t i = 0; i < form.curves.size(); ++i) {
            const plotSettings curve = curveAsForm(i);
            // A skipped curve does not shift the numbers of the others. If the second of three is
            // unusable, the entries are 1000 and 1002, and subtracting addedCurve still gives the
            // right place in form.curves.
            if (curve.dataLayout.status != dataFileLayout::state::ok)
                continue;
            const dataFilePlan plan = dataFilePlan::make(curve.dataFile, curve.dataLayout, false);
            dataBox->addItem(dataText(curve, plan.ys.empty() ? 2 : plan.ys.front(), plan.x), addedCurve + int(i));
        }
        // The placeholder carries -1, which runFit() turns away. It counts as one entry, so the
        // offer of several curves below needs two real ones.
        if (dataBox->count() == 0)
            dataBox->addItem(tr("No data file in the form"), -1);
        if (dataBox->count() >= 2)
            dataBox->addItem(tr("Several curves..."), severalCurves);
        lastDataIndex = 0;
    }
    takeKept();
    // A first fit offers the form's function and range; after it, what the
    // user chose stands, an empty range too. Opening changes nothing kept.
    if (kept.model.isEmpty() && kept.rangeStart.isEmpty() && kept.rangeEnd.isEmpty() && !running && !polishing &&
        !checking) {
        // While this is set, keep() does nothing, so the offered model and range show up without
        // being stored. startFit() stores them once the user really fits with them.
        taking = true;
        rangeStartEdit->setText(QString::fromStdString(form.xRangeStart));
        rangeEndEdit->setText(QString::fromStdString(form.xRangeEnd));
        // A function in which no parameter is found gives a fit nothing to vary, so the model
        // field is then left empty.
        if (!fitModel::parameters(form.plotFunction, form.xVariableName).empty()) {
            modelEdit->setText(QString::fromStdString(form.plotFunction));
            modelEdited();
        }
        taking = false;
    }
    sideWindowPlacement::showBeside(this, sizeHint());
    raise();
    activateWindow();
    modelEdit->setFocus();
}

// Puts the kept choices back into the widgets. Each step builds on the one before: the data decide
// which error columns are offered, and the remembered rows have to be there before modelEdited()
// makes the table from them.
void fitWindow::takeKept()
{
    // A fit under way keeps the choices it runs with.
    if (running || polishing || checking)
        return;
    taking = true;
    modelEdit->setText(kept.model);
    {
        const QSignalBlocker quiet(dataBox);
        chosenCurves.clear();
        const QStringList entries = kept.data.split(';', Qt::SkipEmptyParts);
        // Entries that the data box does not offer now are dropped. Of "0;1001" with 1001 gone,
        // one curve is left, which is too few for a joint fit, so the box falls back to the first
        // entry, 0.
        for (const QString &entry : entries)
            if (dataBox->findData(entry.toInt()) >= 0)
                chosenCurves.push_back(entry.toInt());
        if (entries.size() > 1 && chosenCurves.size() >= 2)
            choose(dataBox, severalCurves);
        else if (!entries.isEmpty())
            choose(dataBox, entries.front().toInt());
        lastDataIndex = dataBox->currentIndex();
        perCurve.clear();
        for (const QString &name : kept.perCurve.split(';', Qt::SkipEmptyParts))
            perCurve.insert(name.toStdString());
    }
    // The columns must be offered before the kept one is chosen, since choose() leaves the box
    // alone when it does not find the value. An empty kept column reads as 0, which is the entry
    // "none".
    offerErrorColumns();
    choose(errorBox, kept.errorColumn.toInt());
    choose(weightsBox, kept.weights);
    rangeStartEdit->setText(kept.rangeStart);
    rangeEndEdit->setText(kept.rangeEnd);
    takeRows();
    showXVariable();
    figureChoices->takeKept();
    // What was put back stays as it was put.
    modelEdited();
    taking = false;
}

// Rebuilds the remembered rows from four lists separated by semicolons, which keep() and
// keepResult() write: starts as "a=1,5;tau=3", bounds as "a=0:10", fixed names as "a;tau", and
// results as "a=1.5 0.1 1.3 1.7". A parameter found in several lists ends up in one row.
void fitWindow::takeRows()
{
    remembered.clear();
    // The rows and the table are emptied along with the memory. modelEdited() first saves the
    // current rows into remembered, and old ones left here would overwrite what is being restored.
    rows.clear();
    table->setRowCount(0);
    const auto rowOf = [this](const QString &name) -> parameterRow & {
        parameterRow &row = remembered[name.toStdString()];
        row.name = name.toStdString();
        return row;
    };
    for (const QString &entry : kept.starts.split(';', Qt::SkipEmptyParts))
        rowOf(entry.section('=', 0, 0)).start = entry.section('=', 1);
    for (const QString &entry : kept.bounds.split(';', Qt::SkipEmptyParts)) {
        parameterRow &row = rowOf(entry.section('=', 0, 0));
        // Either side of the colon may be empty: "a=:10" is an upper bound alone. The kept numbers
        // have a point and are shown with the locale's decimal sign.
        row.low = shown(entry.section('=', 1).section(':', 0, 0).toStdString());
        row.high = shown(entry.section('=', 1).section(':', 1).toStdString());
    }
    for (const QString &name : kept.fixed.split(';', Qt::SkipEmptyParts))
        rowOf(name).fixed = true;
    lastFitted.clear();
    for (const QString &entry : kept.result.split(';', Qt::SkipEmptyParts)) {
        const QStringList numbers = entry.section('=', 1).split(' ');
        // A result is value, error, low and high, separated by spaces. An entry with another count
        // is passed over, which leaves that row without fitted figures but keeps its start and
        // bounds.
        if (numbers.size() != 4)
            continue;
        fitResult::parameter q;
        q.name = entry.section('=', 0, 0).toStdString();
        q.value = QLocale::c().toDouble(numbers[0]);
        q.error = QLocale::c().toDouble(numbers[1]);
        q.low = QLocale::c().toDouble(numbers[2]);
        q.high = QLocale::c().toDouble(numbers[3]);
        rowOf(entry.section('=', 0, 0)).fitted = q;
        // Besides filling the row, the value becomes the start of a parameter whose start cell is
        // left empty; see starts().
        lastFitted[q.name] = q.value;
    }
}

// A value that the box does not hold changes nothing, so a caller that needs a definite entry has
// to make sure that it was offered.
void fitWindow::choose(QComboBox *box, const QVariant &data)
{
    const int at = box->findData(data);
    if (at >= 0)
        box->setCurrentIndex(at);
}

// The form calls for this when its variable changes while the window is open. The list of
// parameters depends on that name, so the rows are rebuilt and the check of the model against the
// variable is made again. An unchanged name returns early and leaves the table alone.
void fitWindow::followXVariable(const QString &name)
{
    if (form.xVariableName == name.toStdString())
        return;
    form.xVariableName = name.toStdString();
    kept.xVariable = name;
    showXVariable();
    modelEdited();
}

void fitWindow::showXVariable() { xVariableLabel->setText(tr("%1, the form's Variable X").arg(xOf(form))); }

// An empty string means no objection. An empty model is not objected to, so that a window just
// opened does not start with a complaint.
QString fitWindow::xProblem() const
{
    const std::string model = modelEdit->text().trimmed().toStdString();
    if (model.empty() || fitModel::uses(model, form.xVariableName))
        return QString();
    return tr("The model does not use the X variable %1, so there is nothing to fit it against. Write the model "
              "in %1, or set the form's Variable X to the variable that the model uses.")
        .arg(xOf(form));
}

void fitWindow::offerErrorColumns()
{
    // Several curves read the error column of the same number in each;
    // the first one's columns are offered.
    const int chosen = several() ? chosenCurves.front() : dataBox->currentData().toInt();
    const plotSettings file = chosen >= addedCurve ? curveAsForm(std::size_t(chosen - addedCurve)) : form;
    // The choice is read before the box is cleared and looked for again at the end. If the new
    // data have no such column, the box stays on "none", the first entry.
    const QVariant before = errorBox->currentData();
    const QSignalBlocker quiet(errorBox);
    errorBox->clear();
    errorBox->addItem(tr("none"), 0);
    // No data, or several curves without two ticked: there is no file whose columns could be
    // offered, and the indexing below needs a number of 0 or more.
    if (chosen < 0)
        return;
    // The error bars that the curve has in the Curves dialog come first.
    const curveLook *look = chosen >= addedCurve ? &form.curves[std::size_t(chosen - addedCurve)].look
                            : std::size_t(chosen) < form.seriesLooks.size() ? &form.seriesLooks[std::size_t(chosen)]
                                                                            : nullptr;
    // Only error bars taken from a single column give a number that can serve here. The list of
    // looks can be shorter than the number of Y columns, which is why the index is compared with
    // its size above.
    const int own = look && look->yError.what == errorColumns::kind::one ? look->yError.column : 0;
    if (const dataFileLayout::column *c = own > 0 ? file.dataLayout.find(own) : nullptr)
        errorBox->addItem(tr("%1 (the curve's error bars)").arg(columnWords::of(*c)), own);
    // The curve's own column was listed first with its remark and is left out here, so it does not
    // appear twice.
    for (const dataFileLayout::column &c : file.dataLayout.columns)
        if (c.number != own)
            errorBox->addItem(columnWords::of(c), c.number);
    choose(errorBox, before);
}

// Picking an error column switches the weights to it. Going back to "none" drops the weights only
// if they used the column, so Poisson weights stay. keep() is called here as well because the
// weights may not change, and then their own signal does not come.
void fitWindow::errorChosen()
{
    if (errorBox->currentData().toInt() > 0)
        choose(weightsBox, QString(fitState::weightWords[1]));
    else if (weightsBox->currentData().toString() == QLatin1String(fitState::weightWords[1]))
        choose(weightsBox, QString(fitState::weightWords[0]));
    keep();
}

// Lets an added curve pass for the form's main file, so that the same planning and reading code
// serves both. The index must be valid for form.curves; it is not checked here.
plotSettings fitWindow::curveAsForm(std::size_t index) const
{
    const plotCurve &curve = form.curves[index];
    plotSettings s = form;
    // A curve that is not drawn from a file gets an empty name and the flag 0, so it does not
    // inherit the form's file.
    s.plotFilename = curve.kind == plotCurve::source::file ? curve.text : std::string();
    s.plotFileFlag = s.plotFilename.empty() ? 0 : 1;
    s.dataLayout = curve.layout;
    // The reading options start from their defaults, since those of the form's file do not apply
    // to another file. The Y column is set only if the curve names one; otherwise it is left to
    // detection.
    s.dataFile = dataFileOptions();
    s.dataFile.xColumn = curve.xColumn;
    if (curve.yColumn != plotCurve::detected)
        s.dataFile.yColumns = {curve.yColumn};
    return s;
}

QString fitWindow::dataText(const plotSettings &file, int y, int x) const
{
    auto name = [&file](int number) {
        const dataFileLayout::column *c = file.dataLayout.find(number);
        return c ? columnWords::of(*c) : QString::number(number);
    };
    // The three texts are filled in by one arg() call. Chained calls would take a "%2" inside a
    // file name for a place to fill. An X of 0 or less stands for the row number, and a column
    // that the layout does not know is shown by its number.
    return tr("%1: %2 against %3")
        .arg(QString::fromStdString(file.plotFilename), name(y), x > 0 ? name(x) : tr("row number"));
}

// Brings the table in line with the model, the data and the shared ticks. What is typed is read
// and remembered first, so a parameter that vanishes while its name is being edited gets its
// start, bounds and figures back when the name is whole again.
void fitWindow::modelEdited()
{
    readTable();
    for (const parameterRow &row : rows)
        remembered[row.name] = row;
    rows = rowsOfModel();
    fillTable();
    progressLabel->setText(xProblem());
    keep();
}

// Makes one row for a shared parameter and, in a fit of several curves, one row a curve for a
// parameter fitted per curve. A name that differs from its base is what marks a per-curve row for
// the rest of the class.
std::vector<fitWindow::parameterRow> fitWindow::rowsOfModel()
{
    std::vector<parameterRow> now;
    const auto rowOf = [this](const std::string &name, const std::string &base) {
        auto before = remembered.find(name);
        // A parameter fitted per curve anew starts where its shared row was.
        if (before == remembered.end() && name != base)
            before = remembered.find(base);
        parameterRow row = before != remembered.end() ? before->second : parameterRow();
        row.name = name;
        row.base = base;
        // Start and bounds may be borrowed from the shared row, but its fitted figures may not:
        // they belong to another parameter and would be shown as this one's result.
        if (before == remembered.end() || before->second.name != name)
            row.fitted.reset();
        return row;
    };
    for (const std::string &name : fitModel::parameters(modelEdit->text().toStdString(), form.xVariableName)) {
        if (several() && perCurve.count(name) > 0) {
            // The position k in chosenCurves names the row, and runSeveral() reads the curves in
            // that same order, so the two must not be sorted differently.
            for (std::size_t k = 0; k < chosenCurves.size(); ++k)
                now.push_back(rowOf(fitCurves::perCurve(name, k), name));
        } else {
            now.push_back(rowOf(name, name));
        }
    }
    return now;
}

// Both halves are needed: the box can stand on the entry before two curves are ticked, and the
// ticked curves are remembered while a single curve is chosen.
bool fitWindow::several() const { return dataBox->currentData().toInt() == severalCurves && chosenCurves.size() >= 2; }

// Taken from the rows rather than from perCurve, since that set may still hold names that are no
// longer in the model. With two curves a per-curve parameter has two rows, and its base is listed
// once.
std::vector<std::string> fitWindow::perCurveList() const
{
    std::vector<std::string> names;
    for (const parameterRow &row : rows)
        if (row.name != row.base && std::find(names.begin(), names.end(), row.base) == names.end())
            names.push_back(row.base);
    return names;
}

// The entry for several curves opens its dialog and returns without noting the index, so a
// cancelled dialog can go back to the one before. For other entries the rows are rebuilt too,
// because leaving a joint fit merges the per-curve rows.
void fitWindow::dataChosen()
{
    if (dataBox->currentData().toInt() == severalCurves && !taking) {
        chooseCurves();
        return;
    }
    lastDataIndex = dataBox->currentIndex();
    offerErrorColumns();
    modelEdited();
}

// The dialog is opened without waiting for it, so its outcome arrives in the handlers connected
// below, after this method has returned. It deletes itself when closed.
void fitWindow::chooseCurves()
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName("fitCurvesDialog");
    dialog->setWindowTitle(tr("Several Curves"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *list = dialogWidgets::named(new QListWidget, "fitCurvesList");
    for (int i = 0; i < dataBox->count(); ++i) {
        const int entry = dataBox->itemData(i).toInt();
        // Negative entries are the placeholder and the joint fit itself, which cannot be ticked as
        // data.
        if (entry < 0)
            continue;
        auto *item = new QListWidgetItem(dataBox->itemText(i), list);
        item->setData(Qt::UserRole, entry);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool ticked = std::find(chosenCurves.begin(), chosenCurves.end(), entry) != chosenCurves.end();
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("fitCurvesButtons");
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(
        dialogWidgets::buddyLabel(tr("&Tick two or more data curves to fit at once:"), list, "fitCurvesLabel"));
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Wide enough for the entries' whole names.
    list->setMinimumWidth(
        std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24, fontMetrics().averageCharWidth() * 100));
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, list] {
        std::vector<int> ticked;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ticked.push_back(list->item(i)->data(Qt::UserRole).toInt());
        // With fewer than two ticks the dialog stays open and the earlier choice is untouched.
        if (ticked.size() < 2) {
            progressLabel->setText(tr("Tick two or more curves to fit them at once."));
            return;
        }
        // chosenCurves is set before the two refreshes, because both ask several() and would
        // otherwise still see the old choice.
        chosenCurves = ticked;
        lastDataIndex = dataBox->currentIndex();
        dialog->accept();
        offerErrorColumns();
        modelEdited();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::rejected, this, [this] {
        // Nothing chosen: the data stay what they were.
        if (chosenCurves.size() < 2) {
            // The signal is blocked because the rows were not changed while the dialog was open,
            // so returning to the earlier entry needs no rebuild.
            const QSignalBlocker quiet(dataBox);
            dataBox->setCurrentIndex(lastDataIndex);
        }
    });
    dialog->open();
}

// Looks for the row whose tick no longer agrees with its names. Unticking "a" puts it into
// perCurve, and with two curves the rebuild gives it two rows; ticking either of them takes it out
// again and leaves one.
void fitWindow::sharedChanged()
{
    for (int r = 0; r < table->rowCount() && r < int(rows.size()); ++r) {
        const QTableWidgetItem *shared = table->item(r, sharedColumn);
        const parameterRow &row = rows[std::size_t(r)];
        if (!shared || (shared->checkState() == Qt::Checked) == (row.name == row.base))
            continue;
        if (shared->checkState() == Qt::Checked)
            perCurve.erase(row.base);
        else
            perCurve.insert(row.base);
        // The rebuild waits for the event loop. This runs inside the table's itemChanged signal,
        // and fillTable() replaces the very item that is sending it. One changed tick settles the
        // whole parameter, so the search stops there.
        QTimer::singleShot(0, this, &fitWindow::modelEdited);
        return;
    }
}

void fitWindow::fillTable()
{
    // Without the block, the first cell set would call readTable(), which would copy a half-filled
    // table back over the rows.
    const QSignalBlocker quiet(table);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const parameterRow &row = rows[std::size_t(r)];
        table->setItem(r, nameColumn, readOnly(QString::fromStdString(row.name)));
        table->setItem(r, startColumn, new QTableWidgetItem(row.start));
        auto *fixed = readOnly(QString());
        fixed->setFlags(fixed->flags() | Qt::ItemIsUserCheckable);
        fixed->setCheckState(row.fixed ? Qt::Checked : Qt::Unchecked);
        table->setItem(r, fixedColumn, fixed);
        auto *shared = readOnly(QString());
        shared->setFlags(shared->flags() | Qt::ItemIsUserCheckable);
        shared->setCheckState(row.name == row.base ? Qt::Checked : Qt::Unchecked);
        table->setItem(r, sharedColumn, shared);
        table->setItem(r, lowColumn, new QTableWidgetItem(row.low));
        table->setItem(r, highColumn, new QTableWidgetItem(row.high));
        QString value, error, relative, interval;
        if (row.fitted) {
            const fitResult::parameter &q = *row.fitted;
            // The value is rounded to suit its error, and both ends of the interval below are
            // rounded with that same error, so the figures in a row agree in their decimals.
            const auto pair = fitReport::rounded(q.value, q.error);
            value = shown(pair.first);
            error = shown(pair.second);
            // A relative error has no meaning for a value of 0, so the cell stays empty. Below 100
            // it gets two significant digits, as 3.456 becomes 3.5 %; from 100 on it is rounded to
            // whole percent, as 250.4 becomes 250 %.
            if (q.value != 0 && std::isfinite(q.error)) {
                const double percent = 100 * q.relative();
                relative = (percent < 100 ? shown(numberText::significant(percent, 2))
                                          : QLocale().toString(std::round(percent), 'f', 0)) +
                           " %";
            }
            if (std::isfinite(q.low) && std::isfinite(q.high))
                interval = tr("%1 to %2")
                               .arg(shown(fitReport::rounded(q.low, q.error).first),
                                    shown(fitReport::rounded(q.high, q.error).first));
        }
        table->setItem(r, fittedColumn, readOnly(value));
        table->setItem(r, errorColumn, readOnly(error));
        table->setItem(r, relativeColumn, readOnly(relative));
        table->setItem(r, intervalColumn, readOnly(interval));
    }
    table->setColumnHidden(sharedColumn, !several());
    // Tall enough for every row, up to a dozen, and for a scroll bar
    // across: the window opens showing the whole table.
    const int shownRows = std::clamp(int(rows.size()), 3, 12);
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            shownRows * table->verticalHeader()->defaultSectionSize() +
                            table->horizontalScrollBar()->sizeHint().height() + 2 * table->frameWidth());
}

// Copies what the user can change back into rows, matching them by position. It must run before
// the rows are replaced, or typing is lost. The loop stops at the shorter of table and rows, and a
// missing cell reads as empty text.
void fitWindow::readTable()
{
    for (int r = 0; r < table->rowCount() && r < int(rows.size()); ++r) {
        parameterRow &row = rows[std::size_t(r)];
        const auto text = [this, r](int column) {
            const QTableWidgetItem *item = table->item(r, column);
            return item ? item->text() : QString();
        };
        row.start = text(startColumn);
        row.low = text(lowColumn);
        row.high = text(highColumn);
        if (const QTableWidgetItem *fixed = table->item(r, fixedColumn))
            row.fixed = fixed->checkState() == Qt::Checked;
    }
}

// A typed start comes first, then the parameter's last fitted value, then 1. So an empty cell
// after a fit that gave tau = 3.2 starts the next one from 3.2. A bound that is empty or no number
// is left unset.
std::vector<fitRequest::parameter> fitWindow::starts() const
{
    std::vector<fitRequest::parameter> given;
    for (const parameterRow &row : rows) {
        fitRequest::parameter p{row.name, 1, row.fixed};
        if (const auto typed = startNumber(row.start))
            p.start = *typed;
        else if (const auto last = lastFitted.find(row.name); last != lastFitted.end())
            p.start = last->second;
        if (const auto low = startNumber(row.low))
            p.low = *low;
        if (const auto high = startNumber(row.high))
            p.high = *high;
        given.push_back(p);
    }
    return given;
}

// Checks the model and the numbers typed and stops at the first row with a problem, before
// anything is sent to gnuplot. Choices of data and weights are checked later, in runFit().
void fitWindow::startFit()
{
    readTable();
    // What is fitted is kept, though it was only offered.
    keep();
    const QString problem = xProblem();
    if (!problem.isEmpty()) {
        progressLabel->setText(problem);
        return;
    }
    for (const parameterRow &row : rows) {
        const QString name = QString::fromStdString(row.name);
        QString said;
        // An empty start is allowed because starts() has a value for it; text that is no number is
        // refused rather than quietly replaced by that value.
        if (!row.start.trimmed().isEmpty() && !startNumber(row.start))
            said = tr("The start value of %1 is not a number: %2").arg(name, row.start);
        for (const QString &bound : {row.low, row.high})
            if (!bound.trimmed().isEmpty() && !startNumber(bound))
                said = tr("The bound of %1 is not a number: %2").arg(name, bound);
        const auto low = startNumber(row.low), high = startNumber(row.high);
        // Equal bounds are refused as well, since they leave no room between them. The check waits
        // until no other message stands, as it makes sense only for two readable numbers.
        if (said.isEmpty() && low && high && !(*low < *high))
            said = tr("The lower bound of %1 is not below its upper bound.").arg(name);
        if (!said.isEmpty()) {
            progressLabel->setText(said);
            return;
        }
    }
    // An emptied firstPass tells finished() that the next answer is a first one and still needs
    // its second fit. userStarts is what the parameters are set back to if this run gives no
    // result.
    firstPass.reset();
    userStarts = starts();
    runFit(userStarts);
}

// Builds the request for the chosen data and sends it one of three ways: straight to gnuplot,
// through runSeveral(), or, for Poisson weights, after a check of the data that continues in
// poissonChecked().
void fitWindow::runFit(const std::vector<fitRequest::parameter> &given)
{
    const int series = dataBox->currentData().toInt();
    if (series < 0 && !several()) {
        progressLabel->setText(series == severalCurves ? tr("Tick two or more curves to fit them at once.")
                                                       : tr("Choose a data file in the form first."));
        return;
    }
    const QString weights = weightsBox->currentData().toString();
    // The error column counts only when the weights ask for it. A column picked while the weights
    // are "None" leaves this at 0, and the fit is unweighted.
    const int errors = weights == QLatin1String(fitState::weightWords[1]) ? errorBox->currentData().toInt() : 0;
    if (weights == QLatin1String(fitState::weightWords[1]) && errors <= 0) {
        progressLabel->setText(tr("Choose the error column that holds σ, or other weights."));
        return;
    }
    fitRequest request;
    request.model = modelEdit->text().toStdString();
    request.xVariable = form.xVariableName;
    request.yErrors = errors > 0;
    request.xStart = rangeStartEdit->text().toStdString();
    request.xEnd = rangeEndEdit->text().toStdString();
    request.parameters = given;
    if (several()) {
        runSeveral(request, weights, errors);
        return;
    }
    fittedPerCurve.clear();
    // Zero marks a fit of one curve; use() goes by it to decide what is handed to the plot.
    fittedCurves = 0;
    const bool added = series >= addedCurve;
    plotSettings file = added ? curveAsForm(std::size_t(series - addedCurve)) : form;
    // The chosen file alone, read as Plot reads it now: from the same
    // converted copy where gnuplot would read the file wrong.
    file.curves.clear();
    file = bridge->filesRead(file);
    // An added curve was turned into a form of its own with one series, so its index is 0. For the
    // form's file the entry is itself the index of the Y column.
    const dataReading read = commandComposer::reading(file, added ? 0 : std::size_t(series), errors);
    request.dataFile = read.file;
    request.columns = read.columns;
    request.skip = read.skip;
    request.setup = read.setup;
    // The file the user chose, whatever copy of it gnuplot reads.
    const std::string data = gnuplotString::quotedDataFile(file.plotFilename) + " using " + request.columns;
    if (weights == QLatin1String(fitState::weightWords[2])) {
        // The request is put aside whole and taken up again after the check, so the fit uses the
        // settings that were in the window when it was asked for. The check object exists before
        // the lines are sent, so that filter() has it ready for the answer.
        checkedRequest = request;
        checkedData = gnuplotString::quotedDataFile(file.plotFilename);
        checking = std::make_unique<fitPoissonCheck>(++serial);
        bridge->send(fitPoissonCheck::lines(request, serial));
        setRunning(true);
        progressLabel->setText(tr("Checking the data for Poisson weights..."));
        return;
    }
    // Two forms of the request are held. userRequest has the parameters as the user sees them;
    // gnuplot gets the one from fitBounds::inner(). The figures are turned back by
    // fitBounds::outer(), while the second fit and the polish start from innerStarts.
    userRequest = request;
    const fitRequest inner = fitBounds::inner(request);
    innerStarts = inner.parameters;
    // Model and data are noted only if the fit was taken on, so a refused one does not put its
    // names on the earlier result.
    if (sendFit(inner)) {
        lastModel = request.model;
        lastData = data;
    }
}

// Joins the ticked curves into one request. The request passed in carries the model, range and
// starts they share; each curve adds its own reading, in the order of chosenCurves.
void fitWindow::runSeveral(const fitRequest &one, const QString &weights, int errors)
{
    if (weights == QLatin1String(fitState::weightWords[2])) {
        progressLabel->setText(tr("Poisson weights are not offered for several curves at once; choose no weights "
                                  "or an error column."));
        return;
    }
    std::vector<dataReading> readings;
    std::string data;
    for (const int entry : chosenCurves) {
        const bool added = entry >= addedCurve;
        plotSettings file = added ? curveAsForm(std::size_t(entry - addedCurve)) : form;
        file.curves.clear();
        file = bridge->filesRead(file);
        readings.push_back(commandComposer::reading(file, added ? 0 : std::size_t(entry), errors));
        // The first curve goes in without a comma, so the text reads as a list, each file followed
        // by its own "using" part.
        data += (data.empty() ? "" : ", ") + gnuplotString::quotedDataFile(file.plotFilename) + " using " +
                readings.back().columns;
    }
    std::string why;
    const fitRequest request = fitCurves::request(one, readings, perCurveList(), why);
    if (!why.empty()) {
        progressLabel->setText(tr("These curves cannot be fitted at once: %1").arg(QString::fromStdString(why)));
        return;
    }
    userRequest = request;
    const fitRequest inner = fitBounds::inner(request);
    innerStarts = inner.parameters;
    if (sendFit(inner)) {
        // The user's own model is noted, not that of the combined request: use() later derives
        // each curve's function from it.
        lastModel = one.model;
        lastData = data;
        // The list is copied because ticks may be changed after the fit, while use() must go by
        // what was actually fitted.
        fittedPerCurve = perCurveList();
        fittedCurves = chosenCurves.size();
    }
}

void fitWindow::poissonChecked()
{
    // The check is moved out first, so that filter() stops handing it gnuplot's text and the
    // member is free whichever way this method ends.
    const std::unique_ptr<fitPoissonCheck> check = std::move(checking);
    setRunning(false);
    if (!check->failure().empty()) {
        progressLabel->setText(tr("gnuplot could not read the data: %1").arg(QString::fromStdString(check->failure())));
        return;
    }
    if (check->count() > 0) {
        progressLabel->setText(tr("Poisson weights (σ = √y) need y above 0. Points with y at or below 0: %n; the first "
                                  "is point %1 of the data, at X = %2 with y = %3.",
                                  nullptr, int(check->count()))
                                   .arg(check->firstPoint())
                                   .arg(shown(check->firstX()), shown(check->firstY())));
        return;
    }
    // Every y is above 0 here, which the square root in the weights needs. Setting yErrors makes
    // the fit a weighted one, so chi-square is reported instead of a plain sum of squares.
    fitRequest request = checkedRequest;
    request.columns = fitPoissonCheck::poissonColumns(request.columns);
    request.yErrors = true;
    userRequest = request;
    const fitRequest inner = fitBounds::inner(request);
    innerStarts = inner.parameters;
    if (sendFit(inner)) {
        lastModel = request.model;
        lastData = checkedData + " using " + request.columns;
    }
}

// Sends one fit, be it the first or the second pass, and tells whether it was accepted. The new
// serial ties the report to this request and not to an earlier one.
bool fitWindow::sendFit(fitRequest request)
{
    request.serial = ++serial;
    std::string why;
    // The reader is in place before the request goes out, so that none of the output is missed; it
    // is removed again if the bridge refuses.
    running = std::make_unique<fitReport>(request.serial);
    if (!bridge->doFit(request, why)) {
        running.reset();
        progressLabel->setText(tr("Nothing to fit: %1").arg(QString::fromStdString(why)));
        return false;
    }
    // These flags belong to one pass. Left over from an earlier one, they would stop the new fit
    // or keep its results from being asked for.
    stopAsked = interrupted = resultsAsked = false;
    runningRequest = request;
    setRunning(true);
    progressLabel->setText(tr("Fitting..."));
    return true;
}

// Between fits the last two buttons depend on the latest ending, which may be from an earlier fit.
// Correlations also need at least two parameters, as one has nothing to be compared with.
void fitWindow::setRunning(bool now)
{
    fitButton->setEnabled(!now);
    stopButton->setEnabled(now);
    correlationsButton->setEnabled(!now && lastFigures && lastEnding && lastEnding->isResult() &&
                                   lastFigures->parameters.size() > 1);
    useButton->setEnabled(!now && lastEnding && lastEnding->isResult());
}

// Hands gnuplot's text to whichever reader is active and returns what is left of it for the
// console. The abandoned step is asked before the polish and the fit, because its table comes out
// ahead of anything sent after it.
std::string fitWindow::filter(gnuBridge::report kind, const std::string &text)
{
    if (checking)
        return checkFiltered(kind, text);
    if (abandoned)
        return abandonedFiltered(kind, text);
    if (polishing)
        return polishFiltered(kind, text);
    if (running)
        return fitFiltered(kind, text);
    return text;
}

namespace {

bool restarted(gnuBridge::report kind)
{
    // Either report means that the process which was to answer is gone, so waiting for the rest of
    // its output would not end.
    return kind == gnuBridge::report::gnuplotEnded || kind == gnuBridge::report::gnuplotStarted;
}

} // namespace

// Reads the answer to the Poisson check out of gnuplot's error output; other reports pass
// unchanged. If gnuplot goes, the check is dropped and the buttons are released, without starting
// the fit.
std::string fitWindow::checkFiltered(gnuBridge::report kind, const std::string &text)
{
    if (restarted(kind)) {
        checking.reset();
        setRunning(false);
        return text;
    }
    if (kind != gnuBridge::report::gnuplotError)
        return text;
    std::string rest = checking->feed(text);
    // The follow-up runs from the event loop, after this text has been returned: it destroys the
    // check that is being read from here.
    if (checking->done())
        QTimer::singleShot(0, this, &fitWindow::poissonChecked);
    return rest;
}

std::string fitWindow::abandonedFiltered(gnuBridge::report kind, const std::string &text)
{
    // A stopped polish: the evaluation that gnuplot had begun is left to
    // finish, and its table is taken out.
    if (restarted(kind)) {
        abandoned.reset();
        return text;
    }
    if (kind != gnuBridge::report::gnuplotError)
        return text;
    std::string rest = abandoned->feed(text);
    if (!abandoned->waiting())
        abandoned.reset();
    return rest;
}

std::string fitWindow::polishFiltered(gnuBridge::report kind, const std::string &text)
{
    if (restarted(kind)) {
        // The reason is set here before concluded() runs, which takes the polish's own message
        // only when none is there yet.
        polishFacts.polishFailure = "gnuplot ended";
        QTimer::singleShot(0, this, &fitWindow::concluded);
        return text;
    }
    if (kind != gnuBridge::report::gnuplotError)
        return text;
    std::string rest = polishing->feed(text);
    // One evaluation has been read to its end, so the next step is asked for. Polishing goes round
    // this way, between here and polishStep(), one evaluation at a time.
    if (!polishing->waiting())
        QTimer::singleShot(0, this, &fitWindow::polishStep);
    return rest;
}

std::string fitWindow::fitFiltered(gnuBridge::report kind, const std::string &text)
{
    // A stop that had to start a new gnuplot ends the fit too.
    if (restarted(kind)) {
        QTimer::singleShot(0, this, &fitWindow::finished);
        return text;
    }
    // gnuplot is done with everything, and the fit never said its end: it
    // was stopped while it read its data, or before it began.
    if (kind == gnuBridge::report::working && text == "0" && !resultsAsked) {
        QTimer::singleShot(0, this, &fitWindow::finished);
        return text;
    }
    if (kind != gnuBridge::report::gnuplotError)
        return text;
    std::string rest = running->feed(text);
    // The results are asked for only now: nothing may follow a running fit.
    if (!resultsAsked && running->ended() != fitReport::outcome::running) {
        // The first fed text that shows the fit's end triggers this once. The answer comes back
        // through this same method and completes the report, after which done() leads to
        // finished().
        bridge->send(fitComposer::results(runningRequest));
        resultsAsked = true;
    }
    const QString sum = shown(numberText::significant(running->sumOfSquares(), 8));
    progressLabel->setText(runningRequest.yErrors
                               ? tr("Iteration %1, chi-square %2").arg(running->iteration()).arg(sum)
                               : tr("Iteration %1, sum of squares %2").arg(running->iteration()).arg(sum));
    // A stop that the bridge has not yet confirmed is tried again with new output; stop() itself
    // leaves out the interrupt once it has gone through.
    if (stopAsked)
        stop();
    if (running->done())
        QTimer::singleShot(0, this, &fitWindow::finished);
    return rest;
}

void fitWindow::stop()
{
    if (polishing) {
        stopAsked = true;
        polishFacts.stopped = polishFacts.stoppedInPolish = true;
        // One evaluation is short: it is let finish rather than interrupted
        // between its lines, and nothing follows it.
        if (polishing->waiting())
            abandoned = std::move(polishing);
        polishing.reset();
        // With the polish gone, concluded() has no figures, so the ending is judged from the stop
        // noted above and the start values are put back.
        concluded();
        return;
    }
    if (!running)
        return;
    stopAsked = true;
    // An interrupt while gnuplot reads the data abandons the fit at once
    // and leaves its parameters as they were (5.4 says nothing of it, 6.0
    // "*** FIT ERROR ***"); while it iterates, the fit asks whether to
    // stop, and the lines the bridge sends after each work answer "s".
    if (!interrupted)
        interrupted = bridge->stop();
}

void fitWindow::finished()
{
    // More than one report can schedule this call for the same fit, for instance gnuplot's end
    // followed by its new start. Those that come after the report has been taken find nothing to
    // do.
    if (!running)
        return;
    std::unique_ptr<fitReport> result = std::move(running);
    setRunning(false);
    const bool ended = result->done();
    // Only a converged first pass that was not stopped is repeated. Whatever else happened goes
    // straight on to beginPolish(), which sorts it out.
    if (ended && result->ended() == fitReport::outcome::converged && !firstPass && !stopAsked) {
        // Once more from the result: gnuplot's convergence is no proof of
        // a minimum. The same data, whose reading was said once.
        fitRequest again = runningRequest;
        // The parameters are taken from innerStarts to keep their fixed marks, and the start is
        // replaced where the first pass gave a value. A parameter without one keeps its old start.
        again.parameters = innerStarts;
        for (fitRequest::parameter &p : again.parameters)
            for (const auto &[name, v] : result->values())
                if (name == p.name)
                    p.start = v.fitted;
        again.setup = linesOf(runningRequest.setup);
        firstPass = std::move(result);
        sendFit(again);
        progressLabel->setText(tr("Checking the result with a second fit..."));
        return;
    }
    QString note;
    if (firstPass) {
        // The fall is measured against the first sum. From 100 to 99.9 it is 0.1, more than 1e-6 *
        // 100 = 0.0001, so the second answer replaces the first; from 100 to 99.99995 it is
        // 0.00005, and the first stands.
        const double before = firstPass->finalSumOfSquares();
        const double after = result->finalSumOfSquares();
        const bool lower =
            ended && result->ended() == fitReport::outcome::converged && before - after > noticeableFall * before;
        if (lower)
            note = tr("A second fit from this result lowered the sum of squares from %1 to %2: the result may "
                      "not be a minimum.\nFirst answer:\n%3")
                       .arg(shown(numberText::significant(before, 10)), shown(numberText::significant(after, 10)),
                            QString::fromStdString(firstPass->summary(lastModel, lastData)));
        else
            // The check found nothing lower, or did not finish: the first
            // answer stands, with the iterations that reached it.
            result = std::move(firstPass);
    }
    firstPass.reset();
    beginPolish(std::move(result), !note.isEmpty());
}

// Notes how gnuplot's fit ended, then chooses: conclude at once after a stop, take gnuplot's
// answer as it is for very many points, or refine it step by step. If gnuplot did not converge,
// the same steps search from the start values.
void fitWindow::beginPolish(std::unique_ptr<fitReport> result, bool restartLower)
{
    polishFacts = fitEnding::facts();
    // A report that never came to its end is noted as still running, which keeps it apart from a
    // fit that converged and from one that failed.
    polishFacts.gnuplot = result->done() ? result->ended() : fitReport::outcome::running;
    polishFacts.gnuplotFailure = result->failure();
    polishFacts.gnuplotIterations = result->iteration();
    polishFacts.restartLower = restartLower;
    polishFacts.stopped = stopAsked;
    lastResult = std::move(result);
    if (stopAsked) {
        concluded();
        return;
    }
    const bool converged = polishFacts.gnuplot == fitReport::outcome::converged;
    std::vector<double> from;
    // The vector holds the free parameters alone, in the order of innerStarts; fixed ones are
    // skipped. A converged fit gives its values, any other the starts.
    for (const fitRequest::parameter &p : innerStarts) {
        if (p.fixed)
            continue;
        double v = p.start;
        if (converged)
            for (const auto &[name, value] : lastResult->values())
                if (name == p.name)
                    v = value.fitted;
        from.push_back(v);
    }
    polishFacts.searched = !converged;
    // Degrees of freedom plus free parameters is the number of points: 997 + 3 = 1000. A failed
    // fit is let through to the search, whatever that sum says.
    if (lastResult->ndf() + double(from.size()) > double(fitPolish::mostPoints) &&
        polishFacts.gnuplot != fitReport::outcome::failed) {
        // So many points: gnuplot's answer as it is, said so; no search of
        // Tabor's where it did not converge.
        polishFacts.searched = !converged;
        polishFacts.polish = converged ? levenbergMarquardt::state::converged : levenbergMarquardt::state::working;
        concludeWith(converged ? fitBounds::outer(fitResult::of(*lastResult, runningRequest.yErrors), userRequest)
                               : fitResult());
        return;
    }
    fitRequest request = runningRequest;
    request.parameters = innerStarts;
    polishing = std::make_unique<fitPolish>(request, from, !converged, evaluations);
    setRunning(true);
    progressLabel->setText(converged ? tr("Polishing gnuplot's answer...")
                                     : tr("gnuplot's fit did not converge; Tabor fits from the start values..."));
    polishStep();
}

// Sends the next evaluation. The first call comes from beginPolish() and the later ones through
// the event loop, by which time a stop may have removed the polish; the guard covers that.
void fitWindow::polishStep()
{
    if (!polishing || polishing->waiting())
        return;
    const composition lines = polishing->next();
    // No further commands means that the polish has finished, with or without success, and its
    // outcome is read in concluded().
    if (lines.steps.empty()) {
        concluded();
        return;
    }
    ++evaluations;
    progressLabel->setText(polishing->now() == fitPolish::stage::search
                               ? tr("Tabor's own fit from the start values, step %1...").arg(evaluations)
                               : tr("Polishing, step %1...").arg(evaluations));
    bridge->send(lines);
}

// Gathers what the polish found into the facts and the figures. After a stop there is no polish
// left, and the empty figures go on to be judged with the facts already noted.
void fitWindow::concluded()
{
    fitResult figures;
    if (polishing) {
        polishFacts.search = polishing->searchEnded();
        polishFacts.searchIterations = polishing->searchIterations();
        polishFacts.polish = polishing->polishEnded();
        if (polishFacts.polishFailure.empty())
            polishFacts.polishFailure = polishing->failure();
        // The figures are read before the polish is destroyed below, and turned back from the
        // bounded form into the user's parameters.
        figures = fitBounds::outer(fitResult::of(*polishing, runningRequest.yErrors), userRequest);
    }
    polishing.reset();
    concludeWith(figures);
}

// The common end of every fit that was under way. It judges the outcome, leaves gnuplot's
// variables in order, and then updates the rows, the kept result, the texts and the buttons.
void fitWindow::concludeWith(const fitResult &figures)
{
    const fitEnding ending = fitEnding::judge(polishFacts, figures);
    composition after;
    // The list begins as the user's starts and takes fitted values only when the ending is a
    // result. A fit without one therefore leaves the parameters in gnuplot as they were before it.
    std::vector<fitRequest::parameter> values = userStarts;
    for (parameterRow &row : rows)
        row.fitted.reset();
    if (ending.isResult()) {
        for (const fitResult::parameter &q : figures.parameters) {
            lastFitted[q.name] = q.value;
            for (parameterRow &row : rows)
                if (row.name == q.name)
                    row.fitted = q;
            for (fitRequest::parameter &p : values)
                if (p.name == q.name)
                    p.start = q.value;
        }
    }
    // The polish left the parameters at its last evaluation's values.
    for (composition::step &line : fitComposer::assign(values).steps)
        after.steps.push_back(std::move(line));
    for (composition::step &line : fitBounds::forget(userRequest).steps)
        after.steps.push_back(std::move(line));
    for (composition::step &line : fitComposer::restoreLimit().steps)
        after.steps.push_back(std::move(line));
    // The helper definitions for several curves exist only if the request had a variable to tell
    // the curves apart. All the clearing up is gathered in one composition and sent together.
    if (!userRequest.curveVariable.empty())
        for (composition::step &line : fitCurves::forget().steps)
            after.steps.push_back(std::move(line));
    bridge->send(after);
    // Figures and ending are set before setRunning(false) at the end, which reads them to decide
    // whether Correlations and Use in Plot can be pressed.
    lastFigures = figures;
    lastEnding = ending;
    fillTable();
    keepResult();
    showResult(figures, ending);
    setRunning(false);
}

// The counterpart of startNumber(): where the decimal sign is a comma, "1.5e-3" is shown as
// "1,5e-3", and typed back it reads as the same number.
QString fitWindow::shown(const std::string &number) const
{
    QString text = QString::fromStdString(number);
    return text.replace('.', locale().decimalPoint());
}

QString fitWindow::endingText(const fitEnding &ending) const
{
    switch (ending.what()) {
    case fitEnding::kind::trusted: return tr("The fit converged after %1 iterations.").arg(ending.iterations());
    case fitEnding::kind::stoppedWithError:
        return tr("The fit failed: %1. Tabor's own fit from the start values did not converge either. The parameters "
                  "are back at their start values.")
            .arg(QString::fromStdString(ending.words()));
    case fitEnding::kind::notConverged:
        return tr("The fit did not converge, nor did Tabor's own fit from the start values. The parameters are back "
                  "at their start values.");
    case fitEnding::kind::stoppedByUser:
        // The order of the three cases matters: a stop during the polish comes after gnuplot's
        // iterations, and would otherwise be reported as a stop of gnuplot's fit.
        if (ending.duringPolish())
            return tr("The fit was stopped during the polish. The parameters are back at their start values.");
        if (ending.iterations() == 0)
            return tr("The fit was stopped before its first iteration. The parameters are back at their start values.");
        return tr("The fit was stopped after %1 iterations. The parameters are back at their start values.")
            .arg(ending.iterations());
    case fitEnding::kind::notMinimum:
        return tr("Not trusted: the polish could not lower the sum of squares from gnuplot's answer, yet it would "
                  "move the parameters. This is not a minimum.");
    case fitEnding::kind::undetermined: {
        QStringList names;
        for (const std::string &name : ending.names())
            names << QString::fromStdString(name);
        return tr("Not trusted: the data do not determine %1.").arg(names.join(QLatin1String(", ")));
    }
    case fitEnding::kind::restartElsewhere: return tr("Not trusted: a fit restarted from the result lands elsewhere.");
    case fitEnding::kind::roundingLevel:
        return tr("Not trusted: the residuals are at the rounding level; the standard errors cannot be trusted.");
    case fitEnding::kind::polishFailed:
        return tr("Not trusted: the polish could not evaluate the model: %1.")
            .arg(QString::fromStdString(ending.words()));
    }
    return QString();
}

// Without a result the view holds just the ending's sentence. A result that is not trusted still
// shows its figures, with that sentence above them. The block sent to the bridge is written in
// either case.
void fitWindow::showResult(const fitResult &figures, const fitEnding &ending)
{
    const QString said = endingText(ending);
    progressLabel->setText(said);
    if (!ending.isResult()) {
        resultView->setPlainText(said);
    } else {
        const auto number = [this](double v, int digits) { return shown(numberText::significant(v, digits)); };
        // A weighted fit has a chi-square that can be judged by its p-value; without errors the
        // sum of squares has no such scale and stands alone.
        QString text = figures.weighted ? tr("Chi-square: %1\nChi-square per degree of freedom: %2\np-value: %3")
                                              .arg(number(figures.sumOfSquares, 6), number(figures.reducedChiSquare, 6),
                                                   number(figures.pValue, 3))
                                        : tr("Sum of squares: %1").arg(number(figures.sumOfSquares, 6));
        text += "\n" + tr("Residuals' RMS: %1\nPoints: %2\nDegrees of freedom: %3\nIterations: %4")
                           .arg(number(figures.residualRms, 6))
                           .arg(figures.points)
                           .arg(figures.degreesOfFreedom)
                           .arg(ending.iterations());
        text += "\n" + tr("The intervals are 95 % from Student's t (t = %1). The standard errors are scaled by the "
                          "reduced chi-square, as gnuplot gives them, and come from Tabor's polish of the answer.")
                           .arg(number(figures.t, 4));
        if (ending.what() != fitEnding::kind::trusted)
            text = said + "\n\n" + text;
        resultView->setPlainText(text);
    }
    bridge->announce(figures.block(lastModel, lastData, ending.line(), ending.isResult()));
}

// Shows the latest fit's matrix in a window of its own. The numbers are copied into the cells, so
// a window left open keeps them when another fit is run.
void fitWindow::showCorrelations()
{
    if (!lastFigures)
        return;
    auto *dialog = new QDialog(this);
    dialog->setObjectName("fitCorrelationsDialog");
    dialog->setWindowTitle(tr("Correlations"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const auto &values = lastFigures->parameters;
    auto *matrix =
        dialogWidgets::named(new QTableWidget(int(values.size()), int(values.size())), "fitCorrelationTable");
    QStringList names;
    for (const fitResult::parameter &q : values)
        names << QString::fromStdString(q.name);
    matrix->setHorizontalHeaderLabels(names);
    matrix->setVerticalHeaderLabels(names);
    matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < int(values.size()); ++i)
        for (int j = 0; j < int(values.size()); ++j) {
            // Rounded to three decimals: 0.98765 becomes 988 / 1000 and is shown as 0.988.
            const double r = lastFigures->correlation(std::size_t(i), std::size_t(j));
            matrix->setItem(i, j, readOnly(shown(numberText::exact(std::round(r * 1000) / 1000))));
        }
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(matrix);
    dialog->show();
}

// Hands the fit to the plot: the parameter values first, then one curve for a single fit or one
// for each curve of a joint fit. A row without a fitted figure gives the start it would fit from.
void fitWindow::use()
{
    QStringList values;
    for (const fitRequest::parameter &p : starts()) {
        double v = p.start;
        for (const parameterRow &row : rows)
            if (row.name == p.name && row.fitted)
                v = row.fitted->value;
        values << QString::fromStdString(p.name + "=" + numberText::exact(v));
    }
    kept.values = values.join(';');
    if (fittedCurves == 0) {
        // The function is the one that was fitted, not the text now in the model field, which may
        // have been edited since.
        kept.curve = QString::fromStdString(lastModel);
        kept.figure = lastFigures ? fitFigureChoices::figureOf(*lastFigures, runningRequest) : QString();
        emit useInPlot(kept.curve);
        return;
    }
    // Each curve its own fitted curve, the first the form's function; the
    // band, residuals and results belong to a fit of one curve.
    QStringList further;
    for (std::size_t k = 0; k < fittedCurves; ++k)
        further << QString::fromStdString(fitCurves::curveModel(lastModel, form.xVariableName, fittedPerCurve, k));
    // The first function is split off as the form's own and the remaining ones travel beside it.
    // There is at least one, since this part is reached only with fittedCurves above 0.
    kept.curve = further.takeFirst();
    kept.figure.clear();
    const auto chosen = [](const QString &word) { return !word.isEmpty() && word != QLatin1String("none"); };
    if (chosen(kept.band) || kept.residuals || chosen(kept.resultsOnPlot))
        progressLabel->setText(tr("The band, the residuals and the results on the plot are drawn for a fit of one "
                                  "curve; the curves fitted at once are drawn without them."));
    emit useInPlot(kept.curve, further);
}

// Writes the window's choices into the kept state, in the formats that takeKept() and takeRows()
// read. A change to one side needs the same change on the other.
void fitWindow::keep()
{
    if (taking)
        return;
    kept.model = modelEdit->text();
    kept.xVariable = QString::fromStdString(form.xVariableName);
    const int data = dataBox->currentData().toInt();
    if (several()) {
        QStringList entries;
        for (const int entry : chosenCurves)
            entries << QString::number(entry);
        kept.data = entries.join(';');
    } else {
        // A negative entry is no choice of data, so the kept one stays. Opening the window for a
        // form without a file thus does not forget which curve was fitted before.
        kept.data = data >= 0 && dataBox->count() > 0 ? QString::number(data) : kept.data;
    }
    QStringList shared;
    for (const std::string &name : perCurve)
        shared << QString::fromStdString(name);
    kept.perCurve = shared.join(';');
    const int column = errorBox->currentData().toInt();
    kept.errorColumn = column > 0 ? QString::number(column) : QString();
    kept.weights = weightsBox->currentData().toString();
    kept.rangeStart = rangeStartEdit->text();
    kept.rangeEnd = rangeEndEdit->text();
    QStringList starts, bounds, fixed;
    // Bounds with a point, as every number kept.
    const auto plain = [](const QString &typed) {
        const auto number = startNumber(typed);
        return number ? QString::fromStdString(numberText::exact(*number)) : QString();
    };
    for (const parameterRow &row : rows) {
        const QString name = QString::fromStdString(row.name);
        starts << name + "=" + row.start;
        // A bound on one side is enough: an upper bound of 10 alone gives "a=:10". A parameter
        // without a readable bound is not listed.
        if (!plain(row.low).isEmpty() || !plain(row.high).isEmpty())
            bounds << name + "=" + plain(row.low) + ":" + plain(row.high);
        if (row.fixed)
            fixed << name;
    }
    kept.starts = starts.join(';');
    kept.bounds = bounds.join(';');
    kept.fixed = fixed.join(';');
}

// Writes each fitted row as its name and four numbers, the count that takeRows() insists on. Rows
// without a fit add nothing, so a fit that gave no result empties what was kept.
void fitWindow::keepResult()
{
    QStringList result;
    // A figure without a value (an error the data do not give) is not kept.
    for (const parameterRow &row : rows)
        if (const auto &q = row.fitted;
            q && std::isfinite(q->value) && std::isfinite(q->error) && std::isfinite(q->low) && std::isfinite(q->high))
            result << QString::fromStdString(row.name + "=" + numberText::exact(q->value) + " " +
                                             numberText::exact(q->error) + " " + numberText::exact(q->low) + " " +
                                             numberText::exact(q->high));
    kept.result = result.join(';');
}
