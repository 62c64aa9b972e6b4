#include "taborMain.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    taborMain tabor(nullptr, nullptr);
    // The form has told the user already; a failed start is no normal end.
    if (!tabor.gnuplotStarted())
        return EXIT_FAILURE;
    // The window's modal run is the program's only event loop.
    return tabor.exec();
}
