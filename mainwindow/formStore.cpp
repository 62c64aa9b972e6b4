// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formStore.h"

#include "colourSets.h"
#include "curveText.h"
#include "fitFigureText.h"
#include "fitModel.h"
#include "formBuilder.h"
#include "formFieldTable.h"
#include "formReading.h"
#include "gnuBridge.h"
#include "sideWindowPlacement.h"
#include "taborMainData.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <functional>

namespace {

// Reads the form into texts by key and writes such texts back, for undo steps, sessions and the
// settings alike. parts() holds one list whose members each know how to read, check and write
// their own value: take() walks it to read, put() to check and write, and keep() and kept() carry
// the entries to and from QSettings. The list's order is the order of writing, and some parts need
// earlier ones written first. The values themselves live in the form's widgets, its bridge and its
// fit state.
struct part {
    // The entry's name in a record and in QSettings. Keys must differ, as partOf() stops at the
    // first match, and a value kept under a key that is renamed here is no longer found.
    const char *key;
    // False for preview and windowPosition, which only a take of the whole form holds.
    bool inPlot;
    std::function<QString(const taborMainData &)> read;
    // Judges a value against the form as it stands, without changing it: a menu's part looks for
    // the item, a line edit's part asks for its maximum length.
    std::function<bool(const taborMainData &, const QString &)> accepts;
    // put() calls this only for a value that accepts has just passed, so a write may use the menu
    // item or the word's index without testing for it again.
    std::function<void(taborMainData &, const QString &)> write;
    // What the part takes, said when a session holds something else.
    const char *takes;
    // A session's value, besides: as the part's dialog or field reads it.
    // The kept form is the user's own and comes back as it was typed.
    bool (*reads)(const QString &) = nullptr;
};

// QT_TRANSLATE_NOOP only marks these texts; formStore::takes() translates them when asked, under
// the context name formStore, which must be the same in both places.
const char *const takesFlag = QT_TRANSLATE_NOOP("formStore", "0 or 1");
const char *const takesWord = QT_TRANSLATE_NOOP("formStore", "one of the words of its menu or dialog");
const char *const takesText = QT_TRANSLATE_NOOP("formStore", "a text of at most 32767 characters");
const char *const takesExpression =
    QT_TRANSLATE_NOOP("formStore", "one expression: no ; # or backslash outside its quotes, every quote closed, "
                                   "no bracket closed that it did not open");
const char *const takesCurves = QT_TRANSLATE_NOOP("formStore", "the choices of the Curves dialog");

// The entries of a kept axes choice, between commas (a comma or a
// backslash in a value has a backslash before it), and whether every one
// of them is usable.
std::pair<std::vector<std::string>, bool> axesEntries(const QString &text)
{
    // One empty piece to begin with, so that back() has something to append to. The text a\,b,c
    // gives the pieces a,b and c; a lone backslash at the very end stays as it is.
    QStringList pieces(QString{});
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size())
            pieces.back() += text[++i];
        else if (text[i] == ',')
            pieces.append(QString());
        else
            pieces.back() += text[i];
    }
    std::vector<std::string> entries;
    for (const QString &piece : pieces)
        if (!piece.isEmpty())
            entries.push_back(piece.toStdString());
    // Tried on options of its own, so that judging a value leaves the form's axes alone.
    axesOptions probe;
    return {entries, probe.fromStrings(entries).empty()};
}

QString axesText(const axesOptions &options)
{
    QStringList entries;
    // Backslashes are doubled first: the other way round, the backslash put before a comma would
    // be doubled too, and axesEntries() would split there. A value a,b becomes a\,b and is read
    // back whole.
    for (const std::string &e : options.toStrings())
        entries << QString::fromStdString(e).replace("\\", "\\\\").replace(",", "\\,");
    return entries.join(',');
}

// The Curves dialog's choices, each as a line of curveText.
bool looksText(const QString &v)
{
    std::vector<curveLook> looks;
    return curveText::toLooks(v.toStdString(), looks);
}

bool oneLookText(const QString &v)
{
    std::vector<curveLook> looks;
    return curveText::toLooks(v.toStdString(), looks) && looks.size() <= 1;
}

// Changes a copy of the bridge's present settings and sets it back whole, so what earlier parts
// wrote stays. change is a plain function pointer: a lambda given here can't capture, which is why
// the text is passed to it as an argument.
void changeSettings(taborMainData &f, void (*change)(plotSettings &, const std::string &), const QString &v)
{
    plotSettings settings = f.bridge->settings();
    change(settings, v.toStdString());
    f.bridge->setSettings(settings);
}

bool anyText(const taborMainData &, const QString &) { return true; }

const char *const takesSize = QT_TRANSLATE_NOOP("formStore", "a number such as 0.8, with a point, or nothing");
const char *const takesVariable = QT_TRANSLATE_NOOP("formStore", "a name such as t, or nothing");

// A field of formFieldTable in its widget, a line edit or Label_2; in a
// session, text that Tabor sends as gnuplot code is read as such.
part fieldPart(const formFieldTable::row &row)
{
    using holds = formFieldTable::holds;
    const char *takes = row.what == holds::expression ? takesExpression
                        : row.what == holds::variable ? takesVariable
                        : row.what == holds::text     ? takesText
                                                      : nullptr;
    bool (*reads)(const QString &) = row.what == holds::expression ? formReading::isExpression
                                     : row.what == holds::variable ? formReading::isVariable
                                                                   : nullptr;
    // The lambdas hold row by reference and live on in the static list of parts(), so row must be
    // one of the table's own rows, not a temporary.
    return {row.key,
            true,
            [&row](const taborMainData &f) { return f.fieldText(row); },
            [&row](const taborMainData &f, const QString &v) {
                // QLineEdit cuts a text that is longer than its maximum length, so such a text is
                // refused here rather than shortened. A field shown in a label has no such limit.
                const auto *edit = qobject_cast<const QLineEdit *>(f.fieldWidget(row));
                return !edit || v.size() <= edit->maxLength();
            },
            [&row](taborMainData &f, const QString &v) {
                if (auto *edit = qobject_cast<QLineEdit *>(f.fieldWidget(row))) {
                    edit->setText(v);
                    return;
                }
                // A display label shows what the bridge holds.
                formBuilder::showInDisplayLabel(qobject_cast<QLabel *>(f.fieldWidget(row)), v);
                plotSettings settings = f.bridge->settings();
                settings.*row.member = v.toStdString();
                f.bridge->setSettings(settings);
            },
            takes,
            reads};
}

// The field must have a row in formFieldTable, here and in keyOf(): what find() returns is used
// directly.
part fieldPart(formField field) { return fieldPart(*formFieldTable::find(field)); }

const char *keyOf(formField field) { return formFieldTable::find(field)->key; }

template <QCheckBox *taborMainData::*box>
part flagPart(const char *key)
{
    return {key,
            true,
            [](const taborMainData &f) { return QString((f.*box)->isChecked() ? "1" : "0"); },
            [](const taborMainData &, const QString &v) { return v == "1" || v == "0"; },
            [](taborMainData &f, const QString &v) { (f.*box)->setChecked(v == "1"); },
            takesFlag};
}

int wordIndex(const char *const *words, int count, const QString &word)
{
    for (int i = 0; i < count; ++i)
        if (word == QLatin1String(words[i]))
            return i;
    return -1;
}

// The item whose data is word, or null. Separators are passed over because one without data would
// match an empty word.
QAction *itemFor(const QMenu *popup, const QString &word)
{
    for (QAction *action : popup->actions())
        if (!action->isSeparator() && action->data().toString() == word)
            return action;
    return nullptr;
}

QString checkedWord(const QMenu *popup)
{
    for (const QAction *action : popup->actions())
        if (action->isChecked())
            return action->data().toString();
    return QString();
}

// A checked item of a popup, chosen again through its own action.
template <QMenu *taborMainData::*popup>
part choicePart(const char *key)
{
    // trigger() sends the action's triggered signal, which setChecked() would not, so whatever is
    // connected to the user's own choice of the item runs here too.
    return {key,
            true,
            [](const taborMainData &f) { return checkedWord(f.*popup); },
            [](const taborMainData &f, const QString &v) { return itemFor(f.*popup, v) != nullptr; },
            [](taborMainData &f, const QString &v) { itemFor(f.*popup, v)->trigger(); },
            takesWord};
}

// Only the mark: the terminal string is a part of its own, so that no
// options dialog opens.
void markTerminalItem(taborMainData &f, const QString &word)
{
    // Each mark is cleared before the one is set, so that checkedWord(), which stops at the first
    // checked item, finds this one whether or not the actions exclude each other.
    for (QAction *action : f.termMenu->actions())
        action->setChecked(false);
    itemFor(f.termMenu, word)->setChecked(true);
}

void showTerminal(taborMainData &f, const QString &terminal)
{
    f.bridge->setTerminal(terminal.toStdString());
    formBuilder::showInDisplayLabel(f.Label_20, terminal);
}

// An empty name shows as stdout in the label only. The output part therefore reads the bridge:
// read from the label, stdout would come back as an output name.
void showOutput(taborMainData &f, const QString &name)
{
    f.bridge->setOutput(name.toStdString());
    formBuilder::showInDisplayLabel(f.Label_18, name.isEmpty() ? QString("stdout") : name);
}

// One choice of the data-file options, by its word.
template <class Choice, Choice dataFileOptions::*member, const char *const *words, int count>
part optionWordPart(const char *key)
{
    // The words stand in the order of the enumeration's values: the read uses the value as an
    // index, and the write turns the index back into a value. The separator semicolon has index 3
    // and so becomes separatorChoice(3). Reordering either side alone would change what entries
    // already kept mean.
    return {key,
            true,
            [](const taborMainData &f) {
                return QString::fromLatin1(words[int(f.bridge->getDataFileOptions().*member)]);
            },
            [](const taborMainData &, const QString &v) { return wordIndex(words, count, v) >= 0; },
            [](taborMainData &f, const QString &v) {
                dataFileOptions options = f.bridge->getDataFileOptions();
                options.*member = Choice(wordIndex(words, count, v));
                f.bridge->setDataFileOptions(options);
            },
            takesWord};
}

// Clears columns, then fills it from the pieces between commas. An empty text gives an empty list
// and true, while 2,,3 fails at its empty piece, with what came before it left in columns. A
// number below dataFileOptions::detected or beyond an int fails too.
bool parseColumns(const QString &text, std::vector<int> &columns)
{
    columns.clear();
    if (text.isEmpty())
        return true;
    for (const QString &piece : text.split(',')) {
        bool ok = false;
        const int column = piece.toInt(&ok);
        if (!ok || column < dataFileOptions::detected)
            return false;
        columns.push_back(column);
    }
    return true;
}

QString columnsText(const std::vector<int> &columns)
{
    QStringList pieces;
    for (int column : columns)
        pieces << QString::number(column);
    return pieces.join(',');
}

// A column choice of the data-file options: its number, or a list of them.
template <int dataFileOptions::*member>
part columnPart(const char *key)
{
    return {key,
            true,
            [](const taborMainData &f) { return QString::number(f.bridge->getDataFileOptions().*member); },
            [](const taborMainData &, const QString &v) {
                // Exactly one number: parseColumns() also passes an empty text and longer lists,
                // and neither fits a single column.
                std::vector<int> one;
                return parseColumns(v, one) && one.size() == 1;
            },
            [](taborMainData &f, const QString &v) {
                dataFileOptions options = f.bridge->getDataFileOptions();
                options.*member = v.toInt();
                f.bridge->setDataFileOptions(options);
            },
            QT_TRANSLATE_NOOP("formStore", "a column's number")};
}

// Each word's place is the value of its choice, and dataFileParts() states the number of words by
// hand: 6 here, 3 for each of the next three lists.
const char *const separatorWords[] = {"detect", "whitespace", "comma", "semicolon", "tab", "pipe"};
const char *const headerWords[] = {"detect", "yes", "no"};
const char *const decimalWords[] = {"detect", "point", "comma"};
const char *const dateOrderWords[] = {"detect", "monthFirst", "dayFirst"};

QString fromBridge(const std::string &value) { return QString::fromStdString(value); }

// True only for two whole numbers: -8,40 gives the point (-8, 40). Without exactly two pieces both
// flags stay false and point is left as it was.
bool parsePoint(const QString &text, QPoint &point)
{
    const QStringList xy = text.split(',');
    bool xOk = false, yOk = false;
    if (xy.size() == 2)
        point = QPoint(xy[0].toInt(&xOk), xy[1].toInt(&yOk));
    return xOk && yOk;
}

// Entries name=value between semicolons, each name a gnuplot variable's.
bool nameValueList(const QString &text, bool numbers)
{
    // Empty entries are skipped, so an empty text and a closing semicolon both pass. The value
    // runs to the entry's end: a=b=c has the name a and the value b=c.
    for (const QString &entry : text.split(';', Qt::SkipEmptyParts)) {
        const QString name = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1);
        bool ok = !numbers || value.isEmpty();
        if (numbers && !ok)
            QLocale::c().toDouble(value, &ok);
        // The equals sign needs a test of its own, because section() gives a text without one as
        // its name: a alone would pass as a name.
        if (!fitModel::isName(name.toStdString()) || !entry.contains('=') || !ok)
            return false;
    }
    return true;
}

// A kept figure of a fit: its numbers read whole, its names gnuplot
// variables', and each column of the data one expression.
bool figureText(const QString &text)
{
    fitFigure f;
    if (!fitFigureText::take(text.toStdString(), f))
        return false;
    // Only the names are tested here. The columns are left to figureColumns(), which is the part's
    // reads, so a kept figure isn't refused for them.
    for (const std::string &name : f.names)
        if (!fitModel::isName(name))
            return false;
    return f.xVariable.empty() || fitModel::isName(f.xVariable);
}

bool figureColumns(const QString &text)
{
    fitFigure f;
    if (!fitFigureText::take(text.toStdString(), f))
        return false;
    for (const std::string &piece : f.columns)
        if (!formReading::isExpression(QString::fromStdString(piece)))
            return false;
    return true;
}

// A text of the fit state. The write only stores it; put() calls fitChoicesPut() once all parts
// are through. accepts and reads are plain function pointers, so the tests given here can't
// capture.
template <QString fitState::*member>
part fitPart(const char *key, bool (*accepts)(const taborMainData &, const QString &), const char *takes,
             bool (*reads)(const QString &) = nullptr)
{
    return {key,
            true,
            [](const taborMainData &f) { return f.fit.*member; },
            accepts,
            [](taborMainData &f, const QString &v) { f.fit.*member = v; },
            takes,
            reads};
}

template <bool fitState::*member>
part fitFlagPart(const char *key)
{
    return {key,
            true,
            [](const taborMainData &f) { return QString(f.fit.*member ? "1" : "0"); },
            [](const taborMainData &, const QString &v) { return v == "1" || v == "0"; },
            [](taborMainData &f, const QString &v) { f.fit.*member = v == "1"; },
            takesFlag};
}

bool isNumberOrNothing(const QString &text)
{
    bool ok = text.isEmpty();
    if (!ok)
        QLocale::c().toDouble(text, &ok);
    return ok;
}

bool wholeOrNothing(const taborMainData &, const QString &v)
{
    bool ok = v.isEmpty();
    // toInt() sets ok before the right side of && reads it: 3 passes, -1 fails by its sign, and x
    // gives 0 but leaves ok false.
    if (!ok)
        ok = v.toInt(&ok) >= 0 && ok;
    return ok;
}

// The data entries of a fit, one or several.
bool wholeNumbers(const taborMainData &f, const QString &v)
{
    // Each entry must hold a number: wholeOrNothing() alone would pass the empty middle of 1;;3.
    // Only a wholly empty text stands for no entries.
    const QStringList entries = v.split(';');
    return v.isEmpty() || std::all_of(entries.begin(), entries.end(), [&f](const QString &entry) {
               return !entry.isEmpty() && wholeOrNothing(f, entry);
           });
}

template <std::size_t size>
bool oneOf(const char *const (&words)[size], const QString &v)
{
    for (const char *word : words)
        if (v == QLatin1String(word))
            return true;
    return false;
}

// name=low:high entries between semicolons, each bound a number or nothing.
bool boundList(const taborMainData &, const QString &text)
{
    for (const QString &entry : text.split(';', Qt::SkipEmptyParts)) {
        // Two pieces are required even where a bound is left out: in a=0:5;b=:2 the second entry
        // has an empty low end, while b=2 has one piece and is refused.
        const QStringList ends = entry.section('=', 1).split(':');
        if (!fitModel::isName(entry.section('=', 0, 0).toStdString()) || !entry.contains('=') || ends.size() != 2 ||
            !isNumberOrNothing(ends[0]) || !isNumberOrNothing(ends[1]))
            return false;
    }
    return true;
}

bool nameList(const taborMainData &, const QString &text)
{
    for (const QString &name : text.split(';', Qt::SkipEmptyParts))
        if (!fitModel::isName(name.toStdString()))
            return false;
    return true;
}

// name=value error low high entries between semicolons.
bool resultList(const taborMainData &, const QString &text)
{
    for (const QString &entry : text.split(';', Qt::SkipEmptyParts)) {
        // Exactly four pieces, as in a=1.5 0.1 1.3 1.7. A doubled blank makes an empty piece that
        // could still bring the count to four, so each piece is also tested for being empty.
        const QStringList numbers = entry.section('=', 1).split(' ');
        bool ok =
            fitModel::isName(entry.section('=', 0, 0).toStdString()) && entry.contains('=') && numbers.size() == 4;
        for (const QString &number : numbers)
            ok = ok && !number.isEmpty() && isNumberOrNothing(number);
        if (!ok)
            return false;
    }
    return true;
}

// The Fit window's choices beside its model and starts.
std::vector<part> fitChoiceParts()
{
    // The range's ends pass accepts with any text, so a half-typed one survives in the kept form;
    // only a session's must be an expression.
    return {
        fitPart<&fitState::xVariable>(
            "fitXVariable", [](const taborMainData &, const QString &v) { return formReading::isVariable(v); },
            takesVariable),
        fitPart<&fitState::data>("fitData", wholeNumbers,
                                 QT_TRANSLATE_NOOP("formStore", "whole numbers between semicolons, or nothing")),
        fitPart<&fitState::perCurve>("fitPerCurve", nameList,
                                     QT_TRANSLATE_NOOP("formStore", "names between semicolons")),
        fitPart<&fitState::errorColumn>("fitErrorColumn", wholeOrNothing,
                                        QT_TRANSLATE_NOOP("formStore", "a whole number, or nothing")),
        fitPart<&fitState::weights>(
            "fitWeights", [](const taborMainData &, const QString &v) { return oneOf(fitState::weightWords, v); },
            takesWord),
        fitPart<&fitState::rangeStart>("fitRangeStart", anyText, takesExpression, formReading::isExpression),
        fitPart<&fitState::rangeEnd>("fitRangeEnd", anyText, takesExpression, formReading::isExpression),
        fitPart<&fitState::bounds>("fitBounds", boundList,
                                   QT_TRANSLATE_NOOP("formStore",
                                                     "name=low:high entries between semicolons, numbers with a point")),
        fitPart<&fitState::fixed>("fitFixed", nameList, QT_TRANSLATE_NOOP("formStore", "names between semicolons")),
        fitPart<&fitState::result>(
            "fitResult", resultList,
            QT_TRANSLATE_NOOP("formStore", "name=value error low high entries between semicolons, with a point")),
    };
}

bool curvesText(const taborMainData &, const QString &v)
{
    std::vector<plotCurve> curves;
    return curveText::toCurves(v.toStdString(), curves);
}

// A function curve's text is gnuplot code.
bool curvesCode(const QString &v)
{
    // The result of toCurves() isn't needed here: formStore::reads() calls this only after
    // curvesText() has passed the same text.
    std::vector<plotCurve> curves;
    curveText::toCurves(v.toStdString(), curves);
    for (const plotCurve &c : curves)
        if (c.kind == plotCurve::source::function && !formReading::isExpression(QString::fromStdString(c.text)))
            return false;
    return true;
}

// Before the line edits: the data file, its check box and its choices.
std::vector<part> dataFileParts()
{
    // The data-file options share one structure in the bridge. Each of their parts changes its own
    // member in a copy of the present options, so they can be put singly or in turn without
    // undoing each other.
    return {
        fieldPart(formField::dataFile),
        flagPart<&taborMainData::CheckBox_1>("plotFile"),
        flagPart<&taborMainData::CheckBox_2>("plotFunction"),
        optionWordPart<dataFileOptions::separatorChoice, &dataFileOptions::separator, separatorWords, 6>(
            "dataSeparator"),
        optionWordPart<dataFileOptions::headerChoice, &dataFileOptions::header, headerWords, 3>("dataHeader"),
        optionWordPart<dataFileOptions::decimalChoice, &dataFileOptions::decimal, decimalWords, 3>("dataDecimal"),
        optionWordPart<dataFileOptions::dateOrderChoice, &dataFileOptions::dateOrder, dateOrderWords, 3>(
            "dataDateOrder"),
        columnPart<&dataFileOptions::xColumn>("dataXColumn"),
        {"dataYColumns", true,
         [](const taborMainData &f) { return columnsText(f.bridge->getDataFileOptions().yColumns); },
         [](const taborMainData &, const QString &v) {
             std::vector<int> columns;
             return parseColumns(v, columns);
         },
         [](taborMainData &f, const QString &v) {
             dataFileOptions options = f.bridge->getDataFileOptions();
             parseColumns(v, options.yColumns);
             f.bridge->setDataFileOptions(options);
         },
         QT_TRANSLATE_NOOP("formStore", "columns' numbers between commas")},
        columnPart<&dataFileOptions::zColumn>("dataZColumn"),
        {"dataMatrix", true,
         [](const taborMainData &f) { return QString(f.bridge->getDataFileOptions().matrix ? "1" : "0"); },
         [](const taborMainData &, const QString &v) { return v == "1" || v == "0"; },
         [](taborMainData &f, const QString &v) {
             dataFileOptions options = f.bridge->getDataFileOptions();
             options.matrix = v == "1";
             f.bridge->setDataFileOptions(options);
         },
         takesFlag},
        {"replotWhenFileChanges", true,
         [](const taborMainData &f) { return QString(f.replotAction->isChecked() ? "1" : "0"); },
         [](const taborMainData &, const QString &v) { return v == "1" || v == "0"; },
         [](taborMainData &f, const QString &v) { f.replotAction->setChecked(v == "1"); }, takesFlag},
    };
}

// After the line edits: the menus' and dialogs' choices, the fit and the window.
std::vector<part> choiceParts()
{
    return {
        choicePart<&taborMainData::fileStyleMenu>(keyOf(formField::fileStyle)),
        choicePart<&taborMainData::funcStyleMenu>(keyOf(formField::funcStyle)),
        choicePart<&taborMainData::filePlotTypeMenu>(keyOf(formField::filePlotType)),
        choicePart<&taborMainData::funcPlotTypeMenu>(keyOf(formField::funcPlotType)),
        {"terminalItem", true, [](const taborMainData &f) { return checkedWord(f.termMenu); },
         [](const taborMainData &f, const QString &v) { return itemFor(f.termMenu, v) != nullptr; }, markTerminalItem,
         takesWord},
        {keyOf(formField::terminal), true, [](const taborMainData &f) { return f.Label_20->text(); }, anyText,
         showTerminal,
         QT_TRANSLATE_NOOP("formStore", "a terminal of the Terminal menu with the options its dialog gives"),
         formReading::isTerminal},
        {keyOf(formField::output), true, [](const taborMainData &f) { return fromBridge(f.bridge->settings().output); },
         anyText, showOutput, nullptr},
        {keyOf(formField::horizSize), true,
         [](const taborMainData &f) { return fromBridge(f.bridge->settings().horizSize); }, anyText,
         [](taborMainData &f, const QString &v) { f.bridge->setHorizSize(v.toStdString()); }, takesSize,
         formReading::isSize},
        {keyOf(formField::vertSize), true,
         [](const taborMainData &f) { return fromBridge(f.bridge->settings().vertSize); }, anyText,
         [](taborMainData &f, const QString &v) { f.bridge->setVertSize(v.toStdString()); }, takesSize,
         formReading::isSize},
        // The Axes and Key choices, as key=value entries between commas.
        {"axes", true, [](const taborMainData &f) { return axesText(f.bridge->settings().axes); },
         [](const taborMainData &, const QString &v) { return axesEntries(v).second; },
         [](taborMainData &f, const QString &v) {
             plotSettings settings = f.bridge->settings();
             settings.axes.fromStrings(axesEntries(v).first);
             f.bridge->setSettings(settings);
         },
         QT_TRANSLATE_NOOP("formStore", "the choices of the Axes and Key dialog")},
        {"seriesLooks", true,
         [](const taborMainData &f) { return fromBridge(curveText::ofLooks(f.bridge->settings().seriesLooks)); },
         [](const taborMainData &, const QString &v) { return looksText(v); },
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f, [](plotSettings &s, const std::string &t) { curveText::toLooks(t, s.seriesLooks); }, v);
         },
         takesCurves},
        {"functionLook", true,
         [](const taborMainData &f) {
             // The default look is taken as an empty text, and the write below turns an empty list
             // of looks back into the default look.
             const curveLook &look = f.bridge->settings().functionLook;
             return look == curveLook() ? QString() : fromBridge(curveText::ofLooks({look}));
         },
         [](const taborMainData &, const QString &v) { return oneLookText(v); },
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f,
                 [](plotSettings &s, const std::string &t) {
                     std::vector<curveLook> looks;
                     curveText::toLooks(t, looks);
                     s.functionLook = looks.empty() ? curveLook() : looks.front();
                 },
                 v);
         },
         takesCurves},
        {"fileMissingValues", true,
         [](const taborMainData &f) { return QString(f.bridge->settings().fileBreaksAtMissing ? "break" : "bridge"); },
         [](const taborMainData &, const QString &v) { return v == "break" || v == "bridge"; },
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f, [](plotSettings &s, const std::string &t) { s.fileBreaksAtMissing = t == "break"; }, v);
         },
         QT_TRANSLATE_NOOP("formStore", "break or bridge")},
        {"colourSet", true,
         [](const taborMainData &f) { return QString::fromStdString(f.bridge->settings().colourSet); },
         [](const taborMainData &, const QString &v) { return colourSets::find(v.toStdString()) != nullptr; },
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f, [](plotSettings &s, const std::string &t) { s.colourSet = t; }, v);
         },
         takesWord},
        {"curves", true,
         [](const taborMainData &f) { return fromBridge(curveText::ofCurves(f.bridge->settings().curves)); },
         curvesText,
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f, [](plotSettings &s, const std::string &t) { curveText::toCurves(t, s.curves); }, v);
         },
         takesCurves, curvesCode},
        // After the curves, whose panels it names.
        {"panels", true, [](const taborMainData &f) { return fromBridge(f.bridge->settings().panels.text()); },
         [](const taborMainData &, const QString &v) {
             // Parsed into a layout of its own, so that a text that fails leaves the form's panels
             // alone.
             panelLayout read;
             return panelLayout::fromText(v.toStdString(), read);
         },
         [](taborMainData &f, const QString &v) {
             changeSettings(
                 f, [](plotSettings &s, const std::string &t) { panelLayout::fromText(t, s.panels); }, v);
         },
         QT_TRANSLATE_NOOP("formStore", "the choices of the Panels dialog")},
        fitPart<&fitState::model>("fitModel", anyText, takesExpression, formReading::isExpression),
        fitPart<&fitState::starts>(
            "fitStarts", [](const taborMainData &, const QString &v) { return nameValueList(v, false); },
            QT_TRANSLATE_NOOP("formStore", "name=value entries between semicolons")),
        fitPart<&fitState::curve>("fittedFunction", anyText, takesExpression, formReading::isExpression),
        fitPart<&fitState::values>(
            "fittedValues", [](const taborMainData &, const QString &v) { return nameValueList(v, true); },
            QT_TRANSLATE_NOOP("formStore", "name=number entries between semicolons, with a point")),
        fitPart<&fitState::band>(
            "fitBand",
            [](const taborMainData &, const QString &v) {
                return v.isEmpty() || v == "none" || v == "confidence" || v == "prediction";
            },
            takesWord),
        fitFlagPart<&fitState::residuals>("fitResiduals"),
        fitPart<&fitState::resultsOnPlot>(
            "fitResultsOnPlot",
            [](const taborMainData &, const QString &v) {
                return v.isEmpty() || v == "none" || v == "plusMinus" || v == "parentheses";
            },
            takesWord),
        fitPart<&fitState::figure>(
            "fittedFigure", [](const taborMainData &, const QString &v) { return v.isEmpty() || figureText(v); },
            QT_TRANSLATE_NOOP("formStore", "the numbers of a fit's figure"), figureColumns),
        {"preview", false, [](const taborMainData &f) { return QString(f.previewAction->isChecked() ? "1" : "0"); },
         [](const taborMainData &, const QString &v) { return v == "1" || v == "0"; },
         [](taborMainData &f, const QString &v) { f.previewAction->setChecked(v == "1"); }, takesFlag},
        {"windowPosition", false,
         [](const taborMainData &f) { return QString("%1,%2").arg(f.pos().x()).arg(f.pos().y()); },
         [](const taborMainData &, const QString &v) {
             // Only the text is judged here. Whether a screen can hold the point is left to
             // restoreAt(), which leaves the window where it is when none does.
             QPoint point;
             return parsePoint(v, point);
         },
         [](taborMainData &f, const QString &v) {
             QPoint point;
             parsePoint(v, point);
             // Wholly on the screen, though a larger font may have made the
             // window taller since; a screen that was there may be gone.
             sideWindowPlacement::restoreAt(&f, point);
         },
         QT_TRANSLATE_NOOP("formStore", "two whole numbers between a comma")},
    };
}

// Made at its first use, after formFieldTable's rows.
const std::vector<part> &parts()
{
    // Built once, on the first call, and shared from then on. The parts hold no form, only
    // functions and the table's rows; the form is passed in with each call.
    static const std::vector<part> all = [] {
        std::vector<part> list = dataFileParts();
        // dataFileParts() has already put the data file at the front; a second part with its key
        // would make take() list it twice and put() write it twice.
        for (const formFieldTable::row *row : formFieldTable::typed())
            if (row->field != formField::dataFile)
                list.push_back(fieldPart(*row));
        const std::vector<part> rest = choiceParts();
        list.insert(list.end(), rest.begin(), rest.end());
        // After the model and starts, which the window reads them with.
        const std::vector<part> fit = fitChoiceParts();
        list.insert(list.end(), fit.begin(), fit.end());
        return list;
    }();
    return all;
}

bool inScope(const part &p, formStore::scope which) { return which == formStore::scope::whole || p.inPlot; }

// Null for a key that no part has: accepts() and reads() then answer false, and takes() gives an
// empty text.
const part *partOf(const QString &key)
{
    for (const part &p : parts())
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

} // namespace

// Entries stand in the order of parts(), whatever was changed last, so two records of an unchanged
// form match entry by entry, as the comparison of whole records in formStep::mergeWith() needs.
formStore::record formStore::take(const taborMainData &form, scope which)
{
    record entries;
    for (const part &p : parts())
        if (inScope(p, which))
            entries.append({QString::fromLatin1(p.key), p.read(form)});
    return entries;
}

QStringList formStore::keys(scope which)
{
    QStringList all;
    for (const part &p : parts())
        if (inScope(p, which))
            all << QString::fromLatin1(p.key);
    return all;
}

bool formStore::accepts(const taborMainData &form, const entry &e)
{
    const part *p = partOf(e.key);
    return p && p->accepts(form, e.value);
}

// The stricter test, for a session. accepts comes first, so a reads function can count on a text
// that parses, as curvesCode() does.
bool formStore::reads(const taborMainData &form, const entry &e)
{
    const part *p = partOf(e.key);
    return p && p->accepts(form, e.value) && (!p->reads || p->reads(e.value));
}

QString formStore::takes(const QString &key)
{
    const part *p = partOf(key);
    return p && p->takes ? QCoreApplication::translate("formStore", p->takes) : QString();
}

// Walks the parts outside and the entries inside, so values are written in the order of parts()
// however the record is sorted: curves before panels, for one. An unknown key or a refused value
// is passed over without notice, and a part without an entry keeps its value. accepts is asked
// right before each write and so sees what earlier parts have set. If a key comes twice, the later
// value stays.
void formStore::put(taborMainData &form, const record &entries)
{
    for (const part &p : parts())
        for (const entry &e : entries)
            if (e.key == QLatin1String(p.key) && p.accepts(form, e.value))
                p.write(form, e.value);
    // Once at the end, because the fit parts only store into the fit state; it is called even when
    // no fit entry was given.
    form.fitChoicesPut();
}

void formStore::keep(const taborMainData &form)
{
    QSettings settings;
    // Written to a new file that then takes the old one's place.
    settings.setAtomicSyncRequired(true);
    settings.beginGroup("form");
    // Written over the group key by key: a key in it that no part has any more isn't removed.
    for (const entry &e : take(form, scope::whole))
        settings.setValue(e.key, e.value);
    settings.endGroup();
    settings.sync();
}

formStore::record formStore::kept(const taborMainData &form, QStringList &unusable)
{
    // Nothing is put into the form here. Usable entries are returned, and the keys of the others
    // are added to unusable, which isn't cleared first. A key that was not kept appears in
    // neither, so its part stays as it is when the record is put.
    QSettings settings;
    settings.beginGroup("form");
    record entries;
    for (const part &p : parts()) {
        const QString key = QString::fromLatin1(p.key);
        if (!settings.contains(key))
            continue;
        const QVariant value = settings.value(key);
        // Only a plain string counts: an unquoted value with commas in an ini file comes back from
        // QSettings as a list and so lands in unusable. The test is accepts and not reads, so a
        // half-typed expression is still usable here.
        if (value.typeId() == QMetaType::QString && p.accepts(form, value.toString()))
            entries.append({key, value.toString()});
        else
            unusable << key;
    }
    return entries;
}
