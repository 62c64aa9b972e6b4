// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "curvesDialogData.h"
#include "gnuBridge.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

// The Curves dialog: every curve of the figure in plot order, the form's
// first (edited here, removed only in the form), then the added files and
// functions; the chosen curve's own look, columns and axis. Once accepted
// it gives the settings with its choices.
class curvesDialog : public curvesDialogData
{
    Q_OBJECT

public:
    explicit curvesDialog(QWidget *parent = nullptr);

    // How the window words Tabor's diagnostics (a file the dialog refuses).
    void setWording(std::function<QString(const diagnostic &)> wording);
    // settings: the form's, its data file read; marked: the rows gnuplot
    // complained about, with its words. The list has the keyboard focus.
    void showCurves(const plotSettings &settings, const std::map<int, QString> &marked = {});
    // base with the dialog's choices of curves.
    plotSettings chosen(plotSettings base) const;
    // The complaints still marked: those of the curves not edited since.
    std::map<int, QString> stillMarked() const;

    // Adds path as a new curve, read as the form's file is; false, with a
    // note that names the difference, when gnuplot cannot plot it beside
    // the plot's data.
    bool addFile(const QString &path);
    void addFunction();
    // The chosen curve's colour; empty for the colour set's sequence.
    void setColour(const QString &colour);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct row {
        enum class origin { series, function, added };
        origin from = origin::added;
        std::size_t series = 0;
        curveLook look;
        plotCurve curve;
        QString mark;
        // The panel it chose, 1 the first; 0 for none.
        int panel = 0;
    };

    void chooseFile();
    void remove();
    void move(int by);
    void colourChosen(int index);
    void showColourSet(const std::string &key);
    // The automatic colour named after the colour set the curves take.
    void nameSequence();
    // Shows the row's choices in the fields.
    void showRow(int index);
    // The styles the row may take: data-only ones for data, figures in 2D.
    void enableStyles(const row &r, bool function);
    // The fields into the shown row, which loses its mark.
    void takeFields();
    void updateButtons();
    // The figure's note and button, for a figure's style only.
    void showFigure();
    void editFigure();
    // At least the height the window's width needs, wrapped notes and all.
    void fitHeight();
    QString textOf(const row &r) const;
    void refreshItem(int index);
    curveLook &lookOf(row &r) { return r.from == row::origin::added ? r.curve.look : r.look; }
    const curveLook &lookOf(const row &r) const { return r.from == row::origin::added ? r.curve.look : r.look; }
    void addRow(const row &r);
    // The panels of a figure in panels: each row's choice, shown, chosen
    // and given back, and the panel the row is drawn in for its item.
    void showPanels(const panelLayout &panels);
    void showPanel();
    void panelChosen(int index);
    void takePanels(plotSettings &base) const;
    QString panelNote(const row &r) const;

    std::vector<row> rows;
    plotSettings form;
    bool formBreaks = false;
    int shown = -1;
    bool filling = false;
    std::function<QString(const diagnostic &)> words;
    QString missingTip;
};
