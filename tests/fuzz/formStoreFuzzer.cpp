// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form kept in the settings file, read as a start reads it: whatever
// the file holds, only what the form can take is put into it, each key
// once, and the form put from it is kept and read back whole.
#include "formStore.h"
#include "fuzzProperty.h"
#include "taborMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

taborMain *window = nullptr;
QString settingsFile;

bool sameRecord(const formStore::record &a, const formStore::record &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const formStore::entry &x, const formStore::entry &y) {
        return x.key == y.key && x.value == y.value;
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own, so that nobody's settings are read or replaced.
    static QTemporaryDir home(QDir::tempPath() + "/tabor-fuzz-XXXXXX");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    static QApplication *application = new QApplication(*argc, *argv);
    QCoreApplication::setOrganizationName("Tabor");
    QCoreApplication::setApplicationName("tabor");
    settingsFile = QSettings().fileName();
    QDir().mkpath(QFileInfo(settingsFile).path());
    window = new taborMain;
    holds(application && window->gnuplotStarted(), "gnuplot starts for the window");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(settingsFile);
    holds(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
          "the settings file is written");
    file.close();
    // QSettings knows a file it has read by its time: each input is newer.
    static time_t tick = 0;
    ++tick;
    const timespec times[2] = {{tick, 0}, {tick, 0}};
    holds(utimensat(AT_FDCWD, QFile::encodeName(settingsFile).constData(), times, 0) == 0, "the file's time is set");

    QStringList unusable;
    const formStore::record kept = formStore::kept(*window, unusable);
    QStringList keys;
    for (const formStore::entry &e : kept) {
        holds(!keys.contains(e.key) && !unusable.contains(e.key), "each key is kept once or refused");
        holds(formStore::accepts(*window, e), "only what the form takes is kept");
        keys << e.key;
    }
    formStore::put(*window, kept);
    // What the form's changes posted is handled, as the window's loop would.
    QCoreApplication::sendPostedEvents();
    formStore::keep(*window);
    QStringList left;
    holds(sameRecord(formStore::kept(*window, left), formStore::take(*window, formStore::scope::whole)) &&
              left.isEmpty(),
          "the form kept reads back whole");
    return 0;
}
