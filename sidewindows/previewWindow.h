// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileHeadCache.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "previewComposer.h"
#include "previewMap.h"
#include "previewReplay.h"
#include "previewTable.h"
#include "zoomHistory.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class gnuplotChannels;
class previewCanvas;
struct exportRequest;

// Tools > Preview: what Plot would draw now, redrawn a moment after the
// form changes, by a gnuplot of its own that nothing else reaches, into a
// picture shown here. While one picture is drawn, further changes make
// one more; the main window never waits for it. gnuplot's complaints are
// shown over the last good picture. On a 2D plot the wheel zooms around
// the pointer, a drag pans, a rectangle dragged zooms into it; each sets
// the form's X and Y ranges (and Y2's, in proportion, when a curve uses
// it) as one step of a history that Alt+Left and Alt+Right go back and
// forth through; a double-click gives back the ranges from before the
// first step. The pointer's coordinates read as the axes show them; with
// Control held they snap to the nearest point drawn.
class previewWindow : public QDialog
{
    Q_OBJECT

public:
    // form: the window whose fields, boxes and items change the picture;
    // bridge: its gnuplot's, whose given commands the preview replays;
    // ranges: the fields a zoom sets, X start, X end, Y start, Y end;
    // formNow: the form's settings as Plot would take them now, with the
    // starts of their data files read by the reader it is given.
    using formReader = std::function<plotSettings(const gnuBridge::layoutReader &read)>;
    previewWindow(QWidget *form, const gnuBridge *bridge, const QList<QLineEdit *> &ranges, formReader formNow,
                  QWidget *parent);
    ~previewWindow() override;

    // Shows the window beside the main window; its gnuplot starts with
    // the first picture.
    void open() override;
    // Draws anew once the form has rested for a moment.
    void changed();
    // Ends the preview's gnuplot and removes its pictures, for good.
    void end();

    // How long the form rests before the picture is drawn.
    static constexpr int pauseMs = 150;
    // From now on the form rests for ms instead.
    void setPause(int ms);
    // A render that takes longer, from the reading of the files it loads
    // to the end of the picture, is abandoned and its gnuplot replaced.
    static constexpr int longestRenderMs = 2000;
    // From now on a render may take ms instead.
    void setLongestRender(int ms);

    const QImage &picture() const;
    QString complaint() const;
    // The preview's gnuplot; -1 when none runs.
    pid_t gnuplotProcess() const;
    int finishedRenders() const { return finished; }
    // How the picture shown maps to the plot's coordinates.
    const std::optional<previewMap> &mapping() const { return shownMap; }
    // Of a figure in panels, each drawn panel's mapping instead.
    const std::vector<previewMap> &panelMappings() const { return shownPanels; }
    // From now on the starts of data files are read by read; nothing read
    // before is kept.
    void setHeadReader(fileHeadCache::reader read) { heads = fileHeadCache(std::move(read)); }
    // From now on the files that replayed loads name are read by read, in
    // another thread.
    void setLoadReader(previewReplay::reader read) { loads = std::move(read); }

signals:
    // A render has ended, with a picture or a complaint.
    void rendered();
    // One step of the zoom history was taken, back or forth: the form's
    // ranges before and after it, X start, X end, Y start, Y end, Y2 low,
    // Y2 high, as the fields and the Axes dialog hold them.
    void zoomStepped(const QStringList &before, const QStringList &after);
    // A step sets Y2's range: its low and high, "auto" or a number.
    void y2RangeChosen(const QString &low, const QString &high);
    // The points drawn in the picture shown were read for snapping.
    void pointsRead();
    void closed();
    // The preview's gnuplot runs without the operating system's walls
    // around it, and why; told once.
    void unsandboxed(const QString &why);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The constructor's parts: the canvas, notice and readout; the pause
    // and the watchdog; the channels to the preview's gnuplot; the
    // canvas's and the form's changes followed.
    void addWidgets();
    void addTimers();
    void addChannels();
    void follow();
    void render();
    // Goes on with a render once the files its commands load were read.
    void draw(const previewReplay::outcome &replay);
    void sandboxGnuplot();
    bool startGnuplot();
    void replaceGnuplot();
    void heard(const gnuplotConnection::happening &h);
    void readLine(const std::string &line);
    void finish();
    void failed(const QString &why);
    exportRequest sizeToDraw() const;
    // Alt+Left and Alt+Right.
    void addHistoryActions();
    // A 2D plot whose picture maps to the fields.
    bool isZoomable() const;
    // What a render's lines say of its axes.
    struct axesDrawn {
        bool time = false;
        std::string timeFormat; // of the readout on a time axis
        bool y2 = false;
        // Each curve of the table, whether it is drawn on Y2.
        std::vector<bool> y2Curves;
        int serial = 0;
    };
    axesDrawn axesOf(const std::string &commands) const;
    // The ranges a step starts from: those of the picture shown, or those
    // asked for while a new picture is drawn.
    zoomHistory::ranges rangesNow(const previewMap &m) const;
    zoomHistory::ranges shownRanges(const previewMap &m) const;
    // The mapping of the panel under a pixel, or of the whole picture.
    const previewMap *mapAt(const QPointF &pixels) const;
    // The range texts with the form's own Y and Y2 kept in a figure in panels.
    QStringList xAlone(QStringList texts) const;
    // The form's range texts of ranges, rounded to the digits that count.
    QStringList rangeTexts(const zoomHistory::ranges &ranges) const;
    QStringList formRanges() const;
    void explore(const zoomHistory::ranges &next, const previewMap &from);
    void land(const zoomHistory::step &step);
    void setFormRanges(const QStringList &texts);
    void zoom(const QRectF &pixels);
    void wheel(const QPointF &pixels, int notches, Qt::KeyboardModifiers modifiers);
    void pan(const QPointF &from, const QPointF &to);
    void unzoom();
    void back();
    void forward();
    void hover(const QPointF &pixels, bool outside, Qt::KeyboardModifiers modifiers);
    // Text of value on an axis: a time as the axis shows it, else a number.
    QString axisText(double value, double span, bool time) const;
    // The nearest point drawn to a pixel, as the readout says it; empty
    // while the points are being read.
    QString snapped(const QPointF &pixels);
    void readTable();
    // What the notice says of the data files a render reads.
    QStringList fileNotices(const std::vector<previewComposer::drawnFile> &files);
    // What the notice says of the form's parts that are not drawn.
    static QStringList screenNotices(const std::vector<previewComposer::leftOutField> &fields);
    void showNotices(const QStringList &notices);

    QWidget *form;
    const gnuBridge *bridge;
    QList<QLineEdit *> ranges;
    formReader formNow;
    // The starts of the files drawn, read again only when a file changed.
    fileHeadCache heads;
    previewCanvas *canvas = nullptr;
    QCheckBox *asExported = nullptr;
    QLabel *notice = nullptr;
    QLabel *coordinates = nullptr;
    QTimer *pause = nullptr;
    QTimer *watchdog = nullptr;
    // The one folder the preview's gnuplot may write to, a new one for
    // each gnuplot.
    std::unique_ptr<QTemporaryDir> folder;
    // Reads the files that the replayed loads name, off this thread.
    QFutureWatcher<previewReplay::outcome> *replaying = nullptr;
    bool toldUnsandboxed = false;
    previewReplay::reader loads;
    // The gnuplot that the preview runs, found on PATH.
    std::string program;
    std::unique_ptr<gnuplotConnection> gnuplot;
    gnuplotChannels *channels = nullptr;
    std::string heardText;
    QString complaints;
    int serial = 0;
    bool drawing = false;
    // After end(): nothing more is drawn.
    bool ended = false;
    bool again = false;
    int finished = 0;
    // The settings of the render in flight, and of the last good picture.
    plotSettings drawn;
    plotSettings shownSettings;
    // Why parts of the form are not drawn here, found before the render.
    QStringList screened;
    std::optional<previewMap> drawnMap;
    std::optional<previewMap> shownMap;
    std::vector<previewMap> drawnPanels;
    std::vector<previewMap> shownPanels;
    // The X and Y fields before the first zoom.
    std::optional<QStringList> unzoomed;
    axesDrawn drawnAxes;
    // What draws the picture's points again for the table.
    std::string drawnAgain = "replot";
    axesDrawn shownAxes;
    zoomHistory history;
    // The range texts the last step set.
    QStringList stepTexts;
    // The points of the picture of serial tableSerial; asked: in flight.
    std::vector<previewTable::curve> points;
    int tableSerial = 0;
    int tableAsked = 0;
    QPointF pointer;
    Qt::KeyboardModifiers pointerModifiers;
};
