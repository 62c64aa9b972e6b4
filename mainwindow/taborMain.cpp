#include "taborMain.h"

#include "exportDialog.h"
#include "formBuilder.h"
#include "gnuplotMonitor.h"
#include "gnuBridge.h"
#include "latexEmtexOp.h"
#include "messageConsole.h"
#include "pbmOp.h"
#include "plotExporter.h"
#include "psOpt.h"
#include "rawGnu.h"
#include "sizeOp.h"
#include "terminalProbe.h"
#include "terminationWatcher.h"
#include "terminalTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

taborMain::taborMain(QWidget *parent, const char *name)
    : taborMainData(parent, name)
{
    setWindowTitle("Tabor");
    if (!gnuplotStarted())
        return;
    console = new messageConsole(this);
    monitor = new gnuplotMonitor(bridge, console, this);
    exporter = new plotExporter(bridge, console, this);
    monitor->setReportFilter(
        [this](gnuBridge::report kind, const std::string &text) { return exporter->filter(kind, text); });
    auto *probe = new terminalProbe(this);
    connect(probe, &terminalProbe::answered, this, &taborMain::offerTerminals);
    // Once the window is up, so that the question costs it nothing.
    QTimer::singleShot(0, probe, &terminalProbe::start);
    auto *termination = new terminationWatcher(this);
    connect(termination, &terminationWatcher::terminationRequested, this, &taborMain::taborQuit);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &taborMain::endRun);
}

void taborMain::endRun()
{
    if (!gnuplotStarted())
        return;
    // Nothing is watched or shown once gnuplot is told to end.
    delete monitor;
    monitor = nullptr;
    bridge->closeGnuPipe();
}

void taborMain::done(int result)
{
    endRun();
    taborMainData::done(result);
}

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
    QStringList others;
    for (const QString &word : provided)
        if (!terminalTable::find(word.toStdString()) && !notPlotting.contains(word) && !others.contains(word))
            others << word;
    others.sort();
    termOtherMenu->clear();
    for (const QString &word : others)
        addOtherTerminal(word);
    exporter->setTerminals(provided);
}

void taborMain::plot()
{
    takeForm();
    bridge->doPlot();
}

void taborMain::exportPlot()
{
    takeForm();
    exportDialog dialog(exporter->formats());
    if (dialog.exec())
        exporter->exportPlot(dialog.request());
}

void taborMain::takeForm()
{
    using field = std::pair<QLineEdit *taborMainData::*, void (gnuBridge::*)(std::string)>;
    static const field fields[] = {
        {&taborMain::LineEdit_1, &gnuBridge::setPlotFunction},
        {&taborMain::LineEdit_2, &gnuBridge::setXVariableName},
        {&taborMain::LineEdit_8, &gnuBridge::setYVariableName},
        {&taborMain::LineEdit_3, &gnuBridge::setXRangeStart},
        {&taborMain::LineEdit_4, &gnuBridge::setXRangeEnd},
        {&taborMain::LineEdit_9, &gnuBridge::setYRangeStart},
        {&taborMain::LineEdit_10, &gnuBridge::setYRangeEnd},
        {&taborMain::LineEdit_12, &gnuBridge::setZRangeStart},
        {&taborMain::LineEdit_13, &gnuBridge::setZRangeEnd},
        {&taborMain::LineEdit_7, &gnuBridge::setXLabel},
        {&taborMain::LineEdit_15, &gnuBridge::setXLabelOffsetX},
        {&taborMain::LineEdit_16, &gnuBridge::setXLabelOffsetY},
        {&taborMain::LineEdit_6, &gnuBridge::setYLabel},
        {&taborMain::LineEdit_17, &gnuBridge::setYLabelOffsetX},
        {&taborMain::LineEdit_18, &gnuBridge::setYLabelOffsetY},
        {&taborMain::LineEdit_5, &gnuBridge::setZLabel},
        {&taborMain::LineEdit_19, &gnuBridge::setZLabelOffsetX},
        {&taborMain::LineEdit_20, &gnuBridge::setZLabelOffsetY},
        {&taborMain::LineEdit_14, &gnuBridge::setTitle},
        {&taborMain::LineEdit_21, &gnuBridge::setTitleOffsetX},
        {&taborMain::LineEdit_22, &gnuBridge::setTitleOffsetY},
    };
    // Whatever Label_2 shows is the file that gets plotted.
    bridge->setPlotFilename(Label_2->text().toStdString());
    for (const auto &[edit, setter] : fields)
        (bridge->*setter)((this->*edit)->text().toStdString());
    bridge->setPlotFileFlag(CheckBox_1->isChecked() ? 1 : 0);
    bridge->setPlotFuncFlag(CheckBox_2->isChecked() ? 1 : 0);
}

void taborMain::dataFileOpen()
{
    const QString path = QFileDialog::getOpenFileName();
    if (path.isEmpty())
        return;
    formBuilder::showInDisplayLabel(Label_2, path);
    CheckBox_1->setChecked(true);
    bridge->setPlotFilename(path.toStdString());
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
    dialog.exec();
}

void taborMain::rawGnuInput()
{
    rawGnu dialog;
    dialog.setGnuBridge(bridge);
    dialog.exec();
}

void taborMain::showMessages()
{
    console->show();
    console->raise();
    console->activateWindow();
}

void taborMain::uncheckFileStyles() { uncheckAll(fileStyleMenu); }
void taborMain::uncheckFuncStyles() { uncheckAll(funcStyleMenu); }
void taborMain::uncheckTerminals()
{
    uncheckAll(termMenu);
    uncheckAll(termOtherMenu);
}

void taborMain::chooseFileStyle(QAction *item)
{
    bridge->setFileStyleType(wordOf(item));
    uncheckFileStyles();
    item->setChecked(true);
}

void taborMain::chooseFuncStyle(QAction *item)
{
    bridge->setFuncStyleType(wordOf(item));
    uncheckFuncStyles();
    item->setChecked(true);
}

void taborMain::choosePlotType(QMenu *popup, QAction *item, void (gnuBridge::*setter)(std::string))
{
    (bridge->*setter)(wordOf(item));
    uncheckAll(popup);
    item->setChecked(true);
}

void taborMain::chooseTerminal(QAction *item)
{
    const std::string word = wordOf(item);
    // The items of Other have no row of the table, and no options.
    const terminalTable::row *row = terminalTable::find(word);
    switch (row ? row->options : terminalTable::dialog::none) {
    case terminalTable::dialog::none:
        bridge->setTerminal(word);
        markTerminal(item, word);
        break;
    case terminalTable::dialog::latex:
    case terminalTable::dialog::emtex: {
        latexEmtexOp dialog;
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
}
