#pragma once

#include "formStore.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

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
    // The form a session's missing parts start from is initial.
    sessions(taborMainData &form, const formStore::record &initial, gnuBridge *bridge, messageConsole *console,
             QMenu *recentMenu);

    // After the user's choice of a file in the platform's chooser.
    void open();
    void save();
    void openFile(const QString &path);
    // Saves the form with what the bridge would plot: the bridge is to
    // hold the form already.
    void saveFile(const QString &path);

private:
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
};
