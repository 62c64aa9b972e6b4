// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewWindow.h"

#include "curveClause.h"
#include "diagnosticWording.h"
#include "exportFont.h"
#include "exportSettings.h"
#include "gnuBridge.h"
#include "gnuplotChannels.h"
#include "gnuplotSandbox.h"
#include "loadedFile.h"
#include "previewCanvas.h"
#include "timeText.h"
#include "sideWindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

// Keeps the first line, at most 40 characters of it, for a notice. The dots also mark a short
// command whose later lines were dropped: "set a\nset b" becomes "set a...".
QString shortened(const std::string &command)
{
    QString text = QString::fromStdString(command).section('\n', 0, 0);
    if (text.size() > 40 || command.find('\n') != std::string::npos)
        text = text.left(40) + QStringLiteral("...");
    return text;
}

} // namespace

previewWindow::previewWindow(QWidget *form, const gnuBridge *bridge, const QList<QLineEdit *> &ranges,
                             formReader formNow, QWidget *parent)
    : QDialog(parent, Qt::Window),
      form(form),
      bridge(bridge),
      ranges(ranges),
      formNow(std::move(formNow)),
      // A file that is no file of commands is left out with its load.
      loads([](const std::string &name) { return loadedFile::read(name); })
{
    setObjectName("previewWindow");
    setWindowTitle(tr("Tabor Preview"));
    setSizeGripEnabled(true);
    addWidgets();
    addTimers();
    addChannels();
    follow();
    // After those: a step draws at once, without the pause.
    addHistoryActions();
}

void previewWindow::addWidgets()
{
    canvas = new previewCanvas(this);
    canvas->setObjectName("previewCanvas");
    asExported = new QCheckBox(tr("As &exported"), this);
    asExported->setObjectName("previewAsExportedBox");
    asExported->setToolTip(tr("Draw at the size and font size of the last export, scaled to fit"));
    notice = new QLabel(this);
    notice->setObjectName("previewNotice");
    notice->setWordWrap(true);
    notice->hide();
    coordinates = new QLabel(this);
    coordinates->setObjectName("previewCoordinates");
    coordinates->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(asExported);
    bottom->addStretch();
    bottom->addWidget(coordinates);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(canvas, 1);
    layout->addWidget(notice);
    layout->addLayout(bottom);
}

// Two single-shot timers: pause gathers a burst of changes into one render, watchdog bounds the
// time a render may take.
void previewWindow::addTimers()
{
    pause = new QTimer(this);
    pause->setObjectName("previewPause");
    pause->setSingleShot(true);
    pause->setInterval(pauseMs);
    connect(pause, &QTimer::timeout, this, &previewWindow::render);
    watchdog = new QTimer(this);
    watchdog->setObjectName("previewWatchdog");
    watchdog->setSingleShot(true);
    watchdog->setInterval(longestRenderMs);
    connect(watchdog, &QTimer::timeout, this, [this] {
        // This comes first: it clears drawing and leaves gnuplot null, so that the render() below
        // starts a new process instead of only setting again.
        replaceGnuplot();
        failed(tr("The preview's gnuplot did not finish the picture in %1 s and was replaced.")
                   .arg(QLocale().toString(watchdog->interval() / 1000.0)));
        // What changed meanwhile is drawn by the new one.
        if (std::exchange(again, false))
            render();
    });
}

// The callbacks look gnuplot up at each call and hold no pointer to it, since the connection is
// replaced while channels lives on. A channel of -1 stands for none.
void previewWindow::addChannels()
{
    gnuplotChannels::ends ends;
    ends.errorChannel = [this] { return gnuplot ? gnuplot->errorChannel() : -1; };
    ends.readErrors = [this] {
        if (gnuplot)
            gnuplot->readErrors();
    };
    // The input is offered only while something waits to be written; an idle pipe would otherwise
    // report itself writable over and over.
    ends.inputChannel = [this] { return gnuplot && gnuplot->pending() > 0 ? gnuplot->inputChannel() : -1; };
    ends.writeSome = [this] {
        if (gnuplot)
            gnuplot->writeSome();
    };
    channels = new gnuplotChannels(std::move(ends), this);
}

// Connects the children the form has at this moment, so the form must be filled before the preview
// is made; a field added later would not cause a new picture.
void previewWindow::follow()
{
    connect(asExported, &QCheckBox::toggled, this, &previewWindow::changed);
    connect(canvas, &previewCanvas::dragged, this, &previewWindow::zoom);
    connect(canvas, &previewCanvas::doubleClicked, this, &previewWindow::unzoom);
    connect(canvas, &previewCanvas::hovered, this, &previewWindow::hover);
    connect(canvas, &previewCanvas::wheeled, this, &previewWindow::wheel);
    connect(canvas, &previewCanvas::panned, this, &previewWindow::pan);
    // Whatever the form's fields, boxes, menus and dialogs change.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &previewWindow::changed);
    for (QCheckBox *box : form->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &previewWindow::changed);
    for (QAction *item : form->findChildren<QAction *>())
        connect(item, &QAction::triggered, this, &previewWindow::changed);
}

previewWindow::~previewWindow() { end(); }

void previewWindow::open()
{
    sideWindowPlacement::showBeside(this, QSize(640, 520));
    // Comes after the window is placed, because changed() does nothing for a hidden one.
    changed();
}

// Starting a running timer begins its interval anew, so a render waits until the changes have
// paused for the whole interval.
void previewWindow::changed()
{
    if (isVisible() && !ended)
        pause->start();
}

// Shuts the preview down for good: with ended set, neither changed() nor setFormRanges() starts
// another render. The destructor calls it too, so it has to bear being run twice.
void previewWindow::end()
{
    ended = true;
    pause->stop();
    watchdog->stop();
    channels->unwatch();
    // The listener goes before the connection, so that the end of gnuplot is not heard as a
    // failure.
    if (gnuplot)
        gnuplot->setListener(nullptr);
    gnuplot.reset();
    // A reading still under way in its thread finds itself no longer the current one and drops its
    // result.
    replaying = nullptr;
    drawing = false;
    // Deletes the temporary folder, which is why it comes after the process that writes there is
    // let go.
    folder.reset();
}

void previewWindow::setPause(int ms) { pause->setInterval(ms); }

void previewWindow::setLongestRender(int ms) { watchdog->setInterval(ms); }

const QImage &previewWindow::picture() const { return canvas->picture(); }

QString previewWindow::complaint() const { return canvas->complaint(); }

pid_t previewWindow::gnuplotProcess() const { return gnuplot && gnuplot->running() ? gnuplot->processId() : -1; }

// The picture is drawn for the canvas's size. Until the new one is ready the canvas scales the old
// one.
void previewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    changed();
}

void previewWindow::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    emit closed();
}

// The order matters: the sandbox needs the folder's path and must be set before the process
// starts, and sandboxGnuplot() also fills in program. After a failed start gnuplot is null again,
// so the next render() makes a new attempt.
bool previewWindow::startGnuplot()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tabor-preview-XXXXXX"));
    if (!folder->isValid())
        return false;
    gnuplot = std::make_unique<gnuplotConnection>();
    // Nothing of the preview reaches Tabor's standard error.
    gnuplot->setErrorCopy(-1);
    gnuplot->setListener([this](const gnuplotConnection::happening &h) { heard(h); });
    sandboxGnuplot();
    if (!gnuplot->start(program.empty() ? std::string("gnuplot") : program)) {
        gnuplot.reset();
        return false;
    }
    channels->watch();
    return true;
}

void previewWindow::sandboxGnuplot()
{
    // What the form and the replayed commands may still hold that the
    // checks missed cannot run a program or write a file outside the
    // preview's folder.
    program = gnuplotConnection::find("gnuplot");
    // An empty list means that the program cannot be confined, and the preview then runs without
    // the sandbox, with a notice.
    const std::vector<std::string> executables = gnuplotSandbox::executablesFor(program);
    QString why;
    if (!gnuplotSandbox::available())
        why = tr("This system's kernel offers no Landlock sandbox: the preview's gnuplot is kept from running "
                 "programs and writing files by Tabor's checks of what it is sent alone.");
    else if (executables.empty())
        why = tr("The gnuplot found, %1, is no program the sandbox can hold (a script may run any other): the "
                 "preview's gnuplot is kept from running programs and writing files by Tabor's checks of what it "
                 "is sent alone.")
                  .arg(QString::fromStdString(program));
    if (why.isEmpty()) {
        gnuplot->setSandbox({folder->path().toStdString(), executables});
    } else if (!toldUnsandboxed) {
        // Told once for each window, though this runs again whenever gnuplot is replaced.
        toldUnsandboxed = true;
        emit unsandboxed(why);
    }
}

// Lets go of the process and of all that belongs to its unfinished picture; the next render()
// starts another. What the canvas shows is kept, and so is again, which the watchdog reads
// afterwards.
void previewWindow::replaceGnuplot()
{
    channels->unwatch();
    if (gnuplot)
        gnuplot->setListener(nullptr);
    gnuplot.reset();
    // The files being read are of no use to the next render.
    replaying = nullptr;
    drawing = false;
    // Half a line from the old process must not be joined to the first line of the new one.
    heardText.clear();
    folder.reset();
}

// The size in one of two ways: that of the last export, or exactly the canvas's own in real
// pixels.
exportRequest previewWindow::sizeToDraw() const
{
    exportRequest r;
    // Export chooses the tick steps with its font's widths, at every size.
    r.font = exportFont::metrics();
    if (asExported->isChecked()) {
        // The size the Export dialog remembers.
        const exportRequest last = exportSettings::read();
        r.unit = last.unit;
        r.width = last.width;
        r.height = last.height;
        r.fontPoints = last.fontPoints;
        const exportFormat::row *format = exportFormat::byName(last.format);
        // A drawing's lengths at the screen's resolution, a bitmap's at its own.
        r.dpi = format && format->hasResolution ? last.dpi : exportFormat::nominalDpi;
        return r;
    }
    const qreal ratio = devicePixelRatioF();
    // Real pixels of the screen: a canvas of 600 by 400 at a ratio of 1.5 asks for 900 by 600.
    const QSize pixels = canvas->size() * ratio;
    if (ratio == 1) {
        r.width = pixels.width();
        r.height = pixels.height();
    } else {
        // Fonts and lines grow with the screen's scale.
        r.unit = exportUnit::inches;
        // The resolution rises with the ratio and the inches are taken from it, so that width
        // times dpi gives the pixel count again, 900 in the example above.
        r.dpi = qRound(exportFormat::nominalDpi * ratio);
        r.width = double(pixels.width()) / r.dpi;
        r.height = double(pixels.height()) / r.dpi;
    }
    return r;
}

// One render runs at a time. This takes a snapshot of the form and has the loaded commands
// filtered in another thread; draw() then sends the plot, and finish() runs once gnuplot has
// written its marker. A request made meanwhile sets again, and however many there were, one more
// render follows.
void previewWindow::render()
{
    if (drawing) {
        again = true;
        return;
    }
    if (!gnuplot && !startGnuplot()) {
        failed(tr("The preview's gnuplot could not be started."));
        return;
    }
    // A copy for this render: the form may change while gnuplot works, and finish() needs the
    // settings that this picture was drawn with.
    drawn = formNow(
        [this](const std::string &path, const dataFileOptions &choices) { return heads.layout(path, choices); });
    screened = screenNotices(previewComposer::screen(drawn));
    drawing = true;
    // Started before the files are read, so the limit covers the reading as well as the drawing.
    watchdog->start();
    // A loaded file may be slow to read, however small: the window goes
    // on meanwhile, and the render when it has been read.
    auto *reading = new QFutureWatcher<previewReplay::outcome>(this);
    // Identifies the current reading; replaceGnuplot() and end() clear it.
    replaying = reading;
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading] {
        reading->deleteLater();
        // The watchdog may have given this render up, and another may have begun; a late result
        // must not draw over it.
        if (reading != replaying)
            return;
        replaying = nullptr;
        draw(reading->result());
    });
    // Commands and loader are captured by value, so the worker does not reach into the window,
    // which may change or close meanwhile.
    reading->setFuture(QtConcurrent::run(
        [given = bridge->givenCommands(), read = loads] { return previewReplay::filter(given, read); }));
}

// The second half of render(), back in the window's thread: gathers the notices, composes the
// commands and sends them. It returns before the picture exists; readLine() hears of its end.
void previewWindow::draw(const previewReplay::outcome &replay)
{
    QStringList notices = screened;
    if (!replay.leftOut.empty()) {
        QStringList left;
        for (const std::string &command : replay.leftOut)
            left << shortened(command);
        notices << tr("Not run here, since only settings of the look and definitions are: %1")
                       .arg(left.join(QStringLiteral("; ")));
    }
    if (drawn.panels.count() > 1)
        notices << tr("In panels the pointer reads each panel's own axes; the wheel, a drag and a rectangle "
                      "change X alone, and Control does not snap to points.");
    // Each file by its own size and rows, as detection read its start.
    const long every = drawn.plotFileFlag == 1 ? heads.thinning(drawn.plotFilename) : 1;
    // One entry for each added curve, in the order of drawn.curves; a curve that reads no file
    // gets 1, which means every point.
    std::vector<long> curveEvery;
    for (const plotCurve &curve : drawn.curves)
        curveEvery.push_back(curve.kind == plotCurve::source::file ? heads.thinning(curve.text) : 1);

    // Relies on the table of formats having a PNG row with at least one driver.
    const exportFormat::row &png = *exportFormat::byName("PNG");
    // The serial is raised here, once for each picture sent. The markers and maps that come back
    // carry it, so a line from an earlier picture is not taken for this one's.
    previewComposer::render r{
        &drawn, replay.kept,          {}, &png.drivers.front(), folder->filePath("preview.png").toStdString(), ++serial,
        every,  std::move(curveEvery)};
    notices << fileNotices(previewComposer::filesRead(r));
    // Only after the notices, which still ask heads for the files' sizes.
    heads.forgetUnused();
    // The notice takes its room from the picture.
    showNotices(notices);
    r.size = sizeToDraw();
    // With the old file gone, a render that writes nothing gives finish() a null image and not the
    // previous picture.
    QFile::remove(QString::fromStdString(r.picture));
    const composition lines = previewComposer::compose(r);
    // A complaint of the composer counts like one of gnuplot's: finish() then keeps the old
    // picture and shows the text.
    for (const diagnostic &note : lines.diagnostics())
        if (note.isComplaint())
            complaints += diagnosticWording::text(note);
    // The members named drawn... belong to the picture under way, those named shown... to the one
    // on the canvas. finish() copies them over only on success, so the pointer is read against
    // what the user sees.
    drawnAxes = axesOf(lines.commands());
    drawnAgain = previewComposer::plotAgain(lines);
    drawnMap.reset();
    drawnPanels.clear();
    if (!gnuplot->send(lines.commands())) {
        failed(tr("The preview's gnuplot could not be started."));
        return;
    }
    // The commands may be longer than the pipe takes at once; the rest is written as it becomes
    // ready.
    channels->followInput();
}

void previewWindow::heard(const gnuplotConnection::happening &h)
{
    using event = gnuplotConnection::event;
    switch (h.what) {
    case event::errorText: {
        // Text arrives in pieces of any length, so a line cut in two waits here for its end: "ab"
        // and then "c\nd" give the line "abc" and leave "d".
        heardText += h.text;
        std::size_t end;
        while ((end = heardText.find('\n')) != std::string::npos) {
            const std::string line = heardText.substr(0, end);
            // Taken out before it is read, as readLine() can reach finish() and a new render,
            // which may clear heardText.
            heardText.erase(0, end + 1);
            readLine(line);
        }
        break;
    }
    // Also reached when gnuplot ends between two pictures; the process is then replaced when the
    // next render is asked for.
    case event::ended:
        // Not from inside the connection's own report.
        QTimer::singleShot(0, this, [this] {
            // Run from the event loop, because this deletes the connection that is reporting.
            replaceGnuplot();
            failed(tr("The preview's gnuplot ended; a new one draws the next picture."));
        });
        break;
    case event::started:
    case event::startFailed:
    case event::refused: break;
    }
}

// Sorts one line of gnuplot's error channel: the end of the picture, a map from pixels to axes,
// the end of the points table, or a complaint. Panel maps count from 1 and arrive in order: for
// two panels drawn twice, 1 and 2 are appended and the second 1 and 2 replace them. Panel 0 is a
// figure without panels.
void previewWindow::readLine(const std::string &line)
{
    if (line == previewComposer::doneMarker(serial)) {
        finish();
    } else if (const std::optional<previewMap> map = previewMap::read(line, serial)) {
        // An export that chooses the panels' steps draws them twice: the second is the picture's.
        if (map->panel > 0 && std::size_t(map->panel) <= drawnPanels.size())
            drawnPanels[std::size_t(map->panel - 1)] = *map;
        else if (map->panel > 0)
            drawnPanels.push_back(*map);
        else
            drawnMap = map;
    } else if (line == previewTable::doneMarker(tableAsked)) {
        readTable();
    } else if (!previewComposer::isOwnLine(line)) {
        // What is neither awaited nor one of the preview's own lines is gnuplot's message; it is
        // collected until finish() shows it.
        complaints += QString::fromStdString(line) + '\n';
    }
}

// Called when gnuplot has written the marker of the current picture, so the file is complete if
// there is one.
void previewWindow::finish()
{
    watchdog->stop();
    drawing = false;
    ++finished;
    const QImage drawnPicture(folder->filePath("preview.png"));
    // Both are asked for: gnuplot can complain and still write a file, or write none that can be
    // read.
    if (complaints.isEmpty() && !drawnPicture.isNull()) {
        QImage shown = drawnPicture;
        // The canvas divides by this ratio: 1200 pixels at a ratio of 2 fill 600 units, pixel for
        // pixel on the screen. An export's picture keeps 1 and is scaled to fit.
        shown.setDevicePixelRatio(asExported->isChecked() ? 1 : devicePixelRatioF());
        canvas->setPicture(shown);
        canvas->setComplaint({});
        // Replaced together with the picture, as zooming and the coordinates combine these four.
        shownSettings = drawn;
        shownMap = drawnMap;
        shownPanels = drawnPanels;
        shownAxes = drawnAxes;
    } else {
        // The last good picture stays under the complaint, with its own maps, so it can still be
        // zoomed.
        canvas->setComplaint(complaints.trimmed());
    }
    complaints.clear();
    emit rendered();
    if (again) {
        // Cleared before the call, so that only changes made during the next render ask for yet
        // another.
        again = false;
        render();
    }
}

// Ends a render that brought no picture. Unlike finish() it does not add to finished or look at
// again; the old picture stays under the message.
void previewWindow::failed(const QString &why)
{
    watchdog->stop();
    drawing = false;
    complaints.clear();
    canvas->setComplaint(why);
    emit rendered();
}

QStringList previewWindow::screenNotices(const std::vector<previewComposer::leftOutField> &fields)
{
    QStringList notices;
    for (const previewComposer::leftOutField &f : fields) {
        // Curves are numbered from 0 in the code and from 1 for the user; a negative number means
        // a field of the form.
        const QString name =
            f.curve >= 0 ? tr("Added curve %1").arg(f.curve + 1) : diagnosticWording::fieldName(f.field);
        const QString why = f.why == shellReach::reach::shell  ? tr("it could reach the shell")
                            : f.why == shellReach::reach::file ? tr("it names a file")
                                                               : tr("it holds a command of its own");
        notices << tr("%1 is not drawn here, since %2.").arg(name, why);
    }
    return notices;
}

QStringList previewWindow::fileNotices(const std::vector<previewComposer::drawnFile> &files)
{
    // Each file once, however many curves read it.
    std::vector<std::string> paths;
    // Runs parallel to paths: steps[i] belongs to paths[i], and for a file read by several curves
    // the first one's step is kept.
    std::vector<long> steps;
    for (const previewComposer::drawnFile &file : files) {
        const std::string &path = file.curve < 0 ? drawn.plotFilename : drawn.curves[std::size_t(file.curve)].text;
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
            paths.push_back(path);
            steps.push_back(file.every);
        }
    }
    auto nameOf = [](const std::string &path) { return QFileInfo(QString::fromStdString(path)).fileName(); };
    QStringList said;
    // Points past the end when no file is read; it is followed only if thinned is at least 1.
    // Steps of 1, 10 and 50 give two thinned files and a largest step of 50.
    const auto most = std::max_element(steps.begin(), steps.end());
    const int thinned = int(std::count_if(steps.begin(), steps.end(), [](long every) { return every > 1; }));
    if (thinned == 1)
        said << tr("%1 is drawn from one point in %2; Plot and Export draw every point.")
                    .arg(nameOf(paths[std::size_t(most - steps.begin())]), QString::number(*most));
    else if (thinned > 1)
        said << tr("%n data files are drawn from some of their points only, the largest from one point in %1; "
                   "Plot and Export draw every point.",
                   nullptr, thinned)
                    .arg(*most);
    // Of the files above the threshold only the largest is named.
    std::uintmax_t largest = 0;
    QString slowest;
    for (const std::string &path : paths)
        if (const std::uintmax_t bytes = heads.size(path); bytes > previewComposer::slowReading && bytes > largest) {
            largest = bytes;
            slowest = nameOf(path);
        }
    if (!slowest.isEmpty())
        said << tr("%1 is so large that reading it alone makes the preview slow.").arg(slowest);
    return said;
}

void previewWindow::showNotices(const QStringList &notices)
{
    notice->setText(notices.join('\n'));
    // A hidden label takes no room in the layout, so the canvas gets it back.
    notice->setVisible(!notices.isEmpty());
}

void previewWindow::addHistoryActions()
{
    const struct {
        const char *name;
        const char *text;
        Qt::Key key;
        void (previewWindow::*step)();
    } rows[] = {{"previewBackAction", QT_TR_NOOP("Back one zoom step"), Qt::Key_Left, &previewWindow::back},
                {"previewForwardAction", QT_TR_NOOP("Forward one zoom step"), Qt::Key_Right, &previewWindow::forward}};
    for (const auto &row : rows) {
        auto *action = new QAction(tr(row.text), this);
        action->setObjectName(row.name);
        action->setShortcut(QKeySequence(Qt::AltModifier | row.key));
        connect(action, &QAction::triggered, this, row.step);
        // The actions are in no menu here; adding them to the window is what makes their shortcuts
        // work.
        addAction(action);
    }
}

// Judged by the picture on the canvas, not by the form: it needs a map to turn pixels into values,
// and a plot in three dimensions has no such flat axes.
bool previewWindow::isZoomable() const
{
    const plotSettings &s = shownSettings;
    return (shownMap || !shownPanels.empty()) &&
           !plotSettings::threeD(s.plotFileFlag == 1 ? s.filePlotType : s.funcPlotType);
}

// The pointer leads into shownMap or shownPanels and holds only until finish() replaces them, so
// it must not be stored. Without panels the map is returned even for a point outside its axes;
// with panels, a point between them gives null.
const previewMap *previewWindow::mapAt(const QPointF &pixels) const
{
    if (shownPanels.empty())
        return shownMap ? &*shownMap : nullptr;
    const int height = canvas->picture().height();
    for (const previewMap &m : shownPanels)
        if (m.inside(pixels.x(), pixels.y(), height))
            return &m;
    return nullptr;
}

// Reads much of this from the composed commands, which say what gnuplot was really told. The
// result carries the picture's serial, by which snapped() knows whether its table of points is
// still current.
previewWindow::axesDrawn previewWindow::axesOf(const std::string &commands) const
{
    axesDrawn axes;
    axes.serial = serial;
    // A time axis maps to seconds, which gnuplot takes in a range as well.
    axes.time = commands.find("set xdata time\n") != std::string::npos;
    axes.y2 = drawn.axes.y2Axis == "used" || commands.find("set y2tics\n") != std::string::npos;
    if (axes.y2)
        axes.y2Curves = previewTable::onY2(commands);
    // As the ticks read, else as the data reads.
    if (axes.time)
        axes.timeFormat =
            drawn.axes.dateFormatX != "auto" ? drawn.axes.dateFormatX : curveClause::plotPlan(drawn).timeFormat;
    return axes;
}

// The ranges the next step starts from. While a step is still to be drawn, the canvas shows older
// axes; as long as the form holds that step's texts, its ranges are used, so that two quick
// notches of the wheel add up. If the user has edited a field since, the shown picture counts.
zoomHistory::ranges previewWindow::rangesNow(const previewMap &m) const
{
    const bool asked = drawing || again || pause->isActive();
    if (asked && !history.empty() && formRanges() == stepTexts)
        return history.current();
    return shownRanges(m);
}

// What the axes of the shown picture span, as gnuplot reported it; Y2 is present only if that
// picture used it.
zoomHistory::ranges previewWindow::shownRanges(const previewMap &m) const
{
    const axesOptions &a = shownSettings.axes;
    zoomHistory::ranges r{{m.xMin, m.xMax, a.logScaleX != "off"}, {m.yMin, m.yMax, a.logScaleY != "off"}, std::nullopt};
    if (shownAxes.y2)
        r.y2 = zoomHistory::axis{m.y2Min, m.y2Max, a.logScaleY2 != "off"};
    return r;
}

// Always six texts: low and high of X, of Y and of Y2. If the ranges have no Y2, the form's own
// two are passed through unchanged.
QStringList previewWindow::rangeTexts(const zoomHistory::ranges &r) const
{
    QStringList texts;
    // The span decides how many digits are kept: an axis from 0 to 10 is rounded for a span of 10,
    // a logarithmic one from 1 to 1000 for its smaller end, 1.
    auto add = [&texts](const zoomHistory::axis &a) {
        // On a log axis the digits that matter are those of the value itself.
        const double span = a.logarithmic ? std::min(a.low, a.high) : a.high - a.low;
        texts << QString::fromStdString(previewMap::rounded(a.low, span))
              << QString::fromStdString(previewMap::rounded(a.high, span));
    };
    add(r.x);
    add(r.y);
    if (r.y2)
        add(*r.y2);
    else
        texts << formRanges().mid(4);
    return texts;
}

// The same six places as in rangeTexts(). The first four come from the fields given to the
// constructor, which must be in that order; Y2's two are read from the bridge's settings.
QStringList previewWindow::formRanges() const
{
    QStringList texts;
    for (const QLineEdit *field : ranges)
        texts << field->text();
    const axesOptions &a = bridge->settings().axes;
    return texts << QString::fromStdString(a.y2Low) << QString::fromStdString(a.y2High);
}

void previewWindow::setFormRanges(const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        ranges[i]->setText(texts.at(i));
    // Y2 has no field among ranges, so its owner is told by a signal, and only if a text differs.
    const axesOptions &a = bridge->settings().axes;
    if (texts.at(4).toStdString() != a.y2Low || texts.at(5).toStdString() != a.y2High)
        emit y2RangeChosen(texts.at(4), texts.at(5));
    // Lets rangesNow() see later whether the form still holds this step or has been edited.
    stepTexts = texts;
    // A step is drawn at once; steps taken while it draws make one more picture.
    pause->stop();
    if (isVisible() && !ended)
        render();
}

// The panels share one Y range, so in a figure of panels the texts from place 2 on go back to what
// the form says. Without panels nothing changes.
QStringList previewWindow::xAlone(QStringList texts) const
{
    if (!shownPanels.empty()) {
        const QStringList form = formRanges();
        for (int i = 2; i < form.size(); ++i)
            texts[i] = form.at(i);
    }
    return texts;
}

// The one way a gesture on the picture becomes a step: ranges are rounded to texts, the step
// enters the history, the form is filled and a render begins. zoomStepped() carries the texts
// before and after.
void previewWindow::explore(const zoomHistory::ranges &next, const previewMap &from)
{
    const QStringList before = formRanges();
    // The texts from before the first step are kept as they stand, as a field need not hold a
    // number that the history could give back.
    if (history.empty() || history.atFirst())
        unzoomed = before;
    const QStringList after = xAlone(rangeTexts(next));
    // The history holds what the fields say, so that a step back gives the same texts.
    auto asWritten = [&after](const zoomHistory::axis &a, int at) {
        return zoomHistory::axis{after.at(at).toDouble(), after.at(at + 1).toDouble(), a.logarithmic};
    };
    zoomHistory::ranges kept{asWritten(next.x, 0), asWritten(next.y, 2), std::nullopt};
    if (next.y2)
        kept.y2 = asWritten(*next.y2, 4);
    // Must come before setFormRanges(): rangesNow() compares the form with the last step's texts,
    // and both are about to be replaced.
    history.take(rangesNow(from), kept);
    setFormRanges(after);
    emit zoomStepped(before, after);
}

// Goes to a step the history has already moved to, so atFirst() speaks of the place reached. At
// the start the user's original texts return in place of rounded numbers.
void previewWindow::land(const zoomHistory::step &step)
{
    const QStringList before = formRanges();
    const QStringList after = history.atFirst() && unzoomed ? *unzoomed : xAlone(rangeTexts(step.after));
    setFormRanges(after);
    emit zoomStepped(before, after);
}

void previewWindow::zoom(const QRectF &pixels)
{
    // The middle of the rectangle decides which panel is meant; its corners may lie outside that
    // panel.
    const previewMap *m = isZoomable() ? mapAt(pixels.center()) : nullptr;
    if (!m)
        return;
    const int height = canvas->picture().height();
    // Pixels count downwards and Y upwards, so the rectangle's bottom gives the low end of Y.
    explore(zoomHistory::rectangle(rangesNow(*m), m->fractionX(pixels.left()), m->fractionX(pixels.right()),
                                   m->fractionY(pixels.bottom(), height), m->fractionY(pixels.top(), height)),
            *m);
}

void previewWindow::wheel(const QPointF &pixels, int notches, Qt::KeyboardModifiers modifiers)
{
    const previewMap *m = isZoomable() ? mapAt(pixels) : nullptr;
    if (!m)
        return;
    const int height = canvas->picture().height();
    // The panels share the form's one Y range: a zoom in one of them changes X alone.
    const bool alongX = !modifiers.testFlag(Qt::ControlModifier);
    const bool alongY = !modifiers.testFlag(Qt::ShiftModifier) && shownPanels.empty();
    if (!alongX && !alongY)
        return;
    explore(zoomHistory::wheel(rangesNow(*m), m->fractionX(pixels.x()), m->fractionY(pixels.y(), height), notches,
                               alongX, alongY),
            *m);
}

void previewWindow::pan(const QPointF &from, const QPointF &to)
{
    // The panel where the drag began is used for both ends, even if the pointer was let go over
    // another.
    const previewMap *m = isZoomable() ? mapAt(from) : nullptr;
    if (!m)
        return;
    const int height = canvas->picture().height();
    // The shift is a fraction of the axis: a drag from 0.25 to 0.5 of its width moves it by a
    // quarter of its length.
    explore(zoomHistory::pan(rangesNow(*m), m->fractionX(to.x()) - m->fractionX(from.x()),
                             m->fractionY(to.y(), height) - m->fractionY(from.y(), height)),
            *m);
}

// Goes back to the start of the history in one step; if the history has none to give, the form is
// left as it is.
void previewWindow::unzoom()
{
    if (const std::optional<zoomHistory::step> step = history.first())
        land(*step);
}

void previewWindow::back()
{
    if (const std::optional<zoomHistory::step> step = history.back())
        land(*step);
}

void previewWindow::forward()
{
    if (const std::optional<zoomHistory::step> step = history.forward())
        land(*step);
}

// A time without a usable text falls through to the plain number. The digits are fixed by the
// rounding and only then written in the user's locale: "12.50" has its point at 2 and 5
// characters, so 5 - 2 - 1 = 2 decimals are kept.
QString previewWindow::axisText(double value, double span, bool time) const
{
    if (time)
        if (const std::optional<std::string> text = timeText::written(value, shownAxes.timeFormat))
            return QString::fromStdString(*text);
    const QString rounded = QString::fromStdString(previewMap::rounded(value, span));
    const qsizetype point = rounded.indexOf('.');
    return QLocale().toString(rounded.toDouble(), 'f', point < 0 ? 0 : int(rounded.size() - point - 1));
}

// Gives the drawn point nearest to the pointer. The points are fetched only when first wanted:
// that call asks gnuplot for a table and returns an empty text, and readTable() repeats the hover
// when the table is there. The caller must have made sure of shownMap, which is used unchecked.
QString previewWindow::snapped(const QPointF &pixels)
{
    if (tableSerial != shownAxes.serial) {
        // Asked once for each picture, however often the pointer moves meanwhile, and not while
        // another picture is being drawn.
        if (tableAsked != shownAxes.serial && gnuplot && !drawing) {
            tableAsked = shownAxes.serial;
            const std::string table = folder->filePath("points.txt").toStdString();
            // An old table must not be read as the new one if gnuplot writes none.
            QFile::remove(QString::fromStdString(table));
            if (gnuplot->send(previewTable::request(table, tableAsked, drawnAgain)))
                channels->followInput();
        }
        return {};
    }
    const int height = canvas->picture().height();
    const zoomHistory::ranges shown = shownRanges(*shownMap);
    // A curve on Y2 maps by Y2's range, when the table's curves are the clauses.
    const bool byClause = shown.y2 && shownAxes.y2Curves.size() == points.size();
    const previewTable::curve *nearest = nullptr;
    bool nearestOnY2 = false;
    previewTable::point at{};
    double closest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool onY2 = byClause && shownAxes.y2Curves[i];
        const zoomHistory::axis &y = onY2 ? *shown.y2 : shown.y;
        for (const previewTable::point &point : points[i].points) {
            const double fx = shown.x.fraction(point.x), fy = y.fraction(point.y);
            // Points outside the axes are not visible and do not count. Put as a negation, the
            // test also drops a NaN, for which every comparison is false.
            if (!(fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1))
                continue;
            // Distance is taken in pixels, as the eye sees it, since the axes may differ in unit
            // and scale. Squares compare the same as roots, and on a tie the earlier point stays.
            const double dx = shownMap->pixelX(fx) - pixels.x(), dy = shownMap->pixelY(fy, height) - pixels.y();
            if (!nearest || dx * dx + dy * dy < closest) {
                nearest = &points[i];
                nearestOnY2 = onY2;
                at = point;
                closest = dx * dx + dy * dy;
            }
        }
    }
    if (!nearest)
        return tr("No point drawn here");
    const zoomHistory::axis &y = nearestOnY2 ? *shown.y2 : shown.y;
    // On a logarithmic axis the value itself sets the digits, as in rangeTexts().
    const double spanX = shown.x.logarithmic ? at.x : shown.x.high - shown.x.low;
    const double spanY = y.logarithmic ? at.y : y.high - y.low;
    return (nearestOnY2 ? tr("%1: x = %2   y2 = %3") : tr("%1: x = %2   y = %3"))
        .arg(QString::fromStdString(nearest->title), axisText(at.x, spanX, shownAxes.time),
             axisText(at.y, spanY, false));
}

// Called once gnuplot has reported the table's end. A file that cannot be opened leaves no points,
// and snapped() then says that none is drawn.
void previewWindow::readTable()
{
    QFile file(folder->filePath("points.txt"));
    points.clear();
    if (file.open(QIODevice::ReadOnly))
        points = previewTable::read(file.readAll().toStdString(), shownAxes.time ? shownAxes.timeFormat : "");
    // Set even if the reading failed, so the same table is not asked for again and again.
    tableSerial = tableAsked;
    emit pointsRead();
    // The pointer may have been still since the request, so its text is brought up to date here.
    if (pointerModifiers.testFlag(Qt::ControlModifier))
        hover(pointer, false, pointerModifiers);
}

void previewWindow::hover(const QPointF &pixels, bool outside, Qt::KeyboardModifiers modifiers)
{
    const int height = canvas->picture().height();
    // Remembered before any return below, because readTable() repeats the hover from these two.
    pointer = pixels;
    pointerModifiers = modifiers;
    const previewMap *m = outside || !isZoomable() ? nullptr : mapAt(pixels);
    // mapAt() tests the position only among panels; a single figure's map is tested here, so the
    // margins show no coordinates.
    if (!m || !m->inside(pixels.x(), pixels.y(), height)) {
        coordinates->clear();
        return;
    }
    // The points of a figure in panels are not told apart by panel: no snapping there.
    if (modifiers.testFlag(Qt::ControlModifier) && shownPanels.empty()) {
        coordinates->setText(snapped(pixels));
        return;
    }
    const zoomHistory::ranges shown = shownRanges(*m);
    const double fx = m->fractionX(pixels.x()), fy = m->fractionY(pixels.y(), height);
    // Turns a fraction of an axis into its value and writes it with digits that suit the span, or
    // the value itself on a logarithmic axis.
    auto read = [this](const zoomHistory::axis &a, double t, bool time) {
        const double value = a.at(t);
        return axisText(value, a.logarithmic ? value : a.high - a.low, time);
    };
    QString text = tr("x = %1   y = %2").arg(read(shown.x, fx, shownAxes.time), read(shown.y, fy, false));
    // Y and Y2 run along the same height, so one fraction serves both.
    if (shown.y2)
        text += tr("   y2 = %1").arg(read(*shown.y2, fy, false));
    coordinates->setText(text);
}
