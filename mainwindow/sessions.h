// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formStore.h"
#include "sessionFiles.h"
#include "sessionScript.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QDir;
class QTemporaryDir;

class QMenu;
class gnuBridge;
class messageConsole;
class taborMainData;

// Sessions: a form with its raw commands saved as a gnuplot script, read
// back into the form after a question when it could reach the shell, and
// the Recent Sessions menu.
class sessions : public QObject
{
    Q_OBJECT

public:
    // Far more than any form and the raw commands a person types.
    static constexpr qint64 defaultLargest = qint64(64) * 1024 * 1024;

    // The form a session's missing parts start from is initial.
    sessions(taborMainData &form, const formStore::record &initial, gnuBridge *bridge, messageConsole *console,
             QMenu *recentMenu);
    ~sessions() override;

    // The most a session may take, with the data it holds.
    void setLargest(qint64 bytes) { largest = bytes; }

    // After the user's choice of a file in the platform's chooser.
    void open();
    // withData: the session holds the data files it plots.
    void save(bool withData = false);
    void openFile(const QString &path);
    // Saves the form with what the bridge would plot: the bridge is to
    // hold the form already. A data file in the session's folder or below
    // it is named from there.
    void saveFile(const QString &path, bool withData = false);

private:
    struct heldFile;
    // What the question before a session that reaches the shell found and
    // what the user answered.
    struct reach {
        bool allowed = true;
        // A raw command reaches it.
        bool raw = false;
        // The parts of the form that reach it.
        QStringList keys;
    };
    // The session read strictly, or nothing, said why.
    std::optional<sessionReading> readSession(const QString &path);
    // The form the session holds, each value as its part reads it; false,
    // said why, at the first it cannot take.
    bool formOf(const QString &path, const sessionReading &reading, formStore::record &read);
    // Says what of a later Tabor's session this one leaves out.
    void tellLeftOut(const QString &path, const sessionReading &reading);
    // Asks before what reaches the shell; what is refused of the form
    // starts as new in read.
    reach askReach(formStore::record &read, const sessionScript &session);
    // The data files the bridge's plot reads, each once.
    std::vector<heldFile> filesPlotted() const;
    // name as a session in folder names it: from the folder when it lies
    // there or below, a file held from a block as the block named it.
    QString sessionName(const QString &folder, const QString &name) const;
    // How the session's plot reads each file (by name or as a block, which
    // it gets), and the output; or why the session cannot hold the blocks.
    QString nameFiles(const QString &folder, bool withData, sessionScript &session,
                      std::map<std::string, sessionFiles::name> &names) const;
    // The blocks of files, or why the session cannot hold them.
    QString readBlocks(const std::vector<heldFile> &files, std::vector<sessionScript::dataBlock> &blocks) const;
    // The files of a session's form where this Tabor finds them: a relative
    // name from the session's folder, a held file from its block.
    void placeFiles(formStore::record &read, const QString &path, const sessionScript &session, QStringList &missing);
    // The session's blocks written out, each where the form reads it
    // (empty where it could not be written).
    std::vector<QString> writeBlocks(const QDir &folder, const sessionScript &session);
    QString gnuplotVersion();
    void fillRecentMenu();
    void openRecent(const QString &path);
    // Says that the session's line holds a value its key's part cannot take.
    void refuseValue(const QString &path, std::size_t line, const QString &key);
    // True when the user lets the listed commands go to gnuplot.
    bool allowShell(const QStringList &lines);

    taborMainData &form;
    const formStore::record &initial;
    gnuBridge *bridge;
    messageConsole *console;
    QMenu *recentMenu;
    qint64 largest = defaultLargest;
    QString knownGnuplotVersion;
    // Where the data blocks of the sessions opened are read from, kept
    // while the window is there (an undo may name them again).
    std::vector<std::unique_ptr<QTemporaryDir>> heldData;
    // Each file written from a block, with the file it holds: absolute,
    // from the session's folder.
    std::map<QString, QString> heldNames;
};
