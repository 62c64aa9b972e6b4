#include "sessions.h"

#include "formUndo.h"
#include "gnuBridge.h"
#include "messageConsole.h"
#include "recentSessions.h"
#include "sessionScript.h"
#include "shellReach.h"
#include "taborMainData.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace {

// Far more than any form and the raw commands a person types.
constexpr qint64 largestSession = qint64(64) * 1024 * 1024;

const char *const sessionFilter = QT_TRANSLATE_NOOP("sessions", "gnuplot scripts (*.gp);;All files (*)");

QString wordsFor(const sessionScript::problem &trouble)
{
    using id = sessionScript::problem::id;
    const QString text = QString::fromStdString(trouble.text);
    switch (trouble.what) {
    case id::empty:
        return sessions::tr("the file is empty");
    case id::notASession:
        return sessions::tr("this is not a Tabor session");
    case id::laterFormat:
        return sessions::tr("the session is written in format %1 of a later Tabor; this one reads format %2")
            .arg(text)
            .arg(sessionScript::format);
    case id::malformed:
        return sessions::tr("this line is not one of a Tabor session");
    case id::badValue:
        return sessions::tr("the text of %1 is not well formed").arg(text);
    case id::repeatedSetting:
        return sessions::tr("%1 is set a second time").arg(text);
    case id::endsEarly:
        return sessions::tr("the session ends before its end line; it is cut short");
    case id::textAfterEnd:
        return sessions::tr("something follows the end of the session");
    }
    return QString();
}

} // namespace

sessions::sessions(taborMainData &form, const formStore::record &initial, gnuBridge *bridge, messageConsole *console,
                   QMenu *recentMenu)
    : QObject(&form), form(form), initial(initial), bridge(bridge), console(console), recentMenu(recentMenu)
{
    fillRecentMenu();
}

void sessions::open()
{
    const QString path = QFileDialog::getOpenFileName(&form, tr("Open Session"), QString(), tr(sessionFilter));
    if (!path.isEmpty())
        openFile(path);
}

void sessions::save()
{
    QString path = QFileDialog::getSaveFileName(&form, tr("Save Session"), QString(), tr(sessionFilter));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".gp";
    saveFile(path);
}

void sessions::saveFile(const QString &path)
{
    sessionScript session;
    for (const formStore::entry &e : formStore::take(form, formStore::scope::plot))
        session.form.push_back({e.key.toStdString(), e.value.toStdString()});
    session.rawCommands = bridge->rawCommands();
    // The script runs in a gnuplot of its own.
    const std::string text = session.text(bridge->composeFirstPlot());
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

void sessions::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        console->complain(tr("The session %1 cannot be read: %2").arg(path, file.errorString()));
        return;
    }
    if (file.size() > largestSession) {
        console->complain(tr("%1 is too large to be a Tabor session.").arg(path));
        return;
    }
    std::vector<std::string> keys;
    for (const QString &key : formStore::keys(formStore::scope::plot))
        keys.push_back(key.toStdString());
    const sessionReading reading = sessionScript::read(file.readAll().toStdString(), keys);
    if (reading.trouble) {
        console->complain(tr("%1, line %2: %3").arg(path).arg(reading.trouble->line).arg(wordsFor(*reading.trouble)));
        return;
    }
    // A part that an older session lacks starts as new.
    formStore::record read = initial;
    for (const sessionScript::setting &s : reading.session.form) {
        const formStore::entry e{QString::fromStdString(s.key), QString::fromStdString(s.value)};
        if (!formStore::reads(form, e)) {
            refuseValue(path, s.line, e.key);
            return;
        }
        for (formStore::entry &slot : read)
            if (slot.key == e.key)
                slot.value = e.value;
    }
    for (const sessionScript::setting &s : reading.leftOut)
        console->complain(tr("%1, line %2: %3 is not a setting of this Tabor's sessions (a later Tabor may have "
                             "written it); it is left out.")
                              .arg(path)
                              .arg(s.line)
                              .arg(QString::fromStdString(s.key)));

    // A field of the form reaches gnuplot with the next Plot: it is asked
    // about too.
    QStringList reaching;
    QStringList reachingKeys;
    for (const formStore::entry &e : read) {
        if (shellReach::ofSetting(e.key.toStdString(), e.value.toStdString())) {
            reaching << tr("%1 in the form: %2").arg(e.key, e.value);
            reachingKeys << e.key;
        }
    }
    bool reachingRaw = false;
    for (const std::string &command : reading.session.rawCommands) {
        if (const std::optional<std::string> line = shellReach::firstReaching(command)) {
            reaching << QString::fromStdString(*line);
            reachingRaw = true;
        }
    }
    const bool allowed = reaching.isEmpty() || allowShell(reaching);
    if (!allowed) {
        for (formStore::entry &e : read)
            if (reachingKeys.contains(e.key))
                for (const formStore::entry &start : initial)
                    if (start.key == e.key)
                        e.value = start.value;
    }
    form.undo->step(tr("Open Session"), [this, &read] { formStore::put(form, read); });
    if (allowed)
        for (const std::string &command : reading.session.rawCommands)
            bridge->doRawCommand(command);
    recentSessions::add(path);
    fillRecentMenu();
    console->tell(tr("The session %1 was opened.").arg(path));
    if (!allowed && reachingRaw)
        console->tell(tr("None of its raw commands was sent."));
    if (!allowed && !reachingKeys.isEmpty())
        console->tell(tr("These parts of its form start as new instead: %1.").arg(reachingKeys.join(", ")));
}

void sessions::refuseValue(const QString &path, std::size_t line, const QString &key)
{
    const QString takes = formStore::takes(key);
    const QString why = takes.isEmpty() ? tr("the form cannot take this value of %1.").arg(key)
                                        : tr("the form cannot take this value of %1: it takes %2.").arg(key, takes);
    console->complain(tr("%1, line %2: %3 Nothing of the session was opened.").arg(path).arg(line).arg(why));
}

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

void sessions::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList paths = recentSessions::list();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        QAction *item = recentMenu->addAction(QString(path).replace('&', "&&"));
        item->setObjectName(QString("recentSession%1Action").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu->menuAction()->setEnabled(!paths.isEmpty());
}

void sessions::openRecent(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        recentSessions::remove(path);
        fillRecentMenu();
        console->complain(tr("The session %1 is no longer there; it is taken off Recent Sessions.").arg(path));
        return;
    }
    openFile(path);
}

