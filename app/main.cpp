#include "interfaceLanguage.h"
#include "taborMain.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <csignal>
#include <cstdlib>

int main(int argc, char **argv)
{
    // A write to a gnuplot that has ended fails with an error instead of ending us.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    // Where the settings live follows from these; they never change.
    QApplication::setOrganizationName(QStringLiteral("Tabor"));
    QApplication::setApplicationName(QStringLiteral("tabor"));
    QApplication::setApplicationVersion(QStringLiteral(TABOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TABOR_APP_ID));
    // The installed icon follows the desktop's theme; the built-in one serves
    // a program that runs from its build.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(TABOR_APP_ID), QIcon(QStringLiteral(":/icons/" TABOR_APP_ID ".png"))));
    // Installed, the translations are in share/ beside bin/; in the build,
    // beside the program.
    const QString here = QApplication::applicationDirPath();
    interfaceLanguage::install(QLocale::system(), {here + QStringLiteral("/" TABOR_TRANSLATIONS), here});

    taborMain tabor(nullptr, nullptr);
    // The form has told the user already; a failed start is no normal end.
    if (!tabor.gnuplotStarted())
        return EXIT_FAILURE;
    // The window's modal run is the program's only event loop.
    const int status = tabor.exec();
    tabor.endRun();
    return status;
}
