// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessions.h"

#include "curveClause.h"
#include "curveText.h"
#include "dataSource.h"
#include "formUndo.h"
#include "gnuBridge.h"
#include "gnuplotConnection.h"
#include "gnuplotString.h"
#include "messageConsole.h"
#include "recentSessions.h"
#include "sessionFiles.h"
#include "shellReach.h"
#include "taborMainData.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>

// A data file that the plot reads: as the form names it, and the file
// gnuplot reads for it (its converted copy, if it has one).
struct sessions::heldFile {
    std::string name;
    std::string read;
    // gnuplot reads the file itself wrong: its lines end in a carriage
    // return alone, or it draws Latin-1 text of it.
    bool wrongByName = false;
};

namespace {

// Always one decimal: 5767168 bytes give 5.5.
QString mebibytes(qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1); }

// name from the session's folder when it lies there or below; else none.
QString fromFolder(const QString &folder, const QString &name)
{
    if (name.isEmpty() || !QDir::isAbsolutePath(name))
        return QString();
    // Cleaning works on the text alone, without looking at the disk: for the folder /home/a, the
    // name /home/a/x/../d.dat gives d.dat.
    QString relative = QDir(folder).relativeFilePath(QDir::cleanPath(name));
    // For the folder /home/a, /home/b/d.dat becomes ../b/d.dat and is refused. A file called
    // ..data in the folder itself passes, which is why the test is not for two leading dots. The
    // path stays absolute where no relative one exists, as between two drives.
    if (relative.isEmpty() || relative == ".." || relative.startsWith("../") || QDir::isAbsolutePath(relative))
        return QString();
    return relative;
}

// The file names of the form's entries changed by rename(name, isData):
// the data files' and the output's; rename gives the name unchanged where
// it changes nothing.
template <class Rename>
void renameFiles(formStore::record &entries, Rename rename)
{
    for (formStore::entry &e : entries) {
        if (e.key == "dataFile" || e.key == "output") {
            e.value = rename(e.value, e.key == "dataFile");
        } else if (e.key == "curves") {
            std::vector<plotCurve> curves;
            // Curves that cannot be read keep their text as it is, rather than being rewritten
            // from an incomplete list.
            if (!curveText::toCurves(e.value.toStdString(), curves))
                continue;
            for (plotCurve &c : curves)
                if (c.kind == plotCurve::source::file)
                    c.text = rename(QString::fromStdString(c.text), true).toStdString();
            e.value = QString::fromStdString(curveText::ofCurves(curves));
        }
    }
}

// Only marked for translation here; tr(sessionFilter) looks the text up when a dialog opens, by
// which time a translator can be installed.
const char *const sessionFilter = QT_TRANSLATE_NOOP("sessions", "gnuplot scripts (*.gp);;All files (*)");

QString wordsFor(const sessionScript::problem &trouble)
{
    using id = sessionScript::problem::id;
    const QString text = QString::fromStdString(trouble.text);
    switch (trouble.what) {
    case id::empty: return sessions::tr("the file is empty");
    case id::notASession: return sessions::tr("this is not a Tabor session");
    case id::badBlock: return sessions::tr("a line of this data block begins with the word that ends it");
    case id::laterFormat:
        return sessions::tr("the session is written in format %1 of a later Tabor; this one reads format %2")
            .arg(text)
            .arg(sessionScript::format);
    case id::malformed: return sessions::tr("this line is not one of a Tabor session");
    case id::badValue: return sessions::tr("the text of %1 is not well formed").arg(text);
    case id::repeatedSetting: return sessions::tr("%1 is set a second time").arg(text);
    case id::endsEarly: return sessions::tr("the session ends before its end line; it is cut short");
    case id::textAfterEnd: return sessions::tr("something follows the end of the session");
    }
    // Reached only by a value outside the cases above. As the switch has no default, a compiler
    // can warn when a new id lacks its words.
    return QString();
}

} // namespace

// The form is the parent and so deletes this object with itself. The initial record supplies the
// values for whatever a session lacks or the user does not allow.
sessions::sessions(taborMainData &form, const formStore::record &initial, gnuBridge *bridge, messageConsole *console,
                   QMenu *recentMenu)
    : QObject(&form), form(form), initial(initial), bridge(bridge), console(console), recentMenu(recentMenu)
{
    fillRecentMenu();
}

// Destroys heldData too, and each QTemporaryDir then removes its folder: the data files written
// for opened sessions last as long as this object. QTemporaryDir has to be a complete type where
// this is defined.
sessions::~sessions() = default;

void sessions::open()
{
    const QString path = QFileDialog::getOpenFileName(&form, tr("Open Session"), QString(), tr(sessionFilter));
    if (!path.isEmpty())
        openFile(path);
}

void sessions::save(bool withData)
{
    QString path = QFileDialog::getSaveFileName(&form, withData ? tr("Save Session with Data") : tr("Save Session"),
                                                QString(), tr(sessionFilter));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".gp";
    saveFile(path, withData);
}

std::vector<sessions::heldFile> sessions::filesPlotted() const
{
    const plotSettings s = bridge->filesRead(bridge->settings());
    std::vector<heldFile> files;
    auto add = [&files](const std::string &name, const std::string &read, const dataFileLayout &layout,
                        const dataFilePlan &plan) {
        // A file used by several curves is listed once, as it was first met; the main plot's file
        // comes before those of the curves.
        for (const heldFile &f : files)
            if (f.name == name)
                return;
        // Measured on 5.4 and 6.0: such a file read by name is one point,
        // and a Latin-1 tic label is drawn as its bytes, no UTF-8.
        const bool drawsLatin1 = layout.text == dataFileLayout::encoding::latin1 && plan.xTicLabels > 0;
        files.push_back({name, read, layout.crOnly || drawsLatin1});
    };
    if (s.plotFileFlag == 1 && !s.plotFilename.empty())
        add(s.plotFilename, dataSource::fileRead(s.dataLayout, s.dataCopy, s.plotFilename), s.dataLayout,
            curveClause::plotPlan(s));
    for (const plotCurve &c : s.curves)
        if (c.kind == plotCurve::source::file && !c.text.empty())
            add(c.text, dataSource::fileRead(c), c.layout, curveClause::planOf(c));
    return files;
}

// Returns nothing on success, else the reason, which saveFile() puts into its message. Each file
// adds one block in the order of files, and nameFiles() relies on that order. After a refusal
// blocks may hold the files read so far, so the caller has to give up the session.
QString sessions::readBlocks(const std::vector<heldFile> &files, std::vector<sessionScript::dataBlock> &blocks) const
{
    qint64 total = 0;
    for (const heldFile &f : files) {
        const QString read = QString::fromStdString(f.read);
        const QFileInfo info(read);
        if (!info.isFile())
            return tr("the data file %1 is not there").arg(QString::fromStdString(f.name));
        // Added up before the file is read, so the one that goes over the limit is never loaded.
        // If the limit were 50 MiB, the second of two files of 30 MiB would be refused here.
        total += info.size();
        if (total > largest)
            return tr("its data files take more than the %1 MiB that a session may hold").arg(mebibytes(largest));
        QFile file(read);
        if (!file.open(QIODevice::ReadOnly))
            return tr("the data file %1 cannot be read: %2").arg(read, file.errorString());
        // The file may have grown since its size was taken; the bound keeps such a file from
        // filling the memory.
        const QByteArray lines = file.read(largest + 1);
        // A zero byte marks the file as binary. UTF-16 text is refused by this as well, since its
        // ASCII characters carry one each.
        if (lines.contains('\0'))
            return tr("the data file %1 is not text").arg(read);
        blocks.push_back({f.name, lines.toStdString()});
    }
    return QString();
}

QString sessions::gnuplotVersion()
{
    // Asked once: the gnuplot Tabor starts says which it is.
    if (knownGnuplotVersion.isEmpty()) {
        const std::string program = gnuplotConnection::find("gnuplot");
        QProcess version;
        version.start(program.empty() ? QStringLiteral("gnuplot") : QString::fromStdString(program), {"--version"});
        // This blocks the caller for five seconds at most. A gnuplot that does not start, takes
        // longer or fails leaves the version empty, and the next save asks again.
        if (version.waitForFinished(5000) && version.exitCode() == 0)
            knownGnuplotVersion = QString::fromLocal8Bit(version.readAllStandardOutput()).trimmed();
        // The prefix is 8 characters long with its space: "gnuplot 6.0 patchlevel 0" is kept as
        // "6.0 patchlevel 0".
        if (knownGnuplotVersion.startsWith("gnuplot "))
            knownGnuplotVersion.remove(0, 8);
    }
    return knownGnuplotVersion;
}

// Gives the name under which a session in folder refers to a file. A copy that writeBlocks() made
// is first turned back into the file it stands for, since its temporary folder does not outlast
// this Tabor. If the copy stands for /home/a/d.dat, a session saved in /home/a says d.dat, and one
// saved in /home/b says /home/a/d.dat.
QString sessions::sessionName(const QString &folder, const QString &name) const
{
    const auto held = heldNames.find(name);
    const QString file = held != heldNames.end() ? held->second : name;
    const QString relative = fromFolder(folder, file);
    return relative.isEmpty() ? file : relative;
}

// Decides for each plotted file whether the script reads it by name or from a block. It fills
// session.blocks and the table names, whose keys are file names quoted as the composed commands
// have them; saveFile() applies the table to those commands. Returns the reason when a file for a
// block cannot be taken, else nothing.
QString sessions::nameFiles(const QString &folder, bool withData, sessionScript &session,
                            std::map<std::string, sessionFiles::name> &names) const
{
    // The script runs in a gnuplot of its own, which reads each file from
    // its block or by its name from the session's folder. A file that
    // gnuplot reads wrong by name, or that came from a block, goes as a
    // block of what Tabor reads.
    std::vector<heldFile> held;
    for (const heldFile &f : filesPlotted()) {
        if (withData || f.wrongByName || heldNames.count(QString::fromStdString(f.name))) {
            held.push_back(f);
            continue;
        }
        // The script names the file itself even where Tabor reads a converted copy, because the
        // copy is not saved with the session.
        const QString name = sessionName(folder, QString::fromStdString(f.name));
        const std::string quoted = gnuplotString::quotedDataFile(name.toStdString());
        // A converted copy's clause is keyed by the file it was made of.
        names[gnuplotString::quotedDataFile(f.read)] =
            f.read == f.name ? sessionFiles::name{quoted}
                             : sessionFiles::name{quoted, quoted, gnuplotString::quotedDataFile(f.name)};
        // One relative name is enough to set this, and a later absolute one does not clear it.
        session.namesFromFolder = session.namesFromFolder || !QDir::isAbsolutePath(name);
    }
    QString refused = readBlocks(held, session.blocks);
    if (!refused.isEmpty())
        return refused;
    // The session had no blocks before readBlocks() added one for each held file, so i means the
    // same file in both lists. Until here a block bears the name from the settings; now it gets
    // the one that the saved form uses.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::string name = sessionName(folder, QString::fromStdString(held[i].name)).toStdString();
        session.blocks[i].file = name;
        // Keyed as the plain session's clause is.
        names[gnuplotString::quotedDataFile(held[i].read)] = {sessionScript::blockName(i),
                                                              gnuplotString::quotedDataFile(name),
                                                              held[i].read == held[i].name
                                                                  ? std::string()
                                                                  : gnuplotString::quotedDataFile(held[i].name)};
    }
    // gnuplot writes the output where its own folder says: one in the
    // session's folder is named from the folder the script finds itself in.
    const std::string output = bridge->settings().output;
    // Empty for an output outside the folder, for a relative name and for a pipe such as "|lpr";
    // these stay in the script as they were composed.
    const QString relative = fromFolder(folder, QString::fromStdString(output));
    if (!relative.isEmpty()) {
        // The replacement is an expression, not a plain string: the folder's variable, gnuplot's
        // concatenation dot and the quoted relative name. The path is thus put together when the
        // script runs.
        names[gnuplotString::quoted(gnuplotString::asFile(output, "|"))] = {
            std::string(sessionScript::folderName) + "." +
            gnuplotString::quoted(gnuplotString::asFile(relative.toStdString(), "|"))};
        session.namesFromFolder = true;
    }
    return QString();
}

// Builds the whole session in memory and touches the file last, so a data file that is refused or
// a text that is too long leaves an earlier session of that name as it was.
void sessions::saveFile(const QString &path, bool withData)
{
    const QString folder = QFileInfo(path).absolutePath();
    sessionScript session;
    session.taborVersion = QCoreApplication::applicationVersion().toStdString();
    session.gnuplotVersion = gnuplotVersion().toStdString();
    const plotSettings &inForce = bridge->settingsInForce();
    // openFile() reads this to decide whether to draw the figure again. It comes from the settings
    // in force, while the form's entries below are taken as the form stands now.
    session.plotted = inForce.plotFileFlag == 1 || inForce.plotFuncFlag == 1 || !inForce.curves.empty();
    formStore::record entries = formStore::take(form, formStore::scope::plot);
    // nameFiles() names the blocks through sessionName() too. Both have to agree, because
    // placeFiles() finds the block of a data file by comparing the two names.
    renameFiles(entries, [this, &folder](const QString &name, bool) { return sessionName(folder, name); });
    for (const formStore::entry &e : entries)
        session.form.push_back({e.key.toStdString(), e.value.toStdString()});
    session.rawCommands = bridge->rawCommands();

    std::map<std::string, sessionFiles::name> names;
    const QString refused = nameFiles(folder, withData, session, names);
    if (!refused.isEmpty()) {
        console->complain((withData ? tr("The session could not be saved with its data to %1: %2.")
                                    : tr("The session could not be saved to %1: %2."))
                              .arg(path, refused));
        return;
    }
    const std::string text = session.text(sessionFiles::renamed(bridge->composeFirstPlot(), names));
    // The same limit as in readSession(), so that Tabor does not write a session which it would
    // then refuse for its size.
    if (qint64(text.size()) > largest) {
        console->complain(tr("The session could not be saved to %1: it would take %2 MiB, and a session may take "
                             "at most %3 MiB.")
                              .arg(path, mebibytes(qint64(text.size())), mebibytes(largest)));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a full
    // disk does not cost the earlier session.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        console->complain(tr("The session could not be saved to %1: %2").arg(path, file.errorString()));
        return;
    }
    recentSessions::add(path);
    fillRecentMenu();
    console->tell(tr("The session was saved to %1.").arg(path));
}

// Works in an order that keeps a bad session away from the form: reading and checking come first
// and can end the opening, then the question about the shell, and only then are data files written
// and the form filled.
void sessions::openFile(const QString &path)
{
    const std::optional<sessionReading> reading = readSession(path);
    if (!reading)
        return;
    formStore::record read;
    if (!formOf(path, *reading, read))
        return;
    tellLeftOut(path, *reading);
    // Asked before the form or gnuplot gets anything. A No does not end the opening: the fields in
    // question go back to their initial values, and the rest is opened.
    const reach asked = askReach(read, reading->session);
    QStringList missing;
    placeFiles(read, path, reading->session, missing);
    // The whole record goes in as one step of the form's undo, not as one for each field.
    form.undo->step(tr("Open Session"), [this, &read] { formStore::put(form, read); });
    // Also true when there was nothing to ask. The commands go out in the session's order and
    // before plot() below; after a No none is sent, not even a harmless one.
    if (asked.allowed)
        for (const std::string &command : reading->session.rawCommands)
            bridge->doRawCommand(command);
    recentSessions::add(path);
    fillRecentMenu();
    console->tell(tr("The session %1 was opened.").arg(path));
    for (const QString &file : missing)
        console->complain(file);
    if (!asked.allowed && asked.raw)
        console->tell(tr("None of its raw commands was sent."));
    if (!asked.allowed && !asked.keys.isEmpty())
        console->tell(tr("These parts of its form start as new instead: %1.").arg(asked.keys.join(", ")));
    if (!reading->session.plotted)
        return;
    // Its figure again as it was saved: not without what was left out,
    // nor from files that are not there.
    if (!asked.allowed)
        console->tell(tr("Its figure is not drawn again, since part of the session was left out; Plot draws what "
                         "was opened."));
    else if (!missing.isEmpty())
        console->tell(tr("Its figure is not drawn again, since a data file is missing; Plot draws it once the file "
                         "is there."));
    else
        form.plot();
}

// Returns nothing after any failure, which has then already been told in the console, so the
// caller just stops.
std::optional<sessionReading> sessions::readSession(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        console->complain(tr("The session %1 cannot be read: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (file.size() > largest) {
        console->complain(tr("%1 is too large to be a Tabor session.").arg(path));
        return std::nullopt;
    }
    // The reader gets the keys of this form, and the settings that it does not know come back in
    // leftOut.
    std::vector<std::string> keys;
    for (const QString &key : formStore::keys(formStore::scope::plot))
        keys.push_back(key.toStdString());
    sessionReading reading = sessionScript::read(file.readAll().toStdString(), keys);
    if (reading.trouble) {
        console->complain(tr("%1, line %2: %3").arg(path).arg(reading.trouble->line).arg(wordsFor(*reading.trouble)));
        return std::nullopt;
    }
    return reading;
}

// Builds a full record from the initial one and the session's values. The form is only asked
// whether it can take each value; the first that it cannot take ends the opening with nothing
// changed.
bool sessions::formOf(const QString &path, const sessionReading &reading, formStore::record &read)
{
    // A part that an older session lacks starts as new.
    read = initial;
    for (const sessionScript::setting &s : reading.session.form) {
        const formStore::entry e{QString::fromStdString(s.key), QString::fromStdString(s.value)};
        if (!formStore::reads(form, e)) {
            refuseValue(path, s.line, e.key);
            return false;
        }
        // Overwrites the entry of the same key. A key without an entry in the initial record adds
        // nothing.
        for (formStore::entry &slot : read)
            if (slot.key == e.key)
                slot.value = e.value;
    }
    return true;
}

void sessions::tellLeftOut(const QString &path, const sessionReading &reading)
{
    if (sessionScript::isLaterVersion(reading.session.taborVersion,
                                      QCoreApplication::applicationVersion().toStdString()))
        console->tell(tr("%1 was written by Tabor %2, a later version than this one (%3): what this Tabor does not "
                         "know of it is left out and named.")
                          .arg(path, QString::fromStdString(reading.session.taborVersion),
                               QCoreApplication::applicationVersion()));
    // Named one by one with their lines, whichever version wrote the session.
    for (const sessionScript::setting &s : reading.leftOut)
        console->complain(tr("%1, line %2: %3 is not a setting of this Tabor's sessions (a later Tabor may have "
                             "written it); it is left out.")
                              .arg(path)
                              .arg(s.line)
                              .arg(QString::fromStdString(s.key)));
}

// Collects what can reach the shell from the form's entries and from the raw commands, and asks
// about all of it in one question. The result tells openFile() what was allowed and which parts
// were concerned.
sessions::reach sessions::askReach(formStore::record &read, const sessionScript &session)
{
    // A field of the form reaches gnuplot with the next Plot: it is asked
    // about too.
    reach asked;
    QStringList reaching;
    for (const formStore::entry &e : read) {
        if (shellReach::ofSetting(e.key.toStdString(), e.value.toStdString())) {
            reaching << tr("%1 in the form: %2").arg(e.key, e.value);
            asked.keys << e.key;
        }
    }
    for (const std::string &command : session.rawCommands) {
        // A command of several lines is shown by the first of them that reaches the shell.
        if (const std::optional<std::string> line = shellReach::firstReaching(command)) {
            reaching << QString::fromStdString(*line);
            asked.raw = true;
        }
    }
    // The question appears only if something was found; an ordinary session is allowed without
    // one.
    asked.allowed = reaching.isEmpty() || allowShell(reaching);
    if (!asked.allowed)
        for (formStore::entry &e : read)
            if (asked.keys.contains(e.key))
                for (const formStore::entry &start : initial)
                    if (start.key == e.key)
                        e.value = start.value;
    return asked;
}

// Turns the session's names back into full paths, the reverse of what sessionName() did when
// saving. Data files that are not there are gathered in missing, which openFile() tells once the
// form is filled.
void sessions::placeFiles(formStore::record &read, const QString &path, const sessionScript &session,
                          QStringList &missing)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const std::vector<QString> held = writeBlocks(folder, session);
    QStringList told;
    renameFiles(read, [&](const QString &name, bool isData) {
        // An empty name stays empty, and an output that begins with | is a command, which must not
        // be joined to a folder.
        if (name.isEmpty() || (!isData && name.startsWith('|')))
            return name;
        // The output need not exist yet, so it is not looked for. With the session in /home/b,
        // out.png becomes /home/b/out.png, while /tmp/out.png stays as it is.
        if (!isData)
            return QDir::cleanPath(folder.absoluteFilePath(name));
        // An empty entry is a block that could not be written, and held is shorter than the blocks
        // when there was no temporary folder. In both cases the file is looked for by its name
        // below.
        for (std::size_t i = 0; i < held.size(); ++i)
            if (!held[i].isEmpty() && session.blocks[i].file == name.toStdString())
                return held[i];
        QString place = QDir::cleanPath(folder.absoluteFilePath(name));
        // A file that several curves read is reported once.
        if (!QFileInfo::exists(place) && !told.contains(place)) {
            told << place;
            missing << tr("%1: the data file %2 is not there; it was looked for at %3. The form keeps its name.")
                           .arg(path, name, place);
        }
        return place;
    });
}

// Writes each block to a file of its own, since the form works with file names. The result runs
// parallel to the session's blocks, up to where the temporary folder allowed it.
std::vector<QString> sessions::writeBlocks(const QDir &folder, const sessionScript &session)
{
    std::vector<QString> held;
    if (session.blocks.empty())
        return held;
    // Kept for the life of this object and not just for this call: the form holds the paths, and
    // gnuplot reads the files at later plots.
    heldData.push_back(std::make_unique<QTemporaryDir>());
    const QTemporaryDir &place = *heldData.back();
    for (std::size_t i = 0; i < session.blocks.size() && place.isValid(); ++i) {
        const QString file = QString::fromStdString(session.blocks[i].file);
        const QString name = QFileInfo(file).fileName();
        // A numbered folder for each block keeps files of the same name apart: a/d.dat and b/d.dat
        // become 1/d.dat and 2/d.dat. The file's own name stays recognisable, and a block without
        // one is called data.
        const QString copy = place.filePath(QString("%1/%2").arg(i + 1).arg(name.isEmpty() ? "data" : name));
        QFile out(copy);
        const std::string &lines = session.blocks[i].lines;
        // The order matters: the folder has to exist before the file can be opened, and access is
        // narrowed to the owner before any data is in it.
        if (!QDir().mkpath(QFileInfo(copy).path()) || !out.open(QIODevice::WriteOnly) ||
            !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            out.write(lines.data(), qint64(lines.size())) != qint64(lines.size())) {
            console->complain(tr("The data the session holds for %1 could not be written to %2: %3")
                                  .arg(file, copy, out.errorString()));
            // Holds the place of the failed block, so that the later entries still match their
            // blocks.
            held.emplace_back();
            continue;
        }
        // Remembers which file the copy stands for, as a full path seen from the session's folder.
        // A later save names that file through sessionName(), and nameFiles() sees from this entry
        // that the data must go into a block again.
        heldNames[copy] = file.isEmpty() ? copy : QDir::cleanPath(folder.absoluteFilePath(file));
        held.push_back(copy);
    }
    return held;
}

void sessions::refuseValue(const QString &path, std::size_t line, const QString &key)
{
    const QString takes = formStore::takes(key);
    const QString why = takes.isEmpty() ? tr("the form cannot take this value of %1.").arg(key)
                                        : tr("the form cannot take this value of %1: it takes %2.").arg(key, takes);
    console->complain(tr("%1, line %2: %3 Nothing of the session was opened.").arg(path).arg(line).arg(why));
}

// Shows the lines found and returns true only for Yes. No is the default button, and closing the
// window with Escape counts as No too.
bool sessions::allowShell(const QStringList &lines)
{
    QMessageBox question(QMessageBox::Warning, tr("Tabor"),
                         tr("This session holds commands that can start programs or reach the shell:"),
                         QMessageBox::Yes | QMessageBox::No, &form);
    question.setObjectName("shellQuestion");
    question.setInformativeText(lines.join('\n') + "\n\n" + tr("Send them to gnuplot?"));
    question.setDefaultButton(QMessageBox::No);
    question.button(QMessageBox::Yes)->setObjectName("shellYesButton");
    question.button(QMessageBox::No)->setObjectName("shellNoButton");
    return question.exec() == QMessageBox::Yes;
}

// Builds the menu anew from the stored list, so a caller changes recentSessions first and calls
// this afterwards.
void sessions::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList paths = recentSessions::list();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // A single & in a menu text marks a shortcut letter and is not shown; doubled, R&D.gp
        // appears as it is written.
        QAction *item = recentMenu->addAction(QString(path).replace('&', "&&"));
        item->setObjectName(QString("recentSession%1Action").arg(i + 1));
        // The path is captured by value, because the list it comes from ends with this method.
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu->menuAction()->setEnabled(!paths.isEmpty());
}

void sessions::openRecent(const QString &path)
{
    // Only a file that is gone is taken off the list. One that exists but cannot be read stays
    // there, and openFile() says why it failed.
    if (!QFileInfo::exists(path)) {
        recentSessions::remove(path);
        fillRecentMenu();
        console->complain(tr("The session %1 is no longer there; it is taken off Recent Sessions.").arg(path));
        return;
    }
    openFile(path);
}
