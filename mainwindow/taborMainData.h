// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitState.h"
#include "formFieldTable.h"

#include <QDialog>

#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class formUndo;
class gnuBridge;

// Form of Tabor's main window. It creates the one gnuBridge and starts
// gnuplot while it builds the widgets at their fixed places and the
// menus; without a gnuplot no widget stays. Every item has an object name; the checkable
// items of the original menus are also reached through the ...Id actions.
// The Terminal menu is made from terminalTable: the terminals added since
// share one handler, chooseTerminal().
class taborMainData : public QDialog
{
    Q_OBJECT

public:
    explicit taborMainData(QWidget *parent = nullptr, const char *name = nullptr);
    ~taborMainData() override;

    // False when gnuplot could not be started; the form then holds no
    // widgets and the program is to end.
    bool gnuplotStarted() const { return started; }

    // The widget that shows a row of formFieldTable; null for a setting
    // that no widget of the form holds.
    QWidget *fieldWidget(const formFieldTable::row &row) const;
    QWidget *fieldWidget(formField field) const;
    // The text of a row's line edit, or of Label_2.
    QString fieldText(const formFieldTable::row &row) const;

    gnuBridge *bridge = nullptr;
    QLabel *Label_2 = nullptr;
    QLabel *Label_18 = nullptr;
    QLabel *Label_20 = nullptr;

    // The Fit window's choices, kept with the form and in sessions.
    fitState fit;
    // Every change to the form is a step of it, which Edit undoes.
    formUndo *undo = nullptr;
    // Options > Replot When File Changes, off until chosen.
    QAction *replotAction = nullptr;
    // File > Stop gnuplot, enabled while gnuplot works.
    QAction *stopAction = nullptr;
    // Tools > Preview, checked while the preview is shown.
    QAction *previewAction = nullptr;
    QCheckBox *CheckBox_1 = nullptr;
    QCheckBox *CheckBox_2 = nullptr;
    QLineEdit *LineEdit_1 = nullptr;
    QLineEdit *LineEdit_2 = nullptr;
    QLineEdit *LineEdit_3 = nullptr;
    QLineEdit *LineEdit_4 = nullptr;
    QLineEdit *LineEdit_5 = nullptr;
    QLineEdit *LineEdit_6 = nullptr;
    QLineEdit *LineEdit_7 = nullptr;
    QLineEdit *LineEdit_8 = nullptr;
    QLineEdit *LineEdit_9 = nullptr;
    QLineEdit *LineEdit_10 = nullptr;
    QLineEdit *LineEdit_12 = nullptr;
    QLineEdit *LineEdit_13 = nullptr;
    QLineEdit *LineEdit_15 = nullptr;
    QLineEdit *LineEdit_16 = nullptr;
    QLineEdit *LineEdit_17 = nullptr;
    QLineEdit *LineEdit_18 = nullptr;
    QLineEdit *LineEdit_19 = nullptr;
    QLineEdit *LineEdit_20 = nullptr;
    QLineEdit *LineEdit_14 = nullptr;
    QLineEdit *LineEdit_21 = nullptr;
    QLineEdit *LineEdit_22 = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *recentMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *fileStyleMenu = nullptr;
    QMenu *funcStyleMenu = nullptr;
    QMenu *filePlotTypeMenu = nullptr;
    QMenu *funcPlotTypeMenu = nullptr;
    QMenu *termMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    // The installed gnuplot's terminals that the menu lacks; filled (and
    // shown) once gnuplot has said which it has.
    QMenu *termOtherMenu = nullptr;
    QAction *filePointsId = nullptr;
    QAction *fileLinesId = nullptr;
    QAction *fileLinesPointsId = nullptr;
    QAction *fileImpulsesId = nullptr;
    QAction *fileDotsId = nullptr;
    QAction *fileStepsId = nullptr;
    QAction *fileErrorbarsId = nullptr;
    QAction *fileBoxesId = nullptr;
    QAction *funcPointsId = nullptr;
    QAction *funcLinesId = nullptr;
    QAction *funcLinesPointsId = nullptr;
    QAction *funcImpulsesId = nullptr;
    QAction *funcDotsId = nullptr;
    QAction *funcStepsId = nullptr;
    QAction *funcErrorbarsId = nullptr;
    QAction *funcBoxesId = nullptr;
    QAction *file2dId = nullptr;
    QAction *file3dId = nullptr;
    QAction *func2dId = nullptr;
    QAction *func3dId = nullptr;
    QAction *termBfigId = nullptr;
    QAction *termCorelId = nullptr;
    QAction *termDxfId = nullptr;
    QAction *termEepicId = nullptr;
    QAction *termEmtexId = nullptr;
    QAction *termFigId = nullptr;
    QAction *termLatexId = nullptr;
    QAction *termPbmId = nullptr;
    QAction *termPostscriptId = nullptr;
    QAction *termPslatexId = nullptr;
    QAction *termPstricksId = nullptr;
    QAction *termTableId = nullptr;
    QAction *termTexdrawId = nullptr;
    QAction *termTgifId = nullptr;
    QAction *termTpicId = nullptr;
    QAction *termX11Id = nullptr;

public slots:
    virtual void plot() {}
    virtual void fitData() {}
    // The Fit window's choices were put back (a session, New, Undo).
    virtual void fitChoicesPut() {}
    virtual void togglePreview(bool) {}
    virtual void dataFileOpen() {}
    virtual void save() {}
    virtual void load() {}
    virtual void taborQuit() {}
    virtual void setFilePoints() {}
    virtual void setFileLines() {}
    virtual void setFileLinesPoints() {}
    virtual void setFileImpulses() {}
    virtual void setFileDots() {}
    virtual void setFileSteps() {}
    virtual void setFileErrorbars() {}
    virtual void setFileBoxes() {}
    virtual void setFuncPoints() {}
    virtual void setFuncLines() {}
    virtual void setFuncLinesPoints() {}
    virtual void setFuncImpulses() {}
    virtual void setFuncDots() {}
    virtual void setFuncSteps() {}
    virtual void setFuncErrorbars() {}
    virtual void setFuncBoxes() {}
    virtual void setFilePlotType2d() {}
    virtual void setFilePlotType3d() {}
    virtual void setFuncPlotType2d() {}
    virtual void setFuncPlotType3d() {}
    virtual void setTermBfig() {}
    virtual void setTermCorel() {}
    virtual void setTermDxf() {}
    virtual void setTermEepic() {}
    virtual void setTermEmtex() {}
    virtual void setTermFig() {}
    virtual void setTermLatex() {}
    virtual void setTermPbm() {}
    virtual void setTermPostscript() {}
    virtual void setTermPslatex() {}
    virtual void setTermPstricks() {}
    virtual void setTermTable() {}
    virtual void setTermTexdraw() {}
    virtual void setTermTgif() {}
    virtual void setTermTpic() {}
    virtual void setTermX11() {}
    virtual void setPlotSize() {}
    virtual void rawGnuInput() {}
    virtual void showMessages() {}
    virtual void chooseDataFileOptions() {}
    virtual void replotWhenFileChanges() {}
    virtual void setAxesAndKey() {}
    virtual void chooseCurves() {}
    virtual void choosePanels() {}
    virtual void newForm() {}
    virtual void openSession() {}
    virtual void saveSession() {}
    virtual void saveSessionWithData() {}
    virtual void exportPlot() {}
    virtual void stopGnuplot() {}

    virtual void getOutput();
    virtual void resetOutput();
    virtual void resetSize();

protected:
    using slot = void (taborMainData::*)();
    // The word an item stands for ("points", "splot", "x11", ...).
    static std::string wordOf(const QAction *item);
    static void uncheckAll(QMenu *popup);
    // The Terminal menu's item for a terminal's word, "x11" giving termX11Action.
    QAction *terminalItem(const char *word) const;
    // What every item of the Terminal menu does, named or not.
    virtual void chooseTerminal(QAction *) {}
    // Adds a terminal of gnuplot's word to the Other submenu, named like
    // the Terminal menu's items.
    QAction *addOtherTerminal(const QString &word);

private:
    void buildWidgets();
    void buildMenus(QMenuBar *menuBar);
    void buildFileMenu();
    // The checkable popups of the data file's and the function's style
    // and plot type, in the Style and Plot Type popups.
    void buildPairedMenus(QMenu *styleMenu, QMenu *plotTypeMenu);
    QMenu *buildOptionsMenu();
    void buildToolsMenu();
    void buildTerminalMenu();
    QMenu *newMenu(const char *name);
    QAction *newItem(QMenu *popup, const QString &name, const QString &text, const char *word);
    QAction *addItem(QMenu *popup, const QString &name, const QString &text, slot target, const char *word = nullptr);
    static void makeCheckable(QMenu *popup, QAction *checked);

    bool started = false;
};
