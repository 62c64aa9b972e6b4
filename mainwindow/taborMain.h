// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formStore.h"
#include "taborMainData.h"

#include <QString>

#include <functional>

struct dataFileLayout;
class QLineEdit;
class dataFileWatcher;
class fieldMarks;
class fitWindow;
class gnuplotMonitor;
class messageConsole;
class plotExporter;
class previewWindow;
class sessions;

// Tabor's main window: every action of the menus and buttons, each a
// call on the form's gnuBridge that keeps the marks and labels in step.
class taborMain : public taborMainData
{
    Q_OBJECT

public:
    explicit taborMain(QWidget *parent = nullptr, const char *name = nullptr);

    // Every way out (Quit, Escape, closing the window, SIGTERM, the end of
    // the session) ends here: each gnuplot is handed to a reaper that ends
    // it within a bounded time, side by side, without the window waiting;
    // the program's exit waits for the reapers. Safe to call more than once.
    void endRun();

    // Reads a session and puts it into the form; its raw commands go to
    // gnuplot as a Load would send them, after a question when they
    // could reach the shell.
    void openSessionFile(const QString &path);
    // withData: the session holds the data files it plots.
    void saveSessionFile(const QString &path, bool withData = false);

    // The settings Plot would take from the form now, the menus' and
    // dialogs' with them; the bridge is not touched.
    plotSettings formSettings() const;

    // Runs then once the window has painted its first frame.
    void afterFirstFrame(std::function<void()> then);

public slots:
    void plot() override;
    void dataFileOpen() override;
    void save() override;
    void load() override;
    void taborQuit() override;
    void setFilePoints() override;
    void setFileLines() override;
    void setFileLinesPoints() override;
    void setFileImpulses() override;
    void setFileDots() override;
    void setFileSteps() override;
    void setFileErrorbars() override;
    void setFileBoxes() override;
    void setFuncPoints() override;
    void setFuncLines() override;
    void setFuncLinesPoints() override;
    void setFuncImpulses() override;
    void setFuncDots() override;
    void setFuncSteps() override;
    void setFuncErrorbars() override;
    void setFuncBoxes() override;
    void setFilePlotType2d() override;
    void setFilePlotType3d() override;
    void setFuncPlotType2d() override;
    void setFuncPlotType3d() override;
    void setTermBfig() override;
    void setTermCorel() override;
    void setTermDxf() override;
    void setTermEepic() override;
    void setTermEmtex() override;
    void setTermFig() override;
    void setTermLatex() override;
    void setTermPbm() override;
    void setTermPostscript() override;
    void setTermPslatex() override;
    void setTermPstricks() override;
    void setTermTable() override;
    void setTermTexdraw() override;
    void setTermTgif() override;
    void setTermTpic() override;
    void setTermX11() override;
    void setPlotSize() override;
    void getOutput() override;
    void resetOutput() override;
    void resetSize() override;
    void rawGnuInput() override;
    void showMessages() override;
    void chooseDataFileOptions() override;
    void replotWhenFileChanges() override;
    void setAxesAndKey() override;
    void chooseCurves() override;
    void choosePanels() override;
    void newForm() override;
    void openSession() override;
    void saveSession() override;
    void saveSessionWithData() override;
    // Exports the plot that Plot would draw now, after the Export Plot
    // dialog; the screen plot stays.
    void exportPlot() override;
    // Stops what gnuplot works on, and what waits for it.
    void stopGnuplot() override;
    void fitData() override;
    void fitChoicesPut() override;
    void togglePreview(bool shown) override;

protected:
    // Escape and closing the window end the modal run through here.
    void done(int result) override;

private:
    // Hands formSettings() to the bridge.
    void takeForm();
    void restoreKeptForm();

    // Disables, with a tooltip, the terminals that gnuplot lacks, and
    // offers those it has beyond the menu under Other.
    void offerTerminals(const QStringList &provided);

    void uncheckFileStyles();
    void uncheckFuncStyles();
    void uncheckTerminals();

    void chooseFileStyle(QAction *item);
    void chooseFuncStyle(QAction *item);
    void choosePlotType(QMenu *popup, QAction *item, void (gnuBridge::*setter)(std::string));
    // Sets the item's terminal, through its options dialog if its row of
    // terminalTable names one.
    void chooseTerminal(QAction *item) override;
    void setTerminalOf(QAction *item);
    // The range fields and the axes' choices as the preview's texts of
    // the ranges (X start, X end, Y start, Y end, Y2 low, Y2 high) give them.
    formStore::record rangesOf(const QStringList &texts);
    // Shows the file, checks it and starts its choices afresh.
    void openDataFile(const QString &path);
    // Runs a terminal's options dialog; when it is accepted the item
    // takes the mark and Label_20 shows the whole terminal string.
    template <class Dialog>
    void chooseTerminalWith(Dialog &dialog, QAction *item);
    void markTerminal(QAction *item, const std::string &shown);

    // Label_2's tooltip: the columns the next Plot reads.
    void showChosenColumns(const dataFileLayout &file);
    // Watches the data file of the last Plot while replotting is chosen.
    void watchPlottedFiles();

    // The form as it was built, which New returns to.
    formStore::record initialForm;
    messageConsole *console = nullptr;
    // Made at the first Plot or choice of replotting.
    dataFileWatcher *fileWatcher = nullptr;
    // The data files of the last Plot; none before the first.
    QStringList plottedFiles;
    sessions *sessionFiles = nullptr;
    fitWindow *fitter = nullptr;
    previewWindow *preview = nullptr;
    gnuplotMonitor *monitor = nullptr;
    fieldMarks *marks = nullptr;
    plotExporter *exporter = nullptr;
};
