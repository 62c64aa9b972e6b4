// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "taborMain.h"

#include "axesDialog.h"
#include "busyIndicator.h"
#include "columnWords.h"
#include "convertedCopies.h"
#include "curvesDialog.h"
#include "dataFileDialog.h"
#include "dataFilePlan.h"
#include "dataFileSniffer.h"
#include "dataFileWatcher.h"
#include "diagnosticWording.h"
#include "exportDialog.h"
#include "exportSettings.h"
#include "fieldMarks.h"
#include "firstFrame.h"
#include "fitFigureChoices.h"
#include "fitWindow.h"
#include "formBuilder.h"
#include "formUndo.h"
#include "gnuplotMonitor.h"
#include "gnuBridge.h"
#include "latexEmtexOp.h"
#include "messageConsole.h"
#include "panelsDialog.h"
#include "pbmOp.h"
#include "plotExporter.h"
#include "previewWindow.h"
#include "psOpt.h"
#include "rawGnu.h"
#include "sessions.h"
#include "sizeOp.h"
#include "startupClock.h"
#include "terminalProbe.h"
#include "terminalTable.h"
#include "terminationWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <functional>

// Joins the main window's form to the gnuplot bridge, the console, the exporter, the fit and
// preview windows, the sessions and the undo stack. Menu choices that change the form run inside
// undo->step, which gets a name and a callable that makes the change. Typed texts and check boxes
// reach the bridge through takeForm, so actions such as Plot, Export, Curves and Fit call it
// before they read the bridge's settings. Terminals are offered once the probe has answered, and
// what gnuplot reports comes back through the monitor to the marks, the exporter and the fit
// window. endRun keeps the form and ends both gnuplots, whichever way the window goes.
taborMain::taborMain(QWidget *parent, const char *name) : taborMainData(parent, name)
{
    setWindowTitle(tr("Tabor"));
    // Nothing below is made when gnuplot did not start, the console included. endRun asks the same
    // question before it keeps the form or touches the bridge.
    if (!gnuplotStarted())
        return;
    // Made first, since the monitor, the field marks, the exporter and the sessions are all handed
    // it, and restoreKeptForm speaks through it.
    console = new messageConsole(this);
    monitor = new gnuplotMonitor(bridge, console, this);
    marks = new fieldMarks(this, bridge, console);
    monitor->setErrorReader([this](const std::string &text) { marks->heard(text); });
    exporter = new plotExporter(bridge, console, this);
    auto *busy = new busyIndicator(findChild<QMenuBar *>("MenuBar_2"), stopAction, this);
    connect(monitor, &gnuplotMonitor::busyChanged, busy, &busyIndicator::setBusy);
    auto *copies = new convertedCopies(this);
    connect(copies, &convertedCopies::noticed, console, &messageConsole::tell);
    connect(copies, &convertedCopies::refused, console, &messageConsole::complain);
    // The lambda holds the pointer by value because copies is local to the constructor, while the
    // object itself goes on as a child of the window.
    bridge->setDataFileCopier([copies](const std::string &path, const dataFileLayout::conversion &what) {
        return copies->copyOf(path, what);
    });
    startupClock::mark("console and monitors");
    monitor->addReportFilter(
        [this](gnuBridge::report kind, const std::string &text) { return exporter->filter(kind, text); });
    auto *probe = new terminalProbe(this);
    connect(probe, &terminalProbe::answered, this, &taborMain::offerTerminals);
    // Once the window is up, so that the question costs it nothing; at
    // once for a window that is not shown.
    afterFirstFrame([probe] { probe->start(); });
    // A timer of zero fires once the event loop runs, so a caller has had its chance to show the
    // window by then. With probe as the context, the call is dropped if the probe is gone first.
    QTimer::singleShot(0, probe, [this, probe] {
        if (!isVisible())
            probe->start();
    });
    auto *termination = new terminationWatcher(this);
    connect(termination, &terminationWatcher::terminationRequested, this, &taborMain::taborQuit);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &taborMain::endRun);
    startupClock::mark("terminal probe and watchers");
    // Taken before restoreKeptForm, while the form is still as it was built. The other way round,
    // New would bring back the form of the last run instead of an empty start.
    initialForm = formStore::take(*this, formStore::scope::plot);
    restoreKeptForm();
    undo->settle();
    startupClock::mark("kept form");
    // sessions keeps a reference to initialForm, not a copy, so the record has to remain a member
    // of the window, and a later change to it would be seen there too.
    sessionFiles = new sessions(*this, initialForm, bridge, console, recentMenu);
    // Undo and Redo set the item too: the watcher follows it however it changed.
    connect(replotAction, &QAction::toggled, this, [this] {
        // Before a Plot or replotWhenFileChanges has made the watcher, a toggle changes the item
        // alone. The first watchPlottedFiles reads the item's state, so nothing is lost.
        if (fileWatcher)
            watchPlottedFiles();
    });
    startupClock::mark("recent sessions");
}

void taborMain::afterFirstFrame(std::function<void()> then) { new firstFrame(this, std::move(then)); }

// formStore::kept returns the usable values and names the others in unusable, so the two messages
// are independent: a settings file with nothing but unusable values gives the second one alone.
// Needs the console.
void taborMain::restoreKeptForm()
{
    QStringList unusable;
    const formStore::record kept = formStore::kept(*this, unusable);
    formStore::put(*this, kept);
    if (!kept.isEmpty())
        console->tell(tr("The form of the last run was restored."));
    if (!unusable.isEmpty())
        console->tell(tr("The settings file %1 holds what the form cannot take; left out: %2.")
                          .arg(QSettings().fileName(), unusable.join(", ")));
}

// Reached from done, from taborQuit and from the platform's request to save before the desktop
// session ends, so it may be entered more than once. The form is kept first, before anything is
// taken down.
void taborMain::endRun()
{
    if (!gnuplotStarted())
        return;
    formStore::keep(*this);
    // Nothing is watched or shown once gnuplot is told to end.
    delete monitor;
    // Null makes a second delete do nothing, and it is what fitData and togglePreview test so as
    // not to open a window on a gnuplot that is ending.
    monitor = nullptr;
    // Both gnuplots end side by side, each on its reaper's thread: the
    // window waits for neither; the reapers are waited for at the exit.
    if (preview)
        preview->end();
    bridge->endGnuplot();
}

void taborMain::done(int result)
{
    endRun();
    taborMainData::done(result);
}

// Sorts the probe's answer in two: the terminals of the table have fixed menu items, which are
// enabled or disabled here, and the rest get items made for them under Other.
void taborMain::offerTerminals(const QStringList &provided)
{
    for (const terminalTable::row &row : terminalTable::rows()) {
        QAction *item = terminalItem(row.word);
        const bool there = provided.contains(QString::fromUtf8(row.word));
        item->setEnabled(there);
        item->setToolTip(there ? QString() : tr("The installed gnuplot does not provide this terminal"));
    }
    // These two cannot plot by themselves.
    static const QStringList notPlotting = {"lua", "unknown"};
    // With qt not in the table, an answer of qt, lua, qt leaves just one qt: lua is in
    // notPlotting, and the second qt is already in others.
    QStringList others;
    for (const QString &word : provided)
        if (!terminalTable::find(word.toStdString()) && !notPlotting.contains(word) && !others.contains(word))
            others << word;
    others.sort();
    // Emptied before it is filled, so that a further answer replaces the items instead of adding
    // them twice.
    termOtherMenu->clear();
    // A terminal of Other that the form already holds (a restored form,
    // an opened session) gets its mark once its item is there.
    const QString inUse = QString::fromStdString(terminalTable::wordOf(bridge->getTerminal()));
    for (const QString &word : others)
        addOtherTerminal(word)->setChecked(word == inUse);
    exporter->setTerminals(provided);
}

void taborMain::plot()
{
    // Old marks go before the plot is sent, because the errors of the new one arrive through the
    // monitor and set marks again.
    if (marks)
        marks->clearAll();
    takeForm();
    bridge->doPlot(true);
    // Read after doPlot, from the settings in force and not from the form. The list is kept, so
    // switching Replot on later follows the files of the last Plot, whatever has been typed since.
    plottedFiles = dataFileWatcher::filesOf(bridge->settingsInForce());
    watchPlottedFiles();
    // What the Plot read of the file, without reading it again.
    showChosenColumns(bridge->settingsInForce().dataLayout);
}

void taborMain::exportPlot()
{
    takeForm();
    exportDialog dialog(exporter->formats(), this);
    // exec may change the remembered answers, so they are read on both sides of it; a cancelled
    // dialog returns before the two are compared.
    const QVariantMap answers = exportSettings::held();
    if (!dialog.exec())
        return;
    // The answers it remembers for the next time are a step of their own.
    const QVariantMap chosen = exportSettings::held();
    // Both maps are captured by value, since the callables run when the user undoes or redoes,
    // long after this method has returned. The first puts the old answers back, the second the new
    // ones.
    if (chosen != answers)
        undo->aside(
            tr("Export Settings"), [answers] { exportSettings::restore(answers); },
            [chosen] { exportSettings::restore(chosen); });
    if (marks)
        marks->clearAll();
    exporter->exportPlot(dialog.request());
}

void taborMain::stopGnuplot() { bridge->stop(); }

// Starts from a copy of the bridge's settings, because styles, axes, curves and panels are held
// there, and lays the form's texts and check boxes over it. The bridge is left as it was, which
// lets the preview ask for the form as it stands without committing it.
plotSettings taborMain::formSettings() const
{
    plotSettings s = bridge->settings();
    // Whatever Label_2 shows is the file that gets plotted.
    for (const formFieldTable::row *row : formFieldTable::typed())
        s.*row->member = fieldText(*row).toStdString();
    s.plotFileFlag = CheckBox_1->isChecked() ? 1 : 0;
    s.plotFuncFlag = CheckBox_2->isChecked() ? 1 : 0;
    // The fitted curve's values and key entry, while the function is it.
    s.functionValues.clear();
    s.functionTitle.clear();
    // The text must equal the fitted curve exactly: one edited character and the fit's values and
    // title stay out of the plot. They are cleared above because the copy from the bridge may
    // still hold those of an earlier call.
    if (!fit.curve.isEmpty() && LineEdit_1->text() == fit.curve) {
        // Values of a=1.5;b=2; give the pairs a, 1.5 and b, 2, and the empty part after the last
        // semicolon is skipped. The C locale reads the decimal point alike in every language; a
        // part that is no number gives 0.
        for (const QString &entry : fit.values.split(';', Qt::SkipEmptyParts))
            s.functionValues.emplace_back(entry.section('=', 0, 0).toStdString(),
                                          QLocale::c().toDouble(entry.section('=', 1)));
        s.functionTitle = tr("fit: %1").arg(fit.curve).toStdString();
        s.fitted = fitFigureChoices::figure(fit);
    }
    return s;
}

void taborMain::takeForm() { bridge->setSettings(formSettings()); }

void taborMain::fitData()
{
    if (!monitor)
        return;
    // The window is made at the first use and then kept. Its report filter and connections belong
    // inside this branch: outside it, each opening would add them once more.
    if (!fitter) {
        fitter = new fitWindow(bridge, console, fit, this);
        monitor->addReportFilter(
            [this](gnuBridge::report kind, const std::string &text) { return fitter->filter(kind, text); });
        // The window reads its model in the form's X variable while it is open.
        connect(qobject_cast<QLineEdit *>(fieldWidget(formField::xVariable)), &QLineEdit::textChanged, fitter,
                &fitWindow::followXVariable);
        connect(fitter, &fitWindow::useInPlot, this, [this](const QString &model, const QStringList &further) {
            // model and further are captured by reference, which holds only while step runs its
            // callable before it returns. The other steps here that capture locals by reference,
            // dialogs among them, rely on the same.
            undo->step(tr("Use in Plot"), [this, &model, &further] {
                LineEdit_1->setText(model);
                CheckBox_2->setChecked(true);
                // The further curves of a fit of several, each once.
                plotSettings s = bridge->settings();
                for (const QString &text : further) {
                    plotCurve curve;
                    curve.kind = plotCurve::source::function;
                    curve.text = text.toStdString();
                    // Compares kind and text, also against curves added earlier in this loop. If
                    // s.curves has the function f(x) and further is f(x), g(x), only g(x) is
                    // added; a file curve with the same text does not count.
                    if (std::none_of(s.curves.begin(), s.curves.end(), [&curve](const plotCurve &c) {
                            return c.kind == curve.kind && c.text == curve.text;
                        }))
                        s.curves.push_back(curve);
                }
                if (!further.isEmpty())
                    bridge->setSettings(s);
            });
            if (marks)
                marks->clear(formField::function);
        });
    }
    takeForm();
    // A copy for the fit window alone: the flag and the layouts set below are not written back, so
    // opening the window does not change what Plot draws.
    plotSettings s = bridge->settings();
    // The form's file is there to fit whether or not Plot draws it.
    s.plotFileFlag = !s.plotFilename.empty() && s.plotFilename != "none" ? 1 : 0;
    // An empty name, or the name none, has just given a flag of 0; the layout is then an empty one
    // and no file is read.
    s.dataLayout = s.plotFileFlag ? dataFileSniffer::sniffFile(s.plotFilename, s.dataFile) : dataFileLayout();
    for (plotCurve &curve : s.curves)
        if (curve.kind == plotCurve::source::file)
            curve.layout = dataFileSniffer::sniffFile(curve.text);
    fitter->showFor(s);
}

void taborMain::fitChoicesPut()
{
    // Before the fit window exists there is nothing to refresh, since it is handed fit when it is
    // made.
    if (fitter)
        fitter->takeKept();
}

void taborMain::togglePreview(bool shown)
{
    if (!monitor)
        return;
    if (!preview) {
        // The order matters: start and end of X, then of Y. rangesOf reads the first four texts of
        // a zoom in this same order.
        QList<QLineEdit *> ranges;
        for (formField field : {formField::xStart, formField::xEnd, formField::yStart, formField::yEnd})
            ranges << qobject_cast<QLineEdit *>(fieldWidget(field));
        // The preview gets a function that takes formSettings() at each call, so it works from the
        // form as it is at that moment, not as it was at the last Plot.
        preview = new previewWindow(
            this, bridge, ranges,
            [this](const gnuBridge::layoutReader &read) { return bridge->filesRead(formSettings(), read); }, this);
        connect(preview, &previewWindow::closed, this, [this] { previewAction->setChecked(false); });
        connect(preview, &previewWindow::unsandboxed, console, &messageConsole::tell);
        // Y2's range has no line edit among those handed over, so it comes back by signal and is
        // written into the axes' choices.
        connect(preview, &previewWindow::y2RangeChosen, this, [this](const QString &low, const QString &high) {
            plotSettings s = bridge->settings();
            s.axes.y2Low = low.toStdString();
            s.axes.y2High = high.toStdString();
            bridge->setSettings(s);
        });
        // The preview has written the ranges, and Y2's among the axes' choices.
        connect(preview, &previewWindow::zoomStepped, this,
                [this](const QStringList &before) { undo->changed(tr("Zoom"), rangesOf(before)); });
    }
    if (shown && !isVisible())
        // A kept form checks it before the main window is placed.
        QTimer::singleShot(0, preview, &previewWindow::open);
    else if (shown)
        preview->open();
    else
        preview->hide();
}

// Builds the record of the ranges before a zoom, for the undo step. Texts 0 to 3 are the X and Y
// fields, 4 and 5 the low and high ends of Y2: 0, 10, -1, 1, 2, 8 gives X 0 to 10, Y -1 to 1 and
// Y2 2 to 8. A text beyond the list's end counts as empty.
formStore::record taborMain::rangesOf(const QStringList &texts)
{
    formStore::record was;
    const formField fields[] = {formField::xStart, formField::xEnd, formField::yStart, formField::yEnd};
    for (int i = 0; i < 4; ++i)
        was.append({QString::fromLatin1(formFieldTable::find(fields[i])->key), texts.value(i)});
    // The axes' choices as they are, with Y2's range of texts.
    const plotSettings now = bridge->settings();
    // Y2 is stored within the single entry named axes, so there is no entry of its own to fill in.
    // The old range is put into the bridge for a moment, and formStore writes the entry from that.
    plotSettings then = now;
    then.axes.y2Low = texts.value(4).toStdString();
    then.axes.y2High = texts.value(5).toStdString();
    bridge->setSettings(then);
    for (const formStore::entry &e : formStore::take(*this, formStore::scope::plot))
        if (e.key == "axes")
            was.append(e);
    // Puts the zoomed settings back; without this the bridge would stay at the range from before
    // the zoom.
    bridge->setSettings(now);
    return was;
}

void taborMain::dataFileOpen()
{
    const QString path = QFileDialog::getOpenFileName();
    if (path.isEmpty())
        return;
    undo->step(tr("Open"), [this, &path] { openDataFile(path); });
}

// Keeps the label, the check box and the bridge in agreement on the new file. dataFileOpen runs it
// inside one step, so they are undone together.
void taborMain::openDataFile(const QString &path)
{
    formBuilder::showInDisplayLabel(Label_2, path);
    if (marks)
        marks->clear(formField::dataFile);
    CheckBox_1->setChecked(true);
    bridge->setPlotFilename(path.toStdString());
    // Choices made for another file start again from what this one holds.
    bridge->setDataFileOptions(dataFileOptions());
    // This copy has to be taken after the name and the options were set: setSettings writes
    // everything back, and an earlier copy would bring the former file's name with it.
    plotSettings settings = bridge->settings();
    settings.seriesLooks.clear();
    bridge->setSettings(settings);
    showChosenColumns(dataFileSniffer::sniffFile(path.toStdString()));
}

void taborMain::chooseDataFileOptions()
{
    // The dialog works on the bridge, so the bridge must first have the name that the label shows.
    bridge->setPlotFilename(Label_2->text().toStdString());
    dataFileDialog dialog(this);
    dialog.setGnuBridge(bridge);
    dialog.start();
    bool accepted = false;
    // The dialog runs inside the step, so that what it sets on the bridge falls between the step's
    // start and end. Its answer is carried out by reference to decide on the tip below.
    undo->step(tr("Data File"), [&dialog, &accepted] { accepted = dialog.exec() == QDialog::Accepted; });
    if (accepted)
        showChosenColumns(dataFileSniffer::sniffFile(bridge->settings().plotFilename, bridge->getDataFileOptions()));
}

void taborMain::showChosenColumns(const dataFileLayout &file)
{
    const plotSettings &s = bridge->settings();
    const dataFilePlan plan = dataFilePlan::make(s.dataFile, file, plotSettings::threeD(s.filePlotType));
    // A file that could not be read, or a plan without a Y column, clears the tip, which would
    // otherwise go on describing the file before it.
    if (file.status != dataFileLayout::state::ok || plan.ys.empty()) {
        Label_2->setToolTip(QString());
        return;
    }
    // A column the file does not have is named by its number. With plan.x at 0 and Y columns 2 and
    // 3 both unknown to the file, the tip reads X: row number, then Y: 2, 3.
    auto column = [&file](int number) {
        const dataFileLayout::column *c = file.find(number);
        return c ? columnWords::of(*c) : QString::number(number);
    };
    QString x = plan.x > 0 ? column(plan.x) : tr("row number");
    if (plan.xTicLabels > 0)
        x = tr("row number, labelled by %1").arg(column(plan.xTicLabels));
    QStringList ys;
    for (int y : plan.ys)
        ys << column(y);
    // Both texts go in with one arg call, so a column name that itself contains a percent sign and
    // a digit is not taken for a place to fill.
    QString tip = tr("X: %1\nY: %2").arg(x, ys.join(tr(", ")));
    if (plan.threeD)
        tip += "\n" + tr("Z: %1").arg(column(plan.z));
    Label_2->setToolTip(tip);
}

void taborMain::replotWhenFileChanges()
{
    undo->step(tr("Replot When File Changes"), [this] { replotAction->setChecked(!replotAction->isChecked()); });
    // The toggled signal updates only a watcher that exists; this call makes it when the item is
    // used before any Plot.
    watchPlottedFiles();
}

void taborMain::watchPlottedFiles()
{
    if (!fileWatcher)
        fileWatcher = new dataFileWatcher(bridge, this);
    fileWatcher->follow(plottedFiles, replotAction->isChecked());
}

void taborMain::save()
{
    const QString name = QFileDialog::getSaveFileName();
    if (name.isEmpty())
        return;
    bridge->setSaveFilename(name.toStdString());
    bridge->doSave();
}

void taborMain::load()
{
    const QString name = QFileDialog::getOpenFileName();
    if (name.isEmpty())
        return;
    bridge->setLoadFilename(name.toStdString());
    bridge->doLoad();
}

void taborMain::taborQuit()
{
    endRun();
    QApplication::exit(0);
}

// These slots differ only in the menu item they pass on. The word for the bridge is got from the
// item by wordOf, so a new style needs an item whose word gnuplot knows.
void taborMain::setFilePoints() { chooseFileStyle(filePointsId); }
void taborMain::setFileLines() { chooseFileStyle(fileLinesId); }
void taborMain::setFileLinesPoints() { chooseFileStyle(fileLinesPointsId); }
void taborMain::setFileImpulses() { chooseFileStyle(fileImpulsesId); }
void taborMain::setFileDots() { chooseFileStyle(fileDotsId); }
void taborMain::setFileSteps() { chooseFileStyle(fileStepsId); }
void taborMain::setFileErrorbars() { chooseFileStyle(fileErrorbarsId); }
void taborMain::setFileBoxes() { chooseFileStyle(fileBoxesId); }
void taborMain::setFuncPoints() { chooseFuncStyle(funcPointsId); }
void taborMain::setFuncLines() { chooseFuncStyle(funcLinesId); }
void taborMain::setFuncLinesPoints() { chooseFuncStyle(funcLinesPointsId); }
void taborMain::setFuncImpulses() { chooseFuncStyle(funcImpulsesId); }
void taborMain::setFuncDots() { chooseFuncStyle(funcDotsId); }
void taborMain::setFuncSteps() { chooseFuncStyle(funcStepsId); }
void taborMain::setFuncErrorbars() { chooseFuncStyle(funcErrorbarsId); }
void taborMain::setFuncBoxes() { chooseFuncStyle(funcBoxesId); }

void taborMain::setFilePlotType2d() { choosePlotType(filePlotTypeMenu, file2dId, &gnuBridge::setFilePlotType); }
void taborMain::setFilePlotType3d() { choosePlotType(filePlotTypeMenu, file3dId, &gnuBridge::setFilePlotType); }
void taborMain::setFuncPlotType2d() { choosePlotType(funcPlotTypeMenu, func2dId, &gnuBridge::setFuncPlotType); }
void taborMain::setFuncPlotType3d() { choosePlotType(funcPlotTypeMenu, func3dId, &gnuBridge::setFuncPlotType); }

void taborMain::setTermBfig() { chooseTerminal(termBfigId); }
void taborMain::setTermCorel() { chooseTerminal(termCorelId); }
void taborMain::setTermDxf() { chooseTerminal(termDxfId); }
void taborMain::setTermEepic() { chooseTerminal(termEepicId); }
void taborMain::setTermEmtex() { chooseTerminal(termEmtexId); }
void taborMain::setTermFig() { chooseTerminal(termFigId); }
void taborMain::setTermLatex() { chooseTerminal(termLatexId); }
void taborMain::setTermPbm() { chooseTerminal(termPbmId); }
void taborMain::setTermPostscript() { chooseTerminal(termPostscriptId); }
void taborMain::setTermPslatex() { chooseTerminal(termPslatexId); }
void taborMain::setTermPstricks() { chooseTerminal(termPstricksId); }
void taborMain::setTermTable() { chooseTerminal(termTableId); }
void taborMain::setTermTexdraw() { chooseTerminal(termTexdrawId); }
void taborMain::setTermTgif() { chooseTerminal(termTgifId); }
void taborMain::setTermTpic() { chooseTerminal(termTpicId); }
void taborMain::setTermX11() { chooseTerminal(termX11Id); }

void taborMain::setPlotSize()
{
    sizeOp dialog;
    dialog.setGnuBridge(bridge);
    undo->step(tr("Plot Size"), [&dialog] { dialog.exec(); });
}

void taborMain::resetSize()
{
    undo->step(tr("Reset Size"), [this] { taborMainData::resetSize(); });
}
void taborMain::getOutput()
{
    undo->step(tr("Output"), [this] { taborMainData::getOutput(); });
}
void taborMain::resetOutput()
{
    undo->step(tr("Reset Output"), [this] { taborMainData::resetOutput(); });
}

void taborMain::setAxesAndKey()
{
    // Unlike the size dialog, this one runs before the step and only hands over its choice, so
    // Cancel returns without a step. The settings are read anew inside the step and just the axes
    // are replaced.
    axesDialog dialog;
    dialog.showOptions(bridge->settings().axes);
    if (!dialog.exec())
        return;
    undo->step(tr("Axes and Key"), [this, &dialog] {
        plotSettings settings = bridge->settings();
        settings.axes = dialog.chosen();
        bridge->setSettings(settings);
    });
}

void taborMain::chooseCurves()
{
    takeForm();
    plotSettings settings = bridge->settings();
    // The columns are read into the local copy, for the dialog to show. Accepting applies the
    // choice to the bridge's own settings, so this copy is never stored.
    if (settings.plotFileFlag == 1)
        settings.dataLayout = dataFileSniffer::sniffFile(settings.plotFilename, settings.dataFile);
    curvesDialog dialog(this);
    dialog.setWording(&diagnosticWording::text);
    dialog.showCurves(settings, marks ? marks->curveComplaints() : std::map<int, QString>());
    if (!dialog.exec())
        return;
    // Only after the dialog is accepted; a cancelled one leaves the marks on the curves as they
    // were.
    if (marks)
        marks->setCurveComplaints(dialog.stillMarked());
    undo->step(tr("Curves"), [this, &dialog] { bridge->setSettings(dialog.chosen(bridge->settings())); });
}

void taborMain::choosePanels()
{
    panelsDialog dialog(this);
    dialog.showLayout(bridge->settings().panels);
    if (!dialog.exec())
        return;
    undo->step(tr("Panels"), [this, &dialog] {
        plotSettings settings = bridge->settings();
        settings.panels = dialog.chosen(settings.panels);
        bridge->setSettings(settings);
    });
}

void taborMain::rawGnuInput()
{
    rawGnu dialog;
    dialog.setGnuBridge(bridge);
    dialog.exec();
}

void taborMain::showMessages()
{
    // Placed beside the main window as when a message opens it.
    console->showQuietly();
    console->raise();
    console->activateWindow();
}

void taborMain::newForm()
{
    // A colour set once chosen stays for the figures that follow.
    const std::string colours = bridge->settings().colourSet;
    // colours was read before this step, because putting the initial form replaces the set with
    // the one the form started with. It is captured by value and written back last.
    undo->step(tr("New"), [this, colours] {
        formStore::put(*this, initialForm);
        plotSettings s = bridge->settings();
        s.colourSet = colours;
        bridge->setSettings(s);
    });
    bridge->doReset();
}

void taborMain::openSession() { sessionFiles->open(); }

void taborMain::saveSession()
{
    // sessions saves what the bridge would plot and does not read the fields itself, so text typed
    // since the last Plot would be missing without this.
    takeForm();
    sessionFiles->save();
}

void taborMain::saveSessionWithData()
{
    takeForm();
    sessionFiles->save(true);
}

void taborMain::openSessionFile(const QString &path) { sessionFiles->openFile(path); }

void taborMain::saveSessionFile(const QString &path, bool withData)
{
    takeForm();
    sessionFiles->saveFile(path, withData);
}

void taborMain::uncheckFileStyles() { uncheckAll(fileStyleMenu); }
void taborMain::uncheckFuncStyles() { uncheckAll(funcStyleMenu); }
void taborMain::uncheckTerminals()
{
    // The terminal in use may have its item in either menu. Clearing one alone could leave two
    // terminals checked at once.
    uncheckAll(termMenu);
    uncheckAll(termOtherMenu);
}

void taborMain::chooseFileStyle(QAction *item)
{
    undo->step(diagnosticWording::fieldName(formField::fileStyle), [this, item] {
        bridge->setFileStyleType(wordOf(item));
        // All are unchecked before the one is checked; the reverse order would leave the menu
        // without a mark.
        uncheckFileStyles();
        item->setChecked(true);
    });
}

void taborMain::chooseFuncStyle(QAction *item)
{
    undo->step(diagnosticWording::fieldName(formField::funcStyle), [this, item] {
        bridge->setFuncStyleType(wordOf(item));
        uncheckFuncStyles();
        item->setChecked(true);
    });
}

// popup and setter must belong to the same half, file or function: popup gives the step its name
// and the marks to clear, setter says what changes in the bridge, and nothing here compares the
// two.
void taborMain::choosePlotType(QMenu *popup, QAction *item, void (gnuBridge::*setter)(std::string))
{
    const formField field = popup == filePlotTypeMenu ? formField::filePlotType : formField::funcPlotType;
    undo->step(diagnosticWording::fieldName(field), [this, popup, item, setter] {
        std::invoke(setter, bridge, wordOf(item));
        uncheckAll(popup);
        item->setChecked(true);
    });
}

void taborMain::chooseTerminal(QAction *item)
{
    undo->step(diagnosticWording::fieldName(formField::terminal), [this, item] { setTerminalOf(item); });
}

void taborMain::setTerminalOf(QAction *item)
{
    const std::string word = wordOf(item);
    // The items of Other have no row of the table, and no options.
    const terminalTable::row *row = terminalTable::find(word);
    // A word without a row counts as having no options, so row is not read when it is null. A
    // terminal without options is set at once; the others are marked only after their dialog is
    // accepted.
    switch (row ? row->options : terminalTable::dialog::none) {
    case terminalTable::dialog::none:
        bridge->setTerminal(word);
        markTerminal(item, word);
        break;
    case terminalTable::dialog::latex:
    case terminalTable::dialog::emtex: {
        latexEmtexOp dialog;
        // One dialog serves both latex and emtex, so it has to be told which of them it is for
        // before it runs.
        dialog.setTermType(word);
        chooseTerminalWith(dialog, item);
        break;
    }
    case terminalTable::dialog::pbm: {
        pbmOp dialog;
        chooseTerminalWith(dialog, item);
        break;
    }
    case terminalTable::dialog::postscript: {
        psOpt dialog;
        chooseTerminalWith(dialog, item);
        break;
    }
    }
}

// Dialog needs only setGnuBridge and exec. The terminal shown is read back from the bridge after
// acceptance, not taken from the item's word, and a cancelled dialog leaves mark and label alone.
template <class Dialog>
void taborMain::chooseTerminalWith(Dialog &dialog, QAction *item)
{
    dialog.setGnuBridge(bridge);
    if (dialog.exec())
        markTerminal(item, bridge->getTerminal());
}

void taborMain::markTerminal(QAction *item, const std::string &shown)
{
    uncheckTerminals();
    item->setChecked(true);
    formBuilder::showInDisplayLabel(Label_20, QString::fromStdString(shown));
    // A complaint about the terminal chosen before no longer applies to the new one.
    if (marks)
        marks->clear(formField::terminal);
}
